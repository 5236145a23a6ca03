/*
 * Sets a text from its key whenever it is shown, its key changes or the language changes.
 */
#include "foundation/screens/LocalizedText.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"

namespace Vellmor {

void LocalizedText::Wire(Fields& fields) { fields("textKey", textKey); }

void LocalizedText::SetKey(std::string key) {
    textKey = std::move(key);
    UpdateText();
}

void LocalizedText::OnCreate() {
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        // A label skipped here catches up in OnShow when it is next shown.
        if (IsLive()) UpdateText();
    });
}

void LocalizedText::UpdateText() {
    if (!textKey.empty()) GetNode().Need<Text>().SetText(Localize::Txt(textKey));
}

} // namespace Vellmor
