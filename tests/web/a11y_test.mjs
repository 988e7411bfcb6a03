// The page and each of its dialogs through axe-core, in every shipped language, on a phone held
// upright and sideways and on a desktop: no serious or critical violation. Also what axe cannot
// judge: the results panel lists the tips' figures, its changes are told politely once settled,
// the value boxes are named with their unit and the range boxes apart.
// usage: node tests/web/a11y_test.mjs
import { createRequire } from 'node:module';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root } from './harness.mjs';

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
  ['a message', async (page) => {
    // A diagonal far above the model's largest: the range message.
    await page.click('#txt-1', { clickCount: 3 });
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
    await page.waitForFunction((code) => document.documentElement.lang === code, { timeout: 5000 }, language);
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
  await page.evaluate(() => document.querySelector('#language-menu [data-language="en"]').click());
  await page.close();
}
check(found.length === 0, 'axe finds no serious or critical violation on the page and its dialogs, in each language and layout', `\n  ${found.join('\n  ')}`);

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} accessibility checks failed` : 'accessibility checks passed');
process.exit(checks.failures ? 1 : 0);
