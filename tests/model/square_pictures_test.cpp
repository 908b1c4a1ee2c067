/*
 * Checks the table that links an occupant and a square colour to a picture file. The lookup is
 * tested in both directions, from the pair to the file name and from the name back to the pair.
 * Names must match whatever their letter case and the C locale, and values outside the table must
 * give no picture.
 */
#include "model/codes.h"
#include "model/square_pictures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>

namespace kelvor {
namespace {

struct PictureCase {
    const char* name;
    Occupant occupant;
    SquareColor color;
    const char* fileName;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureLookup : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureLookup, OccupantAndColourGiveTheFileAndTheFileGivesThemBack) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(pictureNameFor(c.occupant, c.color), c.fileName);
    const SquarePicture* byName = pictureNamed(c.fileName);
    // Stops the test here on a missing entry, because the next lines read through the pointer.
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->occupant, c.occupant);
    EXPECT_EQ(byName->color, c.color);
}

INSTANTIATE_TEST_SUITE_P(
    SixPictures, PictureLookup,
    ::testing::Values(
        PictureCase{"EmptyRed", Occupant::None, SquareColor::Red, "board2.bmp"},
        PictureCase{"EmptyBlack", Occupant::None, SquareColor::Black, "board3.bmp"},
        PictureCase{"YellowOnBlack", Occupant::Yellow, SquareColor::Black, "YellowB.bmp"},
        PictureCase{"YellowOnRed", Occupant::Yellow, SquareColor::Red, "YellowR.bmp"},
        PictureCase{"WhiteOnBlack", Occupant::White, SquareColor::Black, "WhiteB.bmp"},
        PictureCase{"WhiteOnRed", Occupant::White, SquareColor::Red, "WhiteR.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SquarePictures, EveryOccupantAndColourHasItsOwnPictureAndSubject) {
    // A set drops repeats, so a file or subject standing in for two of the 3 x 2 = 6 combinations
    // would leave fewer than six.
    std::set<std::string_view> files;
    std::set<std::string_view> subjects;
    for (const SquarePicture& picture : squarePictures()) {
        files.insert(picture.name);
        subjects.insert(picture.subject);
    }
    EXPECT_EQ(files.size(), 6u);
    EXPECT_EQ(subjects.size(), 6u);
    EXPECT_EQ(pictureNamed("YellowB.bmp")->subject, "yellow piece on black");
}

TEST(SquarePictures, NamesMatchWithoutRegardToLetterCase) {
    EXPECT_EQ(knownPictureName("BOARD2.BMP"), std::optional<std::string_view>("board2.bmp"));
    // The answer is the table's own spelling, not the one asked for.
    EXPECT_EQ(knownPictureName("yellowb.bmp"), std::optional<std::string_view>("YellowB.bmp"));
    // One letter short: the whole name has to match, not just its beginning.
    EXPECT_EQ(knownPictureName("YellowB.bm"), std::nullopt);
    EXPECT_EQ(knownPictureName("logo.bmp"), std::nullopt);
    EXPECT_EQ(knownPictureName(""), std::nullopt);
}

// Under Turkish rules the C library lowers 'I' to a dotless i, or not at all.
TEST(SquarePictures, NamesMatchTheSameWayUnderATurkishLocale) {
    // Called with nullptr, setlocale only reports the current locale. The result is copied into a
    // string because a later setlocale call may overwrite it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr)
        << "the locale tr_TR.UTF-8 is missing; scripts/install-deps.sh test generates it";
    EXPECT_EQ(knownPictureName("WHITEB.BMP"), std::optional<std::string_view>("WhiteB.bmp"));
    EXPECT_EQ(knownPictureName("whiter.bmp"), std::optional<std::string_view>("WhiteR.bmp"));
    EXPECT_TRUE(equalsIgnoringCase("WHITEB.BMP", "WhiteB.bmp"));
    // Only ASCII letters fold: Latin-1 u-umlaut and U-umlaut stay apart.
    EXPECT_FALSE(equalsIgnoringCase("lat\xfcn", "LAT\xdcN"));
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(SquarePictures, CodesOutsideTheTableHaveNoPicture) {
    // The casts make values that no enumerator has. The name lookup answers them with an empty
    // string, the picture lookup with a null pointer.
    EXPECT_EQ(pictureNameFor(Occupant::None, static_cast<SquareColor>(0)), "");
    EXPECT_EQ(pictureNameFor(static_cast<Occupant>(3), SquareColor::Red), "");
    EXPECT_EQ(pictureFor(Occupant::Yellow, static_cast<SquareColor>(7)), nullptr);
}

} // namespace
} // namespace kelvor
