// SPDX-License-Identifier: MIT
// Keeps the page for offline use: everything it loads is cached when the worker is
// installed, and served from that cache first. The build writes the version, a digest
// of the files, so a new build replaces the old cache.
const CACHE = 'mervalo-@SITE_VERSION@';
const FILES = ['./', 'index.html', 'style.css', 'app.js', 'mervalo-core.js', 'mervalo-core.wasm',
  'help.html', 'manifest.webmanifest', 'mervalo.svg', 'mervalo-128.png', 'mervalo-256.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('mervalo-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(event.request, { ignoreSearch: true });
    return kept ?? fetch(event.request);
  }));
});
