// The page's benchmarks: what it transfers (each file of build-web/site gzipped), and the time
// from navigation to its first drawn diagram in headless Chromium, the median of 10 first visits
// (a new profile each, nothing cached) and of 10 repeat visits (the service worker and its cache
// in place).
// usage: node bench/web/page_bench.mjs
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

const root = new URL('../..', import.meta.url).pathname;
const site = join(root, 'build-web/site');
// puppeteer-core as the web tests install it.
const puppeteer = createRequire(join(root, 'tests/web/package.json'))('puppeteer-core');

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
let total = 0;
const sizes = files(site)
  .map((path) => ({ name: relative(site, path), raw: statSync(path).size, gz: gzipSync(readFileSync(path), { level: 9 }).length }))
  .sort((a, b) => b.gz - a.gz);
for (const f of sizes) total += f.gz;
console.log('transferred, gzip -9:');
for (const f of sizes.slice(0, 4)) console.log(`  ${f.name.padEnd(28)} ${(f.gz / 1024).toFixed(1)} KiB (${(f.raw / 1024).toFixed(1)} KiB raw)`);
console.log(`  all ${sizes.length} files             ${(total / 1024).toFixed(1)} KiB (${(total / 1000).toFixed(1)} kB)`);

const server = spawn('node', [join(root, 'scripts/serve_site.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).match(/http:\/\/\S+/)[0])));
process.on('exit', () => server.kill());
const chromium = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();

async function launch(profile) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, args, headless: true });
}

async function firstDiagram(page) {
  await page.waitForFunction(() => performance.getEntriesByName('first-diagram').length > 0, { timeout: 15000 });
  return page.evaluate(() => performance.getEntriesByName('first-diagram')[0].startTime);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const first = [];
const repeat = [];
for (let i = 0; i < 10; i++) {
  const profile = mkdtempSync(join(tmpdir(), 'page-bench-'));
  const browser = await launch(profile);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  first.push(await firstDiagram(page));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await firstDiagram(page);  // the worker now controls the page
  await page.reload();
  repeat.push(await firstDiagram(page));
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`first diagram, first visit:  median ${median(first).toFixed(0)} ms of 10 (${Math.min(...first).toFixed(0)} to ${Math.max(...first).toFixed(0)})`);
console.log(`first diagram, repeat visit: median ${median(repeat).toFixed(0)} ms of 10 (${Math.min(...repeat).toFixed(0)} to ${Math.max(...repeat).toFixed(0)})`);
server.kill();
