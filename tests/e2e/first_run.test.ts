import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { in_checkout } from '@tests/support/checkout';
import type { Desktop } from '@tests/support/desktop';
import { journey } from '@tests/support/journey';
import { start_program } from '@tests/support/program';
import { workbench } from '@tests/support/service';
import { expect } from 'vitest';

/** What `scripts/run` does once it has built the program. */
function as_scripts_run(...args: string[]) {
  const launcher = [in_checkout('tools/stand-in/run.ts'), in_checkout('build/zub-code')];
  const loader = in_checkout('node_modules/tsx/dist/loader.mjs');
  return { program: process.execPath, args: ['--import', loader, ...launcher, ...args] };
}

function stored_address(desktop: Desktop): string {
  return JSON.parse(readFileSync(join(desktop.data_dir, 'account.json'), 'utf8')).baseUrl;
}

journey(
  'a first run gets the stand-in, until a real service is named',
  async ({ desktop, service }) => {
    const first = await start_program(desktop, as_scripts_run());
    await first.page.fill('#login-email', 'demo@zub.example');
    await first.page.fill('#login-password', 'demo\n');
    await first.page.wait_for(workbench);
    await first.program.quit();

    const again = await start_program(desktop, as_scripts_run());
    const req = { model: 'zub-tern-2', messages: [] };
    expect(await again.page.invoke('chat_complete', { req })).toMatchObject({
      content: expect.stringContaining('заглушка'),
    });
    await again.program.quit();

    // Under this name and with this key it passes for a real service.
    const real = service.url.replace('127.0.0.1', 'localhost');
    const { key } = service.account.add_key('Real', 'zub_real_key');
    const moved = await start_program(desktop, as_scripts_run('--service', real));
    await moved.page.wait_for('#login-screen');
    expect(stored_address(desktop)).toBe(real);
    await moved.page.invoke('account_login_key', { baseUrl: real, key });
    await moved.program.quit();

    // As after a browser sign-in at the default address, which records no address.
    desktop.write_file('.local/share/dev.brivel.ide/account.json', '{}');
    await start_program(desktop, as_scripts_run());
    expect(stored_address(desktop)).toBeUndefined();
    expect(await desktop.secret('zub:account')).toBe(key);
  },
);
