// The page's interface to the behaviour (embind): one session class, every call returning JSON.
#include <emscripten/bind.h>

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
// An option button by the choice it stands for.
template <typename Choice>
std::string clickOption(pdc::web::WebSession& session, Choice choice) {
    return session.clickOption(pdc::OptionButton(choice));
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
    emscripten::enum_<pdc::Unit>("Unit")
        .value("Inches", pdc::Unit::Inches)
        .value("Feet", pdc::Unit::Feet)
        .value("Centimeters", pdc::Unit::Centimeters);
    emscripten::enum_<pdc::ZoomEnd>("ZoomEnd").value("Wide", pdc::ZoomEnd::Wide).value("Tele", pdc::ZoomEnd::Tele);
    emscripten::enum_<pdc::ScreenPosition>("ScreenPosition")
        .value("Top", pdc::ScreenPosition::Top)
        .value("Bottom", pdc::ScreenPosition::Bottom);
    emscripten::enum_<pdc::AspectOption>("AspectOption")
        .value("FourThree", pdc::AspectOption::FourThree)
        .value("FiveFour", pdc::AspectOption::FiveFour);
    emscripten::enum_<pdc::RoomField>("RoomField")
        .value("Gain", pdc::RoomField::Gain)
        .value("AmbientLux", pdc::RoomField::AmbientLux)
        .value("NearestSeat", pdc::RoomField::NearestSeat)
        .value("FarthestSeat", pdc::RoomField::FarthestSeat)
        .value("ScreenBottom", pdc::RoomField::ScreenBottom)
        .value("Ceiling", pdc::RoomField::Ceiling)
        .value("HeadHeight", pdc::RoomField::HeadHeight);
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
        .function("focusBox", &WebSession::focusBox)
        .function("typeText", &WebSession::typeText)
        .function("pressEnter", &WebSession::pressEnter)
        .function("clickEnterButton", &WebSession::clickEnterButton)
        .function("leaveBox", &WebSession::leaveBox)
        .function("pickModel", &WebSession::pickModel)
        .function("clickUnit", &clickOption<pdc::Unit>)
        .function("clickZoom", &clickOption<pdc::ZoomEnd>)
        .function("clickPosition", &clickOption<pdc::ScreenPosition>)
        .function("clickAspectOption", &clickOption<pdc::AspectOption>)
        .function("chooseAspectEntry", &WebSession::chooseAspectEntry)
        .function("answerOtherAspect", &WebSession::answerOtherAspect)
        .function("choosePrecision", &WebSession::choosePrecision)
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
        .function("conventionPictures", &WebSession::conventionPictures);
}
