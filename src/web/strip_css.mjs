// The page's style sheet without its comments and blank lines: what a browser never reads stays out
// of a first visit (1.3 KB of Brotli). The rules stay as they are written.
// usage: node src/web/strip_css.mjs SOURCE OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';

const [source, output] = process.argv.slice(2);
const css = readFileSync(source, 'utf8');
// A comment's opening inside a string would be cut as a comment.
if (/["'][^"'\n]*\/\*/.test(css)) throw new Error(`${source}: "/*" inside a string`);
writeFileSync(output, css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/[ \t]+$/gm, '').replace(/\n{2,}/g, '\n'));
