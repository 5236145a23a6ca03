#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "foundation/tables/DesignData.h"
#include "platform/DateTime.h"

namespace Vellmor {

class SpriteRenderer;

// Holds the game together once the scene "Home" is loaded: it starts the clock and the formula engine, reports play
// time, answers pause and quit, and adds the game-wide values to every save. It is also the way to the design tables.
class GameManager : public Component {
public:
    static constexpr std::string_view RegisterTimeSaveKey = "RegisterTime";

    static GameManager* Instance() { return *instance; }

    inline static RunStatic<Vec2> ScreenSize{kScreenSize};
    inline static RunStatic<bool> IsNewGame;     // from New Game until the first stage is entered
    inline static RunStatic<bool> IsGameStarted; // the first stage has been entered
    inline static RunStatic<bool> InRebornUi;
    inline static StaticEvent<> OnGameStart;

    // When the player first started a game; year 1 when the save does not say.
    static DateTime RegisterTime();
    static void SetRegisterTime(DateTime time);

    // The hero and a current stage exist.
    static bool IsSceneLoadingComplete();

    // This class's step in every save.
    static void Save();
    static void UploadPlaySession();
    // Developer keys, for whoever calls this once a frame: F2 to F7 skip ahead, F12 makes rich.
    static void GameCheat();

    static const Configs::Config& Config() { return DesignData::Get().config; }
    // The picture of each monster template, by its name; none for a template without one. Made on first use.
    static const OrderedMap<std::string, const SpriteRenderer*>& illustrationIcon();

    // The rows of a table, in the order of its sheet.
    static const auto& AreaDataArray() { return Config().area.dataArray; }
    static const auto& StageDataArray() { return Config().stage.dataArray; }
    static const auto& ExceptionStageDataArray() { return Config().exceptionStage.dataArray; }
    static const auto& ExceptionLevelDataArray() { return Config().exceptionLevel.dataArray; }
    static const auto& MonsterDataArray() { return Config().monster.dataArray; }
    static const auto& ItemsDataArray() { return Config().item.dataArray; }
    static const auto& SkillBattleDataArray() { return Config().skillBattle.dataArray; }
    static const auto& SkillTalentDataArray() { return Config().skillTalent.dataArray; }
    static const auto& EfTypeDataArray() { return Config().efType.dataArray; }
    static const auto& StatsDataArray() { return Config().stats.dataArray; }
    static const auto& AchievementDataArray() { return Config().achievement.dataArray; }
    static const auto& LoginBonusDataArray() { return Config().loginBonus.dataArray; }
    static const auto& InfoDataArray() { return Config().info.dataArray; }
    static const auto& SpiritDropDataArray() { return Config().spiritDrop.dataArray; }
    static const auto& SpiritNameDataArray() { return Config().spiritName.dataArray; }
    static const auto& SpiritStatusDataArray() { return Config().spiritStatus.dataArray; }
    static const auto& DiaryList() { return Config().diary.dataArray; }
    static const auto& PayPackList() { return Config().payPack.dataArray; }

    // The rows by key: `StageDataDict()[id]` throws for a missing one, `Find(id)` gives none.
    static const auto& AreaDataDict() { return DesignData::Get().area; }
    static const auto& StageDataDict() { return DesignData::Get().stage; }
    static const auto& MonsterDataDict() { return DesignData::Get().monster; }
    static const auto& ItemsDataDict() { return DesignData::Get().item; }
    static const auto& SkillBattleDataDict() { return DesignData::Get().skillBattle; }
    static const auto& SkillTalentDataDict() { return DesignData::Get().skillTalent; }
    static const auto& EfTypeDataDict() { return DesignData::Get().efType; }
    static const auto& StatsDataDict() { return DesignData::Get().stats; }
    static const auto& AchievementDataDict() { return DesignData::Get().achievement; }
    static const auto& LoginBonusDataDict() { return DesignData::Get().loginBonus; }
    static const auto& InfoDataDict() { return DesignData::Get().info; }
    static const auto& SpiritDropDataDict() { return DesignData::Get().spiritDrop; }
    static const auto& SpiritNameDataDict() { return DesignData::Get().spiritName; }
    static const auto& SpiritStatusDataDict() { return DesignData::Get().spiritStatus; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    static Routine WaitAndStart();

    inline static RunStatic<Ref<GameManager>> instance;
    inline static RunStatic<float> _playSessionTime; // game seconds not yet reported
};

} // namespace Vellmor
