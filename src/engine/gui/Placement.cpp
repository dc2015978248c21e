/*
 * Reads insets, anchors and alignments from markup text. Alignments reuse the anchor words, so one
 * table serves both.
 */
#include "engine/gui/Placement.h"

#include "engine/scene/Markup.h"

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view word;
    Anchors anchors;
};

// Equal corners pin a box to a point; corners that differ stretch it. "top-fill" differs in x
// only, so it spans the width along the top edge.
constexpr NamedAnchors kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"top-fill", {{0, 1}, {1, 1}}},           {"middle-fill", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-fill", {{0, 0}, {1, 0}}},        {"left-fill", {{0, 0}, {0, 1}}},
    {"center-fill", {{0.5f, 0}, {0.5f, 1}}},  {"right-fill", {{1, 0}, {1, 1}}},
};

} // namespace

void ReadValue(std::string_view text, Insets& value) {
    Vec4 sides;
    ReadValue(text, sides);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void ReadValue(std::string_view text, Anchors& value) {
    for (const NamedAnchors& entry : kNamedAnchors) {
        if (entry.word != text) continue;
        value = entry.anchors;
        return;
    }
    // Words must match exactly; `value` is left untouched if none does.
    ThrowUnknownValue(text);
}

Vec2 ReadAlignment(std::string_view word) {
    Anchors anchors;
    ReadValue(word, anchors);
    // "top-left" gives (0, 1) and "bottom-fill" gives (0.5, 0); "fill" comes out the same as
    // "center".
    return anchors.Middle();
}

} // namespace engine
