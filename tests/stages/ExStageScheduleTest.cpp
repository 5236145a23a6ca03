/*
 * Drives the rift schedule of ExStage through simulated hours and weeks, with small content tables
 * built by the fixture. Time moves by Pass, which shifts the clock without running frames, or by
 * RestartAfter, which saves, restarts the game later and synchronises the clock again. Nothing
 * comes up by itself: after moving time, a test calls ExStage::UpdateStages to let records appear,
 * end or be scheduled. The records, the cleared stages, the story key and ExStage::AreaId are
 * shared state that the tests set directly. Listeners do not outlive a restart and have to be
 * added again.
 */
#include "engine/core/Random.h"
#include "foundation/BareRun.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "platform/Format.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"

namespace Vellmor {
namespace {

using Modules::Map::BaseStage;
using Modules::Map::ExStage;
using Modules::Map::LoopStage;
using Progress = ExStage::Progress;

// Save key that opens the schedule: while it is missing, ComputeMaxExStages gives 0 however many
// areas are cleared.
constexpr const char* kStory = "Story/Exception-1";

// Forest has two rifts of two and three levels, Bridge and Village one each; eight small areas have none.
class RiftSchedule : public Testing::BareRun {
protected:
    // The tables are filled before Restart, and Sync comes last because no rift counts as up until
    // the clock is synchronised.
    RiftSchedule() {
        AddArea("Forest", {"Forest_1", "Forest_2"});
        AddArea("Bridge", {"Bridge_1"});
        AddArea("Village", {"Village_1"});
        for (int i = 1; i <= 8; ++i) AddArea(Format("Z{0}", i), {Format("Z{0}_1", i)});
        AddRift("Forest", "Forest_Rift1", 3, 2);
        AddRift("Forest", "Forest_Rift2", 8, 3);
        AddRift("Bridge", "Bridge_Rift1", 5, 2);
        AddRift("Village", "Village_Rift1", 4, 1);
        Restart();
        Sync();
    }

    void AddArea(const std::string& key, const std::vector<std::string>& stages) {
        content.AddRow("Area", {{"key", key}, {"stages", Join(stages, ",")}});
        // Stages form one chain across areas, so the order of the AddArea calls matters: Bridge_1
        // follows Forest_2, and Forest_1 follows nothing.
        std::string previous = lastStage;
        for (const std::string& stage : stages) {
            content.AddRow("Stage", {{"key", stage}, {"preStage", previous}});
            previous = stage;
        }
        lastStage = previous;
    }

    // The duration is in hours and belongs to the rift, while each level gets a row of its own,
    // numbered from 1.
    void AddRift(const std::string& area, const std::string& key, int hours, int levels) {
        content.AddRow("ExceptionStage", {{"belongArea", area},
                                          {"exceptionStageKey", key},
                                          {"exceptionStageName", key},
                                          {"duration", ToText(hours)}});
        for (int level = 1; level <= levels; ++level)
            content.AddRow("ExceptionLevel", {{"key", key}, {"level", ToText(level)}, {"cost", "1"}});
    }

    void Sync() {
        Create<TimeSync>();
        for (int frames = 0; !TimeSync::Synced(); ++frames) {
            // 600 frames of 1/64 second give the clock a little over 9 seconds. A failed ASSERT
            // leaves only this function, so the caller still runs on.
            ASSERT_LT(frames, 600);
            Wait(1.0 / 64);
        }
    }

    // As a player who quits, stays away and comes back.
    void RestartAfter(int seconds) {
        // Saving has to come before Restart, or the records and cleared stages of this run would
        // not be there on the return. The new start time is also read while the old clock still
        // runs.
        UserData::Save("test");
        options.simulatedNow = TimeSync::UtcNow().AddSeconds(seconds);
        Restart();
        Sync();
    }

    // The clock's developer offset moves every rule of time without running frames.
    static void Pass(int seconds) { TimeSync::cheatTime = *TimeSync::cheatTime + seconds; }

    // Marks the stages as cleared without playing them. A key that matches no area is passed over
    // silently, so a misspelt name shows up only as a rift that never comes.
    static void ClearAreas(std::initializer_list<const char*> areas) {
        for (const char* area : areas)
            for (const auto& row : GameManager::AreaDataArray())
                if (row.key == area)
                    for (const std::string& stage : row.stages) BaseStage::ClearedStages().Add(stage);
    }

    // Counts the rifts that are up together with those still to come, which is the number the
    // limit applies to.
    static int Planned() {
        return static_cast<int>(std::ranges::count_if(ExStage::Records(), &Progress::AppearedOrWillAppear));
    }

    // The pointers lead into the record list itself, so use them before a tick can add a record
    // and move the others.
    static std::vector<Progress*> Up() {
        std::vector<Progress*> up;
        for (Progress& record : ExStage::Records())
            if (record.Appeared()) up.push_back(&record);
        return up;
    }

    // Ticks until a record of the area is up, at most `hours` later.
    Progress* AwaitUp(const std::string& area, int hours = 6) {
        // Ticks before it looks, so a rift that is already up or due comes back without any time
        // passing. The clock then moves a minute at a time, and a null result means the hours ran
        // out.
        for (int waited = 0; waited <= hours * 3600; waited += 60) {
            ExStage::UpdateStages();
            if (ExStage::HasException(area)) return ExStage::GetProgress(area);
            Pass(60);
        }
        return nullptr;
    }

    std::string lastStage;
};

TEST_F(RiftSchedule, TheLimitGrowsWithTheClearedAreasOnceTheStoryWasSeen) {
    const std::vector<std::string> areas = {"Forest", "Bridge", "Village", "Z1", "Z2", "Z3",
                                            "Z4",     "Z5",     "Z6",      "Z7", "Z8"};
    // Pairs of cleared areas and the limit expected for them. It rises at 1, 2, 4, 7 and 10 areas,
    // and the pairs in between, such as 3 and 6, check that it does not rise early.
    constexpr std::pair<int, int> kCases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2},  {4, 3},
                                              {6, 3}, {7, 4}, {9, 4}, {10, 5}, {11, 5}};
    for (const auto& [cleared, limit] : kCases) {
        BaseStage::ClearedStages().Clear();
        for (int i = 0; i < cleared; ++i) BaseStage::ClearedStages().Add(areas[i] + "_1");
        // Forest is the one area with two stages, so its _1 alone does not clear it whole.
        if (cleared >= 1) BaseStage::ClearedStages().Add("Forest_2");
        // The key saved in the round before is still there, so it has to go before the 0 can be
        // checked.
        UserData::data().DeleteKey(kStory);
        EXPECT_EQ(ExStage::ComputeMaxExStages(), 0) << cleared;
        UserData::data().Save(kStory, true);
        EXPECT_EQ(ExStage::ComputeMaxExStages(), limit) << cleared;
    }
}

TEST_F(RiftSchedule, NothingIsScheduledWithoutTheStoryAndNothingIsUpBeforeTheClockIsSynchronised) {
    ClearAreas({"Forest", "Bridge", "Village"});
    ExStage::UpdateStages();
    EXPECT_TRUE(ExStage::Records().empty());

    UserData::data().Save(kStory, true);
    // Due an hour ago, so with a synchronised clock it would be ready to appear; only the missing
    // clock holds it back below.
    ExStage::Records().push_back({.stageKey = "Forest_Rift1", .AppearTime = TimeSync::UtcNow().AddHours(-1)});
    ExStage::SaveStages();
    RestartAfter(0);
    Restart(); // and no clock this time
    EXPECT_FALSE(ExStage::HasException("Forest"));
    EXPECT_FALSE(ExStage::Records().front().AppearedOrWillAppear());
    EXPECT_FALSE(ExStage::Records().front().Disappeared());
}

TEST_F(RiftSchedule, TheFirstRiftComesSoonerForAPlayerWithFewAreas) {
    UserData::data().Save(kStory, true);
    const std::tuple<std::vector<const char*>, double, double> kCases[] = {
        {{"Forest"}, 0.1, 1.5}, {{"Forest", "Bridge", "Village", "Z1", "Z2"}, 0.5, 5.0}};
    for (const auto& [areas, least, most] : kCases) {
        // Areas add up over the cases: Forest stays cleared from the first, which makes five in
        // the second.
        for (const char* area : areas) ClearAreas({area});
        // The wait is drawn at random, so a single draw would say little about its bounds.
        for (int draw = 0; draw < 30; ++draw) {
            // An empty list makes each draw a first rift again.
            ExStage::Records().clear();
            // An area without rifts loses its pick.
            Progress* record = nullptr;
            // In the second case Z1 and Z2 have no rifts, so a pick can come back null. The cap
            // ends the loop if none ever succeeds.
            for (int pick = 0; !record && pick < 50; ++pick) record = ExStage::PrepareNewExStage();
            ASSERT_TRUE(record);
            const double hours = (record->AppearTime - TimeSync::UtcNow()).TotalHours();
            EXPECT_GE(hours, least);
            EXPECT_LE(hours, most);
            // MaxValue stands for an end not yet set; it is fixed only when the rift appears.
            EXPECT_EQ(record->DisappearTime, DateTime::MaxValue());
        }
    }
}

TEST_F(RiftSchedule, ARiftDueWhileTheGameWasClosedStaysItsWholeTimeFromTheReturn) {
    ClearAreas({"Forest"});
    UserData::data().Save(kStory, true);
    ExStage::Records().push_back({.stageKey = "Forest_Rift1",
                                  .AppearTime = TimeSync::UtcNow().AddHours(1),
                                  .DisappearTime = DateTime::MaxValue()});
    ExStage::SaveStages();
    std::vector<DateTime> seenEnds;
    // The rift was due after 1 hour and lasts 3. Counted from then it would have 1 hour left on
    // this return after 3, but the full 3 are expected.
    RestartAfter(3 * 3600);
    const DateTime back = TimeSync::UtcNow();
    ExStage::OnExStageAppear.Add([&](Progress& record) { seenEnds.push_back(record.DisappearTime); });
    ExStage::UpdateStages();
    // The listener saw it before its end was set: an end exists only once it was announced.
    ASSERT_EQ(seenEnds.size(), 1u);
    EXPECT_EQ(seenEnds[0], DateTime::MaxValue());
    EXPECT_NEAR((ExStage::Records().front().DisappearTime - back).TotalHours(), 3, 0.01);

    // Coming back again announces it again, and keeps its end.
    const DateTime end = ExStage::Records().front().DisappearTime;
    RestartAfter(600);
    ExStage::OnExStageAppear.Add([&](Progress& record) { seenEnds.push_back(record.DisappearTime); });
    ExStage::UpdateStages();
    // One more entry and not two: the listener added before the restart is gone.
    ASSERT_EQ(seenEnds.size(), 2u);
    EXPECT_EQ(seenEnds[1], end);
    EXPECT_EQ(ExStage::Records().front().DisappearTime, end);
}

TEST_F(RiftSchedule, AnUnfinishedLadderStartsAgainAndAFinishedOneGivesWayToTheNextRift) {
    ClearAreas({"Forest"});
    UserData::data().Save(kStory, true);
    Progress* first = AwaitUp("Forest");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->stageKey, "Forest_Rift1");
    // StageLevelUp takes no argument and works on the rift of the area named here.
    ExStage::AreaId = "Forest";
    ExStage::StageLevelUp();
    int levelsSeenAtEnd = -1;
    ExStage::OnExStageDisappear.Add([&](Progress& record) { levelsSeenAtEnd = record.clearedLevel; });
    // One second past the 3 hours of Forest_Rift1, with one of its two levels won.
    Pass(3 * 3600 + 1);
    ExStage::UpdateStages();
    // The listener still sees the level that was won; the reset to 0 comes after it was called.
    EXPECT_EQ(levelsSeenAtEnd, 1);
    EXPECT_EQ(ExStage::Records().front().clearedLevel, 0);

    // The same record comes back, and this time its two levels are won.
    Progress* again = AwaitUp("Forest", 24);
    ASSERT_EQ(again, &ExStage::Records().front());
    ExStage::StageLevelUp();
    ExStage::StageLevelUp();
    // Winning the last level takes the rift down at once, before the next tick.
    EXPECT_FALSE(ExStage::HasException("Forest"));
    ExStage::UpdateStages();
    EXPECT_EQ(ExStage::Records().front().clearedLevel, 2);
    Progress* next = AwaitUp("Forest", 24);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stageKey, "Forest_Rift2");

    // After the area's last rift, it is the last one that comes back, as a record of its own.
    for (int level = 0; level < 3; ++level) ExStage::StageLevelUp();
    ExStage::UpdateStages();
    Progress* last = AwaitUp("Forest", 24);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->stageKey, "Forest_Rift2");
    // One record for Forest_Rift1 and two for Forest_Rift2: a finished record keeps its place, and
    // the repeat is added behind it.
    EXPECT_EQ(ExStage::Records().size(), 3u);
}

TEST_F(RiftSchedule, OverSimulatedWeeksWithRestartsTheLimitHoldsAndEveryAppearanceLastsItsHours) {
    ClearAreas({"Forest", "Bridge", "Village"}); // three areas with rifts, and room for two
    UserData::data().Save(kStory, true);
    ASSERT_EQ(ExStage::ComputeMaxExStages(), 2);
    std::map<std::string, DateTime> firstSeen; // by the record's place in the list
    std::map<std::string, int> appearances;
    const auto listen = [&] {
        ExStage::OnExStageAppear.Add([&](Progress& record) {
            // The place in the list is the key because it stays the same over a restart, while the
            // record's address may not.
            const std::string id = Format("{0}", &record - &ExStage::Records().front());
            // Only a fresh appearance has no end yet. An announcement repeated after a restart
            // carries the end already set, and counting it would move the start that the length is
            // measured from.
            if (record.DisappearTime == DateTime::MaxValue()) {
                firstSeen[id] = TimeSync::UtcNow();
                ++appearances[record.stageKey];
            }
        });
    };
    listen();
    const DateTime begin = TimeSync::UtcNow();
    int restarts = 0, wins = 0;
    for (int step = 0; TimeSync::UtcNow() < begin.AddDays(28); ++step) {
        ExStage::UpdateStages();
        ASSERT_LE(Planned(), 2) << step;
        std::map<std::string, int> unfinished;
        for (Progress& record : ExStage::Records()) {
            if (!record.Cleared()) {
                // The count is raised before it is compared, so a second unfinished record in the
                // same area gives 2 and stops the test.
                ASSERT_EQ(++unfinished[record.Area()], 1) << record.stageKey;
            }
        }
        for (Progress* up : Up()) {
            const std::string id = Format("{0}", up - &ExStage::Records().front());
            const auto* row = up->CurrentStageData();
            ASSERT_TRUE(row);
            if (firstSeen.contains(id)) {
                // The tolerance is 0.01 hours, or 36 seconds.
                EXPECT_NEAR((up->DisappearTime - firstSeen[id]).TotalHours(), row->duration, 0.01) << up->stageKey;
            }
            // Now and then a level is won.
            if (Random::Range(0, 2) == 0) {
                ExStage::AreaId = up->Area();
                ExStage::StageLevelUp();
                ++wins;
            }
        }
        // At most 90 minutes, half of the shortest rift's 3 hours, so no appearance can begin and
        // end unseen between two ticks of one run.
        Pass(Random::Range(60, 5400));
        if (step % 40 == 39) {
            // Each appearance is announced again after a restart, so what was seen first stays in the map.
            RestartAfter(Random::Range(0, 12 * 3600));
            listen();
            ++restarts;
        }
    }
    // Forty steps of at most 90 minutes and an absence of at most 12 hours make 72 hours, so the
    // 672 hours of 28 days hold at least nine restarts.
    EXPECT_GT(restarts, 5);
    EXPECT_GE(wins, 5);
    EXPECT_GT(appearances["Forest_Rift1"], 0);
    EXPECT_GT(appearances["Forest_Rift2"], 0);
    // Bridge has a single rift, so a second appearance shows that an area's last rift keeps coming
    // back.
    EXPECT_GT(appearances["Bridge_Rift1"], 1);
}

TEST_F(RiftSchedule, AForcedAppearanceBringsARestingRecordUpAtOnce) {
    ClearAreas({"Forest"});
    UserData::data().Save(kStory, true);
    // With no record to bring back, this makes a new one, which the next tick puts up.
    ExStage::OpenExStage();
    ASSERT_EQ(ExStage::Records().size(), 1u);
    ExStage::UpdateStages();
    EXPECT_TRUE(ExStage::HasException("Forest"));
    ExStage::OpenExStage(); // one is up: nothing
    EXPECT_EQ(ExStage::Records().size(), 1u);

    // Finished and resting; nothing else is scheduled meanwhile.
    UserData::data().DeleteKey(kStory);
    ExStage::AreaId = "Forest";
    ExStage::StageLevelUp();
    ExStage::StageLevelUp();
    ExStage::UpdateStages();
    Progress& first = ExStage::Records().front();
    ASSERT_TRUE(first.Disappeared());
    ASSERT_EQ(ExStage::Records().size(), 1u);
    Pass(4 * 3600); // past its end too
    // The finished record is used again: its level count goes back to 0, and its 3 hours run from
    // the new appearance, not from the old one.
    ExStage::OpenExStage();
    ExStage::UpdateStages();
    EXPECT_EQ(first.clearedLevel, 0);
    EXPECT_TRUE(first.Appeared());
    EXPECT_NEAR((first.DisappearTime - TimeSync::UtcNow()).TotalHours(), 3, 0.01);
}

TEST_F(RiftSchedule, TheDeveloperShortcutsBringTimesNear) {
    ClearAreas({"Forest", "Bridge"});
    UserData::data().Save(kStory, true);
    // A second pick of the same area only schedules its record anew, and the next tick tries again.
    for (int tick = 0; tick < 50 && Planned() < 2; ++tick) ExStage::UpdateStages();
    ASSERT_EQ(Planned(), 2);
    // A first rift is otherwise at least 0.1 hours, or 6 minutes, away, so being up 21 seconds
    // later is the shortcut's doing.
    ExStage::ReduceExStageAppearTime();
    Pass(21);
    ExStage::UpdateStages();
    ASSERT_EQ(Up().size(), 2u);
    ExStage::ReduceExStageDisappearTime();
    Pass(31);
    // No tick is needed here: whether a rift is up follows from the clock and its end. Left alone,
    // these two would have lasted 3 and 5 hours.
    EXPECT_TRUE(Up().empty());
}

} // namespace
} // namespace Vellmor
