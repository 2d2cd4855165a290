// Keeps this build of the game on the device, so it starts without a network once loaded.
// The build script writes the build's name below; a new build gets a new cache and drops the old.
const CACHE = 'morvendale-@BUILD@';
const FILES = [
  './', 'index.html', 'boot.js', 'manifest.webmanifest', 'morvendale.js', 'morvendale.wasm',
  'morvendale-data.js', 'morvendale.data', 'recast/recast-navigation.wasm-compat.js',
  'icons/morvendale-48.png', 'icons/morvendale-128.png', 'icons/morvendale-256.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('morvendale-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The build's own files come from the cache; anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((c) => c.match(event.request, {ignoreSearch: true})
    .then((hit) => hit || fetch(event.request))));
});
