import { expect, test } from 'vitest';
import { default_widget_layout, merge_widget_layout, move_widget } from './layout';

const [sidebar, second, quick] = default_widget_layout;

test('a stored layout keeps its order and loses what is unknown, repeated or ill-typed', () => {
  const stored = [
    null,
    { instanceId: 'other' },
    { instanceId: 'music-quick', visible: false, height: 'tall' },
    { instanceId: 'music-quick' },
  ];

  expect(merge_widget_layout(stored)).toEqual([{ ...quick, visible: false }, sidebar, second]);
  expect(merge_widget_layout(null)).toEqual(default_widget_layout);
});

test('a widget moves only among those of its own surface', () => {
  const layout = merge_widget_layout([sidebar, quick, second]);

  expect(move_widget(layout, 'music-sidebar-2', -1)).toEqual([second, quick, sidebar]);
  expect(move_widget(layout, 'music-sidebar', -1)).toEqual(layout);
  expect(move_widget(layout, 'music-quick', 1)).toEqual(layout);
});
