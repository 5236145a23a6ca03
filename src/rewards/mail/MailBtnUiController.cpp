/*
 * Lights the badge when a new-mail event fires, or when the fetched list holds a key that the
 * saved list lacks; that comparison waits for firstGotten. Opening the page hides the badge and
 * saves the current list, which becomes the baseline for later comparisons.
 */
#include "rewards/mail/MailBtnUiController.h"

#include "foundation/save/UserData.h"
#include "foundation/screens/ViewManager.h"
#include "services/web/WebServerManager.h"

namespace Vellmor::Controllers::Mail {

using Managers::MailList;
using Managers::WebServerManager;

void MailBtnUiController::OpenWithPrefab(const Prefab& page) {
    ViewManager::OpenWithPrefab(page);
    badge->Hide();
    UserData::data().Save(WebServerManager::MailListKey, *WebServerManager::MailListData);
    UserData::data().Save(WebServerManager::MailLanguageKey, *WebServerManager::MailListLanguage);
}

void MailBtnUiController::Wire(Fields& fields) {
    fields("badge", badge)("mailPage", mailPage).Action("OpenMail", [this] { OpenWithPrefab(mailPage); });
}

void MailBtnUiController::OnCreate() {
    WebServerManager::OnGetNewMailAction.Add(this, [this] { badge->Show(); });
}

void MailBtnUiController::OnFirstFrame() {
    When([] { return *WebServerManager::firstGotten; }, [this] { CheckNewMail(); });
}

void MailBtnUiController::CheckNewMail() {
    const auto seen = UserData::data().TryLoad<MailList>(WebServerManager::MailListKey);
    const auto isNew = [&](const auto& mail) {
        return std::ranges::count(seen->Mails, mail.key, &Managers::Mail::key) == 0;
    };
    // The test for a missing saved list has to come first, since isNew dereferences it. Mails are
    // compared by key alone, so a new text under a known key lights nothing.
    if (!seen || std::ranges::any_of(WebServerManager::MailListData->Mails, isNew)) badge->Show();
}

} // namespace Vellmor::Controllers::Mail
