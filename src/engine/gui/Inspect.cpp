/*
 * Reports what can be read or pressed on the screen at this moment, in pixels. It walks the placed
 * interface in drawing order, cuts rectangles to the screen and the clip, and drops what is
 * transparent or thinner than a pixel. Labels measures the characters themselves, adds texts in
 * the world and marks those that a later, mostly opaque piece covers. Texts measures whole boxes,
 * and Controls assigns those texts to the controls that hold them.
 */
#include "engine/gui/Inspect.h"

#include "engine/base/Strings.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/View.h"
#include "engine/render/WorldText.h"

namespace engine {
namespace {

std::optional<Rect> VisiblePart(const PlacedObject& placed) {
    if (!placed.box || placed.opacity <= 0) return std::nullopt;
    Rect rect = Bounds(placed.toScreen, placed.box->LocalRect());
    rect = rect.Intersect(Rect::FromCorners(Vec2(0), Device::ScreenSize()));
    if (placed.clip) rect = rect.Intersect(*placed.clip);
    // A sliver is the rounding at the edge of a neighbouring page.
    return rect.width < 1 || rect.height < 1 ? std::nullopt : std::optional(rect);
}

// The first non-empty name wins; a component without one does not stop the search.
std::string HandlerOf(const Object& object) {
    for (const auto& component : object.Components())
        if (const auto* control = dynamic_cast<const Inspectable*>(component.get()))
            if (std::string name = control->HandlerName(); !name.empty()) return name;
    return "";
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle must not count, or its origin would be pulled into the result; InkOf
    // starts from one.
    return a.IsEmpty()   ? b
           : b.IsEmpty() ? a
                         : Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// The characters' lines in the text's own units, each as high as its type.
Rect InkOf(const Text& text) {
    const TextLayout& layout = text.Layout();
    Rect ink;
    for (const TextLine& line : layout.lines) {
        // Lines without characters are skipped, as line.begin need not be a valid index for them.
        if (line.end <= line.begin || line.width <= 0) continue;
        const float left = layout.characters[static_cast<std::size_t>(line.begin)].x;
        ink = Union(ink, {left, line.y - layout.fontSize / 2, line.width, layout.fontSize});
    }
    return ink;
}

std::optional<VisibleLabel> LabelOf(const PlacedObject& placed) {
    const Text* text = placed.object->Get<Text>();
    if (!text || !text->IsRunning() || text->color.a <= 0 || text->GetText().empty()) return std::nullopt;
    if (!placed.box || placed.opacity <= 0) return std::nullopt;
    // Uses the ink, not the box, so a short word in a wide box reaches no further than its
    // letters. If rect then differs from whole, the screen or the clip has cut the text.
    const Rect whole = Bounds(placed.toScreen, InkOf(*text));
    Rect rect = whole.Intersect(Rect::FromCorners(Vec2(0), Device::ScreenSize()));
    if (placed.clip) rect = rect.Intersect(*placed.clip);
    if (rect.width < 1 || rect.height < 1) return std::nullopt;
    return VisibleLabel{placed.object, text->PlainText(), rect, rect != whole, false, false};
}

std::optional<VisibleLabel> LabelOf(const WorldText& text, const Camera& camera) {
    if (!text.IsRunning() || text.color.a <= 0 || text.text.empty()) return std::nullopt;
    const Mat4 world = text.Owner().WorldMatrix();
    const Vec2 screen(Device::ScreenSize());
    // The view is 2 * orthographicSize units high. A height of 0.5 at scale 1, with a size of 5 on
    // a screen 1000 pixels high, gives 50 pixels.
    const float em = text.height * LargestScale(world) * screen.y / (2 * camera.orthographicSize);
    const Vec3 viewport = camera.WorldToViewport(Vec3(world[3]));
    if (em < 1) return std::nullopt;
    const Font& font = Font::Get(FontFace::Display);
    float width = 0;
    // Advances add up in shares of the type size: a sum of 3 at 50 pixels makes a rectangle 150 by
    // 50 about the object's position.
    for (const char32_t character : DecodeUtf8(text.text)) width += font.Advance(character);
    const Vec2 middle = Vec2(viewport) * screen;
    const Rect whole = Rect::FromCorners(middle - Vec2(width, 1) * em / 2.f, middle + Vec2(width, 1) * em / 2.f);
    const Rect rect = whole.Intersect(Rect::FromCorners(Vec2(0), screen));
    if (rect.width < 1 || rect.height < 1) return std::nullopt;
    return VisibleLabel{&text.Owner(), text.text, rect, rect != whole, true, false};
}

/// Mostly opaque, so that what lies under it cannot be read.
constexpr float kCoveringAlpha = 0.5f;

/// A piece drawn over what came before it that hides it from a reader: a dialog's dim, a panel that stops touches, or
/// a control, wherever it is drawn mostly opaque.
std::optional<Rect> CoverOf(const PlacedObject& placed) {
    if (!placed.box || (!placed.box->blocks && !Pointer::ListensForPresses(*placed.object))) return std::nullopt;
    const Graphic* graphic = placed.object->Get<Graphic>();
    // A text leaves gaps between its letters and so is no cover.
    if (!graphic || dynamic_cast<const Text*>(graphic) || !graphic->IsRunning()) return std::nullopt;
    // Alphas multiply: 0.8 in a box of opacity 0.5 gives 0.4, which does not cover.
    if (graphic->color.a * placed.opacity < kCoveringAlpha) return std::nullopt;
    return VisiblePart(placed);
}

} // namespace

std::vector<VisibleLabel> Inspect::Labels() {
    std::vector<VisibleLabel> labels;
    // Each cover hides the labels drawn before it; those in the world lie under every canvas.
    std::vector<std::pair<std::size_t, Rect>> covers;
    for (const PlacedObject& placed : PlaceInterface()) {
        if (auto label = LabelOf(placed)) labels.push_back(std::move(*label));
        // Stores the number of labels so far: a cover with 4 can hide labels 0 to 3, while label 4
        // is drawn above it.
        if (const auto cover = CoverOf(placed)) covers.emplace_back(labels.size(), *cover);
    }
    // Labels from this index on belong to the world, so a cover can hide them whatever its number.
    const std::size_t onCanvases = labels.size();
    if (const Camera* camera = Camera::Main())
        for (const Object* top : Object::TopLevel())
            for (const Component* component : top->ComponentsInTree(false))
                if (const auto* text = dynamic_cast<const WorldText*>(component))
                    if (auto label = LabelOf(*text, *camera)) labels.push_back(std::move(*label));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The middle decides: a label with just its edge under a panel stays uncovered.
        const Vec2 middle = labels[i].rect.Center();
        labels[i].covered = std::ranges::any_of(covers, [&](const auto& cover) {
            return (i >= onCanvases || i < cover.first) && cover.second.Contains(middle);
        });
    }
    return labels;
}

std::vector<VisibleText> Inspect::Texts() {
    std::vector<VisibleText> texts;
    for (const PlacedObject& placed : PlaceInterface()) {
        const Text* text = placed.object->Get<Text>();
        if (!text || !text->IsRunning() || text->color.a <= 0 || text->GetText().empty()) continue;
        if (const auto rect = VisiblePart(placed)) texts.push_back({placed.object, text->PlainText(), *rect});
    }
    return texts;
}

std::vector<VisibleControl> Inspect::Controls() {
    const std::vector<VisibleText> texts = Texts();
    std::vector<VisibleControl> controls;
    for (const PlacedObject& placed : PlaceInterface()) {
        const auto rect = Pointer::ListensForPresses(*placed.object) ? VisiblePart(placed) : std::nullopt;
        if (!rect) continue;
        VisibleControl control{placed.object, HandlerOf(*placed.object), {}, *rect};
        for (const VisibleText& text : texts) {
            // Climbs to the nearest object that listens for presses, starting with the text's own.
            // A button inside a pressable panel thus keeps its text, and the panel does not list
            // it too.
            const Object* holder = text.object;
            while (holder && !Pointer::ListensForPresses(*holder)) holder = holder->Parent();
            if (holder == placed.object) control.texts.push_back(text.text);
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

} // namespace engine
