// Works offline after the first visit: the page, the module and the shipped files are cached at
// install. Each request goes to the network first, so a new build is taken as soon as it is
// served; without a network the cached copy answers. Only this origin's GET requests are handled.
const CacheName = 'projection-calculator-@PROJECT_VERSION@';
const Files = [
  './',
  'index.html',
  'style.css',
  'app.js',
  'diagrams.js',
  'storage.js',
  'calculator.mjs',
  'calculator.wasm',
  'manifest.webmanifest',
  'range-sign.svg',
  'enter-arrow.svg',
  'icons/projection-calculator-32.png',
  'icons/projection-calculator-192.png',
  'icons/projection-calculator-512.png',
  'data/ModelInfo.ini',
  'data/Language.ini',
  'data/Language.de.ini',
  'data/Language.fr.ini',
  'data/Language.es.ini',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CacheName)
      .then((cache) => cache.addAll(Files))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CacheName).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() =>
        caches.match(request, { ignoreSearch: true }).then((cached) => cached ?? Response.error()),
      ),
  );
});
