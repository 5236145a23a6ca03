// The hero's birth, and his keys in the save file.

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "growth/skill/SkillManager.h"
#include "platform/Format.h"
#include "rewards/bonus/SubBonus.h"

namespace Vellmor::Core::Creatures {

void Hero::Initialize() {
    for (const auto& row : GameManager::SkillTalentDataArray()) _masteredTalents.Set(row.key, 0);
    _masteredTalents.Set("tl-level", 1);
    // A save from before the first hero was written has nobody to continue with.
    if (*GameManager::IsNewGame || !UserData::data().KeyExists("Hero/Lv")) {
        strRate = comRate = dexRate = intRate = 1;
        Level = 1;
        Born();
    }
    if (!*GameManager::IsNewGame) Load();
    isInitialized = true;
}

void Hero::Born() {
    Level = std::max(1, Trunc(GetTalentValue("tl-defalt-lv") * static_cast<float>(Level) / 100));
    Skp = SaturatingAdd(Level, SubBonus::StaySkp()) - 1; // paid packs keep their skill points through rebirth
    Exp = 0;
    isAutoSkillMee1 = isAutoSkillMee2 = isAutoSkillBall1 = isAutoSkillBall2 = true;
    _masteredSkills.Clear();
    SkillPower = 0; // the skills are forgotten, and learning them again adds their power again
    Modules::Skill::SkillManager::OnResetAllSkills();
    _masteredSkills.Add("mee1");
    _conflictedSkills.Clear();
    Modules::Skill::SkillManager::OnRefreshAllSkills();
    SetMassForSkill();
}

template <class Visit>
void Hero::ForEachSavedField(Visit visit) {
    visit("Hero/strRate", strRate);
    visit("Hero/comRate", comRate);
    visit("Hero/dexRate", dexRate);
    visit("Hero/intRate", intRate);
    visit("Hero/Lv", Level);
    visit("Hero/Skp", Skp);
    visit("Hero/Exp", Exp);
    visit("Hero/isAutoSkillMee1", isAutoSkillMee1);
    visit("Hero/isAutoSkillMee2", isAutoSkillMee2);
    visit("Hero/isAutoSkillBall1", isAutoSkillBall1);
    visit("Hero/isAutoSkillBall2", isAutoSkillBall2);
    visit("Hero/Gold", Gold);
    visit("Hero/Crystal", Crystal);
    visit("Hero/Leaf", Leaf);
    visit("Hero/Soul", Soul);
    visit("Hero/NextLeafDataTime", _getNextLeafDataTime);
    visit("Hero/ResetWatchAdToGetLeafDataTime", _checkResetWatchAdToGetLeafDataTime);
    visit("Hero/WatchAdToGetLeafTimes", _watchAdToGetLeafTimes);
    visit("Hero/Mastered Skills", _masteredSkills);
    visit("Hero/Conflicted Skills", _conflictedSkills);
    OrderedSet<std::string> unlocked = UnlockedSkills(); // for whoever reads the file; the scrolls decide it
    visit("Hero/Unlocked Skills", unlocked);
    visit("Hero/Mastered Talents", _masteredTalents);
    visit("Hero/Skill Power", SkillPower);
    visit("Hero/Weapon Value", ValueFromWeapon);
    visit("Hero/Armor Value", ValueFromArmor);
    visit("Hero/Accessory Value", ValueFromAccessory);
}

void Hero::Save() {
    if (!isInitialized) return;
    ForEachSavedField([]<class T>(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, EffectValues>) {
            UserData::data().Save(key, std::vector(value.begin(), value.end()));
        } else {
            UserData::data().Save(key, value);
        }
    });
}

void Hero::Load() {
    ForEachSavedField([]<class T>(std::string_view key, T& value) {
        const SaveFile& file = UserData::data();
        if constexpr (std::is_same_v<T, EffectValues>) {
            const auto saved = file.Load<std::vector<int>>(key);
            std::copy_n(saved.begin(), std::min(saved.size(), value.size()), value.begin());
        } else if constexpr (std::is_same_v<T, decltype(_masteredTalents)>) {
            // Merged, so that a talent added to the table since is there as well.
            for (const auto& [talent, level] : file.Load<T>(key)) value.Set(talent, level);
        } else {
            value = file.Load<T>(key, value);
        }
    });
    MendImpossibleValues();
}

// A hero without hit points could never fight his way back, so what no game can have written is not taken as it is.
void Hero::MendImpossibleValues() {
    const auto atLeast = [](auto& value, auto least) {
        if (value >= least) return;
        Log::Warning(Format("The saved hero holds the impossible value {0}; {1} is used instead", value, least));
        value = least;
    };
    atLeast(Level, 1);
    for (int* amount : {&Exp, &Skp, &Gold, &Crystal, &Soul, &Leaf}) atLeast(*amount, 0);
    for (float* rate : {&strRate, &comRate, &dexRate, &intRate}) atLeast(*rate, 0.0f);
    for (auto& [talent, level] : _masteredTalents) atLeast(level, 0);
}

void Hero::SaveTempPropertiesForReborn() {
    SaveFile& file = UserData::data();
    file.Save("Hero/strRateTemp", strRate);
    file.Save("Hero/comRateTemp", comRate);
    file.Save("Hero/dexRateTemp", dexRate);
    file.Save("Hero/intRateTemp", intRate);
    file.Save("Hero/soulTemp", Soul);
    file.Save("Hero/Talent", _masteredTalents);
}

} // namespace Vellmor::Core::Creatures
