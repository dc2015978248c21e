#pragma once

// A flat figure for the keyframe player: a tree of bones that carry pictures, its skins and its animations. It is read
// from a <rig> resource; see docs/pictures.md.

#include "engine/anim/Tween.h"
#include "engine/render/Picture.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

struct MarkupNode;

/// What a bone shows.
struct BoneLook {
    PicturePtr image;
    std::string text;
};

struct BonePose {
    Vec2 at{0};
    float angle = 0; ///< degrees anticlockwise
    Vec2 zoom{1};
    float opacity = 1; ///< fades the bones beneath it too
    Color color;
    BoneLook look;
};

struct Bone {
    std::string name;
    int parent = -1; ///< always an earlier bone
    BonePose rest;
    std::optional<Vec2> size; ///< the picture's own unless given
    Vec2 pivot{0.5f};
    bool additive = false;
    float fontSize = 48;
    float outline = 4;
};

/// The keys of one property of one bone, in order of time.
template <class Value>
struct Curve {
    struct Keyframe {
        float time;
        Value value;
        Ease ease; ///< of the way to this key
    };
    std::vector<Keyframe> keys;
};

struct RigAnimation {
    struct Motion {
        Curve<Vec2> at, zoom;
        Curve<float> angle, opacity;
        Curve<Color> color;
        Curve<PicturePtr> image;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;              ///< seconds; zero for a pose
    std::map<int, Motion> motions; ///< by bone
    std::vector<Event> events;

    /// Shifts, turns and scales add to the pose; opacity, colour and picture replace.
    void Apply(float time, std::vector<BonePose>& pose) const;
};

class Rig {
public:
    using Skin = std::map<int, BoneLook>;

    static std::shared_ptr<Rig> Load(const std::string& path);
    explicit Rig(const MarkupNode& root);

    const std::vector<Bone>& Bones() const { return m_bones; }
    /// These throw on an unknown name.
    int BoneIndex(std::string_view name) const;
    const Skin& FindSkin(std::string_view name) const;
    const RigAnimation& FindAnimation(std::string_view name) const;

private:
    void ReadBone(const MarkupNode& node, int parent);
    void ReadSkin(const MarkupNode& node);
    void ReadAnimation(const MarkupNode& node);
    int ReadBoneName(const MarkupNode& node) const;

    std::vector<Bone> m_bones;
    std::map<std::string, Skin, std::less<>> m_skins;
    std::map<std::string, RigAnimation, std::less<>> m_animations;
};

} // namespace engine
