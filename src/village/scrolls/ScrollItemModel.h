#pragma once

#include <string>

#include "engine/core/Event.h"
#include "village/equipment/TimerItemModel.h"

namespace Vellmor {

// One scroll: a row of the item table that teaches a battle skill. It can be read once its stage is cleared; the
// reading costs gold once, takes real time and completes inside the first read of `RemainTime` after that time.
// Until then the skill stays locked.
class ScrollItemModel : public TimerItemModel {
public:
    static constexpr std::string_view SaveKeyF = "Shop/{0}";

    ScrollItemModel() = default;
    explicit ScrollItemModel(const std::string& key);

    int UgGoldAfterTalent() const;
    int RemainTime() override;
    bool IsLock() const override;
    Sprite Icon() const override;
    bool IsFirst() const override { return !isFinished; }
    bool IsEquip() const override { return false; }

    // Does nothing while a reading runs or once it is finished. Tests neither the lock nor the gold.
    void StartInterpret();
    bool CheckFinished();
    bool CheckSomethingNew();
    void UpdateLocalizeData();
    void Save();

    template <class V>
    void Fields(V& v) {
        v("isFinished", isFinished)("isUpgrading", isUpgrading)("beginTime", beginTime)("someThingNew", someThingNew);
    }

    bool isFinished = false;
    std::string key;
    std::string Name;
    std::string Desc; // of the skill taught
    std::string PreStage;
    std::string Scroll; // the battle skill taught

    // With the item key and the skill.
    inline static StaticEvent<const std::string&, const std::string&> OnUpgradeFinish;

private:
    int _ugGold = 0;
};

} // namespace Vellmor
