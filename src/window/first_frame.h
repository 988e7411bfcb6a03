#pragma once

#include <functional>

class QWidget;

namespace pdc {

// Runs then from the event loop right after the window's first frame has been painted, once.
void afterFirstFrame(QWidget& window, std::function<void()> then);

// Ends the event loop right after the window's first frame: the start-up benchmark measures a
// whole run from process start to that frame.
void quitAfterFirstFrame(QWidget& window);

}  // namespace pdc
