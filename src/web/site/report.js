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

function table(lines) {
  const t = document.createElement('table');
  for (const line of lines) {
    const row = t.insertRow();
    row.append(Object.assign(document.createElement('th'), { textContent: line.label }));
    row.insertCell().textContent = line.value;
  }
  return t;
}

function viewSvg(size, drawing) {
  const ctx = new SvgContext(size.width, size.height);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, size.width, size.height);
  drawDrawing(ctx, drawing);
  return ctx.svg();
}

function fillReport(content) {
  const header = document.createElement('header');
  header.append(
    Object.assign(document.createElement('img'), { src: 'icons/projection-calculator-192.png', alt: '', width: 40, height: 40 }),
    Object.assign(document.createElement('h1'), { textContent: content.title }),
  );
  const parts = [header, table(content.heading)];
  content.sections.forEach((section, i) => {
    parts.push(Object.assign(document.createElement('h2'), { textContent: section.heading }), table(section.lines));
    if (i + 1 === content.diagramsAfter && view) {
      const views = Object.assign(document.createElement('div'), { className: 'views' });
      views.innerHTML = viewSvg(drawingSize($('draw1')), view.isometric.drawing) + viewSvg(drawingSize($('draw2')), view.side.drawing);
      parts.push(views);
    }
  });
  $('report').replaceChildren(...parts);
}

export function printReport() {
  const today = new Date();
  const content = JSON.parse(session.reportContent(today.getFullYear(), today.getMonth() + 1, today.getDate()));
  fillReport(content);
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
