import { type ComponentProps, type KeyboardEvent, useEffect, useRef, useState } from 'react';
import { cx } from './cx';

const focusable = ':is(button, input, select, textarea, a[href]):not(:disabled, [tabindex="-1"])';

/** Wraps Tab around at either end, so that the focus cannot slip behind the backdrop. */
function keep_focus_inside(event: KeyboardEvent<HTMLElement>) {
  const controls = [...event.currentTarget.querySelectorAll<HTMLElement>(focusable)];
  if (event.shiftKey) controls.reverse();

  if (event.target === controls.at(-1) || event.target === event.currentTarget) {
    event.preventDefault();
    controls[0]?.focus();
  }
}

/** Takes the focus unless a control inside already has it, and hands it back afterwards. */
function use_dialog_focus() {
  const dialog = useRef<HTMLDivElement>(null);
  const [opener] = useState(document.activeElement);

  useEffect(() => {
    if (!dialog.current?.contains(document.activeElement)) dialog.current?.focus();

    return () => {
      const is_focus_lost = document.activeElement === document.body;
      if (is_focus_lost && opener instanceof HTMLElement) opener.focus();
    };
  }, [opener]);

  return dialog;
}

interface Props extends ComponentProps<'div'> {
  /** The accessible name. */
  label: string;
  onEscape?(): void;
  onBackdropClick?(): void;
  /** The backdrop's stacking level, shade and vertical alignment. */
  backdrop?: string;
}

/** A dialog over a dimmed window. `className` gives the dialog its size and padding. */
export function Modal({
  label,
  onEscape,
  onBackdropClick,
  backdrop = 'z-50 items-center bg-black/40',
  className,
  ...rest
}: Props) {
  const dialog = use_dialog_focus();

  function on_key_down(event: KeyboardEvent<HTMLElement>) {
    if (event.key === 'Tab') keep_focus_inside(event);
    if (event.key !== 'Escape') return;

    event.stopPropagation();
    onEscape?.();
  }

  return (
    <div className={cx('fixed inset-0 flex justify-center', backdrop)}>
      <div
        aria-hidden="true"
        data-testid="backdrop"
        className="absolute inset-0"
        onMouseDown={(event) => event.preventDefault()}
        onClick={onBackdropClick}
      />
      <div
        ref={dialog}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        tabIndex={-1}
        onKeyDown={on_key_down}
        className={cx(
          'relative max-w-[92vw] rounded-xl border border-line2 bg-bg shadow-2xl outline-none',
          className,
        )}
        {...rest}
      />
    </div>
  );
}
