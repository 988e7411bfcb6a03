// The user's own files where the browser lets the page write them (the File System Access API):
// File → Open and Save as go through the browser's pickers and Save writes back to the very file
// opened or saved last, after a reload too. A browser without them reads a picked file and
// downloads a saved one.
import { keepFileHandle, storedFileHandle } from './storage.js';

const CalculationTypes = [{ description: 'CalculateFile (*.cf)', accept: { 'application/octet-stream': ['.cf'] } }];

// Each path of the module's file system the page put a chosen file at, and that file's handle.
const handles = new Map();
// The id under which the stored handles hold the file of the calculation this tab keeps.
const TabFileKey = 'projection-calculator.file';
// That file's handle as the tab took it back at its start: the file a reload had left.
let keptFile = Promise.resolve(null);

export const canOpenFiles = () => typeof window.showOpenFilePicker === 'function';
export const canSaveFiles = () => typeof window.showSaveFilePicker === 'function';

const cancelled = (error) => error?.name === 'AbortError';

// The picker for a calculation to open: its file and its handle; null when the user cancels.
export async function pickToOpen() {
  try {
    const [handle] = await window.showOpenFilePicker({ types: CalculationTypes, multiple: false });
    return { file: await handle.getFile(), handle };
  } catch (error) {
    if (cancelled(error)) return null;
    throw error;
  }
}

// The picker for where to save, suggesting the calculation's name: the handle, null when cancelled.
export async function pickToSave(suggestedName) {
  try {
    return await window.showSaveFilePicker({ suggestedName, types: CalculationTypes });
  } catch (error) {
    if (cancelled(error)) return null;
    throw error;
  }
}

function tabFileId() {
  try {
    return sessionStorage.getItem(TabFileKey);
  } catch {
    return null;
  }
}

// The tab's calculation now belongs to the file: kept with it, a reload writes back to it. A
// handle the storage refuses is only not kept.
export function keepHandle(path, handle) {
  handles.set(path, handle);
  keptFile = Promise.resolve(null);
  const id = crypto.randomUUID();
  try {
    sessionStorage.setItem(TabFileKey, id);
  } catch {
    return;
  }
  keepFileHandle(id, handle).catch(() => {});
}

// The calculation belongs to no file the page may write (a link's, or a file read without a
// handle): Save no longer writes over the one before, now or after a reload.
export function leaveFile() {
  handles.clear();
  keptFile = Promise.resolve(null);
  try {
    sessionStorage.removeItem(TabFileKey);
  } catch {
    // nothing kept
  }
}

// At the start of a tab that goes on from its kept calculation: that calculation's file.
export function takeBackFile() {
  const id = tabFileId();
  if (id && canSaveFiles()) keptFile = storedFileHandle(id).catch(() => null);
}

// The file a reload left the calculation with, until Save writes it again or another is chosen.
export const fileLeftByReload = () => keptFile;

export function useHandle(path, handle) {
  handles.set(path, handle);
}

// A path the page wrote a file to that came with no handle, or with another one.
export function forgetHandle(path) {
  handles.delete(path);
}

export const handleOf = (path) => handles.get(path) ?? null;

// Asked first, while the user's click still counts: the file may be written.
export async function mayWrite(handle) {
  const options = { mode: 'readwrite' };
  if ((await handle.queryPermission?.(options)) === 'granted') return true;
  return (await handle.requestPermission?.(options)) !== 'denied';
}

// The bytes written over the file, all of them or, with what the browser threw, none. A file
// deleted or moved since is not made anew: reading it throws NotFoundError.
export async function writeTo(handle, bytes) {
  await handle.getFile();
  const writable = await handle.createWritable();
  try {
    await writable.write(bytes);
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
}
