const no_match = -1;

const hit_points = 1;
const adjacent_hit_points = 3;
const word_start_bonus = 2;
const penalty_per_character = 0.01;

/** Higher is better. Negative when the query's letters do not occur in the text in their order. */
export function fuzzy_score(query: string, text: string): number {
  const letters = query.toLowerCase().trim().replaceAll(' ', '');
  const haystack = text.toLowerCase();
  if (letters === '') return 0;

  let points = 0;
  let previous: number | null = null;

  for (const letter of letters) {
    const start: number = previous === null ? 0 : previous + 1;
    const position = haystack.indexOf(letter, start);
    if (position < 0) return no_match;

    points += previous !== null && position === start ? adjacent_hit_points : hit_points;
    if (position === 0 || haystack[position - 1] === ' ') points += word_start_bonus;
    previous = position;
  }

  return points - penalty_per_character * haystack.length;
}

/** The matching items, best first; equals keep their order. */
export function fuzzy_filter<Item>(
  query: string,
  items: Item[],
  key: (item: Item) => string,
): Item[] {
  return items
    .map((item) => ({ item, score: fuzzy_score(query, key(item)) }))
    .filter(({ score }) => score >= 0)
    .sort((first, second) => second.score - first.score)
    .map(({ item }) => item);
}
