// Prefixes the loading watch (loading.js) with the stalled start's words in each shipped
// language, taken from the shipped language files' own key: the watch runs when the module, which
// brings the translations, has not arrived.
// usage: node loading_words.mjs LOADING_JS LANGUAGE_LIST DATA_FOLDER OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const Key = 'webStalled';
const [script, list, data, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node loading_words.mjs LOADING_JS LANGUAGE_LIST DATA_FOLDER OUTPUT');
  process.exit(2);
}

// The key's value in section Language, or null.
function valueOf(text, key) {
  let inSection = false;
  for (const line of text.split(/\r?\n/)) {
    if (line.startsWith('[')) inSection = line.trim() === '[Language]';
    const eq = line.indexOf('=');
    if (inSection && eq > 0 && line.slice(0, eq).trim() === key) return line.slice(eq + 1).trim() || null;
  }
  return null;
}

const codes = readFileSync(list, 'utf8').split(/\r?\n/).filter((l) => l.trim() && !l.startsWith('#'))
  .map((l) => l.trim().split(/\s+/)[0]);
const words = {};
for (const code of codes) {
  const file = join(data, code === 'en' ? 'Language.ini' : `Language.${code}.ini`);
  const value = valueOf(readFileSync(file, 'utf8'), Key);
  if (value !== null) words[code] = value;
}
if (!words.en) throw new Error(`${Key} missing from the English language file`);
writeFileSync(output, `const StalledWords = ${JSON.stringify(words)};\n${readFileSync(script, 'utf8')}`);
