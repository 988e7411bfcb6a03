// The page on phones, portrait and landscape, in every shipped language: on the page, in each open
// menu and in each dialog, text 12 px at least (inputs 16 px, or a phone zooms into them), every
// touch target 44 × 44 px at least, no text cut off (wider than its box); on a laptop's desktop
// layout no caption cut or touching a control. Screenshots go to build-web/screenshots.
// usage: node tests/web/layout_test.mjs
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { makeChecks, openSite, root } from './harness.mjs';

const checks = makeChecks();
const { check } = checks;
const { work, url, browser, server } = await openSite('layout');
const shots = join(root, 'build-web/screenshots');
mkdirSync(shots, { recursive: true });

const Phones = [[360, 740], [740, 360], [915, 412]];
const Languages = ['en', 'de', 'fr', 'es'];

// What is wrong under one part of the page (the whole page, an open menu or a dialog), each fault
// with the element's id or its text.
function faults(scope) {
  const found = [];
  const root = scope === 'page' ? document.getElementById('window') : document.querySelector(scope);
  const text = (el) => (el.matches('select') ? el.selectedOptions[0]?.textContent ?? '' : el.value || el.textContent);
  const name = (el) => `${el.tagName.toLowerCase()}${el.id ? `#${el.id}` : ''} "${text(el).trim().slice(0, 24)}"`;
  const shown = (el) => el.checkVisibility({ visibilityProperty: true, opacityProperty: true }) && el.getClientRects().length > 0;
  const inDialog = (el) => scope === 'page' && el.closest('dialog');
  const textLike = (el) => el.matches('input:not([type="radio"], [type="checkbox"], [type="file"]), select, textarea');
  const size = (el) => parseFloat(getComputedStyle(el).fontSize) * (el.currentCSSZoom ?? 1);
  const elements = [...root.querySelectorAll('*')].filter((el) => shown(el) && !inDialog(el) && !el.closest('.visually-hidden'));
  for (const el of elements) {
    const ownText = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
    if ((ownText || textLike(el)) && size(el) < 12 - 0.01) found.push(`text ${size(el)} px: ${name(el)}`);
    if (textLike(el) && size(el) < 16 - 0.01) found.push(`input text ${size(el)} px: ${name(el)}`);
    // A radio button's target is its label; a region focusable only to scroll it by keys is none.
    const style = getComputedStyle(el);
    const scrolls = ['auto', 'scroll'].includes(style.overflowX) || ['auto', 'scroll'].includes(style.overflowY);
    const target = el.matches('input[type="radio"]') ? el.closest('label') ?? el : el;
    const interactive = el.matches('button, select, textarea, input:not([type="hidden"]), summary, [tabindex="0"], #cmp-table th, #cmp-table tbody tr');
    if (interactive && !(scrolls && el.matches('[tabindex="0"]:not(button, input, select, textarea, summary)'))) {
      const r = target.getBoundingClientRect();
      if (r.width < 44 - 0.5 || r.height < 44 - 0.5) found.push(`target ${Math.round(r.width)} × ${Math.round(r.height)}: ${name(el)}`);
    }
    // Cut: wider than its box, unless the box scrolls (a read-only field shows a link to copy).
    const box = style.display !== 'inline' && style.display !== 'contents';
    const scrollsSideways = ['auto', 'scroll'].includes(style.overflowX);
    if ((ownText || el.matches('input:not([readonly]), textarea')) && box && !scrollsSideways && el.scrollWidth > el.clientWidth + 1) {
      found.push(`cut ${el.clientWidth} < ${el.scrollWidth}: ${name(el)}`);
    }
    // A list is cut where it is narrower than its widest entry needs.
    if (el.matches('select')) {
      const free = el.cloneNode(true);
      free.removeAttribute('id');
      Object.assign(free.style, { position: 'absolute', visibility: 'hidden', width: 'auto', minWidth: '0', maxWidth: 'none', flex: 'none' });
      el.after(free);
      const needed = free.getBoundingClientRect().width;
      free.remove();
      if (el.getBoundingClientRect().width < needed - 1) found.push(`cut list ${Math.round(el.getBoundingClientRect().width)} < ${Math.round(needed)}: ${name(el)}`);
    }
  }
  return found;
}

// Each dialog by the gesture that opens it, and how it is left.
const Dialogs = [
  ['compare', async (page) => openByMenu(page, 'mnuOption', 'compare'), '#compare-dialog'],
  ['room', async (page) => openByMenu(page, 'mnuOption', 'room'), '#room-dialog'],
  ['add-model', async (page) => openByMenu(page, 'mnuOption', 'add-model'), '#model-dialog'],
  // The first model's offsets are a percentage: the offsets' fields and conventions shown too.
  ['edit-model', async (page) => openByMenu(page, 'mnuOption', 'edit-model'), '#model-dialog'],
  ['remove-model', async (page) => openByMenu(page, 'mnuOption', 'remove-model'), '#confirm-dialog'],
  ['about', async (page) => openByMenu(page, 'mnuAbout', 'about'), '#about-dialog'],
  ['report-details', async (page) => openByMenu(page, 'mnuFile', 'report-details'), '#report-dialog'],
  ['copy-link', async (page) => openByMenu(page, 'mnuFile', 'copy-link'), '#link-dialog'],
  ['aspect', async (page) => {
    await page.evaluate(() => document.querySelectorAll('.menu.open, .submenu.open').forEach((m) => m.classList.remove('open')));
    await page.click('.menu-title[data-menu="mnuOption"]');
    await page.click('.submenu-title[data-text="mnuOptionAspect"]');
    await page.waitForSelector('#aspect-menu button:last-child', { visible: true });
    await page.click('#aspect-menu button:last-child');
  }, '#aspect-dialog'],
  // A refused ratio: the message box, over the aspect dialog.
  ['message', async (page) => {
    await page.$eval('#aspect-width', (e) => (e.value = '9'));
    await page.$eval('#aspect-height', (e) => (e.value = '1'));
    await page.click('#aspect-dialog button[value="ok"]');
  }, '#message-dialog'],
];

// The menu opened from closed, its entry tapped once it shows.
async function openByMenu(page, menu, action) {
  await page.evaluate(() => document.querySelectorAll('.menu.open, .submenu.open').forEach((m) => m.classList.remove('open')));
  await page.click(`.menu-title[data-menu="${menu}"]`);
  await page.waitForSelector(`[data-action="${action}"]`, { visible: true });
  await page.click(`[data-action="${action}"]`);
}

for (const language of Languages) {
  for (const [width, height] of Phones) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument((code) => Object.defineProperty(navigator, 'languages', { get: () => [code] }), language);
    await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
    const where = `${language} ${width} × ${height}`;
    const shot = (part) => page.screenshot({ path: join(shots, `layout-${language}-${width}x${height}-${part}.png`), fullPage: part === 'page' });
    check((await page.evaluate(() => document.documentElement.lang)) === language, `${where}: the page speaks ${language}`);
    await shot('page');
    let out = await page.evaluate(faults, 'page');
    // The menus open, each in turn, with their submenus.
    for (const menu of await page.$$('.menu-title')) {
      await menu.click();
      for (const sub of await page.$$('.menu.open .submenu-title')) await sub.click();
      out = out.concat(await page.evaluate(faults, '.menu.open'));
      await page.keyboard.press('Escape');
      await page.evaluate(() => document.querySelectorAll('.open').forEach((m) => m.classList.remove('open')));
    }
    check(out.length === 0, `${where}: the page and its menus: text, targets and labels`, out.join('; '));
    // The offline cache's notice of a new version, shown as it shows it: whole, in sight and tapped
    // where it stands, the title beside it whole too.
    await page.$eval('#updated', (e) => (e.hidden = false));
    const notice = await page.$eval('#updated', (updated) => {
      const r = updated.getBoundingClientRect();
      return {
        inView: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
        reached: updated.contains(document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)),
        whole: updated.parentElement.scrollWidth <= updated.parentElement.clientWidth + 1,
      };
    });
    notice.faults = await page.evaluate(faults, '#titlebar');
    await page.$eval('#updated', (e) => (e.hidden = true));
    check(notice.inView && notice.reached && notice.whole && notice.faults.length === 0, `${where}: "Updated — reload" in sight and whole beside the title`, JSON.stringify(notice));
    if (language === 'en') {
      // A second tap closes a submenu: the :hover a tap leaves on its title must not keep it open.
      await page.tap('.menu-title[data-menu="mnuOption"]');
      await page.tap('.submenu-title[data-text="mnuOptionPrecision"]');
      await page.tap('.submenu-title[data-text="mnuOptionPrecision"]');
      const shown = await page.$eval('#precision-menu', (m) => getComputedStyle(m).display);
      check(shown === 'none', `${where}: a second tap closes a submenu`, `still ${shown}`);
      await page.evaluate(() => document.querySelectorAll('.open').forEach((m) => m.classList.remove('open')));
    }
    for (const [part, open, selector] of Dialogs) {
      await open(page).catch((error) => {
        throw new Error(`${where}: opening ${part}: ${error.message}`);
      });
      await page.waitForSelector(`${selector}[open]`);
      const found = await page.evaluate(faults, selector);
      check(found.length === 0, `${where}: ${part}: text, targets and labels`, found.join('; '));
      await shot(part);
      if (part !== 'aspect') {
        await page.keyboard.press('Escape');
        await page.waitForFunction((s) => !document.querySelector(s).open, {}, selector);
      }
    }
    // The aspect dialog asked again after the refusal.
    await page.keyboard.press('Escape');
    await context.close();
  }
}

// The desktop layout keeps the window's look, its 11 px text and small boxes; what it must not do
// in any language is cut a caption or let one touch a control: each caption's text (its text
// nodes' lines) overlaps no box, list or button, and one beside a control keeps 2 px from it.
function captionFaults() {
  const found = [];
  const shown = (el) => el.checkVisibility({ visibilityProperty: true, opacityProperty: true }) && el.getClientRects().length > 0;
  const textRects = (el) => [...el.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()).flatMap((n) => {
    const range = document.createRange();
    range.selectNodeContents(n);
    return [...range.getClientRects()];
  });
  const touches = (a, b) => a.top < b.bottom && b.top < a.bottom && a.left < b.right + 2 && b.left < a.right + 2;
  const name = (el) => `${el.tagName.toLowerCase()}${el.id ? `#${el.id}` : ''} "${el.textContent.trim().slice(0, 24)}"`;
  const win = document.getElementById('client');
  const captions = [...win.querySelectorAll('label, legend, .caption, .radio span')].filter(shown);
  const controls = [...win.querySelectorAll('select, input:not([type="radio"]), button, output, #aspect-box')].filter(shown);
  for (const caption of captions) {
    if (caption.scrollWidth > caption.clientWidth + 1 && getComputedStyle(caption).display !== 'inline') found.push(`cut: ${name(caption)}`);
    for (const rect of textRects(caption)) {
      for (const control of controls) {
        if (touches(rect, control.getBoundingClientRect())) found.push(`${name(caption)} touches ${name(control)}`);
      }
    }
  }
  return found;
}

for (const language of Languages) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((code) => Object.defineProperty(navigator, 'languages', { get: () => [code] }), language);
  await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 15000 });
  await page.screenshot({ path: join(shots, `layout-${language}-1280x800-page.png`) });
  const found = await page.evaluate(captionFaults);
  check((await page.evaluate(() => document.documentElement.lang)) === language && found.length === 0,
    `${language} 1280 × 800: every caption whole and clear of the controls beside it`, found.join('; '));
  // On a desktop the dialogs keep the window's small type, but no text or list is cut there either.
  for (const [part, open, selector] of Dialogs.filter(([part]) => ['compare', 'room', 'add-model', 'edit-model'].includes(part))) {
    await open(page);
    await page.waitForSelector(`${selector}[open]`);
    const cut = (await page.evaluate(faults, selector)).filter((fault) => fault.startsWith('cut'));
    check(cut.length === 0, `${language} desktop: ${part}: no text or list cut`, cut.join('; '));
    await page.keyboard.press('Escape');
    await page.waitForFunction((s) => !document.querySelector(s).open, {}, selector);
  }
  await context.close();
}

await browser.close();
server.kill();
rmSync(work, { recursive: true, force: true });
if (checks.failures > 0) {
  console.log(`${checks.failures} layout check(s) failed`);
  process.exit(1);
}
