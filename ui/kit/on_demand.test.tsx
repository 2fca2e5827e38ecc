import { act, render, screen } from '@testing-library/react';
import { expect, test } from 'vitest';
import { fetch_parts_ahead, on_demand } from './on_demand';

function Greeting({ name }: { name: string }) {
  return <p>Hello, {name}</p>;
}

test('stands in until its script arrives, then draws at once, also when fetched ahead', async () => {
  let arrive = () => {};
  const Late = on_demand(
    () => new Promise<typeof Greeting>((resolve) => (arrive = () => resolve(Greeting))),
    ({ name }) => <p>Waiting for {name}</p>,
  );
  const Early = on_demand(async () => Greeting);

  render(<Late name="Ann" />);
  expect(screen.getByText('Waiting for Ann')).toBeVisible();
  await act(async () => arrive());
  expect(screen.getByText('Hello, Ann')).toBeVisible();

  await fetch_parts_ahead();
  render(<Early name="Bob" />);
  expect(screen.getByText('Hello, Bob')).toBeVisible();
});

test('a script that fails to arrive is asked for again the next time', async () => {
  let attempts = 0;
  const Flaky = on_demand(async () => {
    attempts += 1;
    if (attempts === 1) throw new Error('gone');
    return Greeting;
  });

  render(<Flaky name="Cy" />);
  await act(async () => {});
  expect(screen.queryByText('Hello, Cy')).toBeNull();

  render(<Flaky name="Dee" />);
  expect(await screen.findByText('Hello, Dee')).toBeVisible();
});
