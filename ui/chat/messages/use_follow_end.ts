import { useEffect, useRef } from 'react';

/** How near the end still counts as being there. */
const slack_px = 24;

/**
 * Keeps the end of a scroller in sight while its only child grows. Scrolling up to read lets go,
 * until the user is back at the end or `last_item` changes.
 */
export function use_follow_end(last_item: unknown) {
  const scroller = useRef<HTMLDivElement>(null);
  const is_following = useRef(true);

  useEffect(() => {
    const box = scroller.current;
    if (!box?.firstElementChild) return;

    let last_top = box.scrollTop;
    function on_scroll(this: HTMLElement) {
      const { scrollTop, scrollHeight, clientHeight } = this;

      if (scrollHeight - scrollTop - clientHeight < slack_px) is_following.current = true;
      else if (scrollTop < last_top) is_following.current = false;
      last_top = scrollTop;
    }

    const sizes = new ResizeObserver(() => {
      if (is_following.current) box.scrollTo({ top: box.scrollHeight });
    });
    sizes.observe(box);
    sizes.observe(box.firstElementChild);
    box.addEventListener('scroll', on_scroll);

    return () => {
      sizes.disconnect();
      box.removeEventListener('scroll', on_scroll);
    };
  }, []);

  useEffect(() => {
    if (is_following.current) return;

    is_following.current = true;
    scroller.current?.scrollTo({ top: scroller.current.scrollHeight, behavior: 'smooth' });
  }, [last_item]);

  return scroller;
}
