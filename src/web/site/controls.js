// The main window's controls: the model list, the four value boxes with their Enter buttons, the
// option frames' radio buttons, and the exact values' tips.
import { $, M, session } from './page.js';
import { act } from './render.js';

// Each group's buttons click the module's choice they stand for.
export const OptionGroups = [
  { frame: 'fra-units', captions: ['inches', 'feet', 'centimeters'], click: (i) => session.clickUnit([M.Unit.Inches, M.Unit.Feet, M.Unit.Centimeters][i]) },
  { frame: 'fra-zoom', captions: ['wide', 'tele'], click: (i) => session.clickZoom([M.ZoomEnd.Wide, M.ZoomEnd.Tele][i]) },
  { frame: 'fra-position', captions: ['top', 'bottom'], click: (i) => session.clickPosition([M.ScreenPosition.Top, M.ScreenPosition.Bottom][i]) },
  { frame: 'fra-aspect', fixed: ['4 : 3', '5 : 4'], click: (i) => session.clickAspectOption([M.AspectOption.FourThree, M.AspectOption.FiveFour][i]) },
];

function buildValueBoxes() {
  const values = $('values');
  for (let i = 0; i < 4; i++) {
    const group = document.createElement('div');
    group.className = 'value';
    group.innerHTML =
      `<label class="caption" id="lbl-${i}" for="txt-${i}"></label>` +
      `<input class="box" id="txt-${i}" inputmode="decimal" autocomplete="off" spellcheck="false">` +
      `<button type="button" class="enter" id="enter-${i}" hidden tabindex="-1">` +
      '<img src="enter-arrow.svg" alt="Enter" width="15" height="11"></button>';
    values.append(group);
    const box = group.querySelector('input');
    box.addEventListener('focus', () => act(() => session.focusBox(i)));
    box.addEventListener('input', () => act(() => session.typeText(i, box.value)));
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        act(() => session.typeText(i, box.value));
        act(() => session.pressEnter(i));
        box.select();
      }
    });
    // Only the focus moving to another control of the window counts: a menu, a dialog or another
    // window taking it runs no entry.
    box.addEventListener('blur', (event) => {
      if (document.hasFocus() && event.relatedTarget && $('client').contains(event.relatedTarget)) {
        act(() => session.leaveBox(i));
      }
    });
    const enter = group.querySelector('button');
    enter.addEventListener('pointerdown', (event) => event.preventDefault());
    enter.addEventListener('click', () => act(() => session.clickEnterButton(i)));
  }
}

function buildOptions() {
  OptionGroups.forEach((group, g) => {
    const frame = $(group.frame);
    const holder = document.createElement('div');
    holder.className = 'radios';
    const count = group.captions ? group.captions.length : group.fixed.length;
    for (let i = 0; i < count; i++) {
      const label = document.createElement('label');
      label.className = 'radio placed';
      label.innerHTML = `<input type="radio" name="group-${g}" id="opt-${g}-${i}" value="${i}"><span></span>`;
      label.querySelector('span').textContent = group.fixed ? group.fixed[i] : '';
      // Not cancelled: a cancelled click puts the old check back after the state has been shown.
      label.querySelector('input').addEventListener('click', () => act(() => group.click(i)));
      holder.append(label);
    }
    frame.append(holder);
  });
}

// Exact values: on hover with a mouse, on a long press with a finger.
function buildTips() {
  const tip = $('tip');
  let timer = 0;
  const showTip = (target, x, y) => {
    if (!target.dataset.tip) return;
    tip.textContent = target.dataset.tip;
    tip.hidden = false;
    const room = tip.getBoundingClientRect();
    tip.style.left = `${Math.max(4, Math.min(x + 12, innerWidth - room.width - 4))}px`;
    tip.style.top = `${Math.max(4, Math.min(y + 16, innerHeight - room.height - 4))}px`;
  };
  const hide = () => {
    clearTimeout(timer);
    tip.hidden = true;
  };
  for (const el of document.querySelectorAll('.box, .offset')) {
    el.addEventListener('pointerenter', (event) => {
      if (event.pointerType === 'mouse') timer = setTimeout(() => showTip(el, event.clientX, event.clientY), 500);
    });
    el.addEventListener('pointerleave', hide);
    el.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'mouse') timer = setTimeout(() => showTip(el, event.clientX, event.clientY), 500);
    });
    el.addEventListener('pointerup', () => clearTimeout(timer));
    el.addEventListener('contextmenu', (event) => {
      if (!tip.hidden) event.preventDefault();
    });
  }
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.box, .offset')) hide();
  });
}

export function buildControls() {
  buildValueBoxes();
  buildOptions();
  buildTips();
  $('model').addEventListener('change', () => act(() => session.pickModel($('model').selectedIndex)));
}
