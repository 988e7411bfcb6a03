// What the desktop keeps in its data folder, kept in the browser's storage: the catalogue in use,
// the one it replaced, the language file, the room and the settings. Files are stored byte for byte (one character
// per byte), so a catalogue in any encoding comes back unchanged. Tabs of the page share them: each
// group of files that change together is one record (the catalogue and its OLD.ini are written at
// once), a tab writes only the records it changed, and it does so under a lock every tab takes,
// after taking what the others stored. The records are in IndexedDB, whose transactions every tab
// sees in order (a tab's localStorage may lag behind another's write); a key of localStorage
// changed after each write tells the other tabs by its `storage` event.

const Prefix = 'projection-calculator.';
const LockName = `${Prefix}files`;
const ChangedKey = `${Prefix}changed`;
// Before tabs kept records of their own, one localStorage item held every file.
const OneItemKey = `${Prefix}data`;
const Groups = [['ModelInfo.ini', 'OLD.ini', 'ModelSources.ini'], ['Language.ini'], ['Room.ini'], ['Settings.ini']];
const keyOf = (group) => Prefix + group[0];
export const KeptFiles = Groups.flat();

// Each record as this tab last read or wrote it: a record that differs is another tab's change.
const known = new Map();

export function bytesToText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
}

export function textToBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

const same = (a, b) => (!a && !b) || (a && b && a.length === b.length && a.every((byte, i) => byte === b[i]));

// Runs the task holding the lock the tabs share (at once where the browser has no Web Locks).
export function underLock(task) {
  return navigator.locks ? navigator.locks.request(LockName, task) : Promise.resolve().then(task);
}

// A localStorage key whose change means another tab stored files (null: the storage was cleared).
export const isKeptItem = (key) => key === null || key === ChangedKey;

let database = null;
function openFiles() {
  database ??= new Promise((resolve, reject) => {
    const request = indexedDB.open('projection-calculator', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  return database;
}

// The database opened while the module loads, so that the start finds it open; a failure is met
// by the first read, which takes nothing stored.
export function openStorage() {
  openFiles().catch(() => {});
}

const finished = (transaction) =>
  new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error ?? new DOMException('The write was aborted', 'AbortError'));
  });

async function readRecords() {
  const transaction = (await openFiles()).transaction('files', 'readonly');
  const store = transaction.objectStore('files');
  const records = new Map();
  for (const group of Groups) {
    const request = store.get(keyOf(group));
    request.onsuccess = () => records.set(keyOf(group), request.result ?? null);
  }
  await finished(transaction);
  return records;
}

// The records written in one transaction: all of them or, with what the storage threw, none.
async function writeRecords(entries) {
  const transaction = (await openFiles()).transaction('files', 'readwrite');
  const store = transaction.objectStore('files');
  const done = finished(transaction);
  try {
    for (const [key, text] of entries) store.put(text, key);
  } catch (error) {
    done.catch(() => {});
    transaction.abort();
    throw error;
  }
  await done;
}

// The one item of before moved into the records; where they can't be written it serves this
// visit and stays for the next.
async function moveOneItem(records) {
  const one = localStorage.getItem(OneItemKey);
  if (one === null) return;
  let files = {};
  try {
    files = JSON.parse(one) ?? {};
  } catch {
    // unreadable: nothing to move
  }
  const entries = Groups.filter((group) => typeof files[group[0]] === 'string' && records.get(keyOf(group)) === null).map(
    (group) => [keyOf(group), JSON.stringify(Object.fromEntries(group.filter((name) => typeof files[name] === 'string').map((name) => [name, files[name]])))],
  );
  for (const [key, text] of entries) records.set(key, text);
  try {
    await writeRecords(entries);
    localStorage.removeItem(OneItemKey);
  } catch {
    // kept for the next visit
  }
}

// What the stored records hold that this tab has not taken yet: the files by name (null for a
// file its record lacks), and the first file of each group taken. The first call takes everything
// stored, moving the one item of before over.
export async function takeStored() {
  let records;
  try {
    records = await readRecords();
    if (known.size === 0) await moveOneItem(records);
  } catch {
    return { files: {}, taken: [] };
  }
  const files = {};
  const taken = [];
  for (const group of Groups) {
    const key = keyOf(group);
    const text = records.get(key) ?? null;
    if (known.has(key) && known.get(key) === text) continue;
    known.set(key, text);
    let record = null;
    try {
      record = JSON.parse(text ?? 'null');
    } catch {
      continue;
    }
    if (!record || typeof record[group[0]] !== 'string') continue;
    for (const name of group) files[name] = typeof record[name] === 'string' ? textToBytes(record[name]) : null;
    taken.push(group[0]);
  }
  return { files, taken };
}

// The groups whose files differ between before and now stored, each as one record. Gives the
// first file of each group written, and of each one the storage refused with what it threw (the
// record kept as it was).
export async function keepChanged(before, now) {
  const written = [];
  const refused = [];
  for (const group of Groups) {
    if (group.every((name) => same(before[name], now[name]))) continue;
    const record = {};
    for (const name of group) if (now[name]) record[name] = bytesToText(now[name]);
    const text = JSON.stringify(record);
    try {
      await writeRecords([[keyOf(group), text]]);
      known.set(keyOf(group), text);
      written.push(group[0]);
    } catch (error) {
      refused.push({ name: group[0], error });
    }
  }
  if (written.length > 0) {
    try {
      localStorage.setItem(ChangedKey, `${Date.now()} ${Math.random()}`);
    } catch {
      // the other tabs take it at their next change
    }
  }
  return { written, refused };
}

// The user's files the calculations kept in tabs belong to: the browser's handles, which IndexedDB
// keeps as they are, in one record of the latest few, each under the id its tab keeps.
const HandlesKey = `${Prefix}handles`;
const KeptHandles = 16;

export function keepFileHandle(id, handle) {
  return underLock(async () => {
    const transaction = (await openFiles()).transaction('files', 'readwrite');
    const store = transaction.objectStore('files');
    const done = finished(transaction);
    const request = store.get(HandlesKey);
    request.onsuccess = () => {
      const others = (Array.isArray(request.result) ? request.result : []).filter((entry) => entry.id !== id);
      store.put([{ id, handle }, ...others].slice(0, KeptHandles), HandlesKey);
    };
    await done;
  });
}

// The handle kept under the id, null when there is none.
export async function storedFileHandle(id) {
  const transaction = (await openFiles()).transaction('files', 'readonly');
  const request = transaction.objectStore('files').get(HandlesKey);
  await finished(transaction);
  const entries = Array.isArray(request.result) ? request.result : [];
  return entries.find((entry) => entry.id === id)?.handle ?? null;
}
