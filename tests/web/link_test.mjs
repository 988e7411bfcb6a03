// The calculation kept and shared: over a reload, each tab its own, the next visit the last one
// kept; File → Copy link puts a URL on the clipboard whose fragment opens the same calculation in
// a browser that has never seen the page, the model by name only.
// usage: node tests/web/link_test.mjs
import { rmSync } from 'node:fs';
import { makeChecks, openSite } from './harness.mjs';

const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('link');
const origin = new URL(url).origin;

async function open(context, address = url) {
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(address);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  return page;
}

// What the page shows of the calculation.
const shown = (page) =>
  page.evaluate(() => ({
    model: document.getElementById('model').selectedOptions[0]?.textContent,
    models: document.getElementById('model').options.length,
    values: ['distance', 'diagonal', 'width', 'height'].map((box) => document.getElementById(`box-${box}`).value),
    offsets: [0, 1].map((i) => document.getElementById(`offset${i}`).textContent),
    checked: [...document.querySelectorAll('#client input[type="radio"]:checked')].map((r) => r.id),
    aspect: document.getElementById('aspect-caption').textContent,
  }));
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

async function enter(page, box, text) {
  await page.click(`#box-${box}`, { clickCount: 3 });
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

async function menu(page, title, item) {
  await page.click(`.menu-title[data-menu="${title}"]`);
  if (await page.$eval(item, (e) => Boolean(e.closest('.submenu')))) await page.hover(`.menu.open .submenu:has(${item}) > .submenu-title`);
  await page.click(item);
}

// The message shown, closed.
async function message(page) {
  await page.waitForSelector('#message-dialog[open]', { timeout: 20000 });
  const text = await page.$eval('#message-text', (e) => e.textContent);
  await page.click('#message-dialog button[value="ok"]');
  return text;
}

const context = browser.defaultBrowserContext();
await context.overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
const first = await open(context);
const start = await shown(first);
await first.select('#model', '3');
await first.click('#opt-units-cm');
await first.click('#opt-position-bottom');
await menu(first, 'mnuOption', '#aspect-menu button:nth-child(3)');
await enter(first, 'distance', '420');
const calculation = await shown(first);
check(!same(calculation, start), 'a calculation of its own: model, unit, position, ratio and distance', JSON.stringify(calculation));

await first.reload();
await first.waitForFunction(() => document.body.dataset.ready === 'true');
check(same(await shown(first), calculation), 'a reload shows the same calculation', JSON.stringify(await shown(first)));

// A second tab starts from the last one kept, then each tab keeps its own.
const second = await open(context);
check(same(await shown(second), calculation), 'the next visit starts with the last calculation kept');
await second.select('#model', '1');
await enter(second, 'diagonal', '150');
const secondOwn = await shown(second);
await first.bringToFront();
await first.reload();
await first.waitForFunction(() => document.body.dataset.ready === 'true');
check(same(await shown(first), calculation), 'a tab keeps its own calculation while another tab makes one', JSON.stringify(await shown(first)));
const third = await open(context);
check(same(await shown(third), secondOwn), 'a new visit takes the calculation kept last', JSON.stringify(await shown(third)));
await third.close();
await second.close();

// File → Copy link: the link on the clipboard and in the dialog.
await first.bringToFront();
await menu(first, 'mnuFile', '[data-action="copy-link"]');
await first.waitForSelector('#link-dialog[open]');
const dialogLink = await first.$eval('#link-url', (e) => e.value);
const clipboard = await first.evaluate(() => navigator.clipboard.readText());
const said = await first.$eval('#link-text', (e) => e.textContent);
check(clipboard === dialogLink && new URL(dialogLink).hash.startsWith('#calc=') && said.includes('clipboard'),
  'File → Copy link puts a link with the calculation in its fragment on the clipboard and shows it', JSON.stringify([clipboard, dialogLink, said]));
await first.click('#link-dialog button');

// Opened where the page has never been: the same calculation, the fragment taken off the address.
const elsewhere = await browser.createBrowserContext();
const linked = await open(elsewhere, dialogLink);
const linkedShown = await shown(linked);
check(same(linkedShown, calculation), 'the link opens the same calculation in a new browser profile', JSON.stringify(linkedShown));
check((await linked.evaluate(() => location.hash)) === '', 'the link\'s fragment is taken off the address once opened');
await linked.reload();
await linked.waitForFunction(() => document.body.dataset.ready === 'true');
check(same(await shown(linked), calculation), 'and the linked calculation is kept over a reload');

// A link naming a model this catalogue lacks: said, the catalogue as it was, the rest shown.
const code = new URL(dialogLink).hash.slice('#calc='.length);
const recoded = await linked.evaluate((c) => {
  const bytes = atob(c.replace(/-/g, '+').replace(/_/g, '/'));
  const text = bytes.replace(/^"[^"]*"/, '"Nowhere 9"');
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}, code);
await linked.select('#model', '0');
await linked.evaluate((c) => (location.hash = `calc=${c}`), recoded);
const missing = await message(linked);
const missingShown = await shown(linked);
check(missing.includes('no model "Nowhere 9"') && missingShown.models === calculation.models && missingShown.model === start.model &&
  same(missingShown.checked, calculation.checked) && missingShown.aspect === calculation.aspect,
  'a link to a model the catalogue lacks says so, adds none and keeps the rest', JSON.stringify([missing, missingShown]));

// A broken link changes nothing.
await linked.evaluate(() => (location.hash = 'calc=not*a*code'));
const broken = await message(linked);
check(broken === 'The link holds no calculation that can be opened.' && same(await shown(linked), missingShown),
  'a broken link says it holds no calculation and changes nothing', broken);
await elsewhere.close();

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} link checks failed` : 'link checks passed');
process.exit(checks.failures ? 1 : 0);
