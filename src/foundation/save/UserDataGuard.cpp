// The guard of UserData: talents and cleared stages only ever grow, so a save that has fewer than the disk is a fault.

#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/save/MapUserData.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "stages/BaseStage.h"

namespace Vellmor {
namespace {

using Core::MapUserData;
using Talents = OrderedMap<std::string, int>;
using Stages = OrderedSet<std::string>;

constexpr std::string_view kTalentsKey = "Hero/Mastered Talents";

// What memory has lost against the disk; empty when nothing.
std::string Loss(const Talents& disk, const Talents& memory) {
    for (const auto& [key, level] : disk) {
        const int* now = memory.Find(key);
        if (!now) return "缺失天赋 " + key;
        if (*now < level) return Format("天赋{0}值变少,{1}=>{2}", key, level, *now);
    }
    return {};
}

std::string Loss(const Stages& disk, const Stages& memory) {
    for (const std::string& id : disk) {
        if (!memory.Contains(id)) return "缺失通关信息 " + id;
    }
    return {};
}

// The hero and the stages get it back too, or their next save would lose it again.
void PutBack(const Talents& talents) {
    UserData::data().Save(kTalentsKey, talents);
    if (const auto hero = Core::Creatures::Hero::Instance()) {
        for (const auto& [key, level] : talents) hero->_masteredTalents.Set(key, level);
        hero->Save();
    }
}

void PutBack(const Stages& stages) {
    Modules::Map::BaseStage::ClearedStages() = stages;
    Modules::Map::BaseStage::Save();
}

enum class Verdict { NothingToCompare, Kept, Lost };

template <class Progress>
Verdict Compare(const SaveFile& disk, std::string_view key, std::string& info) {
    const auto onDisk = disk.TryLoad<Progress>(key);
    const auto inMemory = UserData::data().TryLoad<Progress>(key);
    if (!onDisk || !inMemory) return Verdict::NothingToCompare;
    const std::string loss = Loss(*onDisk, *inMemory);
    if (loss.empty()) return Verdict::Kept;
    info = loss;
    PutBack(*onDisk);
    return Verdict::Lost;
}

} // namespace

bool UserData::AllowSaveInLocal(std::string& info) {
    info = "normal";
    if (DiskIsAnotherGame()) return true;
    const SaveFile disk = SaveFile::Open(Host::Get().Data(), DefaultSaveFileName);
    const Verdict talents = Compare<Talents>(disk, kTalentsKey, info);
    if (talents != Verdict::Kept) return talents == Verdict::NothingToCompare;
    return Compare<Stages>(disk, MapUserData::SAVE_KEY_CLEARED_STAGES, info) != Verdict::Lost;
}

} // namespace Vellmor
