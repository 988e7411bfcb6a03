// The module's file system and the File menu: a picked file in, a saved one offered as a download,
// the print of the calculation as it is now.
import { $, M, session, texts, view } from './page.js';
import { act, placeModelList } from './render.js';
import { askName, message } from './dialogs.js';
import { showPrintViews } from './print_views.js';
import {
  canOpenFiles,
  canSaveFiles,
  fileLeftByReload,
  forgetHandle,
  handleOf,
  keepHandle,
  leaveFile,
  mayWrite,
  pickToOpen,
  pickToSave,
  useHandle,
  writeTo,
} from './file_access.js';

export const DataFolder = '/data/';
export const ShippedFolder = '/shipped/';
export const PickedFolder = '/picked/';
const SavedFolder = '/saved/';

export function writeFile(path, bytes) {
  M.FS.writeFile(path, bytes);
}

export function readFile(path) {
  try {
    return M.FS.readFile(path);
  } catch {
    return null;
  }
}

export function removeFile(path) {
  try {
    M.FS.unlink(path);
  } catch {
    // not there
  }
}

export function ensureFolder(path) {
  try {
    M.FS.mkdir(path);
  } catch {
    // already there
  }
}

export function baseName(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

// A file the user chose into the module's file system, under its own name; its path.
async function putPicked(file) {
  ensureFolder(PickedFolder);
  const path = PickedFolder + baseName(file.name.replace(/\\/g, '/'));
  writeFile(path, new Uint8Array(await file.arrayBuffer()));
  return path;
}

// A file picked through a file input: no handle, so nothing is written back to it.
async function picked(input) {
  const file = input.files[0];
  input.value = '';
  if (!file) return null;
  const path = await putPicked(file);
  forgetHandle(path);
  return path;
}

// File → Open: through the browser's picker where it has one, so that Save writes back.
export async function openCalculation() {
  if (!canOpenFiles()) {
    $('pick-calculation').click();
    return;
  }
  const chosen = await pickToOpen();
  if (!chosen) return;
  const path = await putPicked(chosen.file);
  forgetHandle(path);
  if (act(() => session.open(path)).currentFile === path) keepHandle(path, chosen.handle);
}

export function download(bytes, name, type) {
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

// The file the behaviour saved, written over the user's file; a write the browser refuses, or a
// file no longer there, is said, and the calculation downloaded instead.
async function writeBack(handle, state) {
  const bytes = state.currentFile && readFile(state.currentFile);
  if (!bytes || state.messages.length) return;
  try {
    await writeTo(handle, bytes);
  } catch (error) {
    if (error?.name === 'NotFoundError') message(texts.optional.webSaveGone.replace('%1', handle.name));
    else message(texts.optional.webSaveFailed.replace('%1', handle.name).replace('%2', String(error?.message ?? error)));
    download(bytes, baseName(state.currentFile), 'application/octet-stream');
  }
}

// Asked while the user's click still counts; a refusal or a failure is false.
const allowed = (handle) => mayWrite(handle).catch(() => false);

export async function saveAs() {
  const start = view.currentFile ? baseName(view.currentFile) : 'Calculate.cf';
  if (canSaveFiles()) {
    const handle = await pickToSave(start);
    if (!handle) return;
    ensureFolder(SavedFolder);
    const path = SavedFolder + withSuffix(baseName(handle.name));
    forgetHandle(path);
    const state = act(() => session.saveAs(path));
    if (state.currentFile !== path) return;
    keepHandle(path, handle);
    await writeBack(handle, state);
    return;
  }
  const name = await askName(start);
  if (!name) return;
  ensureFolder(SavedFolder);
  const path = SavedFolder + withSuffix(baseName(name));
  const state = act(() => session.saveAs(path));
  if (state.currentFile === path) leaveFile();
  offerSaved(state);
}

// Save: back to the file opened or saved last where the browser lets the page write it (after a
// reload too, once the browser allows it again), else a download of the calculation's name.
export async function save() {
  const left = view.currentFile ? null : await fileLeftByReload();
  if (!view.currentFile && !left) {
    await saveAs();
    return;
  }
  const handle = left ?? handleOf(view.currentFile);
  const writable = Boolean(handle) && (await allowed(handle));
  let state;
  if (left) {
    // Saved under the file's name, which the calculation takes back as its own.
    ensureFolder(SavedFolder);
    const path = SavedFolder + withSuffix(baseName(left.name));
    state = act(() => session.saveAs(path));
    if (state.currentFile !== path) return;
    useHandle(path, left);
  } else {
    state = act(() => session.save(view.currentFile));
  }
  if (writable) {
    await writeBack(handle, state);
    return;
  }
  if (handle && !state.messages.length) message(texts.optional.webSaveNotAllowed.replace('%1', handle.name));
  offerSaved(state);
}

// The print shows the calculation as it is now: the details refreshed, the views as vectors, the
// model list where the window has it. Run for the page's Print and for the browser's own (its
// menu, Ctrl+P, a phone's Share → Print).
export function refreshPrint() {
  if (!session) return;
  placeModelList({ printing: true });
  fillDetails();
  if (view) showPrintViews(view);
}

export function printPage() {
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

// File → Open and Option → Select model info file... pick through hidden file inputs.
export function buildFiles() {
  $('pick-calculation').addEventListener('change', async (event) => {
    const path = await picked(event.target);
    if (path && act(() => session.open(path)).currentFile === path) leaveFile();
  });
  $('pick-catalogue').addEventListener('change', async (event) => {
    const path = await picked(event.target);
    if (path) act(() => session.installCatalogue(path), { keep: true });
  });
}
