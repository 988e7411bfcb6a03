// What the browser prints: both views' drawings as vectors through the same drawing code, beside
// their canvases (the print's style shows them in the canvases' place).
import { drawDrawing, drawingSize } from './diagrams.js';
import { SvgContext } from './svg_context.js';

export function showPrintViews(layouts) {
  const views = [['draw1', layouts.isometric.drawing], ['draw2', layouts.side.drawing]];
  for (const [id, drawing] of views) {
    const canvas = document.getElementById(id);
    const size = drawingSize(canvas);
    let holder = canvas.nextElementSibling;
    if (!holder?.classList.contains('print-view')) {
      holder = Object.assign(document.createElement('div'), { className: 'print-view' });
      holder.setAttribute('aria-hidden', 'true');
      canvas.after(holder);
    }
    const ctx = new SvgContext(size.width, size.height);
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, size.width, size.height);
    drawDrawing(ctx, drawing);
    holder.innerHTML = ctx.svg();
  }
}
