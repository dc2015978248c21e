/*
 * Poses, advances and draws a rig's bones. Pose layers the rest pose, the skin and then the
 * tracks; Place applies the parents to that, for both Draw and BonePosition. OnLateFrame moves
 * time on through Advance, which raises the signals, so listeners may change the tracks in the
 * middle of a step. Tracks point into the rig's own animations and must not outlive it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/Rig.h"
#include "engine/render/Font.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr Color kOutlineInk = Color::FromHex(0x3A2317);

/// A bone with all above it applied.
struct Placed {
    Mat4 matrix{1};
    float opacity = 1;
};

// One entry is added for each bone, so placed.size() is the index of the bone at hand, and a
// parent is already placed when its child looks it up. Opacity multiplies down the tree: 0.5 under
// 0.5 gives 0.25.
std::vector<Placed> Place(const Rig& rig, const std::vector<BonePose>& pose) {
    std::vector<Placed> placed;
    for (const Bone& bone : rig.Bones()) {
        const BonePose& own = pose.at(placed.size());
        const Placed parent = bone.parent < 0 ? Placed() : placed.at(bone.parent);
        const Mat4 local = Compose({own.at, 0}, AngleAxis(own.angle, kForward), {own.zoom, 1});
        placed.push_back({parent.matrix * local, parent.opacity * own.opacity});
    }
    return placed;
}

void DrawImage(const DrawContext& context, const Bone& bone, const BonePose& pose) {
    const Vec2 size = bone.size.value_or(pose.look.image->Size());
    std::vector<Vertex2D> triangles;
    // The pivot is the fraction of the size that lands on the bone's origin: a 100 by 40 picture
    // with pivot 0.5 spans -50 to 50 and -20 to 20.
    AppendQuad(triangles, Rect::FromCorners(-bone.pivot * size, (1.f - bone.pivot) * size), {0, 0, 1, 1}, pose.color);
    context.Paint(pose.look.image.get(), triangles, bone.additive ? PaintMode::Additive : PaintMode::Normal);
}

/// One line in the display face, centred on the bone.
void DrawText(const DrawContext& context, const Bone& bone, const BonePose& pose) {
    const Font& font = Font::Get(FontFace::Display);
    const std::u32string text = DecodeUtf8(pose.look.text);
    Vec2 start(0, Font::kLineHeight / 2 - Font::kAscent);
    for (const char32_t character : text) start.x -= font.Advance(character) / 2;

    // The whole line is drawn in outline first and filled after, so no letter's outline covers its
    // neighbour's fill.
    for (const auto& [outline, color] : {std::pair(bone.outline, kOutlineInk), std::pair(0.f, pose.color)}) {
        Vec2 pen = start;
        for (const char32_t character : text) {
            const Glyph glyph =
                font.Rasterize(character, bone.fontSize * context.PixelsPerUnit(), outline / bone.fontSize);
            const Rect area = Rect::FromCorners((pen + glyph.bounds.Min()) * bone.fontSize,
                                                (pen + glyph.bounds.Max()) * bone.fontSize);
            pen.x += font.Advance(character);
            if (!glyph.texture) continue;
            std::vector<Vertex2D> triangles;
            AppendQuad(triangles, area, glyph.uv, color);
            context.Paint(*glyph.texture, triangles);
        }
    }
}

} // namespace

void Skeleton::Describe(Description<Skeleton>& d) {
    d.Field("rig", &Skeleton::m_rig);
    d.Field("skin", &Skeleton::m_skin);
    d.Field("animation", &Skeleton::m_firstAnimation);
    d.Field("loop", &Skeleton::m_loopFirst);
    d.Field("color", &Skeleton::color);
}

// The tracks hold plain pointers into the old rig, which may die here, so they have to go with it.
void Skeleton::SetRig(std::shared_ptr<const Rig> rig) {
    m_rig = std::move(rig);
    m_skin.clear();
    m_tracks.clear();
}

void Skeleton::SetSkin(const std::string& name) {
    RequireRig().FindSkin(name);
    m_skin = name;
}

// Playing the same animation again still gives a new serial and starts from zero. An unknown name
// throws before the track changes.
void Skeleton::Play(int track, const std::string& animation, bool loop) {
    m_tracks.insert_or_assign(track, Track{&RequireRig().FindAnimation(animation), loop, ++m_plays});
}

Vec2 Skeleton::BonePosition(const std::string& bone) const {
    const Rig& rig = RequireRig();
    return Place(rig, Pose()).at(rig.BoneIndex(bone)).matrix[3];
}

std::string Skeleton::Current(int track) const {
    return m_tracks.contains(track) ? m_tracks.at(track).animation->name : "";
}

void Skeleton::Draw(const DrawContext& context) {
    if (!m_rig) return;
    const std::vector<BonePose> pose = Pose();
    const std::vector<Placed> placed = Place(*m_rig, pose);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (placed[i].opacity <= 0) continue;
        const DrawContext onBone{context.painter, context.toScreen * placed[i].matrix,
                                 context.tint * kWhite.WithAlpha(placed[i].opacity)};
        if (pose[i].look.image) DrawImage(onBone, m_rig->Bones()[i], pose[i]);
        if (!pose[i].look.text.empty()) DrawText(onBone, m_rig->Bones()[i], pose[i]);
    }
}

void Skeleton::OnAlive() {
    if (!m_firstAnimation.empty() && m_tracks.empty()) Play(0, m_firstAnimation, m_loopFirst);
}

void Skeleton::OnLateFrame() {
    if (Time::Delta() <= 0) return;
    // Listeners may play other animations; those begin in the next frame.
    const int lastSerial = m_plays;
    // Listeners may add or clear tracks, so the loop walks a copy and looks each one up again. If
    // m_plays was 3, a track that a listener starts gets 4 and is passed over.
    for (const auto& [index, before] : std::map(m_tracks))
        if (m_tracks.contains(index) && m_tracks.at(index).serial <= lastSerial) Advance(index);
}

void Skeleton::Advance(int index) {
    // A listener may call SetRig and drop the last other owner while the events are still being
    // walked.
    const std::shared_ptr<const Rig> keptForListeners = m_rig;
    Track& track = m_tracks.at(index);
    const Track before = track;
    const RigAnimation& animation = *track.animation;
    // A finished track stops here, so completed is not raised again. A fresh one goes on even at
    // length zero, so that a pose still raises its events at time zero.
    if (!before.fresh && before.time >= animation.length) return;

    const float reached = before.time + Time::Delta();
    const bool ended = animation.length > 0 && reached >= animation.length;
    const bool lapped = ended && track.loop;
    // With length 2, time 1.9 and a step of 0.3, a loop reaches 2.2 and wraps to 0.2: events after
    // 1.9 and those up to 0.2 are both passed. Without a wrap, nextLapTime is -1 and matches no
    // event from zero up.
    track.time = lapped ? std::fmod(reached, animation.length) : std::min(reached, animation.length);
    track.fresh = false;
    const float nextLapTime = lapped ? track.time : -1;

    const auto isStillPlaying = [&] { return m_tracks.contains(index) && m_tracks.at(index).serial == before.serial; };
    for (const RigAnimation::Event& event : animation.events) {
        const bool passed =
            ((before.fresh || event.time > before.time) && event.time <= reached) || event.time <= nextLapTime;
        if (passed && isStillPlaying()) eventRaised(event.name);
    }
    if (ended && isStillPlaying()) completed(animation.name);
}

const Rig& Skeleton::RequireRig() const {
    if (!m_rig) throw std::logic_error(Owner().Path() + " has no rig");
    return *m_rig;
}

// Needs a rig, which the callers check. A skin replaces a bone's picture and text together. Tracks
// come by rising index, so where values replace each other the highest track wins.
std::vector<BonePose> Skeleton::Pose() const {
    std::vector<BonePose> pose;
    for (const Bone& bone : m_rig->Bones()) pose.push_back(bone.rest);
    if (!m_skin.empty())
        for (const auto& [bone, look] : m_rig->FindSkin(m_skin)) pose.at(bone).look = look;
    for (const auto& [index, track] : m_tracks) track.animation->Apply(track.time, pose);
    return pose;
}

void InstallSkeletons() {
    RegisterComponent<Skeleton>("Skeleton");
    RegisterElement("skeleton", {"Box", "Skeleton"});
    Markup::AddCheck("rig", [](const std::string& path) { Resources::Require<Rig>(path); });
}

} // namespace engine
