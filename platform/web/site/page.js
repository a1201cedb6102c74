// The page around the game: starts the program, feeds it the clock, touches, the back key and the
// page's visibility, shows its frames, plays its sounds, keeps its store, and offers the runner's
// script language to scripts in the page as window.fernhollow.
'use strict';

const fernhollowPage = (() => {
  const params = new URLSearchParams(location.search);
  const headless = params.get('headless') === '1';
  const storePrefix = 'fernhollow.store.';
  let canvas = document.getElementById('game');
  const status = document.getElementById('status');
  const log = [];
  let game = null;
  let markReady, failReady;
  const ready = new Promise((resolve, reject) => { markReady = resolve; failReady = reject; });
  let queue = Promise.resolve();
  let hidden = document.hidden;
  let lastFrame = null;
  let frameRequest = 0;
  let webgl = false;

  // Lines of the runner's script language, run in order: the text the runner prints on standard output.
  function run(script) {
    const done = queue.then(() => runScript(String(script)));
    queue = done.catch(() => {});
    return done;
  }

  // The bytes of a file a script wrote in the page's own file system (`shot FILE`, `dump FILE`), or null.
  function file(path) {
    try { return game.FS.readFile(String(path)); } catch (e) { return null; }
  }

  // What is heard now: the audio context's state, the music file playing (decoded and started), the effects.
  function heard() {
    return {
      state: sound.context ? sound.context.state : 'none',
      music: sound.music && sound.music.source ? sound.music.path : null,
      effects: sound.effects.size,
    };
  }

  window.fernhollow = { ready, run, file, log, heard };

  async function runScript(script) {
    await ready;
    let output = '';
    const lines = script.split('\n');
    for (let i = 0; i < lines.length; i++) {
      const result = JSON.parse(game.ccall('fh_run_line', 'string', ['string', 'number'], [lines[i], i + 1]));
      output += result.output;
      takeEvents();
      if (result.status !== 0) {
        const error = new Error(result.error);
        error.status = result.status;
        error.output = output;
        throw error;
      }
      if (result.wait > 0) await new Promise((resolve) => setTimeout(resolve, result.wait * 1000));
    }
    if (headless) present();
    return output;
  }

  // The runner's command line from the page's parameters (and, live, the store kept by earlier visits).
  function commandLine() {
    const args = ['--headless', '--assets', '/assets'];
    const options = { seed: '--seed', play: '--play', animal: '--animal', lang: '--lang' };
    for (const [name, flag] of Object.entries(options)) if (params.has(name)) args.push(flag, params.get(name));
    if (!headless) for (const [key, value] of storedEntries()) args.push('--store', key + '=' + value);
    for (const entry of params.getAll('store')) args.push('--store', entry);
    return args.join('\n');
  }

  // The site's storage, or none where the browser blocks it: the game then plays without keeping.
  const siteStorage = (() => {
    try {
      return window.localStorage.length >= 0 ? window.localStorage : null;
    } catch {
      return null;
    }
  })();

  function storedEntries() {
    const entries = [];
    for (let i = 0; siteStorage && i < siteStorage.length; i++) {
      const name = siteStorage.key(i);
      const value = siteStorage.getItem(name);
      // Only what the store can hold: a damaged entry is left out, as a damaged save file's key is.
      if (name.startsWith(storePrefix) && /^(-?[0-9]{1,10}|true|false)$/.test(value))
        entries.push([name.slice(storePrefix.length), value]);
    }
    return entries;
  }

  // Store changes go to the site's storage key by key; sound calls to Web Audio.
  function takeEvents() {
    const events = JSON.parse(game.ccall('fh_events', 'string', [], []));
    if (!headless) {
      for (const change of events.store) {
        if (!siteStorage) break;
        // Another tab may have gone further: a key that only grows is never lowered here.
        const kept = Number(siteStorage.getItem(storePrefix + change.key));
        if (change.grows && Number.isInteger(kept) && kept > change.value) continue;
        try {
          siteStorage.setItem(storePrefix + change.key, JSON.stringify(change.value));
        } catch {
          // Full: the game goes on, and the change is kept in memory for this visit.
        }
      }
      for (const call of events.audio) sound.call(call);
    }
  }

  // WebGL draws at the canvas's size on the screen; the software picture is always 1024 x 768.
  function fitCanvas() {
    const box = canvas.getBoundingClientRect();
    const scale = Math.min(window.devicePixelRatio || 1, 2);
    const width = Math.max(1, Math.round(box.width * scale)), height = Math.max(1, Math.round(box.height * scale));
    if (canvas.width !== width || canvas.height !== height) [canvas.width, canvas.height] = [width, height];
  }

  function present() {
    if (webgl) {
      fitCanvas();
      game.ccall('fh_draw_on_gpu', null, [], []);
      return;
    }
    const pointer = game.ccall('fh_draw', 'number', [], []);
    const pixels = new Uint8ClampedArray(game.HEAPU8.buffer, pointer, 1024 * 768 * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, 1024, 768), 0, 0);
  }

  // One frame loop at a time: a page shown again while its last frame is still pending starts no second one.
  function askFrame() {
    cancelAnimationFrame(frameRequest);
    frameRequest = requestAnimationFrame(frame);
  }

  function frame(time) {
    if (hidden) {
      lastFrame = null;
      return;
    }
    const seconds = lastFrame === null ? 0 : (time - lastFrame) / 1000;
    lastFrame = time;
    game.ccall('fh_advance', null, ['number'], [seconds]);
    takeEvents();
    present();
    askFrame();
  }

  // Sound through Web Audio, which browsers start only from a touch: music asked for before plays then.
  const sound = {
    context: null, musicGain: null, effectsGain: null, buffers: new Map(), music: null, wanted: null,
    effects: new Map(), musicVolume: 1, effectsVolume: 1,

    unlock() {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.context = new Context();
        this.musicGain = this.context.createGain();
        this.effectsGain = this.context.createGain();
        this.musicGain.gain.value = this.musicVolume;
        this.effectsGain.gain.value = this.effectsVolume;
        this.musicGain.connect(this.context.destination);
        this.effectsGain.connect(this.context.destination);
        if (this.wanted) this.startMusic(this.wanted);
      }
      if (!hidden) this.context.resume();
    },

    buffer(path) {
      if (!this.buffers.has(path)) {
        let bytes;
        try { bytes = game.FS.readFile(path); } catch (e) { bytes = null; }
        this.buffers.set(path, bytes ? this.context.decodeAudioData(bytes.slice().buffer).catch(() => null)
                                     : Promise.resolve(null));
      }
      return this.buffers.get(path);
    },

    source(path, loop, gain, onStart) {
      this.buffer(path).then((buffer) => {
        if (!buffer) return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.connect(gain);
        if (onStart(source)) source.start();
      });
    },

    startMusic(wanted) {
      this.stopMusic();
      this.music = wanted;
      this.source(wanted.path, wanted.loop, this.musicGain, (source) => {
        if (this.music !== wanted) return false;
        wanted.source = source;
        return true;
      });
    },

    stopMusic() {
      if (this.music && this.music.source) this.music.source.stop();
      this.music = null;
    },

    call(c) {
      if (c.op === 'music_volume') this.musicVolume = c.volume;
      if (c.op === 'effects_volume') this.effectsVolume = c.volume;
      if (c.op === 'play_music') this.wanted = { path: c.path, loop: c.loop };
      if (c.op === 'stop_music') this.wanted = null;
      if (!this.context) return;
      const ops = {
        play_music: () => this.startMusic(this.wanted),
        stop_music: () => this.stopMusic(),
        music_volume: () => { this.musicGain.gain.value = c.volume; },
        effects_volume: () => { this.effectsGain.gain.value = c.volume; },
        preload: () => this.buffer(c.path),
        play_effect: () => this.source(c.path, c.loop, this.effectsGain, (source) => {
          this.effects.set(c.id, source);
          source.onended = () => this.effects.delete(c.id);
          return true;
        }),
        stop_effect: () => { const s = this.effects.get(c.id); if (s) s.stop(); this.effects.delete(c.id); },
        stop_all: () => { for (const s of this.effects.values()) s.stop(); this.effects.clear(); },
        pause: () => this.context.suspend(),
        resume: () => this.context.resume(),
      };
      if (ops[c.op]) ops[c.op]();
    },
  };

  // A pointer's position in device-frame pixels (1024 x 768, y down) of the canvas, which is the picture.
  function framePoint(event) {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width * 1024, (event.clientY - box.top) / box.height * 768];
  }

  const phases = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
  const down = new Map();  // pointer id -> its last frame point

  function pointer(event) {
    if (!game) return;
    const phase = phases[event.type];
    if (phase === 0) {
      sound.unlock();
      canvas.setPointerCapture(event.pointerId);
    } else if (!down.has(event.pointerId)) {
      return;
    }
    event.preventDefault();
    const [x, y] = framePoint(event);
    if (phase >= 2) down.delete(event.pointerId);
    else down.set(event.pointerId, [x, y]);
    if (phase === 2) sound.unlock();  // Safari on iPads lets sound start only as a touch ends
    // Touch id 0 belongs to scripts; the page's pointers count from 1.
    game.ccall('fh_touch', null, ['number', 'number', 'number', 'number'], [phase, event.pointerId + 1, x, y]);
    if (headless) present();
  }

  function back() {
    if (!game) return;
    game.ccall('fh_back', null, [], []);
    if (headless) present();
  }

  function visibility() {
    const now = document.hidden;
    if (!game || now === hidden) return;
    hidden = now;
    game.ccall(hidden ? 'fh_pause' : 'fh_resume', null, [], []);
    takeEvents();
    if (sound.context) hidden ? sound.context.suspend() : sound.context.resume();
    if (!hidden && !headless) askFrame();
  }

  // Another tab's store change is taken into this one, so that it never writes back an older value.
  function storage(event) {
    if (!game || headless || !event.key || !event.key.startsWith(storePrefix) || event.newValue === null) return;
    game.ccall('fh_store_set', null, ['string', 'string'], [event.key.slice(storePrefix.length), event.newValue]);
  }

  function listenToCanvas() {
    for (const type of Object.keys(phases)) canvas.addEventListener(type, pointer, { passive: false });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    if (webgl) canvas.addEventListener('webglcontextlost', drawInSoftware);
  }

  // A lost WebGL context (a tablet's GPU taken away in the background) leaves the canvas black: the game
  // goes on in software on a fresh canvas in its place, and touches held on the old one are cancelled.
  function drawInSoftware() {
    game.ccall('fh_drop_gpu', null, [], []);
    webgl = false;
    window.fernhollow.renderer = 'software';
    for (const [id, [x, y]] of down)
      game.ccall('fh_touch', null, ['number', 'number', 'number', 'number'], [3, id + 1, x, y]);
    down.clear();
    const fresh = canvas.cloneNode(false);
    [fresh.width, fresh.height] = [1024, 768];
    canvas.replaceWith(fresh);
    canvas = fresh;
    listenToCanvas();
    present();
  }

  function listen() {
    listenToCanvas();
    window.addEventListener('keyup', (event) => { if (event.key === 'Escape') back(); });
    // The browser's or system's back gesture: one history entry of our own, put back after each use.
    history.pushState({ fernhollow: true }, '');
    window.addEventListener('popstate', () => { history.pushState({ fernhollow: true }, ''); back(); });
    document.addEventListener('visibilitychange', visibility);
    window.addEventListener('storage', storage);
    document.getElementById('full').addEventListener('click', () => {
      sound.unlock();
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(() => {});
    });
  }

  // False when WebGL is drawn on the processor (SwiftShader, llvmpipe): our software renderer is faster there.
  function fastGpu() {
    const gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return false;
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
    gl.getExtension('WEBGL_lose_context')?.loseContext();
    return !/swiftshader|llvmpipe|softpipe|software/i.test(name);
  }

  async function start(factory) {
    try {
      if ('serviceWorker' in navigator && !headless) navigator.serviceWorker.register('service-worker.js');
      game = await factory({
        print: (line) => console.log(line),
        printErr: (line) => { log.push(line); console.warn(line); },
      });
      // WebGL when it is faster than the software renderer (a GPU); ?renderer=webgl or =software forces one.
      const gpu = headless ? 0 : { software: 0, webgl: 2 }[params.get('renderer')] ?? (fastGpu() ? 1 : 0);
      const started = JSON.parse(game.ccall('fh_start', 'string', ['string', 'number', 'number'],
                                            [commandLine(), headless ? 1 : 0, gpu]));
      if (started.status !== 0) throw new Error(started.error);
      webgl = started.webgl;
      window.fernhollow.renderer = webgl ? 'webgl' : 'software';
      takeEvents();
      status.remove();
      listen();
      present();
      if (!headless && !hidden) askFrame();
      markReady();
    } catch (error) {
      status.textContent = 'Fernhollow could not start.';
      failReady(error);
    }
  }

  return { start };
})();
