/*
 * Writes a model record as catalogue text and judges whether a name may stand in such a line.
 * modelLine sends each number through catalogueNumber, while newModelNameFault guards the name
 * field.
 */
#include "catalogue/model_line.h"

#include "common/text.h"

namespace pdc {

std::string catalogueNumber(double value) {
    constexpr int Decimals = 6;
    std::string text = formatFixed(value, Decimals);
    if (text.find('.') != std::string::npos) {
        // With the point found, "1.500000" becomes "1.5", and "2.000000" becomes "2." and then
        // "2".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string modelLine(const ModelRecord& row) {
    std::string line = trimSpaces(row.modelName);
    for (double v : row.numbers()) line += "," + catalogueNumber(v);
    const bool widePanel = !row.panel.isFourThree();
    // Lumens sit behind the panel, so a 4 : 3 row with lumens still writes an empty panel field.
    if (widePanel || row.lumens) line += "," + (widePanel ? exactAspectText(row.panel) : std::string());
    if (row.lumens) line += "," + catalogueNumber(*row.lumens);
    return line;
}

Reason newModelNameFault(std::string_view name, const ModelTable& table, std::string_view replaced) {
    const std::string trimmed = trimSpaces(name);
    if (trimmed.empty()) return Reason(name_reasons::NoName);
    if (trimmed.find_first_of(",\r\n") != std::string::npos) return Reason(name_reasons::CommaOrBreak);
    if (hasControlCharacter(trimmed)) return Reason(name_reasons::ControlCharacter);
    // A model being replaced finds its own name in the table, which is no clash.
    if (trimmed != replaced && table.findByName(trimmed) >= 0) return Reason(name_reasons::Taken, {trimmed});
    return {};
}

}  // namespace pdc
