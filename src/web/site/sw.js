// Works offline after the first visit and starts at once on any network: the page and its files
// come from the cache. Each start asks for version.json (every file's name and hash) in the
// background and fetches only the files whose hash changed; that version is taken at the next
// start, and the pages open now are told it is ready. Only this scope's GET requests are handled.
const Prefix = 'projection-calculator-';
const StateCache = 'projection-calculator';
const VersionFile = 'version.json';
// What is not cached waits this long for the network, then fails.
const NetworkWait = 10000;
// The background check gives up on a server that never answers.
const CheckWait = 30000;

const scope = self.registration.scope;
const address = (name) => new URL(name, scope).href;

function timed(promise, ms) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error('the network did not answer')), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Which cache is in use and which one is ready for the next start, kept in a cache of its own.
let known = null;
async function state() {
  if (!known) {
    const saved = await (await caches.open(StateCache)).match('state');
    known = saved ? await saved.json() : {};
  }
  return known;
}
async function setState(next) {
  known = next;
  await (await caches.open(StateCache)).put('state', new Response(JSON.stringify(next)));
}

async function hashOf(response) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  return [...digest].map((b) => b.toString(16).padStart(2, '0')).join('').slice(0, 32);
}

async function fetchVersion() {
  const response = await timed(fetch(address(VersionFile), { cache: 'no-cache' }), CheckWait);
  if (!response.ok) throw new Error(`${VersionFile}: ${response.status}`);
  return response.json();
}

// A cache holding the version's files: from the cache in use where the hash is the same, else
// what the browser has already loaded (its HTTP cache, so a first visit downloads nothing twice),
// else the network. A file whose bytes are not the version's fails the whole version.
async function prepare(version, current) {
  const name = Prefix + version.id;
  const target = await caches.open(name);
  const old = current ? await caches.open(current) : null;
  const oldFiles = old ? (await (await old.match(address(VersionFile)))?.json())?.files ?? {} : {};
  await Promise.all(
    Object.entries(version.files).map(async ([file, hash]) => {
      const url = address(file);
      if (await target.match(url)) return;
      const kept = oldFiles[file] === hash && (await old.match(url));
      if (kept) return target.put(url, kept);
      // The page itself was loaded as the scope's own address.
      const tries = [[url, 'force-cache'], [url, 'no-cache']];
      if (file === 'index.html') tries.unshift([scope, 'force-cache']);
      for (const [from, cache] of tries) {
        const response = await timed(fetch(from, { cache }), CheckWait);
        if (response.ok && (await hashOf(response)) === hash) return target.put(url, response);
      }
      throw new Error(`${file} is not the one ${VersionFile} lists`);
    }),
  );
  await target.put(address(VersionFile), new Response(JSON.stringify(version), { headers: { 'Content-Type': 'application/json' } }));
  return name;
}

async function dropOthers() {
  const { current, pending } = await state();
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith(Prefix) && n !== current && n !== pending).map((n) => caches.delete(n)));
}

async function tellPages(message) {
  for (const client of await self.clients.matchAll({ type: 'window' })) client.postMessage(message);
}

let checking = null;
function checkForUpdate() {
  checking ??= (async () => {
    const version = await fetchVersion();
    const { current, pending } = await state();
    if (Prefix + version.id === current) return;
    if (Prefix + version.id !== pending) {
      const name = await prepare(version, current);
      await setState({ ...(await state()), pending: name });
      await dropOthers();
    }
    await tellPages({ type: 'update-ready' });
  })()
    .catch(() => {})
    .finally(() => {
      checking = null;
    });
  return checking;
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const { current } = await state();
      if (!current || !(await caches.has(current))) await setState({ current: await prepare(await fetchVersion(), null) });
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOthers().then(() => self.clients.claim()));
});

async function fromCache(request) {
  const { current } = await state();
  const cached = current && (await (await caches.open(current)).match(request, { ignoreSearch: true }));
  return cached || timed(fetch(request), NetworkWait).catch(() => Response.error());
}

// A start takes the version made ready before, is answered from the cache, and asks the server
// for a newer version while the page starts.
async function takePending() {
  const { pending } = await state();
  if (pending && (await caches.has(pending))) await setState({ current: pending });
}

async function startPage(request) {
  const { current } = await state();
  const page = current && (await (await caches.open(current)).match(address('index.html')));
  return page || timed(fetch(request), NetworkWait).catch(() => Response.error());
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  const path = new URL(request.url).pathname;
  const starts = [new URL(scope).pathname, new URL(address('index.html')).pathname];
  if (request.mode === 'navigate' && starts.includes(path)) {
    const taken = takePending();
    event.respondWith(taken.then(() => startPage(request)));
    event.waitUntil(taken.then(() => Promise.all([dropOthers(), checkForUpdate()])));
  } else {
    event.respondWith(fromCache(request));
  }
});

// A page that starts asks whether a version is waiting for the next start.
self.addEventListener('message', (event) => {
  if (event.data?.type !== 'status') return;
  event.waitUntil(
    state().then(({ pending }) => {
      if (pending) event.source.postMessage({ type: 'update-ready' });
    }),
  );
});
