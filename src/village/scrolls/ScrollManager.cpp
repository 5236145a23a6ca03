/*
 * Builds the scroll models on first use and answers questions over the whole list. The queries go
 * through Models, whose first call also adds the stage listener.
 */
#include "village/scrolls/ScrollManager.h"

#include "foundation/boot/GameManager.h"
#include "stages/BaseStage.h"

namespace Vellmor {

const std::vector<ScrollItemModel*>& ScrollManager::Models() {
    State& s = *state;
    if (s.built) return s.models;
    s.built = true;
    for (const auto& row : GameManager::ItemsDataArray()) {
        if (row.itemType != Spreadsheets::ItemType::Scroll) continue;
        // The unique_ptr keeps each model's address fixed while the vectors grow, so the raw
        // pointers stay valid.
        s.models.push_back(s.owned.emplace_back(std::make_unique<ScrollItemModel>(row.key)).get());
    }
    // A stage's first clear marks the first scroll that it opens.
    Modules::Map::BaseStage::OnNewClearStage.Add([](const std::string& stage) {
        for (ScrollItemModel* model : state->models) {
            if (model->PreStage == stage) {
                model->someThingNew = true;
                return;
            }
        }
    });
    return s.models;
}

bool ScrollManager::HasUpdate() {
    for (const ScrollItemModel* model : Models()) {
        // A reading past its time still counts until some call of RemainTime completes it.
        if (model->isUpgrading) return true;
    }
    return false;
}

bool ScrollManager::HasSomethingNew() {
    for (ScrollItemModel* model : Models()) {
        if (model->CheckSomethingNew()) return true;
    }
    return false;
}

OrderedSet<std::string> ScrollManager::lockedScrollSkills() {
    OrderedSet<std::string> locked;
    for (ScrollItemModel* model : Models()) {
        if (!model->CheckFinished()) locked.Add(model->Scroll);
    }
    return locked;
}

} // namespace Vellmor
