// A plain static server for the page: one folder, on 127.0.0.1 only, GET and HEAD only.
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

// The bytes of a regular file whose real path is inside the folder, or null. A symlink may
// point within the folder, never out of it; a FIFO or device is not opened as a file (O_NONBLOCK
// so that opening one does not wait for a writer; O_NOFOLLOW so that the name checked is the
// one opened).
async function siteFile(path) {
  const lexical = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (!inside(lexical)) return null;
  let handle;
  try {
    const real = await realpath(lexical);
    if (!inside(real)) return null;
    handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
    if (!(await handle.stat()).isFile()) return null;
    return { name: lexical, body: await handle.readFile() };
  } catch {
    return null;
  } finally {
    await handle?.close();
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
  const file = await siteFile(path);
  if (!file) {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  res.writeHead(200, {
    'Content-Type': types[extname(file.name)] ?? 'application/octet-stream',
    'Content-Length': file.body.length,
    'Cache-Control': 'no-cache',
  });
  res.end(req.method === 'HEAD' ? undefined : file.body);
});
server.on('error', (e) => {
  refuse(e.code === 'EADDRINUSE' ? `port ${port} is in use` : `cannot listen on 127.0.0.1:${port}: ${e.message}`);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
});
