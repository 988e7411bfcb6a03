#pragma once

#include <string>
#include <vector>

#include "behaviour/main_logic.h"
#include "behaviour/print_details.h"
#include "language/language_style.h"
#include "report/report_document.h"

namespace pdc {

// The report's texts, with their English defaults.
namespace report_texts {
inline constexpr OptionalText DetailsMenu{"mnuFileReportDetails", "Report &details\u2026"};
inline constexpr OptionalText PrintMenu{"mnuFilePrintReport", "P&rint report\u2026"};
inline constexpr OptionalText ExportMenu{"mnuFileExportReport", "Export repor&t PDF\u2026"};
inline constexpr OptionalText DetailsTitle{"rptDetailsTitle", "Report details"};
inline constexpr OptionalText ExportTitle{"rptExportTitle", "Export report PDF"};
inline constexpr OptionalText Ok{"rptOk", "OK"};
inline constexpr OptionalText Cancel{"rptCancel", "Cancel"};
inline constexpr OptionalText Project{"rptProject", "Project"};
inline constexpr OptionalText Customer{"rptCustomer", "Customer"};
inline constexpr OptionalText Room{"rptRoom", "Room"};
inline constexpr OptionalText Note{"rptNote", "Note"};
// Under the details' boxes, which take at most that many characters: a longer paste is cut.
inline constexpr OptionalText DetailsLimit{"rptAtMost", "At most 200 characters each"};
inline constexpr OptionalText Report{"rptReport", "Projection report"};
inline constexpr OptionalText Projector{"rptProjector", "Projector"};
inline constexpr OptionalText Lumens{"rptLumens", "Lumens"};
inline constexpr OptionalText Unknown{"rptUnknown", "unknown"};
inline constexpr OptionalText ZoomInUse{"rptZoomInUse", "Zoom end shown"};
inline constexpr OptionalText Screen{"rptScreen", "Screen"};
inline constexpr OptionalText Distances{"rptDistances", "Projection distance"};
inline constexpr OptionalText Between{"rptBetween", "Range between the ends"};
inline constexpr OptionalText To{"rptTo", "to"};
inline constexpr OptionalText OutOfRange{"rptOutOfRange", "not possible: this end makes screens of %1 to %2"};
inline constexpr OptionalText NoSuchEnd{"rptNoSuchEnd", "not possible: the lens has no such end"};
inline constexpr OptionalText Mounting{"rptMounting", "Offsets and mounting"};
inline constexpr OptionalText RoomInputs{"rptRoomInputs", "The room"};
inline constexpr OptionalText RoomResults{"rptRoomResults", "In the room"};
inline constexpr OptionalText Illuminance{"rptIlluminance", "Illuminance of the image"};
inline constexpr OptionalText NotGiven{"rptNotGiven", "not given"};
inline constexpr OptionalText Dark{"rptDark", "none, a dark room"};
inline constexpr OptionalText About{"rptAbout", "Calculated with"};
inline constexpr OptionalText Program{"rptProgram", "Program"};
inline constexpr OptionalText VersionWord{"rptVersion", "Version"};
inline constexpr OptionalText CatalogueLine{"rptCatalogueLine", "Catalogue line"};
}  // namespace report_texts

// The date is written here, in the language's order, for every front end alike.
ReportContent reportContent(const MainLogic& logic, CalendarDate today);

// The room's figures, as the report and the room window give them: illuminance, brightness and
// contrast, the seats and their angles, the screens at the distance, the mounting (the report
// gives that in a section of its own).
enum class WithMounting : bool { No, Yes };
ReportSection roomResults(const MainLogic& logic, WithMounting mounting = WithMounting::Yes);

// A length from its exact figure: one decimal (or the given decimals) in the display unit, then in
// the other two units likewise: "88.0 inches (7.3 Feet, 223.5 centimeters)".
std::string exactInAllUnits(double inches, Unit unit, const TextStore& texts, const NumberStyle& numbers = {},
                            int decimals = 1);

// A name made safe as a file name: separators and control characters become "-", blanks at the
// ends and a leading dot are dropped.
std::string fileNameFromText(const std::string& text);

}  // namespace pdc
