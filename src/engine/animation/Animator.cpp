/*
 * Plays keyframed clips on nodes and on the parts of a picture. Start chooses a clip and binds its
 * node tracks; Step advances the time, gives out the events it passed and poses the nodes. Part
 * tracks are evaluated only when PoseOf is called. OnShow enters the animator in a shared list,
 * which StepAll prunes and then steps.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

namespace {

RunStatic<std::vector<Ref<Animator>>> animators;

void Apply(AnimationClip::Property property, float value, Pose& pose) {
    using enum AnimationClip::Property;
    switch (property) {
    case X: pose.offset.x = value; break;
    case Y: pose.offset.y = value; break;
    case Rotation: pose.rotation = value; break;
    case ScaleX: pose.scale.x = value; break;
    case ScaleY: pose.scale.y = value; break;
    case Scale: pose.scale = {value, value}; break;
    case Alpha: pose.alpha = value; break;
    }
}

} // namespace

void Animator::Wire(Fields& fields) { fields("clips", file)("realTime", realTime); }

void Animator::OnWired() {
    // LoadClips throws rather than return an empty list, so front() is valid here and in Rewind.
    clips = &LoadClips(file);
    Start(clips->front());
}

void Animator::OnShow() {
    // The flag prevents a second entry when the node is hidden and shown again between two StepAll
    // calls.
    if (!std::exchange(listed, true)) animators->emplace_back(this);
    Rewind();
}

bool Animator::HasState(std::string_view state) const {
    return std::any_of(clips->begin(), clips->end(), [&](const AnimationClip& own) { return own.name == state; });
}

void Animator::Play(std::string_view state) {
    for (const AnimationClip& own : *clips) {
        if (own.name == state) return Start(own);
    }
    throw std::runtime_error(GetNode().Path() + " has no animation " + std::string(state));
}

void Animator::Rewind() {
    Start(clips->front());
    PoseNodes();
}

void Animator::Start(const AnimationClip& next) {
    time = 0;
    nextEvent = 0;
    // Counted even when the same clip starts over, so that Step notices a restart made by an event
    // handler.
    ++starts;
    // The same clip keeps its bound nodes; only its time and events start over.
    if (std::exchange(clip, &next) == &next) return;
    nodeTracks.clear();
    for (const AnimationClip::Track& track : next.tracks) {
        if (!track.isPart) nodeTracks.emplace_back(GetNode().At(track.target), &track);
    }
}

void Animator::Step() {
    const uint64_t playing = starts;
    time += realTime ? Time::RealDelta() : Time::Delta();
    // However long the frame was, every event that it passed is given, round after round.
    while (true) {
        // An event exactly at `time` counts as passed, so one at 0 is given in the first step and
        // one at the clip's end before it wraps.
        while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time) {
            const AnimationClip::Mark& event = clip->events[nextEvent++];
            for (Component* component : GetNode().Components()) {
                if (component->IsLive()) Guarded([&] { component->OnAnimationEvent(event.name, event.argument); });
            }
            // A handler started a clip or ended this animator, so the rest of this step no longer
            // applies.
            if (starts != playing || !IsLive()) return;
        }
        if (time < clip->length || !clip->loop) break;
        // With a length of 1 and a time of 2.3, two rounds are taken off, each after its remaining
        // events, and 0.3 is left.
        time -= clip->length;
        nextEvent = 0;
    }
    time = std::min(time, clip->length);
    PoseNodes();
}

void Animator::PoseNodes() {
    for (const auto& [node, track] : nodeTracks) {
        if (!node) continue;
        // Begins with the node's present values, so properties without a track stay as they are.
        Pose pose{node->AnchoredPosition(), node->Rotation(), node->Scale(), node->Opacity()};
        Apply(track->property, track->ValueAt(time), pose);
        node->SetAnchoredPosition(pose.offset);
        node->SetRotation(pose.rotation);
        node->SetScale(pose.scale);
        node->SetOpacity(pose.alpha);
    }
}

Pose Animator::PoseOf(std::string_view part) const {
    Pose pose;
    for (const AnimationClip::Track& track : clip->tracks) {
        if (track.isPart && track.target == part) Apply(track.property, track.ValueAt(time), pose);
    }
    return pose;
}

void Animator::StepAll() {
    auto& all = *animators;
    // Clears `listed` as it drops an animator, so the next OnShow can enter it again.
    std::erase_if(all, [](Animator* animator) { return !animator || !(animator->listed = animator->IsLive()); });
    // A step may add animators: the index survives a growing list, and the fixed count leaves
    // newcomers for the next call.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        if (Animator* animator = all[i]; animator && animator->IsLive()) Guarded([&] { animator->Step(); });
    }
}

} // namespace Vellmor
