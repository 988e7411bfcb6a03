// The page's desktop layout from the main window's layout file: each control's place as the
// window's pixels (twips / 15, halves to even, as the widgets are placed), written as custom
// properties --l, --t, --w, --h on the page's element, which style.css's desktop layout places by.
// usage: node src/web/layout_css.mjs LAYOUT_JSON OUT_CSS
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const TwipsPerPixel = 15;

// The page's element of each control; a control array's elements are its children in order.
const Elements = {
  lblModel: '#lbl-model',
  cboModel: '#model',
  picDraw1: '#view1',
  picDraw2: '#view2',
  fraUnits: '#fra-units',
  optUnits: '#fra-units .radio',
  fraWIDE: '#fra-zoom',
  optWIDE: '#fra-zoom .radio',
  fraPosition: '#fra-position',
  optPosition: '#fra-position .radio',
  fraAspect: '#fra-aspect',
  optAspect: '#fra-aspect .radio',
  picLogo: '#logo',
};
// Placed by the view's state, which moves them: the page takes their places from it.
const FromState = ['txtValue', 'cmdEnter', 'lblValue', 'txtOffset', 'lblOffset', 'imgKara', 'lblAspectBox'];
// No element of their own: the caption is centred in the preview box, the logo is the page's icon.
const NotOnPage = ['lblAspect', 'imgLogo'];

const [source, target] = process.argv.slice(2);
if (!source || !target) {
  console.error('usage: node layout_css.mjs LAYOUT_JSON OUT_CSS');
  process.exit(2);
}
const layout = JSON.parse(readFileSync(source, 'utf8'));

function roundHalfEven(x) {
  const floor = Math.floor(x);
  const rest = x - floor;
  if (rest !== 0.5) return Math.round(x);
  return floor % 2 === 0 ? floor : floor + 1;
}
const pixels = (twips) => roundHalfEven(twips / TwipsPerPixel);

function isPlace(at) {
  return Array.isArray(at) && at.length === 4 && at.every((n) => Number.isFinite(n) && n >= 0);
}

function rule(selector, at, sizesItself) {
  const [l, t, w, h] = at.map(pixels);
  const size = sizesItself ? '' : ` --w: ${w}; --h: ${h};`;
  return `${selector} { --l: ${l}; --t: ${t};${size} }`;
}

const rules = [];
for (const [name, control] of Object.entries(layout.controls)) {
  const places = Array.isArray(control.at?.[0]) ? control.at : [control.at];
  if (!places.every(isPlace)) throw new Error(`${source}: ${name} has no place [left, top, width, height]`);
  if (FromState.includes(name) || NotOnPage.includes(name)) continue;
  const selector = Elements[name];
  if (!selector) throw new Error(`${source}: ${name} has no element in the page (layout_css.mjs)`);
  if (places.length === 1 && !Array.isArray(control.at[0])) rules.push(rule(selector, control.at, control.sizesItself));
  else places.forEach((at, i) => rules.push(rule(`${selector}:nth-child(${i + 1})`, at, control.sizesItself)));
}
for (const name of Object.keys(Elements)) {
  if (!layout.controls[name]) throw new Error(`${source} lacks ${name}, which the page places`);
}
const [width, height] = layout.client.map(pixels);
const css = `/* Generated from ${basename(source)} by layout_css.mjs: the window's places in its pixels. */
:root { --client-width: ${width}; --client-height: ${height}; }
${rules.join('\n')}
`;
// Written only when it changed, so that its date, and the server's validators, stay.
if (!existsSync(target) || readFileSync(target, 'utf8') !== css) writeFileSync(target, css);
