/*
 * Builds a rig from markup and applies its animations to a pose. Bones lie in one flat list, each
 * parent before its children, and skins and animations refer to them by index. Those indices are
 * looked up during reading, so a bone must stand in the markup before any skin or animation that
 * names it. In play, `Apply` samples the curves of each moved bone and lays the results over the
 * pose it is given.
 */
#include "engine/anim/Rig.h"

#include "engine/scene/Markup.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Before its first key and after its last, a curve holds that key's value.
template <class Value>
Value Sample(const Curve<Value>& curve, float time, const Value& unkeyed) {
    if (curve.keys.empty()) return unkeyed;
    // Finds the first key later than `time`. Of several keys at the same time the last therefore
    // wins, which makes a sudden jump possible, and the divisor below is always above 0.
    const auto next = std::ranges::upper_bound(curve.keys, time, {}, &Curve<Value>::Keyframe::time);
    if (next == curve.keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == curve.keys.end()) return last.value;
    // Pictures cannot be blended, so each one stays until the next key. Other values are mixed
    // with the ease of the key being approached: with keys at 1 and 3, time 2 gives 0.5 to the
    // ease.
    if constexpr (std::is_same_v<Value, PicturePtr>)
        return last.value;
    else
        return Mix(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

template <class Value>
void ReadKey(const MarkupNode& node, std::string_view property, Curve<Value>& curve) {
    // A key may set some properties and leave out others, whose curves then run straight past it.
    if (!node.Has(property)) return;
    const float time = node.Get("time", 0.f);
    // The order is checked for each curve by itself, so keys of different bones or properties may
    // be mixed freely. Equal times are allowed.
    if (!curve.keys.empty() && time < curve.keys.back().time) node.Fail("keys must be in order of time");
    curve.keys.push_back({time, node.Require<Value>(property), node.Get("ease", Ease::InOutSine)});
}

BoneLook ReadLook(const MarkupNode& node) {
    return {node.Get("image", PicturePtr()), node.Get("text", std::string())};
}

template <class Map>
const auto& Named(const Map& map, std::string_view kind, std::string_view name) {
    const auto entry = map.find(name);
    if (entry == map.end()) throw std::out_of_range(fmt::format("the rig has no {} \"{}\"", kind, name));
    return entry->second;
}

} // namespace

// Position and angle are added and zoom is multiplied, so the pose must be set afresh before each
// use or the offsets pile up. Opacity, color and image replace what is there, and without keys
// they leave it alone. A pose with too few bones makes `at` throw.
void RigAnimation::Apply(float time, std::vector<BonePose>& pose) const {
    for (const auto& [index, motion] : motions) {
        BonePose& bone = pose.at(index);
        bone.at += Sample(motion.at, time, Vec2(0));
        bone.angle += Sample(motion.angle, time, 0.f);
        bone.zoom *= Sample(motion.zoom, time, Vec2(1));
        bone.opacity = Sample(motion.opacity, time, bone.opacity);
        bone.color = Sample(motion.color, time, bone.color);
        bone.look.image = Sample(motion.image, time, bone.look.image);
    }
}

std::shared_ptr<Rig> Rig::Load(const std::string& path) {
    const auto markup = Resources::Load<Markup>(path);
    return markup ? std::make_shared<Rig>(markup->root) : nullptr;
}

// Any tag other than a skin or an animation is taken for a bone without a parent (-1), and
// `ReadBone` rejects it if it is not one.
Rig::Rig(const MarkupNode& root) {
    if (root.tag != "rig") root.Fail("expected <rig>");
    for (const MarkupNode& child : root.children) {
        if (child.tag == "skin")
            ReadSkin(child);
        else if (child.tag == "animation")
            ReadAnimation(child);
        else
            ReadBone(child, -1);
    }
}

// If several bones share a name, the first in the list is found.
int Rig::BoneIndex(std::string_view name) const {
    const auto bone = std::ranges::find(m_bones, name, &Bone::name);
    if (bone == m_bones.end()) throw std::out_of_range(fmt::format("the rig has no bone \"{}\"", name));
    return static_cast<int>(bone - m_bones.begin());
}

const Rig::Skin& Rig::FindSkin(std::string_view name) const {
    return Named(m_skins, "skin", name);
}

const RigAnimation& Rig::FindAnimation(std::string_view name) const {
    return Named(m_animations, "animation", name);
}

void Rig::ReadBone(const MarkupNode& node, int parent) {
    if (node.tag != "bone") node.Fail("expected <bone>");
    node.AllowOnly("name at angle zoom opacity color image text size pivot additive font-size outline");
    Bone bone{node.Get("name", std::string()), parent};
    bone.rest = {node.Get("at", Vec2(0)),  node.Get("angle", 0.f),    node.Get("zoom", Vec2(1)),
                 node.Get("opacity", 1.f), node.Get("color", kWhite), ReadLook(node)};
    bone.size = node.Get("size", bone.size);
    bone.pivot = node.Get("pivot", bone.pivot);
    bone.additive = node.Get("additive", bone.additive);
    bone.fontSize = node.Get("font-size", bone.fontSize);
    bone.outline = node.Get("outline", bone.outline);
    // The index is taken before the bone is added, and children get this number instead of a
    // reference, because their own additions can move the list in memory. A bone at 0 with two
    // childless children puts them at 1 and 2, both with parent 0.
    const int index = static_cast<int>(m_bones.size());
    m_bones.push_back(std::move(bone));
    for (const MarkupNode& child : node.children) ReadBone(child, index);
}

void Rig::ReadSkin(const MarkupNode& node) {
    node.AllowOnly("name");
    // A second skin of the same name adds to the first, and a later entry for the same bone
    // replaces the earlier look whole, both image and text.
    Skin& skin = m_skins[node.Require("name")];
    for (const MarkupNode& show : node.children) {
        if (show.tag != "show") show.Fail("expected <show>");
        show.AllowOnly("bone image text");
        skin[ReadBoneName(show)] = ReadLook(show);
    }
}

void Rig::ReadAnimation(const MarkupNode& node) {
    node.AllowOnly("name length");
    RigAnimation animation{node.Require("name")};
    for (const MarkupNode& child : node.children) {
        // Events count towards the length as well as keys.
        animation.length = std::max(animation.length, child.Get("time", 0.f));
        if (child.tag == "event") {
            child.AllowOnly("time name");
            animation.events.push_back({child.Get("time", 0.f), child.Require("name")});
            continue;
        }
        if (child.tag != "key") child.Fail("expected <key> or <event>");
        child.AllowOnly("bone time ease at angle zoom opacity color image");
        RigAnimation::Motion& motion = animation.motions[ReadBoneName(child)];
        ReadKey(child, "at", motion.at);
        ReadKey(child, "angle", motion.angle);
        ReadKey(child, "zoom", motion.zoom);
        ReadKey(child, "opacity", motion.opacity);
        ReadKey(child, "color", motion.color);
        ReadKey(child, "image", motion.image);
    }
    // The attribute can lengthen the animation, for a pause at the end, but not cut it: with the
    // last key at 2, a length of 1.5 has no effect.
    animation.length = std::max(animation.length, node.Get("length", 0.f));
    // Unlike a skin, an animation read again under the same name replaces the earlier one.
    m_animations[node.Require("name")] = std::move(animation);
}

int Rig::ReadBoneName(const MarkupNode& node) const {
    const std::string name = node.Require("bone");
    int index = 0;
    // `BoneIndex` throws for an unknown name, so the lookup runs inside `Blame`, which is told the
    // attribute concerned.
    node.Blame("bone", [&] { index = BoneIndex(name); });
    return index;
}

} // namespace engine
