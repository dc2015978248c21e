#pragma once

// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere ends the typing.

#include "engine/gui/Button.h"

namespace engine {

class Image;
class Text;
struct TextInput;

class InputField : public Control {
public:
    static void Describe(Description<InputField>& description);

    std::string GetText() const;
    /// Keeps what the field would accept from the keyboard, and announces a change.
    void SetText(std::string_view text);

    bool IsFocused() const { return m_focused; }
    void Focus();
    /// Ends the typing and raises `submit`.
    void Blur();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    std::string HandlerName() const override { return change ? change.Name() : submit.Name(); }

    int limit = 0;        ///< Characters; 0 for no limit.
    bool integer = false; ///< Only digits and a leading minus.
    Action change;
    Action submit;
    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

protected:
    void OnAlive() override;
    void OnDisable() override { Blur(); }
    void OnFrame() override;

private:
    void Take(const TextInput& input);
    void Insert(std::string_view text);
    bool Accepts(char32_t character) const;
    void Finish(const std::u32string& before);
    void Show();
    void ShowCaret();

    Ref<Text> m_label;
    Ref<Text> m_placeholder;
    Ref<Image> m_caretImage;
    std::u32string m_value;
    std::u32string m_composition; ///< What the input method has not finished yet.
    size_t m_caret = 0;
    bool m_focused = false;
};

} // namespace engine
