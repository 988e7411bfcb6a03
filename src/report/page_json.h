#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/model_entry_form.h"
#include "report/report_document.h"

namespace pdc {

// The page's answers besides the state, as JSON.

// A control of the page by its name, with its caption.
struct NamedCaption {
    std::string name;
    std::string caption;
};
// An option group by its name, with its buttons in their order.
struct NamedOptionGroup {
    std::string name;
    std::vector<NamedCaption> buttons;
};

// The language's texts the page shows: the menus by their language keys, the controls' captions
// by the page's names, and the later features' texts by key; and the controls the page builds, by
// name in the behaviour's order, which the state's lists of them follow.
struct PageTextSet {
    std::string baseCaption;
    std::string about;
    std::vector<std::string> contents;
    std::vector<std::pair<std::string, std::string>> menus;
    std::vector<std::pair<std::string, std::string>> captions;
    std::vector<NamedCaption> boxes;
    std::vector<NamedOptionGroup> optionGroups;
    std::vector<std::string> roomFields;
    std::vector<std::pair<std::string, std::string>> optional;
};
std::string pageTextsJson(const PageTextSet& texts);

// Texts as a JSON array of strings (the shipped files' names).
std::string textListJson(const std::vector<std::string>& texts);
// The model Edit model opens: its name, whether its fields were kept as typed, and the fields.
std::string modelToEditJson(std::string_view name, bool sourceKept, const ModelEntryForm& form);
// The report as a document: its title, heading lines, sections, where the diagrams go, its file name.
std::string reportContentJson(const ReportContent& content);
// What the report says about whom it is for.
std::string reportDetailsJson(std::string_view project, std::string_view customer, std::string_view room,
                              std::string_view note);

}  // namespace pdc
