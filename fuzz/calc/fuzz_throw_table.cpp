// Throw table fit: never crashes, and a model it makes is exactly what its line reads back as,
// with finite residuals.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/model_fit.h"
#include "catalogue/model_info_file.h"

namespace {
constexpr pdc::AspectTerms Aspects[] = {{4, 3}, {16, 9}, {16, 10}, {2.39, 1}, {5, 4}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both option bytes are read below, so a shorter input is dropped; with exactly two bytes the
    // table text is empty.
    if (size < 2) return 0;
    // The first two bytes choose the panel, the table's ratio, the units, the decimal comma and the
    // offsets' sign.
    pdc::ModelFitRequest req;
    req.name = "Fuzz";
    // The whole byte picks the panel, so its bits also serve the choices below: 0x81 is 129, and
    // 129 % 5 = 4 gives 5 : 4, while its top bit selects centimetres.
    req.panel = Aspects[data[0] % std::size(Aspects)];
    req.sizeUnit = data[0] & 0x80 ? pdc::TableUnit::Centimeters : pdc::TableUnit::Inches;
    req.offsetConvention = data[1] & 0x80 ? pdc::OffsetConvention::AboveBottomEdge : pdc::OffsetConvention::FromAxis;
    // The top bit already holds the offset convention; the modulo keeps the cast within the known
    // units.
    const auto unit = static_cast<pdc::TableUnit>((data[1] & 0x7f) % pdc::TableUnitWords.size());
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const pdc::ThrowTableStyle style{pdc::NumberStyle{(data[0] & 0x40) != 0, {}},
                                     req.sizeUnit == pdc::TableUnit::Centimeters};
    const pdc::ThrowTableText table = pdc::parseThrowTable(text, style);
    if (table.lines.size() > pdc::MaxThrowTableRows) std::abort();
    // Written the other language's way, every row reads the same there.
    const pdc::NumberStyle other{!style.numbers.decimalComma, (data[1] & 0x40) != 0 ? " " : ""};
    const pdc::ThrowTableText shown =
        pdc::parseThrowTable(pdc::throwTableTextIn(text, style.numbers, other), {other, style.sizesInCentimeters});
    // Rows are compared only when both readings are free of faults. The walk moves through both
    // lists together by line number, so it needs them in ascending order.
    if (table.fault.empty() && shown.fault.empty()) {
        std::size_t j = 0;
        for (const pdc::ThrowTableLine& line : table.lines) {
            while (j < shown.lines.size() && shown.lines[j].lineNumber < line.lineNumber) ++j;
            if (!line.row) continue;
            if (j == shown.lines.size() || shown.lines[j].lineNumber != line.lineNumber) std::abort();
            const auto& a = line.row;
            const auto& b = shown.lines[j].row;
            // The comparison is exact, with no tolerance: changing the number style may alter how
            // a value is written, but not the value or the count of its offset's decimals.
            if (!b || a->size != b->size || a->wide != b->wide || a->tele != b->tele || a->offset != b->offset ||
                a->offsetDecimals != b->offsetDecimals) {
                std::abort();
            }
        }
    }
    // The lines go to the fit even when the table has a fault. The ratio comes from the upper five
    // bits: 0x81 >> 3 is 16, and 16 % 5 = 1 gives 16 : 9.
    req.source = pdc::ThrowTables{{table.lines, Aspects[(data[0] >> 3) % std::size(Aspects)], unit}};

    const pdc::ModelFit fit = pdc::fitModel(req);
    // A refused fit is a valid outcome; the checks below hold only for a model that was made.
    if (!fit.record) return 0;
    std::optional<pdc::ModelRecord> readBack;
    // A true result from parseModelLine is a failure, and a line that reads without giving a model
    // counts as one too.
    if (pdc::parseModelLine(fit.line, readBack) || !readBack || !(*readBack == *fit.record)) std::abort();
    if (!std::isfinite(fit.maxPercent)) std::abort();
    for (const pdc::FittedRow& row : fit.rows) {
        if (!std::isfinite(row.computed) || !std::isfinite(row.percent)) std::abort();
    }
    return 0;
}
