// Option → Precision: its entries as the behaviour lists them, in the language in use, and the
// check on the one in use.
import { $, session, showCaption } from './page.js';
import { act } from './render.js';
import { closeMenus } from './menus.js';

export function showPrecision(state) {
  const menu = $('precision-menu');
  if (state.precisionChoices) {
    if (menu.childElementCount !== state.precisionChoices.length) {
      menu.replaceChildren(
        ...state.precisionChoices.map((_, entry) => {
          const button = document.createElement('button');
          button.type = 'button';
          button.setAttribute('role', 'menuitemradio');
          button.addEventListener('click', () => {
            closeMenus();
            act(() => session.choosePrecision(entry), { keep: true });
          });
          return button;
        }),
      );
    }
    state.precisionChoices.forEach((caption, entry) => showCaption(menu.children[entry], caption));
  }
  [...menu.children].forEach((entry, i) => entry.setAttribute('aria-checked', String(i === state.precision)));
}
