// A drawing context that writes SVG instead of pixels: the diagrams' own drawing code, run on it,
// gives the same picture as vectors, which print sharp at any resolution. It knows the part of
// the canvas context that code uses.
const number = (n) => String(Math.round(n * 1000) / 1000);

export class SvgContext {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.parts = [];
    this.saved = [];
    this.matrix = [1, 0, 0, 1, 0, 0];
    this.path = '';
    this.fillStyle = '#000';
    this.strokeStyle = '#000';
    this.lineWidth = 1;
    this.lineCap = 'butt';
    this.dash = [];
  }

  save() {
    const { matrix, fillStyle, strokeStyle, lineWidth, lineCap, dash } = this;
    this.saved.push({ matrix: [...matrix], fillStyle, strokeStyle, lineWidth, lineCap, dash });
  }
  restore() {
    Object.assign(this, this.saved.pop());
  }
  setTransform(a, b, c, d, e, f) {
    this.matrix = [a, b, c, d, e, f];
  }
  transform(a, b, c, d, e, f) {
    const [A, B, C, D, E, F] = this.matrix;
    this.matrix = [A * a + C * b, B * a + D * b, A * c + C * d, B * c + D * d, A * e + C * f + E, B * e + D * f + F];
  }
  translate(x, y) {
    this.transform(1, 0, 0, 1, x, y);
  }
  scale(x, y) {
    this.transform(x, 0, 0, y, 0, 0);
  }
  setLineDash(dash) {
    this.dash = dash;
  }

  beginPath() {
    this.path = '';
  }
  moveTo(x, y) {
    this.path += `M${number(x)} ${number(y)}`;
  }
  lineTo(x, y) {
    this.path += `L${number(x)} ${number(y)}`;
  }
  closePath() {
    this.path += 'Z';
  }
  rectPath(x, y, w, h) {
    return `M${number(x)} ${number(y)}h${number(w)}v${number(h)}h${number(-w)}Z`;
  }
  roundRect(x, y, w, h, r) {
    const arc = (dx, dy) => `a${r} ${r} 0 0 1 ${number(dx)} ${number(dy)}`;
    this.path += `M${number(x + r)} ${number(y)}h${number(w - 2 * r)}${arc(r, r)}v${number(h - 2 * r)}${arc(-r, r)}` +
      `h${number(2 * r - w)}${arc(-r, -r)}v${number(2 * r - h)}${arc(r, -r)}Z`;
  }
  // Whole ellipses only, unrotated: all the drawing asks for.
  ellipse(x, y, rx, ry) {
    const half = (to) => `A${number(rx)} ${number(ry)} 0 1 1 ${number(to)} ${number(y)}`;
    this.path += `M${number(x + rx)} ${number(y)}${half(x - rx)}${half(x + rx)}Z`;
  }

  fill() {
    this.emit(this.path, `fill="${this.fillStyle}"`);
  }
  stroke() {
    this.emit(this.path, this.strokeAttributes());
  }
  fillRect(x, y, w, h) {
    this.emit(this.rectPath(x, y, w, h), `fill="${this.fillStyle}"`);
  }
  strokeRect(x, y, w, h) {
    this.emit(this.rectPath(x, y, w, h), this.strokeAttributes());
  }
  strokeAttributes() {
    const dash = this.dash.length ? ` stroke-dasharray="${this.dash.join(' ')}"` : '';
    return `fill="none" stroke="${this.strokeStyle}" stroke-width="${this.lineWidth}" stroke-linecap="${this.lineCap}"${dash}`;
  }
  emit(d, paint) {
    if (d) this.parts.push(`<path d="${d}" transform="matrix(${this.matrix.map(number).join(' ')})" ${paint}/>`);
  }

  svg() {
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${this.width} ${this.height}">${this.parts.join('')}</svg>`;
  }
}
