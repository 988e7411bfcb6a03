#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "report/view_state.h"

namespace pdc {

// A part of the report under its heading.
struct ReportSection {
    std::string heading;
    std::vector<DetailLine> lines;
};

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
