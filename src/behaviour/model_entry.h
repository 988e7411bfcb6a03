#pragma once

#include <string>
#include <vector>

#include "calc/model_fit.h"
#include "catalogue/model_table.h"
#include "common/number_style.h"
#include "language/text_store.h"
#include "report/model_entry_form.h"
#include "report/report_table.h"
#include "report/residual_columns.h"

namespace pdc {

// What the window shows for the fields, and whether Add may go ahead.
struct ModelEntryReport {
    ModelFit fit;
    Reason fieldFault;           // a field that can't be read, or the name
    Report rows;                 // table rows by line, unusable ones with the reason; with throw
                                 // ratios, sample screens across the range and their distances
    std::string line;            // the fitted catalogue line, or ""
    std::string summary;         // the largest difference, when there are table rows
    std::string conventionNote;  // what the tables' offsets say of the convention, or ""
    std::string refusalText;     // why Add can't go ahead, in the language; "" when it can

    bool usable() const { return fieldFault.empty() && fit.usable(); }
    const std::string& refusal() const { return refusalText; }
};

// The fit of the fields, checked against the catalogue's names (the replaced model's own name
// may stay). Numbers are read in the language's way (a decimal comma where it has one).
ModelEntryReport evaluateModelEntry(const ModelEntryForm& form, const ModelTable& catalogue, const TextStore& texts,
                                    std::string_view replaced = {});

// The fit's request from the fields, numbers read in the style; the first field that can't be
// read is the fault (one already there stays first). projcalc's fit is made this way too, so a
// source kept from it fits back to its line.
ModelFitRequest modelFitRequestOf(const ModelEntryForm& form, const NumberStyle& style, Reason& fault);

// Whether the fields, numbers read in the style, fit back to the line, as editing the model
// with them would fit them.
bool formGivesLine(const ModelEntryForm& form, const NumberStyle& style, const ModelRecord& line);

// How many sample screens the throw ratios' results show, smallest to largest.
inline constexpr int SampleScreenCount = 5;

// The texts the two catalogue entries add, with their English defaults.
namespace model_texts {
inline constexpr OptionalText AddMenu{"mnuOptionAddModel", "A&dd a model\u2026"};
inline constexpr OptionalText RemoveMenu{"mnuOptionRemoveModel", "Re&move model\u2026"};
inline constexpr OptionalText Title{"addTitle", "Add a model"};
inline constexpr OptionalText Name{"addName", "Name"};
inline constexpr OptionalText Panel{"addPanel", "Panel ratio"};
inline constexpr OptionalText Other{"addOther", "W : H"};
inline constexpr OptionalText Lumens{"addLumens", "Lumens (optional)"};
inline constexpr OptionalText FromTable{"addFromTable", "Throw table"};
inline constexpr OptionalText FromRatio{"addFromRatio", "Panel's throw ratio"};
inline constexpr OptionalText TableAspect{"addTableAspect", "Table's screen ratio"};
inline constexpr OptionalText DistanceUnit{"addDistanceUnit", "Distances in"};
inline constexpr OptionalText SizeUnit{"addSizeUnit", "Sizes in"};
inline constexpr OptionalText Rows{"addRows", "Rows: size, WIDE distance or -, TELE distance or -, offset (optional)"};
inline constexpr OptionalText Paste{"addPaste", "Paste rows"};
inline constexpr OptionalText AddTable{"addAddTable", "Another table"};
inline constexpr OptionalText RemoveTable{"addRemoveTable", "Remove this table"};
inline constexpr OptionalText WideThrow{"addWideThrow", "WIDE: distance \u00f7 width of the panel's whole image"};
inline constexpr OptionalText TeleThrow{"addTeleThrow", "TELE (empty for a fixed lens)"};
inline constexpr OptionalText Smallest{"addSmallest", "Smallest screen"};
inline constexpr OptionalText Largest{"addLargest", "Largest screen"};
inline constexpr OptionalText LimitsTip{"addLimitsTip",
                                        "Diagonals; with a throw table its smallest and largest size when empty"};
inline constexpr OptionalText Offsets{"addOffsets", "Lens offsets"};
inline constexpr OptionalText NoOffset{"addNoOffset", "none"};
inline constexpr OptionalText PercentOffset{"addPercentOffset", "% of the panel image's height"};
inline constexpr OptionalText ColumnOffset{"addColumnOffset", "the table's offset column"};
inline constexpr const OptionalText& AboveEdge = residual_texts::AboveEdge;
inline constexpr const OptionalText& BelowEdge = residual_texts::BelowEdge;
inline constexpr OptionalText ChooseConvention{"addChooseConvention", "how does the manual measure them?"};
inline constexpr OptionalText Fitted{"addFitted", "Catalogue line"};
inline constexpr OptionalText LargestDifference{"addLargestDifference", "Largest difference: %1 %"};
inline constexpr OptionalText Add{"addAdd", "Add"};
inline constexpr OptionalText Cancel{"addCancel", "Cancel"};
inline constexpr OptionalText RemoveQuestion{"msgRemoveModel",
                                             "Remove the model \"%1\" from the catalogue? The catalogue before is kept "
                                             "as OLD.ini."};
inline constexpr OptionalText LastModel{"msgLastModel", "The last model can't be removed: a catalogue needs one."};
inline constexpr OptionalText NotInFile{"msgModelNotInFile",
                                        "\"%1\" is not a line of ModelInfo.ini (it came from a calculation file), so "
                                        "there is nothing to remove."};
inline constexpr OptionalText Refused{"msgModelRefused", "The model can't be added: %1"};
inline constexpr OptionalText EditMenu{"mnuOptionEditModel", "&Edit model\u2026"};
inline constexpr OptionalText EditTitle{"editTitle", "Edit model"};
inline constexpr OptionalText Replace{"editReplace", "Replace"};
inline constexpr OptionalText NoSourceKept{
    "editNoSource", "No source was kept for this model: its rows are made from its catalogue line."};
inline constexpr OptionalText EditRefused{"msgModelEditRefused", "The model can't be changed: %1"};
inline constexpr OptionalText EditNotInFile{
    "msgEditNotInFile",
    "\"%1\" is not a line of ModelInfo.ini (it came from a calculation file), so "
    "it can't be edited."};
inline constexpr OptionalText DiscardQuestion{"msgDiscardModel", "Close the window and throw away what you typed?"};
// The fields' faults: the field is worded into "%1".
inline constexpr OptionalText Missing{"addMissing", "%1 is missing"};
inline constexpr OptionalText NotNumber{"addFieldNotNumber", "%2 is not a number: \"%1\""};
// A separator that groups thousands in one way of writing numbers and is the decimal point in another.
inline constexpr OptionalText AmbiguousNumber{"addFieldAmbiguous", "%4 is ambiguous: \"%1\" may be %2 or %3"};
inline constexpr OptionalText BadAspect{"addBadAspect",
                                        "%1 must be W:H, each term above 0 and at most 100, from 1:4 to 4:1"};
inline constexpr OptionalText NoOffsetColumn{"addNoOffsetColumn", "the table has no offset column (a 4th column)"};
inline constexpr OptionalText PanelField{"addFieldPanel", "the panel ratio"};
inline constexpr OptionalText LumensField{"addFieldLumens", "the lumens"};
inline constexpr OptionalText SmallestField{"addFieldSmallest", "the smallest screen"};
inline constexpr OptionalText LargestField{"addFieldLargest", "the largest screen"};
inline constexpr OptionalText TableAspectField{"addFieldTableAspect", "the table's screen ratio"};
inline constexpr OptionalText WideThrowField{"addFieldWideThrow", "the WIDE throw ratio"};
inline constexpr OptionalText TeleThrowField{"addFieldTeleThrow", "the TELE throw ratio"};
inline constexpr OptionalText OffsetField{"addFieldOffset", "the offset"};
inline constexpr OptionalText SecondOffsetField{"addFieldSecondOffset", "the second offset"};
// The sample screens' columns in throw-ratio mode.
inline constexpr OptionalText SampleSize{"addSampleSize", "screen"};
inline constexpr OptionalText SampleDistance{"addSampleDistance", "%1 distance"};
// The tooltip of the offset boxes: what an offset is.
inline constexpr OptionalText OffsetTip{"OffsetTip",
                                        "Lens offset: from the lens axis to the screen's nearer edge. Positive: the "
                                        "image lies wholly beyond the axis; negative: the axis crosses the image, "
                                        "this far inside it."};
}  // namespace model_texts

}  // namespace pdc
