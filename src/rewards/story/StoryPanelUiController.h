#pragma once

#include "engine/Engine.h"
#include "foundation/tables/Config.h"

namespace Vellmor::Controllers::Story {

// The picture pages that tell the story. Each chain of pages is shown once for a save, and pauses the game meanwhile.
class StoryPanelUiController : public Component {
public:
    static constexpr std::string_view ImagePath = "Story/";

    void EnterStageAction(const std::string& stage);
    void ClearStageAction(const std::string& stage);
    void TutorialRebornAction();
    void TutorialSpiritAction();
    // Shows the page that the template names.
    void Initialize();
    // Turns the page.
    void Close();

    // Raised just before the page that tells of the first rift.
    inline static StaticEvent<> OnExStageOpen;

    void Wire(Fields& fields) override;

private:
    void Initialize(const Spreadsheets::StoryData& story);

    Ref<Image> illustration;
    Ref<Text> description;
    Ref<AudioSource> pageSound;
    std::string storyKey;
    const Spreadsheets::StoryData* _story = nullptr; // the page that is shown
};

} // namespace Vellmor::Controllers::Story
