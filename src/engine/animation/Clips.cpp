/*
 * Parses animation files into clips and computes track values at a given time. LoadClips caches
 * the clips by path, and ReadClip and ReadTrack reject content that playback could not handle. Map
 * entries stay in place as others are added, so animators can keep pointers into them.
 */
#include "engine/animation/Clips.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/TemplateFile.h"

namespace Vellmor {

namespace {

RunStatic<std::map<std::string, std::vector<AnimationClip>>> loaded;

AnimationClip::Track ReadTrack(const std::string& name, const Json& keys, bool linear) {
    // In the order of the Property enum, because the index found here is cast to it.
    constexpr std::string_view kProperties[] = {"x", "y", "rotation", "scaleX", "scaleY", "scale", "alpha"};
    const size_t dot = name.rfind('.');
    const auto property = std::find(std::begin(kProperties), std::end(kProperties), name.substr(dot + 1));
    // Without a dot, `dot + 1` wraps to 0 and the whole name is looked up, so the dot is checked
    // here. ValueAt needs at least one key.
    if (dot == name.npos || property == std::end(kProperties) || keys.empty()) throw ContentError("bad track " + name);
    const bool isPart = name.starts_with('#');
    // `isPart` counts as 1 and skips the '#': "#arm.rotation" has its dot at 4, and substr(1, 3)
    // gives "arm".
    AnimationClip::Track track{name.substr(isPart, dot - isPart), isPart,
                               static_cast<AnimationClip::Property>(property - std::begin(kProperties)), linear};
    for (const Json& key : keys) track.keys.push_back(ReadVec2(key));
    return track;
}

AnimationClip ReadClip(const std::string& name, const Json& json) {
    AnimationClip clip{name, json.at("length"), json.value("loop", false)};
    // Animator::Step takes the length off once a round, which would never end with 0.
    if (clip.length < 0.001f) throw ContentError(name + " has no length");
    const Json tracks = json.value("tracks", Json::object());
    for (const auto& [track, keys] : tracks.items())
        clip.tracks.push_back(ReadTrack(track, keys, json.value("linear", false)));
    for (const Json& event : json.value("events", Json::array())) {
        // An event placed after the end is moved to it, since playback never gets further.
        clip.events.push_back(
            {std::min(event.at(0).get<float>(), clip.length), event.at(1), event.size() > 2 ? event[2] : ""});
    }
    // Step walks the events by time; those at the same time keep their file order.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return clip;
}

} // namespace

float AnimationClip::Track::ValueAt(float time) const {
    // Expects keys in ascending time. For linear keys (0, 10) and (2, 30), time 0.5 is a quarter
    // of the way and gives 15. Before the first key and after the last, that key's value holds.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 last = *(next - 1);
    if (next == keys.end()) return last.y;
    return Lerp(last.y, next->y, Eased(linear ? Ease::Linear : Ease::InOut, (time - last.x) / (next->x - last.x)));
}

const std::vector<AnimationClip>& LoadClips(const std::string& path) {
    if (const auto found = loaded->find(path); found != loaded->end()) return found->second;
    const std::string file = Resources::File(path, ".json");
    const Json json = ReadJsonFile(file);
    std::vector<AnimationClip> clips;
    try {
        for (const auto& [name, clip] : json.items()) clips.push_back(ReadClip(name, clip));
        if (clips.empty()) throw ContentError("holds no clip");
    } catch (const std::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
    // Stored only after everything was read, so a file that failed is not cached.
    return (*loaded)[path] = std::move(clips);
}

} // namespace Vellmor
