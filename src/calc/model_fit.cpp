/*
 * Turns a manual's throw tables or throw ratios into a catalogue row and reports how well the row
 * reproduces the manual. Everything is converted to inches first, and table sizes of different
 * screen ratios are brought to one common 4 : 3 diagonal, so that all the tables share one
 * straight line for each zoom end. The request is checked, the lines are fitted, then limits and
 * offsets are set, and figures kept from an edited line replace them last. The row is written out
 * as a catalogue line and parsed again, and the residuals are computed from that parsed row.
 * Faulty table rows are collected without stopping the fit, so a result can hold a record and
 * still be refused.
 */
#include "calc/model_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/geometry.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "common/text.h"
#include "common/units.h"

namespace pdc {

namespace {
// Centimeters per unit for the metric ones.
double centimetersPer(TableUnit unit) {
    switch (unit) {
        case TableUnit::Meters:
            return 100;
        case TableUnit::Millimeters:
            return 0.1;
        default:
            return 1;
    }
}

// About 25 km: anything beyond is a typing slip, not a projector.
constexpr double LargestInches = 1e6;
// The largest offset percentage accepted, in either direction.
constexpr double LargestPercent = 1000;
constexpr double LargestThrowRatio = 100;
// The limits are written to six decimals, rounded outwards so that the table's own sizes stay in.
constexpr double LimitScale = 1e6;

struct Point {
    double diagonal43;  // the 4 : 3 image's diagonal, inches
    double distance;    // inches
};

// The 4 : 3 diagonal as a function of the distance: diagonal = slope x distance + intercept, in
// inches. This is the reverse of the direction in which fitLine does its regression.
struct Line {
    double slope = 0, intercept = 0;
};

// Least squares of the distance over the 4 : 3 diagonal: the sizes are the manual's exact
// steps, the distances its rounded figures.
std::optional<Line> fitLine(const std::vector<Point>& points, Reason& fault) {
    // Needs at least one point, as the means divide by the count; fitTables calls it with two or
    // more.
    double meanD = 0, meanX = 0;
    for (const Point& p : points) {
        meanD += p.diagonal43;
        meanX += p.distance;
    }
    meanD /= static_cast<double>(points.size());
    meanX /= static_cast<double>(points.size());
    double sdd = 0, sdx = 0;
    for (const Point& p : points) {
        sdd += (p.diagonal43 - meanD) * (p.diagonal43 - meanD);
        sdx += (p.diagonal43 - meanD) * (p.distance - meanX);
    }
    // The spread is compared with the mean squared, so the test doesn't depend on how large the
    // screens are. Equal sizes give a spread of about 0 and would make the division below
    // meaningless. The negated form also refuses a NaN.
    if (!(sdd > meanD * meanD * 1e-18)) {
        fault = Reason(fit_reasons::SizesSame);
        return std::nullopt;
    }
    const double a = sdx / sdd, b = meanX - a * meanD;
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(b)) {
        fault = Reason(fit_reasons::DistancesShrink);
        return std::nullopt;
    }
    // Solves distance = a x diagonal + b for the diagonal. With a = 1.5 and b = 3 the slope is
    // 0.667 and the intercept -2, so a distance of 153 gives 102 - 2 = 100. The check that a is
    // above 0 keeps this division valid.
    return Line{1 / a, -b / a};
}

struct Screen {
    double width, height;
};
// Splits a diagonal into width and height. For 4 : 3 and a diagonal of 100 the sine is 0.6, so the
// height is 60 and the width 80.
Screen screenOf(double diagonal, const AspectTerms& aspect) {
    const double h = std::sin(std::atan(1 / aspect.ratio())) * diagonal;
    return {aspect.ratio() * h, h};
}

// Below the smallest normal double a figure has lost its digits, and dividing by it overflows.
bool tooSmall(double v) { return v != 0 && std::fabs(v) < std::numeric_limits<double>::min(); }

// Returns the first fault of a row, or an empty reason. The sizes are in the request's unit, the
// distances and the offset in the table's own. Missing distances and offsets count as 0 in the
// later checks, which passes both the upper limit and tooSmall.
Reason checkRow(const ThrowTableRow& row, const ModelFitRequest& req, TableUnit distanceUnit) {
    if (!(row.size > 0)) return Reason(fit_reasons::SizeNotPositive);
    if ((row.wide && !(*row.wide > 0)) || (row.tele && !(*row.tele > 0))) {
        return Reason(fit_reasons::DistanceNotPositive);
    }
    if (row.wide && row.tele && *row.tele < *row.wide) return Reason(fit_reasons::TeleShorter);
    const double size = inchesFrom(row.size, req.sizeUnit), wide = inchesFrom(row.wide.value_or(0), distanceUnit),
                 tele = inchesFrom(row.tele.value_or(0), distanceUnit),
                 offset = inchesFrom(row.offset.value_or(0), distanceUnit);
    // The offset goes in by its absolute value because, unlike the size and the distances, it may
    // be negative.
    if (!(std::max({size, wide, tele, std::fabs(offset)}) <= LargestInches)) return Reason(fit_reasons::TooLarge);
    // Both the typed and the converted figures are tested, since a conversion can push a tiny
    // value below the smallest normal double.
    for (const double v :
         {row.size, size, row.wide.value_or(0), wide, row.tele.value_or(0), tele, row.offset.value_or(0), offset}) {
        if (tooSmall(v)) return Reason(fit_reasons::TooSmall);
    }
    return {};
}

// The panel as the catalogue will read it back, or nothing for one narrower than 4 : 3.
std::optional<AspectTerms> panelFor(const AspectTerms& panel) {
    if (!(panel.width > 0) || !(panel.height > 0) || !std::isfinite(panel.ratio())) return std::nullopt;
    // The small tolerance lets in a 4 : 3 panel whose ratio comes out a rounding error below 4/3.
    if (panel.ratio() < 4.0 / 3 * (1 - 1e-12)) return std::nullopt;
    return panelOf(exactAspectText(panel));
}

// The factor between a manual's sign and the catalogue's. Being 1 or -1 it is its own inverse, so
// the same call converts in either direction.
double offsetSign(OffsetConvention c) { return c == OffsetConvention::AboveBottomEdge ? -1 : 1; }

void setEnd(ModelRecord& r, ZoomEnd end, const Line& line) {
    (end == ZoomEnd::Wide ? r.wideSlope : r.teleSlope) = line.slope;
    (end == ZoomEnd::Wide ? r.wideIntercept : r.teleIntercept) = line.intercept;
}

// The figures of an end the model has; a TELE-only lens keeps its WIDE ones at 0.
void setLimits(ModelRecord& r, double min, double max) {
    // A minimum of 59.9999996 becomes 59.999999 and a maximum of 300.0000004 becomes 300.000001.
    // Rounding to nearest could put the table's own smallest or largest size just outside the
    // limits.
    const double lo = std::floor(min * LimitScale) / LimitScale, hi = std::ceil(max * LimitScale) / LimitScale;
    if (r.supportsWide()) {
        r.wideMinDiagonal = lo;
        r.wideMaxDiagonal = hi;
    }
    if (r.supportsTele()) {
        r.teleMinDiagonal = lo;
        r.teleMaxDiagonal = hi;
    }
}

// Both zoom ends share the same factors here; only keepEnds can make them differ.
void setOffsets(ModelRecord& r, double first, double second) {
    if (r.supportsWide()) {
        r.wideOffsetFactor1 = first;
        r.wideOffsetFactor2 = second;
    }
    if (r.supportsTele()) {
        r.teleOffsetFactor1 = first;
        r.teleOffsetFactor2 = second;
    }
}

// Must run after setLimits and setOffsets, whose figures it overwrites one by one; a figure not
// kept leaves the shared one in place. Limits are copied as they are, while offset factors are
// turned: a kept 0.5 becomes -0.5 under AboveBottomEdge. Without a convention the factors keep
// their sign.
void keepEnds(const ModelFitRequest& req, ModelRecord& r) {
    const double sign = req.offsetConvention ? offsetSign(*req.offsetConvention) : 1;
    const auto turned = [sign](double factor) { return factor == 0 ? 0 : sign * factor; };  // never "-0"
    for (const ZoomEnd end : {ZoomEnd::Wide, ZoomEnd::Tele}) {
        const bool wide = end == ZoomEnd::Wide;
        if (!(wide ? r.supportsWide() : r.supportsTele())) continue;
        const ModelFitRequest::KeptEnd& kept = req.keptEnds[wide ? 0 : 1];
        if (kept.minDiagonal) (wide ? r.wideMinDiagonal : r.teleMinDiagonal) = *kept.minDiagonal;
        if (kept.maxDiagonal) (wide ? r.wideMaxDiagonal : r.teleMaxDiagonal) = *kept.maxDiagonal;
        if (kept.offsetFactor1) (wide ? r.wideOffsetFactor1 : r.teleOffsetFactor1) = turned(*kept.offsetFactor1);
        if (kept.offsetFactor2) (wide ? r.wideOffsetFactor2 : r.teleOffsetFactor2) = turned(*kept.offsetFactor2);
    }
}

// The pointer refers to a line inside the request's tables, so it is valid only as long as the
// request. The line has a row, because only rows that passed checkRow are recorded.
struct UsedRow {
    std::size_t table;
    const ThrowTableLine* line;
};

// A row's offset as the fit sees it, in inches: the panel image's height, how far the screen's
// edge lies inside that image, the published figure and how closely it must come back.
struct OffsetPoint {
    double panelHeight, shift, published, tolerance;
};

// Filled by takeTable across all the tables. The smallest and largest sizes mean nothing while
// rows is empty, unless fitModel puts the request's limits there.
struct TableFit {
    std::vector<UsedRow> rows;         // the usable ones
    double smallest = 0, largest = 0;  // inches
    std::vector<OffsetPoint> offsets;
    std::size_t offsetRatios = 0;  // how many of the tables give offsets
};

// The catalogue's factor that fits the offsets best in a convention: offset = factor x the panel
// image's height + half the dark band, as the geometry has it.
double offsetFactor(const std::vector<OffsetPoint>& points, OffsetConvention c) {
    // Least squares for a line through the origin, once the shift is taken off the offset in the
    // catalogue's sign. With a height of 60, a shift of 5 and an offset of 11 under FromAxis, the
    // factor is 6 / 60 = 0.1. The points must not be empty, or the sum of squares divided by is 0.
    double sumHH = 0, sumHO = 0;
    for (const OffsetPoint& p : points) {
        sumHH += p.panelHeight * p.panelHeight;
        sumHO += p.panelHeight * (offsetSign(c) * p.published - p.shift);
    }
    return sumHO / sumHH;
}

// Fits a factor of its own for the convention tested, so each convention is judged at its best.
// The computed offset is turned back to the manual's sign before the comparison, because the
// tolerance belongs to the published figure.
bool conventionFits(const std::vector<OffsetPoint>& points, OffsetConvention c) {
    const double factor = offsetFactor(points, c);
    return std::all_of(points.begin(), points.end(), [&](const OffsetPoint& p) {
        const double computed = offsetSign(c) * (factor * p.panelHeight + p.shift);
        return std::fabs(computed - p.published) <= p.tolerance;
    });
}

// Compares each table with those before it, by ratio and not by terms, so 16 : 9 and 1920 : 1080
// count as the same. Distinct ratios matter later, as offsetRatios counts tables and takes each
// for a different ratio.
Reason sameRatioFault(const ThrowTables& tables) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (std::fabs(tables[i].aspect.ratio() - tables[j].aspect.ratio()) <= 1e-12 * tables[i].aspect.ratio()) {
                return Reason(fit_reasons::SameRatio, {aspectText(tables[i].aspect, ":")});
            }
        }
    }
    return {};
}

// One table's usable rows taken into the fit's points; the faulty ones reported.
void takeTable(const ModelFitRequest& req, const ThrowTableSource& table, std::size_t index, const AspectTerms& panel,
               std::vector<Point>& wide, std::vector<Point>& tele, ModelFit& out, TableFit& used) {
    const PanelFit fit(panel, table.aspect);
    // The column's precision is the largest number of decimals among the table's offsets. With one
    // decimal in centimeters, half a unit of the last digit is 0.05 cm, or about 0.02 inches. Rows
    // refused further down count here too.
    int decimals = 0;
    for (const ThrowTableLine& line : table.lines) {
        if (line.row && line.row->offset) decimals = std::max(decimals, line.row->offsetDecimals);
    }
    const double lastDigit = inchesFrom(0.5 * std::pow(10.0, -decimals), table.distanceUnit);
    bool anyOffset = false;
    for (const ThrowTableLine& line : table.lines) {
        // A line carries either a row or the reason it couldn't be read; the dereference below
        // relies on that.
        Reason fault = line.row ? checkRow(*line.row, req, table.distanceUnit) : line.fault;
        if (!fault.empty()) {
            // The fit goes on with the remaining rows, so one pass reports every faulty line. A
            // recorded row fault still keeps the model from being usable.
            out.rowFaults.push_back({index, line.lineNumber, fault});
            continue;
        }
        const ThrowTableRow& row = *line.row;
        const double size = inchesFrom(row.size, req.sizeUnit);
        // Puts screens of different ratios on the same scale, which is what lets the points of
        // several tables go into one fit.
        const double d43 = fit.lineDiagonal(size);
        if (row.wide) wide.push_back({d43, inchesFrom(*row.wide, table.distanceUnit)});
        if (row.tele) tele.push_back({d43, inchesFrom(*row.tele, table.distanceUnit)});
        if (row.offset) {
            const Screen s = screenOf(size, table.aspect);
            const double hp = fit.imageHeight(s.width, s.height);
            // The shift is half the dark band: a panel image 120 high around a screen 90 high
            // gives 15. The tolerance adds the rounding of the last digit to a share of this
            // screen's height, so larger screens are allowed more.
            used.offsets.push_back({hp, (hp - s.height) / 2, inchesFrom(*row.offset, table.distanceUnit),
                                    lastDigit + ConventionHeightShare * s.height});
            anyOffset = true;
        }
        // The first usable row sets both sizes; taking the minimum with the initial 0 would leave
        // the smallest at 0. This has to be read before the row is added to the list.
        const bool first = used.rows.empty();
        used.smallest = first ? size : std::min(used.smallest, size);
        used.largest = first ? size : std::max(used.largest, size);
        used.rows.push_back({index, &line});
    }
    if (anyOffset) ++used.offsetRatios;
}

// The tables' lines fitted into the row; false with the fault set.
bool fitTables(const ModelFitRequest& req, const ThrowTables& tables, ModelRecord& r, ModelFit& out, TableFit& used) {
    if (tables.empty()) {
        out.fault = Reason(fit_reasons::NoTable);
        return false;
    }
    if (Reason fault = sameRatioFault(tables); !fault.empty()) {
        out.fault = std::move(fault);
        return false;
    }
    std::vector<Point> wide, tele;
    for (std::size_t i = 0; i < tables.size(); ++i) takeTable(req, tables[i], i, r.panel, wide, tele, out, used);
    // Each end from its own column; a column left empty is an end the lens doesn't have.
    if (wide.size() < 2 && tele.size() < 2) {
        out.fault = Reason(fit_reasons::TooFewRows);
        return false;
    }
    // A single point can't define a line. The end is refused rather than dropped, since dropping
    // it would silently turn a zoom lens with one TELE distance into a fixed one.
    if (wide.size() == 1 || tele.size() == 1) {
        out.fault = Reason(wide.size() == 1 ? fit_reasons::TooFewWide : fit_reasons::TooFewTele);
        return false;
    }
    if (!wide.empty()) {
        const auto wideLine = fitLine(wide, out.fault);
        if (!wideLine) return false;
        setEnd(r, ZoomEnd::Wide, *wideLine);
    }
    if (!tele.empty()) {
        const auto teleLine = fitLine(tele, out.fault);
        if (!teleLine) return false;
        setEnd(r, ZoomEnd::Tele, *teleLine);
    }
    if (!used.offsets.empty()) {
        if (!req.offsetPercent.empty()) {
            out.fault = Reason(fit_reasons::OffsetsTwice);
            return false;
        }
        // fitModel has already turned away requests with an offset in a table but no convention,
        // so the value is present here. The table has one offset column, hence the second factor
        // of 0.
        const OffsetConvention chosen = *req.offsetConvention;
        setOffsets(r, offsetFactor(used.offsets, chosen), 0);
        ModelFit::ConventionCheck check{chosen, std::nullopt, std::nullopt};
        // One ratio fits either sign exactly; only the panel's dark band at a second ratio tells them apart.
        if (used.offsetRatios >= 2) {
            check.fits = conventionFits(used.offsets, chosen);
            check.otherFits = conventionFits(used.offsets, otherConvention(chosen));
        }
        out.convention = check;
    }
    return true;
}

bool fitThrowRatios(const ThrowRatioSource& ratios, ModelRecord& r, Reason& fault) {
    // A missing ratio is acceptable by itself; the condition below requires at least one of the
    // two.
    const auto usable = [](const std::optional<double>& t) { return !t || (*t > 0 && *t <= LargestThrowRatio); };
    if ((!ratios.wide && !ratios.tele) || !usable(ratios.wide) || !usable(ratios.tele)) {
        fault = Reason(fit_reasons::ThrowRange);
        return false;
    }
    if (ratios.wide && ratios.tele && *ratios.tele < *ratios.wide) {
        fault = Reason(fit_reasons::TeleThrowSmaller);
        return false;
    }
    // The panel's whole image is as high as the 4 : 3 image: its width is panel x 3/5 x D43.
    const double width43 = r.panel.ratio() * 3 / 5;
    // Distance = throw ratio x width43 x diagonal, so the slope is the inverse of the product and
    // the intercept is 0. For a 16 : 9 panel width43 is 1.0667; a throw ratio of 1.5 gives a slope
    // of 0.625, and a distance of 160 gives a 4 : 3 diagonal of 100.
    if (ratios.wide) setEnd(r, ZoomEnd::Wide, {1 / (*ratios.wide * width43), 0});
    if (ratios.tele) setEnd(r, ZoomEnd::Tele, {1 / (*ratios.tele * width43), 0});
    return true;
}

// The distances and offsets the program will compute for the tables' rows, in their unit.
void residuals(const ModelFitRequest& req, const ThrowTables& tables, const TableFit& used, ModelFit& out) {
    // This is the row read back from its written line, so the differences include any rounding of
    // the written figures. The record must therefore be set before this is called.
    const ModelRecord& r = *out.record;
    for (const UsedRow& u : used.rows) {
        const ThrowTableSource& table = tables[u.table];
        const ThrowTableRow& row = *u.line->row;
        const double size = inchesFrom(row.size, req.sizeUnit);
        for (const ZoomEnd end : {ZoomEnd::Wide, ZoomEnd::Tele}) {
            const std::optional<double> published = end == ZoomEnd::Wide ? row.wide : row.tele;
            if (!published || (end == ZoomEnd::Tele && !r.supportsTele())) continue;
            FittedRow f{u.table, u.line->lineNumber, row.size, end, *published, 0, 0, 0, std::nullopt};
            f.computed = inTableUnit(distanceFromSize(r, size, end, table.aspect), table.distanceUnit);
            f.difference = f.computed - f.published;
            // A published distance of 2.00 against a computed 2.01 gives 0.5 percent. checkRow has
            // made sure that the divisor is above 0.
            f.percent = f.difference / f.published * 100;
            if (!std::isfinite(f.percent)) {
                // So small a published distance leaves no difference that a double can hold.
                out.rowFaults.push_back({u.table, u.line->lineNumber, Reason(fit_reasons::DistanceTooSmall)});
                continue;
            }
            if (row.offset && out.convention) {
                const Screen s = screenOf(size, table.aspect);
                // The row's first offset comes in the catalogue's sign and in inches; the lines
                // below turn it to the manual's sign and unit, so it can be compared with the
                // figure as printed.
                const double catalogueSign = offsetsFor(r, end, s.width, s.height, table.aspect).first;
                const double computed =
                    offsetSign(out.convention->chosen) * inTableUnit(catalogueSign, table.distanceUnit);
                f.offset = OffsetResidual{*row.offset, computed, computed - *row.offset};
            }
            // The largest deviation counts in either direction, while each row keeps its sign.
            out.maxPercent = std::max(out.maxPercent, std::fabs(f.percent));
            out.rows.push_back(f);
        }
    }
}

// Offsets from percentages or from any table's offset column.
bool offsetsComeIn(const ModelFitRequest& req) {
    if (!req.offsetPercent.empty()) return true;
    const auto* tables = std::get_if<ThrowTables>(&req.source);
    if (!tables) return false;
    return std::any_of(tables->begin(), tables->end(), [](const ThrowTableSource& t) {
        return std::any_of(t.lines.begin(), t.lines.end(),
                           [](const ThrowTableLine& l) { return l.row && l.row->offset; });
    });
}

// Covers what can be judged without the panel or the source. The comparisons on numbers are
// written negated so that a NaN is refused as well.
Reason checkRequest(const ModelFitRequest& req) {
    if (req.lumens && !knownLumens(*req.lumens)) return Reason(fit_reasons::LumensNotPositive);
    if (req.offsetPercent.size() > 2) return Reason(fit_reasons::TooManyOffsets);
    for (double p : req.offsetPercent) {
        if (!(std::fabs(p) <= LargestPercent)) return Reason(fit_reasons::PercentRange);
    }
    if (req.minDiagonal.has_value() != req.maxDiagonal.has_value()) return Reason(fit_reasons::OneLimit);
    if (req.minDiagonal) {
        const double lo = inchesFrom(*req.minDiagonal, req.sizeUnit), hi = inchesFrom(*req.maxDiagonal, req.sizeUnit);
        // Tested before the order of the limits, so a tiny figure gets its own reason. A limit of
        // exactly 0 passes here and is refused by the next check.
        if (tooSmall(*req.minDiagonal) || tooSmall(lo)) return Reason(fit_reasons::TooSmall);
        if (!(lo > 0) || !(lo < hi) || !(hi <= LargestInches)) {
            return Reason(fit_reasons::LimitsOrder);
        }
    }
    return {};
}
}  // namespace

double inchesFrom(double value, TableUnit unit) {
    switch (unit) {
        case TableUnit::Inches:
            return value;
        case TableUnit::Feet:
            return value / FeetPerInch;
        default:
            return value * centimetersPer(unit) / CentimetersPerInch;
    }
}

double inTableUnit(double inches, TableUnit unit) {
    switch (unit) {
        case TableUnit::Inches:
            return inches;
        case TableUnit::Feet:
            return inches * FeetPerInch;
        default:
            return inches * CentimetersPerInch / centimetersPer(unit);
    }
}

OffsetConvention otherConvention(OffsetConvention c) {
    return c == OffsetConvention::FromAxis ? OffsetConvention::AboveBottomEdge : OffsetConvention::FromAxis;
}

Reason conventionReason(OffsetConvention c) {
    return Reason(c == OffsetConvention::AboveBottomEdge ? fit_reasons::AboveEdge : fit_reasons::BelowEdge);
}

// Goes from the most specific reason to the most general, and an empty result means that nothing
// stands in the way. The convention is read only after conventionRefused has shown that it is set.
Reason ModelFit::refusal() const {
    // A row's own fault explains the fit's.
    if (!rowFaults.empty()) {
        return Reason(fit_reasons::LineFault, {std::to_string(rowFaults.front().lineNumber)},
                      {rowFaults.front().fault});
    }
    if (!fault.empty()) return fault;
    if (conventionRefused()) {
        return Reason(fit_reasons::ConventionRefused, {},
                      {conventionReason(convention->chosen), conventionReason(otherConvention(convention->chosen))});
    }
    return record ? Reason() : Reason(fit_reasons::NoModel);
}

ModelFit fitModel(const ModelFitRequest& req) {
    ModelFit out;
    out.fault = checkRequest(req);
    const auto panel = panelFor(req.panel);
    if (out.fault.empty() && !panel) out.fault = Reason(fit_reasons::PanelNarrow);
    if (!out.fault.empty()) return out;

    ModelRecord r;
    r.modelName = trimSpaces(req.name);
    r.panel = *panel;
    r.lumens = req.lumens;
    const auto* tables = std::get_if<ThrowTables>(&req.source);
    // Has to come before the fit, because fitTables and the percentage step below both read the
    // convention without checking it.
    if (!req.offsetConvention && offsetsComeIn(req)) {
        out.fault =
            Reason(fit_reasons::ChooseConvention, {},
                   {conventionReason(OffsetConvention::AboveBottomEdge), conventionReason(OffsetConvention::FromAxis)});
        return out;
    }
    TableFit used;
    if (tables) {
        if (!fitTables(req, *tables, r, out, used)) return out;
    } else {
        if (!fitThrowRatios(std::get<ThrowRatioSource>(req.source), r, out.fault)) return out;
        // Throw ratios bring no screen sizes, so the limits can only come from the request. Tables
        // fall back on their own smallest and largest rows.
        if (!req.minDiagonal) {
            out.fault = Reason(fit_reasons::NoLimits);
            return out;
        }
    }
    // Limits in the request replace the tables' sizes altogether. checkRequest has ensured that
    // both are given or neither.
    if (req.minDiagonal) {
        used.smallest = inchesFrom(*req.minDiagonal, req.sizeUnit);
        used.largest = inchesFrom(*req.maxDiagonal, req.sizeUnit);
    }
    setLimits(r, used.smallest, used.largest);
    if (!req.offsetPercent.empty()) {
        // Combines the sign with the step from percent to factor: 10 percent under AboveBottomEdge
        // is stored as -0.1. Percentages can't tell the two conventions apart, so both checks stay
        // unset.
        const double sign = offsetSign(*req.offsetConvention) / 100;
        setOffsets(r, sign * req.offsetPercent[0], req.offsetPercent.size() > 1 ? sign * req.offsetPercent[1] : 0);
        out.convention = ModelFit::ConventionCheck{*req.offsetConvention, std::nullopt, std::nullopt};
    }
    keepEnds(req, r);

    // What the catalogue will hold is the written line, read back.
    out.line = modelLine(r);
    std::optional<ModelRecord> readBack;
    // A name not typed yet still shows the fit.
    const std::string named = r.modelName.empty() ? "?" + out.line : out.line;
    // A true result from the parser means failure.
    if (parseModelLine(named, readBack) || !readBack) {
        out.fault = Reason(fit_reasons::NoReadBack);
        return out;
    }
    // Puts the real name back, which may be empty, in place of the "?" used for parsing.
    readBack->modelName = r.modelName;
    out.record = readBack;
    std::vector<AspectTerms> aspects{*panel};
    if (tables) {
        aspects.clear();
        for (const ThrowTableSource& t : *tables) aspects.push_back(t.aspect);
    }
    // A straight line can reach a wanted size only at a negative distance: with a slope of 0.5 and
    // an intercept of 20, a 4 : 3 diagonal of 10 needs (10 - 20) / 0.5 = -20. Checking the
    // smallest screen is enough, as distances grow with size. On failure the record stays set and
    // the fault makes it unusable.
    for (const AspectTerms& aspect : aspects) {
        for (const ZoomEnd end : {ZoomEnd::Wide, ZoomEnd::Tele}) {
            if (!(end == ZoomEnd::Wide ? readBack->supportsWide() : readBack->supportsTele())) continue;
            const double nearest = distanceFromSize(*readBack, lineOf(*readBack, end).minDiagonal, end, aspect);
            if (!(nearest > 0) || !std::isfinite(nearest)) {
                out.fault = Reason(fit_reasons::NoNearDistance);
                return out;
            }
        }
    }
    if (tables) residuals(req, *tables, used, out);
    return out;
}

}  // namespace pdc
