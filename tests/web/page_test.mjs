// The page in headless Chromium against the local server: drawn on its canvases, the boxes giving
// projcalc's figures, the menus, the compare table, files, offline use, the phone's layout, and
// not one console error or request to another origin. Screenshots go to build-web/screenshots.
// usage: node tests/web/page_test.mjs NATIVE_PROJCALC
import { spawn, spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { withoutFilePickers } from './harness.mjs';

const root = new URL('../..', import.meta.url).pathname;
const projcalc = process.argv[2];
const site = join(root, 'build-web/site');
const shots = join(root, 'build-web/screenshots');
mkdirSync(shots, { recursive: true });
const work = mkdtempSync(join(tmpdir(), 'page-test-'));

let failures = 0;
function check(condition, what, detail = '') {
  if (condition) {
    console.log(`ok   ${what}`);
  } else {
    failures++;
    console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
  }
}

// projcalc on a copy of the shipped files, as the page has them on a first visit in English.
function native(args) {
  const dir = mkdtempSync(join(work, 'native-'));
  for (const name of readdirSync(join(root, 'data'))) cpSync(join(root, 'data', name), join(dir, name));
  const result = spawnSync(projcalc, ['--folder', dir, ...args.map((a) => a.replace(/^@/, dir))]);
  return { json: result.stdout.toString(), dir };
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('node', [join(root, 'scripts/serve_site.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (line) => {
      const url = String(line).match(/http:\/\/\S+/)?.[0];
      url ? resolve({ server, url }) : reject(new Error(`server said ${line}`));
    });
    server.once('exit', (code) => reject(new Error(`server ended with ${code}`)));
  });
}

const chromium = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();
const args = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', `--user-data-dir=${mkdtempSync(join(work, 'profile-'))}`,
  '--lang=en-US',
];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, args, headless: true });
let { server, url } = await startServer();
// Whatever ends the test ends the server it started.
process.on('exit', () => server.kill());
let origin = new URL(url).origin;
const problems = [];

async function openPage(width, height, phone = false) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: phone ? 2 : 1, isMobile: phone, hasTouch: phone });
  // Open and Save by file input, name dialog and download; the pickers are files_test.mjs's.
  await withoutFilePickers(page);
  page.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warn') problems.push(`console ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => {
    if (!r.url().startsWith('blob:')) problems.push(`request failed: ${r.url()}`);
  });
  page.on('request', (r) => {
    const u = r.url();
    if (!u.startsWith('data:') && !u.startsWith('blob:') && new URL(u).origin !== origin) problems.push(`other origin: ${u}`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400) problems.push(`status ${r.status()}: ${r.url()}`);
  });
  return page;
}

async function ready(page) {
  await page.waitForFunction(() => document.body.dataset.ready, { timeout: 15000 });
  return page.evaluate(() => document.body.dataset.ready);
}

// A new start: the kept calculation forgotten, then the page reloaded.
async function fresh(page, options = { waitUntil: 'networkidle0' }) {
  await page.evaluate(() => {
    sessionStorage.removeItem('projection-calculator.calculation');
    localStorage.removeItem('projection-calculator.last-calculation');
  });
  await page.reload(options);
  return ready(page);
}

const shown = (page) =>
  page.evaluate(() => ({
    values: ['distance', 'diagonal', 'width', 'height'].map((box) => document.getElementById(`box-${box}`).value),
    offsets: [0, 1].map((i) => document.getElementById(`offset${i}`).textContent),
    second: !document.getElementById('offset1').hidden,
    title: document.title,
    model: document.getElementById('model').selectedOptions[0]?.textContent,
  }));

async function typeAndEnter(page, box, text) {
  await page.click(`#box-${box}`, { clickCount: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// A menu entry, clicked as a mouse user does: the menu opened, a submenu hovered.
// The page's stored files: a record (IndexedDB) by its first file's name, parsed; null for none.
// storeRecord puts one in, null clearing them all.
const records = (tab, name, put) =>
  tab.evaluate((key, record) => new Promise((resolve, reject) => {
    const open = indexedDB.open('projection-calculator', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('files', record === undefined ? 'readonly' : 'readwrite');
      const files = transaction.objectStore('files');
      const request = record === undefined ? files.get(key) : record === null ? files.clear() : files.put(record, key);
      transaction.oncomplete = () => { open.result.close(); resolve(record === undefined ? JSON.parse(request.result ?? 'null') : null); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), `projection-calculator.${name}`, put === undefined ? undefined : put && JSON.stringify(put));
const stored = (tab, name) => records(tab, name);
const storeRecord = (tab, name, record) => records(tab, name, record);
// The storage full, or not, for the page's records.
const fillStorage = (tab, full) =>
  tab.evaluate((full) => {
    IDBObjectStore.prototype.realPut ??= IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = full ? () => { throw new DOMException('full', 'QuotaExceededError'); } : IDBObjectStore.prototype.realPut;
  }, full);

// A gesture that stores files runs under the lock the tabs share: done when the lock is free.
const settled = (page) => page.evaluate(() => navigator.locks.request('projection-calculator.files', () => {}));

async function menu(page, title, item) {
  await page.click(`.menu-title[data-menu="${title}"]`);
  const submenu = await page.$eval(item, (e) => e.closest('.submenu')?.querySelector('.submenu-title') ? true : false);
  if (submenu) await page.hover(`.menu.open .submenu:has(${item}) > .submenu-title`);
  await page.click(item);
}

function sameAsNative(s, expected, what) {
  const e = JSON.parse(expected);
  check(
    JSON.stringify(s.values) === JSON.stringify([e.distance, e.diagonal, e.width, e.height]) &&
      s.offsets[0] === e.offset1 && s.second === e.offset2Visible && (!s.second || s.offsets[1] === e.offset2),
    what,
    `page ${JSON.stringify(s)} projcalc ${JSON.stringify([e.distance, e.diagonal, e.width, e.height, e.offset1, e.offset2])}`,
  );
}

// ---- A desktop -------------------------------------------------------------------------------
const page = await openPage(1280, 800);
const cdp = await page.createCDPSession();
const downloads = mkdtempSync(join(work, 'downloads-'));
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
await page.goto(url, { waitUntil: 'networkidle0' });
check((await ready(page)) === 'true', 'the page starts');

const manifest = await cdp.send('Page.getAppManifest');
await page.evaluate(() => navigator.serviceWorker.ready);
const installable = await cdp.send('Page.getInstallabilityErrors');
check(manifest.errors.length === 0 && installable.installabilityErrors.length === 0, 'the page is installable (its manifest and icons)',
  JSON.stringify([manifest.errors, installable.installabilityErrors]));

const canvases = await page.evaluate(() =>
  ['draw1', 'draw2'].map((id) => {
    const canvas = document.getElementById(id);
    const ctx = canvas.getContext('2d');
    const data = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
    let coloured = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200) coloured++;
    return { ok: canvas instanceof HTMLCanvasElement && ctx instanceof CanvasRenderingContext2D, coloured, width: canvas.width };
  }),
);
check(canvases.every((c) => c.ok && c.coloured > 500), 'both diagrams are drawn on 2D canvases of the page', JSON.stringify(canvases));
sameAsNative(await shown(page), native(['--json']).json, 'the first figures are projcalc\'s');

// A number typed and not entered stays typed through a menu choice, with its focus and cursor
// (tests/data/gestures.txt replays the sequences of gestures on the page, the window and projcalc's session).
await page.click('#box-diagonal', { clickCount: 3 });
await page.keyboard.type('150');
await page.$eval('#box-diagonal', (e) => e.setSelectionRange(1, 1));
await menu(page, 'mnuOption', '#aspect-menu button:nth-child(3)');
const held = await page.evaluate(() => [document.activeElement.id, document.getElementById('box-diagonal').selectionStart]);
const recalculated = JSON.parse(native(['--aspect', '16:9', '--json']).json);
const heldShown = await shown(page);
check(JSON.stringify([held, heldShown.values]) === JSON.stringify([['box-diagonal', 1], [recalculated.distance, '150', recalculated.width, recalculated.height]]),
  'a number typed and not entered keeps its text, focus and cursor through a menu choice; the others show the recalculation',
  JSON.stringify([held, heldShown.values]));
await fresh(page);

await typeAndEnter(page, 'diagonal', '100');
sameAsNative(await shown(page), native(['--diagonal', '100', '--json']).json, '100 typed into the diagonal box and Enter: projcalc\'s four values and offsets');
check(await page.evaluate(() => document.activeElement.id === 'box-diagonal'), 'the box keeps the focus after Enter');

// Tab moves on and enters what was typed, as leaving the box does in the window.
await page.click('#box-width', { clickCount: 3 });
await page.keyboard.type('90');
await page.keyboard.press('Tab');
sameAsNative(await shown(page), native(['--diagonal', '100', '--width', '90', '--json']).json, 'Tab out of the width box enters it');
await typeAndEnter(page, 'diagonal', '100');

await menu(page, 'mnuOption', '#aspect-menu button:nth-child(3)');
sameAsNative(await shown(page), native(['--diagonal', '100', '--width', '90', '--diagonal', '100', '--aspect', '16:9', '--json']).json, 'Aspect ratio 16 : 9 from the menu');
check((await page.$eval('#aspect-caption', (e) => e.textContent)) === '16 : 9', 'the aspect preview says 16 : 9');

// Other…: a refused ratio is said and asked again; a good one is taken.
await menu(page, 'mnuOption', '#aspect-menu button:last-child');
await page.waitForSelector('#aspect-dialog[open]');
await page.$eval('#aspect-width', (e) => (e.value = '9'));
await page.$eval('#aspect-height', (e) => (e.value = '1'));
await page.click('#aspect-dialog button[value="ok"]');
await page.waitForSelector('#message-dialog[open]');
const refusal = await page.$eval('#message-text', (e) => e.textContent);
check(refusal === 'The aspect ratio must lie between 1 : 4 and 4 : 1.', 'Other… 9 : 1 is refused with the window\'s message', refusal);
await page.click('#message-dialog button');
await page.waitForSelector('#aspect-dialog[open]');
await page.$eval('#aspect-width', (e) => (e.value = '2.4'));
await page.$eval('#aspect-height', (e) => (e.value = '1'));
await page.click('#aspect-dialog button[value="ok"]');
await page.waitForFunction(() => document.getElementById('aspect-caption').textContent === '2.4 : 1');
check(true, 'Other… 2.4 : 1 is taken after the refusal');
const checkedAspect = () => page.$$eval('#aspect-menu [aria-checked="true"]', (e) => e.map((x) => x.textContent));
const otherChecked = await checkedAspect();
await menu(page, 'mnuOption', '#aspect-menu button:nth-child(3)');
const nineChecked = await checkedAspect();
check(JSON.stringify([otherChecked, nineChecked]) === JSON.stringify([['Other…'], ['16 : 9']]),
  'the Aspect ratio menu checks the ratio in use, Other… for one it lacks', JSON.stringify([otherChecked, nineChecked]));

// Option → Precision: one decimal keeps a typed decimal as projcalc --precision does, the choice
// kept in the page's storage; whole units show the boxes as before.
await menu(page, 'mnuOption', '#precision-menu button:nth-child(2)');
await settled(page);
await typeAndEnter(page, 'diagonal', '100.5');
sameAsNative(await shown(page), native(['--aspect', '16:9', '--precision', '1', '--diagonal', '100.5', '--json']).json, 'One decimal keeps a typed 100.5');
await settled(page);
const precisionKept = (await stored(page, 'Settings.ini'))?.['Settings.ini'];
const precisionChecked = await page.$$eval('#precision-menu [aria-checked="true"]', (e) => e.map((x) => x.textContent));
const roundingTip = await page.$eval('#box-diagonal', (e) => e.dataset.tip);
check(precisionKept === 'precision=1\r\n' && JSON.stringify(precisionChecked) === '["One decimal"]' && roundingTip.includes('\nShown rounded up to steps of 0.1 in.'),
  'the precision is checked, kept in storage, and the tip says how the box is rounded', JSON.stringify([precisionKept, precisionChecked, roundingTip]));
// The rounding's explanation comes on lines of its own, each shown as one line.
await page.mouse.move(0, 0);
await page.hover('#box-diagonal');
await page.waitForFunction(() => !document.getElementById('tip').hidden);
const tipRows = await page.$eval('#tip', (tip) => {
  const range = document.createRange();
  range.selectNodeContents(tip);
  const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
  return [tops.size, tip.textContent.split('\n').length, Math.max(...tip.textContent.split('\n').map((l) => l.length))];
});
check(tipRows[0] === tipRows[1] && tipRows[2] <= 72, 'the tip shows each of its lines whole, none longer than 72 characters', JSON.stringify(tipRows));
await page.mouse.move(0, 0);
// The compare table shows the distance as its box does, at the precision in use.
await menu(page, 'mnuOption', '[data-action="compare"]');
await page.waitForSelector('#compare-dialog[open] tbody tr.current');
const comparedAtOne = await page.evaluate(() => {
  const table = document.getElementById('cmp-table');
  const at = table.querySelector('th[data-key="wideDistance"]').cellIndex;
  return [table.querySelector('tbody tr.current').cells[at].textContent, document.getElementById('box-distance').value];
});
await page.click('#cmp-close');
check(comparedAtOne[0] === comparedAtOne[1] && /^\d+\.\d$/.test(comparedAtOne[0]), 'at one decimal the compare table shows the distance as its box does',
  JSON.stringify(comparedAtOne));
await menu(page, 'mnuOption', '#precision-menu button:nth-child(1)');
await settled(page);
check((await shown(page)).values.every((v) => /^\d+$/.test(v)), 'Whole units shows whole numbers again', JSON.stringify((await shown(page)).values));
await typeAndEnter(page, 'diagonal', '100');

// Compare: a row per model, sorting, a distance range, picking a model.
await menu(page, 'mnuOption', '[data-action="compare"]');
await page.waitForSelector('#compare-dialog[open] tbody tr');
const models = await page.$$eval('#model option', (o) => o.map((x) => x.textContent));
const rows = await page.$$eval('#cmp-table tbody tr', (r) => r.map((x) => x.cells[x.closest('table').querySelector('th[data-key="model"]').cellIndex].textContent));
check(rows.length === models.length && rows.every((r, i) => r === models[i]), 'the compare table has a row for each model', JSON.stringify(rows));
await page.click('#cmp-table th[data-key="model"]');
await page.click('#cmp-table th[data-key="model"]');
const sorted = await page.$$eval('#cmp-table tbody tr', (r) => r.map((x) => x.cells[x.closest('table').querySelector('th[data-key="model"]').cellIndex].textContent));
check(JSON.stringify(sorted) === JSON.stringify([...models].sort((a, b) => b.localeCompare(a))), 'a second click sorts the names down');
await page.type('#cmp-from', '100');
await page.type('#cmp-to', '200');
const fits = await page.$eval('#cmp-fits', (e) => e.textContent);
check(/^\d+ \/ \d+ models fit$/.test(fits), 'a distance range counts the models that fit', fits);
// Bad range input is marked on its boxes, with the reason in the count's place.
const rangeFault = async (from, to) => {
  await page.$eval('#cmp-from', (e, v) => { e.value = v; e.dispatchEvent(new Event('input')); }, from);
  await page.$eval('#cmp-to', (e, v) => { e.value = v; e.dispatchEvent(new Event('input')); }, to);
  return page.evaluate(() => [document.getElementById('cmp-fits').textContent,
    ...['cmp-from', 'cmp-to'].map((id) => document.getElementById(id).classList.contains('refused'))]);
};
const faults = [];
for (const [from, to] of [['350,5', '400'], ['100', 'abc'], ['400', '300'], ['100', '200']]) faults.push(await rangeFault(from, to));
check(JSON.stringify(faults.slice(0, 3)) === JSON.stringify([['from is not a number', true, false],
  ['to is not a number', false, true], ['from is above to', true, true]]) && !faults[3][1] && !faults[3][2],
  'bad range input is marked and says why in the count\'s place', JSON.stringify(faults));
// The range is a length: a new unit converts the boxes to one decimal and keeps the marking.
const marked = () => page.$$eval('#cmp-table tbody tr.fits', (r) => r.map((x) => x.cells[x.closest('table').querySelector('th[data-key="model"]').cellIndex].textContent).sort());
const inInches = await marked();
await page.click('#opt-units-cm');
const inCm = await page.evaluate(() => [...['cmp-from', 'cmp-to'].map((id) => document.getElementById(id).value),
  document.getElementById('cmp-range-unit').textContent, document.getElementById('opt-units-cm').checked]);
check(JSON.stringify(inCm) === JSON.stringify(['254.0', '508.0', 'cm', true]) && JSON.stringify(await marked()) === JSON.stringify(inInches) && inInches.length > 0,
  'a unit change converts the distance range and keeps the same models marked', JSON.stringify([inCm, inInches, await marked()]));
await page.click('#opt-units-in');
const pick = sorted[sorted.length - 1];
await page.evaluate((name) => [...document.querySelectorAll('#cmp-table tbody tr')].find((r) => r.cells[r.closest('table').querySelector('th[data-key="model"]').cellIndex].textContent === name).click(), pick);
check((await shown(page)).model === pick, 'a row picked becomes the main window\'s model', pick);
await page.click('#cmp-save');
await page.click('#cmp-close');

// Save as: the download is the bytes projcalc saves for the same gestures, from a new start
// (the file holds state that earlier gestures leave, as the window's does).
await fresh(page);
await typeAndEnter(page, 'diagonal', '100');
await menu(page, 'mnuOption', '#aspect-menu button:nth-child(3)');
await menu(page, 'mnuFile', '[data-action="save-as"]');
await page.waitForSelector('#name-dialog[open]');
await page.$eval('#file-name', (e) => (e.value = 'room one'));
await page.click('#name-dialog button[value="ok"]');
const saved = join(downloads, 'room one.cf');
for (const end = Date.now() + 30000; !readdirSync(downloads).includes('room one.cf') && Date.now() < end; ) await new Promise((r) => setTimeout(r, 100));
const reference = native(['--diagonal', '100', '--aspect', '16:9', '--save', '@/room one.cf']);
let same = false;
try {
  same = Buffer.compare(readFileSync(saved), readFileSync(join(reference.dir, 'room one.cf'))) === 0;
} catch {
  same = false;
}
check(same, 'a saved .cf is byte for byte the one projcalc saves',
  same || !readdirSync(downloads).includes('room one.cf') ? '' : `${JSON.stringify(readFileSync(saved, 'latin1'))} vs ${JSON.stringify(readFileSync(join(reference.dir, 'room one.cf'), 'latin1'))}`);
check((await shown(page)).title.endsWith('[room one]'), 'the title names the saved file');
const csvName = 'Untitled models.csv';
const csv = readdirSync(downloads).includes(csvName) && readFileSync(join(downloads, csvName), 'utf8');
check(csv && csv.startsWith('\uFEFF') && csv.split('\r\n').some((line) => line.startsWith('Model,')),
  'the compare table downloads as CSV with the byte-order mark, named after the calculation', String(readdirSync(downloads)));

// Open the saved file back, then a broken one: the window's message, the figures kept.
const openFile = async (path, item) => {
  const [chooser] = await Promise.all([page.waitForFileChooser(), menu(page, item === 'open' ? 'mnuFile' : 'mnuOption', `[data-action="${item}"]`)]);
  await chooser.accept([path]);
};
await page.select('#model', '1');
await openFile(saved, 'open');
await page.waitForFunction(() => document.getElementById('model').selectedIndex === 0);
sameAsNative(await shown(page), native(['--diagonal', '100', '--aspect', '16:9', '--json']).json, 'the saved file opens to the same figures');
const before = await shown(page);
writeFileSync(join(work, 'broken.cf'), '"Lumora LX-200"\r\n40\r\n');
await openFile(join(work, 'broken.cf'), 'open');
await page.waitForSelector('#message-dialog[open]');
const broken = await page.$eval('#message-text', (e) => e.textContent);
check(broken.startsWith('Err : 62'), 'a truncated .cf gets the window\'s error report', broken);
await page.click('#message-dialog button');
check(JSON.stringify(await shown(page)) === JSON.stringify(before), 'the figures stay after the broken file');

// A broken catalogue: the message, the catalogue in use and in storage kept.
const storedBefore = JSON.stringify(await stored(page, 'ModelInfo.ini'));
writeFileSync(join(work, 'broken.ini'), 'Model,WMin\r\nHalf,40,\r\n');
await openFile(join(work, 'broken.ini'), 'catalogue');
await page.waitForSelector('#message-dialog[open]');
check((await page.$eval('#message-text', (e) => e.textContent)).length > 0, 'a broken catalogue gets a message');
await page.click('#message-dialog button');
check((await page.$$eval('#model option', (o) => o.length)) === models.length, 'the catalogue in use stays');
const storedAfter = JSON.stringify(await stored(page, 'ModelInfo.ini'));
check(storedAfter === storedBefore, 'the stored catalogue stays the one in use');

// A full storage: the desktop's message for a full disk, the catalogue before stays in use and in
// storage.
const keptBefore = JSON.stringify(await stored(page, 'ModelInfo.ini'));
await fillStorage(page, true);
writeFileSync(join(work, 'other.ini'), 'Model,WMin,WMax,TMin,TMax,WSlope,WInt,TSlope,TInt,WOff1,TOff1,WOff2,TOff2\r\nOther,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n');
await openFile(join(work, 'other.ini'), 'catalogue');
await page.waitForSelector('#message-dialog[open]');
const full = await page.$eval('#message-text', (e) => e.textContent);
check(full.startsWith('Err : 61') && full.includes('Disk full'), 'a full storage gets the desktop\'s disk-full report', full);
await page.click('#message-dialog button');
check(JSON.stringify(await page.$$eval('#model option', (o) => o.map((x) => x.textContent))) === JSON.stringify(models),
  'with the storage full the catalogue before stays in use');
await fillStorage(page, false);
check(JSON.stringify(await stored(page, 'ModelInfo.ini')) === keptBefore, 'and stays stored');
await page.reload({ waitUntil: 'networkidle0' });
await ready(page);
check(JSON.stringify(await page.$$eval('#model option', (o) => o.map((x) => x.textContent))) === JSON.stringify(models),
  'and comes back at the next visit');

// The room: a refused value says why and changes nothing; a light taken reaches the tooltips
// and is kept for the next visit.
await menu(page, 'mnuOption', '[data-action="room"]');
await page.waitForSelector('#room-dialog[open]');
const roomValue = async (field, text) => {
  await page.click(`#room-${field}`, { clickCount: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  await settled(page);
  return page.$eval('#room-refusal', (e) => e.textContent);
};
check((await roomValue('ambientLux', '-5')) === 'The ambient light must be from 0 to 1000000 lux.', 'a light below 0 lux is refused with the room window\'s message');
check((await roomValue('ambientLux', '1.000')) === '"1.000" is ambiguous: it may be 1000 or 1.', 'a light whose period may group thousands is refused with both readings');
check((await roomValue('ambientLux', '1,000')) === '' && (await page.$eval('#room-summary', (e) => e.textContent)).includes('1000 lux'), 'a light of 1,000 lux reads the thousands\' separator', await page.$eval('#room-summary', (e) => e.textContent));
check((await roomValue('ambientLux', '300')) === '' && (await page.$eval('#room-summary', (e) => e.textContent)).includes('300 lux'), 'a light of 300 lux is taken');
check((await roomValue('farthestSeat', '100')) === '' && (await roomValue('nearestSeat', '200')) === "The farthest seat can't be nearer than the nearest.", 'seats in the wrong order are refused');
await roomValue('nearestSeat', '50');
check((await page.$eval('#box-diagonal', (e) => e.dataset.tip)).includes('Contrast in the room'), 'the diagonal box\'s tip gives the contrast in that light');
const roomResults = () => page.$eval('#room-results', (e) => e.textContent);
const contrastLine = (text) => text.split('\n').find((l) => l.startsWith("Contrast in the room's light: "));
check(contrastLine(await roomResults()) !== undefined && (await roomResults()).includes('Illuminance of the image: '),
  'the room dialog shows the illuminance and the contrast in the window\'s words', await roomResults());
const contrastAt300 = contrastLine(await roomResults());
await roomValue('ambientLux', '30');
check(contrastLine(await roomResults()) !== contrastAt300, 'the dialog\'s contrast follows the light typed', contrastLine(await roomResults()));
await roomValue('ambientLux', '300');
check(await page.$eval('#room-sketch', (e) => e.hidden), 'no sketch of the room before the screen\'s height is given');
check((await roomValue('screenBottom', '36')) === '' && (await roomValue('ceiling', '132')) === '', 'the screen\'s bottom edge and the ceiling are taken');
check((await roomValue('ceiling', '4000')) === 'A height must be above 0 and at most 100 m.', 'a ceiling beyond 100 m is refused');
check((await roomValue('ceiling', '1,500')) === '"1,500" is ambiguous: it may be 1500 or 1.5.', 'a height whose comma may be a decimal point is refused with both readings');
await roomValue('ceiling', '1320');
const highCeiling = await roomResults();
check((await roomValue('ceiling', '1,320.0')) === '' && (await roomResults()) === highCeiling, 'a height reads the thousands\' separator as 1320 does', await roomResults());
await roomValue('ceiling', '132');
check((await roomResults()).includes('Lens centre above the floor: '), 'the dialog shows the mounting', await roomResults());
check(!(await page.$eval('#room-sketch', (e) => e.hidden)) && (await page.$eval('#box-distance', (e) => e.dataset.tip)).includes('Lens centre above the floor: '),
  'the room is sketched and the distance box\'s tip says where the lens goes');
// A value is taken as it is typed, as in the window: no Enter, no leaving the box; Esc keeps it.
const clearance = (text) => text.split('\n').find((l) => l.startsWith('Beam over the heads at the nearest seat: '));
const headBefore = clearance(await roomResults());
await page.click('#room-headHeight', { clickCount: 3 });
await page.keyboard.type('30');
await settled(page);
const headTyped = clearance(await roomResults());
await page.keyboard.press('Escape');
await menu(page, 'mnuOption', '[data-action="room"]');
await page.waitForSelector('#room-dialog[open]');
check(headTyped !== undefined && headTyped !== headBefore && (await page.$eval('#room-headHeight', (e) => e.value)) === '30',
  'a head height typed is taken at once and kept when Esc closes the dialog', JSON.stringify([headBefore, headTyped]));
await page.$eval('#room-dialog', (e) => e.scrollIntoView());
await (await page.$('#room-dialog')).screenshot({ path: join(shots, 'room-sketch.png') });
await page.click('#room-close');
await page.reload({ waitUntil: 'networkidle0' });
await ready(page);
check((await page.$eval('#room-ambientLux', (e) => e.value)) === '300', 'the room is kept for the next visit');

// Add a model...: the fit shown while typing; Add appends it to the catalogue and selects it.
await menu(page, 'mnuOption', '[data-action="add-model"]');
await page.waitForSelector('#model-dialog[open]');
// The offsets' two conventions are pictured by the time the form is open (drawn at its first opening).
const inked = await page.$$eval('#m-convention canvas', (canvases) => canvases.map((c) => {
  const pixels = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  return pixels.some((value, i) => i % 4 === 3 && value > 0);
}));
check(inked.length === 2 && inked.every(Boolean), 'the form opens with both offset conventions pictured', JSON.stringify(inked));
await page.type('#m-name', 'Own projector');
await page.select('#m-source', await page.$eval('#m-source', (e) => e.options[1].value));
await page.type('#m-wide', '1.5');
await page.type('#m-min', '60');
await page.type('#m-max', '200');
await page.type('#m-lumens', '1,500');
const fitted = await page.$eval('#m-line', (e) => e.textContent);
check(fitted.startsWith('Own projector,') && !(await page.$eval('#m-add', (e) => e.disabled)), 'Add a model shows the fitted catalogue line', fitted);
const samples = await page.$$eval('#m-table tbody tr', (rows) => rows.map((r) => r.cells[0].textContent));
check(samples.length === 5 && samples[0] === '60.0' && samples[4] === '200.0', 'throw ratios show five screens across the range', samples.join(' '));
await page.click('#m-add');
await page.waitForFunction(() => document.getElementById('model').selectedOptions[0]?.textContent === 'Own projector');
check((await page.$$eval('#model option', (o) => o.length)) === models.length + 1, 'Add puts the model in the catalogue and selects it');

// Edit model...: the fields as typed; offsets given, then another convention: each time the line
// is replaced where it stood.
const editWith = async (change) => {
  await menu(page, 'mnuOption', '[data-action="edit-model"]');
  await page.waitForSelector('#model-dialog[open]');
  await change();
  await page.click('#m-add');
  await page.waitForFunction(() => !document.getElementById('model-dialog').open);
};
await editWith(async () => {
  check((await page.$eval('#m-title', (e) => e.textContent)) === 'Edit model' && (await page.$eval('#m-add', (e) => e.textContent)) === 'Replace' &&
    (await page.$eval('#m-wide', (e) => e.value)) === '1.5' && (await page.$eval('#m-source-note', (e) => e.hidden)) &&
    (await page.$eval('#m-line', (e) => e.textContent)) === fitted, 'Edit model opens the model as it was typed');
  await page.select('#m-offsets', await page.$eval('#m-offsets', (e) => e.options[1].value));
  await page.type('#m-percent1', '10');
  await page.click('#m-convention button[data-convention="AboveBottomEdge"]');
});
await menu(page, 'mnuOption', '[data-action="edit-model"]');
await page.waitForSelector('#model-dialog[open]');
const withOffsets = await page.$eval('#m-line', (e) => e.textContent);
check(withOffsets !== fitted && (await page.$eval('#m-percent1', (e) => e.value)) === '10', 'the offsets came in', withOffsets);
await page.click('#m-convention button[data-convention="FromAxis"]');
const refitted = await page.$eval('#m-line', (e) => e.textContent);
check(refitted !== withOffsets && refitted.startsWith('Own projector,'), 'another convention gives another line', refitted);
await page.click('#m-add');
await page.waitForFunction(() => !document.getElementById('model-dialog').open);
await page.waitForFunction((n) => document.querySelectorAll('#model option').length === n, {}, models.length + 1);
check((await page.$eval('#model', (e) => e.selectedOptions[0].textContent)) === 'Own projector' &&
  (await page.$eval('#model', (e) => e.options[e.options.length - 1].textContent)) === 'Own projector', 'Replace keeps the model in its place, selected');
await menu(page, 'mnuOption', '[data-action="edit-model"]');
await page.waitForSelector('#model-dialog[open]');
check((await page.$eval('#m-line', (e) => e.textContent)) === refitted &&
  (await page.$eval('#m-convention button[data-convention="FromAxis"]', (e) => e.getAttribute('aria-checked'))) === 'true', 'the replaced source is kept');
await page.keyboard.press('Escape');
await page.waitForFunction(() => !document.getElementById('model-dialog').open);
check(!(await page.$eval('#confirm-dialog', (e) => e.open)), 'Esc with nothing changed closes without a question');
// Typed in English, reopened in German: the same figures in German's way, the same line.
await menu(page, 'mnuOption', '[data-language="de"]');
await settled(page);
await menu(page, 'mnuOption', '[data-action="edit-model"]');
await page.waitForSelector('#model-dialog[open]');
const inGerman = [await page.$eval('#m-lumens', (e) => e.value), await page.$eval('#m-wide', (e) => e.value), await page.$eval('#m-line', (e) => e.textContent)];
check(JSON.stringify(inGerman) === JSON.stringify(['1500', '1,5', refitted]) && refitted.endsWith(',1500'),
  'a source typed in English reopens in German with its numbers in German\'s way and the same line', JSON.stringify(inGerman));
await page.keyboard.press('Escape');
await page.waitForFunction(() => !document.getElementById('model-dialog').open);
await menu(page, 'mnuOption', '[data-language="en"]');
await settled(page);
// Add's form is as it was left before Edit.
await menu(page, 'mnuOption', '[data-action="add-model"]');
await page.waitForSelector('#model-dialog[open]');
check((await page.$eval('#m-title', (e) => e.textContent)) === 'Add a model' && (await page.$eval('#m-add', (e) => e.textContent)) === 'Add', 'Add is Add again');
await page.keyboard.press('Escape');
await page.waitForSelector('#confirm-dialog[open]');
await page.click('#confirm-dialog button[value="yes"]');
await page.waitForFunction(() => !document.getElementById('model-dialog').open);
await menu(page, 'mnuOption', '[data-action="restore"]');
await page.waitForFunction((n) => document.querySelectorAll('#model option').length === n, {}, models.length);

// A TELE-only lens opens with its TELE column alone; Replace unchanged keeps the catalogue's bytes.
const teleOnly = 'Lumora LX-500T';
await page.select('#model', await page.$$eval('#model option', (o, name) => o.find((x) => x.textContent === name).value, teleOnly));
await page.waitForFunction((name) => document.getElementById('model').selectedOptions[0]?.textContent === name, {}, teleOnly);
const catalogueBefore = (await stored(page, 'ModelInfo.ini'))?.['ModelInfo.ini'];
await editWith(async () => {
  const line = await page.$eval('#m-line', (e) => e.textContent);
  check(line === 'Lumora LX-500T,0,0,60,300,0,0,0.5208,1,0,0.1,0,0,,5000' && (await page.$eval('#m-refusal', (e) => e.textContent)) === '' &&
    (await page.$eval('#m-rows', (e) => e.value)).startsWith('60\t-\t'), 'Edit model opens a TELE-only lens with its line', line);
});
check(!(await page.$eval('#message-dialog', (e) => e.open)) && catalogueBefore !== undefined &&
  JSON.stringify((await stored(page, 'ModelInfo.ini'))['ModelInfo.ini']) === JSON.stringify(catalogueBefore),
  'Replace unchanged leaves the TELE-only lens\'s catalogue as it was');
await page.select('#model', '0');  // back to a lens with both ends, at WIDE

// A manual's two tables with the lens centre's height: no convention, no Add; the wrong picture
// refused naming the right one; the right one fits.
await menu(page, 'mnuOption', '[data-action="add-model"]');
await page.waitForSelector('#model-dialog[open]');
await page.$eval('#m-name', (e) => (e.value = ''));
await page.type('#m-name', 'Two tables');
await page.select('#m-source', await page.$eval('#m-source', (e) => e.options[0].value));
await page.$eval('#m-table-aspect', (e) => (e.value = '4:3'));
await page.type('#m-rows', '60,1.89,2.54,0.183\n80,2.52,3.39,0.244\n100,3.16,4.23,0.305\n120,3.79,5.08,0.366\n150,4.75,6.35,0.457\n');
await page.click('#m-add-table');
await page.type('.m-more-table textarea', '60,2.06,2.77,0.075\n80,2.75,3.69,0.100\n100,3.44,4.61,0.125\n120,4.14,5.53,0.149\n150,5.17,6.92,0.187\n');
await page.select('#m-offsets', await page.$eval('#m-offsets', (e) => e.options[2].value));
const modelRefusal = () => page.$eval('#m-refusal', (e) => e.textContent);
check((await modelRefusal()).includes('choose how the manual measures the offsets'), 'offsets from a column need their convention');
await page.click('#m-convention button[data-convention="FromAxis"]');
check((await modelRefusal()).includes('they fit "lens centre above the image\'s bottom edge"') && (await page.$eval('#m-add', (e) => e.disabled)),
  'the wrong convention is refused naming the one that fits', await modelRefusal());
await page.click('#m-convention button[data-convention="AboveBottomEdge"]');
check((await modelRefusal()) === '' && (await page.$eval('#m-summary', (e) => e.textContent)).includes('not the other convention') &&
  (await page.$$eval('#m-table tbody tr', (r) => r.length)) === 20 && (await page.$eval('#m-table thead', (e) => e.textContent)).includes('computed offset'),
  'the right one fits both tables, their rows with the offsets');
await (await page.$('#model-dialog')).screenshot({ path: join(shots, 'add-two-tables.png') });
// A cell reads the language's thousands' separator as the fields do: a lone one is ambiguous.
await page.type('.m-more-table textarea', '200\t1,500\t9.2\t0.25\n');
check((await modelRefusal()).includes('ambiguous: "1,500" may be 1500 or 1.5'), 'a table cell\'s lone thousands\' separator is refused as ambiguous', await modelRefusal());
// Cancel with rows typed asks first: No keeps them, Yes closes.
await page.click('#model-dialog button[value="cancel"]');
await page.waitForSelector('#confirm-dialog[open]');
check((await page.$eval('#confirm-text', (e) => e.textContent)) === 'Close the window and throw away what you typed?', 'Cancel with typed rows asks first');
await page.click('#confirm-dialog button[value="no"]');
check((await page.$eval('#model-dialog', (e) => e.open)) && (await page.$eval('#m-rows', (e) => e.value)).startsWith('60,1.89'), 'No keeps the form and its rows');
await page.click('#model-dialog button[value="cancel"]');
await page.waitForSelector('#confirm-dialog[open]');
await page.click('#confirm-dialog button[value="yes"]');
await page.waitForFunction(() => !document.getElementById('model-dialog').open);

// Remove model...: the behaviour's question, No keeps the model, Yes takes it out.
await page.select('#model', '1');
const removed = await page.$eval('#model', (e) => e.selectedOptions[0].textContent);
await menu(page, 'mnuOption', '[data-action="remove-model"]');
await page.waitForSelector('#confirm-dialog[open]');
check((await page.$eval('#confirm-text', (e) => e.textContent)).includes(`"${removed}"`), 'Remove model asks about the selected model');
await page.click('#confirm-dialog button[value="no"]');
check((await page.$$eval('#model option', (o) => o.length)) === models.length, 'No keeps it');
await menu(page, 'mnuOption', '[data-action="remove-model"]');
await page.waitForSelector('#confirm-dialog[open]');
await page.click('#confirm-dialog button[value="yes"]');
await page.waitForFunction((n) => document.querySelectorAll('#model option').length === n - 1, {}, models.length);
check(!(await page.$$eval('#model option', (o) => o.map((x) => x.textContent))).includes(removed), 'Yes takes it out of the catalogue');
await menu(page, 'mnuOption', '[data-action="restore"]');
await page.waitForFunction((n) => document.querySelectorAll('#model option').length === n, {}, models.length);

// Print: the browser's print with the details block the desktop prints under the window.
await page.evaluate(() => (window.print = () => (document.body.dataset.printed = 'true')));
await menu(page, 'mnuFile', '[data-action="print"]');
const details = await page.$$eval('#details tr', (rows) => rows.map((r) => r.textContent));
check(
  (await page.evaluate(() => document.body.dataset.printed)) === 'true' && details.length > 5,
  'Print fills the details block and prints',
  JSON.stringify(details),
);

// A language from the menu, kept for the next visit.
await menu(page, 'mnuOption', '[data-language="de"]');
await settled(page);
check((await page.$eval('#lbl-diagonal', (e) => e.textContent)) === 'Bilddiagonale', 'Deutsch from the Language menu');
// A decimal comma in the compare cells and the range boxes; a comma typed reads.
await menu(page, 'mnuOption', '[data-action="compare"]');
await page.waitForSelector('#compare-dialog[open] tbody tr');
await page.$eval('#cmp-from', (e) => { e.value = '100,5'; e.dispatchEvent(new Event('input')); });
await page.$eval('#cmp-to', (e) => { e.value = '200'; e.dispatchEvent(new Event('input')); });
await page.click('#opt-units-cm');
const german = await page.evaluate(() => ({
  boxes: [document.getElementById('cmp-from').value, document.getElementById('cmp-to').value],
  cells: [...document.querySelectorAll('#cmp-table tbody td')].map((c) => c.textContent).join(' '),
}));
check(JSON.stringify(german.boxes) === JSON.stringify(['255,3', '508,0']) && /\d,\d/.test(german.cells) && !/\d\.\d/.test(german.cells),
  'in German the compare cells and range boxes show a decimal comma', JSON.stringify(german));
await page.click('#opt-units-in');
await page.click('#cmp-close');
await page.screenshot({ path: join(shots, 'desktop-1280x800.png') });
await page.reload({ waitUntil: 'networkidle0' });
await ready(page);
check((await page.$eval('#lbl-diagonal', (e) => e.textContent)) === 'Bilddiagonale', 'the language is kept over a reload');
await menu(page, 'mnuOption', '[data-language="en"]');
await settled(page);

// Offline: the server stopped, the page reloads from its service worker's cache.
await page.evaluate(() => navigator.serviceWorker.ready);
server.kill();
await new Promise((r) => server.once('exit', r));
check((await fresh(page, { waitUntil: 'load' })) === 'true', 'the page reloads and starts with the server stopped');
await typeAndEnter(page, 'diagonal', '120');
sameAsNative(await shown(page), native(['--diagonal', '120', '--json']).json, 'offline, Enter still gives projcalc\'s figures');
({ server, url } = await startServer());
origin = new URL(url).origin;
await page.close();

// ---- A phone ---------------------------------------------------------------------------------
const phone = await openPage(360, 740, true);
await phone.goto(url, { waitUntil: 'networkidle0' });
check((await ready(phone)) === 'true', 'the page starts on a phone (its own origin, a new port)');
await phone.screenshot({ path: join(shots, 'phone-360x740.png') });
await phone.screenshot({ path: join(shots, 'phone-360x740-full.png'), fullPage: true });
const layout = await phone.evaluate(() => {
  const rect = (el) => el.getBoundingClientRect();
  const parts = ['draw1', 'draw2', 'box-distance', 'box-diagonal', 'box-width', 'box-height', 'offset0', 'fra-units', 'fra-zoom', 'fra-position', 'fra-aspect', 'model']
    .map((id) => ({ id, r: rect(document.getElementById(id)) }));
  const overlaps = [];
  for (const a of parts) for (const b of parts) {
    if (a.id < b.id && a.r.left < b.r.right - 1 && b.r.left < a.r.right - 1 && a.r.top < b.r.bottom - 1 && b.r.top < a.r.bottom - 1) overlaps.push(`${a.id}/${b.id}`);
  }
  const d1 = rect(document.getElementById('draw1'));
  const d2 = rect(document.getElementById('draw2'));
  const box = rect(document.getElementById('box-distance'));
  return {
    overlaps,
    scrollWidth: document.scrollingElement.scrollWidth,
    outside: parts.filter((p) => p.r.left < 0 || p.r.right > innerWidth + 0.5).map((p) => p.id),
    diagramsAbove: d1.bottom <= d2.top && d2.bottom <= box.top,
    optionsBelow: rect(document.getElementById('fra-units')).top >= rect(document.getElementById('offset0')).bottom,
  };
});
check(layout.overlaps.length === 0, 'on a phone nothing overlaps', layout.overlaps.join(' '));
check(layout.scrollWidth <= 360 && layout.outside.length === 0, 'on a phone nothing is cut off at the sides', JSON.stringify(layout));
check(layout.diagramsAbove && layout.optionsBelow, 'on a phone the diagrams are above, the boxes and options below');
// The menus by touch: a submenu opens on a tap.
await phone.tap('.menu-title[data-menu="mnuOption"]');
await phone.tap('.submenu-title[data-text="mnuOptionAspect"]');
await phone.screenshot({ path: join(shots, 'phone-360x740-menu.png') });
await phone.tap('#aspect-menu button:nth-child(3)');
check((await phone.$eval('#aspect-caption', (e) => e.textContent)) === '16 : 9', 'on a phone the aspect menu works by touch');
await phone.tap('#opt-aspect-4\\:3');
await phone.tap('#box-diagonal');
await phone.evaluate(() => (document.getElementById('box-diagonal').value = ''));
await phone.type('#box-diagonal', '100');
await phone.keyboard.press('Enter');
sameAsNative(await shown(phone), native(['--diagonal', '100', '--json']).json, 'on a phone Enter in the diagonal box gives projcalc\'s figures');
await phone.close();

// A first visit starts in the first of the browser's languages that is shipped ("fil" is no "fi").
const visitor = await browser.createBrowserContext();
const french = await visitor.newPage();
await french.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['fil-PH', 'fi-FI', 'fr-CA', 'en'] }));
await french.goto(url, { waitUntil: 'networkidle0' });
await ready(french);
const started = await french.evaluate(() => [document.documentElement.lang, document.querySelector('#language-menu [aria-checked="true"]')?.dataset.language]);
check(JSON.stringify(started) === '["fr","fr"]', 'a first visit starts in the browser\'s first shipped language', JSON.stringify(started));
await visitor.close();

// ---- Tabs sharing the stored files, on an origin of their own -------------------------------
// Headless Chromium can't install the page (no PWA.install), so the second writer is a tab opened
// later; an installed window shares the origin's storage in the same way.
server.kill();
({ server, url } = await startServer());
origin = new URL(url).origin;
const openTab = async () => {
  const tab = await openPage(1280, 800);
  await tab.goto(url, { waitUntil: 'networkidle0' });
  await ready(tab);
  return tab;
};
const modelNames = (tab) => tab.$$eval('#model option', (o) => o.map((x) => x.textContent));
// The Add a model dialog filled in; Add is left to the caller.
const fillModel = async (tab, name) => {
  await tab.bringToFront();
  await menu(tab, 'mnuOption', '[data-action="add-model"]');
  await tab.waitForSelector('#model-dialog[open]');
  await tab.$$eval('#m-name, #m-wide, #m-min, #m-max', (boxes) => boxes.forEach((box) => (box.value = '')));
  await tab.type('#m-name', name);
  await tab.select('#m-source', await tab.$eval('#m-source', (e) => e.options[1].value));
  await tab.type('#m-wide', '1.5');
  await tab.type('#m-min', '60');
  await tab.type('#m-max', '200');
};
const setRoomLight = async (tab, lux) => {
  await tab.bringToFront();
  await menu(tab, 'mnuOption', '[data-action="room"]');
  await tab.waitForSelector('#room-dialog[open]');
  await tab.click('#room-ambientLux', { clickCount: 3 });
  await tab.keyboard.type(lux);
  await tab.keyboard.press('Enter');
  await settled(tab);
  await tab.click('#room-close');
};
// Polled, not on animation frames: a tab in the background draws none.
const follows = (tab, test, ...args) => tab.waitForFunction(test, { timeout: 20000, polling: 100 }, ...args).then(() => true, () => false);
const listed = (name) => [...document.querySelectorAll('#model option')].some((o) => o.textContent === name);

const tabB = await openTab();
await typeAndEnter(tabB, 'diagonal', '120');
const ownB = await shown(tabB);
const tabA = await openTab();
await fillModel(tabA, 'Tab A model');
await tabA.click('#m-add');
await settled(tabA);
const bTook = await follows(tabB, `(${listed})('Tab A model')`);
check(bTook && JSON.stringify(await shown(tabB)) === JSON.stringify(ownB), 'a tab takes the model another tab added and keeps its own calculation',
  JSON.stringify([await modelNames(tabB), await shown(tabB), ownB]));
await setRoomLight(tabB, '250');
await tabB.bringToFront();
await menu(tabB, 'mnuOption', '[data-language="de"]');
await settled(tabB);
const aTook = await follows(tabA, () => document.getElementById('lbl-diagonal').textContent === 'Bilddiagonale' && document.getElementById('room-ambientLux').value === '250');
check(aTook && (await modelNames(tabA)).includes('Tab A model'), 'the first tab takes the other\'s room and language, its own model kept',
  JSON.stringify([await tabA.$eval('#lbl-diagonal', (e) => e.textContent), await tabA.$eval('#room-ambientLux', (e) => e.value)]));
// Both add a model while neither has the other's: the lock held, both Adds wait for it; let go,
// each adds to what the other stored. (Clicked in the front tab: a background tab's dialog
// doesn't close until it is drawn.)
await fillModel(tabA, 'At once A');
await fillModel(tabB, 'At once B');
await tabA.evaluate(() => new Promise((held) => {
  navigator.locks.request('projection-calculator.files', () => new Promise((release) => held((window.releaseLock = release))));
}));
for (const [waiting, tab] of [tabA, tabB].entries()) {
  await tab.bringToFront();
  await tab.click('#m-add');
  // Its Add waits for the lock (the dialog's close event comes while the tab is in front).
  await tab.waitForFunction(async (n) => (await navigator.locks.query()).pending.length > n, { polling: 50, timeout: 20000 }, waiting);
}
const waited = (await modelNames(tabA)).length === (await modelNames(tabB)).length;
await tabA.evaluate(() => window.releaseLock());
const bothAdded = await Promise.all([tabA, tabB].map((tab) => follows(tab, `(${listed})('At once A') && (${listed})('At once B')`)));
await Promise.all([settled(tabA), settled(tabB)]);
const tabC = await openTab();
const all = await modelNames(tabC);
check(waited && bothAdded.every(Boolean) && ['Tab A model', 'At once A', 'At once B'].every((m) => all.includes(m)) &&
  (await tabC.$eval('#room-ambientLux', (e) => e.value)) === '250' && (await tabC.$eval('#lbl-diagonal', (e) => e.textContent)) === 'Bilddiagonale',
  'a tab opened after both has every model, the room and the language', JSON.stringify(all));
const catalogueItem = await stored(tabC, 'ModelInfo.ini');
check(catalogueItem && catalogueItem['OLD.ini'] && !catalogueItem['OLD.ini'].includes('At once B') !== !catalogueItem['OLD.ini'].includes('At once A'),
  'the catalogue and its OLD.ini are stored together, OLD.ini the one before the last add');
await tabA.close();
await tabB.close();

// A full storage: a room change is said once under its own name, the model stays; the same for
// the compare window's gain box, typed key by key.
await tabC.evaluate(() => {
  window.shownMessages = [];
  const dialog = document.getElementById('message-dialog');
  const showModal = dialog.showModal.bind(dialog);
  dialog.showModal = () => {
    window.shownMessages.push(document.getElementById('message-text').textContent);
    showModal();
    setTimeout(() => dialog.close(), 0);
  };
});
await tabC.select('#model', '2');
const modelC = (await shown(tabC)).model;
const roomBefore = await stored(tabC, 'Room.ini');
const messagesOn = async (tab) => {
  await settled(tab);
  await new Promise((r) => setTimeout(r, 100));
  return tab.evaluate(() => window.shownMessages.splice(0));
};
await fillStorage(tabC, true);
await menu(tabC, 'mnuOption', '[data-action="room"]');
await tabC.waitForSelector('#room-dialog[open]');
await tabC.click('#room-ambientLux', { clickCount: 3 });
await tabC.keyboard.type('260');
await tabC.keyboard.press('Enter');
await tabC.click('#room-farthestSeat');
const roomMessages = await messagesOn(tabC);
check(JSON.stringify(roomMessages) === JSON.stringify(['Err : 61\r\nDisk full: die Raumeinstellungen']) && (await shown(tabC)).model === modelC &&
  JSON.stringify(await stored(tabC, 'Room.ini')) === JSON.stringify(roomBefore),
  'with the storage full a room change gets one disk-full report for the room file, the model stays', JSON.stringify(roomMessages));
await tabC.click('#room-close');
await fillStorage(tabC, false);
await setRoomLight(tabC, '270');
await fillStorage(tabC, true);
await menu(tabC, 'mnuOption', '[data-action="compare"]');
await tabC.waitForSelector('#compare-dialog[open] tbody tr');
await tabC.click('#cmp-gain', { clickCount: 3 });
await tabC.keyboard.type('1.5');
const gainMessages = await messagesOn(tabC);
check(JSON.stringify(gainMessages) === JSON.stringify(['Err : 61\r\nDisk full: die Raumeinstellungen']) && (await shown(tabC)).model === modelC &&
  JSON.stringify(await modelNames(tabC)) === JSON.stringify(all),
  'and the gain typed into the compare window gets one report, the model and the catalogue stay', JSON.stringify(gainMessages));
await fillStorage(tabC, false);
await tabC.click('#cmp-gain', { clickCount: 3 });
await tabC.keyboard.type('2');
await messagesOn(tabC);
check((await stored(tabC, 'Room.ini'))?.['Room.ini']?.includes('gain=2'), 'with room again the next change is stored');
await tabC.click('#cmp-close');

// A stored catalogue the module refuses (here in the one item of before, moved over at the
// start): its message offering the restore, the page inert but for Restore shipped catalogue.
await storeRecord(tabC, '', null);
await tabC.evaluate(() => {
  localStorage.clear();
  sessionStorage.clear();
  localStorage.setItem('projection-calculator.data', JSON.stringify({ 'ModelInfo.ini': '', 'Room.ini': 'ambientLux=123\r\n' }));
});
await tabC.reload({ waitUntil: 'networkidle0' });
await ready(tabC);
await tabC.waitForSelector('#message-dialog[open]');
const refused = await tabC.evaluate(() => ({
  text: document.getElementById('message-text').textContent,
  offered: !document.getElementById('message-restore').hidden,
  inert: document.getElementById('client').inert,
  disabled: [...document.querySelectorAll('#menubar .menu-items button:disabled')].map((b) => b.dataset.action).filter(Boolean),
  restore: document.querySelector('[data-action="restore"]').disabled,
  oneItemLeft: localStorage.getItem('projection-calculator.data') !== null,
}));
refused.moved = !refused.oneItemLeft && (await stored(tabC, 'Room.ini'))?.['Room.ini'] === 'ambientLux=123\r\n';
await tabC.screenshot({ path: join(shots, 'refused-catalogue-1280x800.png') });
check(refused.text.startsWith('Err : 380') && refused.offered && refused.inert && !refused.restore &&
  ['open', 'save', 'catalogue', 'add-model', 'room'].every((a) => refused.disabled.includes(a)) && refused.moved,
  'a refused stored catalogue: its message offers the restore, only Restore shipped catalogue stays usable', JSON.stringify(refused));
await tabC.click('#message-dialog button[value="ok"]');
await menu(tabC, 'mnuOption', '[data-action="restore"]');
await settled(tabC);
await typeAndEnter(tabC, 'diagonal', '100');
const restoredItem = await stored(tabC, 'ModelInfo.ini');
check(JSON.stringify(await modelNames(tabC)) === JSON.stringify(models) && restoredItem?.['OLD.ini'] === '' &&
  !(await tabC.$eval('#client', (e) => e.inert)) && (await tabC.$eval('#room-ambientLux', (e) => e.value)) === '123',
  'Option → Restore shipped catalogue installs the shipped one and the page runs, the stored room kept');
sameAsNative(await shown(tabC), native(['--diagonal', '100', '--json']).json, 'after the restore Enter gives projcalc\'s figures');
await storeRecord(tabC, 'ModelInfo.ini', { 'ModelInfo.ini': 'Model\r\n' });
await tabC.reload({ waitUntil: 'networkidle0' });
await ready(tabC);
await tabC.waitForSelector('#message-dialog[open]');
await tabC.click('#message-restore');
await follows(tabC, (n) => !document.getElementById('client').inert && document.querySelectorAll('#model option').length === n, models.length);
check(JSON.stringify(await modelNames(tabC)) === JSON.stringify(models) && !(await tabC.$eval('#client', (e) => e.inert)),
  'the message\'s own Restore shipped catalogue does the same');
await tabC.close();

await browser.close();
server.kill();
check(problems.length === 0, 'no console error, failed request or other origin', problems.join('\n     '));
rmSync(work, { recursive: true, force: true });
console.log(failures ? `${failures} page checks failed` : `page checks passed; screenshots in ${shots}`);
process.exit(failures ? 1 : 0);
