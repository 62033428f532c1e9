// The page with ?inspector=1 in headless chromium: the inspector's windows are drawn
// over the game from the first frames, F1 closes them and opens them again, and the
// player's page (no parameter) loads no inspector code at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openGame, gameState } from './page.mjs';

const buildDir = process.env.OVERRUN_WEB_BUILD || path.resolve(import.meta.dirname, '../../build-web');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A developer's window: the inspector's windows keep their pixel sizes, made for a desktop.
const desktop = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// Waits until the game has run `frames` more frames (the page's own clock drives it).
async function framesPass(page, frames) {
  const start = (await gameState(page)).frame;
  const end = Date.now() + 60000;
  while (Date.now() < end) {
    if ((await gameState(page)).frame >= start + frames) return;
    await sleep(100);
  }
  assert.fail(`the game did not run ${frames} frames`);
}

// The share of a rectangle's pixels (in the page's screenshot) that are the inspector's
// window: Dear ImGui's dark style fills a window with grey 0.06 at alpha 0.94, the panel's
// own alpha 0.94 over that, so over any picture every channel stays at or under 50 of 255
// (15.3 x 0.88 + 255 x 0.12 = 44); a text row's white letters are the rest.
async function panelShare(page, rect) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png, r) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(r.x, r.y, r.w, r.h).data;
    let dark = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] <= 50 && d[i + 1] <= 50 && d[i + 2] <= 50) dark++;
    return dark / (d.length / 4);
  }, png, rect);
}

// Inside the Scene window, which opens at (8, 8), 300 pixels wide and 62 % of the height
// tall (446 of 720): below its buttons and search box, where the tree's rows begin.
const sceneWindow = { x: 20, y: 150, w: 270, h: 280 };

test('?inspector=1 draws the inspector over the game, and F1 closes and opens it', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-profile-'));
  const game = await openGame(buildDir, { userDataDir: profile, query: '?inspector=1', viewport: desktop });
  try {
    const { page } = game;
    const loaded = await page.evaluate(() => [...document.scripts].map((s) => s.src.split('/').pop()));
    assert.ok(loaded.includes('overrun-inspector.js'), `the inspector's build is loaded: ${loaded}`);
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name.split('/').pop()));
    assert.ok(fetched.includes('overrun.data') && !fetched.includes('overrun-inspector.data'),
      `the inspector's build shares the player's content bundle: ${fetched}`);
    await framesPass(page, 10);
    const open = await panelShare(page, sceneWindow);
    assert.ok(open >= 0.85, `the Scene window covers its place: ${open.toFixed(2)} of it is the panel's grey`);

    await page.keyboard.press('F1');
    await framesPass(page, 5);
    const closed = await panelShare(page, sceneWindow);
    // The opening scene's lit street lies there.
    assert.ok(closed <= 0.5, `F1 closed the inspector: ${closed.toFixed(2)} of its place is still dark`);

    await page.keyboard.press('F1');
    await framesPass(page, 5);
    const again = await panelShare(page, sceneWindow);
    assert.ok(again >= 0.85, `F1 opened it again: ${again.toFixed(2)}`);
    // The game under it plays on: the opening is there, with its Play button.
    const s = await gameState(page);
    assert.ok(s.ui.some((u) => u.kind === 'button' && u.text === 'Play'), 'the opening is drawn under the inspector');
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('the player\'s page loads no inspector', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-profile-'));
  const game = await openGame(buildDir, { userDataDir: profile, viewport: desktop });
  try {
    const { page } = game;
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name.split('/').pop()));
    assert.ok(fetched.includes('overrun.wasm'), `the game's code is fetched: ${fetched}`);
    assert.ok(!fetched.some((f) => f.startsWith('overrun-inspector')), `no inspector code is fetched: ${fetched}`);
    await framesPass(page, 10);
    const share = await panelShare(page, sceneWindow);
    assert.ok(share <= 0.5, `no inspector window is drawn: ${share.toFixed(2)}`);
    await page.keyboard.press('F1');
    await framesPass(page, 5);
    assert.ok((await panelShare(page, sceneWindow)) <= 0.5, 'F1 opens nothing on the player\'s page');
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
