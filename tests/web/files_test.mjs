// The user's files in the browser: where the page may write them (the browser's file pickers,
// stood in for here by handles that keep what is written), File → Open then Save writes back to
// the file opened and Save as to the one chosen, after a reload too; elsewhere Save downloads under
// the calculation's name. The messages name a file by its name and the data files by what they are.
// usage: node tests/web/files_test.mjs NATIVE_PROJCALC
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root, withoutFilePickers } from './harness.mjs';

const projcalc = process.argv[2];
const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('files');

// projcalc's calculation file for the arguments, on a copy of the shipped files.
function native(args) {
  const dir = mkdtempSync(join(work, 'native-'));
  for (const name of readdirSync(join(root, 'data'))) cpSync(join(root, 'data', name), join(dir, name));
  spawnSync(projcalc, ['--folder', dir, ...args.map((a) => a.replace(/^@/, dir))]);
  return readFileSync(join(dir, 'out.cf'));
}

// The pickers as a browser with the File System Access API has them: each handle keeps what is
// written to it in window.written, by name; window.refuseWrites makes every write fail.
function standInPickers() {
  class Handle {
    constructor(name, bytes = new Uint8Array()) {
      this.kind = 'file';
      this.name = name;
      this.bytes = bytes;
    }
    async getFile() {
      return new File([this.bytes], this.name);
    }
    async queryPermission() {
      return 'granted';
    }
    async createWritable() {
      const parts = [];
      return {
        write: async (data) => {
          if (window.refuseWrites) throw new DOMException('The disk is full', 'QuotaExceededError');
          parts.push(new Uint8Array(data));
        },
        close: async () => {
          window.written[this.name] = Array.from(parts.flatMap((p) => [...p]));
          window.writes = (window.writes ?? 0) + 1;
        },
        abort: async () => {},
      };
    }
  }
  window.written = {};
  window.openHandle = (name, bytes) => (window.toOpen = new Handle(name, new Uint8Array(bytes)));
  window.showOpenFilePicker = async () => [window.toOpen];
  window.showSaveFilePicker = async ({ suggestedName }) => {
    window.suggested = suggestedName;
    return new Handle(window.saveName ?? suggestedName);
  };
}

// A page in a profile of its own: no calculation kept from before.
async function open(withPickers) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const downloads = mkdtempSync(join(work, 'downloads-'));
  // Each download under its id, so that a second of the same name is told from the first.
  const downloaded = [];
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true, browserContextId: context.id });
  const names = new Map();
  cdp.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  cdp.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed') downloaded.push({ name: names.get(e.guid), bytes: readFileSync(join(downloads, e.guid)) });
  });
  if (withPickers) await page.evaluateOnNewDocument(standInPickers);
  else await withoutFilePickers(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  return { page, downloaded };
}

async function menu(page, title, item) {
  await page.click(`.menu-title[data-menu="${title}"]`);
  await page.click(item);
}

async function enter(page, box, text) {
  await page.click(`#box-${box}`, { clickCount: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

const writtenBytes = (page, name) => page.evaluate((n) => window.written[n] ?? null, name).then((a) => (a ? Buffer.from(a) : null));
const sameBytes = (a, b) => Boolean(a && b && Buffer.compare(a, b) === 0);
// The download that ends the count given, by its name.
const nthDownload = async (downloaded, n) => {
  for (const end = Date.now() + 30000; downloaded.length < n && Date.now() < end; ) await new Promise((r) => setTimeout(r, 100));
  return downloaded[n - 1] ?? {};
};

async function message(page) {
  await page.waitForSelector('#message-dialog[open]', { timeout: 20000 });
  const text = await page.$eval('#message-text', (e) => e.textContent);
  await page.click('#message-dialog button[value="ok"]');
  return text;
}

// ---- With the pickers: written back.
const start = native(['--diagonal', '100', '--aspect', '16:9', '--save', '@/out.cf']);
const { page, downloaded } = await open(true);
await page.evaluate((bytes) => window.openHandle('mine.cf', bytes), [...start]);
await menu(page, 'mnuFile', '[data-action="open"]');
await page.waitForFunction(() => document.title.includes('[mine]'));
await enter(page, 'diagonal', '120');
await menu(page, 'mnuFile', '[data-action="save"]');
await page.waitForFunction(() => window.writes === 1);
writeFileSync(join(work, 'mine.cf'), start);
const expected = native(['--open', join(work, 'mine.cf'), '--diagonal', '120', '--save', '@/out.cf']);
check(sameBytes(await writtenBytes(page, 'mine.cf'), expected) && downloaded.length === 0,
  'File → Open, a change, Save: the opened file holds projcalc\'s bytes, nothing downloaded',
  String((await writtenBytes(page, 'mine.cf'))?.toString('latin1')));

await page.evaluate(() => (window.saveName = 'other.cf'));
await menu(page, 'mnuFile', '[data-action="save-as"]');
await page.waitForFunction(() => window.writes === 2);
check((await page.evaluate(() => window.suggested)) === 'mine.cf' && sameBytes(await writtenBytes(page, 'other.cf'), expected) &&
  (await page.title()).includes('[other]'),
  'Save as asks the browser\'s picker with the calculation\'s name and writes the file chosen');

// A write the browser refuses: said, and the calculation downloaded instead.
await page.evaluate(() => (window.refuseWrites = true));
await menu(page, 'mnuFile', '[data-action="save"]');
const refused = await message(page);
const fallback = await nthDownload(downloaded, 1);
check(refused.startsWith('"other.cf" could not be written (The disk is full)') && fallback.name === 'other.cf' && sameBytes(fallback.bytes, expected),
  'a write the browser refuses is said and the calculation is downloaded instead', refused);
await page.close();

// ---- Across a reload: the file stays the calculation's. The origin's private file system gives
// real handles (IndexedDB keeps them as it keeps the pickers'); the pickers themselves can't be
// driven headless, so the stand-in pickers hand them over.
const privateFile = (page, name) =>
  page.evaluate(async (n) => {
    const file = await (await (await navigator.storage.getDirectory()).getFileHandle(n)).getFile();
    return Array.from(new Uint8Array(await file.arrayBuffer()));
  }, name).then((a) => Buffer.from(a));
async function openPrivate(page, name, bytes) {
  await page.evaluate(async (n, b) => {
    const handle = await (await navigator.storage.getDirectory()).getFileHandle(n, { create: true });
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(b));
    await writable.close();
    window.toOpen = handle;
  }, name, bytes);
  await menu(page, 'mnuFile', '[data-action="open"]');
  await page.waitForFunction((n) => document.title.includes(`[${n}]`), {}, name.replace(/\.cf$/, ''));
}
async function reload(page) {
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
}
const until = async (test) => {
  for (const end = Date.now() + 20000; !(await test()) && Date.now() < end; ) await new Promise((r) => setTimeout(r, 100));
  return test();
};
{
  const { page: tab, downloaded: got } = await open(true);
  await openPrivate(tab, 'kept.cf', [...start]);
  await enter(tab, 'diagonal', '120');
  // The handle stored before the reload, as a user's reload comes after it.
  await tab.waitForFunction(() => new Promise((resolve) => {
    const request = indexedDB.open('projection-calculator');
    request.onsuccess = () => {
      const get = request.result.transaction('files').objectStore('files').get('projection-calculator.handles');
      get.onsuccess = () => resolve(Boolean(get.result?.some((entry) => entry.handle.name === 'kept.cf')));
    };
  }), { polling: 200 });
  await reload(tab);
  await menu(tab, 'mnuFile', '[data-action="save"]');
  const written = await until(async () => sameBytes(await privateFile(tab, 'kept.cf'), expected));
  check(written && got.length === 0 && (await tab.title()).includes('[kept]'),
    'after a reload Save writes back to the file opened, nothing downloaded', (await privateFile(tab, 'kept.cf')).toString('latin1'));

  // The browser refuses the write after a reload, then the file is gone: each said, each downloaded.
  await reload(tab);
  await tab.evaluate(() => {
    FileSystemHandle.prototype.queryPermission = async () => 'prompt';
    FileSystemHandle.prototype.requestPermission = async () => 'denied';
  });
  await menu(tab, 'mnuFile', '[data-action="save"]');
  const notAllowed = await message(tab);
  const refusedCopy = await nthDownload(got, 1);
  check(notAllowed.startsWith('"kept.cf" may not be written') && refusedCopy.name === 'kept.cf' && sameBytes(refusedCopy.bytes, expected),
    'a write the browser does not allow after a reload is said and downloaded', notAllowed);
  await reload(tab);
  await tab.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry('kept.cf'));
  await menu(tab, 'mnuFile', '[data-action="save"]');
  const gone = await message(tab);
  const goneCopy = await nthDownload(got, 2);
  check(gone.startsWith('"kept.cf" is no longer there') && goneCopy.name === 'kept.cf' && sameBytes(goneCopy.bytes, expected),
    'a file gone since is said and the calculation downloaded', gone);

  // A link's calculation is a new one: Save doesn't write it over the file, now or after a reload.
  await openPrivate(tab, 'linked.cf', [...start]);
  await tab.evaluate(() => (location.hash = `#calc=${sessionStorage.getItem('projection-calculator.calculation')}`));
  await tab.waitForFunction(() => location.hash === '');
  await enter(tab, 'diagonal', '120');
  await menu(tab, 'mnuFile', '[data-action="save"]');
  const linkCopy = await nthDownload(got, 3);
  await reload(tab);
  await tab.evaluate(() => (window.saveName = 'new.cf'));
  await menu(tab, 'mnuFile', '[data-action="save"]');
  await tab.waitForFunction(() => window.writes === 1);
  check(sameBytes(await privateFile(tab, 'linked.cf'), start) && linkCopy.name === 'linked.cf' &&
    (await tab.evaluate(() => window.suggested)) === 'Calculate.cf' && sameBytes(await writtenBytes(tab, 'new.cf'), expected),
    'after a link Save leaves the file before alone and, after a reload, asks where to save');
  await tab.close();
}

// ---- Without them: Save downloads under the calculation's name.
const plain = await open(false);
await enter(plain.page, 'diagonal', '100');
await menu(plain.page, 'mnuFile', '[data-action="save-as"]');
await plain.page.waitForSelector('#name-dialog[open]');
await plain.page.$eval('#file-name', (e) => (e.value = 'hall'));
await plain.page.click('#name-dialog button[value="ok"]');
const first = await nthDownload(plain.downloaded, 1);
await enter(plain.page, 'diagonal', '130');
await menu(plain.page, 'mnuFile', '[data-action="save"]');
const again = await nthDownload(plain.downloaded, 2);
check(first.name === 'hall.cf' && again.name === 'hall.cf' && sameBytes(first.bytes, native(['--diagonal', '100', '--save', '@/out.cf'])) &&
  sameBytes(again.bytes, native(['--diagonal', '100', '--diagonal', '130', '--save', '@/out.cf'])),
  'without the pickers Save as and Save download under the calculation\'s name', JSON.stringify(plain.downloaded.map((d) => d.name)));

// The messages in a browser's words: the picked file by its name, the catalogue by what it is.
writeFileSync(join(work, 'huge.cf'), Buffer.alloc(1024 * 1024 + 1, 'x'));
const [chooser] = await Promise.all([plain.page.waitForFileChooser(), menu(plain.page, 'mnuFile', '[data-action="open"]')]);
await chooser.accept([join(work, 'huge.cf')]);
const huge = await message(plain.page);
check(huge.includes(': huge.cf') && !huge.includes('/picked/'), 'a file too large is named by its name', huge);
const fromFile = Buffer.from(start.toString('latin1').replace(/^"[^"]*"/, '"From a file"'), 'latin1');
writeFileSync(join(work, 'from a file.cf'), fromFile);
const [fileChooser] = await Promise.all([plain.page.waitForFileChooser(), menu(plain.page, 'mnuFile', '[data-action="open"]')]);
await fileChooser.accept([join(work, 'from a file.cf')]);
await plain.page.waitForFunction(() => document.getElementById('model').selectedOptions[0]?.textContent === 'From a file');
await menu(plain.page, 'mnuOption', '[data-action="remove-model"]');
const notInFile = await message(plain.page);
check(notInFile === '"From a file" is not a line of the model catalogue (it came from a calculation file), so there is nothing to remove.',
  'Remove model names the model catalogue, not its file', notInFile);
await plain.page.select('#model', '0');
await menu(plain.page, 'mnuOption', '[data-action="remove-model"]');
await plain.page.waitForSelector('#confirm-dialog[open]');
const question = await plain.page.$eval('#confirm-text', (e) => e.textContent);
check(question.endsWith('The previous catalogue is kept.') && !question.includes('OLD.ini'), 'its question says the previous catalogue is kept', question);
await plain.page.click('#confirm-dialog button[value="no"]');

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} file checks failed` : 'file checks passed');
process.exit(checks.failures ? 1 : 0);
