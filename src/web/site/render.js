// Showing the state: every call into the module returns the view's state, shown by show(); a
// gesture is one call and its state shown, by act().
import { $, lines, session, setTexts, setView, showCaption, texts, view } from './page.js';
import { drawDrawing, prepare } from './diagrams.js';
import { buildNamedControls, showControlTexts } from './controls.js';
import { showAspectChoices, showAspectText, showLanguages } from './menus.js';
import { showPrecision } from './precision_menu.js';
import { askAspect, askConfirm, ended, message } from './dialogs.js';
import { showCompare, showCompareTexts } from './compare.js';
import { showRoom, showRoomTexts } from './room.js';
import { dataFiles, keepDataFolder, takeOthers } from './data_folder.js';
import { underLock } from './storage.js';
import { keepCalculation } from './link.js';
import { besideWindow, showResults } from './results.js';

function setPlace(element, box) {
  element.classList.add('placed');
  element.style.setProperty('--l', box[0]);
  element.style.setProperty('--t', box[1]);
  element.style.setProperty('--w', box[2]);
  element.style.setProperty('--h', box[3]);
}

const compactLayout = () => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() === 'compact';

// The model caption's width in the window's pixels, unscaled, at the window's text size: a phone
// shows it larger, but prints the window.
function modelCaptionWidth() {
  const label = $('lbl-model');
  if (!compactLayout()) return label.getBoundingClientRect().width / (label.currentCSSZoom ?? 1);
  const text = document.createRange();
  text.selectNodeContents(label);
  const windowText = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--window-text'));
  return (text.getBoundingClientRect().width * windowText) / parseFloat(getComputedStyle(label).fontSize);
}

// The model list beside its caption, where the behaviour places it for the caption's width: the
// desktop layout shows it there, and so does a phone's print, placed only when it prints (a
// phone's start measures nothing it does not show).
export function placeModelList({ printing = false } = {}) {
  if (compactLayout() && !printing) return;
  setPlace($('model'), JSON.parse(session.modelListBox(modelCaptionWidth())));
}

// The texts of the language in use; the page's language is its code where it is a shipped one.
function applyTexts(t, languages) {
  setTexts(t);
  buildNamedControls(t);
  document.documentElement.lang = languages?.find((l) => l.name === t.optional.LanguageName)?.code ?? 'en';
  for (const el of document.querySelectorAll('[data-menu]')) showCaption(el, t.menus[el.dataset.menu]);
  for (const el of document.querySelectorAll('[data-text]')) showCaption(el, t.optional[el.dataset.text]);
  for (const el of document.querySelectorAll('[data-caption]')) el.textContent = lines(t.captions[el.dataset.caption]);
  showControlTexts(t);
  showAspectText(t);
  showCompareTexts(t);
  $('about-text').textContent = t.about;
  showRoomTexts(t);
}

export function show(json) {
  const s = JSON.parse(json);
  setView(s);
  if (s.texts) applyTexts(s.texts, s.languages);
  if (s.aspectChoices) showAspectChoices(s.aspectChoices);
  [...$('aspect-menu').children].forEach((entry, i) => entry.setAttribute('aria-checked', String(i === s.aspectEntry)));
  showPrecision(s);
  if (s.languages) showLanguages(s.languages);
  if (s.models) {
    const list = $('model');
    list.replaceChildren(...s.models.map((name, i) => new Option(name, String(i))));
  }
  document.title = s.title;
  $('title').textContent = s.title;
  $('model').selectedIndex = s.listIndex;
  // The boxes' lists follow the texts' boxes; the tips are the boxes' then the offsets'.
  texts.boxes.forEach(({ name }, i) => {
    const box = $(`box-${name}`);
    if (box.value !== s.values[i]) box.value = s.values[i];
    box.dataset.tip = s.tips[i];
    $(`enter-${name}`).hidden = !s.enterVisible[i];
    if (s.selectAll === i) box.select();
    setPlace(box, s.isometric.txtValue[i]);
    setPlace($(`enter-${name}`), s.isometric.cmdEnter[i]);
    setPlace($(`lbl-${name}`), s.isometric.lblValue[i]);
  });
  s.offsets.forEach((text, i) => {
    $(`offset${i}`).textContent = text;
    $(`offset${i}`).dataset.tip = s.tips[s.values.length + i];
    setPlace($(`offset${i}`), s.side[`txtOffset${i}`]);
  });
  $('offset1').hidden = $('kara').hidden = !s.side.secondOffsetVisible;
  setPlace($('kara'), s.side.imgKara);
  setPlace($('lbl-offset'), s.side.lblOffset);
  s.checked.forEach((index, g) => {
    for (const radio of document.getElementsByName(`group-${texts.optionGroups[g].name}`)) radio.checked = Number(radio.value) === index;
  });
  for (const radio of document.getElementsByName('group-zoom')) radio.disabled = !s.zoomEnabled;
  setPlace($('aspect-box'), s.aspectBox);
  $('aspect-caption').textContent = s.aspectCaption;
  $('cmp-gain').classList.toggle('refused', !s.gainTaken);
  showRoom(s);
  showResults(s);
  // The caption measured once the state is in, so that it and the diagrams take one layout.
  if (s.texts) placeModelList();
  draw();
  if ($('compare-dialog').open) showCompare();
  refuseAllButRestore(s.catalogueRefused);
  for (const m of s.messages) message(m.text, m.detail, s.catalogueRefused);
  if (s.askAspect) askAspect(s.askAspect);
  if (s.askConfirm) askConfirm(s.askConfirm);
  if (s.ended && !s.catalogueRefused) ended();
  keepCalculation(s);
  return s;
}

function draw() {
  if (!view) return;
  drawDrawing(prepare($('draw1')), view.isometric.drawing);
  drawDrawing(prepare($('draw2')), view.side.drawing);
  // When the first diagram was drawn, for the benchmarks.
  if (!document.body.dataset.drawn) performance.mark('first-diagram');
  document.body.dataset.drawn = String(Number(document.body.dataset.drawn ?? 0) + 1);
}

// One gesture: the module's call, then its state shown. keep: a gesture that may change the data
// folder runs under the tabs' lock, on what the others stored, and what it changed is stored;
// it gives a promise of the state.
export function act(call, { keep: keepFiles = false } = {}) {
  if (!keepFiles) return show(call());
  return underLock(async () => {
    await takeOthers();
    const before = dataFiles();
    const state = show(call());
    await keepDataFolder(before);
    return state;
  });
}

export const restoreShipped = () => act(() => session.restoreShippedCatalogue(), { keep: true });

// A stored catalogue the module refused: the page waits for the shipped one, Option → Restore
// shipped catalogue being the one control that works.
function refuseAllButRestore(refused) {
  $('client').inert = refused;
  for (const item of document.querySelectorAll('#menubar .menu-items button')) {
    item.disabled = refused && item.dataset.action !== 'restore';
  }
}

// A desktop shows the window's layout scaled to the room it has, its own size (unscaled) measured.
// Measured only where it is scaled: the measure lays the page out at once.
const Margins = 26;
export function scaleWindow() {
  let zoom = 1;
  if (!compactLayout()) {
    const { offsetWidth: width, offsetHeight: height } = $('window');
    zoom = Math.max(1, Math.min((innerWidth - Margins) / (width + besideWindow()), (innerHeight - Margins) / height, 2));
  }
  document.documentElement.style.setProperty('--zoom', String(Math.floor(zoom * 20) / 20));
}

// A new size, or another layout: the model list placed again, the window scaled, the views drawn.
export function fitZoom() {
  placeModelList();
  scaleWindow();
  draw();
}
