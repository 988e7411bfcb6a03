// Readies the page's folder for any static server, after the build has put its files there:
// the shipped files bundled as data/shipped.json (one request), version.json (each file's name
// and hash, what the offline cache checks for a new version), and beside every text file a
// Brotli (.br) and a gzip (.gz) copy to serve to browsers that accept them.
// usage: node src/web/pack_site.mjs SITE_FOLDER [SHIPPED_FILE...]
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, extname, join, relative, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [site, ...shipped] = process.argv.slice(2);
if (!site) {
  console.error('usage: node pack_site.mjs SITE_FOLDER [SHIPPED_FILE...]');
  process.exit(2);
}
const Compressed = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.json', '.webmanifest', '.svg', '.ini', '.txt']);
const Variants = ['.br', '.gz'];
const VersionFile = 'version.json';
// The browser checks the worker itself; the version lists what the worker caches.
const Unlisted = new Set(['sw.js', VersionFile]);

// Writes only a changed file, so that its date, and the server's validators, stay.
function writeIfChanged(path, bytes) {
  if (existsSync(path) && Buffer.compare(readFileSync(path), bytes) === 0) return;
  writeFileSync(path, bytes);
}

if (shipped.length > 0) {
  const bundle = {};
  for (const file of shipped) {
    const bytes = readFileSync(file);
    const text = bytes.toString('utf8');
    // The page turns the text back into the file's bytes: they must round-trip exactly.
    if (Buffer.compare(Buffer.from(text, 'utf8'), bytes) !== 0) throw new Error(`${file} is not UTF-8 text`);
    bundle[basename(file)] = text;
    rmSync(join(site, 'data', basename(file)), { force: true });
  }
  writeIfChanged(join(site, 'data', 'shipped.json'), Buffer.from(JSON.stringify(bundle)));
}

function siteFiles(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) return siteFiles(path);
    return entry.isFile() && !Variants.includes(extname(entry.name)) ? [path] : [];
  });
}
const urlName = (path) => relative(site, path).split(sep).join('/');
const hash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 32);

const files = {};
for (const path of siteFiles(site).sort()) {
  const name = urlName(path);
  if (!Unlisted.has(name)) files[name] = hash(readFileSync(path));
}
const id = hash(Buffer.from(JSON.stringify(files))).slice(0, 16);
writeIfChanged(join(site, VersionFile), Buffer.from(`${JSON.stringify({ id, files }, null, 1)}\n`));

for (const path of siteFiles(site)) {
  if (!Compressed.has(extname(path))) continue;
  const source = statSync(path);
  const stale = (variant) => !existsSync(variant) || statSync(variant).mtimeMs < source.mtimeMs;
  if (!Variants.some((ext) => stale(path + ext))) continue;
  const bytes = readFileSync(path);
  writeFileSync(path + '.br', brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
  writeFileSync(path + '.gz', gzipSync(bytes, { level: 9 }));
}
