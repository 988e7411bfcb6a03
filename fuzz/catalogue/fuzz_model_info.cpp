// Catalogue reader: never crashes, and whatever it reads reads back the same when written out.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogue/model_info_file.h"

namespace {
// Loads the fuzzer's bytes as a catalogue, writes the resulting rows out as a new one, and
// requires the second load to give equal records in the same order. Numbers are written by
// std::to_chars in the shortest form that reads back to the same double, so rounding in the
// writing can't cause a difference.
std::string number(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    pdc::ModelTable table;
    const pdc::Failure err = pdc::loadModelInfoText(text, table);
    // Only these two error numbers are accepted. The run goes on after them, so rows already in
    // the table are checked too.
    if (err && err->number != 9 && err->number != 6) std::abort();
    if (table.modelCount() < 0 || table.modelCount() > pdc::ModelTable::Capacity) std::abort();

    std::string written = "header\r\n";
    for (int i = 0; i < table.modelCount(); ++i) {
        const pdc::ModelRecord& r = table.row(i);
        // The empty test comes first, as front and back need at least one character.
        if (r.modelName.empty() || r.modelName.front() == ' ' || r.modelName.back() == ' ') std::abort();
        written += r.modelName;
        for (double v : r.numbers()) written += "," + number(v);
        // The optional fields: the panel (left empty for 4 : 3 when lumens follow), then the lumens.
        if (!r.panel.isFourThree() || r.lumens)
            written += "," + (r.panel.isFourThree() ? "" : pdc::exactAspectText(r.panel));
        // A 4 : 3 panel with 3000 lumens thus ends in ",,3000".
        if (r.lumens) written += "," + number(*r.lumens);
        written += "\r\n";
    }
    pdc::ModelTable again;
    if (pdc::loadModelInfoText(written, again)) std::abort();
    if (again.modelCount() != table.modelCount()) std::abort();
    for (int i = 0; i < table.modelCount(); ++i) {
        if (!(again.row(i) == table.row(i))) std::abort();
    }
    return 0;
}
