#include "catalogue/model_line.h"

#include "common/text.h"

namespace pdc {

std::string catalogueNumber(double value) {
    constexpr int Decimals = 6;
    std::string text = formatFixed(value, Decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string modelLine(const ModelRecord& row) {
    std::string line = trimSpaces(row.modelName);
    for (double v : row.numbers()) line += "," + catalogueNumber(v);
    const bool widePanel = !row.panel.isFourThree();
    if (widePanel || row.lumens) line += "," + (widePanel ? exactAspectText(row.panel) : std::string());
    if (row.lumens) line += "," + catalogueNumber(*row.lumens);
    return line;
}

std::string newModelNameFault(std::string_view name, const ModelTable& table) {
    const std::string trimmed = trimSpaces(name);
    if (trimmed.empty()) return "the model needs a name";
    if (trimmed.find_first_of(",\r\n") != std::string::npos) return "a model name can't hold a comma or a line break";
    if (hasControlCharacter(trimmed)) return "a model name can't hold a control character";
    if (table.findByName(trimmed) >= 0) return "the catalogue already lists a model named \"" + trimmed + "\"";
    return {};
}

}  // namespace pdc
