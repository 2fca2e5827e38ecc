const radix = 36;

/** Digits and lower-case letters. Tells things apart; it is no secret. */
export function random_id(length: number): string {
  const digit = () => Math.floor(Math.random() * radix).toString(radix);
  return Array.from({ length }, digit).join('');
}
