// One measurement for bench/run_web_fps.sh: frames per second of a page of the browser build in
// headless Chromium at a given size, counted over the browser's frames after a settling second.
import path from 'path';
import {createRequire} from 'module';

const [url, chromium, modules, size, seconds] = process.argv.slice(2);
const puppeteer = createRequire(path.join(modules, 'index.js'))('puppeteer-core');
const [width, height] = size.split('x').map(Number);
const browser = await puppeteer.launch({executablePath: chromium, headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader']});
try {
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: 1, isMobile: width < 1000, hasTouch: true});
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun &&
    document.getElementById('loading').style.display === 'none', {timeout: 120000});
  await new Promise((r) => setTimeout(r, 1000));
  const fps = await page.evaluate((s) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (t) => {
      ++frames;
      if (t - start < s * 1000) requestAnimationFrame(tick);
      else resolve(frames / ((t - start) / 1000));
    };
    requestAnimationFrame(tick);
  }), Number(seconds));
  console.log(`browser (Chromium, SwiftShader WebGL 2) ${size}: ${fps.toFixed(1)} fps`);
} finally {
  await browser.close();
}
