// The page's dialogs, every one opened by openDialog; the behaviour's messages and questions one
// after another, each answered before the next, as the window's message boxes.
import { $, plain, session, view } from './page.js';
import { act, restoreShipped } from './render.js';

let queue = Promise.resolve();

// Runs the step once every message and question before it has been answered.
function afterMessages(step) {
  const done = queue.then(step);
  queue = done.catch(() => {});
  return done;
}

// Shows the dialog filled (fill), modal unless modeless, the focus on select's text; gives a
// promise of its answer, the value of the button that closed it ('' for Esc or a plain close).
// queued: it waits for the messages before it.
export function openDialog(id, { fill, select, modeless = false, queued = false } = {}) {
  const open = () =>
    new Promise((resolve) => {
      const dialog = $(id);
      fill?.(dialog);
      dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
      dialog.returnValue = '';
      if (modeless) dialog.show();
      else dialog.showModal();
      if (select) $(select).select();
    });
  return queued ? afterMessages(open) : open();
}

// offerRestore: the message also offers Restore shipped catalogue.
export function message(text, detail = '', offerRestore = false) {
  const fill = () => {
    $('message-title').textContent = view?.messageTitle ?? '';
    $('message-text').textContent = text;
    $('message-detail').textContent = detail;
    $('message-restore').hidden = !offerRestore;
  };
  openDialog('message-dialog', { fill, queued: true }).then((answer) => {
    if (answer === 'restore') restoreShipped();
  });
}

export function askAspect(question) {
  const fill = () => {
    $('aspect-title').textContent = question.title;
    $('aspect-width-caption').textContent = plain(question.widthCaption);
    $('aspect-height-caption').textContent = plain(question.heightCaption);
    $('aspect-width').value = question.width;
    $('aspect-height').value = question.height;
  };
  openDialog('aspect-dialog', { fill, select: 'aspect-width', queued: true }).then((answer) => {
    if (answer === 'ok') {
      const w = $('aspect-width').value;
      const h = $('aspect-height').value;
      act(() => session.answerOtherAspect(w, h));
    }
  });
}

// The behaviour's yes-or-no question (Remove model...): answered, the action runs again with it.
export function askConfirm(question) {
  const fill = () => ($('confirm-text').textContent = question);
  openDialog('confirm-dialog', { fill, queued: true }).then((answer) => {
    act(() => session.answerRemoveModel(answer === 'yes'), { keep: true });
  });
}

export async function askName(start) {
  const answer = await openDialog('name-dialog', { fill: () => ($('file-name').value = start), select: 'file-name' });
  return answer === 'ok' ? $('file-name').value.trim() : '';
}

export function ended() {
  afterMessages(() => {
    $('client').inert = true;
    $('menubar').inert = true;
  });
}
