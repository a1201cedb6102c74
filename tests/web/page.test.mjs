// The browser build in a real browser: the page as a child and a parent meet it, and the runner's
// contract inside it.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { browser, dumps, open, run, runNative, serve, until } from './harness.mjs';

let server, url, chromium;

before(async () => {
  ({ server, url } = await serve());
  chromium = await browser();
});

after(async () => {
  await chromium?.close();
  server?.close();
});

const playButton = (state) => state.nodes.find((n) => n.image === 'Main_play_button.png');
// The title is ready for a touch once its play button has grown to full size.
const titleReady = (state) => state.scene === 'main_screen' && state.input_enabled && !state.transition &&
  playButton(state)?.scale[0] === 1;

// Per-pixel comparison of two PNGs in the page: how many pixels differ by more than a few levels.
async function frameDifference(page, webFile, nativeBytes) {
  return page.evaluate(async (file, native64) => {
    const pixels = async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const web = await pixels(window.fernhollow.file(file));
    const native = await pixels(Uint8Array.from(atob(native64), (c) => c.charCodeAt(0)));
    let differing = 0;
    for (let i = 0; i < web.data.length; i += 4)
      for (let k = 0; k < 4; k++)
        if (Math.abs(web.data[i + k] - native.data[i + k]) > 24) { differing++; break; }
    return { width: web.width, height: web.height, differing };
  }, webFile, nativeBytes.toString('base64'));
}

// The picture is on the screen: how many colours the canvas's part of a screenshot has.
async function screenColours(page, box) {
  const shot = await page.screenshot({ encoding: 'base64', clip: { x: box.left, y: box.top, width: box.width, height: box.height } });
  return page.evaluate(async (png) => {
    const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | data[i + 2] >> 4);
    return seen.size;
  }, shot);
}

test('the headless page gives the native runner\'s dumps and frames for the same script and seed', async () => {
  const { page, errors } = await open(chromium, url + 'index.html?headless=1&seed=7');
  const script = 'wait 10\ndump -\ntap 511 340\nwait 0.5\ndump -\nwait 3\nshot /frame.png\ndump -\n';
  const folder = mkdtempSync(join(tmpdir(), 'fernhollow-shot-'));
  try {
    const web = await run(page, script);
    const native = runNative(['--seed', '7'], script.replace('/frame.png', join(folder, 'frame.png')));
    assert.equal(web, native);
    assert.deepEqual(dumps(web).map((s) => s.scene), ['main_screen', 'loading_add', 'Level_Screen']);
    const difference = await frameDifference(page, '/frame.png', readFileSync(join(folder, 'frame.png')));
    assert.deepEqual([difference.width, difference.height], [1024, 768]);
    assert.ok(difference.differing <= 1024 * 768 / 1000, `${difference.differing} pixels differ`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('page parameters mirror the runner\'s options, and a bad script line is refused as the runner refuses it', async () => {
  const query = 'index.html?headless=1&seed=3&play=0&animal=2&store=LevelOpen=4&store=FirstInstall=false';
  const { page } = await open(chromium, url + query);
  const script = 'wait 1\ndump -\n';
  assert.equal(await run(page, script),
               runNative(['--seed', '3', '--play', '0', '--animal', '2', '--store', 'LevelOpen=4',
                          '--store', 'FirstInstall=false'], script));
  const refused = await page.evaluate(() => window.fernhollow.run('wait 1\ntapp 1 2\n').then(
    () => null, (e) => ({ message: e.message, status: e.status })));
  assert.equal(refused.status, 2);
  assert.match(refused.message, /^fernhollow: script line 2: /);
  await page.close();
});

// Without a GPU the page draws in software; ?renderer=webgl draws through WebGL all the same.
for (const [renderer, query] of [['software', 'index.html'], ['webgl', 'index.html?renderer=webgl']]) {
test(`on a tablet the live page (${renderer}) loads cleanly, and a touch on the title's play button reaches the map and its first slot the dress-up game`, async () => {
  const { page, errors } = await open(chromium, url + query, {
    viewport: { width: 1280, height: 800, hasTouch: true, isMobile: true },
  });
  const title = await until(page, titleReady, 30);
  assert.ok(titleReady(title), `the title did not come: ${title.scene}`);
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, 'the canvas is the 4:3 picture');
  assert.ok(box.height === 800 && box.left > 0, 'letterboxed left and right in a 16:10 page');
  // A design point (x, y) is at (left + x / 1024 * width, top + (768 - y) / 768 * height) of the canvas.
  const touch = ([x, y]) => page.touchscreen.tap(box.left + x / 1024 * box.width, box.top + (768 - y) / 768 * box.height);
  assert.equal((await page.evaluate(() => window.fernhollow.heard())).state, 'none', 'no sound before a touch');
  await touch(playButton(title).world);
  const map = await until(page, (s) => s.scene === 'Level_Screen' && !s.transition && s.input_enabled, 10);
  assert.equal(map.scene, 'Level_Screen');
  const slot = map.nodes.find((n) => n.image?.startsWith('Level_Button') && n.world[0] === 477 && n.world[1] === 343);
  assert.ok(slot, 'the first slot is where a first visit has it');
  const heard = await page.waitForFunction(() => {
    const now = window.fernhollow.heard();
    return now.state === 'running' && now.music && now;
  }, { timeout: 10000 }).then((handle) => handle.jsonValue());
  assert.match(heard.music, /background_music\.mp3$/);
  await touch(slot.world);
  assert.equal((await until(page, (s) => s.scene === 'DressupView', 10)).scene, 'DressupView');
  assert.equal(await page.evaluate(() => window.fernhollow.renderer), renderer);
  const colours = await screenColours(page, box);
  assert.ok(colours > 100, `${colours} colours on the screen`);
  assert.deepEqual(errors, []);
  await page.close();
});
}

// A tablet may take the GPU away (in the background, short of memory): the canvas must not stay black.
test('a live page whose WebGL context is lost goes on in software, and a touch still reaches the map', async () => {
  const { page, errors } = await open(chromium, url + 'index.html?renderer=webgl', {
    viewport: { width: 1280, height: 800, hasTouch: true, isMobile: true },
  });
  const title = await until(page, titleReady, 30);
  assert.equal(await page.evaluate(() => window.fernhollow.renderer), 'webgl');
  await page.evaluate(() => document.getElementById('game').getContext('webgl').getExtension('WEBGL_lose_context').loseContext());
  await new Promise((resolve) => setTimeout(resolve, 500));
  const box = await page.evaluate(() => {
    const r = document.getElementById('game').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const colours = await screenColours(page, box);
  assert.ok(colours > 100, `${colours} colours on the screen`);
  const [x, y] = playButton(title).world;
  await page.touchscreen.tap(box.left + x / 1024 * box.width, box.top + (768 - y) / 768 * box.height);
  assert.equal((await until(page, (s) => s.scene === 'Level_Screen', 10)).scene, 'Level_Screen');
  assert.deepEqual(errors, []);
  await page.close();
});

// A browser that blocks site storage, or whose storage is full: the game plays on without keeping.
for (const [what, block] of [
  ['blocked', () => Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } })],
  ['full', () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; }],
]) {
  test(`with site storage ${what} the live page plays, and a touch on play reaches the map`, async () => {
    const { page, errors } = await open(chromium, url + 'index.html', { beforeLoad: block });
    const title = await until(page, titleReady, 30);
    assert.ok(titleReady(title), `the title did not come: ${title.scene}`);
    const box = await page.evaluate(() => {
      const r = document.getElementById('game').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const [x, y] = playButton(title).world;
    await page.mouse.click(box.left + x / 1024 * box.width, box.top + (768 - y) / 768 * box.height);
    assert.equal((await until(page, (s) => s.scene === 'Level_Screen', 10)).scene, 'Level_Screen');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// The back key opens the dress-up game's panel (a layer growing from scale 0), by Escape and by the
// browser's back gesture alike.
test('Escape and the browser\'s back gesture are the back key', async () => {
  const { page, errors } = await open(chromium, url + 'index.html?play=1');
  const shown = (state) => new Set(state.nodes.filter((n) => n.scale[0] === 1).map((n) => n.id));
  for (const press of [() => page.keyboard.press('Escape'), () => page.goBack()]) {
    const before = await until(page, (s) => s.scene === 'DressupView' && s.input_enabled && s.time > 10, 20);
    await press();
    const after = await until(page, (s) => [...shown(s)].some((id) => !shown(before).has(id)), 3);
    assert.ok([...shown(after)].some((id) => !shown(before).has(id)), 'a panel opens');
    await page.keyboard.press('Escape');
    await until(page, (s) => shown(s).size === shown(before).size, 3);
  }
  assert.equal(page.url(), url + 'index.html?play=1', 'the page stays');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a reload keeps the store, and with the network gone a reload still reaches the title', async () => {
  const { page } = await open(chromium, url + 'index.html');
  const first = await until(page, titleReady, 30);
  assert.ok(Object.keys(first.store).length > 0, 'the first visit stores something');
  await page.evaluate(() => window.fernhollow.run('dump -'));
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (;;) {
      const cache = await caches.open('fernhollow-v1');
      if (await cache.match('fernhollow.data')) return;
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  });

  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => window.fernhollow.ready);
  const [again] = dumps(await run(page, 'dump -'));
  for (const [key, value] of Object.entries(first.store)) assert.deepEqual(again.store[key], value, key);

  await page.setOfflineMode(true);
  try {
    await page.reload({ waitUntil: 'load' });
    await page.evaluate(() => window.fernhollow.ready);
    const offline = await until(page, titleReady, 30);
    assert.equal(offline.scene, 'main_screen');
  } finally {
    await page.setOfflineMode(false);
  }
  await page.close();
});

test('a hidden page rests, and a store change in another tab reaches the running game', async () => {
  const { page: first } = await open(chromium, url + 'index.html');
  const { page: second } = await open(chromium, url + 'index.html');
  const time = async (page) => dumps(await run(page, 'dump -'))[0].time;
  await first.bringToFront();
  const shown = await time(first);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.ok(await time(first) > shown + 0.2, 'a shown page runs');

  await second.bringToFront();
  assert.equal(await first.evaluate(() => document.visibilityState), 'hidden');
  const hidden = await time(first);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.ok(await time(first) < hidden + 0.1, 'a hidden page runs no frames');

  await second.evaluate(() => localStorage.setItem('fernhollow.store.LevelOpen', '7'));
  const state = await until(first, (s) => s.store.LevelOpen === 7, 5);
  assert.equal(state.store.LevelOpen, 7);
  await first.close();
  await second.close();
});

// Each time a child leaves the game and comes back, the page must still draw once per display frame.
test('a page shown again after the background draws one game frame per display frame', async () => {
  const page = await chromium.newPage();
  await page.evaluateOnNewDocument(() => {
    const ask = window.requestAnimationFrame.bind(window);
    window.frameCounts = { game: 0, display: 0 };
    window.requestAnimationFrame = (callback) => ask((time) => { window.frameCounts.game++; callback(time); });
    const count = () => { window.frameCounts.display++; ask(count); };
    ask(count);
  });
  await page.goto(url + 'index.html', { waitUntil: 'load' });
  await page.evaluate(() => window.fernhollow.ready);
  const other = await chromium.newPage();
  for (let i = 0; i < 3; i++) {
    await other.bringToFront();
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.bringToFront();
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  const before = await page.evaluate(() => ({ ...window.frameCounts }));
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const after = await page.evaluate(() => ({ ...window.frameCounts }));
  const display = after.display - before.display, game = after.game - before.game;
  assert.ok(display > 20, `${display} display frames in a second`);
  assert.ok(game <= display + 2, `${game} game frames drawn in ${display} display frames`);
  await other.close();
  await page.close();
});

// Taps the middle of the visible node showing a picture (a dump's bbox is in design coordinates).
async function tapImage(page, image) {
  const [state] = dumps(await run(page, 'dump -'));
  const node = state.nodes.find((n) => n.image === image && n.visible);
  assert.ok(node, image);
  const [x0, y0, x1, y1] = node.bbox;
  await run(page, `tap ${(x0 + x1) / 2} ${(y0 + y1) / 2}`);
}

test('a tab that wins a level never lowers the level another tab reached', async () => {
  const { page } = await open(chromium, url + 'index.html?play=1');
  await page.bringToFront();
  await page.evaluate(() => localStorage.clear());
  await page.reload({ waitUntil: 'load' });
  await page.evaluate(() => window.fernhollow.ready);
  // Another tab has gone on to level 41 while this one still plays level 1 of the dress-up game.
  await page.evaluate(() => localStorage.setItem('fernhollow.store.LevelOpen', '41'));
  await run(page, 'wait 8.2');
  for (const [button, thumb] of [[1, 'Dressup_CapThumb1.png'], [2, 'Dressup_GlassThumb2.png'],
                                 [3, 'Dressup_BeltThumb3.png']]) {
    await tapImage(page, `Dressup_Button${button}.png`);
    await run(page, 'wait 0.4');
    await tapImage(page, thumb);
    await run(page, 'wait 0.2');
  }
  await run(page, 'wait 0.6');
  await tapImage(page, 'done.png');
  const won = await until(page, (s) => s.store.LevelOpen === 2, 10);
  assert.equal(won.store.LevelOpen, 2, 'this tab won its level');
  assert.equal(await page.evaluate(() => localStorage.getItem('fernhollow.store.LevelOpen')), '41');
  await page.close();
});
