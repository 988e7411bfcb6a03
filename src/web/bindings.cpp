// The page's interface to the behaviour (embind): one session class, every call returning JSON.
#include <emscripten/bind.h>

#include "web/web_session.h"

EMSCRIPTEN_BINDINGS(projection_calculator) {
    using pdc::web::WebSession;
    emscripten::class_<WebSession>("WebSession")
        .constructor<>()
        .function("start", &WebSession::start)
        .function("state", &WebSession::state)
        .function("focusBox", &WebSession::focusBox)
        .function("typeText", &WebSession::typeText)
        .function("pressEnter", &WebSession::pressEnter)
        .function("clickEnterButton", &WebSession::clickEnterButton)
        .function("leaveBox", &WebSession::leaveBox)
        .function("pickModel", &WebSession::pickModel)
        .function("clickOption", &WebSession::clickOption)
        .function("chooseAspectEntry", &WebSession::chooseAspectEntry)
        .function("answerOtherAspect", &WebSession::answerOtherAspect)
        .function("open", &WebSession::open)
        .function("save", &WebSession::save)
        .function("saveAs", &WebSession::saveAs)
        .function("installCatalogue", &WebSession::installCatalogue)
        .function("restoreShippedCatalogue", &WebSession::restoreShippedCatalogue)
        .function("chooseLanguage", &WebSession::chooseLanguage)
        .function("removeSelectedModel", &WebSession::removeSelectedModel)
        .function("answerRemoveModel", &WebSession::answerRemoveModel)
        .function("setGain", &WebSession::setGain)
        .function("editRoom", &WebSession::editRoom)
        .function("chooseContent", &WebSession::chooseContent)
        .function("compareTable", &WebSession::compareTable)
        .function("compareCsv", &WebSession::compareCsv)
        .function("pickComparedModel", &WebSession::pickComparedModel)
        .function("fit", &WebSession::fit)
        .function("printDetails", &WebSession::printDetails)
        .function("diskFullMessage", &WebSession::diskFullMessage)
        .function("texts", &WebSession::texts);
}
