// The site as a static host serves it and the offline cache keeps it: the build's precompressed
// copies, version list and shipped bundle; the server's encodings and validators; a first visit
// that downloads each file once; a start on a network that never answers; an update fetched in
// the background and taken at the next start; a first visit whose module never arrives.
// Screenshots of the update notice and the stalled start go to build-web/screenshots.
// usage: node tests/web/site_test.mjs
import { spawn, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, relative, sep } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { startProxy } from './site_proxy.mjs';

const root = new URL('../..', import.meta.url).pathname;
const built = join(root, 'build-web/site');
const shots = join(root, 'build-web/screenshots');
const work = mkdtempSync(join(tmpdir(), 'site-test-'));
const site = join(work, 'site');
cpSync(built, site, { recursive: true, preserveTimestamps: true });

let failures = 0;
function check(condition, what, detail = '') {
  if (condition) {
    console.log(`ok   ${what}`);
  } else {
    failures++;
    console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
  }
}

// ---- What the build leaves in the folder -----------------------------------------------------
function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
const variants = ['.br', '.gz'];
const sources = files(site).filter((path) => !variants.includes(extname(path)));
const textual = sources.filter((path) => !path.endsWith('.png'));
const badCopies = textual.filter((path) => {
  const bytes = readFileSync(path);
  try {
    return Buffer.compare(brotliDecompressSync(readFileSync(path + '.br')), bytes) !== 0 ||
      Buffer.compare(gunzipSync(readFileSync(path + '.gz')), bytes) !== 0;
  } catch {
    return true;
  }
});
check(textual.length > 10 && badCopies.length === 0, 'every text and module file has a Brotli and a gzip copy of its bytes',
  badCopies.map((p) => relative(site, p)).join(' '));

const version = JSON.parse(readFileSync(join(site, 'version.json'), 'utf8'));
const names = sources.map((p) => relative(site, p).split(sep).join('/')).filter((n) => n !== 'sw.js' && n !== 'version.json').sort();
const wrongHash = names.filter((n) => version.files[n] !== createHash('sha256').update(readFileSync(join(site, n))).digest('hex').slice(0, 32));
check(JSON.stringify(Object.keys(version.files).sort()) === JSON.stringify(names) && wrongHash.length === 0 && /^[0-9a-f]{16}$/.test(version.id),
  'version.json lists every file of the site with its hash', JSON.stringify({ listed: Object.keys(version.files), wrongHash }));

const bundle = JSON.parse(readFileSync(join(site, 'data/shipped.json'), 'utf8'));
const shipped = readdirSync(join(root, 'data')).filter((n) => n.endsWith('.ini'));
check(shipped.every((n) => Buffer.compare(Buffer.from(bundle[n] ?? '', 'utf8'), readFileSync(join(root, 'data', n))) === 0) &&
  Object.keys(bundle).length === shipped.length && !readdirSync(join(site, 'data')).some((n) => n.endsWith('.ini')),
  'the shipped files are one bundle, byte for byte', Object.keys(bundle).join(' '));

// ---- The server ------------------------------------------------------------------------------
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('node', [join(root, 'scripts/serve_site.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (line) => {
      const url = String(line).match(/http:\/\/\S+/)?.[0];
      url ? resolve({ server, url }) : reject(new Error(`server said ${line}`));
    });
  });
}
const { server, url: direct } = await startServer();
process.on('exit', () => server.kill());

const fetchRaw = (path, headers = {}) =>
  new Promise((resolve, reject) => {
    get(new URL(path, direct), { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
const decode = (r) => (r.headers['content-encoding'] === 'br' ? brotliDecompressSync(r.body)
  : r.headers['content-encoding'] === 'gzip' ? gunzipSync(r.body) : r.body);

const app = readFileSync(join(site, 'app.js'));
const encodings = [];
for (const [accept, expected] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip;q=0.5', 'gzip'], ['', undefined],
  ['identity', undefined], ['*', 'br'], ['br;q=0, *;q=0', undefined]]) {
  const r = await fetchRaw('app.js', { 'Accept-Encoding': accept });
  encodings.push({ accept, got: r.headers['content-encoding'], same: Buffer.compare(decode(r), app) === 0, vary: r.headers.vary });
  check(r.status === 200 && r.headers['content-encoding'] === expected && Buffer.compare(decode(r), app) === 0 && r.headers.vary === 'Accept-Encoding',
    `Accept-Encoding "${accept}" gets ${expected ?? 'the file itself'}`, JSON.stringify(encodings.at(-1)));
}
const wasm = await fetchRaw('calculator.wasm', { 'Accept-Encoding': 'br' });
check(wasm.headers['content-type'] === 'application/wasm' && wasm.headers['content-encoding'] === 'br', 'the WebAssembly goes as Brotli, still application/wasm');
const icon = await fetchRaw('icons/projection-calculator-32.png', { 'Accept-Encoding': 'br' });
check(icon.status === 200 && !icon.headers['content-encoding'] && !icon.headers.vary, 'an image goes as it is');

const first = await fetchRaw('app.js', { 'Accept-Encoding': 'br' });
const validators = [
  ['If-None-Match', first.headers.etag, 304],
  ['If-None-Match', `W/${first.headers.etag}`, 304],
  ['If-None-Match', '"other"', 200],
  ['If-Modified-Since', first.headers['last-modified'], 304],
  ['If-Modified-Since', new Date(Date.parse(first.headers['last-modified']) - 60000).toUTCString(), 200],
];
const answers = [];
for (const [header, value, status] of validators) {
  const r = await fetchRaw('app.js', { 'Accept-Encoding': 'br', [header]: value });
  answers.push([header, value, r.status, r.body.length]);
  check(r.status === status && (status === 200 || (r.body.length === 0 && r.headers.etag === first.headers.etag)),
    `${header}: ${value} gets ${status}`, JSON.stringify(answers.at(-1)));
}
const gzipped = await fetchRaw('app.js', { 'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag });
check(gzipped.status === 200 && gzipped.headers.etag !== first.headers.etag, 'each encoding has its own ETag');

// A copy older than its file (the file changed after the build) is not sent.
writeFileSync(join(site, 'late.js'), 'new();\n');
writeFileSync(join(site, 'late.js.br'), readFileSync(join(site, 'app.js.br')));
utimesSync(join(site, 'late.js.br'), new Date(Date.now() - 60000), new Date(Date.now() - 60000));
const late = await fetchRaw('late.js', { 'Accept-Encoding': 'br' });
check(!late.headers['content-encoding'] && String(late.body) === 'new();\n', 'a copy older than its file is not sent');
rmSync(join(site, 'late.js'));
rmSync(join(site, 'late.js.br'));

// ---- The browser behind a network it does not control ---------------------------------------
const proxy = await startProxy(direct);
process.on('exit', () => proxy.close());
const chromium = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();
async function launch() {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${mkdtempSync(join(work, 'profile-'))}`, '--lang=en-US',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, args, headless: true });
}
const ready = (page, timeout = 15000) =>
  page.waitForFunction(() => document.body.dataset.ready, { timeout }).then(() => page.evaluate(() => document.body.dataset.ready), () => 'not started');
const fetched = (entries) => entries.filter((e) => e.status === 200).map((e) => e.path.slice(1) || 'index.html');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The offline cache holds the version the server lists.
const cached = (page, id) =>
  page.waitForFunction(async (id) => {
    const name = (await caches.keys()).find((n) => n.endsWith(id));
    return name && (await (await caches.open(name)).keys()).length > 0 && (await caches.open('projection-calculator').then((c) => c.match('state')).then((r) => r?.json()))?.current === name;
  }, { timeout: 20000, polling: 200 }, id).then(() => true, () => false);

const browser = await launch();
const page = await browser.newPage();
// app.js held back a while: what the page asks for beside it comes before it is answered.
proxy.delay = (path) => (path === '/app.js' ? 1500 : 0);
await page.goto(proxy.url);
check((await ready(page)) === 'true', 'a first visit through the network starts');
check(await cached(page, version.id), 'then the offline cache holds the version');
const counts = {};
for (const name of fetched(proxy.log)) counts[name] = (counts[name] ?? 0) + 1;
const twice = Object.entries(counts).filter(([, n]) => n > 1).map(([name]) => name);
check(twice.length === 0 && names.every((n) => counts[n] === 1 || n.startsWith('icons/')),
  'a first visit downloads each file once, the page and the offline cache together', JSON.stringify(counts));
check(!proxy.log.some((e) => e.path.endsWith('.ini')) && counts['data/shipped.json'] === 1, 'the shipped files come in one request');
// The page's own scripts are one file, and nothing the page names (a preload of a script now
// joined into it) is missing.
const scripts = Object.keys(counts).filter((n) => /\.m?js$/.test(n)).sort();
const missing = proxy.log.filter((e) => e.status === 404).map((e) => e.path);
check(JSON.stringify(scripts) === JSON.stringify(['app.js', 'calculator.mjs', 'loading.js', 'sw.js']) && missing.length === 0,
  'a first visit asks for one script of the page, its loader and the two classic scripts, and for no file the site lacks',
  JSON.stringify({ scripts, missing }));
proxy.delay = () => 0;
const appAnswered = proxy.log.find((e) => e.path === '/app.js')?.ended ?? 0;
const early = ['/calculator.mjs', '/calculator.wasm', '/data/shipped.json'].map((p) => proxy.log.findIndex((e) => e.path === p));
check(early.every((i) => i >= 0 && i < appAnswered), 'the module, its WebAssembly and the shipped files load beside app.js, not after it',
  JSON.stringify({ early, appAnswered }));
const encoded = proxy.log.filter((e) => ['/app.js', '/calculator.wasm', '/calculator.mjs'].includes(e.path) && e.status === 200).map((e) => e.encoding);
check(encoded.length === 3 && encoded.every((e) => e === 'br'), 'the scripts and the WebAssembly arrive as Brotli', JSON.stringify(encoded));
await page.close();

// A later start with the site unchanged fetches no file again.
let mark = proxy.log.length;
const again = await browser.newPage();
await again.goto(proxy.url);
check((await ready(again)) === 'true', 'a second visit starts');
await sleep(1500);
check(fetched(proxy.since(mark)).length === 0, 'and downloads nothing the cache holds', JSON.stringify(proxy.since(mark)));
await again.close();

// A network that accepts and never answers: the cached page still starts, at once.
proxy.stall = () => true;
const stalled = await browser.newPage();
await stalled.goto(proxy.url, { waitUntil: 'domcontentloaded', timeout: 10000 }).catch(() => {});
check((await ready(stalled, 10000)) === 'true', 'with a network that never answers the cached page starts');
await stalled.close();
proxy.stall = () => false;
// The network answers late: the worker's check of the unchanged version ends.
proxy.release();
await sleep(1000);

// A new version: only its changed file is fetched, the page says so, the next start takes it.
const marker = '/* a new version */\n';
writeFileSync(join(site, 'style.css'), readFileSync(join(site, 'style.css'), 'utf8') + marker);
spawnSync('node', [join(root, 'src/web/pack_site.mjs'), site], { stdio: 'inherit' });
const next = JSON.parse(readFileSync(join(site, 'version.json'), 'utf8'));
mark = proxy.log.length;
const old = await browser.newPage();
await old.goto(proxy.url);
check((await ready(old)) === 'true' && (await old.evaluate(() => Boolean(navigator.serviceWorker.controller))), 'with a new version on the server the page starts from the cache');
const notice = await old.waitForSelector('#updated:not([hidden])', { timeout: 20000 }).then(() => old.$eval('#updated', (e) => e.textContent), () => null);
await old.screenshot({ path: join(shots, 'update-ready.png') });
check(notice === 'Updated — reload', 'and says "Updated — reload" once the new version is ready', String(notice));
const transferred = fetched(proxy.since(mark)).sort();
check(JSON.stringify(transferred) === JSON.stringify(['style.css', 'version.json']), 'only the version list and the changed file are downloaded', JSON.stringify(proxy.since(mark)));
const styleNow = (p) => p.evaluate(() => fetch('style.css').then((r) => r.text()));
check(!(await styleNow(old)).includes(marker), 'the page open keeps the version it started with');
await old.close();
const taken = await browser.newPage();
await taken.goto(proxy.url);
const takenState = await taken.evaluate(async () => [await caches.keys(), await (await caches.open('projection-calculator')).match('state').then((r) => r?.text())]);
check((await ready(taken)) === 'true' && (await styleNow(taken)).includes(marker) && (await taken.$eval('#updated', (e) => e.hidden)),
  'the next start runs the new version', JSON.stringify([version.id, next.id, takenState]));
check(await cached(taken, next.id), 'and the offline cache holds the new version only',
  JSON.stringify(await taken.evaluate(() => caches.keys())));
const leftover = (await taken.evaluate(() => caches.keys())).filter((n) => n.startsWith('projection-calculator-') && !n.endsWith(next.id));
check(leftover.length === 0, 'the old version\'s cache is gone', JSON.stringify(leftover));
await taken.close();
await browser.close();

// A first visit whose page arrives but whose module never does says so, in the first of the
// browser's languages that is shipped (by its language part), else in English: the words the
// shipped language files give.
const fresh = await launch();
proxy.stall = (path) => path.startsWith('/calculator.');
const stalledWords = (file) => readFileSync(join(root, 'data', file), 'utf8').match(/^webStalled=(.*?)\r?$/m)[1];
const stallCases = [
  [['de-AT', 'en'], 'Language.de.ini', 'de'],
  [['eo', 'fr-CA', 'es'], 'Language.fr.ini', 'fr'],
  [['es'], 'Language.es.ini', 'es'],
  [['fi-FI', 'esperanto'], 'Language.ini', 'en'],
];
// Each in its own context: held requests of one would take another's connections to the host.
const stallResults = await Promise.all(stallCases.map(async ([languages, file, code]) => {
  const waiting = await (await fresh.createBrowserContext()).newPage();
  await waiting.evaluateOnNewDocument((list) => Object.defineProperty(navigator, 'languages', { get: () => list }), languages);
  // The module held, the page never finishes loading: no waiting for its load.
  waiting.goto(proxy.url).catch(() => {});
  const said = await waiting.waitForSelector('#stalled:not([hidden])', { timeout: 12000 })
    .then(() => waiting.$eval('#stalled', (e) => [e.textContent, e.lang]), () => null);
  await waiting.screenshot({ path: join(shots, `module-stalled-${code}.png`) });
  return { languages, said, expected: [stalledWords(file), code] };
}));
for (const { languages, said, expected } of stallResults) {
  check(JSON.stringify(said) === JSON.stringify(expected),
    `a first visit whose module never arrives says so within 10 s, for a browser in ${languages.join(',')}`, JSON.stringify(said));
}
proxy.release(false);
await fresh.close();

proxy.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(failures ? `${failures} site checks failed` : 'site checks passed');
process.exit(failures ? 1 : 0);
