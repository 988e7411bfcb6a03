// Option → Add a model… and Edit model…: the form, its fit shown while the user types, the model
// added on Add or its line replaced on Replace; Esc and Cancel ask before typed rows are lost.
import { $, M, session, texts } from './page.js';
import { act } from './render.js';
import { openDialog } from './dialogs.js';
import { drawSketch } from './room.js';

// A convention's button: the number of the convention it names; -1 for none chosen.
const conventionOf = (button) => (button ? M.OffsetConvention[button.dataset.convention].value : -1);
const conventionButtons = () => [...document.querySelectorAll('#m-convention button')];

// The conventions are one choice of radio buttons: the chosen one checked, and the group one Tab
// stop, on the chosen button (the first while none is).
function markConvention(isChosen) {
  const buttons = conventionButtons();
  const chosen = buttons.find(isChosen);
  for (const button of buttons) {
    button.setAttribute('aria-checked', String(button === chosen));
    button.tabIndex = button === (chosen ?? buttons[0]) ? 0 : -1;
  }
}

// A list's choice: its options' values are the names of the module's choices of that kind.
const pick = (id, kind) => kind[$(id).value];
function showPick(id, kind, value) {
  const list = $(id);
  list.value = [...list.options].find((option) => kind[option.value].value === value)?.value ?? list.options[0].value;
}

// The form for the module; its tables are the module's vector, to be deleted after the call.
function modelForm() {
  const tables = new M.ModelEntryTables();
  tables.push_back({ aspect: $('m-table-aspect').value, rows: $('m-rows').value });
  for (const entry of document.querySelectorAll('.m-more-table')) {
    tables.push_back({ aspect: entry.querySelector('input').value, rows: entry.querySelector('textarea').value });
  }
  return {
    name: $('m-name').value,
    panel: $('m-panel').value,
    lumens: $('m-lumens').value,
    source: pick('m-source', M.ModelSource),
    tables,
    distanceUnit: pick('m-distance-unit', M.TableUnit),
    sizeUnit: pick('m-size-unit', M.TableUnit),
    wideThrow: $('m-wide').value,
    teleThrow: $('m-tele').value,
    minDiagonal: $('m-min').value,
    maxDiagonal: $('m-max').value,
    offsets: pick('m-offsets', M.OffsetSource),
    offsetPercent1: $('m-percent1').value,
    offsetPercent2: $('m-percent2').value,
    convention: conventionOf(document.querySelector('#m-convention [aria-checked="true"]')),
  };
}

// The model being edited ({ name, sourceKept, form }), or null for Add; and what its fields held
// when the form opened, to tell what the user has typed since.
let edited = null;
let opened = null;
// The fields as plain values: the form's, enums as their numbers.
function fieldsOf() {
  const f = modelForm();
  const tables = [];
  for (let i = 0; i < f.tables.size(); ++i) tables.push(f.tables.get(i));
  f.tables.delete();
  return { ...f, tables, source: f.source.value, distanceUnit: f.distanceUnit.value, sizeUnit: f.sizeUnit.value, offsets: f.offsets.value };
}

function setFields(f) {
  for (const [id, value] of [['m-name', f.name], ['m-panel', f.panel], ['m-lumens', f.lumens], ['m-wide', f.wideThrow], ['m-tele', f.teleThrow], ['m-min', f.minDiagonal], ['m-max', f.maxDiagonal], ['m-percent1', f.offsetPercent1], ['m-percent2', f.offsetPercent2]]) {
    $(id).value = value;
  }
  showPick('m-source', M.ModelSource, f.source);
  showPick('m-distance-unit', M.TableUnit, f.distanceUnit);
  showPick('m-size-unit', M.TableUnit, f.sizeUnit);
  showPick('m-offsets', M.OffsetSource, f.offsets);
  markConvention((button) => conventionOf(button) === f.convention);
  $('m-table-aspect').value = f.tables[0]?.aspect ?? '4:3';
  $('m-rows').value = f.tables[0]?.rows ?? '';
  for (const entry of document.querySelectorAll('.m-more-table')) entry.remove();
  for (const table of f.tables.slice(1)) {
    const entry = addModelTable();
    entry.querySelector('input').value = table.aspect;
    entry.querySelector('textarea').value = table.rows;
  }
}

// Rows typed into a new form (or throw ratios), or changed in an opened model's.
function typedSomething() {
  const now = fieldsOf();
  const typed = (f) => JSON.stringify([f.tables.map((t) => t.rows), f.wideThrow, f.teleThrow]);
  if (edited) return typed(now) !== typed(opened);
  return now.tables.some((t) => t.rows.trim() !== '') || now.wideThrow.trim() !== '' || now.teleThrow.trim() !== '';
}

async function closeIfAgreed() {
  if (typedSomething()) {
    const answer = await openDialog('confirm-dialog', { fill: () => ($('confirm-text').textContent = texts.optional.msgDiscardModel) });
    if (answer !== 'yes') return;
  }
  $('model-dialog').close('');
}

// The fit as the fields stand, shown while the user types, as the window's.
function showModelFit() {
  const dialog = $('model-dialog');
  dialog.dataset.source = $('m-source').value;
  dialog.dataset.offsets = $('m-offsets').value;
  const form = modelForm();
  const fit = JSON.parse(session.evaluateModel(form, edited?.name ?? ''));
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
  return entry;
}

// Add's form opened as it was left, Edit's with the model's fields (Add's kept meanwhile); on Add
// or Replace, the form as it was then goes to the behaviour under the lock, its tables deleted
// once it is done.
async function openForm(model) {
  const draft = model ? fieldsOf() : null;
  edited = model;
  const fill = () => {
    if (model) setFields(model.form);
    $('m-title').textContent = model ? texts.optional.editTitle : texts.optional.addTitle;
    $('m-add').textContent = model ? texts.optional.editReplace : texts.optional.addAdd;
    $('m-source-note').hidden = !model || model.sourceKept;
    opened = fieldsOf();
    showModelFit();
  };
  drawConventionPictures();
  const answer = await openDialog('model-dialog', { fill });
  const form = answer === 'add' ? modelForm() : null;
  edited = null;
  if (draft) setFields(draft);
  if (!form) return;
  act(() => {
    try {
      return model ? session.editModel(model.name, form) : session.addModel(form);
    } finally {
      form.tables.delete();
    }
  }, { keep: true });
}

export const openModelForm = () => openForm(null);

export function openEditModel() {
  const model = JSON.parse(session.modelToEdit());
  if (model) openForm(model);
}

export function buildModelDialog() {
  const dialog = $('model-dialog');
  $('m-add-table').addEventListener('click', addModelTable);
  // How the manual measures the offsets: one of two pictures, neither chosen at first.
  markConvention(() => false);
  const choose = (button) => {
    markConvention((other) => other === button);
    showModelFit();
  };
  for (const button of conventionButtons()) button.addEventListener('click', () => choose(button));
  // The arrows move to the next or previous convention, round the ends, and choose it.
  $('m-convention').addEventListener('keydown', (event) => {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    if (!step || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const buttons = conventionButtons();
    const next = buttons[(buttons.indexOf(event.target.closest('button')) + step + buttons.length) % buttons.length];
    choose(next);
    next.focus();
  });
  dialog.addEventListener('input', showModelFit);
  dialog.addEventListener('change', showModelFit);
  // Esc and Cancel close only once the user agrees to lose what was typed.
  dialog.addEventListener('cancel', (event) => {
    event.preventDefault();
    closeIfAgreed();
  });
  $('m-cancel').addEventListener('click', (event) => {
    event.preventDefault();
    closeIfAgreed();
  });
}

// The offsets' conventions as the core pictures them, each on the button that names it; drawn
// when the form first opens, not on the page's way to its first diagram.
let picturesDrawn = false;
function drawConventionPictures() {
  if (picturesDrawn) return;
  picturesDrawn = true;
  for (const button of document.querySelectorAll('#m-convention button')) {
    drawSketch(button.querySelector('canvas'), JSON.parse(session.conventionPicture(M.OffsetConvention[button.dataset.convention])));
  }
}
