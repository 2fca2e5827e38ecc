const forbidden_characters = '\\/:*?"<>|';

const is_forbidden = (character: string) =>
  character < ' ' || forbidden_characters.includes(character);

/** Why a file or folder cannot have this name, or null. Callers go on with the trimmed name. */
export function validate_file_name(name: string): string | null {
  const trimmed = name.trim();

  if (trimmed === '') return 'Имя не может быть пустым';
  if (trimmed === '.' || trimmed === '..') return 'Недопустимое имя';
  if ([...trimmed].some(is_forbidden)) return 'Имя содержит запрещённые символы';
  if (trimmed.endsWith('.')) return 'Имя не должно заканчиваться точкой или пробелом';
  return null;
}

export function file_extension(name: string): string {
  const dot = name.lastIndexOf('.');
  return dot < 0 ? '' : name.slice(dot + 1).toLowerCase();
}
