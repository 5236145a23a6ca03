/*
 * Checks saving against real files in a data folder, with steps made to fail on purpose: the save
 * and its backup, the guard against lost progress, auto saves, versions and the list of copies.
 * Most tests use the gold as a marker: they save an amount, damage or block something, and see
 * which amount comes back. UserData::data() is the state in memory, UserData::Save() carries it to
 * the disk, and OnDisk() reads the file itself. Restart() has to come before DataCheck() or
 * CheckLocal() where a test wants the files read as at a new start.
 */
#include <filesystem>

#include "engine/core/Time.h"
#include "foundation/BareRun.h"
#include "foundation/save/MapUserData.h"
#include "foundation/save/SaveListManager.h"
#include "foundation/save/UserDataManager.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

using Core::MapUserData;
using Managers::SaveListManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SaveStore : public Testing::BareRun {
protected:
    // The reason is more than a label: "auto" also puts a copy into the list once that is set up,
    // while "On Quit/Pause" brings the backup up to date and tells the player of a refusal again.
    UserData::SaveResult SaveGold(int gold, const std::string& reason = "test") {
        UserData::data().Save("gold", gold);
        return UserData::Save(reason);
    }

    // Gives -1 when neither the save nor anything that could replace it held an amount.
    int GoldAtNextStart() {
        Restart();
        UserData::DataCheck();
        return UserData::data().Load("gold", -1);
    }
};

TEST_F(SaveStore, WhicheverStepOfASaveFailsTheNextStartHasThatSaveOrTheOneBefore) {
    for (const bool staysBroken : {false, true}) {
        // The number of steps is not known beforehand, so each pass counts them anew and the loop
        // ends after a pass in which nothing failed. With two steps, passes 0 and 1 fail and raise
        // the count to 2 and 3; pass 2 runs through, counts 2 and ends the loop.
        for (int failing = 0, steps = 1; failing < steps; ++failing) {
            SCOPED_TRACE(failing);
            SaveListManager::Init();
            SaveGold(1);
            bool reported = false;
            UserData::OnSaveSucceeded.Add([&] { reported = true; });
            steps = 0;
            platform->Data().failStep = [&](auto, auto) {
                // Either every step from the chosen one on fails, as on a full disk, or just that
                // one, as after a passing fault.
                return staysBroken ? steps++ >= failing : steps++ == failing;
            };
            // Starts as an outcome that the check below does not accept, so a save that never
            // returns a result cannot pass for one that reported its failure.
            UserData::SaveResult result{UserData::SaveResult::Outcome::Refused};
            Guarded([&] { result = SaveGold(2, "auto"); });
            steps += steps > failing; // a failure cut the save short, so there may be a later step
            // A step can also fail after the new file is in place. The disk therefore decides
            // which amount the next start must find, and the failure report is demanded only if
            // the old save is still there.
            const bool written = OnDisk().Load<int>("gold") == 2;
            if (!written) {
                EXPECT_FALSE(reported);
                EXPECT_THAT(log, testing::Contains(StartsWith("SaveError: ")));
                EXPECT_EQ(result.outcome, UserData::SaveResult::Outcome::NotWritable);
                EXPECT_THAT(result.why, StartsWith("Cannot "));
            }
            EXPECT_EQ(GoldAtNextStart(), written ? 2 : 1);
        }
    }
}

TEST_F(SaveStore, ThePlayerHearsOfARefusedSaveOnceAndAgainOnLeavingUntilASaveGetsThrough) {
    std::vector<UserData::SaveFault> told;
    UserData::OnSaveRefused.Add([&](UserData::SaveFault fault) { told.push_back(fault); });
    const auto full = [](auto, auto) { return true; };
    // Lets every step pass except the flush of the save file itself, so the fault shows only late
    // in the save.
    const auto lateFull = [](DataFolder::Step step, std::string_view name) {
        return name == UserData::DefaultSaveFileName && step == DataFolder::Step::Flush;
    };
    using enum UserData::SaveFault;
    // The rows run in order on one state, and toldSoFar is a running total. The first refusal is
    // told, repeats are silent, and leaving tells it again. A save that gets through clears the
    // fault, so the next refusal is news: 1, then 2 on leaving, then 3.
    const struct {
        std::function<bool(DataFolder::Step, std::string_view)> fails;
        const char* reason;
        size_t toldSoFar;
        UserData::SaveFault fault;
    } steps[] = {
        {full, "auto", 1, NoSpace},          {full, "auto", 1, NoSpace},     {full, "Clear stage", 1, NoSpace},
        {full, "On Quit/Pause", 2, NoSpace}, {full, "auto", 2, NoSpace},     {{}, "auto", 2, None},
        {lateFull, "auto", 3, NoSpace},      {lateFull, "auto", 3, NoSpace}, {{}, "On Quit/Pause", 3, None},
    };
    for (const auto& [fails, reason, toldSoFar, fault] : steps) {
        SCOPED_TRACE(reason);
        platform->Data().failStep = fails;
        SaveGold(1, reason);
        EXPECT_EQ(told.size(), toldSoFar);
        EXPECT_EQ(UserData::Fault(), fault);
    }
    EXPECT_THAT(told, testing::Each(NoSpace));
}

TEST_F(SaveStore, AFileCutShortAtAnyLengthGivesWayToTheBackupAndBlocksNoSave) {
    SaveGold(1);
    const std::string older = platform->Data().Read(UserData::DefaultSaveFileName).value();
    SaveGold(2);
    const std::string newest = platform->Data().Read(UserData::DefaultSaveFileName).value();
    for (size_t length = 0; length <= newest.size(); ++length) {
        SCOPED_TRACE(length);
        // The save is whole once its last brace is in: with that brace at index 9, ten characters
        // are enough and nine are not. Losing only what follows the brace does no harm.
        const bool whole = length > newest.rfind('}');
        // Both files are laid out afresh, because the save at the end of the previous pass has
        // changed them.
        dataFolder.Put(UserData::BackupFileName, older);
        dataFolder.Put(UserData::DefaultSaveFileName, newest.substr(0, length));
        EXPECT_EQ(GoldAtNextStart(), whole ? 2 : 1);
        if (!whole) {
            EXPECT_THAT(Events(), ElementsAre("SaveData_Restored{}"));
            // The files set aside stay, and their number goes up with each pass: length 0 gives
            // broken1, length 3 gives broken4.
            EXPECT_EQ(platform->Data().Read(Format("SaveFile.es3.broken{0}", length + 1)), newest.substr(0, length));
        }
        SaveGold(3);
        EXPECT_EQ(OnDisk().Load<int>("gold"), 3);
    }
}

TEST_F(SaveStore, ASaveThatCannotBeOpenedIsLeftInPlaceAndNotReplacedByTheBackup) {
    SaveGold(1);
    SaveGold(2);
    // A folder in its place cannot be read, as a file of another owner cannot.
    std::filesystem::remove(platform->Data().PathOf(UserData::DefaultSaveFileName));
    std::filesystem::create_directory(platform->Data().PathOf(UserData::DefaultSaveFileName));
    Restart();
    UserData::DataCheck();
    EXPECT_EQ(UserData::SaveCannotBeOpened(), EISDIR);
    EXPECT_FALSE(UserData::HasData());
    EXPECT_TRUE(std::filesystem::is_directory(platform->Data().PathOf(UserData::DefaultSaveFileName)));
    // Only a save that was read and found damaged is set aside. One that cannot be opened may
    // still be good, so it keeps its place and the backup does not take it.
    EXPECT_FALSE(platform->Data().Exists("SaveFile.es3.broken1"));
    EXPECT_EQ(OnDisk(UserData::BackupFileName).Load<int>("gold"), 2);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(SaveStore, TheSaveOnQuittingIsInTheBackupBeforeTheNextStart) {
    SaveGold(1, "auto");
    SaveGold(2, "On Quit/Pause");
    dataFolder.Put(UserData::DefaultSaveFileName, "{\"gold\":");
    // With the save file cut short, the 2 can only come from the backup; a backup one save behind
    // would give 1.
    EXPECT_EQ(GoldAtNextStart(), 2);
}

TEST_F(SaveStore, DamageDuringPlayNeitherReachesTheBackupNorStopsSaving) {
    SaveGold(1);
    SaveGold(2);
    dataFolder.Put(UserData::DefaultSaveFileName, "{\"gold\":");
    // Asking for the data must not copy the damaged file over the good backup, or the amount 2
    // would be lost in both places.
    UserData::data();
    EXPECT_EQ(OnDisk(UserData::BackupFileName).Load<int>("gold"), 2);
    SaveGold(3);
    EXPECT_EQ(GoldAtNextStart(), 3);
}

TEST_F(SaveStore, TheBackupIsCopiedOnceForEachVersionOfTheFile) {
    int copies = 0;
    platform->Data().failStep = [&](DataFolder::Step step, std::string_view name) {
        // A finished copy ends with a rename to the backup's name, so counting these counts the
        // copies. The hook returns false and thus fails nothing.
        copies += step == DataFolder::Step::Rename && name == UserData::BackupFileName;
        return false;
    };
    SaveGold(1);
    for (int i = 0; i < 10; ++i) UserData::data();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(OnDisk(UserData::BackupFileName).Load<int>("gold"), 1);
}

TEST_F(SaveStore, TheGuardRefusesLostProgressOnceAndPutsItBack) {
    const std::string disk =
        R"({"Hero/Mastered Talents": {"a": 3, "b": 1}, "Map/Stage/ClearedStages": ["F_1", "F_2"]})";
    // A case without a refusal leaves that pointer null, which means the save must go through.
    // More talents, higher values and stages in another order are no loss, and neither are null
    // talents together with an empty list of stages.
    const struct {
        const char *change, *refusal;
    } cases[] = {
        {R"({"Hero/Mastered Talents": {"a": 3}})", "缺失天赋 b"},
        {R"({"Hero/Mastered Talents": {"b": 1, "a": 2}})", "天赋a值变少,3=>2"},
        {R"({"Map/Stage/ClearedStages": ["F_1", "F_3"]})", "缺失通关信息 F_2"},
        {R"({"Hero/Mastered Talents": {"a": 4, "b": 1, "c": 1}, "Map/Stage/ClearedStages": ["F_2", "F_1", "F_3"]})"},
        {R"({"Hero/Mastered Talents": null, "Map/Stage/ClearedStages": []})"},
    };
    for (const auto& [change, refusal] : cases) {
        SCOPED_TRACE(change);
        dataFolder.Put(UserData::DefaultSaveFileName, disk);
        Restart();
        // The merge replaces the whole value of a key and leaves other keys alone: {"a": 3} drops
        // talent b, but the cleared stages stay as loaded.
        UserData::data().MergeRawBytes(change);
        const UserData::SaveResult result = SaveGold(1);
        EXPECT_EQ(OnDisk().KeyExists("gold"), !refusal);
        EXPECT_EQ(result.Written(), !refusal);
        if (!refusal) continue;
        EXPECT_THAT(log, ElementsAre(refusal));
        EXPECT_EQ(result.outcome, UserData::SaveResult::Outcome::Refused);
        EXPECT_EQ(result.why, refusal);
        // The refusal has put the progress from the disk back into memory, so the very next save
        // finds nothing missing and is written.
        SaveGold(2);
        EXPECT_EQ(OnDisk().Load<int>("gold"), 2);
    }
}

TEST_F(SaveStore, OneAutoSaveRunsOnGameTimeOnceTheGameHasStarted) {
    int saves = 0;
    UserData::OnSaveSucceeded.Add([&](const std::string& reason) { saves += reason == "auto"; });
    UserData::AutoSave();
    // A second call must not start a second run, which would double the two saves counted at the
    // end.
    UserData::AutoSave();
    Wait(45);
    UserData::canStart = true;
    Time::SetSpeed(0);
    // The game may save by now, but at speed 0 no game time passes, so these 60 seconds bring no
    // save.
    Wait(60);
    EXPECT_EQ(saves, 0);
    Time::SetSpeed(1);
    Wait(46);
    EXPECT_EQ(saves, 2);
}

TEST_F(SaveStore, TheVersionDecidesWhetherASaveIsKeptAndCanBeContinued) {
    // The same major version is enough to keep a save, but continuing it also takes a version no
    // newer than v1.1 that can be read. So v1.2 and v1x are kept without being continued, while
    // v2.0 and a file with no version are dropped.
    const struct {
        const char* file;
        bool kept, continues;
    } cases[] = {{R"({"version": "v1.1"})", true, true},   {R"({"version": "v1.0"})", true, true},
                 {R"({"version": "v1.2"})", true, false},  {R"({"version": "v1x"})", true, false},
                 {R"({"version": "v2.0"})", false, false}, {R"({"gold": 1})", false, false}};
    for (const auto& [file, kept, continues] : cases) {
        // The backup gets the same content, so that it cannot step in for a save that is dropped.
        for (const char* name : {UserData::DefaultSaveFileName, UserData::BackupFileName}) dataFolder.Put(name, file);
        Restart();
        UserDataManager::CheckLocal();
        EXPECT_EQ(UserData::HasData(), kept) << file;
        EXPECT_EQ(UserData::data().GetKeys().empty(), !kept) << file;
        EXPECT_EQ(UserDataManager::isCurVersion(), continues) << file;
    }
}

TEST_F(SaveStore, TheFirstVersionsSpiritStatusesAreMendedInMemory) {
    dataFolder.Put(UserData::DefaultSaveFileName,
                   R"({"version": "v1.0", "Spirit/1": {"name": "K", "status": ["ItemSKill-K", "AtK-S"], "lv": 2}})");
    UserDataManager::CheckLocal();
    UserDataManager::LoadData();
    EXPECT_EQ(UserData::data().Find("Spirit/1")->ToJson(), R"({"name":"K","status":["ItemSkill-k","AtK-S"],"lv":2})");
    EXPECT_EQ(UserData::data().Load("version", ""), "v1.1");
    // Loading mends only the copy in memory; the file keeps its old version until something saves.
    EXPECT_EQ(OnDisk().Load("version", ""), "v1.0");
}

TEST_F(SaveStore, ANewGameDropsTheOldSaveButNotSettingsMadeWithoutOne) {
    UserData::data().Save("volume", 1);
    UserDataManager::NewData();
    // No save file existed yet, so the volume was set outside any game and stays. After
    // SaveGold(1) there is one, and the next NewData() drops the volume with the rest of it.
    EXPECT_THAT(UserData::data().GetKeys(), ElementsAre("volume", "version"));
    SaveGold(1);
    UserDataManager::NewData();
    EXPECT_THAT(UserData::data().GetKeys(), ElementsAre("version"));
    EXPECT_FALSE(UserData::HasData());
}

TEST_F(SaveStore, ANewGameThatCouldNotDeleteTheOldSaveTakesNothingFromItOnceItMayWriteAgain) {
    const std::string old = R"({"Hero/Mastered Talents": {"a": 17}, "Map/Stage/ClearedStages": ["F_1", "F_2"]})";
    dataFolder.Put(UserData::DefaultSaveFileName, old);
    platform->Data().failDelete = [](auto) { return true; };
    UserDataManager::NewData();
    EXPECT_EQ(platform->Data().Read(UserData::DefaultSaveFileName), old);
    platform->Data().failDelete = {};
    // The new game has less than the old file still on the disk: no talent a, and no F_2. Compared
    // with that file, the guard would refuse the save and bring the old progress back.
    UserData::data().MergeRawBytes(R"({"Hero/Mastered Talents": {"b": 1}, "Map/Stage/ClearedStages": ["F_1"]})");
    SaveGold(1);
    EXPECT_EQ(OnDisk().Find("Hero/Mastered Talents")->ToJson(), R"({"b":1})");
    EXPECT_EQ(UserData::data().Find("Map/Stage/ClearedStages")->ToJson(), R"(["F_1"])");
    // From then on the guard watches over the new game.
    UserData::data().MergeRawBytes(R"({"Hero/Mastered Talents": {}})");
    SaveGold(2);
    // Emptying the talents now counts as a loss against the new game's own save, so the second
    // save is refused and the 1 stays.
    EXPECT_EQ(OnDisk().Load<int>("gold"), 1);
}

TEST_F(SaveStore, TheListKeepsTheLastSixtyAutoSavesAndOffersEveryTenthThatCanBeRead) {
    SaveListManager::Init();
    SaveGold(0, "First Save");
    EXPECT_THAT(SaveListManager::GetSaveList(), IsEmpty());
    const auto offeredGold = [] {
        std::vector<int> gold;
        // Asks for at most five copies, ten apart, and gets them with the newest first.
        for (const auto& path : SaveListManager::OfferedCopies(5, 10)) {
            gold.push_back(SaveListManager::ReadCopy(path).value().Load<int>("gold"));
        }
        return gold;
    };
    // Seconds 0 to 60 make 61 copies, one more than the list keeps, so the copy of second 0 has to
    // go.
    for (int second = 0; second <= 60; ++second) {
        // Copies are named by the second, so the next save replaces this one and -1 is never
        // offered.
        SaveGold(-1, "auto");
        SaveGold(second, "auto");
        if (second == 9) {
            EXPECT_THAT(offeredGold(), ElementsAre(9));
        }
        if (second == 10) {
            EXPECT_THAT(offeredGold(), ElementsAre(10, 0));
        }
        platform->AdvanceSimulatedClock(1);
    }
    // Damages the copy of second 50. The next older one that can be read, 49, is offered in its
    // place, and the row goes on with 40, 30 and 20, which makes five.
    dataFolder.Put("SaveList/260105120050.es3", "{");
    Restart();
    SaveListManager::Init();
    EXPECT_EQ(SaveListManager::GetSaveList().size(), 60u);
    EXPECT_FALSE(platform->Data().Exists("SaveList/260105120000.es3"));
    EXPECT_THAT(offeredGold(), ElementsAre(60, 49, 40, 30, 20));

    bool reloaded = false;
    UserData::onReloaded.Add([&] { reloaded = true; });
    SaveListManager::LoadSaveData(SaveListManager::ReadCopy("SaveList/260105120020.es3").value());
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(UserData::data().Load<int>("gold"), 20);
    EXPECT_EQ(OnDisk().Load<int>("gold"), 20);

    // A copy that cannot be written over the save is reported, and neither memory nor disk changes.
    platform->Data().failStep = [](DataFolder::Step step, auto) { return step == DataFolder::Step::Rename; };
    EXPECT_FALSE(SaveListManager::LoadSaveData(SaveListManager::ReadCopy("SaveList/260105120030.es3").value()));
    platform->Data().failStep = {};
    EXPECT_EQ(UserData::data().Load<int>("gold"), 20);
    EXPECT_EQ(OnDisk().Load<int>("gold"), 20);
}

TEST_F(SaveStore, AListThatCannotBeWrittenAtStartIsLoggedAndStillCopies) {
    dataFolder.Put(SaveListManager::SLMSaveData, R"({"SaveList": ["260104120000.es3"]})");
    platform->Data().failStep = [](auto, auto) { return true; };
    EXPECT_NO_THROW(SaveListManager::Init());
    EXPECT_THAT(log, testing::Contains(StartsWith("SaveError: ")));
    platform->Data().failStep = {};
    SaveGold(1, "auto");
    // The old name was still read although nothing could be written, and the new copy is added
    // behind it.
    EXPECT_THAT(SaveListManager::GetSaveList(), ElementsAre("260104120000.es3", StartsWith("2601")));

    // Nor does a list that cannot be written after a copy stop the save that made it.
    platform->Data().failStep = [](auto, std::string_view name) { return name == SaveListManager::SLMSaveData; };
    platform->AdvanceSimulatedClock(1);
    EXPECT_NO_THROW(SaveGold(2, "auto"));
    platform->Data().failStep = {};
    EXPECT_EQ(OnDisk().Load<int>("gold"), 2);
    Restart();
    SaveListManager::Init();
    // The last copy never got into the list on the disk, but the start finds it in the folder.
    // With the first copy and the old name, that makes three.
    EXPECT_THAT(SaveListManager::GetSaveList(), testing::SizeIs(3));
}

TEST_F(SaveStore, WhenTheSaveAndItsBackupAreDamagedTheNewestReadableCopyOfTheListTakesTheirPlace) {
    // A null pointer means that the file does not exist. A damaged file shows that there was a
    // game to lose, and one is enough to turn to the list; with both files absent the copies are
    // left alone.
    const struct {
        const char *save, *backup;
        int gold; // -1: a new game
    } cases[] = {
        {"{", "{\"gold\":", 2},
        {nullptr, "{", 2},
        {"{", nullptr, 2},
        {nullptr, nullptr, -1}, // nothing was lost: the player deleted it or never had one
    };
    for (const auto& [save, backup, gold] : cases) {
        SCOPED_TRACE(testing::Message() << (save ? save : "none") << " " << (backup ? backup : "none"));
        std::filesystem::remove_all(dataFolder.Path());
        Restart();
        SaveListManager::Init();
        for (int saved = 1; saved <= 2; ++saved) {
            UserData::data().Save("Time/SaveTime", Format("time {0}", saved));
            SaveGold(saved, "auto");
            // Moves on a second so that the two saves get copies with names of their own.
            platform->AdvanceSimulatedClock(1);
        }
        dataFolder.Put("SaveList/991231235959.es3", "{"); // the newest name, but no save
        for (const auto& [name, content] :
             {std::pair{UserData::DefaultSaveFileName, save}, {UserData::BackupFileName, backup}}) {
            std::filesystem::remove(platform->Data().PathOf(name));
            if (content) dataFolder.Put(name, content);
        }
        Restart();
        const auto fromList = UserData::DataCheck();
        EXPECT_EQ(UserData::data().Load("gold", -1), gold);
        // DataCheck() returns the save time stored in the copy it took, or nothing if it took
        // none.
        EXPECT_EQ(fromList, gold < 0 ? std::nullopt : std::optional<std::string>("time 2"));
        if (gold > 0) {
            // The copy is also written back as the save file, not just loaded into memory.
            EXPECT_EQ(OnDisk().Load<int>("gold"), gold);
        }
    }
}

TEST_F(SaveStore, TheListIsMadeAgainFromTheCopiesInItsFolder) {
    const char* copies[] = {"260105110000.es3", "260105113000.es3", "260105120000.es3"};
    // The list file is absent, cut short, of the wrong type, or names just one copy; the folder's
    // contents complete it each time.
    const char* lists[] = {nullptr, "{\"SaveList\": [", R"({"SaveList": 3})", R"({"SaveList": ["260105120000.es3"]})"};
    for (const char* list : lists) {
        SCOPED_TRACE(list ? list : "none");
        std::filesystem::remove_all(dataFolder.Path());
        Restart();
        for (const char* copy : copies) dataFolder.Put(std::string(SaveListManager::SLMSaveFolder) + copy, "{}");
        if (list) dataFolder.Put(SaveListManager::SLMSaveData, list);
        SaveListManager::Init();
        EXPECT_THAT(SaveListManager::GetSaveList(), ElementsAre(copies[0], copies[1], copies[2]));
        EXPECT_EQ(OnDisk(SaveListManager::SLMSaveData).Load<std::vector<std::string>>("SaveList"),
                  SaveListManager::GetSaveList());
    }
    // Beyond the limit, the copies that the list does not name go first, though their names are newer.
    std::vector<std::string> listed;
    // Minutes 10 to 69 give sixty names of equal length, which fill the list to its limit and
    // leave no room for the three copies from above.
    for (int minute = 10; minute < 70; ++minute) listed.push_back(Format("2601041200{0}.es3", minute));
    for (const auto& name : listed) dataFolder.Put(SaveListManager::SLMSaveFolder + name, "{}");
    SaveFile list(platform->Data(), SaveListManager::SLMSaveData);
    list.Save("SaveList", listed);
    list.Sync();
    SaveListManager::Init();
    EXPECT_EQ(SaveListManager::GetSaveList(), listed);
    EXPECT_THAT(platform->Data().List(SaveListManager::SLMSaveFolder), testing::SizeIs(61));
}

TEST_F(SaveStore, TheListIgnoresNamesThatAreNotItsOwn) {
    // Only twelve digits followed by .es3 make a name. Eleven or thirteen digits, a missing ending
    // and anything with a path in it are dropped; "../SaveFile.es3" would lead out of the list's
    // folder.
    dataFolder.Put(SaveListManager::SLMSaveData, R"({"SaveList": ["../SaveFile.es3", "260105120000.es3/../x", "",
        "26010512000.es3", "260105120000", "260105120000.es3", "2601051200000.es3"]})");
    SaveListManager::Init();
    EXPECT_THAT(SaveListManager::GetSaveList(), ElementsAre("260105120000.es3"));
}

TEST_F(SaveStore, OnlyAFirstVisitToALoopingStageIsReported) {
    content.AddRow("Stage", {{"key", "Forest_1"}, {"sc", "林间"}});
    // Forest_10 comes first because it begins with Forest_1. The trace has to be compared by whole
    // ids, or the first visit to Forest_1 would pass for a second one and not be reported.
    for (const char* id : {"Forest_10", "Forest_1", "Forest_Ex", "Forest_1"}) MapUserData::SaveTrace(id);
    EXPECT_EQ(UserData::data().Load("PlayerTrace", ""), "Forest_10,Forest_1,Forest_Ex,");
    EXPECT_THAT(Events(), ElementsAre(R"(start_play{"ectype_name":"林间","ectype_chapter":1,"ectype_id":"Forest_1"})"));
}

} // namespace
} // namespace Vellmor
