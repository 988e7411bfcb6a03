// Both views drawn on their canvases from the drawings the core made, in the window's pixels,
// scaled to the canvas's backing pixels so that they stay sharp at any pixel ratio. The drawings
// hold every point; this file only knows how each named pen and fill looks.

const Pens = {
  black: { colour: '#000', width: 1 },
  red: { colour: 'rgb(200 0 0)', width: 1 },
  navy: { colour: 'rgb(0 0 128)', width: 1 },
  blueDashDotDot: { colour: 'rgb(0 0 255)', width: 1, dash: [4, 2, 1, 2, 1, 2] },
  skyBlueWide: { colour: 'rgb(0 128 255)', width: 2, cap: 'square' },
};
const Fills = {
  skyBlue: 'rgb(0 128 255)',
  bodyGrey: 'rgb(170 170 175)',
  bodyDark: 'rgb(120 120 128)',
  bodyLight: 'rgb(205 205 210)',
  lensGlass: 'rgb(90 150 220)',
};

// A view's size in window pixels, as the layout places it (--w, --h) less its frame's lines (--line).
export function drawingSize(canvas) {
  const style = getComputedStyle(canvas);
  const number = (name) => Number(style.getPropertyValue(name));
  return { width: number('--w') - 2 * number('--line'), height: number('--h') - 2 * number('--line') };
}

// The canvas's backing store for its shown size; the context then draws in window pixels.
export function prepare(canvas) {
  const view = drawingSize(canvas);
  const shown = canvas.getBoundingClientRect().width || view.width;
  const factor = Math.max(1, (shown / view.width) * (window.devicePixelRatio || 1));
  const w = Math.round(view.width * factor);
  const h = Math.round(view.height * factor);
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  const ctx = canvas.getContext('2d');
  ctx.setTransform(w / view.width, 0, 0, h / view.height, 0, 0);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, view.width, view.height);
  return ctx;
}

function usePen(ctx, name) {
  const pen = Pens[name] || Pens.black;
  ctx.strokeStyle = pen.colour;
  ctx.lineWidth = pen.width;
  ctx.lineCap = pen.cap || 'butt';
  ctx.setLineDash(pen.dash || []);
}

function fillAndStroke(ctx, item) {
  if (item.fill !== 'none') {
    ctx.fillStyle = Fills[item.fill];
    ctx.fill();
  }
  if (item.pen !== 'none') {
    usePen(ctx, item.pen);
    ctx.stroke();
  }
}

// A drawing in window pixels goes through the pixel centres, as the window's aliased pens draw;
// a capped line's ends stay where its caps end it, so it moves across its direction only.
function drawItem(ctx, item, offset) {
  const points = item.points.map(([x, y]) => [x + offset, y + offset]);
  const [a, b] = points;
  ctx.beginPath();
  switch (item.shape) {
    case 'segment':
      if (a[0] === b[0] && a[1] === b[1]) return;
      ctx.moveTo(a[0], a[1]);
      ctx.lineTo(b[0], b[1]);
      break;
    case 'line':
      for (let i = 0; i + 1 < points.length; i += 2) {
        const [from, to] = [item.points[i], item.points[i + 1]];
        const dx = from[1] === to[1] ? 0 : offset;
        const dy = from[0] === to[0] ? 0 : offset;
        ctx.moveTo(from[0] + dx, from[1] + dy);
        ctx.lineTo(to[0] + dx, to[1] + dy);
      }
      break;
    case 'polygon':
      ctx.moveTo(a[0], a[1]);
      for (const [x, y] of points.slice(1)) ctx.lineTo(x, y);
      ctx.closePath();
      break;
    case 'rect':
      // Filled and outlined as rectangles, which the canvas draws apart from paths.
      if (item.fill !== 'none') {
        ctx.fillStyle = Fills[item.fill];
        ctx.fillRect(a[0], a[1], item.points[1][0], item.points[1][1]);
      }
      if (item.pen !== 'none') {
        usePen(ctx, item.pen);
        ctx.strokeRect(a[0], a[1], item.points[1][0], item.points[1][1]);
      }
      return;
    case 'roundedRect':
      ctx.roundRect(a[0], a[1], item.points[1][0], item.points[1][1], item.radius);
      break;
    case 'ellipse':
      ctx.ellipse(a[0], a[1], item.points[1][0], item.points[1][1], 0, 0, 2 * Math.PI);
      break;
    case 'picture':
      ctx.save();
      ctx.translate(item.points[0][0], item.points[0][1]);
      drawDrawing(ctx, item.picture);
      ctx.restore();
      return;
    default:
      return;
  }
  fillAndStroke(ctx, item);
}

// A picture on its white ground, mirrored if it says so; a view directly on the canvas.
export function drawDrawing(ctx, drawing) {
  ctx.save();
  if (drawing.smooth) {
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, drawing.width, drawing.height);
  }
  if (drawing.mirrored) {
    ctx.translate(0, drawing.height - 1);
    ctx.scale(1, -1);
  }
  for (const item of drawing.items) drawItem(ctx, item, drawing.smooth ? 0 : 0.5);
  ctx.restore();
}
