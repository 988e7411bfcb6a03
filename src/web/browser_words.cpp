/*
 * Rewords the behaviour's messages for a page in a browser, where file system paths mean nothing.
 * message() first looks for the page's own text under the message's key and fills it with the
 * key's values; for other keys it hands the finished text to paths(), which swaps known paths for
 * names or words. notKept() builds a storage report around a path worded the same way. The words
 * come from the session's texts at each call, so they follow the language in use, while the user's
 * paths collect in m_userFiles and are not removed.
 */
#include "web/browser_words.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "behaviour/model_entry.h"
#include "behaviour/model_sources.h"
#include "common/text.h"
#include "files/room_file.h"
#include "files/settings_file.h"

namespace pdc::web {

namespace {
constexpr OptionalText CatalogueFile{"webCatalogueFile", "the model catalogue"};
constexpr OptionalText PreviousCatalogue{"webPreviousCatalogue", "the previous catalogue"};
constexpr OptionalText RoomFile{"webRoomFile", "the room's settings"};
constexpr OptionalText LanguageFile{"webLanguageFile", "the language file"};
constexpr OptionalText SettingsFile{"webSettingsFile", "the settings"};
constexpr OptionalText SourcesFile{"webModelSourcesFile", "the models' sources"};
// notKept() puts the worded path in %1 and the reason in %2.
constexpr OptionalText NotKept{"webNotKept", "The browser's storage could not keep %1: %2"};
constexpr OptionalText RemoveQuestion{"webRemoveModel",
                                      "Remove the model \"%1\" from the catalogue? The previous catalogue is kept."};
constexpr OptionalText NotInFile{"webModelNotInFile",
                                 "\"%1\" is not a line of the model catalogue (it came from a calculation file), so "
                                 "there is nothing to remove."};

// The data folder's files by name, and what the page calls each; the catalogue's working copies
// are the catalogue too.
constexpr std::pair<const char*, const OptionalText&> DataFiles[] = {
    {"ModelInfo.ini", CatalogueFile}, {"~tmp.ini", CatalogueFile},
    {"OLD.ini", PreviousCatalogue},   {"~old.ini", PreviousCatalogue},
    {RoomFileName, RoomFile},         {"Language.ini", LanguageFile},
    {SettingsFileName, SettingsFile}, {ModelSourcesFileName, SourcesFile},
};

// The behaviour's texts that name a data file, and the page's own for each.
constexpr std::pair<const OptionalText&, const OptionalText&> OwnTexts[] = {
    {model_texts::RemoveQuestion, RemoveQuestion},
    {model_texts::NotInFile, NotInFile},
};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
}  // namespace

std::string BrowserWords::paths(const std::string& text, const MainLogic& logic) const {
    std::vector<std::pair<std::string, std::string>> words;
    for (const std::string& path : m_userFiles) words.emplace_back(path, baseName(path));
    // The name is appended with no separator, so an entry matches only if appPath() ends with its
    // slash.
    for (const auto& [name, word] : DataFiles) words.emplace_back(logic.appPath() + name, logic.texts().text(word));
    // The longest first, so that no path is worded by a shorter one it starts with.
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    // Each replacement works on the result of the one before. If a path is both a user's file and
    // a data file, the stable sort keeps the user's entry first, so its file name wins.
    std::string out = text;
    for (const auto& [path, word] : words) out = replaceText(out, path, word);
    // The one fault that names the catalogue's file alone.
    return replaceText(out, EmptyCatalogueFault,
                       replaceText(EmptyCatalogueFault, "ModelInfo.ini", logic.texts().text(CatalogueFile)));
}

std::string BrowserWords::notKept(const std::string& path, const std::string& error, const MainLogic& logic) const {
    return replaceText(replaceText(logic.texts().text(NotKept), "%1", paths(path, logic)), "%2", error);
}

std::string BrowserWords::message(const std::string& text, const TextKey& key, const MainLogic& logic) const {
    for (const auto& [behaviours, own] : OwnTexts) {
        // The keys are compared, not the wording, so the match holds in whatever language the text
        // was made.
        if (key.key != behaviours.key) continue;
        std::string out = logic.texts().text(own);
        // values[0] fills %1, values[1] fills %2. The incoming text is dropped here, so the page's
        // own text must use the same numbering as the behaviour's.
        for (std::size_t i = 0; i < key.values.size(); ++i)
            out = replaceText(out, "%" + std::to_string(i + 1), key.values[i]);
        return out;
    }
    return paths(text, logic);
}

}  // namespace pdc::web
