// The menu bar: menus opened by a click or a tap, the entries' actions, the aspect ratio and
// language entries as the behaviour lists them.
import { $, session, showCaption, texts } from './page.js';
import { act, restoreShipped } from './render.js';
import { openDialog } from './dialogs.js';
import { openCalculation, printPage, save, saveAs } from './files.js';
import { openCompare } from './compare.js';
import { openEditModel, openModelForm } from './model_form.js';
import { openRoom } from './room.js';
import { editReportDetails, printReport } from './report.js';
import { copyLink } from './link.js';

export function closeMenus() {
  for (const menu of document.querySelectorAll('.menu.open, .submenu.open')) menu.classList.remove('open');
}

// The aspect ratio menu's entries as the behaviour numbers them, then "Other…".
export function showAspectChoices(choices) {
  const menu = $('aspect-menu');
  if (menu.childElementCount > 0) return;
  [...choices, texts.optional.mnuOptionAspectOther].forEach((caption, entry) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'menuitemradio');
    showCaption(button, caption);
    button.addEventListener('click', () => {
      closeMenus();
      act(() => session.chooseAspectEntry(entry));
    });
    menu.append(button);
  });
}

export function showAspectText(t) {
  if ($('aspect-menu').lastElementChild) showCaption($('aspect-menu').lastElementChild, t.optional.mnuOptionAspectOther);
}

export function showLanguages(languages) {
  const menu = $('language-menu');
  if (menu.childElementCount === 0) {
    for (const language of languages) {
      const entry = document.createElement('button');
      entry.type = 'button';
      entry.setAttribute('role', 'menuitemradio');
      entry.dataset.language = language.code;
      entry.textContent = language.name;
      entry.addEventListener('click', () => {
        closeMenus();
        act(() => session.chooseLanguage(language.code), { keep: true });
      });
      menu.append(entry);
    }
  }
  for (const entry of menu.children) {
    entry.setAttribute('aria-checked', String(entry.textContent === texts.optional.LanguageName));
  }
}

export function buildMenus() {
  // A menu leaves the focus, and a text typed into a box, where they are, as the window's menus do.
  for (const type of ['pointerdown', 'mousedown']) {
    $('menubar').addEventListener(type, (event) => {
      if (event.target.closest('button')) event.preventDefault();
    });
  }
  for (const title of document.querySelectorAll('.menu-title')) {
    title.addEventListener('click', (event) => {
      event.stopPropagation();
      const menu = title.parentElement;
      const wasOpen = menu.classList.contains('open');
      closeMenus();
      menu.classList.toggle('open', !wasOpen);
    });
  }
  // A submenu opens on a tap too, where there is no hover.
  for (const title of document.querySelectorAll('.submenu-title')) {
    title.addEventListener('click', (event) => {
      event.stopPropagation();
      title.parentElement.classList.toggle('open');
    });
  }
  document.addEventListener('click', (event) => {
    if (!event.target.closest('.menu-items')) closeMenus();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeMenus();
  });
  const actions = {
    open: openCalculation,
    save,
    'save-as': saveAs,
    print: printPage,
    'report-details': editReportDetails,
    'print-report': printReport,
    'copy-link': copyLink,
    catalogue: () => $('pick-catalogue').click(),
    restore: restoreShipped,
    'remove-model': () => act(() => session.removeSelectedModel()),
    'add-model': openModelForm,
    'edit-model': openEditModel,
    compare: openCompare,
    about: () => openDialog('about-dialog'),
    room: openRoom,
  };
  for (const item of document.querySelectorAll('[data-action]')) {
    item.addEventListener('click', () => {
      closeMenus();
      actions[item.dataset.action]();
    });
  }
}
