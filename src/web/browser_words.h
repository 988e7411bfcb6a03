#pragma once

#include <set>
#include <string>

#include "behaviour/main_logic.h"
#include "behaviour/user_dialogs.h"

namespace pdc::web {

// The behaviour's messages as the page words them: a path of the module's file system means
// nothing in a browser. A file the user gave the page is named by its name, the data folder's
// files by what they are, and the texts that name a data file by name have the page's own words.
class BrowserWords {
public:
    // A path the page wrote a file of the user's to (picked, or saved for a download).
    void addUserFile(const std::string& path) { m_userFiles.insert(path); }
    // The text, its paths worded in the language of the session's texts.
    std::string paths(const std::string& text, const MainLogic& logic) const;
    // The page's own report of a file the browser's storage refused for a reason other than room.
    std::string notKept(const std::string& path, const std::string& error, const MainLogic& logic) const;
    // The message made of the language text with that key, in the page's words.
    std::string message(const std::string& text, const TextKey& key, const MainLogic& logic) const;

private:
    std::set<std::string> m_userFiles;
};

}  // namespace pdc::web
