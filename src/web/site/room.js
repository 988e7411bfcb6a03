// The room window: its boxes, the room's figures and its sketch; the core's sketches drawn.
import { $, M, session, texts } from './page.js';
import { act } from './render.js';
import { openDialog } from './dialogs.js';

// The inks of the core's sketches by their names, as the window paints them.
const SketchInks = {
  floor: '#404040',
  ceiling: '#808080',
  screen: '#000080',
  image: '#87ceeb',
  lens: '#c00000',
  beam: '#1e64c8',
  seat: '#2e7d32',
  axis: '#000000',
};

// A sketch as the core gives it: its rectangles, then its lines.
export function drawSketch(canvas, sketch) {
  const g = canvas.getContext('2d');
  g.clearRect(0, 0, canvas.width, canvas.height);
  for (const [x, y, w, h, ink, filled] of sketch.rects) {
    g.strokeStyle = g.fillStyle = SketchInks[ink];
    if (filled) g.fillRect(x, y, w, h);
    else g.strokeRect(x, y, w, h);
  }
  for (const [x1, y1, x2, y2, ink, width, dashed] of sketch.lines) {
    g.strokeStyle = SketchInks[ink];
    g.lineWidth = width;
    g.setLineDash(dashed ? [4, 3] : []);
    g.beginPath();
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
    g.stroke();
  }
  g.setLineDash([]);
}

export function showRoomTexts(t) {
  buildRoomFields(t);
  $('room-content').replaceChildren(...t.contents.map((name, i) => new Option(name, String(i))));
  $('room-gain').title = t.optional.cmpGainTip;
  $('room-ambientLux').title = t.optional.roomLightTip;
  $('room-nearestSeat').title = $('room-farthestSeat').title = t.optional.roomSeatTip;
  $('room-screenBottom').title = $('room-ceiling').title = $('room-headHeight').title = t.optional.roomHeightTip;
}

// The room's boxes as the room window shows them, room-<field> for each of the texts' room
// fields, which the state's roomFields follow; what is being typed stays.
export function showRoom(s) {
  texts.roomFields.forEach((name, i) => {
    const box = $(`room-${name}`);
    if (document.activeElement !== box && !box.classList.contains('refused')) box.value = s.roomFields[i];
  });
  if (document.activeElement !== $('cmp-gain') && s.gainTaken) $('cmp-gain').value = s.roomFields[texts.roomFields.indexOf('gain')];
  $('room-content').selectedIndex = s.content;
  for (const unit of document.querySelectorAll('.room-unit')) unit.textContent = s.unitWord;
  $('room-refusal').textContent = s.roomRefusal;
  $('room-results').textContent = s.roomResults.join('\n');
  $('room-summary').textContent = s.roomSummary;
  $('room-sketch').hidden = !s.roomSketch;
  if (s.roomSketch) drawSketch($('room-sketch'), s.roomSketch);
}

export const openRoom = () => openDialog('room-dialog', { modeless: true });

// The room's boxes take what is typed once the first texts name them.
let fieldsBuilt = false;
function buildRoomFields(t) {
  if (fieldsBuilt) return;
  fieldsBuilt = true;
  t.roomFields.forEach((name, i) => {
    const box = $(`room-${name}`);
    // Taken as it is typed, as the room window does; the box shows the value as taken once it is left.
    const take = async (tidy) => {
      const state = await act(() => session.editRoom(M.RoomField[name], box.value), { keep: true });
      box.classList.toggle('refused', state.roomRefusal !== '');
      if (tidy && !state.roomRefusal) box.value = state.roomFields[i];
    };
    box.addEventListener('input', () => take(false));
    box.addEventListener('change', () => take(true));
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') take(true);
    });
  });
}

export function buildRoom() {
  $('room-content').addEventListener('change', () =>
    act(() => session.chooseContent($('room-content').selectedIndex), { keep: true }),
  );
  $('room-close').addEventListener('click', () => $('room-dialog').close());
}
