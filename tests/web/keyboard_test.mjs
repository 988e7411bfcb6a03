// The page by keyboard alone: the menus as menu buttons (arrows, Home, End, Enter, Esc, Tab), Esc
// closing each dialog with the focus back where it was, the compare table's headers and rows,
// Ctrl+O, Ctrl+S, Ctrl+P and the menus' access keys. A screenshot of a menu opened by keyboard goes to build-web/screenshots.
// usage: node tests/web/keyboard_test.mjs
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root, withoutFilePickers } from './harness.mjs';

const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('keyboard');
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 800 });
await withoutFilePickers(page);
const problems = [];
page.on('pageerror', (e) => problems.push(e.message));
await page.goto(url);
await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
await page.evaluate(() => (window.print = () => (document.body.dataset.printed = 'true')));

// What has the focus, in words: a menu's title or entry by its text, a box by its id.
const focused = () => page.evaluate(() => {
  const el = document.activeElement;
  if (!el || el === document.body) return 'body';
  if (el.closest('#cmp-table')) return `${el.tagName.toLowerCase()} ${el.tagName === 'TR' ? el.cells[el.closest('table').querySelector('th[data-key="model"]').cellIndex].textContent : el.textContent}`;
  return el.id || el.textContent.trim();
});
const press = async (...keys) => {
  for (const key of keys) await page.keyboard.press(key);
};
const chord = async (modifiers, key) => {
  for (const m of modifiers) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of [...modifiers].reverse()) await page.keyboard.up(m);
};
const expanded = () => page.$$eval('.menu-title', (t) => t.map((x) => `${x.getAttribute('aria-haspopup')}:${x.getAttribute('aria-expanded')}`));
const openMenus = () => page.$$eval('.menu.open, .submenu.open', (m) => m.length);
// Down the open menu to the entry whose text starts so.
async function downTo(text) {
  for (let i = 0; i < 20 && !(await focused()).startsWith(text); i++) await press('ArrowDown');
}

// The menus.
await press('Tab');
check((await focused()) === 'File', 'Tab from the page\'s start reaches the File menu', await focused());
check(JSON.stringify(await expanded()) === JSON.stringify(['menu:false', 'menu:false', 'menu:false']), 'each menu button says it opens a menu, closed');
await press('Enter');
await page.screenshot({ path: join(root, 'build-web/screenshots/keyboard-menu.png'), clip: { x: 0, y: 0, width: 700, height: 300 } });
const steps = [await focused()];
for (const key of ['ArrowDown', 'ArrowUp', 'ArrowUp', 'Home', 'End']) {
  await press(key);
  steps.push(await focused());
}
check(JSON.stringify(steps) === JSON.stringify(['Open Calculate', 'Save Calculate', 'Open Calculate', 'Copy link', 'Open Calculate', 'Copy link']),
  'Enter opens a menu on its first entry; the arrows, Home and End move in it, round the ends', JSON.stringify(steps));
check((await expanded())[0] === 'menu:true', 'the open menu\'s button says so');
await press('Escape');
check((await openMenus()) === 0 && (await focused()) === 'File' && (await expanded())[0] === 'menu:false', 'Esc closes the menu, the focus back on its title');
await press('ArrowRight');
check((await focused()) === 'Option', 'the right arrow moves to the next menu\'s title', await focused());
await press('ArrowDown');
const optionFirst = await focused();
await press('ArrowRight');
const aboutFirst = await focused();
await press('ArrowLeft');
check(optionFirst === 'Select model info file...' && aboutFirst === 'About' && (await focused()) === optionFirst,
  'in a menu the side arrows move to the menu beside it', JSON.stringify([optionFirst, aboutFirst, await focused()]));
await downTo('Aspect ratio');
await press('ArrowRight');
const submenuOpen = await page.$eval('.submenu-title[data-text="mnuOptionAspect"]', (e) => e.getAttribute('aria-expanded'));
const firstRatio = await focused();
await press('ArrowLeft');
const backOnTitle = await focused();
await press('ArrowRight', 'ArrowDown', 'ArrowDown');
const ratio = await focused();
await press('Enter');
check(submenuOpen === 'true' && backOnTitle === 'Aspect ratio' && ratio === '16 : 9' &&
  (await page.$eval('#aspect-caption', (e) => e.textContent)) === '16 : 9',
  'a submenu opens on the right arrow, closes on the left, and Enter picks its entry', JSON.stringify([submenuOpen, firstRatio, backOnTitle, ratio]));
// The focus goes back a task after the choice.
await page.waitForFunction(() => !document.activeElement?.closest('.menu-items'), { timeout: 10000 }).catch(() => {});
check((await openMenus()) === 0 && (await focused()) === 'Option', 'after a choice the menus close and the focus is back on the title', await focused());
await press('Enter', 'Tab');
check((await openMenus()) === 0 && (await focused()) !== 'body', 'Tab out of an open menu closes it', await focused());

// Dialogs: Esc closes each one, the focus back where it was.
const dialogs = [];
for (const [menu, entry, dialog] of [['Option', 'Compare models', 'compare-dialog'], ['Option', 'Room', 'room-dialog'], ['About', 'About', 'about-dialog']]) {
  await page.focus('#box-diagonal');
  await press('Tab');
  await page.focus(`.menu-title[data-menu="${menu === 'Option' ? 'mnuOption' : 'mnuAbout'}"]`);
  await press('Enter');
  await downTo(entry);
  await press('Enter');
  await page.waitForSelector(`#${dialog}[open]`);
  const inside = await page.evaluate((id) => document.getElementById(id).contains(document.activeElement), dialog);
  await press('Escape');
  // A dialog's close event comes a moment after the key.
  await page.waitForFunction((id) => !document.getElementById(id).contains(document.activeElement), { timeout: 10000 }, dialog).catch(() => {});
  dialogs.push([dialog, inside, await page.$eval(`#${dialog}`, (e) => e.open), await focused()]);
}
check(dialogs.every(([, inside, open, at], i) => inside && !open && at === ['Option', 'Option', 'About'][i]),
  'Compare, Room and About open with the focus inside, and Esc closes them with the focus back on the menu', JSON.stringify(dialogs));

// The compare table: headers sort on Enter and Space, rows picked with Enter, arrows between them.
await page.focus('.menu-title[data-menu="mnuOption"]');
await press('Enter');
await downTo('Compare models');
await press('Enter');
await page.waitForSelector('#compare-dialog[open] tbody tr');
const reachable = await page.$$eval('#cmp-table th, #cmp-table tbody tr', (cells) => cells.every((c) => c.tabIndex === 0));
await page.focus('#cmp-table th[data-key="model"]');
await press('Enter');
const up = await page.$eval('#cmp-table th[data-key="model"]', (e) => e.getAttribute('aria-sort'));
await press(' ');
const down = await page.$eval('#cmp-table th[data-key="model"]', (e) => e.getAttribute('aria-sort'));
const names = await page.$$eval('#cmp-table tbody tr', (r) => r.map((x) => x.cells[x.closest('table').querySelector('th[data-key="model"]').cellIndex].textContent));
check(reachable && up === 'ascending' && down === 'descending' && (await focused()).startsWith('th ') &&
  JSON.stringify(names) === JSON.stringify([...names].sort((a, b) => b.localeCompare(a))),
  'the compare headers are reached and sort on Enter, then on Space the other way, keeping the focus', JSON.stringify([reachable, up, down, await focused()]));
await page.focus('#cmp-table tbody tr');
await press('ArrowDown');
const second = await focused();
await press('Enter');
const picked = await page.$eval('#model', (e) => e.selectedOptions[0].textContent);
check(second === `tr ${names[1]}` && picked === names[1] && (await focused()) === `tr ${names[1]}`,
  'the down arrow moves to the next row, Enter picks its model and keeps the focus there', JSON.stringify([second, picked, await focused()]));
await press('Escape');

// The window's shortcuts, from a box.
await page.focus('#box-diagonal');
await chord(['Control'], 's');
await page.waitForSelector('#name-dialog[open]', { timeout: 10000 }).catch(() => {});
const named = await page.$eval('#name-dialog', (e) => e.open);
await press('Escape');
check(named && (await focused()) === 'box-diagonal', 'Ctrl+S saves (the name asked for an untitled calculation); Esc gives the focus back to the box',
  JSON.stringify([named, await focused()]));
const chooser = page.waitForFileChooser({ timeout: 10000 }).then(() => true, () => false);
await chord(['Control'], 'o');
check(await chooser, 'Ctrl+O opens a calculation');
await chord(['Control'], 'p');
check((await page.evaluate(() => document.body.dataset.printed)) === 'true' && (await page.$$eval('#details tr', (r) => r.length)) > 5,
  'Ctrl+P prints with the details');

// The menus' access keys, from a box: Alt and a title's letter opens its menu on its first entry,
// an entry's letter picks it (a submenu's opens it); a letter no entry has does nothing.
await page.focus('#box-diagonal');
await chord(['Alt'], 'o');
const altOpened = [await openMenus(), await focused()];
await page.screenshot({ path: join(root, 'build-web/screenshots/keyboard-access-key.png'), clip: { x: 0, y: 0, width: 700, height: 400 } });
await press('q');
const unknownLetter = [await openMenus(), await focused()];
await press('l');
const languages = await focused();
await chord(['Alt'], 'a');
const about = [await openMenus(), await focused()];
await press('Escape');
await page.focus('#box-diagonal');
await chord(['Alt'], 'o');
await press('r');
await page.waitForSelector('#room-dialog[open]', { timeout: 10000 }).catch(() => {});
const room = await page.$eval('#room-dialog', (e) => e.open);
await press('Escape');
await page.waitForFunction(() => !document.getElementById('room-dialog').contains(document.activeElement), { timeout: 10000 }).catch(() => {});
check(JSON.stringify(altOpened) === JSON.stringify([1, 'Select model info file...']) &&
  JSON.stringify(unknownLetter) === JSON.stringify(altOpened) && languages === 'English' &&
  JSON.stringify(about) === JSON.stringify([1, 'About']) && room && (await focused()) === 'box-diagonal',
  'Alt+O opens Option, L its Language submenu, Alt+A moves to About, Alt+O then R opens Room; Esc gives the focus back to the box',
  JSON.stringify([altOpened, unknownLetter, languages, about, room, await focused()]));
await page.focus('#box-diagonal');
const opens = page.waitForFileChooser({ timeout: 10000 }).then(() => true, () => false);
await chord(['Alt'], 'f');
await press('o');
check(await opens, 'Alt+F then O opens a calculation');
// Every menu entry by keyboard alone, from a box: Alt and the menu's letter, the arrows to the
// entry (into a submenu on the right arrow), Enter; then whatever it opened answered by keys.
// The languages come last, English the very last, so that the others run in English.
const entryAt = (where) => page.evaluate(({ menu, at, inner }) => {
  const own = (list) => [...list.children].filter((c) => c.matches('button, .submenu'));
  const m = document.querySelectorAll('.menu')[menu];
  const item = own(m.querySelector('.menu-items'))[at];
  const entry = inner === undefined ? item : own(item.querySelector('.menu-items'))[inner];
  return { key: m.querySelector('.menu-title').dataset.key, text: entry.textContent, language: entry.dataset.language };
}, where);
const places = await page.evaluate(() => [...document.querySelectorAll('.menu')].flatMap((m, menu) => {
  const own = (list) => [...list.children].filter((c) => c.matches('button, .submenu'));
  return own(m.querySelector('.menu-items')).flatMap((item, at) => item.matches('.submenu')
    ? own(item.querySelector('.menu-items')).map((sub, inner) => ({ menu, at, inner, language: sub.dataset.language ?? '' }))
    : [{ menu, at, language: '' }]);
}));
const rank = (p) => (p.language === '' ? 0 : p.language === 'en' ? 2 : 1);
const entries = places.sort((a, b) => rank(a) - rank(b));
const openDialogId = () => page.evaluate(() => [...document.querySelectorAll('dialog[open]')].at(-1)?.id ?? '');
const untilClosed = (id) => page.waitForFunction((d) => !document.getElementById(d).open, { timeout: 10000 }, id).catch(() => {});
const done = [];
const models = () => page.$$eval('#model option', (o) => o.length);
const modelsBefore = await models();
for (const place of entries) {
  const entry = { ...place, ...(await entryAt(place)) };
  await page.focus('#box-diagonal');
  await chord(['Alt'], entry.key);
  for (let i = 0; i < entry.at; i++) await press('ArrowDown');
  if (entry.inner !== undefined) {
    await press('ArrowRight');
    for (let i = 0; i < entry.inner; i++) await press('ArrowDown');
  }
  const reached = await focused();
  // Timed from the Enter that may open it: the keys before it take long on a loaded machine.
  const chooser = page.waitForFileChooser({ timeout: 700 }).catch(() => null);
  await press('Enter');
  const picker = await chooser;
  if (picker) await picker.cancel();
  // The focus leaves the menu a task after the choice.
  await page.waitForFunction(() => !document.activeElement?.closest('.menu-items'), { timeout: 10000 }).catch(() => {});
  const dialog = await openDialogId();
  const inside = dialog && await page.evaluate((d) => document.getElementById(d).contains(document.activeElement), dialog);
  // Each dialog answered as its user would: a name typed, a ratio typed, a question declined,
  // the rest closed with Esc.
  if (dialog === 'name-dialog') {
    await page.keyboard.type('keyboard');
    await press('Enter');
  } else if (dialog === 'aspect-dialog') {
    await page.keyboard.type('2.4');
    await press('Tab');
    await page.keyboard.type('1');
    await press('Enter');
  } else if (dialog === 'confirm-dialog' || dialog === 'message-dialog') {
    await press('Enter');
  } else if (dialog) {
    await press('Escape');
  }
  if (dialog) await untilClosed(dialog);
  // A message the answer brought (a saved file has none) is read and closed too.
  const after = await openDialogId();
  if (after === 'message-dialog') {
    await press('Enter');
    await untilClosed(after);
  }
  // The focus comes back a moment after a dialog's close or a cancelled chooser.
  await page.waitForFunction(() => !document.activeElement.closest('#menubar, dialog'), { timeout: 10000 }).catch(() => {});
  const language = await page.evaluate(() => document.documentElement.lang);
  done.push({ entry: entry.text, reached, outcome: picker ? 'file chooser' : dialog || language, inside: !dialog || inside,
    after: await openDialogId(), focus: await focused(), menus: await openMenus() });
}
const outcomes = Object.fromEntries(done.map((d) => [d.entry, d.outcome]));
const Expected = { 'Open Calculate': 'file chooser', 'Save Calculate': 'name-dialog', 'SaveAs Calculate': 'name-dialog',
  'Select model info file...': 'file chooser', 'Add a model…': 'model-dialog', 'Remove model…': 'confirm-dialog',
  'Other…': 'aspect-dialog', 'Compare models…': 'compare-dialog', 'Room…': 'room-dialog', About: 'about-dialog', Deutsch: 'de', Français: 'fr', Español: 'es', English: 'en' };
const wrong = Object.entries(Expected).filter(([entry, outcome]) => !(entry in outcomes) || outcomes[entry] !== outcome);
const astray = done.filter((d) => d.reached !== d.entry || !d.inside || d.after !== '' || d.menus !== 0 || d.focus !== 'box-diagonal');
check(done.length >= 15 && wrong.length === 0 && astray.length === 0,
  `every menu entry (${done.length}) is reached and chosen by keyboard, its dialog answered by keys, the focus back in the box after it`,
  JSON.stringify({ wrong, astray }));
check((await page.$eval('#aspect-caption', (e) => e.textContent)) === '2.4 : 1' && (await models()) === modelsBefore,
  'by keyboard the other ratio is typed and taken, and declining Remove model keeps the model');

// Compare models and Add a model by their letters; then, in each language, every menu's entries
// carry access keys of their own (only the specified entry without one, the ratios and the
// languages go without).
const byLetter = [];
for (const [letter, dialog] of [['c', 'compare-dialog'], ['d', 'model-dialog']]) {
  await page.focus('#box-diagonal');
  await chord(['Alt'], 'o');
  await press(letter);
  await page.waitForSelector(`#${dialog}[open]`, { timeout: 10000 }).catch(() => {});
  byLetter.push(await page.$eval(`#${dialog}`, (e) => e.open));
  await press('Escape');
  await untilClosed(dialog);
}
check(byLetter.every(Boolean), 'Alt+O then C opens Compare models, then D Add a model', JSON.stringify(byLetter));

// Add a model's offset conventions are one radio group: one Tab stop (the chosen button, the first
// while none is), the arrows move round it and choose.
await page.focus('#box-diagonal');
await chord(['Alt'], 'o');
await press('d');
await page.waitForSelector('#model-dialog[open]', { timeout: 10000 });
await page.select('#m-offsets', 'Percent');
const convention = () => page.evaluate(() => {
  const el = document.activeElement;
  const chosen = document.querySelector('#m-convention [aria-checked="true"]')?.dataset.convention ?? 'none';
  return `${el.closest('#m-convention') ? el.dataset.convention : 'out'}/${chosen}`;
});
const walk = [];
await page.focus('#m-percent2');
for (const keys of [['Tab'], ['Tab'], [['Shift'], 'Tab'], ['ArrowRight'], ['ArrowRight'], ['ArrowLeft'], ['ArrowDown'], [' '], ['Tab'], [['Shift'], 'Tab']]) {
  if (Array.isArray(keys[0])) await chord(...keys);
  else await press(...keys);
  walk.push(await convention());
}
check(JSON.stringify(walk) === JSON.stringify(['AboveBottomEdge/none', 'out/none', 'AboveBottomEdge/none', 'FromAxis/FromAxis',
  'AboveBottomEdge/AboveBottomEdge', 'FromAxis/FromAxis', 'AboveBottomEdge/AboveBottomEdge', 'AboveBottomEdge/AboveBottomEdge',
  'out/AboveBottomEdge', 'AboveBottomEdge/AboveBottomEdge']),
'the offset conventions are one Tab stop, the arrows move round them and choose, Tab comes back to the chosen one', JSON.stringify(walk));
await press('ArrowRight', 'Tab');
await chord(['Shift'], 'Tab');
check((await convention()) === 'FromAxis/FromAxis', 'Shift+Tab comes back to the second convention once it is chosen', await convention());
await press('Escape');
await untilClosed('model-dialog');
const keyFaults = () => page.evaluate(() => {
  const found = [];
  const lists = [[...document.querySelectorAll('.menu-title')], ...[...document.querySelectorAll('.menu-items')].map((list) =>
    [...list.children].flatMap((c) => (c.matches('.submenu') ? [c.querySelector('.submenu-title')] : c.matches('button') ? [c] : [])))];
  const aspects = [...document.querySelectorAll('#aspect-menu button')];
  for (const items of lists) {
    const taken = new Map();
    for (const item of items) {
      const keyless = item.matches('[data-action="catalogue"], #language-menu button') || (aspects.includes(item) && item !== aspects.at(-1));
      const key = item.dataset.key;
      if (!key && !keyless) found.push(`no key: ${item.textContent}`);
      else if (key && taken.has(key)) found.push(`${taken.get(key)} and ${item.textContent}: ${key}`);
      if (key) taken.set(key, item.textContent);
    }
  }
  return found;
});
const keysByLanguage = {};
for (const code of ['de', 'fr', 'es', 'en']) {
  await page.$eval(`#language-menu button[data-language="${code}"]`, (e) => e.click());
  await page.waitForFunction((c) => document.documentElement.lang === c, { timeout: 10000 }, code).catch(() => {});
  keysByLanguage[code] = await keyFaults();
}
check(Object.values(keysByLanguage).every((f) => f.length === 0) && (await page.evaluate(() => document.documentElement.lang)) === 'en',
  'in every language each menu\'s entries have access keys of their own', JSON.stringify(keysByLanguage));

check(problems.length === 0, 'no page error', problems.join('; '));

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} keyboard checks failed` : 'keyboard checks passed');
process.exit(checks.failures ? 1 : 0);
