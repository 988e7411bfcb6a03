// Typing into a value box: any text, in any box, unit, zoom end, aspect, panel and model. No box ever
// shows "nan", "inf" or a minus zero, and a refused value leaves the calculation unchanged.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "behaviour/session.h"

namespace {
// Drives a whole session from fuzzer input: the first byte picks the model and options, the second
// the value box, and the rest is the text typed. The data folder is written once per process,
// before the first input, and each input starts a new Session from it. A broken rule ends in
// abort, which the fuzzer reports as a crash.
std::string g_folder;

// One row for each result of choice % 4 below: ordinary numbers, extreme magnitudes, a zero slope,
// and negative values.
const char* const Catalogue =
    "Model\r\n"
    "Both,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n"
    "Tiny,0.001,1e300,1e-300,1e300,1e-200,0,1e200,-5,1e100,-1e100,1e-300,0,16:9\r\n"
    "ZeroSlope,40,300,40,300,0,5,0.4,0,0.5,0.5,0,0\r\n"
    "Negative,-300,-40,40,300,-0.5,-10,0.4,1,-0.5,0.5,-0.1,0,2.39:1\r\n";

void writeFiles() {
    g_folder = (std::filesystem::temp_directory_path() / ("pdc-fuzz-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(g_folder);
    // Removed at process exit rather than after an input, because all inputs share the folder.
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    std::ofstream(g_folder + "/ModelInfo.ini", std::ios::binary) << Catalogue;
    std::ofstream lang(g_folder + "/Language.ini", std::ios::binary);
    lang << "[Language]\r\nCaption=C\r\nFontName=F\r\nFontSize=9\r\nmsg1=%1\r\n";
    for (int i = 2; i <= 7; ++i) lang << "msg" << i << "=%1 %2\r\n";
    for (const char* k : {"mnuFile", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFileQuit",
                          "mnuOption", "mnuOptionModelInfo", "mnuAbout", "mnuAboutAbout"}) {
        lang << k << "=x\r\n";
    }
    for (int i = 1; i <= 21; ++i) lang << "LBL" << i << "=x\r\n";
}

// Minus zero is matched against the whole text, because a value such as "-0.5" is legitimate.
bool badText(const std::string& t) {
    return t.find("nan") != std::string::npos || t.find("NaN") != std::string::npos ||
           t.find("inf") != std::string::npos || t.find("Inf") != std::string::npos || t == "-0" || t == "-0.0";
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both choice bytes must be present; with exactly two, the typed text is empty.
    if (size < 2) return 0;
    pdc::Session session;
    if (!session.start(g_folder)) std::abort();
    const std::uint8_t choice = data[0];
    // The choices share bits of one byte. For 0x96 (150), the row is 2, the unit 37 % 3 = 1, the
    // zoom 9 & 1 = 1, the aspect 4 & 1 = 0, and the menu 2, which is 2.39 : 1.
    session.pickRow(choice % 4);
    session.clickOption({pdc::OptionGroup::Units, (choice >> 2) % 3});
    session.clickOption({pdc::OptionGroup::Zoom, (choice >> 4) & 1});
    session.clickOption({pdc::OptionGroup::Aspect, (choice >> 5) & 1});
    // Or a ratio of the menu: wider than every panel, between them, or the narrowest allowed.
    const pdc::AspectTerms menuRatios[] = {{16, 9}, {2.39, 1}, {1, 4}};
    // Zero keeps the aspect option clicked above; 1 to 3 become indexes 0 to 2.
    if (const int menu = choice >> 6) session.chooseAspect(menuRatios[menu - 1]);
    const auto box = static_cast<pdc::Box>(data[1] % 4);

    // Cleared after the set-up clicks, so that a message found later comes from the entry itself.
    session.clearMessages();
    const pdc::CalcState before = session.logic().state();
    session.clickAndType(box, std::string(reinterpret_cast<const char*>(data + 2), size - 2));

    for (const std::string& t : session.view().values) {
        if (badText(t)) std::abort();
    }
    for (const std::string& t : session.view().offsets) {
        if (badText(t)) std::abort();
    }
    // A message is taken as the sign of a refusal, and the state must then equal the copy made
    // before typing.
    if (!session.messages().empty()) {
        pdc::CalcState after = session.logic().state();
        after.maxDistance = before.maxDistance;  // the drawing may enlarge its scale
        if (!(after == before)) std::abort();
    }
    return 0;
}
