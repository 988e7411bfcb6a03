// The page's benchmarks on a phone's profile (4 × slower CPU; 1.6 Mbit/s down, 750 kbit/s up,
// 150 ms round trip; 360 × 740, touch) in headless Chromium: the time from navigation to the first
// drawn diagram on a first visit (a new profile, nothing cached), on a repeat visit, and on a
// start whose network accepts and never answers; the bytes sent to the browser on a first visit
// (the offline cache's install included) and on a repeat visit; the site's files gzipped. Each
// time and byte count is the median of 5 rounds.
// usage: node bench/web/page_bench.mjs (SITE=FOLDER: another build's site, to compare it in turn)
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';
import { startProxy } from '../../tests/web/site_proxy.mjs';

const root = new URL('../..', import.meta.url).pathname;
const site = process.env.SITE ?? join(root, 'build-web/site');
// puppeteer-core as the web tests install it.
const puppeteer = createRequire(join(root, 'tests/web/package.json'))('puppeteer-core');
const Rounds = 5;
const Phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const Network = { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 };
const CpuSlowdown = 4;

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
let total = 0;
const sizes = files(site)
  .filter((path) => !['.br', '.gz'].includes(extname(path)))
  .map((path) => ({ name: relative(site, path), raw: statSync(path).size, gz: gzipSync(readFileSync(path), { level: 9 }).length }))
  .sort((a, b) => b.gz - a.gz);
for (const f of sizes) total += f.gz;
console.log('the site, gzip -9:');
for (const f of sizes.slice(0, 4)) console.log(`  ${f.name.padEnd(28)} ${(f.gz / 1024).toFixed(1)} KiB (${(f.raw / 1024).toFixed(1)} KiB raw)`);
console.log(`  all ${sizes.length} files             ${(total / 1024).toFixed(1)} KiB (${(total / 1000).toFixed(1)} kB)`);

const server = spawn('node', [join(root, 'scripts/serve_site.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const direct = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).match(/http:\/\/\S+/)[0])));
const proxy = await startProxy(direct);
process.on('exit', () => {
  proxy.close();
  server.kill();
});
const chromium = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();

async function launch(profile) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, args, headless: true });
}

async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(Phone);
  await page.emulateCPUThrottling(CpuSlowdown);
  await page.emulateNetworkConditions(Network);
  return page;
}

async function firstDiagram(page) {
  await page.waitForFunction(() => performance.getEntriesByName('first-diagram').length > 0, { timeout: 30000, polling: 50 });
  return page.evaluate(() => performance.getEntriesByName('first-diagram')[0].startTime);
}

// The offline cache installed: the version it names is the one in use.
const installed = (page) =>
  page.waitForFunction(async () => {
    const state = await (await caches.open('projection-calculator')).match('state');
    return Boolean(state && (await state.json()).current);
  }, { timeout: 60000, polling: 200 });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const runs = { first: [], repeat: [], stalled: [], firstBytes: [], repeatBytes: [] };
for (let i = 0; i < Rounds; i++) {
  const profile = mkdtempSync(join(tmpdir(), 'page-bench-'));
  const browser = await launch(profile);
  let bytes = proxy.bytes();
  const first = await phonePage(browser);
  await first.goto(proxy.url);
  runs.first.push(await firstDiagram(first));
  await installed(first);
  await sleep(500);
  runs.firstBytes.push(proxy.bytes() - bytes);
  await first.close();

  bytes = proxy.bytes();
  const repeat = await phonePage(browser);
  await repeat.goto(proxy.url);
  runs.repeat.push(await firstDiagram(repeat));
  await sleep(2000);  // the background check of the version
  runs.repeatBytes.push(proxy.bytes() - bytes);
  await repeat.close();

  proxy.stall = () => true;
  const stalled = await phonePage(browser);
  stalled.goto(proxy.url).catch(() => {});
  runs.stalled.push(await firstDiagram(stalled));
  await stalled.close();
  proxy.stall = () => false;
  proxy.release(false);

  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
const ms = (xs) => `median ${median(xs).toFixed(0)} ms of ${xs.length} (${Math.min(...xs).toFixed(0)} to ${Math.max(...xs).toFixed(0)})`;
const kb = (xs) => `median ${(median(xs) / 1000).toFixed(1)} kB of ${xs.length} (${(Math.min(...xs) / 1000).toFixed(1)} to ${(Math.max(...xs) / 1000).toFixed(1)})`;
console.log(`phone profile: ${CpuSlowdown} x CPU, ${Network.download * 8 / 1e6} Mbit/s, ${Network.latency} ms, ${Phone.width} x ${Phone.height}`);
console.log(`first diagram, first visit:            ${ms(runs.first)}`);
console.log(`first diagram, repeat visit:           ${ms(runs.repeat)}`);
console.log(`first diagram, network never answers:  ${ms(runs.stalled)}`);
console.log(`bytes to the browser, first visit:     ${kb(runs.firstBytes)}`);
console.log(`bytes to the browser, repeat visit:    ${kb(runs.repeatBytes)}`);
proxy.close();
server.kill();
process.exit(0);
