// The browser's own print (its menu, Ctrl+P, a phone's Share → Print) as a PDF: the details of the
// calculation as it is now, even after an earlier Print or none, both views as vectors, page
// margins; File → Print report… prints the report instead, once. A screenshot of the print's first page goes to build-web/screenshots.
// usage: node tests/web/print_test.mjs
import { spawnSync } from 'node:child_process';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root } from './harness.mjs';

const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('print');
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 800 });
await page.goto(url);
await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });

// The browser's print of the page as it stands, as text (pdftotext) and its images (pdfimages).
let prints = 0;
async function browserPrint(from = page) {
  const pdf = join(work, `print-${++prints}.pdf`);
  writeFileSync(pdf, await from.pdf({ format: 'A4', preferCSSPageSize: true }));
  const text = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).stdout;
  const images = spawnSync('pdfimages', ['-list', pdf], { encoding: 'utf8' }).stdout.split('\n').slice(2).filter(Boolean)
    .map((line) => line.trim().split(/\s+/)).map((f) => ({ width: Number(f[3]), height: Number(f[4]) }));
  const words = [...spawnSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' }).stdout
    .matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<\/word>/g)]
    .map((m) => ({ left: Number(m[1]), top: Number(m[2]), right: Number(m[3]), word: m[4] }));
  const pages = Number(/Pages:\s+(\d+)/.exec(spawnSync('pdfinfo', [pdf], { encoding: 'utf8' }).stdout)?.[1]);
  return { pdf, text, images, words, left: Math.min(...words.map((w) => w.left)), pages };
}
// A line of the details block (under the window): its label, then its value after a gap.
const detail = (text, label) => text.split('\n').map((line) => line.trim()).filter((line) => new RegExp(`^${label} {2,}`).test(line)).at(-1)?.replace(/^.*? {2,}/, '');

// Before any Print from the menu.
const fresh = await browserPrint();
const firstModel = await page.$eval('#model', (e) => e.selectedOptions[0].textContent);
check(detail(fresh.text, 'Model') === firstModel && detail(fresh.text, 'Date') !== undefined, 'the browser\'s print before any File → Print has the details', fresh.text);

// File → Print (cancelled), then a new model and diagonal, then the browser's print.
await page.evaluate(() => (window.print = () => {}));
await page.click('.menu-title[data-menu="mnuFile"]');
await page.click('[data-action="print"]');
await page.select('#model', '2');
const model = await page.$eval('#model', (e) => e.selectedOptions[0].textContent);
await page.click('#box-diagonal', { clickCount: 3 });
await page.keyboard.type('150');
await page.keyboard.press('Enter');
await page.focus('#box-diagonal');
const later = await browserPrint();
const now = [detail(later.text, 'Model'), detail(later.text, 'Screen Size Diagonal')];
check(now[0] === model && now[1]?.startsWith('150 inches'), 'after File → Print and a change, the browser\'s print has the details as they are now',
  JSON.stringify(now));
const large = later.images.filter((i) => i.width > 100 || i.height > 100);
check(later.images.length > 0 && large.length === 0, 'the views print as vectors, not as pictures', JSON.stringify(later.images));
check(later.left >= 36, 'the print has page margins', `text starts ${later.left} pt from the edge`);
check(!later.text.includes('Throw ratio'), 'the results panel stays off the paper', later.text);

spawnSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', later.pdf, join(root, 'build-web/screenshots/print')]);

// File → Report details…, then File → Print report…: the report as a document, not the window;
// the browser's own print afterwards prints the window again.
await page.click('.menu-title[data-menu="mnuFile"]');
await page.click('[data-action="report-details"]');
await page.waitForSelector('#report-dialog[open]');
await page.type('#report-project', 'Aula');
await page.type('#report-customer', 'City');
const limit = await page.$eval('#report-note', (note) => [note.maxLength, document.getElementById(note.getAttribute('aria-describedby'))?.textContent]);
check(limit[0] === 200 && limit[1] === 'At most 200 characters each', 'the note says that it takes at most 200 characters', JSON.stringify(limit));
await page.click('#report-dialog button[value="ok"]');
await page.click('.menu-title[data-menu="mnuFile"]');
await page.click('[data-action="print-report"]');
const named = await page.evaluate(() => document.title);
// Laid out as the desktop's: every value beside one column of labels, the views side by side.
await page.emulateMediaType('print');
const columns = await page.evaluate(() => {
  const lefts = [...document.querySelectorAll('#report td:not([colspan])')].map((td) => Math.round(td.getBoundingClientRect().left));
  const views = [...document.querySelectorAll('#report .views svg')].map((svg) => Math.round(svg.getBoundingClientRect().top));
  return { lefts: [...new Set(lefts)], views: [...new Set(views)], count: views.length };
});
await page.emulateMediaType(null);
check(columns.lefts.length === 1 && columns.count === 2 && columns.views.length === 1,
  'the report\'s labels make one column and its two views stand side by side', JSON.stringify(columns));
const report = await browserPrint();
const reportLines = ['Aula', 'Customer', 'Lumens', 'Projection distance', 'WIDE', 'TELE',
  'Offsets and mounting', 'The room', 'In the room', 'Catalogue line'];
const missing = reportLines.filter((label) => !report.text.split('\n').some((line) => line.trim().startsWith(label)));
check(missing.length === 0 && detail(report.text, 'Model') === model && !report.text.includes('Select model'),
  'Print report… prints the report: heading, model and lumens, both ends, the room, the catalogue line', JSON.stringify(missing) + report.text);
check(report.images.length > 0 && report.images.every((i) => i.width === 192 && i.height === 192) && named.startsWith('Aula - City '),
  'its only picture is the logo (the views are vectors), and it is named after the details', JSON.stringify([report.images, named]));
// The catalogue line on a row of its own, whole: never broken inside the name or a number.
const catalogueLine = readFileSync(join(root, 'data/ModelInfo.ini'), 'utf8').split(/\r?\n/).find((l) => l.startsWith(`${model},`));
// The same fields as the catalogue's, the numbers as the program writes them ("1" for "1.0").
const sameFields = (line) => {
  const [a, b] = [line.split(','), catalogueLine.split(',')];
  return a.length === b.length && a.every((f, i) => f === b[i] || (f !== '' && Number(f) === Number(b[i])));
};
const printedWhole = (text) => text.split('\n').some((line) => sameFields(line.trim()));
check(catalogueLine && printedWhole(report.text), 'the report prints the catalogue line whole on a row of its own', `${catalogueLine}\n${report.text}`);
const today = new Date();
check(report.pages === 1 && detail(report.text, 'Date') === `${today.getMonth() + 1}/${today.getDate()}/${today.getFullYear()}`,
  'the report is one page, dated as the desktop dates it', `${report.pages} pages\n${report.text}`);
spawnSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', report.pdf, join(root, 'build-web/screenshots/print-report')]);
const after = await browserPrint();
check(!after.text.includes('Catalogue line') && detail(after.text, 'Model') === model,
  'the browser\'s own print afterwards prints the window again', after.text);
check(!(await page.evaluate(() => document.title)).startsWith('Aula - City '), 'the page\'s title is back after the print');

// Another unit and language since: the details follow both.
await page.click('#opt-units-cm');
await page.evaluate(() => document.querySelector('#language-menu [data-language="de"]').click());
await page.waitForFunction(() => document.documentElement.lang === 'de');
await page.evaluate(() => navigator.locks.request('projection-calculator.files', () => {}));
const [modelWord, diagonalWord, unitWord] = await page.evaluate(() => [
  document.getElementById('lbl-model').textContent, document.getElementById('lbl-diagonal').textContent.replace(/\s+/g, ' ').trim(),
  document.querySelector('#opt-units-cm + span').textContent]);
const german = await browserPrint();
const inGerman = [detail(german.text, modelWord), detail(german.text, diagonalWord)];
check(inGerman[0] === model && inGerman[1]?.startsWith(`381 ${unitWord}`), 'after a unit and a language change the print\'s details are in that unit and language',
  JSON.stringify([modelWord, diagonalWord, unitWord, inGerman]));
// German's longer labels and decimal commas leave the catalogue line whole too.
await page.click('.menu-title[data-menu="mnuFile"]');
await page.click('[data-action="print-report"]');
const germanReport = await browserPrint();
check(printedWhole(germanReport.text), 'the German report prints the catalogue line whole', germanReport.text);
spawnSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', germanReport.pdf, join(root, 'build-web/screenshots/print-report-de')]);

// A phone prints the desktop's window: in French, whose model caption is wider than the window's
// layout gives it, the caption clear of the model list on paper too.
const phoneContext = await browser.createBrowserContext();
const phone = await phoneContext.newPage();
await phone.evaluateOnNewDocument(() => Object.defineProperty(navigator, 'languages', { get: () => ['fr'] }));
await phone.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
await phone.goto(url);
await phone.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
const [caption, listed] = await phone.evaluate(() => [document.getElementById('lbl-model').textContent,
  document.getElementById('model').selectedOptions[0].textContent.split(' ')[0]]);
const onPaper = (await browserPrint(phone)).words;
// The window's caption is the first on paper (the details' label comes under it); run into the
// list's text, it makes one word with it.
const printedCaption = onPaper.filter((w) => w.word.startsWith(caption)).sort((a, b) => a.top - b.top)[0];
const printedList = onPaper.find((w) => w.word === listed && Math.abs(w.top - printedCaption?.top) < 2);
check(printedCaption?.word === caption && printedList && printedList.left >= printedCaption.right + 2,
  'a phone\'s print in French has the model caption clear of the model list', JSON.stringify([caption, printedCaption, printedList]));
await phoneContext.close();

await browser.close();
server.kill();
if (!checks.failures) rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} print checks failed` : 'print checks passed');
process.exit(checks.failures ? 1 : 0);
