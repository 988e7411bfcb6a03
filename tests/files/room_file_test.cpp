#include <gtest/gtest.h>

#include <filesystem>

#include "files/room_file.h"
#include "support/temp_dir.h"

namespace pdc {
namespace {

RoomSettings fullRoom() {
    RoomSettings room;
    room.gain = 1.3;
    room.ambientLux = 300;
    room.nearestSeat = 0.1 + 0.2;  // not a short decimal: the file must keep it exactly
    room.farthestSeat = 470.7;
    room.content = ViewingContent::Video;
    room.screenBottom = 36;
    room.ceiling = 132.5;
    room.headHeight = 47.24;
    return room;
}

TEST(RoomFile, RoundTripsEveryValueExactly) {
    const testing::TempDir dir;
    const std::string path = dir.file("data/sub/Room.ini");
    ASSERT_FALSE(writeRoomFile(path, fullRoom()));
    EXPECT_EQ(readRoomFile(path), fullRoom());
    EXPECT_EQ(dir.read("data/sub/Room.ini"),
              "gain=1.3\r\nambientLux=300\r\nnearestSeat=0.30000000000000004\r\nfarthestSeat=470.7\r\ncontent=video\r\n"
              "screenBottom=36\r\nceiling=132.5\r\nheadHeight=47.24\r\n");
    // What is not given is not written, and reads back as not given.
    ASSERT_FALSE(writeRoomFile(path, RoomSettings{}));
    EXPECT_EQ(dir.read("data/sub/Room.ini"), "gain=1\r\ncontent=basic\r\n");
    EXPECT_EQ(readRoomFile(path), RoomSettings{});
}

TEST(RoomFile, BrokenOrUnknownLinesKeepTheirDefaults) {
    RoomSettings expected;
    expected.ambientLux = 250;
    expected.nearestSeat = 100;
    const std::string text =
        "gain=-2\r\n"          // not positive
        "ambientLux = 250 \n"  // blanks and a lone LF are fine
        "nearestSeat=100\r"    // a lone CR too
        "farthestSeat=50\r\n"  // nearer than the nearest
        "content=cinema\r\n"   // no such content
        "colour=blue\r\n"      // unknown key
        "gain\r\n"             // no value
        "\xff\xfe=1\r\n";
    EXPECT_EQ(parseRoomFile(text), expected);
    for (const char* bad : {"ambientLux=-1", "ambientLux=abc", "nearestSeat=0", "gain=1e999",
                            "nearestSeat=", "screenBottom=0", "ceiling=4000", "headHeight=tall"}) {
        EXPECT_EQ(parseRoomFile(bad), RoomSettings{}) << bad;
    }
}

TEST(RoomFile, AMissingOrUnreadableFileGivesTheDefaultsAndIsLeftAlone) {
    const testing::TempDir dir;
    EXPECT_EQ(readRoomFile(dir.file("Room.ini")), RoomSettings{});
    EXPECT_FALSE(dir.exists("Room.ini"));
    std::filesystem::create_directory(dir.file("Folder.ini"));
    EXPECT_EQ(readRoomFile(dir.file("Folder.ini")), RoomSettings{});
    dir.write("Broken.ini", "garbage\x01\r\ngain=");
    EXPECT_EQ(readRoomFile(dir.file("Broken.ini")), RoomSettings{});
    EXPECT_EQ(dir.read("Broken.ini"), "garbage\x01\r\ngain=");
    // A folder in the file's place is refused, not replaced.
    EXPECT_TRUE(writeRoomFile(dir.file("Folder.ini"), fullRoom()));
}

}  // namespace
}  // namespace pdc
