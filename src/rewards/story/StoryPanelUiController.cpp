/*
 * Shows story pages when a stage is entered or cleared or a tutorial asks for one. Each trigger
 * looks up a table row, checks that its page was not saved as shown, and hands it to Initialize,
 * which displays it and stops game time. Close then follows nextStory from page to page and sets
 * the speed back to 1 at the end of the chain.
 */
#include "rewards/story/StoryPanelUiController.h"

#include "foundation/AudioManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"

namespace Vellmor::Controllers::Story {
namespace {

using Spreadsheets::StoryData;
using Spreadsheets::Trigger;

constexpr std::string_view kFirstRiftStage = "Bridge_2";
constexpr std::string_view kLastPage = "a";

std::string SaveKeyOf(const StoryData& story) { return "Story/" + story.key; }

// Gives the first match in table order and looks no further; null when no row has the value. The
// pointer leads into the config table, so the table must outlive its use in _story.
template <class T>
const StoryData* FirstWith(T StoryData::*column, const T& value) {
    const auto& rows = GameManager::Config().story.dataArray;
    const auto row = std::ranges::find(rows, value, column);
    return row == rows.end() ? nullptr : &*row;
}

bool IsDue(const StoryData* story, Trigger trigger) {
    return story && story->trigger == trigger && !UserData::data().KeyExists(SaveKeyOf(*story));
}

} // namespace

void StoryPanelUiController::EnterStageAction(const std::string& stage) {
    const StoryData* story = FirstWith(&StoryData::triggerValue, stage);
    if (!IsDue(story, Trigger::StageIn)) return;
    // Comes after the IsDue check, so entering the stage again once the page is saved does not
    // raise the event.
    if (stage == kFirstRiftStage) OnExStageOpen();
    Initialize(*story);
}

void StoryPanelUiController::ClearStageAction(const std::string& stage) {
    const StoryData* story = FirstWith(&StoryData::triggerValue, stage);
    if (IsDue(story, Trigger::StageClear)) Initialize(*story);
}

void StoryPanelUiController::TutorialRebornAction() {
    const StoryData* story = FirstWith(&StoryData::trigger, Trigger::TutorialReborn);
    if (IsDue(story, Trigger::TutorialReborn)) Initialize(*story);
}

void StoryPanelUiController::TutorialSpiritAction() {
    const StoryData* story = FirstWith(&StoryData::trigger, Trigger::TutorialSpirit);
    if (IsDue(story, Trigger::TutorialSpirit)) Initialize(*story);
}

void StoryPanelUiController::Close() {
    if (_story && _story->nextStory != kLastPage) {
        // Later pages skip the IsDue check. A next key without a row ends the chain just as
        // kLastPage does.
        if (const StoryData* next = FirstWith(&StoryData::key, _story->nextStory)) return Initialize(*next);
    }
    GetNode().Hide();
    Time::SetSpeed(1);
}

void StoryPanelUiController::Wire(Fields& fields) {
    fields("illustration", illustration)("description", description)("pageSound", pageSound)("story", storyKey);
    fields.Action("Close", [this] { Close(); });
}

void StoryPanelUiController::Initialize() {
    const StoryData* story = FirstWith(&StoryData::key, storyKey);
    if (!story) throw std::runtime_error(Name() + " names no story page");
    Initialize(*story);
}

void StoryPanelUiController::Initialize(const StoryData& story) {
    _story = &story;
    GetNode().SetAsLastSibling();
    GetNode().Show();
    illustration->sprite = Sprite::Load(std::string(ImagePath) + story.picName);
    description->SetText(story.Text());
    Core::AudioManager::PlaySfx(*pageSound);
    // Saved on showing, not on closing, and for each page of a chain. TutorialsManager waits for
    // some of these keys, such as "Story/Spirit", so renaming them would hold back its steps.
    UserData::data().Save(SaveKeyOf(story), true);
    Time::SetSpeed(0);
}

} // namespace Vellmor::Controllers::Story
