/*
 * Drives the game from its title page into battle, and can push a hero far ahead without fighting
 * through the stages. Entering picks a title button, waits frame by frame until the title page is
 * gone, then taps the story away. Skipping ahead writes straight into the Hero instance and walks
 * the stages in table order, so the game must already have been entered.
 */
#include "driver/Journey.h"

#include "combat/creatures/Hero.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserDataManager.h"
#include "growth/skill/SkillIcon.h"
#include "stages/LoopStage.h"

namespace Vellmor::Journey {

using Core::Creatures::Hero;
using Modules::Map::LoopStage;

void EnterGame(Driver& driver) {
    if (!TryEnterGame(driver)) throw std::runtime_error("The title page says that this save cannot be continued");
}

bool TryEnterGame(Driver& driver) {
    Node& resume = driver.Resolve("TitlePageUiController.continueBtn");
    const bool continues = resume.IsShownInTree();
    driver.Tap(continues ? resume : driver.Resolve("TitlePageUiController.newGameBtn"));
    // Only Continue can be refused. The title page then stays up, so waiting for it to go would
    // end in the timeout.
    if (continues && !UserDataManager::WhyNotContinued().empty()) return false;
    WaitForGame(driver);
    return true;
}

void WaitForGame(Driver& driver) {
    const Node& title = driver.Resolve("TitlePageUiController");
    for (int frames = 0; title.IsShownInTree(); ++frames) {
        if (frames > 600) throw std::runtime_error("The game did not come up within ten seconds");
        driver.Wait(Driver::kFrameSeconds);
    }
    ReadStory(driver);
}

void ReadStory(Driver& driver) {
    Node& story = driver.Resolve("StoryPanelUiController");
    while (story.IsShownInTree()) driver.Tap(story);
}

void SkipAhead(Driver& driver, float share) {
    const auto portion = [share](auto whole) { return Trunc(share * static_cast<float>(whole)); };
    Hero& hero = *Hero::Instance();
    for (const auto& talent : GameManager::SkillTalentDataArray()) {
        // The larger level wins, so a talent already above the share is not lowered.
        hero._masteredTalents.Set(talent.key, std::max(hero.GetTalentLv(talent.key), portion(talent.maxLv)));
    }
    const auto& skills = GameManager::SkillBattleDataArray();
    for (int i = 0; i < portion(skills.size()); ++i) hero._masteredSkills.Add(skills[i].key);
    // As a learned soul power does, the one taken closes the others.
    const auto& souls = UI::SkillIcon::kSoulSkills;
    if (std::ranges::any_of(souls, [&](std::string_view soul) { return hero.IsSkillMastered(soul); })) {
        for (std::string_view soul : souls) hero.ConflictSkill(soul, true);
    }
    // Level and growth rates are read from the talents, so those have to be set first.
    hero.Level = Trunc(hero.GetTalentValue("tl-level"));
    hero.strRate = hero.comRate = hero.dexRate = hero.intRate = hero.GetTalentValue("tl-grow") / 4;
    hero.Gold = portion(500'000'000);
    hero.Crystal = hero.Soul = portion(100'000);
    hero.Leaf = hero.Skp = portion(40);

    const auto& stages = GameManager::StageDataArray();
    // With 12 stages and a share of 0.5 this is 5: stages 0 to 5 are entered, 0 to 4 are cleared,
    // and the hero is left in stage 5. A share of 1 stops at the last stage but one.
    const int reached = portion(stages.size() - 2);
    for (int i = 0; i <= reached; ++i) {
        LoopStage::Enter(stages[i].key);
        ReadStory(driver);
        if (i < reached) LoopStage::SetCurrentStageClear();
    }
    driver.Wait(0.1);
}

} // namespace Vellmor::Journey
