// Every dialog of the page in view: inside the viewport wherever the page was scrolled, scrolling
// inside itself when it is taller, the compare table's columns without a sideways scroll at
// 1280 px, the text scaled as the window is. Screenshots go to build-web/screenshots.
// usage: node tests/web/dialogs_test.mjs
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root } from './harness.mjs';

const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('dialogs');

// Each dialog by its menu entry, and a line of its text (12 px, as the window's captions).
const Dialogs = [['compare', 'mnuOption', 'compare-dialog', '#cmp-range-caption'], ['room', 'mnuOption', 'room-dialog', 'label[for="room-gain"]'],
  ['add-model', 'mnuOption', 'model-dialog', 'label[for="m-name"]'], ['about', 'mnuAbout', 'about-dialog', '#about-dialog button']];

// Where the dialog is, whether its last part can be scrolled into view inside it, and its text
// size against the window's.
function measure(id, textPart) {
  const dialog = document.getElementById(id);
  const r = dialog.getBoundingClientRect();
  const last = [...dialog.querySelectorAll('tbody tr, button, input, select, p')].at(-1);
  last.scrollIntoView({ block: 'nearest' });
  const l = last.getBoundingClientRect();
  const scroller = dialog.querySelector('.table-scroll');
  const zoom = Number(getComputedStyle(document.documentElement).getPropertyValue('--zoom')) || 1;
  const line = (el) => {
    const range = document.createRange();
    range.selectNodeContents(el);
    return range.getClientRects()[0].height;
  };
  return {
    inside: r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5,
    lastInView: l.top >= r.top - 0.5 && l.bottom <= r.bottom + 0.5 && l.bottom <= innerHeight + 0.5,
    sideways: scroller ? scroller.scrollWidth - scroller.clientWidth : 0,
    textScale: line(dialog.querySelector(textPart)) / line(document.getElementById('lbl-offset')),
    rect: [r.left, r.top, r.right, r.bottom].map(Math.round),
    zoom,
  };
}

// Compare and Room at the window's foot, in at most 55 % of the height: the compare dialog itself
// does not scroll, its table does, under its headers, the range boxes in view; the room's first
// figures are in view beside (or below) its fields, unscrolled.
function docked(id) {
  const dialog = document.getElementById(id);
  const r = dialog.getBoundingClientRect();
  const within = (el) => {
    const e = el.getBoundingClientRect();
    return e.top >= r.top - 0.5 && e.bottom <= r.bottom + 0.5;
  };
  const out = { share: r.height / innerHeight };
  if (id === 'compare-dialog') {
    const scroller = dialog.querySelector('.table-scroll');
    out.dialogScrolls = dialog.scrollHeight > dialog.clientHeight + 1;
    out.tableScrolls = scroller.scrollHeight > scroller.clientHeight;
    scroller.scrollTop = scroller.scrollHeight;
    const box = scroller.getBoundingClientRect();
    const head = scroller.querySelector('thead th').getBoundingClientRect();
    const last = scroller.querySelector('tbody tr:last-child').getBoundingClientRect();
    out.underHeaders = head.top >= box.top - 0.5 && last.top >= head.bottom - 0.5 && last.bottom <= box.bottom + 0.5;
    out.rangeInView = within(document.getElementById('cmp-from'));
    scroller.scrollTop = 0;
    out.ok = out.share <= 0.551 && !out.dialogScrolls && out.underHeaders && out.rangeInView;
  } else {
    const range = document.createRange();
    range.selectNodeContents(document.getElementById('room-results'));
    const first = range.getClientRects()[0];
    out.figuresInView = first.top >= r.top && first.bottom <= r.bottom;
    out.ok = out.share <= 0.551 && out.figuresInView;
  }
  return out;
}

for (const [width, height] of [[1280, 800], [1920, 1080], [800, 420], [740, 360]]) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  // The page scrolled as far as it goes first: a dialog opens in view all the same.
  await page.evaluate(() => scrollTo(0, document.scrollingElement.scrollHeight));
  const results = {};
  for (const [action, menu, id, textPart] of Dialogs) {
    await page.click(`.menu-title[data-menu="${menu}"]`);
    await page.click(`[data-action="${action}"]`);
    await page.waitForSelector(`#${id}[open]`);
    if (action === 'compare' || action === 'room') {
      const foot = await page.evaluate(docked, id);
      check(foot.ok, `at ${width} × ${height} ${action} at the foot: ${action === 'compare' ? 'the table scrolls under its headers, the range in view' : 'its figures in view beside its fields'}`, JSON.stringify(foot));
    }
    results[id] = await page.evaluate(measure, id, textPart);
    if (action === 'compare') await page.screenshot({ path: join(root, `build-web/screenshots/compare-${width}x${height}.png`) });
    await page.keyboard.press('Escape');
    await page.waitForFunction((id) => !document.getElementById(id).open, {}, id);
  }
  const out = Object.entries(results).filter(([, r]) => !r.inside || !r.lastInView).map(([id, r]) => `${id} ${JSON.stringify(r)}`);
  check(out.length === 0, `at ${width} × ${height} every dialog opens in view and scrolls inside itself`, out.join('; '));
  if (width >= 1280) {
    check(results['compare-dialog'].sideways <= 0, `at ${width} × ${height} the compare columns fit without a sideways scroll`, String(results['compare-dialog'].sideways));
    const unscaled = Object.entries(results).filter(([, r]) => r.textScale < 0.85 || r.textScale > 1.5).map(([id, r]) => `${id} ${r.textScale.toFixed(2)}`);
    check(unscaled.length === 0, `at ${width} × ${height} the dialogs' text is scaled as the window's (${results['about-dialog'].zoom} ×)`, unscaled.join(' '));
  }
  await page.close();
}

// The headers wrap in every language: the columns fit at 1280 px with German's long words too.
for (const language of ['de', 'fr', 'es']) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((code) => Object.defineProperty(navigator, 'languages', { get: () => [code] }), language);
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  await page.click('.menu-title[data-menu="mnuOption"]');
  await page.click('[data-action="compare"]');
  await page.waitForSelector('#compare-dialog[open] tbody tr');
  const sideways = await page.$eval('#compare-dialog .table-scroll', (s) => s.scrollWidth - s.clientWidth);
  await page.screenshot({ path: join(root, `build-web/screenshots/compare-${language}-1280x800.png`) });
  check(sideways <= 0, `${language} at 1280 × 800: the compare columns fit without a sideways scroll`, String(sideways));
  await context.close();
}

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
console.log(checks.failures ? `${checks.failures} dialog checks failed` : 'dialog checks passed');
process.exit(checks.failures ? 1 : 0);
