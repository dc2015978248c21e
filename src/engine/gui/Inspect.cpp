#include "engine/gui/Inspect.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"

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

std::string HandlerOf(const Object& object) {
    for (const auto& component : object.Components())
        if (const auto* control = dynamic_cast<const Inspectable*>(component.get()))
            if (std::string name = control->HandlerName(); !name.empty()) return name;
    return "";
}

} // namespace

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
            const Object* holder = text.object;
            while (holder && !Pointer::ListensForPresses(*holder)) holder = holder->Parent();
            if (holder == placed.object) control.texts.push_back(text.text);
        }
        controls.push_back(std::move(control));
    }
    return controls;
}

} // namespace engine
