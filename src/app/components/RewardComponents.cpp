/*
 * Registers the components declared under rewards apart from those of the book and the records,
 * which AddBookComponents lists: mail, story, bonuses, tutorials and hints.
 */
#include "app/components/Components.h"
#include "rewards/bonus/BonusPopUp.h"
#include "rewards/bonus/LoginBonus.h"
#include "rewards/bonus/LoginBonusManager.h"
#include "rewards/bonus/MoneyTree.h"
#include "rewards/bonus/PackPanels.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "rewards/bonus/Vip.h"
#include "rewards/hints/RedPointManager.h"
#include "rewards/mail/MailBtnUiController.h"
#include "rewards/mail/MailDetailsPanelUiController.h"
#include "rewards/mail/MailPageUiController.h"
#include "rewards/story/AnnouncementPanelUiController.h"
#include "rewards/story/StoryPanelUiController.h"
#include "rewards/tutorials/TutorialsLogView.h"
#include "rewards/tutorials/TutorialsManager.h"

namespace Vellmor {

void AddRewardComponents(ComponentRegistry& registry) {
    registry.Add<Controllers::Mail::MailBtnUiController, Controllers::Mail::MailPageUiController,
                 Controllers::Mail::MailDetailsPanelUiController>();
    registry.Add<Controllers::Story::StoryPanelUiController, Controllers::AnnouncementPanelUiController>();
    // SubBonus alone is a component type, while Controllers::SubBonus is a scope that holds two
    // others. Opening Controllers with a using directive here would make the plain name ambiguous.
    registry.Add<SubBonus, Controllers::SubBonus::SubBonusUi, Controllers::SubBonus::SubBonusUiController, BonusPopUp>();
    registry.Add<Vip, FirstPay, SalePack, MoneyTree, Managers::LoginBonusManager>();
    registry.Add<UI::LoginBonus, UI::LoginBonusIcon, UI::LoginBonusBtn>();
    // LockBtnUiView has no include of its own name above; it arrives through another header, so an
    // include that looks unneeded may be what supplies it.
    registry.Add<TutorialsManager, TutorialsLogView, LockBtnUiView>();
    registry.Add<RedPointManager>();
}

} // namespace Vellmor
