/*
 * Holds the list of owned spirits, fills it from the save file and adds newly won ones through a
 * pop-up. New spirits are saved as they are made but join the list only when their pop-up is
 * disabled, after which OnNewSpirit is raised. Until then the pop-up's handlers share ownership of
 * them. The list and the save file are separate, so a change to one does not carry over to the
 * other.
 */
#include "village/spirits/SpiritsController.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/DisableListener.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "village/spirits/SpiritViews.h"

namespace Vellmor {

// The pointer is borrowed from the list and may dangle once the spirit is removed; null means no
// such key.
SpiritModel* SpiritsController::GetModel(std::string_view key) {
    for (const auto& spirit : *_models) {
        if (spirit->Key() == key) return spirit.get();
    }
    return nullptr;
}

// Gives 0 while there is no hero; a fractional talent value is cut down to a whole number.
int SpiritsController::maxAmount() {
    const auto hero = Core::Creatures::Hero::Instance();
    return hero ? Trunc(hero->GetTalentValue("tl-spirit-max", 1, false)) : 0;
}

// Matches by address, not by key, so a preview or copy removes nothing. The saved record stays
// until SpiritModel::Delete. The reference may be dead afterwards if the list was the last owner.
void SpiritsController::Remove(const SpiritModel& spirit) {
    std::erase_if(*_models, [&](const auto& owned) { return owned.get() == &spirit; });
}

void SpiritsController::OnFirstFrame() {
    // Only the first controller takes the place of instance and loads the list.
    if (*instance) return;
    instance = this;
    Models loaded;
    for (const std::string& key : UserData::data().GetKeys()) {
        if (!key.starts_with("Spirit/")) continue;
        auto spirit = std::make_shared<SpiritModel>();
        spirit->Load(key);
        loaded.push_back(std::move(spirit));
    }
    *_models = std::move(loaded);
}

// Turns a failed creation into a log line and a null result, so one bad drop does not stop the
// rest of the batch.
std::shared_ptr<SpiritModel> SpiritsController::Create(const std::string& dropKey, const std::string& place,
                                                       int index) {
    try {
        auto spirit = std::make_shared<SpiritModel>();
        spirit->Create(dropKey, place, index);
        return spirit;
    } catch (const std::exception& error) {
        Log::Error(Format("{0},{1},{2},{3}", error.what(), dropKey, place, index));
        return nullptr;
    }
}

void SpiritsController::OpenGetPop(int count, const std::string& dropKey, const std::string& place,
                                   std::function<void()> onClosed) {
    Models made;
    for (int i = 0; i < count; ++i) {
        // Failures are left out, so the pop-up may show fewer than `count`. The index goes into
        // each key and keeps the batch apart.
        if (auto spirit = Create(dropKey, place, i)) made.push_back(std::move(spirit));
    }
    OpenPopup(exStagePopup, std::move(made), std::move(onClosed));
}

void SpiritsController::OpenRandomGetPop(int count) { OpenRandomGetPop(MakeRandom(count)); }

SpiritsController::Models SpiritsController::MakeRandom(int count) {
    Models made;
    for (int i = 0; i < count; ++i) {
        auto spirit = std::make_shared<SpiritModel>();
        // Rarity 0 to 2 gives one to three effects.
        spirit->CreateTest(Random::Range(0, 3), i, PackOrigin());
        made.push_back(std::move(spirit));
    }
    return made;
}

std::string SpiritsController::PackOrigin() {
    return Format(Localize::Txt("Spirit_Format_FromPack"), Localize::Txt("SalePack_1"));
}

void SpiritsController::OpenRandomGetPop(Models made) { OpenPopup(bonusPopup, std::move(made), {}); }

void SpiritsController::OpenPopup(const Prefab& popup, Models made, std::function<void()> onClosed) {
    Node& window = Instantiate(popup, &Modal::ModalCanvasTrans());
    Modal::Open(window, true, true);
    auto& view = window.Need<SpiritRewardPopUp>();
    // The handler's copy of `made` keeps the spirits alive while the window is open; the raw
    // pointers in `shown` rely on it.
    DisableListener::On(window).OnDisableEvent.Add(this, [made, onClosed](Node&) {
        Models joined = *_models;
        joined.insert(joined.end(), made.begin(), made.end());
        *_models = std::move(joined);
        // Raised after the list is replaced, so listeners already find the new spirits in it.
        OnNewSpirit();
        if (onClosed) onClosed();
    });
    std::vector<Sprite> icons;
    std::vector<SpiritModel*> shown;
    for (const auto& spirit : made) {
        icons.push_back(spirit->Icon());
        shown.push_back(spirit.get());
    }
    const Ref<Node> windowRef = window;
    view.OnClickIcon.Add(&view, [shown, &view](int i) {
        if (i < std::ssize(shown)) view.RefreshInfo(*shown[i]);
    });
    view.OnClickClose.Add(&view, [windowRef] {
        if (windowRef) Modal::Close(*windowRef);
    });
    view.Init(icons, shown);
    // Matches the first cell, which Init has marked.
    if (!shown.empty()) view.RefreshInfo(*shown.front());
}

// Joins the list directly, with no pop-up and no OnNewSpirit.
void SpiritsController::AddCheatSpirit(int rarity, int index) {
    auto spirit = std::make_shared<SpiritModel>();
    spirit->CreateTest(rarity, index);
    _models->push_back(std::move(spirit));
}

} // namespace Vellmor
