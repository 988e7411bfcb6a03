// The module's data folder as the desktop's, kept in the browser's storage (storage.js): seeded
// from what was kept and the shipped files, another tab's changes taken in, a gesture's changes
// kept, and a full storage handled as the desktop handles a full disk.
import { session, view } from './page.js';
import { DataFolder, PickedFolder, ShippedFolder, ensureFolder, readFile, removeFile, writeFile } from './files.js';
import { show } from './render.js';
import { message } from './dialogs.js';
import { KeptFiles, keepChanged, takeStored } from './storage.js';

// The shipped files in one request: each file's text by its name.
export async function fetchShipped() {
  const response = await fetch('data/shipped.json');
  if (!response.ok) throw new Error(`data/shipped.json: ${response.status}`);
  const bundle = await response.json();
  const files = {};
  for (const [name, text] of Object.entries(bundle)) if (typeof text === 'string') files[name] = new TextEncoder().encode(text);
  return files;
}

// Every file the core ships into the module's shipped folder.
export function writeShipped(shipped) {
  ensureFolder(ShippedFolder);
  for (const name of JSON.parse(session.shippedFiles())) {
    if (!shipped[name]) throw new Error(`data/shipped.json lacks ${name}`);
    writeFile(ShippedFolder + name, shipped[name]);
  }
}

// The data folder as the desktop's: what storage kept, the shipped files where nothing was kept,
// the language file in the browser's language where it is shipped.
export async function seedDataFolder() {
  const { files: kept } = await takeStored();
  ensureFolder(DataFolder);
  for (const [name, bytes] of Object.entries(kept)) if (bytes) writeFile(DataFolder + name, bytes);
  session.seedDataFolder(ShippedFolder, DataFolder, (navigator.languages ?? [navigator.language]).join(','));
}

export function dataFiles() {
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
export async function takeOthers() {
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

// After a gesture: the files it changed into storage. When the storage is full the page does as
// the desktop on a full disk: a replaced catalogue is put back (the one before stays in use), and
// the session reports the refused file as the desktop; storage keeps what it had.
export async function keepDataFolder(before) {
  const { written, refused } = await keepChanged(before, dataFiles());
  for (const name of written) session.storageKept(name);
  for (const { name, error } of refused) {
    const full = isQuotaError(error);
    if (full && name === 'ModelInfo.ini' && before['ModelInfo.ini']) {
      ensureFolder(PickedFolder);
      writeFile(PickedFolder + '~kept.ini', before['ModelInfo.ini']);
      show(session.installCatalogue(PickedFolder + '~kept.ini'));
      writeFile(DataFolder + 'ModelInfo.ini', before['ModelInfo.ini']);
      if (before['OLD.ini']) writeFile(DataFolder + 'OLD.ini', before['OLD.ini']);
      else removeFile(DataFolder + 'OLD.ini');
    }
    const report = session.storageRefused(name, full, String(error?.message ?? error));
    if (report) message(report);
  }
}
