/*
 * Edits one line of UTF-32 text at a caret, fed by the frame's text events while the field has the
 * focus. OnFrame passes the events to Take, which edits the value, and Finish redraws and
 * announces a change if the value differs from before. Blur ends the typing and submits; Enter,
 * Escape, a press elsewhere and disabling lead to it. The caret is an index into m_value, from 0
 * to its size.
 */
#include "engine/gui/InputField.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/platform/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkPeriod = 1; // seconds

} // namespace

void InputField::Describe(Description<InputField>& d) {
    d.Extends<Control>();
    d.Property("value", [](InputField& field, std::string_view text) { field.m_value = DecodeUtf8(text); });
    d.Field("limit", &InputField::limit);
    d.Field("integer", &InputField::integer);
    d.Field("change", &InputField::change);
    d.Field("submit", &InputField::submit);
    d.Field("inputText", &InputField::m_label);
    d.Optional("inputPlaceholder", &InputField::m_placeholder);
}

void InputField::OnAlive() {
    m_label->SetRich(false);
    Pointer::Pressed().Add(this, [this](Object* hit) {
        if (!hit || !hit->IsWithin(Owner())) Blur();
    });
    Show();
}

std::string InputField::GetText() const {
    return EncodeUtf8(m_value);
}

void InputField::SetText(std::string_view text) {
    // Emptied first, so that Accepts measures the limit against the new text alone. The one
    // comparison at the end gives one announcement, not one for each character.
    const std::u32string before = std::exchange(m_value, U"");
    m_caret = 0;
    Insert(text);
    Finish(before);
}

void InputField::Focus() {
    if (m_focused || !IsInteractable()) return;
    m_focused = true;
    m_caret = m_value.size();
    Input::BeginTyping(Owner().Require<Box>().ScreenRect());
}

void InputField::Blur() {
    // Clearing the flag first makes a second call do nothing, also one from a submit handler.
    if (!std::exchange(m_focused, false)) return;
    Input::EndTyping();
    m_composition.clear();
    if (m_caretImage) m_caretImage->SetEnabled(false);
    if (m_label) Show();
    submit(GetText());
    submitted(GetText());
}

void InputField::OnFrame() {
    // The focus is checked for each event: once an Enter has ended the typing, the frame's
    // remaining events are dropped unless a handler focuses the field again.
    for (const TextInput& input : Input::TextEvents())
        if (m_focused) Take(input);
    if (m_focused) ShowCaret();
}

void InputField::Take(const TextInput& input) {
    const std::u32string before = m_value;
    if (input.kind != TextInput::Kind::Edit) {
        const bool commits = input.kind == TextInput::Kind::Commit;
        // Unfinished text replaces the unfinished text before it and stays out of m_value until it
        // is committed.
        m_composition = commits ? U"" : DecodeUtf8(input.text);
        if (commits) Insert(input.text);
    } else if (m_composition.empty()) {
        // Not reached during a composition, when these keys belong to the input method. Enter and
        // Escape skip Finish, because they change no text and Blur redraws.
        switch (input.key) {
        case Key::Backspace:
            if (m_caret > 0) m_value.erase(--m_caret, 1);
            break;
        case Key::Delete: m_value.erase(m_caret, 1); break;
        case Key::Left: m_caret -= m_caret > 0; break;
        case Key::Right: m_caret += m_caret < m_value.size(); break;
        case Key::Home: m_caret = 0; break;
        case Key::End: m_caret = m_value.size(); break;
        case Key::Enter:
        case Key::Escape: return Blur();
        default: break;
        }
    }
    Finish(before);
}

void InputField::Insert(std::string_view text) {
    // Each character is judged against the value as it stands by then: with `integer` set, "12-3"
    // put into an empty field becomes 123, since the caret is at 2 when the minus comes.
    for (const char32_t character : DecodeUtf8(text))
        if (Accepts(character)) m_value.insert(m_caret++, 1, character);
}

bool InputField::Accepts(char32_t character) const {
    if (character < U' ' || (limit > 0 && std::ssize(m_value) >= limit)) return false;
    if (!integer) return true;
    // Nothing may go before an existing minus, or -5 could become 3-5.
    if (m_caret == 0 && m_value.starts_with(U'-')) return false;
    return (character >= U'0' && character <= U'9') || (character == U'-' && m_caret == 0);
}

void InputField::Finish(const std::u32string& before) {
    Show();
    if (m_value == before) return;
    change(GetText());
    changed(GetText());
}

void InputField::Show() {
    const std::u32string shown = std::u32string(m_value).insert(m_caret, m_composition);
    m_label->SetText(EncodeUtf8(shown));
    if (m_placeholder) m_placeholder->SetEnabled(shown.empty());
}

void InputField::ShowCaret() {
    if (!m_caretImage) {
        Object& caret = Object::Create("Caret", &m_label->Owner());
        caret.Add<Box>();
        m_caretImage = &caret.Add<Image>();
        m_caretImage->solid = true;
    }
    const TextLayout& layout = m_label->Layout();
    // The caret stands behind the unfinished text, which Show inserts at m_caret.
    const int index = static_cast<int>(m_caret + m_composition.size());
    m_caretImage->color = m_label->color;
    m_caretImage->SetEnabled(std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kBlinkPeriod / 2);
    m_caretImage->Owner().Require<Box>().SetSize({kCaretWidth, layout.fontSize});
    m_caretImage->Owner().SetLocalPosition({CursorAt(layout, index), 0});
}

} // namespace engine
