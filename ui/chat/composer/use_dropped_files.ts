import { useEffect, useRef } from 'react';
import { type DroppedFile, host_listen } from '@/bridge/host';

function to_file({ name, type, base64 }: DroppedFile): File {
  const bytes = Uint8Array.from(atob(base64), (byte) => byte.charCodeAt(0));
  return new File([bytes], name, { type });
}

/** Gives the ref for the element that takes files. The host reads them, since a page may not. */
export function use_dropped_files<Target extends HTMLElement>(take: (files: File[]) => unknown) {
  const target = useRef<Target>(null);

  useEffect(
    () =>
      host_listen('files-dropped', ({ x, y, files }) => {
        if (target.current?.contains(document.elementFromPoint(x, y))) take(files.map(to_file));
      }),
    [take],
  );
  return target;
}
