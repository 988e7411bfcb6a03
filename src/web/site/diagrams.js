// Both views drawn on their canvases from the layouts the behaviour computed, in the window's
// pixels, scaled to the canvas's backing pixels so that they stay sharp at any pixel ratio.

const Navy = 'rgb(0 0 128)';
const Red = 'rgb(200 0 0)';
const SkyBlue = 'rgb(0 128 255)';
const Blue = 'rgb(0 0 255)';
const BodyGrey = 'rgb(170 170 175)';
const BodyDark = 'rgb(120 120 128)';
const BodyLight = 'rgb(205 205 210)';
const LensGlass = 'rgb(90 150 220)';

export const View1 = { width: 451, height: 239 };
export const View2 = { width: 451, height: 111 };
const ProjectorLens = { x: 57, y: 9 };
const SideLensX = 80;
const SideTickLength = 15;

// The canvas's backing store for its shown size; the context then draws in window pixels.
export function prepare(canvas, view) {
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

function polygon(ctx, points) {
  ctx.beginPath();
  ctx.moveTo(points[0][0], points[0][1]);
  for (const [x, y] of points.slice(1)) ctx.lineTo(x, y);
  ctx.closePath();
}

// A one-pixel line through the pixel centres, as the window's aliased pen draws it.
function pixelLine(ctx, from, to, colour, dash = []) {
  if (from[0] === to[0] && from[1] === to[1]) return;
  ctx.save();
  ctx.strokeStyle = colour;
  ctx.lineWidth = 1;
  ctx.setLineDash(dash);
  ctx.beginPath();
  ctx.moveTo(from[0] + 0.5, from[1] + 0.5);
  ctx.lineTo(to[0] + 0.5, to[1] + 0.5);
  ctx.stroke();
  ctx.restore();
}

function projectorOblique(ctx, x, y) {
  ctx.save();
  ctx.translate(x, y);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, 60, 48);
  ctx.strokeStyle = '#000';
  ctx.lineWidth = 1;
  const face = (points, fill) => {
    polygon(ctx, points);
    ctx.fillStyle = fill;
    ctx.fill();
    ctx.stroke();
  };
  face([[4, 22], [34, 6], [56, 16], [26, 32]], BodyLight);
  face([[4, 22], [26, 32], [26, 44], [4, 34]], BodyGrey);
  face([[26, 32], [56, 16], [56, 28], [26, 44]], BodyDark);
  ctx.beginPath();
  for (const [a, b, c, d] of [[8, 36, 8, 39], [22, 42, 22, 45], [20, 20, 36, 12], [23, 22, 39, 14]]) {
    ctx.moveTo(a, b);
    ctx.lineTo(c, d);
  }
  ctx.stroke();
  ctx.fillStyle = BodyGrey;
  ctx.fillRect(47, 5, 8, 9);
  ctx.strokeRect(47, 5, 8, 9);
  ctx.beginPath();
  ctx.ellipse(ProjectorLens.x, ProjectorLens.y, 2.5, 4.5, 0, 0, 2 * Math.PI);
  ctx.fillStyle = LensGlass;
  ctx.fill();
  ctx.stroke();
  ctx.restore();
}

function projectorSide(ctx, x, y, upsideDown) {
  ctx.save();
  ctx.translate(x, y);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, 71, 29);
  if (upsideDown) {
    ctx.translate(0, 28);
    ctx.scale(1, -1);
  }
  ctx.strokeStyle = '#000';
  ctx.lineWidth = 1;
  const rect = (l, t, w, h, fill) => {
    ctx.fillStyle = fill;
    ctx.fillRect(l, t, w, h);
    ctx.strokeRect(l, t, w, h);
  };
  ctx.beginPath();
  ctx.roundRect(1.5, 3.5, 58, 19, 3);
  ctx.fillStyle = BodyGrey;
  ctx.fill();
  ctx.stroke();
  rect(6.5, 22.5, 6, 4, BodyDark);
  rect(48.5, 22.5, 6, 4, BodyDark);
  rect(10.5, 7.5, 24, 3, BodyLight);
  rect(59.5, 6.5, 8, 8, BodyGrey);
  ctx.beginPath();
  ctx.ellipse(68.5, 10.5, 2, 4, 0, 0, 2 * Math.PI);
  ctx.fillStyle = LensGlass;
  ctx.fill();
  ctx.stroke();
  ctx.restore();
}

export function drawIsometric(ctx, l) {
  polygon(ctx, [l.TL, l.TR, l.BR, l.BL].map(([x, y]) => [x + 0.5, y + 0.5]));
  ctx.fillStyle = SkyBlue;
  ctx.fill();
  ctx.strokeStyle = Navy;
  ctx.lineWidth = 1;
  ctx.stroke();
  projectorOblique(ctx, l.projector[0], l.projector[1]);
  for (const corner of [l.TL, l.TR, l.BR, l.BL]) pixelLine(ctx, l.P, corner, Red);
}

export function drawSide(ctx, l) {
  projectorSide(ctx, l.projector[0], l.projector[1], l.upsideDown);
  const lens = [SideLensX, l.A];
  ctx.save();
  ctx.strokeStyle = SkyBlue;
  ctx.lineWidth = 2;
  ctx.lineCap = 'square';
  ctx.beginPath();
  ctx.moveTo(l.X + 0.5, 5);
  ctx.lineTo(l.X + 0.5, l.YB);
  ctx.stroke();
  ctx.restore();
  pixelLine(ctx, lens, [l.X, l.E1], Red);
  pixelLine(ctx, lens, [l.X, l.E2], Red);
  pixelLine(ctx, [l.X, l.A], [l.X + SideTickLength, l.A], '#000');
  pixelLine(ctx, [l.X, l.B], [l.X + SideTickLength, l.B], '#000');
  pixelLine(ctx, lens, [l.X, l.A], Blue, [4, 2, 1, 2, 1, 2]);
}
