// The page on an emulated phone in headless chromium: taps through Play and level 1,
// holds Fire, and reads the game's state; the progress survives a reload (IndexedDB),
// and once loaded the page plays offline (service worker).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openGame, gameState, phone } from './page.mjs';

const buildDir = process.env.OVERRUN_WEB_BUILD || path.resolve(import.meta.dirname, '../../build-web');
const shots = process.env.OVERRUN_WEB_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-shots-'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls the state until `check` holds; the game runs on the page's own clock.
async function waitForState(page, check, what, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let s = null;
  while (Date.now() < end) {
    s = await gameState(page);
    if (s && check(s)) return s;
    await sleep(200);
  }
  assert.fail(`timed out waiting for ${what}; last scene ${s && s.scene}, frame ${s && s.frame}`);
}

function button(state, text) {
  return state.ui.find((u) => u.kind === 'button' && u.text === text && u.interactable !== false);
}

// A control's centre in CSS pixels (the state's rectangles are device pixels from the bottom-left).
async function centreOf(page, control) {
  const { ratio, height } = await page.evaluate(() => ({ ratio: devicePixelRatio, height: Module.canvas.height }));
  const [x0, y0, x1, y1] = control.rect;
  return { x: (x0 + x1) / 2 / ratio, y: (height - (y0 + y1) / 2) / ratio };
}

async function tap(page, state, text) {
  const c = await centreOf(page, button(state, text));
  // A finger stays down for a few frames, as a real tap does.
  await page.touchscreen.touchStart(c.x, c.y);
  await sleep(150);
  await page.touchscreen.touchEnd();
}

function onScreen(state, control, width) {
  return control && control.rect[0] >= 0 && control.rect[2] <= width;
}

// Puts a finger down on the button reading `text`; returns how to turn the phone back. The game lays
// some controls out past a portrait screen's edge (as natively: the level buttons, Fire);
// there the phone is turned to landscape for the touch and back, the finger held.
async function pressTurningIfNeeded(page, t, state, text, landscape) {
  let target = state;
  const width = await page.evaluate(() => Module.canvas.width);
  const turn = !onScreen(state, button(state, text), width);
  if (turn) {
    t.diagnostic(`'${text}' lies off the ${landscape ? 'landscape' : 'portrait'} screen; turning the phone to reach it`);
    const turned = phone(!landscape);
    await page.setViewport(turned);
    const turnedWidth = turned.width * turned.deviceScaleFactor;
    await page.waitForFunction((w) => Module.canvas.width === w, {}, turnedWidth);
    target = await waitForState(page, (s) => onScreen(s, button(s, text), turnedWidth), `'${text}' on screen`);
    // Let the turned layout settle for a few frames, as a player's eye would.
    await sleep(500);
  }
  const c = await centreOf(page, button(target, text));
  await page.touchscreen.touchStart(c.x, c.y);
  await sleep(150);
  return async () => {
    if (!turn) return;
    await page.setViewport(phone(landscape));
    await page.waitForFunction((w) => Module.canvas.width === w, {}, width);
    await sleep(300);
  };
}

async function playLevelOne(page, t, landscape) {
  let s = await waitForState(page, (s) => button(s, 'Play'), 'the Play button');
  await tap(page, s, 'Play');
  // Headless chromium lets sound start untouched, so only the state after the touch is checked.
  await page.waitForFunction(() => Module.ovrAudioStates().length > 0 &&
                                   Module.ovrAudioStates().every((a) => a === 'running'), { timeout: 5000 });
  s = await waitForState(page, (s) => button(s, '1'), 'the level 1 button');
  const level = s.scene;
  const turnBack = await pressTurningIfNeeded(page, t, s, '1', landscape);
  await page.touchscreen.touchEnd();
  await waitForState(page, (s) => s.scene !== level, 'the level to load');
  await turnBack();
  s = await waitForState(page, (s) => s.scene === 'Scene3' && button(s, 'Fire'), 'level 1 with its Fire button');
  // Turned back with the finger still on Fire: the game keeps the button held.
  await (await pressTurningIfNeeded(page, t, s, 'Fire', landscape))();
  await sleep(4000);
  s = await gameState(page);
  const shot = path.join(shots, `level1-${landscape ? 'landscape' : 'portrait'}.png`);
  await page.screenshot({ path: shot });
  await page.touchscreen.touchEnd();
  return { state: s, shot };
}

for (const landscape of [false, true]) {
  test(`level 1 on a phone in ${landscape ? 'landscape' : 'portrait'}`, async (t) => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-profile-'));
    const game = await openGame(buildDir, { landscape, userDataDir: profile });
    try {
      const { ratio, canvas } = await game.page.evaluate(() => ({
        ratio: devicePixelRatio, canvas: [Module.canvas.width, Module.canvas.height],
        inner: [innerWidth, innerHeight] }));
      const expected = landscape ? [844, 390] : [390, 844];
      assert.deepEqual(canvas, expected.map((v) => v * ratio), 'the canvas draws at device pixels');
      const { state, shot } = await playLevelOne(game.page, t, landscape);
      assert.equal(state.scene, 'Scene3');
      assert.ok(state.tags.Bullet > 0, 'holding Fire fires the gun');
      assert.ok(fs.statSync(shot).size > 10000, 'the screenshot shows a frame');
      const navigation = !state.log.some((l) => l.startsWith('NAVIGATION: the browser build has no navigation'));
      if (navigation) {
        const s = await waitForState(game.page, (s) => s.globals['Scoar.m_Score'] > 0, 'a kill', 60);
        assert.ok(s.globals['Cash.CashF'] >= 100 * s.globals['Scoar.m_Score'], 'each kill pays');
      } else {
        t.diagnostic('kills and cash are not checked: this build has no navigation, so the zombies stand still');
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
}

test('progress survives a reload, and the page plays offline', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'overrun-profile-'));
  const game = await openGame(buildDir, { userDataDir: profile });
  try {
    const { page } = game;
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitForState(page, (s) => button(s, 'Play'), 'the Play button');
    // Level 3 unlocked and some cash, written as the game's own writers write them.
    const before = await page.evaluate(() => Module.ovrPersisted);
    await page.evaluate(() => { Module.ovrStoreInt('LevelF2', 1); Module.ovrStoreInt('TestKey', 7); });
    await page.waitForFunction((n) => Module.ovrPersisted > n, { timeout: 20000 }, before);
    const stored = (await gameState(page)).store;
    assert.equal(stored.LevelF2, 1);

    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.ovrLoop, { timeout: 60000 });
    const after = await waitForState(page, (s) => button(s, 'Play'), 'the Play button, offline');
    assert.deepEqual(after.store, stored, 'the store read back from IndexedDB, offline');
    assert.deepEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
