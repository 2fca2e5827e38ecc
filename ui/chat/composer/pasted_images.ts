import { ignore_failure } from '@/base/errors';
import { add_images, is_image_file } from './attachments';

async function files_of(item: ClipboardItem): Promise<File[]> {
  const type = item.types.find((offered) => offered.startsWith('image/'));
  return type ? [new File([await item.getType(type)], 'image.png', { type })] : [];
}

async function add_from_clipboard() {
  const items = await navigator.clipboard.read();
  const files = await Promise.all(items.map(files_of));
  await add_images(files.flat());
}

/** Attaches the images of a paste. True when it held some, and so must insert no text. */
export function take_pasted_images(pasted: DataTransfer): boolean {
  const images = [...pasted.files].filter(is_image_file);
  if (images.length > 0) {
    add_images(images);
    return true;
  }

  // WebKitGTK leaves a copied picture out of the event, but hands it over when asked.
  if (!pasted.types.includes('text/plain')) add_from_clipboard().catch(ignore_failure);
  return false;
}
