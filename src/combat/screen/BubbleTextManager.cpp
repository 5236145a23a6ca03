/*
 * Shows short texts over a fight and reuses their nodes. Show takes a bubble from its type's pool
 * and queues it as pending; each frame moves those that find room to the active list, and returns
 * finished or outdated ones to the pool. The node's name tells Release which pool a bubble belongs
 * to, so it must stay the type's name. Until the first frame has built the pools, Show finds none
 * and displays nothing.
 */
#include "combat/screen/BubbleTextManager.h"

#include "combat/creatures/Hero.h"
#include "combat/creatures/HeroSprite.h"
#include "engine/Engine.h"
#include "foundation/AudioManager.h"
#include "platform/Format.h"

namespace Vellmor::Modules::Battle {

using namespace Core::Creatures;

namespace {
// In a fight that makes texts faster than they can rise, the queue would grow for ever and show long-gone hits.
constexpr float kLongestWait = 2; // seconds
} // namespace

void BubbleTextManager::OnFirstFrame() {
    for (Node* child : GetNode().Children()) {
        child->Hide();
        // The prototype is also its pool's first bubble; copies are made only when the free list
        // is empty.
        pools[child->Name()] = {child, {CreateBubbleText(child->Name(), *child)}};
    }
    Hero::OnLevelUp.Add(this, ShowLevelUp);
}

void BubbleTextManager::ShowLevelUp() {
    const Hero& hero = *Hero::Instance();
    Show("LevelUp", *HeroSprite::Instance());
    Show("Soul", *HeroSprite::Instance(), "+" + std::to_string(hero.CalSoulWithBuff(hero.Level)));
    auto& sound = hero.GetNode().Need<AudioSource>();
    sound.SetVolume(Core::AudioManager::SoundVolume());
    sound.Play();
}

BubbleTextManager::BubbleText BubbleTextManager::CreateBubbleText(std::string_view bubbleTextType, Node& go) {
    go.SetName(std::string(bubbleTextType));
    go.SetScale(1);
    go.Hide();
    return {go, go.Child(0), go.Child(0).Child(0).Need<Text>(), go.Need<Animator>().FirstClipLength()};
}

void BubbleTextManager::Show(std::string_view bubbleTextType, const CharacterSprite& characterSprite,
                             std::string_view text) {
    Show(bubbleTextType, characterSprite.HpBarTransform ? *characterSprite.HpBarTransform : characterSprite.GetNode(),
         text);
}

void BubbleTextManager::Show(std::string_view bubbleTextType, Node& anchor, std::string_view text) {
    BubbleTextManager& self = Instance();
    const auto found = self.pools.find(bubbleTextType);
    if (found == self.pools.end()) {
        if (Scene::ActiveName() == "Main")
            Log::Error(Format("[BubbleText](Show) BubbleTextManager.pools[{0}]がない", bubbleTextType));
        return;
    }
    Pool& pool = found->second;
    if (pool.freeList.empty()) {
        pool.freeList.push_back(self.CreateBubbleText(bubbleTextType, Instantiate(*pool.prototype, &self.GetNode())));
    }
    BubbleText bubble = std::move(pool.freeList.front());
    pool.freeList.pop_front();
    if (!text.empty()) bubble.textComp->SetText(text);
    bubble.go->Need<Animator>().Rewind();
    bubble.startupTrans = anchor;
    bubble.startTime = Time::Now();
    // The size depends on the text, so this comes after SetText. Box needs the reach from the
    // centre, hence the half: an unscaled 40 by 10 text gives 20 by 5.
    bubble.extents = bubble.textComp->GetNode().WorldTransform().Turn(bubble.textComp->TextSize() / 2);
    self.pendingList.push_back(std::move(bubble));
}

void BubbleTextManager::Release(BubbleText text) {
    text.go->Hide();
    pools.at(text.go->Name()).freeList.push_back(std::move(text));
}

void BubbleTextManager::OnFrame() {
    // Finished texts leave first, so waiting ones can use their space in the same frame.
    UpdateActiveList();
    UpdatePendingList();
}

void BubbleTextManager::UpdateActiveList() {
    std::erase_if(activeList, [this](const BubbleText& text) {
        const bool over = Time::Now() - text.startTime >= text.animLength;
        if (over) Release(text);
        return over;
    });
}

void BubbleTextManager::UpdatePendingList() {
    // A blocked text stays in the list but does not hold up those behind it, which may find room
    // elsewhere.
    std::erase_if(pendingList, [this](const BubbleText& text) {
        if (!text.startupTrans || Time::Now() - text.startTime > kLongestWait) {
            Release(text);
            return true;
        }
        // A waiting text follows its anchor. The move must precede Box, which reads the position
        // of a child of this node. After it is shown, only the animation moves it.
        text.go->SetPosition(text.startupTrans->Position());
        const Bounds box = text.Box();
        if (std::ranges::any_of(activeList, [&](const BubbleText& other) { return box.Intersects(other.Box()); }))
            return false;
        text.go->Show();
        // The clock restarts, so a text that waited 1.5 seconds still plays its whole animation.
        // Being active at once, it also blocks the waiting texts tested after it in this pass.
        activeList.emplace_back(text).startTime = Time::Now();
        return true;
    });
}

} // namespace Vellmor::Modules::Battle
