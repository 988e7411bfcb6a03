/*
 * Keeps the room settings in a file of key=value lines. One table, roomKeys, drives both
 * directions: roomFileText asks each entry for its value, and parseRoomFile passes each value to
 * the entry of that key. Reading starts from default settings and is lenient, so an unknown key or
 * a refused value leaves the settings as they were and the other lines still count.
 */
#include "files/room_file.h"

#include <filesystem>
#include <functional>
#include <optional>

#include "common/number_text.h"
#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
constexpr std::size_t MaxRoomFileBytes = 64 * 1024;

// The shortest text that reads back to the same number.
std::string exactNumber(double v) { return shortestText(v); }

// One line of the file: its key, how its value is written, and how it is taken into the
// settings (false when the value is refused).
struct RoomKey {
    const char* key;
    // Nothing returned means the line is left out of the file.
    std::function<std::optional<std::string>(const RoomSettings&)> write;
    // parseRoomFile ignores the result, so a refusing function must leave the settings unchanged
    // itself.
    std::function<bool(RoomSettings&, const std::string&)> read;
};

std::function<std::optional<std::string>(const RoomSettings&)> writeOptional(std::optional<double> RoomSettings::*m) {
    return [m](const RoomSettings& r) -> std::optional<std::string> {
        if (!(r.*m)) return std::nullopt;
        return exactNumber(*(r.*m));
    };
}

// The seats are checked as a pair, on a copy. When the second seat read does not go with the
// first, it is dropped and the first stays, so the order of the lines decides which one survives.
bool takeSeat(RoomSettings& r, std::optional<double> RoomSettings::*seat, const std::string& v) {
    RoomSettings next = r;
    next.*seat = parseRoomNumber(v);
    if (!(next.*seat) || checkSeats(next.nearestSeat, next.farthestSeat) != RoomRefusal::None) return false;
    r = next;
    return true;
}

bool takeHeight(RoomSettings& r, std::optional<double> RoomSettings::*height, const std::string& v) {
    const auto inches = parseRoomNumber(v);
    if (!inches || checkMountHeight(*inches) != RoomRefusal::None) return false;
    r.*height = inches;
    return true;
}

template <std::optional<double> RoomSettings::*Height>
RoomKey heightKey(const char* key) {
    return {key, writeOptional(Height), [](RoomSettings& r, const std::string& v) { return takeHeight(r, Height, v); }};
}

const std::vector<RoomKey>& roomKeys() {
    // Built once, at the first call. The order here is the order of the lines written.
    static const std::vector<RoomKey> keys{
        {"gain", [](const RoomSettings& r) { return std::optional(exactNumber(r.gain)); },
         [](RoomSettings& r, const std::string& v) {
             const auto gain = parseScreenGain(v);
             if (gain) r.gain = *gain;
             return gain.has_value();
         }},
        {"ambientLux", writeOptional(&RoomSettings::ambientLux),
         [](RoomSettings& r, const std::string& v) {
             const auto lux = parseRoomNumber(v);
             if (!lux || checkAmbientLux(*lux) != RoomRefusal::None) return false;
             // The check is made on the number as read, but what is kept is what takenLux returns
             // for it.
             r.ambientLux = takenLux(*lux);
             return true;
         }},
        {"nearestSeat", writeOptional(&RoomSettings::nearestSeat),
         [](RoomSettings& r, const std::string& v) { return takeSeat(r, &RoomSettings::nearestSeat, v); }},
        {"farthestSeat", writeOptional(&RoomSettings::farthestSeat),
         [](RoomSettings& r, const std::string& v) { return takeSeat(r, &RoomSettings::farthestSeat, v); }},
        {"content", [](const RoomSettings& r) { return std::optional<std::string>(ruleOf(r.content).word); },
         [](RoomSettings& r, const std::string& v) {
             const auto content = contentOfWord(trimBlanks(v));
             if (content) r.content = *content;
             return content.has_value();
         }},
        heightKey<&RoomSettings::screenBottom>("screenBottom"),
        heightKey<&RoomSettings::ceiling>("ceiling"),
        heightKey<&RoomSettings::headHeight>("headHeight"),
    };
    return keys;
}
}  // namespace

RoomSettings parseRoomFile(const std::string& text) {
    RoomSettings room;
    for (const std::string& line : splitLines(text)) {
        // The first = splits the line. "gain = 1" gives the key gain, trimmed and matched with
        // regard to case, and the value " 1" with its blank. When a key is repeated, the last
        // accepted value wins.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = trimBlanks(std::string_view(line).substr(0, eq));
        for (const RoomKey& k : roomKeys()) {
            if (key == k.key) k.read(room, line.substr(eq + 1));
        }
    }
    return room;
}

std::string roomFileText(const RoomSettings& room) {
    std::string out;
    for (const RoomKey& k : roomKeys()) {
        // An unset optional value writes no line and so reads back as unset; gain and content are
        // written each time.
        if (const auto v = k.write(room)) out += std::string(k.key) + "=" + *v + "\r\n";
    }
    return out;
}

RoomSettings readRoomFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::string text;
    // A file that can't be read or is over the limit gives the default settings, just like a
    // missing one, and the error is not passed on.
    if (readWholeFile(path, text, MaxRoomFileBytes)) return {};
    return parseRoomFile(text);
}

Failure writeRoomFile(const std::string& path, const RoomSettings& room) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    // A failure here is not reported by itself; without the folder, the write below fails and
    // returns the error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return writeFileAtomically(path, roomFileText(room));
}

}  // namespace pdc
