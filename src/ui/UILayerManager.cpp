/*
 * Hangs each window under the parent object that its set key and its `UIType` select. One table
 * ties a layer to its markup field, its member and its error text, and binding, lookup and the
 * start-up check all read it. On waking, the manager spaces the sets apart in depth and logs what
 * they lack, without throwing. `SetLayer` then does the placing, at a window's creation and again
 * at each open.
 */
#include "ui/UILayerManager.h"

#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/Description.h"
#include "ui/UIWindowBase.h"

#include <fmt/format.h>

namespace game {
namespace {

// The roots of three sets lie at z 0, -2000 and -4000.
constexpr float kDepthBetweenSets = -2000;

struct Layer {
    const char* field;
    // A pointer to member, so the same entry serves to bind the field and to read it from a given
    // set.
    Ref<Object> UICameraData::*parent;
    const char* missing;
};

/// In the order of `UIType`.
constexpr std::array kLayers{
    Layer{"gameUILayerParent", &UICameraData::m_GameUILayerParent, "GameUILayerParent is null!"},
    Layer{"fixedLayerParent", &UICameraData::m_FixedLayerParent, "FixedLayerParent is null!"},
    Layer{"normalLayerParent", &UICameraData::m_NormalLayerParent, "NormalLayerParent is null!"},
    Layer{"topbarLayerParent", &UICameraData::m_TopbarLayerParent, "TopbarLayerParent is null!"},
    Layer{"popUpLayerParent", &UICameraData::m_PopUpLayerParent, "popUpLayerParent is null!"},
};

void ReportMissingPieces(const UICameraData& set, int index) {
    const auto report = [&](std::string_view missing) {
        Console::Error(fmt::format("UILayerManager :{} key : {} index : {}", missing, set.m_key, index));
    };
    if (!set.m_root) report("Root is null! ");
    if (!set.m_camera) report("Camera is null! ");
    for (const Layer& layer : kLayers)
        if (!(set.*layer.parent)) report(layer.missing);
}

} // namespace

void UICameraData::Describe(Description<UICameraData>& d) {
    d.Field("key", &UICameraData::m_key);
    d.Optional("setRoot", &UICameraData::m_root);
    d.Optional("setCamera", &UICameraData::m_camera);
    for (const Layer& layer : kLayers) d.Optional(layer.field, layer.parent);
}

// The enum value is the index: `Normal` is 2 and gives `m_NormalLayerParent`. The table must
// therefore follow the enum, and `at` throws for a value beyond it.
const Ref<Object>& UICameraData::ParentOf(UIType layer) const {
    return this->*kLayers.at(static_cast<std::size_t>(layer)).parent;
}

void UILayerManager::Describe(Description<UILayerManager>& d) {
    d.Optional("UICameraList", &UILayerManager::UICameraList);
}

void UILayerManager::OnAlive() {
    for (int index = 0; const auto& set : UICameraList) {
        if (set->m_root) set->m_root->SetLocalPosition({0, 0, kDepthBetweenSets * static_cast<float>(index)});
        ReportMissingPieces(*set, index++);
    }
}

// If two sets share a key, the earlier one wins.
const UICameraData& UILayerManager::GetUICameraDataByKey(const std::string& key) const {
    for (const auto& set : UICameraList)
        if (key.empty() || set->m_key == key) return *set;
    throw std::out_of_range(key.empty() ? "UICameraList is null ! " : "Dont Find UILayerData by " + key);
}

// A key passed in goes before the window's own `cameraKey`, which counts only when the argument is
// empty.
void UILayerManager::SetLayer(UIWindowBase& ui, const std::string& cameraKey) const {
    const UICameraData* set = &GetUICameraDataByKey(cameraKey);
    if (cameraKey.empty()) set = &GetUICameraDataByKey(ui.cameraKey);

    Object& object = ui.Owner();
    Object& parent = *set->ParentOf(ui.m_UIType);
    if (object.Parent() != &parent) object.SetParent(&parent);
    object.SetLocalScale(1);
    Box& box = ui.RectTransform();
    box.SetMargin({});
    // A `GameUI` window keeps its own anchors, offset and place among its siblings; only parent,
    // scale and margins are set.
    if (ui.m_UIType == UIType::GameUI) return;

    // Anchors from 0 to 1 with the margins cleared above stretch the window over its whole parent.
    box.SetAnchors({Vec2(0), Vec2(1)});
    object.SetOffset(Vec3(0));
    object.SetAsLastSibling();
}

} // namespace game
