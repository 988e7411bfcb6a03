// The page and each of its dialogs through axe-core, in every shipped language, on a phone held
// upright and sideways and on a desktop: no serious or critical violation. Also what axe cannot
// judge: the results panel lists the tips' figures, its changes are told politely once settled,
// the value boxes are named with their unit and the range boxes apart.
// usage: node tests/web/a11y_test.mjs
import { createRequire } from 'node:module';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root, withoutFilePickers } from './harness.mjs';

const checks = makeChecks();
const { check } = checks;
mkdirSync(join(root, 'build-web/screenshots'), { recursive: true });
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const { work, url, browser, server } = await openSite('a11y');

const Views = [
  ['portrait', { width: 360, height: 740, isMobile: true, hasTouch: true }],
  ['landscape', { width: 740, height: 360, isMobile: true, hasTouch: true }],
  ['desktop', { width: 1280, height: 800 }],
];
const Languages = ['en', 'de', 'fr', 'es'];

async function openPage(viewport) {
  const page = await browser.newPage();
  // axe is put into the page from outside its own files.
  await page.setBypassCSP(true);
  await page.setViewport(viewport);
  // Save as asks the page's own name dialog.
  await withoutFilePickers(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  await page.addScriptTag({ path: axePath });
  return page;
}

// The serious and critical violations as "rule (impact): where".
async function violations(page) {
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
  });
  return found;
}

// A menu entry by its action, clicked as a user would, its menu opened first.
async function choose(page, action) {
  await page.evaluate((a) => {
    const entry = document.querySelector(`[data-action="${a}"]`);
    entry.closest('.menu').querySelector('.menu-title').click();
    entry.click();
  }, action);
}

const closeDialogs = (page) => page.evaluate(() => {
  for (const d of document.querySelectorAll('dialog[open]')) d.close();
});

// Each state to judge: its name, and how to reach it from the page at rest.
const States = [
  ['page', async () => {}],
  ['compare', (page) => choose(page, 'compare').then(() => page.waitForSelector('#compare-dialog[open] tbody tr'))],
  ['room', (page) => choose(page, 'room').then(() => page.waitForSelector('#room-dialog[open]'))],
  ['add a model', (page) => choose(page, 'add-model').then(() => page.waitForSelector('#model-dialog[open]'))],
  // The first model's offsets are a percentage: its offsets' fields are shown.
  ['edit model', (page) => choose(page, 'edit-model').then(() => page.waitForSelector('#model-dialog[open]'))],
  ['remove model', (page) => choose(page, 'remove-model').then(() => page.waitForSelector('#confirm-dialog[open]'))],
  ['other ratio', async (page) => {
    await page.evaluate(() => document.querySelector('#aspect-menu button:last-child').click());
    await page.waitForSelector('#aspect-dialog[open]');
  }],
  ['report details', (page) => choose(page, 'report-details').then(() => page.waitForSelector('#report-dialog[open]'))],
  ['copy link', (page) => choose(page, 'copy-link').then(() => page.waitForSelector('#link-dialog[open]'))],
  ['save as', (page) => choose(page, 'save-as').then(() => page.waitForSelector('#name-dialog[open]'))],
  ['about', (page) => choose(page, 'about').then(() => page.waitForSelector('#about-dialog[open]'))],
  ['a message', async (page) => {
    // A diagonal far above the model's largest: the range message.
    await page.click('#box-diagonal', { clickCount: 3 });
    await page.keyboard.type('100000');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#message-dialog[open]');
  }],
];

const found = [];
for (const [viewName, viewport] of Views) {
  const page = await openPage(viewport);
  for (const language of Languages) {
    await page.evaluate((code) => document.querySelector(`#language-menu [data-language="${code}"]`).click(), language);
    await page.waitForFunction((code) => document.documentElement.lang === code, { timeout: 20000 }, language);
    for (const [stateName, reach] of States) {
      await reach(page);
      for (const v of await violations(page)) found.push(`${viewName} ${language} ${stateName}: ${v}`);
      if (stateName === 'compare' && language === 'en') {
        await page.screenshot({ path: join(root, `build-web/screenshots/a11y-compare-${viewName}.png`) });
      }
      await closeDialogs(page);
    }
  }
  await page.screenshot({ path: join(root, `build-web/screenshots/a11y-${viewName}.png`), fullPage: true });
  // Back to English, kept for the next page before this one goes.
  await page.evaluate(() => document.querySelector('#language-menu [data-language="en"]').click());
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  await page.evaluate(() => navigator.locks.request('projection-calculator.files', () => {}));
  await page.close();
}
check(found.length === 0, 'axe finds no serious or critical violation on the page and its dialogs, in each language and layout', `\n  ${found.join('\n  ')}`);

// What axe cannot judge, on a desktop and a phone.
const desk = await openPage({ width: 1280, height: 800 });
const box = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
});
const name = async (page, selector) => (await page.accessibility.snapshot({ root: await page.$(selector) }))?.name ?? '';
const figures = (page) => page.$$eval('#figures > div', (rows) => rows.map((r) => [r.children[0].textContent, r.children[1].textContent]));
const windowBox = await box(desk, '#window');
const panelBox = await box(desk, '#results');
check(panelBox.left >= windowBox.right && panelBox.right <= 1280 && Math.abs((windowBox.left + panelBox.right) / 2 - 640) < 20,
  'on a desktop the results panel stands beside the window, both centred', JSON.stringify([windowBox, panelBox]));
await desk.click('#box-diagonal', { clickCount: 3 });
await desk.keyboard.type('150');
await desk.keyboard.press('Enter');
const shown = await figures(desk);
const distanceTip = await desk.$eval('#box-distance', (e) => e.dataset.tip);
check(shown.length >= 5 && distanceTip.includes(`${shown[0][0]} ${shown[0][1]}`) &&
  ['Brightness', 'Contrast', 'Seats for a 30', 'Screens at this distance'].every((label) => shown.some(([l]) => l.startsWith(label))),
  'the panel lists the throw ratio as the distance tip gives it, the brightness, contrast, seats and screens at the distance', JSON.stringify(shown));
// A ceiling and a screen height in the Room bring the mounting into the panel.
await choose(desk, 'room');
for (const [field, value] of [['#room-screenBottom', '40'], ['#room-ceiling', '120']]) {
  await desk.click(field, { clickCount: 3 });
  await desk.keyboard.type(value);
  await desk.keyboard.press('Enter');
}
await desk.waitForFunction(() => document.getElementById('box-distance').dataset.tip.includes('Lens centre above the floor'), { timeout: 20000 }).catch(() => {});
await closeDialogs(desk);
const mounted = await figures(desk);
check(mounted.some(([l]) => l.startsWith('Lens centre above the floor')), 'with the room\'s heights the panel lists the mounting', JSON.stringify(mounted));

// Told politely, once the figures settle: a gain typed key by key is one piece of news.
const news = () => desk.$eval('#figures-news', (e) => [e.getAttribute('aria-live'), e.textContent]);
await desk.evaluate(() => {
  window.newsTold = 0;
  new MutationObserver(() => window.newsTold++).observe(document.getElementById('figures-news'), { childList: true, characterData: true, subtree: true });
});
await choose(desk, 'compare');
for (const [field, value] of [['#cmp-from', '1'], ['#cmp-to', '9999']]) {
  await desk.click(field, { clickCount: 3 });
  await desk.keyboard.type(value);
}
await desk.click('#cmp-gain', { clickCount: 3 });
await desk.keyboard.type('1.35', { delay: 60 });
await desk.waitForFunction(() => document.getElementById('figures-news').textContent.includes('gain 1.35'), { timeout: 15000 }).catch(() => {});
const told = await news();
const times = await desk.evaluate(() => window.newsTold);
check(told[0] === 'polite' && times === 1 && told[1].includes('gain 1.35'), 'a gain typed key by key is told politely once, when it has settled', JSON.stringify([told, times]));

// Names: the range boxes apart, the value boxes and offsets with their unit.
const rangeNames = [await name(desk, '#cmp-from'), await name(desk, '#cmp-to')];
check(rangeNames[0] !== rangeNames[1] && /\bfrom\b/.test(rangeNames[0]) && /\bto\b/.test(rangeNames[1]), 'the range boxes are named "from" and "to"', JSON.stringify(rangeNames));
const fitMark = await desk.evaluate(() => {
  const cell = document.querySelector('#cmp-table tr.fits td');
  return cell ? getComputedStyle(cell, '::before').content : 'no fitting row';
});
check(fitMark.startsWith('"✓'), 'a fitting compare row carries a mark, not only a tint', fitMark);
// The cues axe does not measure, each against what it is drawn on (a transparent background
// shows the window's face): the fitting row's mark, a refused box's red, the focus ring on a
// compare row, a value box and a menu title.
await desk.evaluate(() => {
  const luminance = (c) => {
    const v = c.match(/[\d.]+/g).slice(0, 3).map((n) => n / 255).map((x) => (x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4));
    return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
  };
  const face = (c) => (/rgba\(0, 0, 0, 0\)/.test(c) ? getComputedStyle(document.getElementById('window')).backgroundColor : c);
  window.contrastOf = (a, b) => {
    const [x, y] = [luminance(a), luminance(face(b))].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
  };
  window.focusContrast = (el) => window.contrastOf(getComputedStyle(el).outlineColor, getComputedStyle(el).backgroundColor);
});
const cues = await desk.evaluate(() => {
  const out = {};
  const cell = document.querySelector('#cmp-table tr.fits td');
  out.fitsMark = window.contrastOf(getComputedStyle(cell, '::before').color, getComputedStyle(cell).backgroundColor);
  const from = document.getElementById('cmp-from');
  from.classList.add('refused');
  out.refused = window.contrastOf(getComputedStyle(from).color, getComputedStyle(from).backgroundColor);
  from.classList.remove('refused');
  const row = document.querySelector('#cmp-table tbody tr');
  row.focus();
  out.rowFocus = window.contrastOf(getComputedStyle(row).outlineColor, getComputedStyle(row.cells[0]).backgroundColor);
  return out;
});
await closeDialogs(desk);
await desk.focus('#box-distance');
cues.boxFocus = await desk.$eval('#box-distance', (e) => window.focusContrast(e));
await desk.keyboard.down('Alt');
await desk.keyboard.press('o');
await desk.keyboard.up('Alt');
await desk.keyboard.press('Escape');
cues.titleFocus = await desk.evaluate(() => window.focusContrast(document.activeElement));
const faint = Object.entries(cues).filter(([, r]) => !(r >= 4.5));
check(faint.length === 0, 'the fitting mark, a refusal\'s red and the focus ring stand at 4.5 : 1 or more against their backgrounds', JSON.stringify(cues));
const inches = [await name(desk, '#box-distance'), await name(desk, '#offset0')];
await desk.click('#opt-units-cm');
// The second offset is hidden for a model with one: its name as its labels give it.
const labelled = (selector) => desk.$eval(selector, (e) => e.getAttribute('aria-labelledby').split(' ').map((id) => document.getElementById(id).textContent).join(' '));
const centimeters = [await name(desk, '#box-diagonal'), await labelled('#offset1')];
check(/Distance.*inches/s.test(inches[0]) && /Offset.*inches/s.test(inches[1]) && /Diagonal.*centimeters/s.test(centimeters[0]) &&
  /Offset.*second offset.*centimeters/s.test(centimeters[1]), 'the value boxes and offsets are named with their caption and unit', JSON.stringify([inches, centimeters]));
// The room's boxes likewise: the light in lux, the lengths in the unit in use, in the language's
// words (German's "Zentimeter", not the box's short "cm").
const roomNames = async () => {
  await choose(desk, 'room');
  await desk.waitForSelector('#room-dialog[open]');
  const names = [];
  for (const field of ['ambientLux', 'nearestSeat', 'farthestSeat', 'screenBottom', 'ceiling', 'headHeight']) names.push(await name(desk, `#room-${field}`));
  await closeDialogs(desk);
  return names;
};
const RoomCaptions = { en: ['Ambient light on the screen lux', 'Nearest seat', 'Farthest seat', 'Screen\'s bottom edge above the floor', 'Ceiling height', 'Seated viewer\'s head height'],
  de: ['Umgebungslicht auf der Leinwand Lux', 'Vorderster Sitzplatz'] };
const roomNamed = { en: await roomNames() };
await desk.$eval('#language-menu button[data-language="de"]', (e) => e.click());
await desk.waitForFunction(() => document.documentElement.lang === 'de', { timeout: 10000 }).catch(() => {});
roomNamed.de = await roomNames();
await desk.$eval('#language-menu button[data-language="en"]', (e) => e.click());
await desk.waitForFunction(() => document.documentElement.lang === 'en', { timeout: 10000 }).catch(() => {});
const unitWords = { en: 'centimeters', de: 'Zentimeter' };
const misnamed = Object.entries(roomNamed).flatMap(([code, names]) => names.filter((n, i) =>
  i === 0 ? n !== RoomCaptions[code][0] : !(n === `${RoomCaptions[code][i] ?? n.replace(/ \S+$/, '')} ${unitWords[code]}`)));
check(misnamed.length === 0, 'the room\'s boxes are named with their caption and unit, lux and the length unit in the language\'s words', JSON.stringify(roomNamed));

// Add a model's chosen convention is shown by its border, tint and tick, not by an outline, so
// that the focus ring, outside the border, shows the focus on the chosen button as on the other.
await choose(desk, 'add-model');
await desk.waitForSelector('#model-dialog[open]');
await desk.select('#m-offsets', 'Percent');
await desk.click('#m-convention [data-convention="FromAxis"]');
const conventionLook = () => desk.evaluate(() => Object.fromEntries([...document.querySelectorAll('#m-convention button')].map((b) => {
  const s = getComputedStyle(b);
  const tick = getComputedStyle(b, '::after');
  const dialog = getComputedStyle(document.getElementById('model-dialog')).backgroundColor;
  return [b.dataset.convention, {
    focused: b.matches(':focus-visible'), outline: s.outlineStyle === 'none' ? 'none' : `${s.outlineStyle} ${s.outlineWidth} ${s.outlineColor}`,
    offset: parseFloat(s.outlineOffset), ring: window.contrastOf(s.outlineColor, dialog), tick: tick.content !== 'none',
    tickContrast: window.contrastOf(tick.borderRightColor, s.backgroundColor), border: window.contrastOf(s.borderTopColor, dialog),
    shadow: s.boxShadow, fill: s.backgroundColor,
  }];
})));
await desk.keyboard.press('ArrowLeft');
await desk.keyboard.press('ArrowRight');
const chosenFocused = await conventionLook();
await desk.keyboard.press('ArrowRight');
const otherFocused = await conventionLook();
const [chosen, other] = [chosenFocused.FromAxis, chosenFocused.AboveBottomEdge];
const lookFaults = [
  !chosen.focused && 'the chosen button has not the focus',
  chosen.outline !== otherFocused.AboveBottomEdge.outline && 'the focus ring differs on the chosen button',
  !(chosen.offset >= 0) && 'the focus ring is inside the border',
  !(chosen.ring >= 3) && 'the focus ring is faint',
  other.outline !== 'none' && 'an unfocused button has an outline',
  (!chosen.tick || other.tick) && 'the tick is not on the chosen button alone',
  !(chosen.tickContrast >= 3 && chosen.border >= 3) && 'the chosen button\'s tick or border is faint',
  chosen.shadow === other.shadow && chosen.fill === other.fill && 'the chosen button looks like the other',
].filter(Boolean);
check(lookFaults.length === 0, 'the chosen convention is shown by a border, tint and tick at 3 : 1, the focus ring outside it, as on the other button',
  JSON.stringify({ lookFaults, chosenFocused, otherFocused }));
await desk.screenshot({ path: join(root, 'build-web/screenshots/model-convention-focus.png') });
await closeDialogs(desk);

// Collapsed, the panel gives the window its room.
const before = (await box(desk, '#window')).right - (await box(desk, '#window')).left;
await desk.click('#results summary');
await desk.waitForFunction((w) => document.getElementById('window').getBoundingClientRect().width > w, { timeout: 20000 }, before).catch(() => {});
const after = await box(desk, '#window');
const listHidden = await desk.$eval('#figures', (e) => !e.checkVisibility());
check(listHidden && after.right - after.left > before && after.right <= (await box(desk, '#results')).left,
  'the panel collapses, and the window grows into the room it gave', JSON.stringify([before, after]));
await desk.click('#results summary');
await desk.close();

const phone = await openPage({ width: 360, height: 740, isMobile: true, hasTouch: true });
const under = [await box(phone, '#draw2'), await box(phone, '#results'), await box(phone, '#box-distance')];
check(under[1].top >= under[0].bottom && under[1].bottom <= under[2].top, 'on a phone the panel comes under the diagrams, above the boxes', JSON.stringify(under));
await phone.close();

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} accessibility checks failed` : 'accessibility checks passed');
process.exit(checks.failures ? 1 : 0);
