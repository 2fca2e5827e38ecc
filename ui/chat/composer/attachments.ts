import type { ChatImage } from '@/chat/history/chat_message';
import { translate } from '@/state/translate';
import { ComposerStore } from './composer_store';

const max_image_bytes = 8 * 1024 * 1024;

export const accepted_image_types = 'image/png,image/jpeg,image/gif,image/webp';

function is_image_data_url(text: string): boolean {
  return /^data:image\/(png|jpe?g|gif|webp);base64,/.test(text);
}

export function is_image_file(file: File): boolean {
  return file.type.startsWith('image/');
}

export function set_notice(notice: string): void {
  ComposerStore.setState({ notice });
}

/** Empty when the file cannot be read. */
function read_data_url(file: File): Promise<string> {
  return new Promise((resolve) => {
    const reader = new FileReader();

    reader.onloadend = () => resolve(String(reader.result ?? ''));
    reader.readAsDataURL(file);
  });
}

async function add_image(file: File) {
  if (file.size > max_image_bytes) return set_notice(`${file.name}: > 8 MB`);

  const dataUrl = await read_data_url(file);
  if (!is_image_data_url(dataUrl)) return set_notice(`${file.name}: unsupported format`);

  const image = { name: file.name || 'image.png', dataUrl };
  ComposerStore.setState(({ attachments }) => ({ attachments: [...attachments, image] }));
}

/** Attaches the images among `files`. One that is refused leaves a notice and blocks no other. */
export async function add_images(files: File[]): Promise<void> {
  for (const file of files.filter(is_image_file)) {
    if (ComposerStore.getState().server_agent_on) set_notice(translate('agentNoPhotos'));
    else await add_image(file);
  }
}

export function remove_image(image: ChatImage): void {
  ComposerStore.setState(({ attachments }) => ({
    attachments: attachments.filter((other) => other !== image),
  }));
}
