// The page's interface to the behaviour (embind): one session class, every call returning JSON.
#include <emscripten/bind.h>

#include "web/option_names.h"
#include "web/web_session.h"

namespace {
// The convention as a number for the page's menu: -1 until the user chooses one.
int conventionOf(const pdc::ModelEntryForm& f) { return f.convention ? static_cast<int>(*f.convention) : -1; }
void setConvention(pdc::ModelEntryForm& f, int c) {
    if (c < 0) {
        f.convention.reset();
    } else {
        f.convention = static_cast<pdc::OffsetConvention>(c);
    }
}
// A gesture on a value box, by the box's name.
template <std::string (pdc::web::WebSession::*Gesture)(int)>
std::string onBox(pdc::web::WebSession& session, pdc::Box box) {
    return (session.*Gesture)(static_cast<int>(pdc::boxIndex(box)));
}
std::string typeText(pdc::web::WebSession& session, pdc::Box box, const std::string& text) {
    return session.typeText(static_cast<int>(pdc::boxIndex(box)), text);
}
// An option button by its group and its name in the page's texts; a name the group lacks changes
// nothing.
std::string clickOption(pdc::web::WebSession& session, pdc::OptionGroup group, const std::string& name) {
    const auto button = pdc::web::optionNamed(group, name);
    return button ? session.clickOption(*button) : session.state();
}
}  // namespace

EMSCRIPTEN_BINDINGS(projection_calculator) {
    using pdc::ModelEntryForm;
    using pdc::web::WebSession;
    emscripten::enum_<pdc::ModelSource>("ModelSource")
        .value("ThrowTable", pdc::ModelSource::ThrowTable)
        .value("ThrowRatio", pdc::ModelSource::ThrowRatio);
    emscripten::enum_<pdc::OffsetSource>("OffsetSource")
        .value("None", pdc::OffsetSource::None)
        .value("Percent", pdc::OffsetSource::Percent)
        .value("TableColumn", pdc::OffsetSource::TableColumn);
    emscripten::enum_<pdc::TableUnit>("TableUnit")
        .value("Inches", pdc::TableUnit::Inches)
        .value("Feet", pdc::TableUnit::Feet)
        .value("Meters", pdc::TableUnit::Meters)
        .value("Centimeters", pdc::TableUnit::Centimeters)
        .value("Millimeters", pdc::TableUnit::Millimeters);
    emscripten::enum_<pdc::OffsetConvention>("OffsetConvention")
        .value("FromAxis", pdc::OffsetConvention::FromAxis)
        .value("AboveBottomEdge", pdc::OffsetConvention::AboveBottomEdge);
    // The page's names of the value boxes, the option groups and the room's fields, as its texts
    // give them.
    auto boxes = emscripten::enum_<pdc::Box>("Box");
    for (pdc::Box box : pdc::AllBoxes) boxes.value(pdc::BoxNames[pdc::boxIndex(box)], box);
    auto groups = emscripten::enum_<pdc::OptionGroup>("OptionGroup");
    for (std::size_t g = 0; g < pdc::OptionGroupNames.size(); ++g)
        groups.value(pdc::OptionGroupNames[g], static_cast<pdc::OptionGroup>(g));
    auto fields = emscripten::enum_<pdc::RoomField>("RoomField");
    for (std::size_t f = 0; f < pdc::RoomFieldNames.size(); ++f)
        fields.value(pdc::RoomFieldNames[f], static_cast<pdc::RoomField>(f));
    emscripten::value_object<pdc::ModelEntryTable>("ModelEntryTable")
        .field("aspect", &pdc::ModelEntryTable::aspect)
        .field("rows", &pdc::ModelEntryTable::rows);
    emscripten::register_vector<pdc::ModelEntryTable>("ModelEntryTables");
    emscripten::value_object<ModelEntryForm>("ModelEntryForm")
        .field("name", &ModelEntryForm::name)
        .field("panel", &ModelEntryForm::panel)
        .field("lumens", &ModelEntryForm::lumens)
        .field("source", &ModelEntryForm::source)
        .field("tables", &ModelEntryForm::tables)
        .field("distanceUnit", &ModelEntryForm::distanceUnit)
        .field("sizeUnit", &ModelEntryForm::sizeUnit)
        .field("wideThrow", &ModelEntryForm::wideThrow)
        .field("teleThrow", &ModelEntryForm::teleThrow)
        .field("minDiagonal", &ModelEntryForm::minDiagonal)
        .field("maxDiagonal", &ModelEntryForm::maxDiagonal)
        .field("offsets", &ModelEntryForm::offsets)
        .field("offsetPercent1", &ModelEntryForm::offsetPercent1)
        .field("offsetPercent2", &ModelEntryForm::offsetPercent2)
        .field("convention", &conventionOf, &setConvention);
    emscripten::class_<WebSession>("WebSession")
        .constructor<>()
        .function("start", &WebSession::start)
        .function("shippedFiles", &WebSession::shippedFiles)
        .function("seedDataFolder", &WebSession::seedDataFolder)
        .function("state", &WebSession::state)
        .function("focusBox", &onBox<&WebSession::focusBox>)
        .function("typeText", &typeText)
        .function("pressEnter", &onBox<&WebSession::pressEnter>)
        .function("clickEnterButton", &onBox<&WebSession::clickEnterButton>)
        .function("leaveBox", &onBox<&WebSession::leaveBox>)
        .function("pickModel", &WebSession::pickModel)
        .function("clickOption", &clickOption)
        .function("chooseAspectEntry", &WebSession::chooseAspectEntry)
        .function("answerOtherAspect", &WebSession::answerOtherAspect)
        .function("choosePrecision", &WebSession::choosePrecision)
        .function("modelListBox", &WebSession::modelListBox)
        .function("open", &WebSession::open)
        .function("save", &WebSession::save)
        .function("saveAs", &WebSession::saveAs)
        .function("installCatalogue", &WebSession::installCatalogue)
        .function("calculationLink", &WebSession::calculationLink)
        .function("openLink", &WebSession::openLink)
        .function("restoreShippedCatalogue", &WebSession::restoreShippedCatalogue)
        .function("takeChangedFile", &WebSession::takeChangedFile)
        .function("chooseLanguage", &WebSession::chooseLanguage)
        .function("removeSelectedModel", &WebSession::removeSelectedModel)
        .function("evaluateModel", &WebSession::evaluateModel)
        .function("addModel", &WebSession::addModel)
        .function("modelToEdit", &WebSession::modelToEdit)
        .function("editModel", &WebSession::editModel)
        .function("answerRemoveModel", &WebSession::answerRemoveModel)
        .function("setGain", &WebSession::setGain)
        .function("editRoom", &WebSession::editRoom)
        .function("chooseContent", &WebSession::chooseContent)
        .function("compareTable", &WebSession::compareTable)
        .function("compareCsv", &WebSession::compareCsv)
        .function("pickComparedModel", &WebSession::pickComparedModel)
        .function("fit", &WebSession::fit)
        .function("printDetails", &WebSession::printDetails)
        .function("reportContent", &WebSession::reportContent)
        .function("reportDetails", &WebSession::reportDetails)
        .function("setReportDetails", &WebSession::setReportDetails)
        .function("storageRefused", &WebSession::storageRefused)
        .function("storageKept", &WebSession::storageKept)
        .function("texts", &WebSession::texts)
        .function("conventionPicture", &WebSession::conventionPicture);
}
