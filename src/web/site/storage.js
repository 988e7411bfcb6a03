// What the desktop keeps in its data folder, kept in the browser's storage: the catalogue in use,
// the one it replaced, the language file and the room. Files are stored byte for byte (one character
// per byte), so a catalogue in any encoding comes back unchanged. Tabs of the page share them: each
// group of files that change together is one item (the catalogue and its OLD.ini are written at
// once), a tab writes only the items it changed, and it does so under a lock every tab takes, after
// taking what the others stored.

const Prefix = 'projection-calculator.';
const LockName = `${Prefix}files`;
// Before tabs kept their own items, one item held every file.
const OneItemKey = `${Prefix}data`;
const Groups = [['ModelInfo.ini', 'OLD.ini'], ['Language.ini'], ['Room.ini']];
const keyOf = (group) => Prefix + group[0];
export const KeptFiles = Groups.flat();

// Each item as this tab last read or wrote it: an item that differs is another tab's change.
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

const same = (a, b) => (a ?? null) === (b ?? null) || (a && b && a.length === b.length && a.every((byte, i) => byte === b[i]));

// Runs the task holding the lock the tabs share (at once where the browser has no Web Locks).
export function underLock(task) {
  return navigator.locks ? navigator.locks.request(LockName, task) : Promise.resolve().then(task);
}

export const isKeptItem = (key) => key === null || Groups.some((group) => keyOf(group) === key);

// The one item of before moved into the items: written first, then removed; where the storage has
// no room for both, removed first, put back if the items don't fit either.
function moveOneItem() {
  const one = localStorage.getItem(OneItemKey);
  if (one === null) return;
  let files = {};
  try {
    files = JSON.parse(one) ?? {};
  } catch {
    // unreadable: nothing to move
  }
  const items = Groups.filter((group) => typeof files[group[0]] === 'string' && localStorage.getItem(keyOf(group)) === null).map(
    (group) => [keyOf(group), JSON.stringify(Object.fromEntries(group.filter((name) => typeof files[name] === 'string').map((name) => [name, files[name]])))],
  );
  const write = () => items.forEach(([key, value]) => localStorage.setItem(key, value));
  try {
    write();
    localStorage.removeItem(OneItemKey);
  } catch {
    localStorage.removeItem(OneItemKey);
    try {
      write();
    } catch {
      for (const [key] of items) localStorage.removeItem(key);
      localStorage.setItem(OneItemKey, one);
    }
  }
}

// What the stored items hold that this tab has not taken yet: the files by name (null for a file
// its item lacks), and the first file of each group taken. The first call takes everything stored,
// moving the one item of before over.
export function takeStored() {
  if (known.size === 0) {
    try {
      moveOneItem();
    } catch {
      // storage unusable: the shipped files serve
    }
  }
  const files = {};
  const taken = [];
  Groups.forEach((group) => {
    const key = keyOf(group);
    let text = null;
    try {
      text = localStorage.getItem(key);
    } catch {
      return;
    }
    if (known.has(key) && known.get(key) === text) return;
    known.set(key, text);
    let item = null;
    try {
      item = JSON.parse(text ?? 'null');
    } catch {
      return;
    }
    if (!item || typeof item[group[0]] !== 'string') return;
    for (const name of group) files[name] = typeof item[name] === 'string' ? textToBytes(item[name]) : null;
    taken.push(group[0]);
  });
  return { files, taken };
}

// The groups whose files differ between before and now stored, each as one item. Gives the first
// file of each group written, and of each one the storage refused with what it threw (the item
// kept as it was).
export function keepChanged(before, now) {
  const written = [];
  const refused = [];
  for (const group of Groups) {
    if (group.every((name) => same(before[name], now[name]))) continue;
    const item = {};
    for (const name of group) if (now[name]) item[name] = bytesToText(now[name]);
    const text = JSON.stringify(item);
    try {
      localStorage.setItem(keyOf(group), text);
      known.set(keyOf(group), text);
      written.push(group[0]);
    } catch (error) {
      refused.push({ name: group[0], error });
    }
  }
  return { written, refused };
}
