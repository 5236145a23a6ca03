#pragma once

#include "engine/Engine.h"
#include "rewards/mail/MailRules.h"

namespace Vellmor::Controllers::Mail {

// The list of the mails that the player may see now.
class MailPageUiController : public Component {
public:
    void ShowMailList();
    void Close() { GetNode().Destroy(); }

    void Wire(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void AddEntry(const Mail& mail, bool opened);

    Prefab mailPrefab;
    Prefab detailsPanel;
    Ref<Node> mailContent;
    Ref<Text> titleText;
    Ref<Node> emptyNote;
};

} // namespace Vellmor::Controllers::Mail
