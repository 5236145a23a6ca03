#pragma once

#include <optional>

#include "engine/Engine.h"
#include "foundation/tables/Enums.h"

namespace Vellmor::Modules::Book {

// The book's list of achievements, filtered by type, with the claimable ones first and the finished ones last.
class AchievementUI : public Component {
public:
    void Wire(Fields& fields) override;

    Ref<Node> content;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { allToggle->SetOn(true); }
    void OnFrame() override;
    void AchievementFactory();
    void SortAchievement();

    Ref<Toggle> allToggle;
    std::array<Ref<Toggle>, 4> typeToggles; // by `AchievementType`
    Ref<ScrollView> list;
    std::optional<Spreadsheets::AchievementType> curType; // none: all
    bool unsorted = false;
};

} // namespace Vellmor::Modules::Book
