#pragma once

class QWidget;

namespace pdc {

// Ends the event loop right after the window's first frame has been painted: the start-up
// benchmark measures a whole run from process start to that frame.
void quitAfterFirstFrame(QWidget& window);

}  // namespace pdc
