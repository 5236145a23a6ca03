#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vellmor {

// A fixed label: keeps the text beside it at one interface text, in the player's language.
class LocalizedText : public Component {
public:
    void Wire(Fields& fields) override;
    void SetKey(std::string key);

private:
    void OnCreate() override;
    void OnShow() override { UpdateText(); }
    void UpdateText();

    std::string textKey; // empty: the text is left alone
};

} // namespace Vellmor
