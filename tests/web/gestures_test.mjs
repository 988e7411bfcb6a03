// The gesture corpus (tests/data/gestures.txt) on the page in headless Chromium, each script in a
// browser context of its own: boxes found by their labels, options, menus and the model list by
// their texts, clicked and typed as a user does. The window and the headless session replay the
// same scripts with the same expectations.
// usage: node tests/web/gestures_test.mjs
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root } from './harness.mjs';

// The boxes in the order "expect boxes" lists them, by their labels.
const BoxLabels = ['Projection Distance', 'Screen Size Diagonal', 'Width', 'Height'];
const Parts = ['boxes', 'offsets', 'checked', 'ratio', 'model', 'focus', 'message'];

const tidy = (text) => text.replace(/\s+/g, ' ').trim();

// The scripts as { name, steps: [{ verb, target, text, line }] }; a line it can't read throws.
function readScripts(path) {
  const scripts = [];
  readFileSync(path, 'utf8').split(/\r?\n/).forEach((raw, index) => {
    const line = tidy(raw);
    const number = index + 1;
    if (!line || line.startsWith('#')) return;
    const [verb, ...words] = line.split(' ');
    const rest = words.join(' ');
    const refuse = (why) => new Error(`gestures line ${number}: ${why}: ${line}`);
    if (verb === 'script') return scripts.push({ name: rest, steps: [] });
    if (!scripts.length) throw refuse('a step before the first script');
    const step = { verb, target: '', text: '', line: number };
    if (verb === 'enter' || verb === 'leave') {
      if (rest) throw refuse('takes nothing after it');
    } else if (verb === 'type') {
      if (words.length < 2) throw refuse('needs a label and a text');
      step.target = words.slice(0, -1).join(' ');
      step.text = words.at(-1);
    } else if (['menu', 'option', 'pick'].includes(verb)) {
      if (!rest) throw refuse('needs what it clicks');
      step.target = rest;
    } else if (verb === 'expect') {
      [step.target] = words;
      step.text = words.slice(1).join(' ');
      if (!Parts.includes(step.target)) throw refuse('no such part');
      if (!step.text) throw refuse('needs the text expected');
    } else {
      throw refuse('no such gesture');
    }
    scripts.at(-1).steps.push(step);
  });
  for (const s of scripts) {
    if (!s.steps.some((x) => x.verb === 'expect')) throw new Error(`gestures: the script "${s.name}" expects nothing`);
  }
  return scripts;
}

// The visible element of the selector whose text is this.
async function byText(page, selector, text) {
  for (const handle of await page.$$(selector)) {
    const [shown, visible] = await handle.evaluate((e) => [e.textContent, e.checkVisibility()]);
    if (visible && tidy(shown) === text) return handle;
  }
  throw new Error(`no ${selector} says "${text}"`);
}

async function labelled(page, label) {
  const id = await page.$$eval('label[for]', (labels, text) =>
    labels.find((l) => l.textContent.replace(/\s+/g, ' ').trim() === text)?.htmlFor, label);
  if (!id) throw new Error(`nothing is labelled "${label}"`);
  return `#${id}`;
}

async function focusedBox(page) {
  const label = await page.evaluate(() => {
    const id = document.activeElement?.id;
    const l = id && document.querySelector(`label[for="${id}"]`);
    return l ? l.textContent.replace(/\s+/g, ' ').trim() : '';
  });
  return BoxLabels.includes(label) ? label : 'none';
}

// The messages shown and not yet expected, each answered with OK as it comes.
let messages = [];
async function answerMessages(page) {
  let answered = false;
  while (await page.$('#message-dialog[open]')) {
    messages.push(await page.$eval('#message-text', (e) => e.textContent));
    await page.click('#message-dialog button');
    await page.waitForFunction(() => !document.getElementById('message-dialog').open, { timeout: 20000 });
    answered = true;
  }
  return answered;
}

const gestures = {
  // A message the click showed (leaving a box) is answered before typing, over the text again.
  async type(page, { target, text }) {
    const box = await labelled(page, target);
    await page.click(box, { clickCount: 3 });
    if (await answerMessages(page)) await page.click(box, { clickCount: 3 });
    await page.keyboard.type(text);
  },
  async enter(page) {
    if ((await focusedBox(page)) === 'none') throw new Error('no box has the focus');
    await page.keyboard.press('Enter');
  },
  async leave(page) {
    if ((await focusedBox(page)) === 'none') throw new Error('no box has the focus');
    await page.keyboard.press('Tab');
  },
  // With the mouse: the menu's title clicked, each submenu hovered, the entry clicked.
  async menu(page, { target }) {
    const [title, ...entries] = target.split('/');
    await (await byText(page, '.menu-title', title)).click();
    for (const submenu of entries.slice(0, -1)) await (await byText(page, '.menu.open .submenu-title', submenu)).hover();
    await (await byText(page, '.menu.open .menu-items button', entries.at(-1))).click();
  },
  async option(page, { target }) {
    await (await (await byText(page, 'label.radio', target)).$('input')).click();
  },
  // The list takes the focus, as a click on it does, then the model is chosen.
  async pick(page, { target }) {
    const list = await labelled(page, 'Model');
    const value = await page.$$eval(`${list} option`, (o, name) => o.find((x) => x.textContent === name)?.value, target);
    if (value === undefined) throw new Error(`no model "${target}" in the list`);
    await page.focus(list);
    await page.select(list, value);
  },
};

async function shown(page, part) {
  if (part === 'focus') return focusedBox(page);
  if (part === 'message') {
    const since = messages.join(' / ');
    messages = [];
    return since || 'none';
  }
  if (part === 'boxes') {
    const values = [];
    for (const label of BoxLabels) values.push(await page.$eval(await labelled(page, label), (e) => e.value));
    return values.join(' ');
  }
  if (part === 'model') return page.$eval(await labelled(page, 'Model'), (e) => e.selectedOptions[0]?.textContent ?? 'none');
  return page.evaluate((which) => {
    const text = (e) => e.textContent.replace(/\s+/g, ' ').trim();
    if (which === 'ratio') return text(document.getElementById('aspect-caption'));
    if (which === 'checked') return [...document.querySelectorAll('label.radio')].filter((l) => l.querySelector('input').checked).map(text).join(', ');
    const [first, second] = ['offset0', 'offset1'].map((id) => document.getElementById(id));
    return second.hidden ? text(first) : `${text(first)} ~ ${text(second)}`;
  }, part);
}

const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('gestures');
for (const script of readScripts(join(root, 'tests/data/gestures.txt'))) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  const misses = [];
  messages = [];
  try {
    for (const step of script.steps) {
      if (step.verb !== 'expect') {
        await gestures[step.verb](page, step);
        await answerMessages(page);
        continue;
      }
      const now = await shown(page, step.target);
      if (now !== step.text) misses.push(`line ${step.line}: ${step.target} expected "${step.text}", shown "${now}"`);
    }
    const unexpected = await shown(page, 'message');
    if (unexpected !== 'none') misses.push(`a message no line expects: "${unexpected}"`);
  } catch (e) {
    misses.push(e.message);
  }
  misses.push(...problems);
  check(misses.length === 0, script.name, misses.join('; '));
  await context.close();
}

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
if (checks.failures) {
  console.log(`${checks.failures} gesture script(s) failed`);
  process.exit(1);
}
console.log('gesture scripts passed');
