// Keeps the game's files so it plays offline: installed once, then served from the
// cache first. A new build (another CACHE name, written by build-web) replaces the old copy.
const CACHE = 'overrun-@BUILD_ID@';
const FILES = ['./', 'index.html', 'overrun.js', 'overrun.wasm', 'overrun.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('overrun-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request)));
});
