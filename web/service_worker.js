// Keeps the game playable offline: the first visit caches every file the page
// loads, under a name that carries the build's version, and from then on the
// page is answered from that cache first. A new build's worker takes over at once
// and deletes the caches of every other version.

const cacheName = 'trackfire-@BUILD_VERSION@';
const files = ['./', 'index.html', 'trackfire.js', 'trackfire.wasm', 'trackfire.data', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'favicon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's options ride in its address (?seed=1): the cached page serves them all.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
