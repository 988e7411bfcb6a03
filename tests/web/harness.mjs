// What the page's smaller browser tests share: the check log, and the site served on a free port
// with a headless Chromium of its own.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const root = new URL('../..', import.meta.url).pathname;

export function makeChecks() {
  const checks = { failures: 0 };
  checks.check = (condition, what, detail = '') => {
    if (condition) {
      console.log(`ok   ${what}`);
    } else {
      checks.failures++;
      console.log(`FAIL ${what}${detail ? `: ${detail}` : ''}`);
    }
  };
  return checks;
}

// The built site on a port of its own and a browser with a new profile in a new work folder.
export async function openSite(name) {
  const work = mkdtempSync(join(tmpdir(), `${name}-test-`));
  const server = spawn('node', [join(root, 'scripts/serve_site.mjs'), join(root, 'build-web/site'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve) => server.stdout.once('data', (line) => resolve(String(line).match(/http:\/\/\S+/)[0])));
  process.on('exit', () => server.kill());
  const chromium = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).stdout.trim();
  const args = ['--headless', '--disable-gpu', '--no-first-run', `--user-data-dir=${mkdtempSync(join(work, 'profile-'))}`, '--lang=en-US'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, args, headless: true });
  return { work, url, browser, server };
}

// The page as a browser without the File System Access API sees it: Open picks through a file
// input, Save as asks the page's name dialog and Save downloads.
export const withoutFilePickers = (page) =>
  page.evaluateOnNewDocument(() => {
    delete window.showOpenFilePicker;
    delete window.showSaveFilePicker;
  });
