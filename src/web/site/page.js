// What every part of the page shares: the WebAssembly module, its session, the state shown last
// and the texts of the language in use, and the captions' access-key rule.
export const $ = (id) => document.getElementById(id);

export let M;
export let session;
export let view = null;
export let texts = null;

export function startSession(module) {
  M = module;
  session = new M.WebSession();
}

export function setView(state) {
  view = state;
}

export function setTexts(t) {
  texts = t;
}

// Menu captions carry the window's access keys: "&Open" shows as "Open", "&&" as "&".
export const plain = (caption) => caption.replace(/&(&?)/g, '$1');
// The letter after the "&", which the keyboard picks the entry by.
const accessKey = (caption) => caption.replace(/&&/g, '').match(/&(.)/)?.[1].toLowerCase();
export function showCaption(el, caption) {
  el.textContent = plain(caption);
  const key = accessKey(caption);
  if (key) el.dataset.key = key;
  else delete el.dataset.key;
}
export const lines = (caption) => caption.replace(/\r\n/g, '\n');
