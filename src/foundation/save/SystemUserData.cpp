/*
 * Reads and writes times, statistics, volumes and progress flags in the shared in-memory save
 * file. Most getters supply their own fallback, so callers need not check whether a key exists.
 * The two game times fall back to the synchronised clock, while the save time falls back to the
 * device's clock. Setters change memory only, and UserData::Save later brings the values to the
 * disk.
 */
#include "foundation/save/SystemUserData.h"

#include "foundation/Host.h"
#include "foundation/TimeSync.h"
#include "platform/Format.h"

namespace Vellmor::Core {
namespace {

// Applies to each volume until one is stored. On a device without a readable save, volumes kept in
// the preferences are put into the file first and win over it.
constexpr float kDefaultVolume = 0.6f;

SaveFile& File() { return UserData::data(); }

// The clock is asked only when needed, since it complains before it is synchronised.
DateTime TimeOrNow(std::string_view key) {
    // TryLoad keeps the clock call out of the argument list; as a fallback passed to Load,
    // UtcNow() would run on every call.
    const auto saved = File().TryLoad<DateTime>(key);
    // The current time is returned but not stored, so until the setter runs, two calls can give
    // different times.
    return saved ? *saved : TimeSync::UtcNow();
}

} // namespace

DateTime SystemUserData::GameStartTime() { return TimeOrNow(SAVE_KEY_START_TIME); }
void SystemUserData::SetGameStartTime(DateTime time) { File().Save(SAVE_KEY_START_TIME, time); }

DateTime SystemUserData::GameQuitTime() { return TimeOrNow(SAVE_KEY_QUIT_TIME); }
void SystemUserData::SetGameQuitTime(DateTime time) { File().Save(SAVE_KEY_QUIT_TIME, time); }

// The fallback is an ordinary argument, so the device's clock is read even when a time is stored.
std::string SystemUserData::SaveTime() { return File().Load(SAVE_KEY_SAVE_TIME, Host::Get().Clock().Now().ToString()); }
void SystemUserData::SetSaveTime(std::string_view text) { File().Save(SAVE_KEY_SAVE_TIME, text); }

SystemUserData::Counts SystemUserData::Stats() { return File().Load<Counts>(SAVE_KEY_STATS); }
void SystemUserData::SetStats(const Counts& stats) { File().Save(SAVE_KEY_STATS, stats); }

// The map comes back by value: to count a kill, load it, change the copy and pass the whole map to
// the setter.
SystemUserData::Counts SystemUserData::MonsterStatistics() { return File().Load<Counts>(SAVE_KEY_MONSTERSTATISTICS); }
void SystemUserData::SetMonsterStatistics(const Counts& kills) { File().Save(SAVE_KEY_MONSTERSTATISTICS, kills); }

float SystemUserData::BgmVolume() { return File().Load(SAVE_KEY_BGM_VOLUME, kDefaultVolume); }
void SystemUserData::SetBgmVolume(float volume) { File().Save(SAVE_KEY_BGM_VOLUME, volume); }

float SystemUserData::SfxVolume() { return File().Load(SAVE_KEY_SFX_VOLUME, kDefaultVolume); }
void SystemUserData::SetSfxVolume(float volume) { File().Save(SAVE_KEY_SFX_VOLUME, volume); }

int SystemUserData::LoadAchievementProgress(std::string_view key) {
    return File().Load(Format(SAVE_KEY_ACHIEVEMENT_PROGRESS, key), 0);
}
void SystemUserData::SaveAchievementProgress(std::string_view key, int progress) {
    File().Save(Format(SAVE_KEY_ACHIEVEMENT_PROGRESS, key), progress);
}

// Key "kill" with index 2 reads "Achievement/kill/rewardGotten_2", so each reward of an
// achievement has its own flag, false until stored.
bool SystemUserData::LoadAchievementRewardFlag(std::string_view key, int index) {
    return File().Load(Format(SAVE_KEY_ACHIEVEMENT_REWARD_FLAG, key, index), false);
}
void SystemUserData::SaveAchievementRewardFlag(std::string_view key, int index, bool gotten) {
    File().Save(Format(SAVE_KEY_ACHIEVEMENT_REWARD_FLAG, key, index), gotten);
}

int SystemUserData::AdCount() { return File().Load(SAVE_KEY_AD_COUNT, 0); }
void SystemUserData::SetAdCount(int count) { File().Save(SAVE_KEY_AD_COUNT, count); }

OrderedSet<std::string> SystemUserData::LoadReadDiary() { return File().Load<OrderedSet<std::string>>(SAVE_KEY_Diary); }
void SystemUserData::SaveReadDiary(const OrderedSet<std::string>& readDiaries) {
    File().Save(SAVE_KEY_Diary, readDiaries);
}

bool SystemUserData::LoadReadTutorial(int i) { return File().Load(Format(SAVE_KEY_TUTORIALF, i), false); }
void SystemUserData::SaveReadTutorial(int i, bool isRead) { File().Save(Format(SAVE_KEY_TUTORIALF, i), isRead); }

// Separate from the flags of the single tutorials: setting it marks none of them as read.
bool SystemUserData::IsSkipTutorial() { return File().Load(SAVE_KEY_TUTORIAL_SKIP, false); }
void SystemUserData::SetIsSkipTutorial(bool skip) { File().Save(SAVE_KEY_TUTORIAL_SKIP, skip); }

} // namespace Vellmor::Core
