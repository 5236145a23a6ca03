/*
 * Registers the components declared under rewards/book and rewards/records, as one of the lists
 * that AddGameComponents joins; a type that is renamed or removed there fails to compile here.
 */
#include "app/components/Components.h"
#include "rewards/book/AchievementInfo.h"
#include "rewards/book/AchievementUI.h"
#include "rewards/book/BookManager.h"
#include "rewards/book/DiaryCtrl.h"
#include "rewards/book/Illustrations.h"
#include "rewards/book/StatsInfo.h"
#include "rewards/records/AchievementManager.h"
#include "rewards/records/StatsManager.h"

namespace Vellmor {

void AddBookComponents(ComponentRegistry& registry) {
    registry.Add<Core::StatsManager, Core::AchievementManager, BookManager, Modules::Book::AchievementUI>();
    registry.Add<UI::AchievementInfo, UI::StatsInfo, UI::Illustrations, UI::DiaryCtrl>();
}

} // namespace Vellmor
