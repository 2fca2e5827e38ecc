const late = 'Поздно — не забудь отдохнуть.';

const greetings = [
  { from_hour: 5, text: 'Доброе утро. С чего начнём?' },
  { from_hour: 12, text: 'Добрый день. Что строим сегодня?' },
  { from_hour: 18, text: 'Добрый вечер. Над чем поработаем?' },
  { from_hour: 23, text: late },
];

export function greeting_for(hour: number): string {
  return greetings.findLast(({ from_hour }) => hour >= from_hour)?.text ?? late;
}
