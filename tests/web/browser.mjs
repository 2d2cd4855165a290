// The browser version played in Chromium as on a phone: a landscape phone's viewport with touch,
// taps through the menus into the farm, the joystick held under a finger until the player has
// walked, a key picked up by a tap, a look at the picture, and a save that survives a reload.
//   node tests/web/browser.mjs URL CHROMIUM OUT_DIR PUPPETEER_NODE_MODULES
// Each step prints one line; the first failure ends the run with a non-zero exit.
import fs from 'fs';
import os from 'os';
import path from 'path';
import {createRequire} from 'module';

const [url, chromium, outDir, modules] = process.argv.slice(2);
// puppeteer-core lives in the build's cache, outside the checkout.
const puppeteer = createRequire(path.join(modules, 'index.js'))('puppeteer-core');
const phone = {width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true};
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mv-web-profile-'));
let failed = false;

function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) failed = true;
  return ok;
}

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  // SwiftShader's WebGL 2 through ANGLE: the same picture on any machine, no GPU needed.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`],
});
const errors = [];

async function open() {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  await page.emulate({viewport: phone, userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36'});
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun &&
    document.getElementById('loading').style.display === 'none', {timeout: 120000});
  return page;
}

// Called straight, not through ccall: between frames the game waits in an asynchronous call,
// and ccall would wait for that to end.
const probe = (page, q) => page.evaluate((q) => {
  const size = Module.lengthBytesUTF8(q) + 1;
  const text = Module._malloc(size);
  Module.stringToUTF8(q, text, size);
  const answer = Module.UTF8ToString(Module._mv_probe(text));
  Module._free(text);
  return answer;
}, q);

// Drawable pixels (what the game measures) to the page's CSS pixels (where a finger lands).
async function toPage(page, x, y) {
  const k = await page.evaluate(() => Module.canvas.clientWidth / Module.canvas.width);
  return [x * k, y * k];
}

async function until(page, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await test();
    if (last) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  check(false, what, 'timed out');
  return null;
}

async function tapUi(page, name, nextScene) {
  const rect = await until(page, `${name} is on the screen`, () => probe(page, `rect ${name}`));
  if (!rect) return false;
  const [x, y, w, h] = rect.split(' ').map(Number);
  const [px, py] = await toPage(page, x + w / 2, y + h / 2);
  await page.touchscreen.tap(px, py);
  if (!nextScene) return true;
  return check(!!(await until(page, `a tap on ${name} leads to "${nextScene}"`,
    async () => (await probe(page, 'scene')) === nextScene)), `tap ${name} -> ${nextScene}`);
}

const distance = (a, b) => Math.hypot(...a.map((v, i) => v - b[i]));
const position = async (page, name) => (await probe(page, `position ${name}`)).split(' ').map(Number);

try {
  let page = await open();
  check(await page.evaluate(() => !!document.createElement('canvas').getContext('webgl2')), 'WebGL 2 is there');
  check(await until(page, 'the consent screen', async () => (await probe(page, 'scene')) === 'Policy'), 'consent screen');

  // The menus by taps: consent, main menu, mode, chapter, the farm. Sound starts with the first.
  await tapUi(page, 'BtnYes', 'main');
  check(!!(await until(page, 'sound runs after the first tap',
    async () => (await page.evaluate(() => Module.mvAudioState())) === 'running', 5)), 'sound runs after the first tap');
  await tapUi(page, 'BtnStart', 'pregame');
  await tapUi(page, 'Ghost');
  await tapUi(page, 'BtnStartMode', 'chapters');
  await tapUi(page, 'BtnChapter1', 'game');
  await new Promise((r) => setTimeout(r, 1500));

  // A thumb on the joystick, pushed forward and held: the player walks to the red key on the
  // bedroom floor (the test turns the player towards it as it goes, as the scenario runner's
  // walk steers), stops within two metres, and a tap where the key shows picks it up.
  const stick = (await probe(page, 'rect Fixed Joystick')).split(' ').map(Number);
  const drawable0 = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const [sx, sy] = await toPage(page, stick[0] + stick[2] / 2, stick[1] + stick[3] / 2);
  // Two fingers at once: the thumb on the joystick walks while the other finger drags the view
  // round; the player both moves and turns.
  {
    const yaw = async () => Number((await probe(page, 'euler FPSController')).split(' ')[1]);
    const from = await position(page, 'FPSController');
    const yaw0 = await yaw();
    const thumb = await page.touchscreen.touchStart(sx, sy);
    await thumb.move(sx, sy - 50);
    const [lx, ly] = await toPage(page, drawable0[0] * 0.75, drawable0[1] * 0.4);
    const finger = await page.touchscreen.touchStart(lx, ly);
    for (let i = 1; i <= 4; ++i) {
      await finger.move(lx - i * 16, ly);
      await new Promise((r) => setTimeout(r, 20));
    }
    await finger.end();
    await thumb.end();
    const turned = Math.abs(((await yaw()) - yaw0 + 540) % 360 - 180);
    const moved = distance(from, await position(page, 'FPSController'));
    check(turned > 2 && moved > 0.1, 'two fingers walk and look at once',
          `turned ${turned.toFixed(1)} degrees, moved ${moved.toFixed(2)} m`);
  }

  const before = await position(page, 'FPSController');
  const keyAt = await position(page, 'gm_KeyRed');
  await probe(page, 'face gm_KeyRed');
  await page.touchscreen.touchStart(sx, sy);
  for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(sx, sy - i * 10);
  for (const end = Date.now() + 5000; Date.now() < end;) {
    if (distance(await position(page, 'FPSController'), keyAt) <= 2.5) break;
    await probe(page, 'face gm_KeyRed');
    await new Promise((r) => setTimeout(r, 30));
  }
  await page.touchscreen.touchEnd();
  const after = await position(page, 'FPSController');
  const walked = distance(before, after);
  check(walked > 0.3, 'the held joystick walks the player',
        `${walked.toFixed(2)} m, ${distance(after, keyAt).toFixed(2)} m from the key`);
  await probe(page, 'face gm_KeyRed');
  await new Promise((r) => setTimeout(r, 300));

  // Close by, the key may lie below the view: a finger drags the view down to it (whichever
  // way the look turns, a drag that brings the key nearer the middle is kept).
  const drawable = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const offCentre = async () => {
    const at = await probe(page, 'screen gm_KeyRed');
    return at ? Math.abs(Number(at.split(' ')[1]) - drawable[1] / 2) : Infinity;
  };
  const look = async (dy) => {
    const [x0, y0] = await toPage(page, drawable[0] * 0.7, drawable[1] * 0.45);
    await page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= 6; ++i) await page.touchscreen.touchMove(x0, y0 + dy * i / 6);
    await page.touchscreen.touchEnd();
    await new Promise((r) => setTimeout(r, 200));
  };
  for (const dy of [30, -30]) {
    for (let tries = 0; tries < 8 && (await offCentre()) > drawable[1] * 0.2; ++tries) {
      const was = await offCentre();
      await look(dy);
      if ((await offCentre()) >= was - 1) {
        await look(-dy);
        break;
      }
    }
  }
  const key = await probe(page, 'screen gm_KeyRed');
  const [kxd, kyd] = key ? key.split(' ').map(Number) : [-1, -1];
  if (check(kxd >= 0 && kyd >= 0 && kxd < drawable[0] && kyd < drawable[1], 'the red key is in view', key)) {
    const [kx, ky] = await toPage(page, kxd, kyd);
    await page.touchscreen.tap(kx, ky);
    check(!!(await until(page, 'the tap picks the key up',
      async () => (await probe(page, 'static VariblesGlobal.SelectObject')) === 'KeyRed')), 'a tap picks up the red key');
  }

  // The picture: a lit bedroom, not a blank or single-coloured canvas.
  const shot = path.join(outDir, 'web-game-844x390.png');
  await page.screenshot({path: shot});
  const spread = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let sum = 0, sq = 0, n = 0;
    for (let i = 0; i < d.length; i += 16) {
      const l = 0.3 * d[i] + 0.59 * d[i + 1] + 0.11 * d[i + 2];
      sum += l; sq += l * l; ++n;
    }
    const mean = sum / n;
    return {mean, deviation: Math.sqrt(sq / n - mean * mean)};
  }, fs.readFileSync(shot).toString('base64'));
  check(spread.deviation > 8 && spread.mean > 3, 'the screenshot shows a scene',
        `mean ${spread.mean.toFixed(1)}, deviation ${spread.deviation.toFixed(1)}, ${shot}`);

  // The save in the browser's storage survives a reload.
  await new Promise((r) => setTimeout(r, 1500));
  const read = (p) => p.evaluate(() => { try { return Module.FS.readFile('/save/save.txt', {encoding: 'utf8'}); } catch (e) { return ''; } });
  const saved = await read(page);
  console.log(saved.trim().split('\n').map((l) => `     save.txt: ${l}`).join('\n'));
  check(saved.length > 0, 'the game saved', `${saved.split('\n').filter(Boolean).length} lines`);
  await page.close();
  page = await open();
  const reloaded = await read(page);
  check(reloaded.length > 0 && reloaded === saved, 'the save survives a reload');
  // The reloaded game reads it: its look sensitivity is the saved one.
  const line = saved.split('\n').find((l) => l.startsWith('Sensitivity'));
  const stored = line ? Number(line.replace(/^[^0-9.-]*/, '').split(/\s/).pop()) : NaN;
  const read2 = Number(await probe(page, 'static VariblesGlobal.Sensitivity'));
  check(line && Math.abs(stored - read2) < 1e-4, 'the reloaded game reads the saved values',
        `${line || 'no Sensitivity line'}; the game has ${read2}`);
  // The main menu's exit ends the run: the page says so instead of freezing.
  await tapUi(page, 'BtnYes', 'main');
  await tapUi(page, 'BtnExit');
  check(!!(await page.waitForFunction(() => document.getElementById('problem').style.display === 'block' &&
    /ended/.test(document.getElementById('problem').innerText), {timeout: 10000}).catch(() => null)),
    'the exit button ends the game with a page that says so');
  await page.close();
  check(errors.length === 0, 'no page errors', errors.join('; '));
} catch (e) {
  check(false, 'the run', String(e && e.stack || e));
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
// A browser without WebGL 2 gets a page that says so.
const plain = await puppeteer.launch({executablePath: chromium, headless: true, args: ['--no-sandbox', '--disable-webgl2']});
try {
  const page = await plain.newPage();
  await page.goto(url, {waitUntil: 'load'});
  const said = await page.waitForFunction(() => document.getElementById('problem').style.display === 'block' &&
    document.getElementById('problem').innerText, {timeout: 20000}).then((h) => h.jsonValue()).catch(() => '');
  check(/WebGL 2/.test(said), 'without WebGL 2 the page says what is missing');
} finally {
  await plain.close();
}
process.exit(failed ? 1 : 0);
