#pragma once

// A switch that flips at each tap. Toggles beneath a `ToggleGroup` exclude each other.

#include "engine/gui/Button.h"

namespace engine {

class ToggleGroup : public Component {
public:
    static void Describe(Description<ToggleGroup>& description);

    bool allowOff = false; ///< Whether a tap may switch off the one that is on.
};

class Toggle : public Control {
public:
    static void Describe(Description<Toggle>& description);

    bool IsOn() const { return m_on; }
    /// A change is announced as a tap's is, unless `notify` is false.
    void SetOn(bool on, bool notify = true);

    void OnPointerClick(const PointerEvent&) override;
    std::string HandlerName() const override { return change.Name(); }

    Action change;
    Signal<bool> changed;

protected:
    void OnAlive() override { ShowState(); }

private:
    void ShowState();

    bool m_on = false;
    Ref<Object> m_checkmark;
    Ref<Object> m_offmark;
};

} // namespace engine
