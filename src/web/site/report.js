// File → Report details… and Print report…: the report the window prints, as a document for the
// browser's print. Its words and figures are the behaviour's; the two views are drawn as vectors
// from their drawing lists, the logo beside the title.
import { $, session, view } from './page.js';
import { act } from './render.js';
import { openDialog } from './dialogs.js';
import { drawDrawing, drawingSize } from './diagrams.js';
import { SvgContext } from './svg_context.js';

const Details = ['project', 'customer', 'room', 'note'];
// The print that Print report… starts prints the report; any other print the window.
let reportAsked = false;
let pageTitle = '';

export async function editReportDetails() {
  const kept = JSON.parse(session.reportDetails());
  const fill = () => Details.forEach((name) => ($(`report-${name}`).value = kept[name]));
  if ((await openDialog('report-dialog', { fill, select: 'report-project' })) !== 'ok') return;
  const [project, customer, room, note] = Details.map((name) => $(`report-${name}`).value);
  act(() => session.setReportDetails(project, customer, room, note));
}

// One table for the whole report, as the desktop's page: every label in one column.
function addLines(t, lines) {
  for (const line of lines) {
    const row = t.insertRow();
    row.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: line.label }));
    row.insertCell().textContent = line.value;
  }
}

// A value across both columns under its label, a row ending only between two of its pieces.
function addWideLines(t, lines) {
  for (const line of lines) {
    addLines(t, [{ label: line.label, value: '' }]);
    addWide(t, 'wide-line', ...line.pieces.map((piece) => Object.assign(document.createElement('span'), { textContent: piece })));
  }
}

// A row across both columns: a section's heading, a wide line or the views.
function addWide(t, className, ...children) {
  const cell = t.insertRow().insertCell();
  cell.colSpan = 2;
  cell.className = className;
  cell.append(...children);
  return cell;
}

function viewSvg(size, drawing) {
  const ctx = new SvgContext(size.width, size.height);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, size.width, size.height);
  drawDrawing(ctx, drawing);
  return ctx.svg();
}

// The two views side by side at one scale of their pixels, across the page.
function addViews(t) {
  const sizes = [drawingSize($('draw1')), drawingSize($('draw2'))];
  const views = addWide(t, 'views');
  views.innerHTML = viewSvg(sizes[0], view.isometric.drawing) + viewSvg(sizes[1], view.side.drawing);
  const total = sizes[0].width + sizes[1].width;
  [...views.children].forEach((svg, i) => (svg.style.width = `calc((100% - 5mm) * ${sizes[i].width / total})`));
}

function fillReport(content) {
  const header = document.createElement('header');
  header.append(
    Object.assign(document.createElement('h1'), { textContent: content.title }),
    Object.assign(document.createElement('img'), { src: 'icons/projection-calculator-192.png', alt: '', width: 192, height: 192 }),
  );
  const t = document.createElement('table');
  addLines(t, content.heading);
  t.insertRow().className = 'rule';
  content.sections.forEach((section, i) => {
    if (i === content.diagramsAfter && view) addViews(t);
    addWide(t, 'section', Object.assign(document.createElement('h2'), { textContent: section.heading }));
    addLines(t, section.lines);
    addWideLines(t, section.wideLines);
  });
  if (content.diagramsAfter >= content.sections.length && view) addViews(t);
  $('report').replaceChildren(header, t);
}

// A4 less the page's 15 mm margins, in CSS pixels.
const PageHeight = ((297 - 30) / 25.4) * 96;

// As the desktop's, the label column as wide as the widest label, at most its share of the
// report's width: a longer label wraps.
function fitLabelColumn(report, share) {
  const labels = [...report.querySelectorAll('th')];
  const widest = Math.max(0, ...labels.map((th) => th.scrollWidth - parseFloat(getComputedStyle(th).paddingRight)));
  const most = share * report.querySelector('table').getBoundingClientRect().width;
  if (widest <= most) return;
  for (const th of labels) Object.assign(th.style, { width: `${most}px`, boxSizing: 'content-box', whiteSpace: 'normal' });
}

// As the desktop's, a report taller than the page is drawn smaller to fit it.
function fitOnePage(content) {
  const report = $('report');
  report.style.zoom = '';
  report.classList.add('measured');
  fitLabelColumn(report, content.labelShare);
  const height = report.getBoundingClientRect().height;
  report.classList.remove('measured');
  if (height > PageHeight) report.style.zoom = String((0.98 * PageHeight) / height);
}

export function printReport() {
  const today = new Date();
  const content = JSON.parse(session.reportContent(today.getFullYear(), today.getMonth() + 1, today.getDate()));
  fillReport(content);
  fitOnePage(content);
  document.body.classList.add('print-report');
  // A browser's "save as PDF" names the file after the page's title.
  pageTitle = document.title;
  document.title = content.fileName;
  reportAsked = true;
  window.print();
}

export function buildReport() {
  addEventListener('beforeprint', () => {
    if (!reportAsked) document.body.classList.remove('print-report');
    reportAsked = false;
  });
  addEventListener('afterprint', () => {
    if (!document.body.classList.contains('print-report')) return;
    document.body.classList.remove('print-report');
    document.title = pageTitle;
  });
}
