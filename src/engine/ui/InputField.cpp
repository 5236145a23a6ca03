/*
 * Edits one line of text while the input selection rests on this node, and reports changes and the
 * end of the edit through events.
 */
#include "engine/ui/InputField.h"

#include "engine/draw/Utf8.h"
#include "engine/input/Input.h"

namespace Vellmor {

void InputField::Wire(Fields& fields) {
    Control::Wire(fields);
    fields("text", text)("characterLimit", characterLimit)("label", label).Optional("placeholder", placeholder);
}

void InputField::OnWired() {
    Control::OnWired();
    ShowText();
}

void InputField::SetText(std::string_view value) {
    // Equal text returns early, so OnFrame can call this on every frame of an edit without raising
    // onValueChanged.
    if (text == value) return;
    text = value;
    ShowText();
    onValueChanged(text);
}

void InputField::ShowText() {
    label->SetText(editing ? text + "|" : text);
    if (placeholder) placeholder->SetShown(text.empty() && !editing);
}

void InputField::OnFrame() {
    if (editing && Input::WentDown("Return")) Input::Select(nullptr);
    const bool selected = IsInteractable() && Input::Selected() == &GetNode();
    if (std::exchange(editing, selected) != selected) {
        ShowText();
        if (!editing) onEndEdit(text);
    }
    if (!editing) return;
    // Works on code points rather than bytes, so neither Backspace nor the limit cuts a multi-byte
    // character in two.
    std::u32string edited = DecodeUtf8(text + Input::Typed());
    if (Input::WentDown("Backspace") && !edited.empty()) edited.pop_back();
    SetText(EncodeUtf8(edited.substr(0, characterLimit)));
}

} // namespace Vellmor
