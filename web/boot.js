// Starts the game in the page: checks WebGL 2, loads the navigation module, then the content
// package (with the progress bar) and the game itself, which fills the screen.
const canvas = document.getElementById('canvas');

function problem(title, text) {
  document.getElementById('loading').style.display = 'none';
  document.getElementById('problem-title').textContent = title;
  document.getElementById('problem-text').textContent = text;
  document.getElementById('problem').style.display = 'block';
}

function progress(fraction, text) {
  document.getElementById('fill').style.width = `${Math.round(fraction * 100)}%`;
  document.getElementById('status').textContent = text;
}

// The page holds still under the fingers: no scrolling, zooming or long-press menus.
for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick']) {
  document.addEventListener(type, (e) => { if (e.cancelable) e.preventDefault(); }, {passive: false});
}

// The first tap asks for full screen and landscape, as a phone game does.
let askedFullScreen = false;
function askFullScreen() {
  if (askedFullScreen) return;
  askedFullScreen = true;
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  if (!request) return;
  Promise.resolve(request.call(root, {navigationUI: 'hide'}))
    .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
    .catch(() => {});
}
window.addEventListener('touchend', askFullScreen, {capture: true});
window.addEventListener('pointerup', askFullScreen, {capture: true});

function sizeText() {
  // The canvas is as large as the screen in device pixels, so the interface is sharp.
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  const w = Math.max(320, Math.round(window.innerWidth * ratio));
  const h = Math.max(240, Math.round(window.innerHeight * ratio));
  return `${w}x${h}`;
}

function script(src) {
  return new Promise((resolve, reject) => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = resolve;
    s.onerror = () => reject(new Error(`${src} does not load`));
    document.body.appendChild(s);
  });
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl2')) {
    problem('This browser cannot show the game',
            'Morvendale needs WebGL 2. Try an up-to-date Chrome, Firefox or Safari, or turn on ' +
            'hardware acceleration in the browser\'s settings.');
    return;
  }
  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline: ' + e));

  progress(0.02, 'Loading the navigation…');
  const recast = await import('./recast/recast-navigation.wasm-compat.js');
  globalThis.mvRecast = await recast.default();

  const params = new URLSearchParams(location.search);
  let lastError = '';
  const args = ['--content', '/content', '--data-dir', '/save', '--size', sizeText()];
  if (params.get('scene')) args.push('--scene', params.get('scene'));
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  // A picture after a number of fixed-length frames, as the desktop's --screenshot takes it.
  if (/^[0-9]{1,5}$/.test(params.get('shot') || '')) args.push('--screenshot', '/shot.png', '--frames', params.get('shot'));
  if (params.has('log')) args.push('--log');
  window.Module = {
    canvas,
    arguments: args,
    print: (t) => console.log(t),
    printErr: (t) => { console.warn(t); lastError = t; },
    // The game's run is over: the menu's exit, or an error it has told on its error output.
    mvEnded: (code) => {
      if (code === 0) problem('Morvendale has ended', 'Reload the page to play again.');
      else problem('The game stopped', lastError || `It ended with code ${code}.`);
    },
    // The content package reports "Downloading data... (done/total)".
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) progress(0.05 + 0.9 * (Number(m[1]) / Math.max(1, Number(m[2]))), 'Loading the farm…');
    },
    onRuntimeInitialized: () => {
      progress(1, 'Starting…');
      document.getElementById('loading').style.display = 'none';
      canvas.focus();
    },
    onAbort: (what) => problem('The game stopped', String(what)),
  };
  await script('morvendale-data.js');
  await script('morvendale.js');
}

start().catch((e) => problem('The game cannot start', String(e && e.message || e)));
