/*
 * Turns the trees of objects under the enabled root canvases into one flat list in drawing order.
 * `PlaceInterface` starts a walk at each root, and the walk hands transform, clip, opacity and
 * order down from parent to child. `LocalToScreen` finds the same transform for a single object by
 * climbing to its root instead. Both rely on `ToScreen`, which stands in for the root's own
 * matrix.
 */
#include "engine/gui/Canvas.h"

#include "engine/gui/Box.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// In the order they were enabled, which settles ties of `order`.
std::vector<Ref<Canvas>>& RunningCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

/// Lists `placed`, whose transform is already its own, and everything active beneath it.
void Place(PlacedObject placed, std::vector<PlacedObject>& all) {
    const Object& object = *placed.object;
    placed.box = object.Get<Box>();
    if (const Canvas* canvas = object.Get<Canvas>(); canvas && canvas->IsEnabled() && canvas->overrideSorting) {
        // Children inherit this order through the copy of `placed`, until another canvas beneath
        // overrides it.
        placed.order = canvas->order;
        if (!canvas->staysClipped) placed.clip.reset();
    }
    // Multiplies down the tree: a box at 0.5 inside another at 0.5 shows at 0.25.
    if (placed.box) placed.opacity *= placed.box->opacity;
    // Listed before its children, so they draw over it, and before its own clip is applied, which
    // therefore cuts only what is beneath it.
    all.push_back(placed);

    if (placed.box && placed.box->clip) {
        const Rect bounds = Bounds(placed.toScreen, placed.box->LocalRect());
        placed.clip = placed.clip ? placed.clip->Intersect(bounds) : bounds;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        // Skips the whole branch, so nothing under an inactive object is listed.
        if (!child.IsActiveSelf()) continue;
        PlacedObject next = placed;
        next.object = &child;
        next.toScreen = placed.toScreen * child.LocalMatrix();
        Place(next, all);
    }
}

} // namespace

void Canvas::Describe(Description<Canvas>& d) {
    // Others read world positions as they come alive, and those depend on the canvas's scale.
    constexpr int kFirst = -1000;
    d.Order(kFirst);
    d.Field("match", &Canvas::match);
    d.Field("order", &Canvas::order);
    d.Field("override-sorting", &Canvas::overrideSorting);
}

Canvas* Canvas::RootOf(const Object& object) {
    // Climbs to the top without stopping at the first canvas, since a later find is further out.
    Canvas* root = nullptr;
    for (const Object* at = &object; at; at = at->Parent())
        if (Canvas* canvas = at->Get<Canvas>()) root = canvas;
    return root;
}

bool Canvas::IsRoot() const {
    return RootOf(Owner()) == this;
}

float Canvas::PixelsPerUnit() const {
    // A 1080 by 2400 screen gives ratios 1.5 and 1.875. `Expand` takes 1.5 and views 720 by 1600
    // units; `Shrink` takes 1.875 and views 576 by 1280. The floor of one pixel keeps `ViewSize`
    // from dividing by zero.
    const Vec2 ratio = glm::max(Vec2(Device::ScreenSize()), 1.f) / kDesignSize;
    return match == ScreenMatch::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

Vec2 Canvas::ViewSize() const {
    return Vec2(Device::ScreenSize()) / PixelsPerUnit();
}

Mat4 Canvas::ToScreen() const {
    return Compose({Vec2(Device::ScreenSize()) / 2.f, 0}, kNoRotation, Vec3(PixelsPerUnit()));
}

void Canvas::OnAlive() {
    Owner().GetOrAdd<Box>();
    // Only the root is scaled: a nested canvas inherits the scale and would otherwise shrink
    // twice.
    if (IsRoot()) Owner().SetLocalScale(1 / kUnitsPerWorldUnit);
}

void Canvas::OnEnable() {
    RunningCanvases().emplace_back(this);
}

void Canvas::OnDisable() {
    // Also clears out handles whose canvas has been destroyed.
    std::erase_if(RunningCanvases(), [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

std::vector<PlacedObject> PlaceInterface() {
    // The screen may have been resized since the last question.
    InvalidateLayout();
    std::vector<PlacedObject> all;
    for (const Ref<Canvas>& canvas : RunningCanvases())
        if (canvas && canvas->IsRoot())
            Place({&canvas->Owner(), nullptr, canvas->ToScreen(), std::nullopt, 1, canvas->order}, all);
    const auto drawsEarlier = [](const PlacedObject& a, const PlacedObject& b) { return a.order < b.order; };
    // The sort must be stable: within one order, objects keep the sequence of the walk, with
    // parents beneath children.
    if (!std::is_sorted(all.begin(), all.end(), drawsEarlier)) std::stable_sort(all.begin(), all.end(), drawsEarlier);
    return all;
}

Mat4 LocalToScreen(const Object& object) {
    const Canvas* root = Canvas::RootOf(object);
    if (!root) return object.WorldMatrix();
    Mat4 toCanvas(1);
    // Stops short of the root's own matrix, because its scale is for the world and `ToScreen`
    // replaces it.
    for (const Object* at = &object; at != &root->Owner(); at = at->Parent()) toCanvas = at->LocalMatrix() * toCanvas;
    return root->ToScreen() * toCanvas;
}

Rect Bounds(const Mat4& transform, const Rect& rect) {
    const Vec2 middle = Apply(transform, rect.Center());
    // Sums how far both sides reach along each axis: a 200 by 100 rectangle turned by 90 degrees
    // reaches 50 across and 100 up from its middle.
    const Vec2 reach = (glm::abs(Vec2(transform[0])) * rect.width + glm::abs(Vec2(transform[1])) * rect.height) / 2.f;
    return Rect::FromCorners(middle - reach, middle + reach);
}

std::optional<Vec2> Unapply(const Mat4& transform, Vec2 point) {
    const glm::mat2 linear{Vec2(transform[0]), Vec2(transform[1])};
    // A determinant near zero means the plane has collapsed and cannot be inverted.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return std::nullopt;
    return glm::inverse(linear) * (point - Vec2(transform[3]));
}

} // namespace engine
