#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/DateTime.h"
#include "stages/BaseStage.h"

namespace Vellmor::Spreadsheets {
struct ExceptionStageData;
struct ExceptionLevelData;
} // namespace Vellmor::Spreadsheets

namespace Vellmor::Modules::Map {

// A rift: a timed stage of one area that comes up on the map at a random time, stays for the hours of its row, and
// offers a ladder of levels that cost leaves. The schedule and the records are static; the component is the stage of
// one visit, whose single group is the level's monsters.
class ExStage : public BaseStage {
public:
    // The saved state of one rift. Records are never removed, so a finished one rests for good.
    struct Progress {
        std::string stageKey;     // the rift's row; its text before the first "_" is the area
        int clearedLevel = 0;     // levels won
        bool clicked = false;     // its window was opened since it was last scheduled
        bool hasAppeared = false; // this appearance was announced and its end set
        DateTime AppearTime;
        bool appearActionInvoked = false; // in this run; never saved
        DateTime DisappearTime;           // the latest date while only scheduled
        bool disappearActionInvoked = false;

        template <class V>
        void Fields(V& v) {
            v("stageKey", stageKey)("clearedLevel", clearedLevel)("clicked", clicked)("hasAppeared", hasAppeared);
            v("AppearTime", AppearTime)("DisappearTime", DisappearTime);
        }

        const Spreadsheets::ExceptionStageData* CurrentStageData() const;
        // The row of the next level to fight.
        const Spreadsheets::ExceptionLevelData* CurrentLevelData() const;
        int MaxLevel() const;
        bool Cleared() const { return clearedLevel >= MaxLevel(); }
        // Up: on the map now.
        bool Appeared() const;
        // Gone: finished, or its time is over.
        bool Disappeared() const;
        bool AppearedOrWillAppear() const;
        std::string Area() const { return stageKey.substr(0, stageKey.find('_')); }

        void ResetAppearTime();
        void SetDisappearTime(DateTime realAppearTime);
    };

    // The schedule's tick, once a second while the clock is synchronised.
    static void UpdateStages();
    static int ComputeMaxExStages();
    static Progress* PrepareNewExStage();
    static Progress* NewExStage(const std::string& areaId);
    static void SaveStages();
    // The area's first unfinished record; the area of the last visit when none is given.
    static Progress* GetProgress(std::optional<std::string> areaId = std::nullopt);
    static bool HasException(std::optional<std::string> areaId = std::nullopt);
    // Brings a rift up now; nothing when one is up already.
    static void OpenExStage();
    static void ReduceExStageAppearTime();
    static void ReduceExStageDisappearTime();
    // Loaded on first use.
    static std::deque<Progress>& Records();

    // A visit. The window has taken the level's cost.
    static void Enter(const std::string& areaId);
    static void ReturnToNormalStage();
    // The places left in the spirit collection: what a won level can still add.
    static int FreeSpiritPlaces();
    static bool IsInExStage() { return IsExStage(CurrentStageId()); }
    static bool IsExStage(std::string_view stageId) { return stageId.ends_with("_Ex"); }
    static std::string GetStagePrefabName(const std::string& areaId) { return areaId + "_Ex"; }
    static std::string GetExceptionLevelKey(const std::string& areaID, std::string investNo);
    // Grants the last result, twice over after a video. The stored amounts stay those of one grant.
    static void ObtainBonus(bool isDouble);
    static void StageLevelUp();
    // After a won level's rewards: back to the normal stage while the rift is up, else the completion window.
    static void PopupWinNextOrComplete();
    // The area's rift is up with a next level that has monsters to fight. The window asks before it takes leaves.
    static bool CanEnter(const std::string& areaId);

    inline static RunStatic<std::string> AreaId;
    inline static RunStatic<std::string> _normalStageBeforeEnter;
    inline static StaticEvent<Progress&> OnExStageAppear, OnExStageDisappear;
    inline static StaticEvent<> OnExStageEnter;
    inline static RunStatic<bool> isLose;
    inline static RunStatic<int> BonusCrystal, BonusGold, BonusSoul, BonusSpiritNum;
    inline static RunStatic<std::string> BonusSpiritDrop, BonusSpiritPlace;
    inline static StaticEvent<const std::string&> OnExStageWin;
    inline static StaticEvent<> OnExStageLose;

protected:
    void PrepareEnemy() override;
    int SelectNextEnemyGroup() override { return 0; }
    void OnBossDefeated() override;
    void OnPlayerDie(Hero& hero) override;
    void OnEnemySpawn(Monster& monster) override;

private:
    static void RollBonus(const Spreadsheets::ExceptionLevelData& level, bool isWin);
    inline static RunStatic<std::optional<std::deque<Progress>>> _exStages;

    bool resultShown = false; // the visit has its result; a later death or kill changes nothing
};

} // namespace Vellmor::Modules::Map
