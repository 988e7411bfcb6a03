// The page: the window's controls in HTML, driven by the same behaviour as the desktop through the
// WebAssembly module. This module starts it; each job of the page is a module of its own.
import createCalculator from './calculator.mjs';
import { $, session, startSession, view } from './page.js';
import { fitZoom, scaleWindow, show } from './render.js';
import { buildControls } from './controls.js';
import { buildMenus } from './menus.js';
import { buildFiles, DataFolder, ShippedFolder, refreshPrint } from './files.js';
import { buildCompare } from './compare.js';
import { buildRoom } from './room.js';
import { buildReport } from './report.js';
import { buildModelDialog } from './model_form.js';
import { fetchShipped, seedDataFolder, takeOthers, writeShipped } from './data_folder.js';
import { isKeptItem, openStorage, underLock } from './storage.js';
import { startOffline } from './offline.js';
import { startKeyboard } from './keyboard.js';
import { startKept } from './link.js';
import { startResults } from './results.js';

// The module compiled while it downloads where the server says application/wasm, else from its
// bytes: any plain static server will do, and the browser logs nothing either way.
function instantiateWasm(imports, receive) {
  const url = new URL('calculator.wasm', import.meta.url);
  const fromBytes = () =>
    fetch(url)
      .then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.instantiate(bytes, imports));
  fetch(url)
    .then((response) =>
      response.headers.get('Content-Type')?.startsWith('application/wasm')
        ? WebAssembly.instantiateStreaming(response, imports)
        : fromBytes(),
    )
    .then((result) => receive(result.instance))
    .catch((error) => {
      document.body.dataset.ready = 'failed';
      $('client').replaceChildren(
        Object.assign(document.createElement('p'), { textContent: `The calculator could not start: ${error}` }),
      );
    });
  return {};
}

async function boot() {
  openStorage();
  buildControls();
  buildMenus();
  buildFiles();
  buildCompare();
  buildRoom();
  buildReport();
  buildModelDialog();
  startKeyboard();
  startResults();
  const [module, shipped] = await Promise.all([createCalculator({ instantiateWasm }), fetchShipped()]);
  startSession(module);
  writeShipped(shipped);
  // Scaled before the first state is shown, which places the model list and draws the views; the
  // window's controls appear with it, not a frame before, empty.
  scaleWindow();
  await underLock(async () => {
    await seedDataFolder();
    $('window').classList.remove('loading');
    show(session.start(DataFolder, ShippedFolder));
    addEventListener('storage', (event) => {
      if (isKeptItem(event.key)) underLock(takeOthers);
    });
  });
  startKept(view);
  addEventListener('resize', fitZoom);
  addEventListener('beforeprint', refreshPrint);
  document.body.dataset.ready = 'true';
  startOffline();
}

boot().catch((error) => {
  document.body.dataset.ready = 'failed';
  $('window').classList.remove('loading');
  $('client').replaceChildren(Object.assign(document.createElement('p'), { textContent: `The calculator could not start: ${error}` }));
});
