function long_format(zone: string): Intl.DateTimeFormat {
  try {
    return new Intl.DateTimeFormat('ru-RU', {
      timeZone: zone,
      dateStyle: 'full',
      timeStyle: 'medium',
    });
  } catch {
    throw new Error(`Неизвестный часовой пояс ${zone}`);
  }
}

export function describe_datetime(zone = 'Europe/Moscow', now = new Date()): string {
  return `Сейчас ${long_format(zone).format(now)} (${zone}). ISO UTC: ${now.toISOString()}`;
}
