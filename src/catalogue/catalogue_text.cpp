#include "catalogue/catalogue_text.h"

#include "catalogue/model_line.h"
#include "common/text.h"

namespace pdc {

namespace {
// Where a line starts, where its text ends and where the next one starts.
struct LineSpan {
    std::size_t start, end, next;
};

// The lines as the reader splits them: CR LF, a lone CR and a lone LF each end one.
std::optional<LineSpan> lineAt(const std::string& text, std::size_t start) {
    if (start >= text.size()) return std::nullopt;
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    std::size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    return LineSpan{start, end, next};
}

std::string nameOf(std::string_view line) { return trimSpaces(line.substr(0, line.find(','))); }
}  // namespace

std::string withModelLine(const std::string& fileText, const std::string& line) {
    std::string text = fileText;
    if (text.empty()) text = std::string(CatalogueHeaderLine) + "\r\n";
    if (text.back() != '\n' && text.back() != '\r') text += "\r\n";
    return text + line + "\r\n";
}

std::optional<std::string> withoutModelLine(const std::string& fileText, int row, const std::string& modelName) {
    return withReplacedModelLine(fileText, row, modelName, std::nullopt);
}

std::optional<std::string> withReplacedModelLine(const std::string& fileText, int row, const std::string& modelName,
                                                 const std::optional<std::string>& line) {
    // A byte-order mark belongs to the header line, which is never a model.
    auto span = lineAt(fileText, 0);
    if (!span) return std::nullopt;
    int modelRow = 0;
    for (span = lineAt(fileText, span->next); span; span = lineAt(fileText, span->next)) {
        const std::string name = nameOf(std::string_view(fileText).substr(span->start, span->end - span->start));
        if (name.empty()) continue;
        if (modelRow++ != row) continue;
        if (name != trimSpaces(modelName)) return std::nullopt;
        if (!line) return fileText.substr(0, span->start) + fileText.substr(span->next);
        return fileText.substr(0, span->start) + *line + fileText.substr(span->end);
    }
    return std::nullopt;
}

}  // namespace pdc
