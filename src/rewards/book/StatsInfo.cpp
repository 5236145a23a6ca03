/*
 * Shows the name and current value of one statistic, looked up by node name. Name and value
 * refresh separately, as one depends on the language and the other on the counters.
 */
#include "rewards/book/StatsInfo.h"

#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "rewards/records/StatsManager.h"

namespace Vellmor::UI {

using Core::StatsManager;

// It listens only while it is shown, since the counters change with every hit.
void StatsInfo::OnShow() {
    StatsManager::OnUpdate.Add(this, &StatsInfo::UpdateData);
    LocalizationManager::OnLanguageChange.Add(this, &StatsInfo::UpdateName);
    UpdateName();
    UpdateData();
}

void StatsInfo::OnHide() {
    StatsManager::OnUpdate.Remove(this);
    LocalizationManager::OnLanguageChange.Remove(this);
}

void StatsInfo::UpdateName() { descText->SetText(GameManager::StatsDataDict()[Name()].Name()); }

void StatsInfo::UpdateData() {
    const int value = StatsManager::CurrentStats().Get(Name());
    // This one statistic is a number of seconds split into hours, minutes and seconds: 3725
    // becomes 1:2:5.
    dataText->SetText(Name() == "Stats_1" ? Format("{0}:{1}:{2}", value / 3600, value % 3600 / 60, value % 60)
                                          : ToText(value));
}

} // namespace Vellmor::UI
