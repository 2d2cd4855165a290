// The browser build's own picture of a scene after N fixed-length frames (the page's ?shot=N),
// read back from the game's file system: the same moment the desktop's --screenshot shows.
//   node tests/web/shot.mjs URL OUT.png WIDTHxHEIGHT PUPPETEER_NODE_MODULES
import fs from 'fs';
import path from 'path';
import {createRequire} from 'module';

const [url, out, size, modules] = process.argv.slice(2);
const puppeteer = createRequire(path.join(modules, 'index.js'))('puppeteer-core');
const [width, height] = size.split('x').map(Number);
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']});
try {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: 1});
  await page.goto(url, {waitUntil: 'load'});
  const png = await page.waitForFunction(() => {
    try { return Array.from(Module.FS.readFile('/shot.png')); } catch (e) { return null; }
  }, {timeout: 180000, polling: 250});
  fs.writeFileSync(out, Buffer.from(await png.jsonValue()));
} finally {
  await browser.close();
}
