// The module's file system and the File menu: a picked file in, a saved one offered as a download,
// the print of the calculation as it is now.
import { $, M, session, view } from './page.js';
import { act } from './render.js';
import { askName } from './dialogs.js';
import { showPrintViews } from './print_views.js';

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

export async function saveAs() {
  const start = view.currentFile ? baseName(view.currentFile) : 'Calculate.cf';
  const name = await askName(start);
  if (!name) return;
  ensureFolder(SavedFolder);
  offerSaved(act(() => session.saveAs(SavedFolder + withSuffix(baseName(name)))));
}

export function save() {
  if (!view.currentFile) {
    saveAs();
    return;
  }
  offerSaved(act(() => session.save(view.currentFile)));
}

// The print shows the calculation as it is now: the details refreshed, the views as vectors. Run
// for the page's Print and for the browser's own (its menu, Ctrl+P, a phone's Share → Print).
export function refreshPrint() {
  if (!session) return;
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
    if (path) act(() => session.open(path));
  });
  $('pick-catalogue').addEventListener('change', async (event) => {
    const path = await picked(event.target);
    if (path) act(() => session.installCatalogue(path), { keep: true });
  });
}
