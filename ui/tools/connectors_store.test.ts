import { install_fake_host } from '@tests/support/fake_host';
import { expect, test } from 'vitest';
import { ConnectorsStore } from './connectors_store';
import { capability_notes, web_off_note } from './prompts';

const store = ConnectorsStore.getState;

test('brings stored switches and skills into the system prompt after a restart', async () => {
  install_fake_host();
  expect(capability_notes(store())).toBe('');

  store().setConnector('web_search', false);
  store().setSkill('concise', true);
  expect(store().addSkill(' Пират ', ' Говори как пират ')).toBeNull();
  ConnectorsStore.setState(ConnectorsStore.getInitialState());
  await store().load();

  const notes = capability_notes(store());
  expect(notes).toMatch(/^\n\n<skills>\nСлужебные инструкции.*\n\nотвечай максимально коротко/);
  expect(notes).toContain(`стиль «Пират»:\nГовори как пират\n</skills>\n\n${web_off_note}`);

  store().removeSkill(store().custom[0]?.id ?? '');
  expect(store().custom).toEqual([]);
  expect(store().skills).toEqual({ concise: true });
});

test.each([
  'not JSON',
  '{"connectors":null,"skills":[],"custom":[1,{"id":"c"}],"searxngUrl":"http://127.0.0.1:8888"}',
])('loads the defaults from %s', async (stored) => {
  install_fake_host().kv.set('connectors', stored);
  await store().load();

  expect(store()).toEqual({ ...ConnectorsStore.getInitialState(), loaded: true });
});

test('refuses an empty, overlong or surplus skill', () => {
  expect(store().addSkill(' ', 'x')).toBe('Заполните название и инструкцию');
  expect(store().addSkill('n'.repeat(61), 'x')).toBe('Название длиннее 60 символов');
  expect(store().addSkill('n', 'x'.repeat(2001))).toBe('Инструкция длиннее 2000 символов');

  for (let count = 0; count < 20; count++) store().addSkill('n', 'x');
  expect(store().addSkill('n', 'x')).toBe('Не больше 20 своих скиллов');
  expect(store().custom).toHaveLength(20);
});
