// What the browser tests share: the built site served on 127.0.0.1, Debian's Chromium, the native runner.
import { execFileSync } from 'node:child_process';
import { createReadStream, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

export const site = process.env.FERNHOLLOW_SITE ?? new URL('../../build-web/site', import.meta.url).pathname;
export const native = process.env.FERNHOLLOW_NATIVE ?? new URL('../../build/platform/fernhollow', import.meta.url).pathname;

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the site folder; resolves to the server and its address.
export function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(site, path.endsWith('/') ? path + 'index.html' : path);
    let size = -1;
    try { size = file.startsWith(site) ? statSync(file).size : -1; } catch { size = -1; }
    if (size < 0) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Content-Length': size });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

// A headless Chromium with its own fresh profile.
export async function browser() {
  const profile = mkdtempSync(join(tmpdir(), 'fernhollow-chromium-'));
  const instance = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'],
  });
  const close = instance.close.bind(instance);
  instance.close = async () => { await close(); rmSync(profile, { recursive: true, force: true }); };
  return instance;
}

// Opens the page with the given query and waits for the game; console errors and page errors are collected.
export async function open(instance, url, options = {}) {
  const page = await instance.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  if (options.viewport) await page.setViewport(options.viewport);
  if (options.beforeLoad) await page.evaluateOnNewDocument(options.beforeLoad);
  await page.goto(url, { waitUntil: 'load' });
  await page.evaluate(() => window.fernhollow.ready);
  return { page, errors };
}

// Runs a script in the page: the text the runner printed.
export function run(page, script) {
  return page.evaluate((text) => window.fernhollow.run(text), script);
}

// The native runner on the same script, with a fresh data folder: its standard output.
export function runNative(args, script) {
  const data = mkdtempSync(join(tmpdir(), 'fernhollow-native-'));
  try {
    return execFileSync(native, ['--headless', '--data-dir', data, '--script', '-', ...args],
                        { input: script, encoding: 'utf8', maxBuffer: 1 << 28 });
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// The dumps printed by a script, parsed.
export function dumps(text) {
  return text.split(/\n}\n/).filter((part) => part.trim()).map((part) => JSON.parse(part + '\n}'));
}

// Polls the game's state until the test holds (a dump each time); the last state.
export async function until(page, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const [state] = dumps(await run(page, 'dump -'));
    if (test(state) || Date.now() > end) return state;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
