import { send_page_event } from '@/base/page_events';

export function open_palette(): void {
  send_page_event('zub-palette');
}
