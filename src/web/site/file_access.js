// The user's own files where the browser lets the page write them (the File System Access API):
// File → Open and Save as go through the browser's pickers and Save writes back to the very file
// opened or saved last. A browser without them reads a picked file and downloads a saved one.

const CalculationTypes = [{ description: 'CalculateFile (*.cf)', accept: { 'application/octet-stream': ['.cf'] } }];

// Each path of the module's file system the page put a chosen file at, and that file's handle.
const handles = new Map();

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

export function keepHandle(path, handle) {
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

// The bytes written over the file, all of them or, with what the browser threw, none.
export async function writeTo(handle, bytes) {
  const writable = await handle.createWritable();
  try {
    await writable.write(bytes);
    await writable.close();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
}
