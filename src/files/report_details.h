#pragma once

#include <string>

namespace pdc {

// What a report says about whom it is for: kept with the calculation, each one line of text.
struct ReportDetails {
    std::string project;
    std::string customer;
    std::string room;
    std::string note;

    bool empty() const { return project.empty() && customer.empty() && room.empty() && note.empty(); }
    bool operator==(const ReportDetails&) const = default;
};

// The text as one line: line breaks and other control characters become blanks, blanks around
// it are dropped, so that a detail always fits its line of the file.
std::string oneDetailLine(const std::string& text);

}  // namespace pdc
