#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/units.h"
#include "report/report_table.h"

namespace pdc {

// One zoom end's figures for a diagonal as the window shows them; not made when the end lacks the
// size or the model lacks the end. The throw ratio to two decimals; no footLamberts for unknown
// lumens.
struct ThrowEnd {
    bool made = false;
    std::string width, height, distance, offset, throwRatio, footLamberts;
};

// One row of the throw table: a model at a diagonal, at both zoom ends.
struct ThrowRow {
    std::string model;
    std::string diagonal;
    ThrowEnd wide, tele;
    // The screen's own sizes: WIDE's when it makes the screen, else TELE's.
    const ThrowEnd& sizes() const { return wide.made ? wide : tele; }
};

struct ThrowContext {
    Unit unit = Unit::Inches;
    std::optional<double> gain;  // adds the brightness on the screen at this gain
};

// The throw table's columns, lengths in the display unit; "out of range" where an end does not make
// the screen, "unknown" for the brightness without the model's lumens.
ReportColumns<ThrowContext, ThrowRow> throwColumns(const ThrowContext& context);

}  // namespace pdc
