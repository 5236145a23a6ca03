/*
 * Shows one mail, marks it as opened in the save and pays out its attachments on a click.
 * Initialize sets the key and the slots that the other methods work with, so it has to run before
 * a button is used. A claim is remembered under the mail's key plus a suffix, and a later panel
 * for the same mail then starts with the button already locked.
 */
#include "rewards/mail/MailDetailsPanelUiController.h"

#include "combat/creatures/Hero.h"
#include "foundation/AudioManager.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/UserData.h"
#include "rewards/mail/MailPageUiController.h"

namespace Vellmor::Controllers::Mail {
namespace {

constexpr const char* kBadAttachment = "没有定义的附件类型！";
constexpr const char* kReason = "邮件";

enum class Kind { Gold, Crystal, Soul };

std::optional<Kind> FindKind(std::string_view type) {
    if (type == "gold") return Kind::Gold;
    if (type == "crystal") return Kind::Crystal;
    if (type == "soul") return Kind::Soul;
    return std::nullopt;
}

Kind KindOf(std::string_view type) {
    if (const auto kind = FindKind(type)) return *kind;
    throw std::invalid_argument(kBadAttachment);
}

bool IsEmpty(const Slot& slot) { return slot.type.empty(); }

// An empty slot passes whatever its value is. A slot of "gold" with 0 passes too, while "gold"
// with -5 or an unknown type fails and keeps the attachments of the whole mail hidden.
bool IsSound(const Slot& slot) { return IsEmpty(slot) || (FindKind(slot.type) && slot.value >= 0); }

} // namespace

void MailDetailsPanelUiController::Initialize(const Mail& mail) {
    _statusKey = mail.key;
    UserData::data().Save(_statusKey, MailState::Opened);
    title->SetOutsideText(mail.title);
    content->SetOutsideText(mail.content);

    slots = SlotsOf(mail);
    attachment->Hide();
    if (TimeSync::UtcNow() > mail.GetBonusExpireDate() || std::ranges::all_of(slots, IsEmpty)) return;
    // All or nothing: a grant that broke off halfway could be taken again.
    if (!std::ranges::all_of(slots, IsSound)) return Log::Error(kBadAttachment);

    attachment->Show();
    ShowSlot(*slot1, slots[0]);
    ShowSlot(*slot2, slots[1]);
    ShowSlot(*slot3, slots[2]);
    if (UserData::data().Load(ReceiveKey(), false)) return SetButtonReceived();
    confirm->onClick.Add(this, &MailDetailsPanelUiController::TakeAttachments);
}

void MailDetailsPanelUiController::DeleteMail() {
    // The state is written before Close, because Close has the page rebuild its list from the
    // save, and a mail still stored as opened would be listed again.
    UserData::data().Save(_statusKey, MailState::Deleted);
    Close();
}

void MailDetailsPanelUiController::Close() {
    if (auto* page = GetNode().GetInParents<MailPageUiController>()) page->ShowMailList();
    GetNode().Hide();
}

Sprite MailDetailsPanelUiController::GetAttachmentIcon(std::string_view type) const {
    // The sprites must stand in the order of Kind, whose value is the index: "crystal" gives 1 and
    // so the second sprite.
    return std::array{gold, crystal, soul}[static_cast<size_t>(KindOf(type))];
}

void MailDetailsPanelUiController::GetAttachment(std::string_view type, int value) {
    // Resolved before the hero is looked up, so an unknown type throws even while there is no
    // hero.
    const Kind kind = KindOf(type);
    const auto hero = Core::Creatures::Hero::Instance();
    if (!hero) return;
    switch (kind) {
    case Kind::Gold: return hero->AddGold(value);
    case Kind::Crystal: return hero->AddCrystal(value, kReason);
    case Kind::Soul: return hero->AddSoul(value, kReason);
    }
}

void MailDetailsPanelUiController::Wire(Fields& fields) {
    fields("title", title)("content", content)("confirm", confirm)("attachment", attachment);
    fields("slot1", slot1)("slot2", slot2)("slot3", slot3)("gold", gold)("crystal", crystal)("soul", soul);
    fields.Action("DeleteMail", [this] { DeleteMail(); }).Action("Close", [this] { Close(); });
}

void MailDetailsPanelUiController::ShowSlot(Node& view, const Slot& slot) const {
    if (IsEmpty(slot)) return;
    view.Child(0).Child(0).Need<Image>().sprite = GetAttachmentIcon(slot.type);
    view.Need<Text>("Value").SetText(std::to_string(slot.value));
    view.Show();
}

void MailDetailsPanelUiController::TakeAttachments() {
    // The claim is saved and the button locked before the first grant, so a payout that breaks off
    // cannot be started again by another click.
    UserData::data().Save(ReceiveKey(), true);
    SetButtonReceived();
    for (const Slot& slot : slots) {
        if (!IsEmpty(slot)) GetAttachment(slot.type, slot.value);
    }
}

void MailDetailsPanelUiController::SetButtonReceived() {
    confirm->SetLabel(Localize::Txt("Mail_Received"));
    confirm->SetInteractable(false);
    Core::AudioManager::PlaySfx(confirm->GetNode().Need<AudioSource>());
}

} // namespace Vellmor::Controllers::Mail
