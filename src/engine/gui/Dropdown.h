#pragma once

// A button that opens a list of options and shows the chosen one.

#include "engine/gui/Button.h"

namespace engine {

class Text;

class Dropdown : public Control {
public:
    static void Describe(Description<Dropdown>& description);

    /// The index of the chosen option.
    int Value() const { return m_value; }
    /// Announces a change; an index without an option throws.
    void SetValue(int index);
    const std::vector<std::string>& Options() const { return m_options; }

    void OnPointerClick(const PointerEvent&) override;
    std::string HandlerName() const override { return change.Name(); }

    Action change;
    Signal<int> changed;

protected:
    void OnAlive() override;
    void OnDisable() override { Close(); }

private:
    void BuildList();
    void Close();

    std::vector<std::string> m_options;
    int m_value = 0;
    Ref<Text> m_caption;
    Ref<Object> m_list;
    Ref<Object> m_item; ///< Copied for each option.
    bool m_listBuilt = false;
};

} // namespace engine
