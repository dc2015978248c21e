#pragma once

// Puts each window under the parent object of its layer. The parents come in sets, each drawn by a canvas of its own;
// a window names its set by key, or takes the first.

#include "engine/scene/Object.h"
#include "ui/UITypes.h"

namespace engine {
class Canvas;
}

namespace game {

/// One set of layer parents. It sits on the set's root, so that markup can bind them.
struct UICameraData : Component {
    static void Describe(Description<UICameraData>& description);

    const Ref<Object>& ParentOf(UIType layer) const;

    std::string m_key;
    Ref<Object> m_root;
    Ref<Canvas> m_camera;
    Ref<Object> m_GameUILayerParent;
    Ref<Object> m_FixedLayerParent;
    Ref<Object> m_NormalLayerParent;
    Ref<Object> m_TopbarLayerParent;
    Ref<Object> m_PopUpLayerParent;
};

class UILayerManager : public Component {
public:
    static void Describe(Description<UILayerManager>& description);

    /// Except on `GameUI`, the window then covers its layer and draws above the others there.
    void SetLayer(UIWindowBase& ui, const std::string& cameraKey = "") const;
    /// The empty key gives the first set. Throws when there is no such set.
    const UICameraData& GetUICameraDataByKey(const std::string& key) const;

private:
    void OnAlive() override;

    std::vector<Ref<UICameraData>> UICameraList;
};

} // namespace game
