// Opens the browser build in Debian's headless chromium as a phone would show it.
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// A phone: 390 x 844 CSS pixels at a density of 3, touch, portrait (or landscape).
export function phone(landscape) {
  const [w, h] = landscape ? [844, 390] : [390, 844];
  return { width: w, height: h, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: landscape };
}

// `query` is the page's parameters (e.g. '?inspector=1'); `viewport` replaces the phone's.
export async function openGame(buildDir, { landscape = false, userDataDir, query = '', viewport } = {}) {
  const server = await serve(buildDir, '127.0.0.1', 0);
  const url = `http://127.0.0.1:${server.address().port}/index.html${query}`;
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir,
    // No GPU here: WebGL2 on the software rasteriser.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'],
  });
  const page = await browser.newPage();
  const errors = [];
  // Uncaught errors of the page and the module (an abort lands here); the game's own
  // log lines go to the console and are read from the state instead.
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport(viewport || phone(landscape));
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.ovrLoop, { timeout: 60000 });
  return { server, browser, page, url, errors, close: async () => { await browser.close(); server.close(); } };
}

// The running game's state, as the headless runner writes it.
export function gameState(page) { return page.evaluate(() => Module.ovrState()); }
