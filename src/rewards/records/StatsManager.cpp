/*
 * Holds the play counters and applies the counting rule of their table rows. Initialization must
 * run before the other functions, which work on the counters it loads. CounterUpdate clamps a
 * change, saves all counters and then raises OnUpdate.
 */
#include "rewards/records/StatsManager.h"

#include "foundation/boot/GameManager.h"
#include "foundation/save/SystemUserData.h"
#include "platform/Format.h"

namespace Vellmor::Core {

void StatsManager::Initialization() {
    currentStats = SystemUserData::Stats();
    // Indexing alone creates a missing counter at 0, so older saves gain newly added rows.
    for (const auto& row : GameManager::StatsDataArray()) (*currentStats)[row.key];
    for (auto& [key, counter] : *currentStats) counter = std::clamp(counter, 0, kLimit);
}

void StatsManager::CounterUpdate(std::string_view key, int value) {
    const auto* row = GameManager::StatsDataDict().Find(key);
    if (!row) throw std::runtime_error(Format("没有找到对应的统计Key：{0}", key));
    const bool addsUp = row->type == "GrandTotal";
    if (!addsUp && row->type != "Biggest") throw std::runtime_error(Format("没有找到Key:{0}的对应统计方式", key));

    int& counter = (*currentStats)[key];
    // A reading that is no new high is neither saved nor announced.
    if (!addsUp && counter >= value) return;
    counter = std::clamp(addsUp ? SaturatingAdd(counter, value) : value, 0, kLimit);
    SystemUserData::SetStats(*currentStats);
    OnUpdate();
}

void StatsManager::UpdateSpirit(int low, int mid, int high) {
    for (const auto& [key, count] : {std::pair{"Stats_51", low}, {"Stats_52", mid}, {"Stats_53", high}}) {
        // Passes the difference, for rows that add up: 5 stored and 2 wanted gives -3.
        CounterUpdate(key, SaturatingSubtract(count, currentStats->Get(key)));
    }
}

} // namespace Vellmor::Core
