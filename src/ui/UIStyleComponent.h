#pragma once

#include "core/Game.h"
#include "engine/scene/Description.h"

namespace game {

/// Labels an interface object with a style key and a language key.
struct UIStyleComponent : Component {
    static void Describe(Description<UIStyleComponent>& d) {
        d.Field("styleID", &UIStyleComponent::m_styleID);
        d.Field("languageID", &UIStyleComponent::m_languageID);
    }

    std::string m_styleID;
    std::string m_languageID;
};

} // namespace game
