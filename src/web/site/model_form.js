// Option → Add a model…: the form, its fit shown while the user types, the model added on Add.
import { $, M, session, texts } from './page.js';
import { act } from './render.js';
import { openDialog } from './dialogs.js';
import { drawSketch } from './room.js';

// The form for the module; its tables are the module's vector, to be deleted after the call.
function modelForm() {
  const pick = (id, values) => values[$(id).selectedIndex];
  const tables = new M.ModelEntryTables();
  tables.push_back({ aspect: $('m-table-aspect').value, rows: $('m-rows').value });
  for (const entry of document.querySelectorAll('.m-more-table')) {
    tables.push_back({ aspect: entry.querySelector('input').value, rows: entry.querySelector('textarea').value });
  }
  return {
    name: $('m-name').value,
    panel: $('m-panel').value,
    lumens: $('m-lumens').value,
    source: pick('m-source', [M.ModelSource.ThrowTable, M.ModelSource.ThrowRatio]),
    tables,
    distanceUnit: pick('m-distance-unit', [M.TableUnit.Inches, M.TableUnit.Feet, M.TableUnit.Meters, M.TableUnit.Centimeters, M.TableUnit.Millimeters]),
    sizeUnit: pick('m-size-unit', [M.TableUnit.Inches, M.TableUnit.Centimeters]),
    wideThrow: $('m-wide').value,
    teleThrow: $('m-tele').value,
    minDiagonal: $('m-min').value,
    maxDiagonal: $('m-max').value,
    offsets: pick('m-offsets', [M.OffsetSource.None, M.OffsetSource.Percent, M.OffsetSource.TableColumn]),
    offsetPercent1: $('m-percent1').value,
    offsetPercent2: $('m-percent2').value,
    convention: Number(document.querySelector('#m-convention [aria-checked="true"]')?.dataset.convention ?? -1),
  };
}

// The fit as the fields stand, shown while the user types, as the window's.
function showModelFit() {
  const dialog = $('model-dialog');
  dialog.dataset.source = String($('m-source').selectedIndex);
  dialog.dataset.offsets = String($('m-offsets').selectedIndex);
  const form = modelForm();
  const fit = JSON.parse(session.evaluateModel(form));
  form.tables.delete();
  $('m-line').textContent = fit.line;
  $('m-summary').textContent = fit.summary;
  $('m-refusal').textContent = fit.refusal;
  $('m-add').disabled = !fit.usable;
  const head = document.createElement('tr');
  for (const header of fit.headers) head.append(Object.assign(document.createElement('th'), { textContent: header }));
  $('m-table').tHead.replaceChildren(head);
  $('m-table').tBodies[0].replaceChildren(
    ...fit.rows.map((cells) => {
      const tr = document.createElement('tr');
      for (const cell of cells) tr.insertCell().textContent = cell;
      return tr;
    }),
  );
}

// Another of the manual's tables: its ratio and rows, and a button that takes it away again.
let moreTables = 0;
function addModelTable() {
  const entry = document.createElement('div');
  entry.className = 'm-more-table';
  const n = ++moreTables + 1;
  const ratio = Object.assign(document.createElement('input'), { id: `m-table-aspect-${n}`, value: '16:9', autocomplete: 'off' });
  const label = Object.assign(document.createElement('label'), { htmlFor: ratio.id, textContent: texts.optional.addTableAspect });
  const remove = Object.assign(document.createElement('button'), { type: 'button', textContent: texts.optional.addRemoveTable });
  const rows = Object.assign(document.createElement('textarea'), { rows: 5, spellcheck: false });
  rows.setAttribute('aria-label', texts.optional.addRows);
  remove.addEventListener('click', () => {
    entry.remove();
    showModelFit();
  });
  entry.append(label, ratio, remove, rows);
  $('m-more-tables').append(entry);
  showModelFit();
}

// The form opened as it was left; on Add, the form as it was at Add is added under the lock, its
// tables deleted once the model is added.
export async function openModelForm() {
  if ((await openDialog('model-dialog', { fill: showModelFit })) !== 'add') return;
  const form = modelForm();
  act(() => {
    try {
      return session.addModel(form);
    } finally {
      form.tables.delete();
    }
  }, { keep: true });
}

export function buildModelDialog() {
  const dialog = $('model-dialog');
  $('m-add-table').addEventListener('click', addModelTable);
  // How the manual measures the offsets: one of two pictures, neither chosen at first.
  document.querySelectorAll('#m-convention button').forEach((button) => {
    button.addEventListener('click', () => {
      for (const other of document.querySelectorAll('#m-convention button')) other.setAttribute('aria-checked', String(other === button));
      showModelFit();
    });
  });
  dialog.addEventListener('input', showModelFit);
  dialog.addEventListener('change', showModelFit);
}

// The offsets' two conventions as the core pictures them.
export function drawConventionPictures() {
  const pictures = JSON.parse(session.conventionPictures());
  document.querySelectorAll('#m-convention canvas').forEach((canvas, i) => drawSketch(canvas, pictures[i]));
}
