/*
 * Gathers pushed events in one frame's state while the game reads another. Events are pushed into
 * s_next and the queries read s_current, so answers hold still until BeginFrame moves the one into
 * the other. The typing field stands outside this exchange and changes at once.
 */
#include "engine/platform/Input.h"

#include <bitset>
#include <set>
#include <utility>
#include <vector>

namespace engine::Input {
namespace {

using KeySet = std::bitset<kEnumerators<Key>.size()>;

struct Frame {
    KeySet pressed, released, held;
    std::vector<PointerInput> pointers;
    std::vector<TextInput> texts;
    std::set<int> fingers; ///< those that are down
    Vec2 position{0};
};

Frame s_current, s_next;
std::optional<Rect> s_typingField;

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

bool Happened(PointerInput::Kind kind) {
    return std::ranges::any_of(s_current.pointers, [kind](const PointerInput& event) { return event.kind == kind; });
}

} // namespace

bool WasPressed(Key key) {
    return s_current.pressed.test(Bit(key));
}

bool IsHeld(Key key) {
    return s_current.held.test(Bit(key));
}

bool WasReleased(Key key) {
    return s_current.released.test(Bit(key));
}

std::span<const PointerInput> PointerEvents() {
    return s_current.pointers;
}

std::span<const TextInput> TextEvents() {
    return s_current.texts;
}

Vec2 PointerPosition() {
    return s_current.position;
}

bool WasPointerPressed() {
    return Happened(PointerInput::Kind::Down);
}

bool IsPointerHeld() {
    return !s_current.fingers.empty();
}

bool WasPointerReleased() {
    return Happened(PointerInput::Kind::Up);
}

void BeginTyping(const Rect& field) {
    s_typingField = field;
}

void EndTyping() {
    s_typingField.reset();
}

std::optional<Rect> TypingField() {
    return s_typingField;
}

void Push(const PointerInput& event) {
    using enum PointerInput::Kind;
    if (event.kind == Down) s_next.fingers.insert(event.finger);
    const bool ends = event.kind == Up || event.kind == Cancel;
    // A touch that was cancelled, or that began outside the window, has no end to report.
    if (ends && s_next.fingers.erase(event.finger) == 0) return;
    s_next.position = event.position;
    s_next.pointers.push_back(event);
}

void Push(const TextInput& event) {
    s_next.texts.push_back(event);
}

void PushKey(Key key, bool down) {
    if (down && s_typingField) Push(TextInput{.kind = TextInput::Kind::Edit, .key = key});
    // Key repeats end here, after the Edit event above: a held key goes on editing a field but
    // counts as pressed once.
    if (s_next.held.test(Bit(key)) == down) return;
    // A key that goes down and up between two frames leaves both its pressed and its released bit
    // set, with held false, so a quick tap is still seen.
    s_next.held.set(Bit(key), down);
    (down ? s_next.pressed : s_next.released).set(Bit(key));
}

void ReleaseAll() {
    s_next.released |= std::exchange(s_next.held, {});
    // Each Cancel makes Push erase its finger, which is what ends this loop. The pointer stays
    // where it was last.
    while (!s_next.fingers.empty())
        Push(PointerInput{PointerInput::Kind::Cancel, s_next.position, *s_next.fingers.begin()});
}

void BeginFrame() {
    s_current = std::move(s_next);
    // What lasts is carried over: keys held, fingers down and the position. Presses, releases and
    // event lists start empty, or they would be reported again.
    s_next = {.held = s_current.held, .fingers = s_current.fingers, .position = s_current.position};
}

} // namespace engine::Input
