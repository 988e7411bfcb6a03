#pragma once

#include <array>
#include <string_view>

namespace pdc {

// The 41 keys, in the order they are read.
inline constexpr std::array<std::string_view, 41> LanguageKeys{
    "Caption",     "FontName",      "FontSize",     "msg1",        "msg2",      "msg3",
    "msg4",        "msg5",          "msg6",         "msg7",        "mnuFile",   "mnuFileOpen",
    "mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFileQuit", "mnuOption", "mnuOptionModelInfo",
    "mnuAbout",    "mnuAboutAbout", "LBL1",         "LBL2",        "LBL3",      "LBL4",
    "LBL5",        "LBL6",          "LBL7",         "LBL8",        "LBL9",      "LBL10",
    "LBL11",       "LBL12",         "LBL13",        "LBL14",       "LBL15",     "LBL16",
    "LBL17",       "LBL18",         "LBL19",        "LBL20",       "LBL21"};

// Index ranges in LanguageKeys.
inline constexpr std::size_t FirstMenuKey = 10;     // mnuFile .. mnuAboutAbout
inline constexpr std::size_t FirstCaptionKey = 20;  // LBL1 .. LBL12
inline constexpr std::size_t FirstBreakKey = 32;    // LBL13 .. LBL17 honour "<BR>"
inline constexpr std::size_t FirstPrintKey = 37;    // LBL18 .. LBL21

}  // namespace pdc
