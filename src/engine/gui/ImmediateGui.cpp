/*
 * Keeps a pool of box, image and text objects under one canvas and hands them out in call order.
 * Label and TextArea take the next entry and fill it in. The system added by Install hides all
 * entries and sets the count back to zero, so later calls reuse the same objects.
 */
#include "engine/gui/ImmediateGui.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"

namespace engine::ImmediateGui {
namespace {

/// Above every canvas of the game.
constexpr int kOrder = 100000;
constexpr Color kAreaColor = Color::FromHex(0x1B2A4A).WithAlpha(0.85f);

struct Entry {
    Ref<Object> object;
    Ref<Image> back;
    Ref<Text> text;
};

Ref<Object> s_root;
std::vector<Entry> s_entries;
std::size_t s_used = 0;

Object& Root() {
    if (!s_root) {
        // The entries' objects were children of the old root, so a new root needs a new list.
        s_entries.clear();
        Object& root = Object::Create("ImmediateGui");
        root.KeepAcrossScenes();
        root.Add<Box>();
        root.Add<Canvas>().order = kOrder;
        s_root = &root;
    }
    return *s_root;
}

// The reference points into s_entries and holds until a later call makes the vector grow, so it
// must be used at once.
Entry& Next() {
    Object& root = Root();
    if (s_used == s_entries.size()) {
        Object& object = Object::Create("Drawn", &root);
        Box& box = object.Add<Box>();
        // Anchor and pivot are both the top left corner, and y points up from there; Place
        // therefore negates the y it is given.
        box.SetAnchors({{0, 1}, {0, 1}});
        box.SetPivot({0, 1});
        Image& back = object.Add<Image>();
        back.solid = true;
        Object& label = Object::Create("Text", &object);
        label.Add<Box>().SetAnchors({{0, 0}, {1, 1}});
        Text& text = label.Add<Text>();
        s_entries.push_back({&object, &back, &text});
    }
    return s_entries[s_used++];
}

// Expects Next to have run, since that creates s_root. With 2 pixels to a unit, an area at (100,
// 40) lands at (50, -20).
void Place(Entry& entry, const Rect& area, std::string_view text, const Style& style) {
    // Pixels to the canvas's units.
    const float scale = 1 / s_root->Require<Canvas>().PixelsPerUnit();
    Box& box = entry.object->Require<Box>();
    box.SetAnchoredPosition({area.x * scale, -area.y * scale});
    box.SetSize(area.Size() * scale);
    entry.back->color = style.background ? kAreaColor : kClear;
    entry.text->SetText(text);
    entry.text->SetFontSize(style.fontSize);
    // From the top left, as such tools draw.
    entry.text->SetAlign({0, 1});
    entry.text->color = style.color;
    entry.object->SetActive(true);
}

} // namespace

void Label(const Rect& area, std::string_view text, const Style& style) {
    Place(Next(), area, text, style);
}

void TextArea(const Rect& area, std::string_view text) {
    Place(Next(), area, text, {.fontSize = 22, .background = true});
}

std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < s_used; ++i) texts.push_back(s_entries[i].text->GetText());
    return texts;
}

void Install() {
    // What was not asked for again since the last frame goes.
    World::AddSystem(Phase::Layout, [] {
        for (std::size_t i = 0; i < s_entries.size(); ++i)
            if (s_entries[i].object) s_entries[i].object->SetActive(false);
        s_used = 0;
    });
}

} // namespace engine::ImmediateGui
