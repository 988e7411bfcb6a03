#pragma once

#include <string>

#include "behaviour/compare_range.h"
#include "behaviour/compare_table.h"
#include "behaviour/main_logic.h"
#include "report/view_state.h"

namespace pdc {

// The view as one value: the controls as shown, with what the behaviour knows besides (the
// tooltips, the aspect menu, the exact figures, the room). The messages and questions are the
// front end's to add: a window shows them as they come.
ViewState viewStateOf(const MainLogic& logic, const WindowControls& controls);

// The compare window's table for the current screen, the range boxes' texts as read.
CompareView compareViewOf(const MainLogic& logic, const CompareTable& table, const CompareRange::Texts& boxes,
                          const RangeReading& reading);

}  // namespace pdc
