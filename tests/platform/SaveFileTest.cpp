/*
 * Saves values under keys, syncs them to a file in a data folder and reads them back, then damages
 * the input, the disk or the folder to see what survives. SaveFile keeps changes in memory until
 * Sync writes them through DataFolder. DataFolder's failStep hook lets a test fail a chosen step,
 * and FileSizeLimit makes the system itself refuse a write. Unusable values are reported through
 * the fixture's error list, while failed writes throw.
 */
#include "platform/SaveFile.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>

#include "platform/DataFolder.h"
#include "support/TempFolder.h"

namespace Vellmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Colour { Red, Green };

// The initial values matter: a field that is missing or unusable in a saved record keeps its
// default.
struct Pet {
    std::string name = "none";
    Colour colour = Colour::Red;
    DateTime born;
    std::vector<bool> tricks;
    std::array<int, 2> scores{};

    // The one list of names serves both writing and reading. Its order is the order of the keys in
    // the JSON, and changing a name would orphan that field in existing saves.
    template <class V>
    void Fields(V& v) {
        v("name", name)("colour", colour)("born", born)("tricks", tricks)("scores", scores);
    }
    bool operator==(const Pet&) const = default;
};

class SaveFileTest : public testing::Test {
protected:
    TempFolder temp;
    std::vector<std::string> errors;
    // The folder's callback writes to errors and the file uses the folder, so this order of
    // declaration keeps each one alive until its user is gone.
    DataFolder folder{temp.Path(), [this](const std::string& message) { errors.push_back(message); }};
    SaveFile file{folder, "Save"};
};

TEST_F(SaveFileTest, WritesPlainJsonInOrderAndReadsItBack) {
    const OrderedMap<int, Pet> pets{
        {7, {"塔姆 \"T\"\n", Colour::Green, DateTime(2026, 1, 5, 12), {true, false}, {3, -4}}}};
    const OrderedSet<std::string> stages{"b", "a"};
    file.Save("volume", 1);
    file.Save("pets", pets);
    file.Save("gone", "soon");
    file.Save("stages", stages);
    file.DeleteKey("gone");
    // Saving a key again changes its value but keeps its place, so "volume" still comes first in
    // the text below.
    file.Save("volume", 0.6f);
    file.Sync();

    EXPECT_EQ(folder.Read("Save"), R"({
"volume": 0.6,
"pets": {"7":{"name":"塔姆 \"T\"\n","colour":1,"born":"2026-01-05T12:00:00.0000000","tricks":[true,false],"scores":[3,-4]}},
"stages": ["b","a"]
}
)");
    const SaveFile read = SaveFile::Open(folder, "Save");
    EXPECT_THAT(read.GetKeys(), ElementsAre("volume", "pets", "stages"));
    EXPECT_EQ(read.Load<float>("volume"), 0.6f);
    EXPECT_EQ((read.Load<OrderedMap<int, Pet>>("pets")), pets);
    EXPECT_EQ(file.Load<OrderedSet<std::string>>("stages"), stages);
}

TEST_F(SaveFileTest, AValueOfTheWrongTypeIsLoggedOnceAndReadsAsAbsent) {
    // The whole numbers are well-formed JSON but too large: 3000000000 does not fit 32 bits
    // signed, and the longer one does not fit 64 bits signed.
    for (const std::string json : {"\"12\"", "1.5", "3000000000", "18446744073709551615", "true", "null", "[1]"}) {
        errors.clear();
        SaveFile damaged(folder, "Save");
        ASSERT_TRUE(damaged.MergeRawBytes("{\"gold\": " + json + "}"));
        EXPECT_EQ(damaged.Load("gold", 7), 7) << json;
        EXPECT_FALSE(damaged.TryLoad<int>("gold")) << json;
        // Load and TryLoad both fail on the same value, yet only one message is logged.
        EXPECT_THAT(errors, ElementsAre(HasSubstr("\"gold\""))) << json;
    }
}

TEST_F(SaveFileTest, OneBadFieldSparesTheRestOfASavedRecordButVoidsAReply) {
    const char* json = R"({"colour": 1, "born": "yesterday", "unknown": 3})";
    file.Save("pet", Value::Parse(json).value());
    // Colour 1 is Green and is kept, the bad date falls back to its default, and the unknown key
    // is ignored without a message. FromJson on the same text yields nothing at all.
    EXPECT_EQ(file.Load<Pet>("pet"), (Pet{"none", Colour::Green}));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("born")));
    EXPECT_FALSE(FromJson<Pet>(json));
}

TEST_F(SaveFileTest, MergingTakesAllOfACopyOrNothing) {
    file.Save("a", 1);
    file.Save("b", 1);
    // This is balanced JSON, refused for its depth alone; reading it by unbounded recursion could
    // exhaust the stack.
    const std::string tooDeep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& bad : {std::string("{\"a\": 2, \"b\""), std::string("[1]"), tooDeep}) {
        EXPECT_FALSE(file.MergeRawBytes(bad));
        // The first bad copy breaks off after giving "a" the value 2, so a merge that applied keys
        // while reading would show 2 here.
        EXPECT_EQ(file.Load<int>("a"), 1);
    }
    EXPECT_TRUE(file.MergeRawBytes(R"({"c": 3, "a": 2})"));
    // Existing keys keep their places and new ones go to the end, although the copy lists "c"
    // first.
    EXPECT_EQ(file.RawBytes(), "{\n\"a\": 2,\n\"b\": 1,\n\"c\": 3\n}\n");
}

TEST_F(SaveFileTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
    using Step = DataFolder::Step;
    file.Save("gold", 1);
    file.Sync();
    file.Save("gold", 2);
    for (const Step failing : {Step::Create, Step::Write, Step::Flush, Step::Rename}) {
        folder.failStep = [=](Step step, std::string_view) { return step == failing; };
        // A failed Sync leaves the change pending, so the next round tries to write it again.
        EXPECT_THROW(file.Sync(), StorageError);
        EXPECT_EQ(SaveFile::Open(folder, "Save").Load<int>("gold"), 1);
        // Save is the single entry left, so the temporary file is gone whichever step failed.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(temp.Path())), 1);
    }
}

// A limit on the size of files, as a shell's `ulimit -f` sets it, for the length of one test.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again in the destructor. The limit applies to the whole process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(SaveFileTest, AFileSizeLimitFailsAWriteLikeAFullDiskAndLeavesNoHalfLine) {
    file.Save("gold", 1);
    file.Sync();
    folder.Append("Journal", "first\n");
    {
        // Both writes of 10,000 bytes exceed 4096. The limit ends with this block, so the append
        // after it can succeed.
        const FileSizeLimit limit(4096);
        file.Save("name", std::string(10'000, 'x'));
        EXPECT_THROW(file.Sync(), StorageError);
        EXPECT_THROW(folder.Append("Journal", std::string(10'000, 'y') + "\n"), StorageError);
    }
    EXPECT_EQ(SaveFile::Open(folder, "Save").Load<int>("gold"), 1);
    EXPECT_FALSE(folder.Exists("Save.tmp"));
    folder.Append("Journal", "next\n");
    // Any part of the long line that reached the file must be cut off again, or "next" would
    // continue it.
    EXPECT_EQ(folder.Read("Journal"), "first\nnext\n");
}

TEST_F(SaveFileTest, EveryUnreadableFileIsKeptAside) {
    for (const char* rubbish : {"first", "second"}) {
        temp.Put("Save", rubbish);
        EXPECT_TRUE(SaveFile::Open(folder, "Save").GetKeys().empty());
        EXPECT_FALSE(folder.Exists("Save"));
    }
    // The number goes up for each broken file, so the second does not overwrite the first.
    EXPECT_EQ(folder.Read("Save.broken1"), "first");
    EXPECT_EQ(folder.Read("Save.broken2"), "second");
}

TEST_F(SaveFileTest, AFolderRemovedUnderARunningGameIsHeldAgainWhenAWriteMakesIt) {
    std::filesystem::remove_all(temp.Path());
    file.Sync();
    // The sync made the folder anew and took hold of it again; otherwise this second DataFolder
    // would succeed.
    EXPECT_THROW(DataFolder{temp.Path()}, DataFolderInUse);

    // Had another game come first, this one stops writing rather than share the folder.
    std::filesystem::remove_all(temp.Path());
    const DataFolder other(temp.Path());
    EXPECT_THROW(file.Sync(), DataFolderInUse);
    EXPECT_FALSE(folder.Exists("Save"));
}

} // namespace
} // namespace Vellmor
