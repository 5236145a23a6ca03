/*
 * Builds the mail list from the fetched mails, the state saved for each and their date windows. A
 * click on an entry creates the details panel below this page's node; the panel looks upwards for
 * this page when it closes and calls ShowMailList again, so a changed state shows at once.
 */
#include "rewards/mail/MailPageUiController.h"

#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"
#include "rewards/mail/MailDetailsPanelUiController.h"
#include "services/web/WebServerManager.h"

namespace Vellmor::Controllers::Mail {

constexpr Color kOpenedTint{0.7f, 0.6f, 0.5f};

void MailPageUiController::ShowMailList() {
    // The old entries must be gone immediately, because the child count at the end decides on the
    // empty note and a leftover would keep it hidden.
    for (Node* entry : mailContent->Children()) entry->DestroyNow();
    for (const Mail& mail : Managers::WebServerManager::MailListData->Mails) {
        // Checked before the load below, which reads whatever the save holds under this key as a
        // MailState.
        if (!IsSafeMailKey(mail.key)) {
            Log::Warning(Format("[MailPageUiController](ShowMailList) No mail may have the key \"{0}\"", mail.key));
            continue;
        }
        const auto state = UserData::data().Load(mail.key, MailState::Unopened);
        if (state != MailState::Deleted && IsOffered(mail, TimeSync::UtcNow(), GameManager::RegisterTime())) {
            AddEntry(mail, state == MailState::Opened);
        }
    }
    emptyNote->SetShown(mailContent->ChildCount() == 0);
}

void MailPageUiController::Wire(Fields& fields) {
    fields("mailPrefab", mailPrefab)("detailsPanel", detailsPanel)("mailContent", mailContent);
    fields("titleText", titleText)("emptyNote", emptyNote).Action("Close", [this] { Close(); });
}

void MailPageUiController::OnFirstFrame() {
    ShowMailList();
    titleText->SetText(Localize::Txt("MailList_Title"));
}

void MailPageUiController::AddEntry(const Mail& mail, bool opened) {
    Node& entry = Instantiate(mailPrefab, mailContent);
    entry.Need<Text>("Text").SetOutsideText(mail.title);
    entry.At("Sealed").SetShown(!opened);
    entry.At("Opened").SetShown(opened);
    if (opened) entry.Need<Image>().color = kOpenedTint;
    // The handler keeps its own copy of the mail, so it does not depend on the list still holding
    // it at the click.
    entry.Need<Button>().onClick.Add(this, [this, mail] {
        Instantiate(detailsPanel, &GetNode()).Need<MailDetailsPanelUiController>().Initialize(mail);
    });
}

} // namespace Vellmor::Controllers::Mail
