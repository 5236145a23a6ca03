#pragma once

#include "engine/Engine.h"
#include "rewards/mail/MailRules.h"

namespace Vellmor::Controllers::Mail {

// One opened mail, with up to three attachments that the player takes once.
class MailDetailsPanelUiController : public Component {
public:
    void Initialize(const Mail& mail);
    void DeleteMail();
    void Close();

    // Both throw for a type other than "gold", "crystal" and "soul".
    Sprite GetAttachmentIcon(std::string_view type) const;
    static void GetAttachment(std::string_view type, int value);

    void Wire(Fields& fields) override;

private:
    void ShowSlot(Node& view, const Slot& slot) const;
    void TakeAttachments();
    void SetButtonReceived();
    std::string ReceiveKey() const { return _statusKey + std::string(AttachmentReceiveKey); }

    Ref<Text> title;
    Ref<Text> content;
    Ref<Button> confirm;
    Ref<Node> attachment;
    Ref<Node> slot1, slot2, slot3;
    Sprite gold, crystal, soul;

    std::string _statusKey;
    std::array<Slot, 3> slots;
};

} // namespace Vellmor::Controllers::Mail
