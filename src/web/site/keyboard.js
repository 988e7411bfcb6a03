// The page by keyboard: the menus as menu buttons (arrows, Home, End, Enter, Esc; Tab closes;
// aria-expanded), Esc closing every dialog, the focus given back where it was after a menu or a
// dialog, the compare table's headers and rows reachable (Enter or Space sorts, Enter picks,
// arrows between rows), the window's Ctrl+O, Ctrl+S, Ctrl+Shift+S and Ctrl+P, and the menus'
// access keys (Alt and a title's letter opens its menu, an entry's letter in an open menu picks it).
const Shortcuts = { o: 'open', s: 'save', S: 'save-as', p: 'print' };

// The element that had the focus before a menu or a dialog took it.
let resting = null;
const inMenuOrDialog = (el) => Boolean(el.closest?.('#menubar, dialog'));
const shown = (el) => el && el.isConnected && el.getClientRects().length > 0;
const focusLost = () => !shown(document.activeElement) || document.activeElement === document.body;

function giveBack() {
  if (document.querySelector('dialog[open]')) return;
  if (shown(resting)) resting.focus();
}

// ---- Menus -----------------------------------------------------------------------------------

const titles = () => [...document.querySelectorAll('.menu-title')];
const itemsOf = (list) => [...list.children].flatMap((child) =>
  child.matches('.submenu') ? [child.querySelector('.submenu-title')] : child.matches('button') ? [child] : []);

function openMenu(title, which = 'first') {
  if (!title.parentElement.classList.contains('open')) title.click();
  const items = itemsOf(title.nextElementSibling);
  items.at(which === 'last' ? -1 : 0)?.focus();
}

function closeAll() {
  for (const menu of document.querySelectorAll('.menu.open, .submenu.open')) menu.classList.remove('open');
}

function menuKeys(event) {
  const item = event.target;
  const list = item.closest('.menu-items');
  if (!list) return false;
  const items = itemsOf(list);
  const at = items.indexOf(item);
  const submenu = list.parentElement.closest('.submenu');
  const top = list.closest('.menu').querySelector('.menu-title');
  const move = (i) => items[(i + items.length) % items.length].focus();
  switch (event.key) {
    case 'ArrowDown': move(at + 1); break;
    case 'ArrowUp': move(at - 1); break;
    case 'Home': move(0); break;
    case 'End': move(items.length - 1); break;
    case 'ArrowRight':
      if (item.matches('.submenu-title')) {
        item.parentElement.classList.add('open');
        itemsOf(item.nextElementSibling)[0]?.focus();
      } else {
        nextMenu(top, 1);
      }
      break;
    case 'ArrowLeft':
      if (submenu) {
        submenu.classList.remove('open');
        submenu.querySelector('.submenu-title').focus();
      } else {
        nextMenu(top, -1);
      }
      break;
    case 'Escape':
      closeAll();
      top.focus();
      break;
    case 'Tab':
      // Tab leaves the menu closed, going on from its title.
      closeAll();
      top.focus();
      return true;
    default:
      if (!pickByLetter(event, items, at)) return false;
  }
  event.preventDefault();
  return true;
}

const letterOf = (event) => (event.key.length === 1 ? event.key.toLowerCase() : '');

// One entry with the letter is chosen; several take the focus in turn, as the window's menus do.
function pickByLetter(event, items, at) {
  if (event.ctrlKey || event.metaKey || event.altKey || !letterOf(event)) return false;
  const keyed = items.filter((item) => item.dataset.key === letterOf(event));
  if (keyed.length === 0) return false;
  if (keyed.length > 1) {
    (keyed.find((item) => items.indexOf(item) > at) ?? keyed[0]).focus();
  } else if (keyed[0].matches('.submenu-title')) {
    keyed[0].parentElement.classList.add('open');
    itemsOf(keyed[0].nextElementSibling)[0]?.focus();
  } else {
    keyed[0].click();
  }
  return true;
}

// Alt and a menu's letter, where the window's Alt opens its menus; not over a modal dialog.
function accessKey(event) {
  if (!event.altKey || event.ctrlKey || event.metaKey || document.querySelector('dialog:modal')) return false;
  const title = titles().find((t) => t.dataset.key && t.dataset.key === letterOf(event));
  if (!title) return false;
  event.preventDefault();
  closeAll();
  openMenu(title);
  return true;
}

function nextMenu(title, step) {
  const all = titles();
  closeAll();
  openMenu(all[(all.indexOf(title) + step + all.length) % all.length]);
}

function titleKeys(event) {
  const title = event.target;
  if (!title.matches?.('.menu-title')) return false;
  const all = titles();
  const at = all.indexOf(title);
  if (event.key === 'ArrowDown') openMenu(title);
  else if (event.key === 'ArrowUp') openMenu(title, 'last');
  else if (event.key === 'ArrowRight') all[(at + 1) % all.length].focus();
  else if (event.key === 'ArrowLeft') all[(at + all.length - 1) % all.length].focus();
  else return false;
  event.preventDefault();
  return true;
}

// Enter or Space on a menu's title (a click without a pointer) opens it with the focus on its
// first entry; a submenu's title likewise.
function keyboardOpens(event) {
  const title = event.currentTarget;
  if (event.detail === 0 && title.parentElement.classList.contains('open')) itemsOf(title.nextElementSibling)[0]?.focus();
}

// Each menu button says whether its menu is open.
function trackExpanded() {
  const sync = (menu) => {
    const title = menu.querySelector(':scope > .menu-title, :scope > .submenu-title');
    title.setAttribute('aria-expanded', String(menu.classList.contains('open')));
  };
  for (const menu of document.querySelectorAll('.menu, .submenu')) {
    const title = menu.querySelector(':scope > .menu-title, :scope > .submenu-title');
    title.setAttribute('aria-haspopup', 'menu');
    if (title.matches('.submenu-title')) title.setAttribute('role', 'menuitem');
    sync(menu);
    new MutationObserver(() => sync(menu)).observe(menu, { attributes: true, attributeFilter: ['class'] });
  }
}

// ---- Dialogs ---------------------------------------------------------------------------------

function watchDialogs() {
  for (const dialog of document.querySelectorAll('dialog')) {
    // A dialog shown without a backdrop (Compare, Room) closes on Esc as the modal ones do.
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !dialog.matches(':modal')) {
        event.preventDefault();
        dialog.close();
        if (focusLost()) giveBack();
      }
    });
    dialog.addEventListener('close', () => {
      if (focusLost()) giveBack();
    });
  }
}

// ---- The compare table -----------------------------------------------------------------------

// The table is drawn anew on each change: the cell the key was pressed on is found again.
function focusCell(cell) {
  if (!cell) return;
  cell.tabIndex = 0;
  cell.focus();
}

function watchCompareTable() {
  const table = document.getElementById('cmp-table');
  const reachable = () => {
    for (const cell of table.querySelectorAll('thead th, tbody tr')) if (!cell.hasAttribute('tabindex')) cell.tabIndex = 0;
  };
  new MutationObserver(reachable).observe(table, { childList: true, subtree: true });
  reachable();
  table.addEventListener('keydown', (event) => {
    const header = event.target.closest('th');
    const row = event.target.closest('tbody tr');
    if (header && (event.key === 'Enter' || event.key === ' ')) {
      const column = header.cellIndex;
      header.click();
      focusCell(table.tHead.rows[0]?.cells[column]);
    } else if (row && event.key === 'Enter') {
      row.click();
      focusCell(table.querySelector('tbody tr.current'));
    } else if (row && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
      focusCell(event.key === 'ArrowDown' ? row.nextElementSibling : row.previousElementSibling);
    } else {
      return;
    }
    event.preventDefault();
  });
}

// ---- Shortcuts -------------------------------------------------------------------------------

function shortcut(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
  const action = Shortcuts[event.shiftKey ? event.key.toUpperCase() : event.key.toLowerCase()];
  if (!action || document.querySelector('dialog:modal')) return false;
  event.preventDefault();
  closeAll();
  document.querySelector(`[data-action="${action}"]`).click();
  return true;
}

// A dialog shown without moving the focus gets it; otherwise the focus goes back where it was.
function afterMenuChoice() {
  // A quick hand may already be in the next menu: the focus stays where it went.
  if (document.querySelector('.menu.open')) return;
  const dialog = [...document.querySelectorAll('dialog[open]')].at(-1);
  if (dialog && !dialog.contains(document.activeElement)) {
    dialog.querySelector('[autofocus], input, select, textarea, button, [tabindex]')?.focus();
  } else if (!dialog && (focusLost() || inMenuOrDialog(document.activeElement))) {
    giveBack();
  }
}

export function startKeyboard() {
  const menubar = document.getElementById('menubar');
  document.addEventListener('focusin', (event) => {
    if (!inMenuOrDialog(event.target)) resting = event.target;
    // A keyboard user's place before a menu is its title.
    else if (event.target.matches('.menu-title')) resting = event.target;
  });
  document.addEventListener('keydown', (event) => {
    if (shortcut(event) || accessKey(event) || titleKeys(event)) return;
    menuKeys(event);
  });
  // After the titles' own handlers (the page's menus are built first), so the menu is open.
  for (const title of document.querySelectorAll('.menu-title, .submenu-title')) title.addEventListener('click', keyboardOpens);
  menubar.addEventListener('click', (event) => {
    const item = event.target.closest('.menu-items button');
    if (item && !item.matches('.submenu-title')) setTimeout(afterMenuChoice);
  });
  trackExpanded();
  watchDialogs();
  watchCompareTable();
}
