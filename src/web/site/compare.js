// The compare window: every model at the screen in use, sorted by a column, a row picked, the
// table saved as CSV.
import { $, plain, session } from './page.js';
import { act } from './render.js';
import { openDialog } from './dialogs.js';
import { baseName, download, readFile } from './files.js';

// The sort column by its key, so that it stays the same column whatever stands where; the core
// sorts the rows.
const compareSort = { key: '', descending: false };
// The catalogue rows in their shown order, for the CSV.
let shownOrder = [];

export function showCompareTexts(t) {
  $('cmp-title').textContent = t.optional.cmpTitle;
  $('cmp-close').textContent = t.optional.cmpClose;
  $('cmp-range-caption').textContent = t.optional.cmpRange;
  $('cmp-from').placeholder = t.optional.cmpFrom;
  $('cmp-to').placeholder = t.optional.cmpTo;
  $('cmp-from').title = $('cmp-to').title = t.optional.cmpRangeTip;
  $('cmp-gain-caption').textContent = t.optional.cmpGain;
  $('cmp-gain').title = t.optional.cmpGainTip;
  $('cmp-save').textContent = plain(t.optional.cmpSave);
}

export function showCompare() {
  const from = $('cmp-from').value;
  const to = $('cmp-to').value;
  const table = JSON.parse(session.compareTable(from, to, compareSort.key, compareSort.descending));
  shownOrder = table.rows.map((row) => row.row);
  // After a unit change the range comes back converted; a bad end is marked.
  if (table.from !== from) $('cmp-from').value = table.from;
  if (table.to !== to) $('cmp-to').value = table.to;
  $('cmp-from').classList.toggle('refused', table.badFrom);
  $('cmp-to').classList.toggle('refused', table.badTo);
  $('cmp-screen').textContent = table.screen;
  $('cmp-range-unit').textContent = table.unit;
  $('cmp-fits').textContent = table.fitCount;
  $('cmp-reference').textContent = table.reference;
  const head = document.createElement('tr');
  table.headers.forEach((header, c) => {
    const th = document.createElement('th');
    th.textContent = header;
    th.scope = 'col';
    const key = table.keys[c];
    th.dataset.key = key;
    if (key === compareSort.key) th.setAttribute('aria-sort', compareSort.descending ? 'descending' : 'ascending');
    th.addEventListener('click', () => {
      compareSort.descending = compareSort.key === key ? !compareSort.descending : false;
      compareSort.key = key;
      showCompare();
    });
    head.append(th);
  });
  $('cmp-table').tHead.replaceChildren(head);
  const body = $('cmp-table').tBodies[0];
  body.replaceChildren(
    ...table.rows.map((row) => {
      const tr = document.createElement('tr');
      tr.classList.toggle('fits', row.fits);
      tr.classList.toggle('current', row.row === table.current);
      for (const cell of row.cells) tr.insertCell().textContent = cell.text;
      tr.addEventListener('click', () => act(() => session.pickComparedModel(row.row, table.diagonal)));
      return tr;
    }),
  );
}

function compareCsv() {
  const path = session.compareCsv($('cmp-from').value, $('cmp-to').value, shownOrder.join(','));
  const bytes = path && readFile(path);
  if (bytes) download(bytes, baseName(path), 'text/csv');
}

export const openCompare = () => openDialog('compare-dialog', { fill: showCompare, modeless: true });

export function buildCompare() {
  $('cmp-close').addEventListener('click', () => $('compare-dialog').close());
  $('cmp-from').addEventListener('input', showCompare);
  $('cmp-to').addEventListener('input', showCompare);
  $('cmp-gain').addEventListener('input', () => act(() => session.setGain($('cmp-gain').value), { keep: true }));
  $('cmp-save').addEventListener('click', compareCsv);
}
