#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagrams/sketch.h"
#include "report/report_table.h"
#include "report/view_state.h"

namespace pdc {

// The view's state as one JSON object for the page: the boxes, the options, both diagrams'
// layouts and drawings, the exact figures, the room, the messages and a question left open; with
// the lists when they changed, the page's texts (as JSON) among them.
std::string viewStateJson(const ViewState& state, std::string_view pageTexts);
// The figures as projcalc --json reports them: a fixed part of the state, one line.
std::string reportJson(const ViewState& state);
// The checked option's word in reports ("cm", "tele", "bottom"), or "none"; the units, the zoom
// end and the position only.
const char* optionWord(const WindowControls& controls, OptionGroup group);
// The compare window's table, the numbers in the language's decimal style.
std::string compareJson(const CompareView& compare, const NumberStyle& numbers);

// A sketch's shapes as arrays of numbers: rects [x, y, w, h, ink, filled], lines [x1, y1, x2, y2,
// ink, width, dashed], the inks numbered as SketchInk.
std::string sketchJson(const Sketch& sketch);
// Labelled lines as [{"label", "value"}...].
std::string detailsJson(const std::vector<DetailLine>& lines);
// Add a model's fit of the fields as the window shows it: whether Add may go ahead or why not, the
// catalogue line, the summary, and the rows' report (headers, cells' texts by row).
std::string modelEntryJson(bool usable, const std::string& refusal, const std::string& line, const std::string& summary,
                           const Report& rows);

}  // namespace pdc
