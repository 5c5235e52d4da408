// Stars on favourites: read from and written to the favourites file in a
// form that readers knowing no stars take for blank lines, and changed under
// the file's lock like the names.
#include "core/favourite_names.h"
#include "core/favourites_file.h"
#include "core/favourites_store.h"
#include "core/file_lock.h"
#include "core/name_pool.h"
#include "table_case.h"
#include "temporary_folder_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tamsel {
namespace {

using test::PrintTo;

namespace fs = std::filesystem;
using Rated = std::vector<std::pair<std::string, int>>;
using Names = std::vector<std::string>;

// Names and stars are matched by index, so StarsAt(i) must belong to the name at i in name order.
Rated RatedOf(const FavouriteNames& favourites)
{
    Rated rated;
    for (std::size_t i = 0; i < favourites.size(); ++i)
        rated.emplace_back(favourites.Names()[i], favourites.StarsAt(i));
    return rated;
}

// A star count of 0 in expected stands for a name without stars.
struct StarsBytesCase {
    const char* what;
    std::string bytes;
    Rated expected;
};

// A line of nothing but tabs directly below a name gives its stars, one for each tab and at most
// five. A blank line in between, a space among the tabs or a second line of tabs gives none.
// Repeats are merged: anna has one star, ANNA three and Anna none, so the first spelling stays
// with three.
const StarsBytesCase kStarsBytes[] = {
    {"OldFileHasNoStars", "Bea\r\nAnna\r\n", {{"Anna", 0}, {"Bea", 0}}},
    {"TabsBelowANameAreItsStars", "Bea\n\t\t\nAnna\n\t\t\t\t\t\nCara\n", {{"Anna", 5}, {"Bea", 2}, {"Cara", 0}}},
    {"CrLfAndCrLineEnds", "Bea\r\n\t\t\r\nAnna\r\t\r", {{"Anna", 1}, {"Bea", 2}}},
    {"MoreThanFiveTabsAreFive", "Anna\n\t\t\t\t\t\t\t\t\n", {{"Anna", 5}}},
    {"TabsAfterABlankLineAreNoStars", "Anna\n\n\t\t\t\n", {{"Anna", 0}}},
    {"TabsAtTheTopAreNoStars", "\t\t\nAnna\n", {{"Anna", 0}}},
    {"ASecondLineOfTabsIsNoStars", "Anna\n\t\n\t\t\t\n", {{"Anna", 1}}},
    {"TabsMixedWithSpacesAreABlankLine", "Anna\n\t \t\n", {{"Anna", 0}}},
    {"RepeatKeepsTheFirstSpellingAndTheMostStars", "anna\n\t\nBea\nANNA\n\t\t\t\nAnna\n", {{"anna", 3}, {"Bea", 0}}},
    {"TrailingTabsOfANameLineAreNoStars", "Anna\t\t\t\n", {{"Anna", 0}}},
    {"ByteOrderMarkThenStars",
     "\xEF\xBB\xBF"
     "Anna\n\t\t\n",
     {{"Anna", 2}}},
};

class FavouriteStarsBytes : public testing::TestWithParam<StarsBytesCase> {};

TEST_P(FavouriteStarsBytes, ReadIntoNamesAndStars)
{
    EXPECT_EQ(RatedOf(FavouriteNames::FromBytes(GetParam().bytes)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stars, FavouriteStarsBytes, testing::ValuesIn(kStarsBytes), test::CaseName{});

// found is what Rate must return: whether the name is in the list, not whether its stars changed.
struct RateCase {
    const char* what;
    std::string name;
    int stars;
    bool found;
    Rated expected;
};

// Stars outside 0 to 5 are moved to the nearer end, so 9 becomes 5 and -2 becomes 0. A name that
// is not there is not added by rating it.
const RateCase kRates[] = {
    {"LetterCaseAside", "ANNA", 3, true, {{"Anna", 3}, {"Bea", 0}}},
    {"ZeroTakesTheStarsAway", "Bea", 0, true, {{"Anna", 0}, {"Bea", 0}}},
    {"MoreThanFiveIsFive", "Anna", 9, true, {{"Anna", 5}, {"Bea", 0}}},
    {"BelowZeroIsZero", "Bea", -2, true, {{"Anna", 0}, {"Bea", 0}}},
    {"NameNotThere", "Cara", 4, false, {{"Anna", 0}, {"Bea", 0}}},
};

class FavouriteRate : public testing::TestWithParam<RateCase> {};

TEST_P(FavouriteRate, ChangesOnlyTheNameGiven)
{
    FavouriteNames favourites = FavouriteNames::FromBytes("Anna\nBea\n\t\n");
    favourites.Rate("Bea", 0);
    EXPECT_EQ(favourites.Rate(GetParam().name, GetParam().stars), GetParam().found);
    EXPECT_EQ(RatedOf(favourites), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stars, FavouriteRate, testing::ValuesIn(kRates), test::CaseName{});

// Stars go with their name through every change of the list.
TEST(FavouriteStars, FollowTheirNameThroughAddRemoveAndWrite)
{
    FavouriteNames favourites;
    favourites.Add("Cara");
    favourites.Rate("Cara", 4);
    // Anna and Bea sort before Cara and move her from the first place to the third. Stars that
    // stayed with the old index would now belong to Anna.
    favourites.Add("Anna");
    favourites.Add("Bea");
    favourites.Rate("Bea", 1);
    EXPECT_EQ(favourites.Add("CARA"), FavouriteNames::AddOutcome::AlreadyThere);
    EXPECT_EQ(favourites.StarsOf("cara"), 4) << "adding again keeps the stars";
    // Anna has no stars and gets no line of tabs, so a list without stars looks just like a file
    // from before there were any.
    EXPECT_EQ(favourites.ToBytes(), "Anna\nBea\n\t\nCara\n\t\t\t\t\n");
    favourites.Remove("Anna");
    EXPECT_EQ(RatedOf(FavouriteNames::FromBytes(favourites.ToBytes())), (Rated{{"Bea", 1}, {"Cara", 4}}));
    favourites.Remove("Cara");
    favourites.Add("Cara");
    EXPECT_EQ(favourites.StarsOf("Cara"), 0) << "a name taken off and put back starts unrated";
}

// What a reader that knows no stars makes of a rated list: the favourites
// reader of before and the name-list reader of the generator both see the
// names alone.
TEST(FavouriteStars, ReadersWithoutStarsSeeTheNamesAlone)
{
    // The last name already has the full 255 bytes. Stars added to its own line would make that
    // line too long for a reader that cuts names there; on a line of their own they leave the name
    // whole.
    FavouriteNames favourites = FavouriteNames::FromBytes("Anna\nBea [2]\nCara\n" + std::string(255, 'x') + "\n");
    favourites.Rate("Anna", 5);
    favourites.Rate("Bea [2]", 1);
    favourites.Rate(std::string(255, 'x'), 3);
    const std::string bytes = favourites.ToBytes();

    Names namesOnly;
    // Plays a reader that knows no stars: it takes line by line, and a line of tabs trims down to
    // an empty text and is skipped.
    for (const std::string& line : SplitLines(bytes)) {
        if (const std::string name = FavouriteFromText(line); !name.empty())
            namesOnly.push_back(name);
    }
    const Names expected{"Anna", "Bea [2]", "Cara", std::string(255, 'x')};
    EXPECT_EQ(namesOnly, expected);

    const PoolNames pool({bytes});
    EXPECT_EQ(Names(pool.begin(), pool.end()), expected);
}

// Built step by step: gcc 12 takes "W" + std::to_string(...) for an overlap.
std::string WriterName(int writer, int i)
{
    std::string name = "W";
    name += std::to_string(writer);
    // The dash keeps the two numbers apart; without it, writer 1 with 12 and writer 11 with 2
    // would give the same name.
    name += '-';
    name += std::to_string(i);
    return name;
}

class FavouriteStarsFile : public test::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        // The parent folder serves as home, so the data folder lies inside a home that exists.
        place_ = FavouritesPlaceIn(Folder().string(), Folder().parent_path().string());
    }

    FavouritesPlace place_;
};

TEST_F(FavouriteStarsFile, RatingIsWrittenAtOnceOnWhatTheFileHoldsThen)
{
    FavouritesStore store(place_);
    ASSERT_EQ(store.Add(Names{"Anna", "Bea"}), std::nullopt);
    WriteFile(place_.Path, "Anna\nBea\n\t\t\nCara\n"); // another program rates Bea and adds Cara
    // When last seen by this store, Bea had no stars and Cara was not there. Both changes survive
    // because the rating is applied to the file as it is now. Dora is passed over without an
    // error.
    EXPECT_EQ(store.Rate(Names{"anna", "Dora"}, 4), std::nullopt);
    EXPECT_EQ(ReadFile(place_.Path), "Anna\n\t\t\t\t\nBea\n\t\t\nCara\n");
    EXPECT_EQ(RatedOf(store.Names()), (Rated{{"Anna", 4}, {"Bea", 2}, {"Cara", 0}}));
}

TEST_F(FavouriteStarsFile, RatingWithoutTheLockIsKeptAndWrittenLater)
{
    FavouritesStore store(place_);
    ASSERT_EQ(store.Add(Names{"Anna"}), std::nullopt);
    FileLock held;
    // Held by the test itself, so the Rate below cannot get the lock and has to give up with an
    // error.
    ASSERT_EQ(held.Acquire(place_.LockPath(), std::chrono::milliseconds(0)).State, FileLock::Outcome::Held);
    EXPECT_EQ(store.Rate(Names{"Anna"}, 3).value_or(""),
              "Cannot write file \"" + place_.Path + "\". Another program is changing it; try again.");
    EXPECT_EQ(ReadFile(place_.Path), "Anna\n") << "nothing written without the lock";
    EXPECT_EQ(store.Names().StarsOf("Anna"), 3) << "the list keeps the change";
    held.Release();
    // Adding Bea writes more than Bea: the three stars kept from the failed call go into the file
    // with her.
    EXPECT_EQ(store.Add(Names{"Bea"}), std::nullopt);
    EXPECT_EQ(ReadFile(place_.Path), "Anna\n\t\t\t\nBea\n");
}

// Each writer rates names of its own while the others do: every star is in
// the file at the end.
TEST_F(FavouriteStarsFile, WritersAtOnceLoseNoStars)
{
    constexpr int kWriters = 4;
    constexpr int kNamesEach = 15;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([this, writer] {
            FavouritesStore store(place_);
            for (int i = 0; i < kNamesEach; ++i) {
                const Names name{WriterName(writer, i)};
                EXPECT_EQ(store.Add(name), std::nullopt);
                // The count runs from 1 to kMaxStars and is never 0, so a lost rating cannot pass
                // for a right one. With five stars at most, writer 3 and i 14 give 1 + 17 % 5 = 3.
                EXPECT_EQ(store.Rate(name, 1 + (writer + i) % kMaxStars), std::nullopt);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    FavouriteNames written;
    ASSERT_EQ(LoadFavourites(place_.Path, written), std::nullopt);
    // Stops here if names are missing, as the star checks below would then just repeat that
    // failure name by name.
    ASSERT_EQ(written.size(), std::size_t{kWriters * kNamesEach});
    // Works out the stars again from the formula the writers used, so the two must be changed
    // together.
    for (int writer = 0; writer < kWriters; ++writer)
        for (int i = 0; i < kNamesEach; ++i)
            EXPECT_EQ(written.StarsOf(WriterName(writer, i)), 1 + (writer + i) % kMaxStars);
}

} // namespace
} // namespace tamsel
