// projcalc built for node gives the native program's bytes: its output, its errors, its exit status
// and the files it writes, for the command lines the command-line tests use and more.
// usage: node tests/web/projcalc_same.mjs NATIVE_PROJCALC NODE_PROJCALC_JS
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [native, web] = process.argv.slice(2);
const root = new URL('../..', import.meta.url).pathname;

// The catalogue the command-line tests use, with lumens for one model.
const TestCatalogue =
  'Model,WMin,WMax,TMin,TMax,WSlope,WInt,TSlope,TInt,WOff1,TOff1,WOff2,TOff2\r\n' +
  'Both,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n' +
  'WideOnly,40,300,0,0,0.5,0,0,0,0.5,0,0,0\r\n' +
  'TeleOnly,0,0,40,300,0,0,0.4,0,0,0.5,0,0\r\n' +
  'ZeroSlope,40,300,40,300,0,5,0.4,0,0.5,0.5,0,0\r\n' +
  'NoEnds,0,0,0,0,0,0,0,0,0,0,0,0\r\n';
const Broken = 'Model,WMin\r\nHalf,40,\r\n';

const cases = [
  [],
  ['--json'],
  ['--diagonal', '12.3', '--json'],
  ['--diagonal', '100.2', '--json'],
  ['--unit', 'ft', '--distance', '10', '--json'],
  ['--unit', 'cm', '--distance', '1234', '--json'],
  ['--unit', 'cm', '--distance', '1234', '--position', 'top', '--json'],
  ['--tele', '--json'],
  ['--diagonal', '100', '--aspect', '5:4', '--json'],
  ['--diagonal', '100', '--aspect', '16:9', '--json'],
  ['--aspect', ' 2.35 : 1', '--json'],
  ['--model', 'TeleOnly', '--wide', '--json'],
  ['--model', 'TeleOnly', '--unit', 'cm', '--distance', '345', '--wide', '--json'],
  ['--row', '1', '--json'],
  ['--diagonal', '100', '--diagonal', '5000'],
  ['--diagonal', '1e400', '--json'],
  ['--diagonal', '1e-400', '--json'],
  ['--diagonal', 'abc', '--json'],
  ['--width', '0.000001', '--json'],
  ['--height', '99999999999999999999', '--json'],
  ['--diagonal', '100', '--gain', '2.5', '--json'],
  ['--diagonal', '100', '--gain', '1e-300'],
  ['--bogus'], ['--unit', 'yards'], ['--model', 'Nope'], ['--diagonal'], ['--row', 'x'], ['--row', '9'],
  ['--aspect', '16x9'], ['--aspect', '16:0'], ['--aspect', '9:1'], ['--gain', '0'], ['--gain', '1.2.3'],
  ['--gain', 'inf'], ['--gain', 'nan'], ['--row', '99999999999'], ['--row', '-1'], ['--row', '1.5'],
  ['table'], ['table', '--diagonals', '100:100:10', '--aspect', 'wide'], ['table', '--diagonals', '100:50:10'],
  ['table', '--diagonals', '50:100:0'], ['table', '--diagonals', '1-2:5:1'], ['table', '--diagonals', '1:5:1x'],
  ['table', '--diagonals', '1:5:1e'], ['table', '--diagonals', 'inf:5:1'], ['table', '--diagonals', '1:1e400:1'],
  ['table', '--diagonals', '0:10001:1'],
  ['table', '--model', 'Both', '--model', 'WideOnly', '--diagonals', '240:260:20', '--csv'],
  ['table', '--model', 'Both', '--diagonals', '0:1000:0.1', '--csv'],
  ['table', '--model', 'Both', '--diagonals', '100:100:10', '--aspect', '16:9', '--csv'],
  ['table', '--diagonals', '100:400:50', '--gain', '1.5'],
  ['fit', '--from', '190', '--to', '210', '--diagonal', '100', '--csv'],
  ['fit', '--from', '250', '--to', '250', '--width', '80'],
  ['fit', '--from', '13', '--to', '44', '--diagonal', '21.666666666666668', '--unit', 'ft', '--json'],
  ['fit', '--from', '0', '--to', '199', '--diagonal', '100', '--json'],
  ['fit', '--from', '0', '--to', '1000', '--diagonal', '100', '--aspect', '16:9', '--csv'],
  ['fit', '--from', '190', '--to', '210', '--diagonal', '100', '--min-fl', '30', '--json'],
  ['fit', '--from', '1', '--diagonal', '100'], ['fit', '--from', '5', '--to', '1', '--diagonal', '100'],
  ['fit', '--from', '1', '--to', '5'], ['fit', '--from', '1', '--to', '5', '--diagonal', '0'],
  ['fit', '--from', 'x', '--to', '5', '--diagonal', '100'],
  ['fit', '--from', '1', '--to', '5', '--diagonal', '100', '--min-fl', 'bright'],
  // The room's options and the sizes at a distance.
  ['--diagonal', '100', '--ambient-lux', '300', '--seats', '120:400', '--content', 'video', '--json'],
  ['--diagonal', '100', '--ambient-lux', '300', '--seats', ':400'],
  ['--ambient-lux', '-5'], ['--seats', '400:120'], ['--ambient-lux', '1e400'],
  ['sizes', '--distance', '300', '--unit', 'cm', '--aspect', '16:9'],
  ['sizes', '--distance', '300', '--all', '--json'], ['sizes', '--distance', 'x'], ['sizes'],
  ['fit', '--from', '190', '--to', '210', '--diagonal', '100', '--ambient-lux', '200', '--json'],
  // A model of one's own, fitted and added.
  ['model', '--name', 'Own', '--table', '@/rows.csv', '--table-aspect', '16:9', '--distance-unit', 'm', '--json'],
  ['model', '--name', 'Own', '--wide-throw', '1.5', '--tele-throw', '2.1', '--min-diagonal', '60', '--max-diagonal', '200', '--add'],
  ['model', '--name', 'Both', '--wide-throw', '1.5', '--min-diagonal', '60', '--max-diagonal', '200', '--add'],
  ['model', '--name', 'Own', '--table', '@/missing.csv', '--table-aspect', '4:3', '--distance-unit', 'm'],
  // Files: written, read back, refused.
  ['--model', 'TeleOnly', '--unit', 'cm', '--diagonal', '400', '--save', '@/t.cf', '--json'],
  ['--aspect', '2.39:1', '--diagonal', '123.4', '--save', '@/wide.cf', '--open', '@/wide.cf', '--json'],
  ['--open', '@/missing.cf'],
  ['--open', '@/broken.cf', '--json'],
  ['--install-catalogue', '@/broken.ini', '--json'],
  ['--install-catalogue', '@/other.ini', '--diagonal', '90', '--json'],
];

function folderWith(catalogue) {
  const dir = mkdtempSync(join(tmpdir(), 'projcalc-same-'));
  for (const name of readdirSync(join(root, 'data'))) cpSync(join(root, 'data', name), join(dir, name));
  if (catalogue) writeFileSync(join(dir, 'ModelInfo.ini'), catalogue);
  writeFileSync(join(dir, 'broken.cf'), '"Both"\r\n40\r\n');
  writeFileSync(join(dir, 'broken.ini'), Broken);
  writeFileSync(join(dir, 'rows.csv'), 'size,wide,tele\r\n100,3.0,4.5\r\n150,4.5,6.8\r\n200,6.0,9.0\r\n');
  writeFileSync(join(dir, 'other.ini'), TestCatalogue.replace('Both', 'Other'));
  return dir;
}

function run(program, args, catalogue) {
  const dir = folderWith(catalogue);
  const command = ['table', 'fit', 'sizes', 'model'].includes(args[0]) ? [args[0]] : [];
  const rest = (command.length ? args.slice(1) : args).map((a) => a.replace(/^@/, dir));
  const argv = [...command, '--folder', dir, ...rest];
  const result =
    program.endsWith('.js') ? spawnSync('node', [program, ...argv]) : spawnSync(program, argv);
  const files = {};
  // Each file's permissions too: a file written with other permissions is another result.
  for (const name of readdirSync(dir).sort()) {
    const mode = (statSync(join(dir, name)).mode & 0o7777).toString(8);
    files[name] = `${mode} ${readFileSync(join(dir, name)).toString('latin1')}`;
  }
  rmSync(dir, { recursive: true, force: true });
  // The folder's name differs between the two runs; the output names it.
  const clean = (b) => b.toString('latin1').split(dir).join('DIR');
  return { status: result.status, stdout: clean(result.stdout), stderr: clean(result.stderr), files };
}

let failures = 0;
let runs = 0;
for (const catalogue of [TestCatalogue, null]) {
  for (const args of cases) {
    const a = run(native, args, catalogue);
    const b = run(web, args, catalogue);
    runs++;
    for (const part of ['status', 'stdout', 'stderr']) {
      if (a[part] !== b[part]) {
        failures++;
        console.log(`DIFFERENT ${part} for projcalc ${args.join(' ')}\n  native: ${JSON.stringify(a[part]).slice(0, 400)}\n  node:   ${JSON.stringify(b[part]).slice(0, 400)}`);
      }
    }
    const names = new Set([...Object.keys(a.files), ...Object.keys(b.files)]);
    for (const name of names) {
      if (a.files[name] !== b.files[name]) {
        failures++;
        console.log(`DIFFERENT file ${name} after projcalc ${args.join(' ')}`);
      }
    }
  }
}
console.log(`projcalc for node: ${runs} command lines compared, ${failures} differences`);
process.exit(failures ? 1 : 0);
