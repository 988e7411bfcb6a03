// The figures that the boxes' tips give (throw ratio, brightness, contrast, the seats and their
// angles, the screens at the distance, the mounting) listed in a panel for the keyboard, touch and
// screen readers, in the behaviour's words; the boxes named with their unit; a refused box marked
// for the accessibility tree as well as in red.
import { $, texts } from './page.js';

// A change is told once the figures have settled, not on each keystroke of a typed gain.
const SettleMs = 800;

let told = null;
let timer = 0;

const lineText = (line) => `${line.label}: ${line.value}`;

function showLines(figures) {
  const list = $('figures');
  while (list.children.length > figures.length) list.lastElementChild.remove();
  figures.forEach((line, i) => {
    let row = list.children[i];
    if (!row) {
      row = document.createElement('div');
      row.append(document.createElement('dt'), document.createElement('dd'));
      list.append(row);
    }
    const [label, value] = row.children;
    if (label.textContent !== line.label) label.textContent = line.label;
    if (value.textContent !== line.value) value.textContent = line.value;
  });
}

// What changed since the last telling, for the polite live region.
function tell(figures, newWords) {
  const now = figures.map(lineText);
  clearTimeout(timer);
  // The first figures and a new language's words are no news.
  if (told === null || newWords) {
    told = now;
    return;
  }
  timer = setTimeout(() => {
    const news = now.filter((text) => !told.includes(text));
    told = now;
    if (news.length) $('figures-news').textContent = news.join('; ');
  }, SettleMs);
}

// The value boxes and the offsets named with their caption and the display unit.
function nameBoxes(unitName) {
  $('unit-name').textContent = unitName;
  for (const { name } of texts.boxes) $(`box-${name}`).setAttribute('aria-labelledby', `lbl-${name} unit-name`);
  $('offset0').setAttribute('aria-labelledby', 'lbl-offset unit-name');
  $('offset1').setAttribute('aria-labelledby', 'lbl-offset second-offset-name unit-name');
}

export function showResults(state) {
  showLines(state.figures);
  tell(state.figures, Boolean(state.texts));
  nameBoxes(state.unitName);
}

// A box the behaviour refused is shown red by its class; the same mark as aria-invalid.
function markRefusals() {
  const sync = (box) => box.setAttribute('aria-invalid', String(box.classList.contains('refused')));
  for (const box of document.querySelectorAll('#cmp-from, #cmp-to, #cmp-gain, .room-fields input')) {
    sync(box);
    new MutationObserver(() => sync(box)).observe(box, { attributes: true, attributeFilter: ['class'] });
  }
}

export function startResults() {
  markRefusals();
  // Open or closed, the panel's room beside the window changes the window's scale.
  $('results').addEventListener('toggle', () => dispatchEvent(new Event('resize')));
}

// The room the panel takes beside the window on a desktop, in the window's pixels.
export const besideWindow = () => parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--aside')) || 0;
