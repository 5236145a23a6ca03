#pragma once

#include "engine/Engine.h"

namespace Vellmor::Controllers::Mail {

// The mail button of the top bar, with its badge for mail that the player has not seen listed.
class MailBtnUiController : public Component {
public:
    void OpenWithPrefab(const Prefab& page);

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void CheckNewMail();

    Ref<Node> badge;
    Prefab mailPage;
};

} // namespace Vellmor::Controllers::Mail
