#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/view_state.h"

namespace pdc {

// A value that runs across the page's width on its own row under its label, broken only between
// its pieces: never inside a name or a number.
struct ReportWideLine {
    std::string label;
    std::vector<std::string> pieces;
};

// A part of the report under its heading: its lines, then its wide lines.
struct ReportSection {
    std::string heading;
    std::vector<DetailLine> lines;
    std::vector<ReportWideLine> wideLines;
};

// The label column is as wide as the widest label, at most this share of the width; a longer
// label wraps.
inline constexpr double ReportLabelShare = 0.42;

// The report as a document: a title, the lines under it (the names, the note, the date), its
// sections in order, where the two diagrams go (after the section of that index), and the file
// name it suggests. Every front end renders this list and adds only the pictures.
struct ReportContent {
    std::string title;
    std::vector<DetailLine> heading;
    std::vector<ReportSection> sections;
    std::size_t diagramsAfter = 0;
    std::string fileName;  // without an extension
};

}  // namespace pdc
