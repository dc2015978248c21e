/*
 * Reads clips from markup into a flat list of tracks, one for each part and channel, and plays
 * them back into a pose. Part names become indices as they are read, so the span given to `Sample`
 * must follow the order of `partNames` and reach every index used. Channels without a track keep
 * what the caller put there.
 */
#include "engine/anim/PoseClip.h"

namespace engine {

PartPose Mix(const PartPose& from, const PartPose& to, float t) {
    return {Mix(from.move, to.move, t), Mix(from.turn, to.turn, t), Mix(from.scale, to.scale, t)};
}

void PoseClip::Read(const MarkupNode& node, std::span<const std::string> partNames) {
    node.AllowOnly("name length fade loop final interrupts");
    name = node.Require("name");
    // The present value serves as the default, so a second reading changes only the attributes it
    // names.
    length = node.Get("length", length);
    fade = node.Get("fade", fade);
    loops = node.Get("loop", loops);
    isFinal = node.Get("final", isFinal);
    interrupts = node.Get("interrupts", interrupts);
    if (length <= 0) node.Fail("a clip needs a length above 0");
    for (const MarkupNode& track : node.children) ReadTrack(track, partNames);
}

void PoseClip::ReadTrack(const MarkupNode& node, std::span<const std::string> partNames) {
    if (node.tag != "track") node.Fail("a clip holds only <track>");
    node.AllowOnly("part move turn scale times linear");
    const auto part = std::find(partNames.begin(), partNames.end(), node.Require("part"));
    // A track for a part that this mesh lacks is skipped without an error.
    if (part == partNames.end()) return;

    const auto times = node.Get("times", std::vector<float>());
    // Equal neighbours fail too, as `Curve::At` divides by the gap between two times.
    if (std::adjacent_find(times.begin(), times.end(), std::greater_equal()) != times.end())
        node.Fail("\"times\" must rise");
    for (const auto& [attribute, channel] :
         {std::pair{"move", Channel::Move}, {"turn", Channel::Turn}, {"scale", Channel::Scale}}) {
        if (!node.Has(attribute)) continue;
        Curve<Vec3> curve = node.Require<Curve<Vec3>>(attribute);
        if (!times.empty() && times.size() != curve.keys.size()) node.Fail("\"times\" needs one time for each value");
        curve.times = times;
        m_tracks.push_back({static_cast<std::size_t>(part - partNames.begin()), channel, std::move(curve),
                            !node.Get("linear", false)});
    }
}

void PoseClip::Sample(float seconds, std::span<PartPose> parts) const {
    // With a length of 2, second 5 is halfway through a loop (2.5 leaves 0.5) but the end of any
    // other clip.
    const float t = loops ? glm::fract(seconds / length) : Clamp01(seconds / length);
    for (const Track& track : m_tracks) {
        const Vec3 value = track.curve.At(t, track.eased);
        PartPose& pose = parts[track.part];
        switch (track.channel) {
        case Channel::Move: pose.move = value; break;
        case Channel::Turn: pose.turn = FromEuler(value); break;
        case Channel::Scale: pose.scale = value; break;
        }
    }
}

} // namespace engine
