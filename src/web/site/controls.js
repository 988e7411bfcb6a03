// The main window's controls: the model list, the value boxes with their Enter buttons, the
// option frames' radio buttons, and the exact values' tips. The boxes and the buttons are the ones
// the texts name, in the behaviour's order, which the state's lists of them follow.
import { $, M, lines, session } from './page.js';
import { act } from './render.js';

function buildValueBoxes(boxes) {
  const values = $('values');
  for (const { name } of boxes) {
    const which = M.Box[name];
    const group = document.createElement('div');
    group.className = 'value';
    group.innerHTML =
      `<label class="caption" id="lbl-${name}" for="box-${name}"></label>` +
      `<input class="box" id="box-${name}" inputmode="decimal" autocomplete="off" spellcheck="false">` +
      `<button type="button" class="enter" id="enter-${name}" hidden tabindex="-1">` +
      '<img src="enter-arrow.svg" alt="Enter" width="15" height="11"></button>';
    values.append(group);
    const box = group.querySelector('input');
    box.addEventListener('focus', () => act(() => session.focusBox(which)));
    box.addEventListener('input', () => act(() => session.typeText(which, box.value)));
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        act(() => session.typeText(which, box.value));
        act(() => session.pressEnter(which));
        box.select();
      }
    });
    // Only the focus moving to another control of the window counts: a menu, a dialog or another
    // window taking it runs no entry.
    box.addEventListener('blur', (event) => {
      if (document.hasFocus() && event.relatedTarget && $('client').contains(event.relatedTarget)) {
        act(() => session.leaveBox(which));
      }
    });
    const enter = group.querySelector('button');
    enter.addEventListener('pointerdown', (event) => event.preventDefault());
    enter.addEventListener('click', () => act(() => session.clickEnterButton(which)));
  }
}

// Each group's buttons in its frame, fra-<group>; a button's value is its place, as the state's
// checked index gives it.
function buildOptions(groups) {
  for (const { name: group, buttons } of groups) {
    const holder = document.createElement('div');
    holder.className = 'radios';
    buttons.forEach(({ name }, i) => {
      const label = document.createElement('label');
      label.className = 'radio placed';
      const radio = Object.assign(document.createElement('input'), { type: 'radio', name: `group-${group}`, id: `opt-${group}-${name}`, value: String(i) });
      label.append(radio, document.createElement('span'));
      // Not cancelled: a cancelled click puts the old check back after the state has been shown.
      radio.addEventListener('click', () => act(() => session.clickOption(M.OptionGroup[group], name)));
      holder.append(label);
    });
    $(`fra-${group}`).append(holder);
  }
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
  $('model').addEventListener('change', () => act(() => session.pickModel($('model').selectedIndex)));
}

// The controls the first texts name; later texts only caption them.
export function buildNamedControls(t) {
  if ($('values').childElementCount) return;
  buildValueBoxes(t.boxes);
  buildOptions(t.optionGroups);
  buildTips();
}

export function showControlTexts(t) {
  for (const { name, caption } of t.boxes) $(`lbl-${name}`).textContent = lines(caption);
  for (const { name: group, buttons } of t.optionGroups) {
    for (const { name, caption } of buttons) $(`opt-${group}-${name}`).nextElementSibling.textContent = caption;
  }
}
