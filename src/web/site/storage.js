// What the desktop keeps in its data folder, kept in the browser's storage: the catalogue in use,
// the one it replaced, the language file and the room. Files are stored byte for byte (one character per
// byte), so a catalogue in any encoding comes back unchanged. All of them go in one item, written
// at once: a full quota leaves the item as it was.

const Key = 'projection-calculator.data';
export const KeptFiles = ['ModelInfo.ini', 'OLD.ini', 'Language.ini', 'Room.ini'];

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

// The kept files by name; nothing when none were kept or the item can't be read.
export function loadKept() {
  try {
    const kept = JSON.parse(localStorage.getItem(Key) ?? 'null');
    if (!kept || typeof kept !== 'object') return {};
    const files = {};
    for (const name of KeptFiles) {
      if (typeof kept[name] === 'string') files[name] = textToBytes(kept[name]);
    }
    return files;
  } catch {
    return {};
  }
}

// Keeps the files (name to bytes); throws what the storage threw, the previous item kept.
export function keep(files) {
  const kept = {};
  for (const [name, bytes] of Object.entries(files)) kept[name] = bytesToText(bytes);
  localStorage.setItem(Key, JSON.stringify(kept));
}
