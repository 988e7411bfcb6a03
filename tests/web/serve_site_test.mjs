// scripts/serve_site.mjs: what it serves of a folder and what it refuses, and a one-line exit 1
// when it cannot start.
// usage: node tests/web/serve_site_test.mjs
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const script = new URL('../../scripts/serve_site.mjs', import.meta.url).pathname;
const work = mkdtempSync(join(tmpdir(), 'serve-site-test-'));
let failures = 0;
function check(condition, what, detail = '') {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}${!condition && detail ? `: ${detail}` : ''}`);
  if (!condition) failures++;
}

// A site with a file beside it that it must not give away, by name or through links.
const site = join(work, 'site');
mkdirSync(join(site, 'sub'), { recursive: true });
writeFileSync(join(site, 'index.html'), 'home');
writeFileSync(join(site, 'sub', 'app.js'), 'app');
writeFileSync(join(work, 'secret.txt'), 'secret');
symlinkSync(join(work, 'secret.txt'), join(site, 'out.txt'));
symlinkSync(work, join(site, 'outdir'));
symlinkSync('sub/app.js', join(site, 'alias.js'));
spawnSync('mkfifo', [join(site, 'pipe.js')]);

const server = spawn('node', [script, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
process.on('exit', () => {
  server.kill();
  rmSync(work, { recursive: true, force: true });
});
const url = await new Promise((resolve, reject) => {
  server.stdout.once('data', (line) => resolve(String(line).match(/http:\/\/\S+/)?.[0]));
  server.once('exit', (code) => reject(new Error(`server ended with ${code}`)));
});

async function get(path) {
  const response = await fetch(url + path, { signal: AbortSignal.timeout(5000) });
  return { status: response.status, body: await response.text() };
}

for (const [path, status, body] of [
  ['', 200, 'home'],
  ['sub/app.js', 200, 'app'],
  ['alias.js', 200, 'app'], // a link that stays inside the folder
  ['out.txt', 404], // a link to a file outside
  ['outdir/secret.txt', 404], // a link to a folder outside
  ['%2e%2e/secret.txt', 404],
  ['pipe.js', 404], // not a regular file, and no wait for a writer
  ['sub', 404],
]) {
  const got = await get(path).catch((e) => ({ status: e.name }));
  check(got.status === status && (body === undefined || got.body === body), `GET /${path} gives ${status}`,
    `${got.status} ${got.body ?? ''}`);
}

// Cannot start: one line on stderr, exit 1, no stack trace.
function start(args) {
  return spawnSync('node', [script, ...args], { encoding: 'utf8', timeout: 20000 });
}
function checkRefused(result, what, expected) {
  const lines = result.stderr.trimEnd().split('\n');
  check(result.status === 1 && lines.length === 1 && expected.test(lines[0]), what,
    `exit ${result.status}, stderr ${JSON.stringify(result.stderr)}`);
}
const busy = createServer();
await new Promise((resolve) => busy.listen(0, '127.0.0.1', resolve));
const busyPort = String(busy.address().port);
await new Promise((resolve) => {
  const child = spawn('node', [script, site, busyPort], { stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => (stderr += d));
  child.on('exit', (status) => {
    checkRefused({ status, stderr }, 'a port in use', new RegExp(`^serve_site: port ${busyPort} is in use$`));
    resolve();
  });
});
busy.close();
for (const port of ['abc', '70000', '-1', '']) {
  checkRefused(start([site, port]), `port "${port}"`, /^serve_site: bad port/);
}
checkRefused(start([join(work, 'none'), '0']), 'a folder that does not exist', /^serve_site: no folder /);

console.log(failures ? `serve_site: ${failures} failed` : 'serve_site: all passed');
process.exit(failures ? 1 : 0);
