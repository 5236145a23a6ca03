#include "app/components/Components.h"
#include "rewards/mail/MailBtnUiController.h"
#include "rewards/mail/MailDetailsPanelUiController.h"
#include "rewards/mail/MailPageUiController.h"
#include "rewards/story/AnnouncementPanelUiController.h"
#include "rewards/story/StoryPanelUiController.h"

namespace Vellmor {

void AddRewardComponents(ComponentRegistry& registry) {
    registry.Add<Controllers::Mail::MailBtnUiController, Controllers::Mail::MailPageUiController,
                 Controllers::Mail::MailDetailsPanelUiController>();
    registry.Add<Controllers::Story::StoryPanelUiController, Controllers::AnnouncementPanelUiController>();
}

} // namespace Vellmor
