#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"

namespace Vellmor {

// The first story window. Its one page thanked the players of a test version.
class Story : public Singleton<Story> {
public:
    void Show(int num);
    static std::string StoryText(int num);
    void CloseWindow();
    void Wire(Fields& fields) override;

    Ref<Text> showText;
    Ref<Image> cg;
    std::vector<Sprite> StoryImage;
    Ref<Button> btn;

private:
    void OnFirstFrame() override { btn->onClick.Add(this, &Story::CloseWindow); }
};

} // namespace Vellmor
