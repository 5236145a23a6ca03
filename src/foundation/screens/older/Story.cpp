/*
 * Opens the story window with a fade, then puts in the text and the picture of a numbered page.
 */
#include "foundation/screens/older/Story.h"

#include "engine/scene/Fields.h"
#include "foundation/screens/CameraFade.h"
#include "foundation/screens/UiManager.h"

namespace Vellmor {

void Story::Wire(Fields& fields) { fields("showText", showText)("cg", cg)("StoryImage", StoryImage)("btn", btn); }

void Story::Show(int num) {
    UiManager::OpenGo("Story");
    CameraFade::FadeIn();
    showText->SetText(StoryText(num));
    // The number must be an index of StoryImage; at throws std::out_of_range for any other.
    cg->sprite = StoryImage.at(num);
}

std::string Story::StoryText(int num) {
    if (num != 0) return "文本为空";
    return "<size=56><color=#E3CC8C>感谢参与测试！</color></size>\n塔姆的旅程才刚刚开始，我们正式版再见。";
}

void Story::CloseWindow() { UiManager::CloseGo("Story"); }

} // namespace Vellmor
