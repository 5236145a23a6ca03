#pragma once

#include "engine/Engine.h"
#include "foundation/Singleton.h"
#include "rewards/book/DiaryModel.h"

namespace Vellmor::UI {

// The book's diary tab: the unlocked pages, unread ones first and then the newest, with the top one open.
class DiaryCtrl : public Singleton<DiaryCtrl> {
public:
    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void SortUnlockGo();
    void ShowDiary(DiaryModel& model);

    Ref<ToggleGroup> pagesGroup;
    Prefab pageGo;
    Ref<Text> title, text;
    std::vector<DiaryModel> models;
    DiaryModel* open = nullptr;
};

} // namespace Vellmor::UI
