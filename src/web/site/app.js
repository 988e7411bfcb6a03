// The page: the window's controls in HTML, driven by the same behaviour as the desktop through the
// WebAssembly module. Every call into the module returns the view's state, shown by show().
import createCalculator from './calculator.mjs';
import { View1, View2, drawDrawing, prepare } from './diagrams.js';
import { KeptFiles, isKeptItem, keepChanged, takeStored, underLock } from './storage.js';
import { startOffline } from './offline.js';
import { startKeyboard } from './keyboard.js';
import { showPrintViews } from './print_views.js';

const $ = (id) => document.getElementById(id);
const ShippedFiles = ['ModelInfo.ini', 'Language.ini', 'Language.de.ini', 'Language.fr.ini', 'Language.es.ini'];
const DataFolder = '/data/';
const ShippedFolder = '/shipped/';
const PickedFolder = '/picked/';
const SavedFolder = '/saved/';
const OptionGroups = [
  { frame: 'fra-units', captions: ['inches', 'feet', 'centimeters'] },
  { frame: 'fra-zoom', captions: ['wide', 'tele'] },
  { frame: 'fra-position', captions: ['top', 'bottom'] },
  { frame: 'fra-aspect', fixed: ['4 : 3', '5 : 4'] },
];

let M;
let session;
let view = null;
let texts = null;
let messageQueue = Promise.resolve();

// Menu captions carry the window's access keys: "&Open" shows as "Open", "&&" as "&".
const plain = (caption) => caption.replace(/&(&?)/g, '$1');
// The letter after the "&", which the keyboard picks the entry by.
const accessKey = (caption) => caption.replace(/&&/g, '').match(/&(.)/)?.[1].toLowerCase();
function showCaption(el, caption) {
  el.textContent = plain(caption);
  const key = accessKey(caption);
  if (key) el.dataset.key = key;
  else delete el.dataset.key;
}
const lines = (caption) => caption.replace(/\r\n/g, '\n');

// ---- Module and files -------------------------------------------------------------------------

function writeFile(path, bytes) {
  M.FS.writeFile(path, bytes);
}

function readFile(path) {
  try {
    return M.FS.readFile(path);
  } catch {
    return null;
  }
}

function removeFile(path) {
  try {
    M.FS.unlink(path);
  } catch {
    // not there
  }
}

function ensureFolder(path) {
  try {
    M.FS.mkdir(path);
  } catch {
    // already there
  }
}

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

// The shipped files in one request: each file's text by its name.
async function fetchShipped() {
  const response = await fetch('data/shipped.json');
  if (!response.ok) throw new Error(`data/shipped.json: ${response.status}`);
  const bundle = await response.json();
  const files = {};
  for (const name of ShippedFiles) {
    if (typeof bundle[name] !== 'string') throw new Error(`data/shipped.json lacks ${name}`);
    files[name] = new TextEncoder().encode(bundle[name]);
  }
  return files;
}

// The first of the browser's languages that is shipped, English otherwise.
function browserLanguage() {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = String(tag).slice(0, 2).toLowerCase();
    if (['en', 'de', 'fr', 'es'].includes(code)) return code;
  }
  return 'en';
}

// The data folder as the desktop's: what storage kept, the shipped files where nothing was kept.
async function seedDataFolder(shipped) {
  const { files: kept } = await takeStored();
  for (const [name, bytes] of Object.entries(kept)) if (bytes) writeFile(DataFolder + name, bytes);
  if (!kept['ModelInfo.ini']) writeFile(DataFolder + 'ModelInfo.ini', shipped['ModelInfo.ini']);
  if (!kept['Language.ini']) {
    const code = browserLanguage();
    writeFile(DataFolder + 'Language.ini', shipped[code === 'en' ? 'Language.ini' : `Language.${code}.ini`]);
  }
}

function dataFiles() {
  const files = {};
  for (const name of KeptFiles) {
    const bytes = readFile(DataFolder + name);
    if (bytes) files[name] = bytes;
  }
  return files;
}

const isQuotaError = (error) => error && (error.name === 'QuotaExceededError' || error.code === 22);

// What other tabs stored since this one looked, into the data folder and the session: the view
// follows, the calculation stays. A tab that refused its catalogue starts again on a new one.
async function takeOthers() {
  const { files, taken } = await takeStored();
  if (taken.length === 0) return;
  if (view?.catalogueRefused && taken.includes('ModelInfo.ini')) {
    location.reload();
    return;
  }
  // A new file each time, so that the session sees it changed whatever its size and time.
  for (const [name, bytes] of Object.entries(files)) {
    removeFile(DataFolder + name);
    if (bytes) writeFile(DataFolder + name, bytes);
  }
  for (const name of taken) show(session.takeChangedFile(name));
}

// The room file whose storing failed: said once, as the desktop's, until it is stored again.
const failingFiles = new Set();

// After a gesture: the files it changed into storage. When the storage is full the page does as
// the desktop on a full disk: a replaced catalogue is put back (the one before stays in use), and
// the desktop's message names the file; storage keeps what it had.
async function keepDataFolder(before) {
  const { written, refused } = await keepChanged(before, dataFiles());
  for (const name of written) failingFiles.delete(name);
  for (const { name, error } of refused) {
    if (!isQuotaError(error)) {
      message(`${name} could not be kept in the browser's storage: ${error}`);
      continue;
    }
    if (name === 'ModelInfo.ini' && before['ModelInfo.ini']) {
      ensureFolder(PickedFolder);
      writeFile(PickedFolder + '~kept.ini', before['ModelInfo.ini']);
      show(session.installCatalogue(PickedFolder + '~kept.ini'));
      writeFile(DataFolder + 'ModelInfo.ini', before['ModelInfo.ini']);
      if (before['OLD.ini']) writeFile(DataFolder + 'OLD.ini', before['OLD.ini']);
      else removeFile(DataFolder + 'OLD.ini');
    }
    if (failingFiles.has(name)) continue;
    if (name === 'Room.ini') failingFiles.add(name);
    message(session.diskFullMessage(name));
  }
}

// ---- Showing the state ------------------------------------------------------------------------

function setPlace(element, box) {
  element.classList.add('placed');
  element.style.setProperty('--l', box[0]);
  element.style.setProperty('--t', box[1]);
  element.style.setProperty('--w', box[2]);
  element.style.setProperty('--h', box[3]);
}

function applyTexts(t) {
  texts = t;
  document.documentElement.lang = { Deutsch: 'de', Français: 'fr', Español: 'es' }[t.optional.LanguageName] ?? 'en';
  for (const el of document.querySelectorAll('[data-menu]')) showCaption(el, t.menus[Number(el.dataset.menu)]);
  for (const el of document.querySelectorAll('[data-text]')) showCaption(el, t.optional[el.dataset.text]);
  for (const el of document.querySelectorAll('[data-caption]')) el.textContent = lines(t.captions[el.dataset.caption]);
  OptionGroups.forEach((group, g) => {
    if (!group.captions) return;
    group.captions.forEach((c, i) => {
      $(`opt-${g}-${i}`).nextElementSibling.textContent = t.captions[c];
    });
  });
  t.boxCaptions.forEach((caption, i) => ($(`lbl-${i}`).textContent = lines(caption)));
  if ($('aspect-menu').lastElementChild) $('aspect-menu').lastElementChild.textContent = plain(t.optional.mnuOptionAspectOther);
  $('cmp-title').textContent = t.optional.cmpTitle;
  $('cmp-close').textContent = t.optional.cmpClose;
  $('cmp-range-caption').textContent = t.optional.cmpRange;
  $('cmp-from').placeholder = t.optional.cmpFrom;
  $('cmp-to').placeholder = t.optional.cmpTo;
  $('cmp-from').title = $('cmp-to').title = t.optional.cmpRangeTip;
  $('cmp-gain-caption').textContent = t.optional.cmpGain;
  $('cmp-gain').title = t.optional.cmpGainTip;
  $('cmp-save').textContent = plain(t.optional.cmpSave);
  $('about-text').textContent = t.about;
  $('room-content').replaceChildren(...t.contents.map((name, i) => new Option(name, String(i))));
  $('room-0').title = t.optional.cmpGainTip;
  $('room-1').title = t.optional.roomLightTip;
  $('room-2').title = $('room-3').title = t.optional.roomSeatTip;
  $('room-4').title = $('room-5').title = $('room-6').title = t.optional.roomHeightTip;
}

// The aspect ratio menu's entries as the behaviour numbers them, then "Other…".
function showAspectChoices(choices) {
  const menu = $('aspect-menu');
  if (menu.childElementCount > 0) return;
  [...choices, plain(texts.optional.mnuOptionAspectOther)].forEach((caption, entry) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'menuitemradio');
    button.textContent = caption;
    button.addEventListener('click', () => {
      closeMenus();
      act(() => session.chooseAspectEntry(entry));
    });
    menu.append(button);
  });
}

function showLanguages(languages) {
  const menu = $('language-menu');
  if (menu.childElementCount === 0) {
    for (const language of languages) {
      const entry = document.createElement('button');
      entry.type = 'button';
      entry.setAttribute('role', 'menuitemradio');
      entry.dataset.language = language.code;
      entry.textContent = language.name;
      entry.addEventListener('click', () => {
        closeMenus();
        act(() => session.chooseLanguage(language.code), { keep: true });
      });
      menu.append(entry);
    }
  }
  for (const entry of menu.children) {
    entry.setAttribute('aria-checked', String(entry.textContent === texts.optional.LanguageName));
  }
}

function show(json) {
  const s = JSON.parse(json);
  view = s;
  if (s.texts) applyTexts(s.texts);
  if (s.aspectChoices) showAspectChoices(s.aspectChoices);
  [...$('aspect-menu').children].forEach((entry, i) => entry.setAttribute('aria-checked', String(i === s.aspectEntry)));
  if (s.languages) showLanguages(s.languages);
  if (s.models) {
    const list = $('model');
    list.replaceChildren(...s.models.map((name, i) => new Option(name, String(i))));
  }
  document.title = s.title;
  $('title').textContent = s.title;
  $('model').selectedIndex = s.listIndex;
  for (let i = 0; i < 4; i++) {
    const box = $(`txt-${i}`);
    if (box.value !== s.values[i]) box.value = s.values[i];
    box.dataset.tip = s.tips[i];
    $(`enter-${i}`).hidden = !s.enterVisible[i];
    if (s.selectAll === i) box.select();
    setPlace(box, s.isometric.txtValue[i]);
    setPlace($(`enter-${i}`), s.isometric.cmdEnter[i]);
    setPlace($(`lbl-${i}`), s.isometric.lblValue[i]);
  }
  for (let i = 0; i < 2; i++) {
    $(`offset${i}`).textContent = s.offsets[i];
    $(`offset${i}`).dataset.tip = s.tips[4 + i];
    setPlace($(`offset${i}`), s.side[`txtOffset${i}`]);
  }
  $('offset1').hidden = $('kara').hidden = !s.side.secondOffsetVisible;
  setPlace($('kara'), s.side.imgKara);
  setPlace($('lbl-offset'), s.side.lblOffset);
  s.checked.forEach((index, g) => {
    for (const radio of document.getElementsByName(`group-${g}`)) radio.checked = Number(radio.value) === index;
  });
  for (const radio of document.getElementsByName('group-1')) radio.disabled = !s.zoomEnabled;
  const [l, t, w, h] = s.aspectBox;
  const box = $('aspect-box');
  // The preview's box is in twips within its frame; the frame's caption takes the first 240.
  box.style.left = `${(l - 120) / 15}px`;
  box.style.top = `${(t - 240) / 15}px`;
  box.style.width = `${w / 15}px`;
  box.style.height = `${h / 15}px`;
  $('aspect-caption').textContent = s.aspectCaption;
  $('cmp-gain').classList.toggle('refused', !s.gainTaken);
  showRoom(s);
  draw();
  if ($('compare-dialog').open) showCompare();
  refuseAllButRestore(s.catalogueRefused);
  for (const m of s.messages) message(m.text, m.detail, s.catalogueRefused);
  if (s.askAspect) askAspect(s.askAspect);
  if (s.askConfirm) askConfirm(s.askConfirm);
  if (s.ended && !s.catalogueRefused) ended();
  return s;
}

function draw() {
  if (!view) return;
  drawDrawing(prepare($('draw1'), View1), view.isometric.drawing);
  drawDrawing(prepare($('draw2'), View2), view.side.drawing);
  // When the first diagram was drawn, for the benchmarks.
  if (!document.body.dataset.drawn) performance.mark('first-diagram');
  document.body.dataset.drawn = String(Number(document.body.dataset.drawn ?? 0) + 1);
}

// One gesture: the module's call, then its state shown. keep: a gesture that may change the data
// folder runs under the tabs' lock, on what the others stored, and what it changed is stored;
// it gives a promise of the state.
function act(call, { keep: keepFiles = false } = {}) {
  if (!keepFiles) return show(call());
  return underLock(async () => {
    await takeOthers();
    const before = dataFiles();
    const state = show(call());
    await keepDataFolder(before);
    return state;
  });
}

const restoreShipped = () => act(() => session.restoreShippedCatalogue(), { keep: true });

// A stored catalogue the module refused: the page waits for the shipped one, Option → Restore
// shipped catalogue being the one control that works.
function refuseAllButRestore(refused) {
  $('client').inert = refused;
  for (const item of document.querySelectorAll('#menubar .menu-items button')) {
    item.disabled = refused && item.dataset.action !== 'restore';
  }
}

// ---- Dialogs ----------------------------------------------------------------------------------

// Messages one after another, each answered before the next, as the window's message boxes.
// offerRestore: the message also offers Restore shipped catalogue.
function message(text, detail = '', offerRestore = false) {
  messageQueue = messageQueue.then(
    () =>
      new Promise((resolve) => {
        const dialog = $('message-dialog');
        $('message-title').textContent = view?.messageTitle ?? '';
        $('message-text').textContent = text;
        $('message-detail').textContent = detail;
        $('message-restore').hidden = !offerRestore;
        dialog.addEventListener(
          'close',
          () => {
            resolve();
            if (dialog.returnValue === 'restore') restoreShipped();
          },
          { once: true },
        );
        dialog.returnValue = '';
        dialog.showModal();
      }),
  );
}

function askAspect(question) {
  messageQueue = messageQueue.then(() => {
    const dialog = $('aspect-dialog');
    $('aspect-title').textContent = question.title;
    $('aspect-width-caption').textContent = plain(question.widthCaption);
    $('aspect-height-caption').textContent = plain(question.heightCaption);
    $('aspect-width').value = question.width;
    $('aspect-height').value = question.height;
    return new Promise((resolve) => {
      dialog.addEventListener(
        'close',
        () => {
          resolve();
          if (dialog.returnValue === 'ok') {
            const w = $('aspect-width').value;
            const h = $('aspect-height').value;
            act(() => session.answerOtherAspect(w, h));
          }
        },
        { once: true },
      );
      dialog.returnValue = '';
      dialog.showModal();
      $('aspect-width').select();
    });
  });
}

// The behaviour's yes-or-no question (Remove model...): answered, the action runs again with it.
function askConfirm(question) {
  messageQueue = messageQueue.then(
    () =>
      new Promise((resolve) => {
        const dialog = $('confirm-dialog');
        $('confirm-text').textContent = question;
        dialog.addEventListener(
          'close',
          () => {
            resolve();
            act(() => session.answerRemoveModel(dialog.returnValue === 'yes'), { keep: true });
          },
          { once: true },
        );
        dialog.returnValue = '';
        dialog.showModal();
      }),
  );
}

function askName(start) {
  return new Promise((resolve) => {
    const dialog = $('name-dialog');
    $('file-name').value = start;
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? $('file-name').value.trim() : ''), {
      once: true,
    });
    dialog.returnValue = '';
    dialog.showModal();
    $('file-name').select();
  });
}

function ended() {
  messageQueue = messageQueue.then(() => {
    $('client').inert = true;
    $('menubar').inert = true;
  });
}

// ---- Files ------------------------------------------------------------------------------------

function baseName(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

// A picked file into the module's file system, under its own name.
async function picked(input) {
  const file = input.files[0];
  input.value = '';
  if (!file) return null;
  ensureFolder(PickedFolder);
  const path = PickedFolder + baseName(file.name.replace(/\\/g, '/'));
  writeFile(path, new Uint8Array(await file.arrayBuffer()));
  return path;
}

function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function withSuffix(name) {
  return /\.cf$/i.test(name) ? name : `${name}.cf`;
}

// The file the behaviour saved, offered as a download of its name.
function offerSaved(state) {
  const path = state.currentFile;
  const bytes = path && readFile(path);
  if (bytes && !state.messages.length) download(bytes, baseName(path), 'application/octet-stream');
}

async function saveAs() {
  const start = view.currentFile ? baseName(view.currentFile) : 'Calculate.cf';
  const name = await askName(start);
  if (!name) return;
  ensureFolder(SavedFolder);
  offerSaved(act(() => session.saveAs(SavedFolder + withSuffix(baseName(name)))));
}

function save() {
  if (!view.currentFile) {
    saveAs();
    return;
  }
  offerSaved(act(() => session.save(view.currentFile)));
}

// The print shows the calculation as it is now: the details refreshed, the views as vectors. Run
// for the page's Print and for the browser's own (its menu, Ctrl+P, a phone's Share → Print).
function refreshPrint() {
  if (!session) return;
  fillDetails();
  if (view) showPrintViews(view);
}

function printPage() {
  refreshPrint();
  window.print();
}

function fillDetails() {
  const date = new Date().toLocaleDateString(document.documentElement.lang);
  const details = JSON.parse(session.printDetails(date));
  const table = document.createElement('table');
  for (const line of details) {
    const row = table.insertRow();
    const label = document.createElement('th');
    label.textContent = line.label;
    row.append(label);
    row.insertCell().textContent = line.value;
  }
  $('details').replaceChildren(table);
}

// ---- Room -------------------------------------------------------------------------------------

// The inks of the core's sketches, in SketchInk's order, as the window paints them.
const SketchInks = ['#404040', '#808080', '#000080', '#87ceeb', '#c00000', '#1e64c8', '#2e7d32', '#000000'];

// A sketch as the core gives it: its rectangles, then its lines.
function drawSketch(canvas, sketch) {
  const g = canvas.getContext('2d');
  g.clearRect(0, 0, canvas.width, canvas.height);
  for (const [x, y, w, h, ink, filled] of sketch.rects) {
    g.strokeStyle = g.fillStyle = SketchInks[ink];
    if (filled) g.fillRect(x, y, w, h);
    else g.strokeRect(x, y, w, h);
  }
  for (const [x1, y1, x2, y2, ink, width, dashed] of sketch.lines) {
    g.strokeStyle = SketchInks[ink];
    g.lineWidth = width;
    g.setLineDash(dashed ? [4, 3] : []);
    g.beginPath();
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
    g.stroke();
  }
  g.setLineDash([]);
}

// The room's boxes as the room window shows them; what is being typed stays.
function showRoom(s) {
  s.roomFields.forEach((text, i) => {
    const box = $(`room-${i}`);
    if (document.activeElement !== box && !box.classList.contains('refused')) box.value = text;
  });
  if (document.activeElement !== $('cmp-gain') && s.gainTaken) $('cmp-gain').value = s.roomFields[0];
  $('room-content').selectedIndex = s.content;
  for (const unit of document.querySelectorAll('.room-unit')) unit.textContent = s.unitWord;
  $('room-refusal').textContent = s.roomRefusal;
  $('room-results').textContent = s.roomResults.join('\n');
  $('room-summary').textContent = s.roomSummary;
  $('room-sketch').hidden = !s.roomSketch;
  if (s.roomSketch) drawSketch($('room-sketch'), s.roomSketch);
}

function buildRoom() {
  for (let i = 0; i < 7; i++) {
    const box = $(`room-${i}`);
    const take = async () => {
      const state = await act(() => session.editRoom(i, box.value), { keep: true });
      box.classList.toggle('refused', state.roomRefusal !== '');
      if (!state.roomRefusal) box.value = state.roomFields[i];
    };
    box.addEventListener('change', take);
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') take();
    });
  }
  $('room-content').addEventListener('change', () =>
    act(() => session.chooseContent($('room-content').selectedIndex), { keep: true }),
  );
  $('room-close').addEventListener('click', () => $('room-dialog').close());
}

// ---- Add a model ------------------------------------------------------------------------------

// The form for the module; its tables are the module's vector, to be deleted after the call.
function modelForm() {
  const pick = (id, values) => values[$(id).selectedIndex];
  const tables = new M.ModelEntryTables();
  tables.push_back({ aspect: $('m-table-aspect').value, rows: $('m-rows').value });
  for (const entry of document.querySelectorAll('.m-more-table')) {
    tables.push_back({ aspect: entry.querySelector('input').value, rows: entry.querySelector('textarea').value });
  }
  return {
    name: $('m-name').value,
    panel: $('m-panel').value,
    lumens: $('m-lumens').value,
    source: pick('m-source', [M.ModelSource.ThrowTable, M.ModelSource.ThrowRatio]),
    tables,
    distanceUnit: pick('m-distance-unit', [M.TableUnit.Inches, M.TableUnit.Feet, M.TableUnit.Meters, M.TableUnit.Centimeters, M.TableUnit.Millimeters]),
    sizeUnit: pick('m-size-unit', [M.TableUnit.Inches, M.TableUnit.Centimeters]),
    wideThrow: $('m-wide').value,
    teleThrow: $('m-tele').value,
    minDiagonal: $('m-min').value,
    maxDiagonal: $('m-max').value,
    offsets: pick('m-offsets', [M.OffsetSource.None, M.OffsetSource.Percent, M.OffsetSource.TableColumn]),
    offsetPercent1: $('m-percent1').value,
    offsetPercent2: $('m-percent2').value,
    convention: Number(document.querySelector('#m-convention [aria-checked="true"]')?.dataset.convention ?? -1),
  };
}

// The fit as the fields stand, shown while the user types, as the window's.
function showModelFit() {
  const dialog = $('model-dialog');
  dialog.dataset.source = String($('m-source').selectedIndex);
  dialog.dataset.offsets = String($('m-offsets').selectedIndex);
  const form = modelForm();
  const fit = JSON.parse(session.evaluateModel(form));
  form.tables.delete();
  $('m-line').textContent = fit.line;
  $('m-summary').textContent = fit.summary;
  $('m-refusal').textContent = fit.refusal;
  $('m-add').disabled = !fit.usable;
  const head = document.createElement('tr');
  for (const header of fit.headers) head.append(Object.assign(document.createElement('th'), { textContent: header }));
  $('m-table').tHead.replaceChildren(head);
  $('m-table').tBodies[0].replaceChildren(
    ...fit.rows.map((cells) => {
      const tr = document.createElement('tr');
      for (const cell of cells) tr.insertCell().textContent = cell;
      return tr;
    }),
  );
}

// Another of the manual's tables: its ratio and rows, and a button that takes it away again.
let moreTables = 0;
function addModelTable() {
  const entry = document.createElement('div');
  entry.className = 'm-more-table';
  const n = ++moreTables + 1;
  const ratio = Object.assign(document.createElement('input'), { id: `m-table-aspect-${n}`, value: '16:9', autocomplete: 'off' });
  const label = Object.assign(document.createElement('label'), { htmlFor: ratio.id, textContent: texts.optional.addTableAspect });
  const remove = Object.assign(document.createElement('button'), { type: 'button', textContent: texts.optional.addRemoveTable });
  const rows = Object.assign(document.createElement('textarea'), { rows: 5, spellcheck: false });
  rows.setAttribute('aria-label', texts.optional.addRows);
  remove.addEventListener('click', () => {
    entry.remove();
    showModelFit();
  });
  entry.append(label, ratio, remove, rows);
  $('m-more-tables').append(entry);
  showModelFit();
}

function buildModelDialog() {
  const dialog = $('model-dialog');
  $('m-add-table').addEventListener('click', addModelTable);
  // How the manual measures the offsets: one of two pictures, neither chosen at first.
  document.querySelectorAll('#m-convention button').forEach((button) => {
    button.addEventListener('click', () => {
      for (const other of document.querySelectorAll('#m-convention button')) other.setAttribute('aria-checked', String(other === button));
      showModelFit();
    });
  });
  dialog.addEventListener('input', showModelFit);
  dialog.addEventListener('change', showModelFit);
  dialog.addEventListener('close', () => {
    if (dialog.returnValue === 'add') {
      const form = modelForm();
      // The form as it was at Add; its tables go once the model is added, under the lock.
      act(() => {
        try {
          return session.addModel(form);
        } finally {
          form.tables.delete();
        }
      }, { keep: true });
    }
  });
}

// ---- Compare ----------------------------------------------------------------------------------

// The sort column by its key, so that it stays the same column whatever stands where.
const compareSort = { key: null, descending: false };
let compareKeys = [];
let compareRows = [];

function sortedRows() {
  const rows = [...compareRows];
  const c = compareKeys.indexOf(compareSort.key);
  if (c < 0) return rows;
  rows.sort((a, b) => {
    const x = a.cells[c];
    const y = b.cells[c];
    let order;
    if (x.numeric && y.numeric) order = (x.key ?? Infinity) - (y.key ?? Infinity) || 0;
    else order = x.text.localeCompare(y.text);
    return compareSort.descending ? -order : order;
  });
  return rows;
}

function showCompare() {
  const from = $('cmp-from').value;
  const to = $('cmp-to').value;
  const table = JSON.parse(session.compareTable(from, to));
  compareRows = table.rows;
  compareKeys = table.keys;
  // After a unit change the range comes back converted; a bad end is marked.
  if (table.from !== from) $('cmp-from').value = table.from;
  if (table.to !== to) $('cmp-to').value = table.to;
  $('cmp-from').classList.toggle('refused', table.badFrom);
  $('cmp-to').classList.toggle('refused', table.badTo);
  $('cmp-screen').textContent = table.screen;
  $('cmp-range-unit').textContent = table.unit;
  $('cmp-fits').textContent = table.fitCount;
  $('cmp-reference').textContent = table.reference;
  const head = document.createElement('tr');
  table.headers.forEach((header, c) => {
    const th = document.createElement('th');
    th.textContent = header;
    th.scope = 'col';
    const key = table.keys[c];
    th.dataset.key = key;
    if (key === compareSort.key) th.setAttribute('aria-sort', compareSort.descending ? 'descending' : 'ascending');
    th.addEventListener('click', () => {
      compareSort.descending = compareSort.key === key ? !compareSort.descending : false;
      compareSort.key = key;
      showCompare();
    });
    head.append(th);
  });
  $('cmp-table').tHead.replaceChildren(head);
  const body = $('cmp-table').tBodies[0];
  body.replaceChildren(
    ...sortedRows().map((row) => {
      const tr = document.createElement('tr');
      tr.classList.toggle('fits', row.fits);
      tr.classList.toggle('current', row.row === table.current);
      for (const cell of row.cells) tr.insertCell().textContent = cell.text;
      tr.addEventListener('click', () => act(() => session.pickComparedModel(row.row, table.diagonal)));
      return tr;
    }),
  );
}

function compareCsv() {
  const order = sortedRows()
    .map((row) => row.row)
    .join(',');
  const path = session.compareCsv($('cmp-from').value, $('cmp-to').value, order);
  const bytes = path && readFile(path);
  if (bytes) download(bytes, baseName(path), 'text/csv');
}

// ---- Controls ---------------------------------------------------------------------------------

function buildValueBoxes() {
  const values = $('values');
  for (let i = 0; i < 4; i++) {
    const group = document.createElement('div');
    group.className = 'value';
    group.innerHTML =
      `<label class="caption" id="lbl-${i}" for="txt-${i}"></label>` +
      `<input class="box" id="txt-${i}" inputmode="decimal" autocomplete="off" spellcheck="false">` +
      `<button type="button" class="enter" id="enter-${i}" hidden tabindex="-1">` +
      '<img src="enter-arrow.svg" alt="Enter" width="15" height="11"></button>';
    values.append(group);
    const box = group.querySelector('input');
    box.addEventListener('focus', () => act(() => session.focusBox(i)));
    box.addEventListener('input', () => act(() => session.typeText(i, box.value)));
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        act(() => session.typeText(i, box.value));
        act(() => session.pressEnter(i));
        box.select();
      }
    });
    // Only the focus moving to another control of the window counts: a menu, a dialog or another
    // window taking it runs no entry.
    box.addEventListener('blur', (event) => {
      if (document.hasFocus() && event.relatedTarget && $('client').contains(event.relatedTarget)) {
        act(() => session.leaveBox(i));
      }
    });
    const enter = group.querySelector('button');
    enter.addEventListener('pointerdown', (event) => event.preventDefault());
    enter.addEventListener('click', () => act(() => session.clickEnterButton(i)));
  }
}

function buildOptions() {
  OptionGroups.forEach((group, g) => {
    const frame = $(group.frame);
    const holder = document.createElement('div');
    holder.className = 'radios';
    const count = group.captions ? group.captions.length : group.fixed.length;
    for (let i = 0; i < count; i++) {
      const label = document.createElement('label');
      label.className = 'radio';
      label.innerHTML = `<input type="radio" name="group-${g}" id="opt-${g}-${i}" value="${i}"><span></span>`;
      label.querySelector('span').textContent = group.fixed ? group.fixed[i] : '';
      // Not cancelled: a cancelled click puts the old check back after the state has been shown.
      label.querySelector('input').addEventListener('click', () => act(() => session.clickOption(g, i)));
      holder.append(label);
    }
    frame.append(holder);
  });
}

function closeMenus() {
  for (const menu of document.querySelectorAll('.menu.open, .submenu.open')) menu.classList.remove('open');
}

function buildMenus() {
  // A menu leaves the focus, and a text typed into a box, where they are, as the window's menus do.
  for (const type of ['pointerdown', 'mousedown']) {
    $('menubar').addEventListener(type, (event) => {
      if (event.target.closest('button')) event.preventDefault();
    });
  }
  for (const title of document.querySelectorAll('.menu-title')) {
    title.addEventListener('click', (event) => {
      event.stopPropagation();
      const menu = title.parentElement;
      const wasOpen = menu.classList.contains('open');
      closeMenus();
      menu.classList.toggle('open', !wasOpen);
    });
  }
  // A submenu opens on a tap too, where there is no hover.
  for (const title of document.querySelectorAll('.submenu-title')) {
    title.addEventListener('click', (event) => {
      event.stopPropagation();
      title.parentElement.classList.toggle('open');
    });
  }
  document.addEventListener('click', (event) => {
    if (!event.target.closest('.menu-items')) closeMenus();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeMenus();
  });
  const actions = {
    open: () => $('pick-calculation').click(),
    save,
    'save-as': saveAs,
    print: printPage,
    catalogue: () => $('pick-catalogue').click(),
    restore: restoreShipped,
    'remove-model': () => act(() => session.removeSelectedModel()),
    'add-model': () => {
      $('model-dialog').returnValue = '';
      $('model-dialog').showModal();
      showModelFit();
    },
    compare: () => {
      showCompare();
      $('compare-dialog').show();
    },
    about: () => $('about-dialog').showModal(),
    room: () => $('room-dialog').show(),
  };
  for (const item of document.querySelectorAll('[data-action]')) {
    item.addEventListener('click', () => {
      closeMenus();
      actions[item.dataset.action]();
    });
  }
  $('pick-calculation').addEventListener('change', async (event) => {
    const path = await picked(event.target);
    if (path) act(() => session.open(path));
  });
  $('pick-catalogue').addEventListener('change', async (event) => {
    const path = await picked(event.target);
    if (path) act(() => session.installCatalogue(path), { keep: true });
  });
  $('model').addEventListener('change', () => act(() => session.pickModel($('model').selectedIndex)));
  $('cmp-close').addEventListener('click', () => $('compare-dialog').close());
  $('cmp-from').addEventListener('input', showCompare);
  $('cmp-to').addEventListener('input', showCompare);
  $('cmp-gain').addEventListener('input', () => act(() => session.setGain($('cmp-gain').value), { keep: true }));
  $('cmp-save').addEventListener('click', compareCsv);
}

// Exact values: on hover with a mouse, on a long press with a finger.
function buildTips() {
  const tip = $('tip');
  let timer = 0;
  const showTip = (target, x, y) => {
    if (!target.dataset.tip) return;
    tip.textContent = target.dataset.tip;
    tip.hidden = false;
    const room = tip.getBoundingClientRect();
    tip.style.left = `${Math.max(4, Math.min(x + 12, innerWidth - room.width - 4))}px`;
    tip.style.top = `${Math.max(4, Math.min(y + 16, innerHeight - room.height - 4))}px`;
  };
  const hide = () => {
    clearTimeout(timer);
    tip.hidden = true;
  };
  for (const el of document.querySelectorAll('.box, .offset')) {
    el.addEventListener('pointerenter', (event) => {
      if (event.pointerType === 'mouse') timer = setTimeout(() => showTip(el, event.clientX, event.clientY), 500);
    });
    el.addEventListener('pointerleave', hide);
    el.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'mouse') timer = setTimeout(() => showTip(el, event.clientX, event.clientY), 500);
    });
    el.addEventListener('pointerup', () => clearTimeout(timer));
    el.addEventListener('contextmenu', (event) => {
      if (!tip.hidden) event.preventDefault();
    });
  }
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.box, .offset')) hide();
  });
}

// A desktop shows the window's layout scaled to the room it has.
function fitZoom() {
  const phone = matchMedia('(max-width: 600px)').matches;
  const zoom = phone ? 1 : Math.max(1, Math.min((innerWidth - 24) / 596, (innerHeight - 24) / 436, 2));
  document.documentElement.style.setProperty('--zoom', String(Math.floor(zoom * 20) / 20));
  draw();
}

async function boot() {
  buildValueBoxes();
  buildOptions();
  buildMenus();
  buildTips();
  buildRoom();
  buildModelDialog();
  startKeyboard();
  const [module, shipped] = await Promise.all([createCalculator({ instantiateWasm }), fetchShipped()]);
  M = module;
  for (const folder of [DataFolder, ShippedFolder]) ensureFolder(folder);
  for (const [name, bytes] of Object.entries(shipped)) writeFile(ShippedFolder + name, bytes);
  session = new M.WebSession();
  const pictures = JSON.parse(session.conventionPictures());
  document.querySelectorAll('#m-convention canvas').forEach((canvas, i) => drawSketch(canvas, pictures[i]));
  fitZoom();
  $('window').classList.remove('loading');
  await underLock(async () => {
    await seedDataFolder(shipped);
    show(session.start(DataFolder, ShippedFolder));
    addEventListener('storage', (event) => {
      if (isKeptItem(event.key)) underLock(takeOthers);
    });
  });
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
