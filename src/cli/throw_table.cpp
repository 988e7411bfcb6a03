/*
 * Builds a table of throw figures by working a Session as a user would: it picks a model, clicks a
 * zoom end, types a diagonal and reads the boxes back. throwTable checks the request, then hands
 * each finished row to a sink; writeThrowTable supplies the sink and does the formatting. The
 * session is changed on the way and is not put back.
 */
#include "cli/throw_table.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"
#include "report/throw_columns.h"

namespace pdc::cli {

namespace {

// The window's figures for one diagonal at one zoom end.
ThrowEnd atZoom(Session& s, ZoomEnd zoom, const std::string& diagonal) {
    ThrowEnd r;
    s.clickOption(zoom);
    if (!s.logic().isSelected(zoom)) return r;  // the model lacks this end
    // Old messages must go first, since any message after typing is taken to mean that this
    // diagonal was refused.
    s.clearMessages();
    s.typeInto(Box::Diagonal, diagonal);
    if (!s.messages().empty()) return r;
    const HeadlessView& v = s.view();
    r.made = true;
    r.width = v.values[Box::Width];
    r.height = v.values[Box::Height];
    r.distance = v.values[Box::Distance];
    r.offset = v.shownOffset();
    const CalcState& st = s.logic().state();
    r.throwRatio = formatFixed(st.throwRatio(), 2);
    const RoomFigures room = s.logic().roomFigures();
    if (room.footLamberts) r.footLamberts = formatFixed(*room.footLamberts, 1);
    return r;
}

}  // namespace

// Counts the steps after the first diagonal, so a table has one row more per model. From 60 to 95
// by 10 is 3.5, floored to 3: diagonals 60, 70, 80 and 90.
double diagonalSteps(double from, double to, double step) {
    // A last diagonal a rounding error short of TO still counts.
    return std::floor((to - from) / step + 1e-9);
}

// Returns false, with the reason in error, only before the first row reaches the sink and before
// the session's settings are touched.
bool throwTable(Session& s, const TableRequest& req, const ThrowRowSink& sink, std::string& error) {
    // Rows, so that two models of the same name both get their lines.
    std::vector<int> models;
    for (const std::string& name : req.models) {
        const auto& list = s.view().modelList;
        const auto it = std::find(list.begin(), list.end(), name);
        if (it == list.end()) {
            error = "no model named \"" + name + "\" in the catalogue";
            return false;
        }
        models.push_back(static_cast<int>(it - list.begin()));
    }
    // No names means the whole list by row number. A named model resolves to the first row with
    // that name.
    if (req.models.empty()) {
        for (std::size_t i = 0; i < s.view().modelList.size(); ++i) models.push_back(static_cast<int>(i));
    }
    const double steps = diagonalSteps(req.from, req.to, req.step);
    const double rowCount = static_cast<double>(models.size()) * (steps + 1);
    // The count stays a double so that a huge one cannot overflow an integer, and the negated test
    // also refuses NaN. A step of zero gives an infinite or NaN count and stops here.
    if (!(rowCount <= MaxTableRows)) {
        error = "the table would have " + formatPlain(rowCount) + " rows (models times diagonals), at most " +
                formatPlain(MaxTableRows) + " are made";
        return false;
    }
    // Settings shared by the whole table go in once, ahead of the rows. Without a gain the session
    // keeps its own.
    if (req.gain) s.setGain(*req.gain);
    s.chooseAspect(req.aspect);
    s.clickOption(req.unit);
    for (const int row : models) {
        const std::string name = s.view().modelList[static_cast<std::size_t>(row)];
        s.pickRow(row);
        // The end is included: with 4 steps, i runs from 0 to 4 and gives five diagonals.
        for (double i = 0; i <= steps; ++i) {
            // Each diagonal from its index: adding the step up would drift.
            const std::string diagonal = formatPlain(req.from + i * req.step);
            ThrowEnd wide = atZoom(s, ZoomEnd::Wide, diagonal);
            ThrowEnd tele = atZoom(s, ZoomEnd::Tele, diagonal);
            sink({name, diagonal, std::move(wide), std::move(tele)});
            s.pickRow(row);  // back to the model's own zoom end for the next diagonal
        }
    }
    return true;
}

bool writeThrowTable(Session& s, const TableRequest& req, std::ostream& out, std::string& error) {
    const ThrowContext context{req.unit, req.gain};
    const auto columns = throwColumns(context);
    std::vector<ThrowRow> rows;
    bool headed = false;
    // Writes the CSV header once, at the first row. An error found before that leaves the output
    // untouched.
    const auto head = [&] {
        if (!headed) out << csvLine(reportHeaders(columns, context), "\n");
        headed = true;
    };
    // CSV rows go out as they are made. Aligned text needs every row before the column widths are
    // known, so those are collected.
    const auto sink = [&](const ThrowRow& row) {
        if (!req.csv) {
            rows.push_back(row);
            return;
        }
        head();
        std::vector<std::string> fields;
        for (const ReportCell& cell : reportRow(columns, context, row)) fields.push_back(cell.text);
        out << csvLine(fields, "\n");
    };
    if (!throwTable(s, req, sink, error)) return false;
    if (req.csv) {
        // Gives a table without rows its header; after any row this does nothing.
        head();
    } else {
        out << alignedText(makeReport(columns, context, rows));
    }
    return true;
}

}  // namespace pdc::cli
