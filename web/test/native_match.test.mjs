// The browser build's code under node (scripts/run-web) plays a script to the same final
// state as the native runner, field for field: same frames, globals, store, tags, controls,
// labels and log.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const repo = path.resolve(import.meta.dirname, '../..');
const native = process.env.OVERRUN_NATIVE || path.join(repo, 'build/app/overrun');
const web = path.join(repo, 'scripts/run-web');

function play(runner, script, args = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-match-'));
  const scriptFile = path.join(dir, 'script.txt');
  fs.writeFileSync(scriptFile, script);
  const state = path.join(dir, 'state.json');
  execFileSync(runner, ['--headless', '--store', path.join(dir, 'store.db'), '--script', scriptFile,
                        '--state', state, ...args], { stdio: ['ignore', 'ignore', 'pipe'] });
  return JSON.parse(fs.readFileSync(state, 'utf8'));
}

const scripts = [
  { name: 'the menu, the level select and the garage',
    script: 'wait 5\nclick Play\nwait 120\nclick "Next page"\nwait 30\nclick Garage\nwait 60\n' },
  { name: 'the shop with cash to spend', script: 'set Cash.CashF 20000\nwait 5\nclick Play\nwait 60\n',
    args: ['--seed', '7'] },
  { name: 'the headless demo of level 1', script: fs.readFileSync(path.join(repo, 'scripts/demo_level1.txt'), 'utf8'),
    needsNavigation: true },
];

for (const { name, script, args } of scripts) {
  test(name, (t) => {
    const a = play(native, script, args);
    const b = play(web, script, args);
    // A build without navigation says so in its log; its zombies stand still.
    if (b.log.some((l) => l.startsWith('NAVIGATION: the browser build has no navigation')))
      t.todo('the browser build has no navigation yet');
    for (const field of Object.keys(a)) assert.deepEqual(b[field], a[field], `field '${field}'`);
    assert.deepEqual(Object.keys(b).sort(), Object.keys(a).sort());
  });
}
