// The calculation kept and shared: the behaviour's calculation text, as a code, in this tab's
// sessionStorage (a reload or a discarded tab comes back to it), in localStorage for the next
// visit (the last one any tab kept) and in a link's fragment, which a browser never sends to a
// server. Each tab keeps its own; none of it is a shared file.
import { $, session, texts } from './page.js';
import { act } from './render.js';
import { openDialog } from './dialogs.js';
import { leaveFile, takeBackFile } from './file_access.js';

const TabKey = 'projection-calculator.calculation';
const LastKey = 'projection-calculator.last-calculation';
const FragmentStart = '#calc=';

let keeping = false;
let kept = null;
let pending = null;
let restoring = false;

function stored(storage, key) {
  try {
    return storage.getItem(key);
  } catch {
    return null;
  }
}

function store(storage, key, code) {
  try {
    storage.setItem(key, code);
  } catch {
    // a full or refused storage: the calculation is only not kept
  }
}

// The code a link's fragment holds, null when the fragment is no link.
function fragmentCode() {
  if (!location.hash.startsWith(FragmentStart)) return null;
  return location.hash.slice(FragmentStart.length);
}

// The fragment taken: a reload goes on from the kept calculation, not from the link.
function dropFragment() {
  history.replaceState(history.state, '', location.pathname + location.search);
}

// After start-up (its state given): the link's calculation, or else the tab's, or else the last
// visit's; from then on every calculation shown is kept. A page waiting for a usable catalogue
// opens it once one is in use.
export function startKept(state) {
  const fromLink = fragmentCode();
  pending = fromLink ?? stored(sessionStorage, TabKey) ?? stored(localStorage, LastKey);
  // A calculation taken back is no new one: the other tabs' last one stays the last one.
  restoring = fromLink === null;
  // A link's calculation is a new one: Save never writes it over the file the tab had.
  if (fromLink !== null) {
    dropFragment();
    leaveFile();
  } else {
    takeBackFile();
  }
  keeping = true;
  keepCalculation(state);
  // A link opened in a tab that is already open.
  addEventListener('hashchange', () => {
    const linked = fragmentCode();
    if (linked === null) return;
    dropFragment();
    leaveFile();
    act(() => session.openLink(linked));
  });
}

// The calculation on show, kept; called after each state is shown.
export function keepCalculation(state) {
  if (!keeping || state?.ended || state?.catalogueRefused) return;
  if (pending) {
    const code = pending;
    pending = null;
    act(() => session.openLink(code));
    return;
  }
  const code = session.calculationLink();
  if (code === kept) return;
  kept = code;
  store(sessionStorage, TabKey, code);
  if (!restoring) store(localStorage, LastKey, code);
  restoring = false;
}

// This page's address with the calculation in its fragment.
export function calculationUrl() {
  const url = new URL(location.href);
  url.hash = FragmentStart.slice(1) + session.calculationLink();
  return url.href;
}

// File → Copy link: the link on the clipboard, and shown, selected, for copying by hand where the
// browser refuses the clipboard.
export async function copyLink() {
  const url = calculationUrl();
  let copied = false;
  try {
    await navigator.clipboard.writeText(url);
    copied = true;
  } catch {
    // shown for copying by hand
  }
  const fill = () => {
    $('link-text').textContent = copied ? texts.optional.webLinkCopied : texts.optional.webLinkCopy;
    $('link-url').value = url;
  };
  openDialog('link-dialog', { fill, select: 'link-url' });
}
