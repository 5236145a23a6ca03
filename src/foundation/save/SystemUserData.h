/*
 * Gives typed access to general game data that lies under string keys in the shared save file. The
 * constants are the stored names, so changing one cuts the game off from values in existing saves.
 * Some of them are also written out as literals in UserData.cpp, which does not use this class.
 * The methods are static pairs of getter and setter over that one file and share no other state.
 */
#pragma once

#include "foundation/save/UserData.h"

namespace Vellmor::Core {

// Typed names for the save keys of times, volumes and statistics. All of it is the in-memory file.
class SystemUserData {
public:
    using Counts = OrderedMap<std::string, int>;

    static constexpr std::string_view SAVE_KEY_START_TIME = "Time/GameStartTime";
    static constexpr std::string_view SAVE_KEY_QUIT_TIME = "Time/GameQuitTime";
    // UserData::DataCheck reads this key by its literal text to return the save time of a
    // recovered copy, so both must change together.
    static constexpr std::string_view SAVE_KEY_SAVE_TIME = "Time/SaveTime";
    static constexpr std::string_view SAVE_KEY_STATS = "Stats";
    static constexpr std::string_view SAVE_KEY_MONSTERSTATISTICS = "MonsterStatistics";
    // This key and the next also stand as literals in the settings list of UserData.cpp. Renamed
    // only here, the volumes would no longer be kept when the player leaves from the title page.
    static constexpr std::string_view SAVE_KEY_BGM_VOLUME = "AudioSetting/BgmVolume";
    static constexpr std::string_view SAVE_KEY_SFX_VOLUME = "AudioSetting/SfxVolume";
    static constexpr std::string_view SAVE_KEY_ACHIEVEMENT_PROGRESS = "Achievement/{0}/progress";
    static constexpr std::string_view SAVE_KEY_ACHIEVEMENT_REWARD_FLAG = "Achievement/{0}/rewardGotten_{1}";
    static constexpr std::string_view SAVE_KEY_AD_COUNT = "AdCount";
    static constexpr std::string_view SAVE_KEY_Diary = "Diary";
    // Tutorial 3 has the key "Tutorial/isClear_3"; the methods call the same flag "read".
    static constexpr std::string_view SAVE_KEY_TUTORIALF = "Tutorial/isClear_{0}";
    static constexpr std::string_view SAVE_KEY_TUTORIAL_SKIP = "Tutorial/isSkip";

    // Synchronised times; now when the save has none.
    static DateTime GameStartTime();
    static void SetGameStartTime(DateTime time);
    static DateTime GameQuitTime();
    static void SetGameQuitTime(DateTime time);
    // The device's time, as the save list shows it.
    static std::string SaveTime();
    static void SetSaveTime(std::string_view text);

    static Counts Stats();
    static void SetStats(const Counts& stats);
    static Counts MonsterStatistics();
    static void SetMonsterStatistics(const Counts& kills);

    // Volumes pass through as they are, without clamping, so the caller keeps them in range.
    static float BgmVolume();
    static void SetBgmVolume(float volume);
    static float SfxVolume();
    static void SetSfxVolume(float volume);

    // Keys of earlier versions of achievements, the diary and the tutorials.
    static int LoadAchievementProgress(std::string_view key);
    static void SaveAchievementProgress(std::string_view key, int progress);
    static bool LoadAchievementRewardFlag(std::string_view key, int index);
    static void SaveAchievementRewardFlag(std::string_view key, int index, bool gotten);
    // Zero when nothing is stored. The setter replaces the count and does not add to it.
    static int AdCount();
    static void SetAdCount(int count);
    static OrderedSet<std::string> LoadReadDiary();
    static void SaveReadDiary(const OrderedSet<std::string>& readDiaries);
    static bool LoadReadTutorial(int i);
    static void SaveReadTutorial(int i, bool isRead);
    static bool IsSkipTutorial();
    static void SetIsSkipTutorial(bool skip);
};

} // namespace Vellmor::Core
