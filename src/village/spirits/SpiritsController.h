#pragma once

#include <vector>

#include "engine/Engine.h"
#include "village/spirits/SpiritModel.h"

namespace Vellmor {

// Owns the player's spirits: loads them when the game scene starts, answers how many there are and may be, and hands
// out new ones through the two reward pop-ups. New spirits join the collection only when their pop-up closes.
//
// The exception stage's end pop-up calls `OpenGetPop` once its spirit bonus is granted, and the bonus window calls
// `OpenRandomGetPop` for a pack's spirits.
class SpiritsController : public Component {
public:
    using Models = std::vector<std::shared_ptr<SpiritModel>>;

    static SpiritsController* Instance() { return instance->Get(); }
    // Every owned spirit, in load order, new ones at the end.
    static Models& models() { return *_models; }
    // None for a key that no owned spirit has, as for one that was released.
    static SpiritModel* GetModel(std::string_view key);
    static int maxAmount();
    static int hasAmount() { return static_cast<int>(_models->size()); }
    static bool isFull() { return hasAmount() >= maxAmount(); }
    static void Remove(const SpiritModel& spirit);

    // Makes `count` spirits from the drop row `dropKey` (the won level's), named as found at `place` (the exception
    // stage's name), and shows them. Once the pop-up is hidden they join the collection, `OnNewSpirit` is raised and
    // `onClosed` runs: the exception stage passes what lets it go on to its next level or its end.
    void OpenGetPop(int count, const std::string& dropKey, const std::string& place, std::function<void()> onClosed);
    // `count` level-1 spirits of one to three random effects, added whatever the capacity.
    void OpenRandomGetPop(int count);
    // The same in two steps, for a paid pack: the spirits are made and written to the save at once, so that they reach
    // the disk with the purchase, and join the collection when the pop-up that shows them closes.
    static Models MakeRandom(int count);
    // Where a pack's spirit was got, in the language of now: only the journey packs hold spirits.
    static std::string PackOrigin();
    void OpenRandomGetPop(Models made);
    // A developer's spirit, added at once without pop-up or event.
    static void AddCheatSpirit(int rarity, int index);

    inline static StaticEvent<> OnNewSpirit;

    void Wire(Fields& fields) override { fields("exStagePopup", exStagePopup)("bonusPopup", bonusPopup); }

private:
    void OnFirstFrame() override;
    std::shared_ptr<SpiritModel> Create(const std::string& dropKey, const std::string& place, int index);
    void OpenPopup(const Prefab& popup, Models made, std::function<void()> onClosed);

    Prefab exStagePopup, bonusPopup;

    inline static RunStatic<Ref<SpiritsController>> instance;
    inline static RunStatic<Models> _models;
};

} // namespace Vellmor
