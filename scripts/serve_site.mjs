// A plain static server for the page: one folder, on 127.0.0.1 only, GET and HEAD only. A file's
// precompressed copy beside it (FILE.br, FILE.gz) is sent to a browser that accepts it; every
// answer carries validators (ETag, Last-Modified), and a request that has the file gets 304.
// usage: node scripts/serve_site.mjs FOLDER [PORT] (0: any free port; the first line says which)
import { constants, realpathSync } from 'node:fs';
import { createServer } from 'node:http';
import { open, realpath } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

function refuse(message) {
  console.error(`serve_site: ${message}`);
  process.exit(1);
}

const folder = resolve(process.argv[2] ?? 'build-web/site');
let root;
try {
  root = realpathSync(folder);
} catch {
  refuse(`no folder ${folder}`);
}
const portText = process.argv[3] ?? '8080';
const port = /^[0-9]{1,5}$/.test(portText) ? Number(portText) : NaN;
if (!(port <= 65535)) refuse(`bad port "${portText}": a number from 0 to 65535`);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ini': 'text/plain; charset=windows-1252',
  '.cf': 'text/plain',
};

const inside = (path) => path.startsWith(root + sep);

// A regular file whose real path is inside the folder, opened, or null. A symlink may point
// within the folder, never out of it; a FIFO or device is not opened as a file (O_NONBLOCK so
// that opening one does not wait for a writer; O_NOFOLLOW so that the name checked is the one
// opened).
async function openSiteFile(lexical) {
  if (!inside(lexical)) return null;
  let handle;
  try {
    const real = await realpath(lexical);
    if (!inside(real)) return null;
    handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
    const info = await handle.stat();
    if (info.isFile()) return { handle, info };
  } catch {
    // not found, or not allowed
  }
  await handle?.close();
  return null;
}

// The codings the request accepts, by their q-values ("br;q=1, gzip;q=0.5", "*" for the rest).
function accepted(header = '') {
  const q = {};
  for (const part of header.split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';');
    if (!coding) continue;
    const weight = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    q[coding] = weight ? Number(weight.slice(2)) || 0 : 1;
  }
  return (coding) => (q[coding] ?? q['*'] ?? 0) > 0;
}

const Copies = [['br', '.br'], ['gzip', '.gz']];

// If-None-Match wins over If-Modified-Since, as HTTP says; ETags compare weakly.
function unchanged(req, etag, modified) {
  const tags = req.headers['if-none-match'];
  if (tags !== undefined) return tags.split(',').some((t) => t.trim() === '*' || t.trim().replace(/^W\//, '') === etag);
  const since = Date.parse(req.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

// The file's best copy the browser accepts: Brotli, then gzip, then the file itself. A copy
// older than its file is left out: it may hold what the file held before.
async function answer(req, res, name, source) {
  const opened = [];
  try {
    const accepts = accepted(req.headers['accept-encoding']);
    let chosen = { ...source, coding: null };
    for (const [coding, suffix] of Copies) {
      const copy = await openSiteFile(name + suffix);
      if (!copy) continue;
      opened.push(copy.handle);
      if (!chosen.coding && accepts(coding) && copy.info.mtimeMs >= source.info.mtimeMs) chosen = { ...copy, coding };
    }
    const etag = `"${chosen.info.size.toString(16)}-${Math.floor(chosen.info.mtimeMs).toString(16)}${chosen.coding ? `-${chosen.coding}` : ''}"`;
    const headers = { 'Cache-Control': 'no-cache', ETag: etag, 'Last-Modified': new Date(source.info.mtimeMs).toUTCString() };
    if (opened.length > 0) headers.Vary = 'Accept-Encoding';
    if (unchanged(req, etag, source.info.mtimeMs)) {
      res.writeHead(304, headers).end();
      return;
    }
    const body = await chosen.handle.readFile();
    res.writeHead(200, {
      ...headers,
      'Content-Type': types[extname(name)] ?? 'application/octet-stream',
      'Content-Length': body.length,
      ...(chosen.coding ? { 'Content-Encoding': chosen.coding } : {}),
    });
    res.end(req.method === 'HEAD' ? undefined : body);
  } finally {
    await Promise.all(opened.map((handle) => handle.close()));
  }
}

const server = createServer(async (req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let path;
  try {
    path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  const name = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  const source = await openSiteFile(name);
  if (!source) {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  try {
    await answer(req, res, name, source);
  } catch {
    if (!res.headersSent) res.writeHead(500, { 'Content-Type': 'text/plain' }).end('cannot read the file\n');
  } finally {
    await source.handle.close();
  }
});
server.on('error', (e) => {
  refuse(e.code === 'EADDRINUSE' ? `port ${port} is in use` : `cannot listen on 127.0.0.1:${port}: ${e.message}`);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
