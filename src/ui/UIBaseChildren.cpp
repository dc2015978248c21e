// The table of named children, and the setters built on it.

#include "core/language/LanguageManager.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Gui.h"
#include "engine/gui/InputField.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Toggle.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "ui/UIBase.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

// Handles each axis on its own. Where the anchors stretch, the size is a surplus over their span,
// shared equally by both sides: a sizeDelta.x of 20 gives left and right margins of -10, so the
// box sticks out by 10 at each end. Elsewhere the value is the plain width or height.
void Resize(Box& box, Vec2 sizeDelta) {
    Insets margin = box.Margin();
    if (box.GetAnchors().Stretches(kHorizontal))
        margin.left = margin.right = -sizeDelta.x / 2;
    else
        box.SetWidth(sizeDelta.x);
    if (box.GetAnchors().Stretches(kVertical))
        margin.top = margin.bottom = -sizeDelta.y / 2;
    else
        box.SetHeight(sizeDelta.y);
    box.SetMargin(margin);
}

} // namespace

void UIBase::CreateObjectTable() {
    m_objects.clear();
    // Keys and positions are taken as they are now; later renames and moves do not reach the
    // table. Empty entries are reported and skipped. Of two objects with the same name the one
    // earlier in the list is kept, as emplace does not overwrite.
    for (std::size_t i = 0; i < m_objectList.size(); ++i) {
        const Ref<Object>& object = m_objectList[i];
        if (!object)
            Console::Warning(fmt::format("{} m_objectList[{}] is Null !", Owner().Name(), i));
        else if (!m_objects.emplace(object->Name(), NamedChild{object, Vec2(object->Offset())}).second)
            Console::Error("CreateObjectTable ContainsKey ->" + object->Name() + "<-");
    }
}

// Works on the list alone; m_objects keeps its content until CreateObjectTable runs again. Only a
// repeated reference to the same object counts as a duplicate, so two different objects called
// "Icon" both stay.
void UIBase::ClearObject() {
    std::vector<Ref<Object>> kept;
    for (const auto& object : m_objectList)
        if (object && std::ranges::count(kept, object) == 0) kept.push_back(object);
    // The sort is stable so that objects sharing a name keep their order, because
    // CreateObjectTable lets the first of them win.
    std::ranges::stable_sort(kept, {}, [](const Ref<Object>& object) { return object->Name(); });
    m_objectList = std::move(kept);
}

// Common entry of the look-ups. An empty table is built on demand, which lets a look-up work
// before Init. The operation only names the caller in the exception's text.
const UIBase::NamedChild& UIBase::Child(const std::string& name, std::string_view operation) {
    if (m_objects.empty()) CreateObjectTable();
    const auto found = m_objects.find(name);
    if (found == m_objects.end())
        throw std::out_of_range(fmt::format("UIWindowBase {} error: {} dont find ->{}<-", operation, UIName(), name));
    return found->second;
}

Object& UIBase::GetGameObject(const std::string& name) {
    // Only live objects enter the table, so an empty reference means that the object went away
    // afterwards. That case throws runtime_error, while an unknown name throws out_of_range from
    // Child.
    if (const Ref<Object>& object = Child(name, "GetGameObject").object) return *object;
    throw std::runtime_error(
        fmt::format("UIWindowBase GetGameObject error: {} m_objects[{}] is null !!", UIName(), name));
}

// Reads the stored value and never touches the object, so it still gives the original place after
// SetAnchoredPosition has moved the child.
Vec2 UIBase::GetGameObjectPostion(const std::string& name) {
    return Child(name, "GetGameObjectPostion").position;
}

Vec3 UIBase::GetPosition(const std::string& name, bool islocal) {
    const Object& object = GetGameObject(name);
    return islocal ? object.LocalPosition() : object.Position();
}

// Behind all the typed getters below. The template is defined in this source file, so a getter for
// a further component type belongs here too; other files cannot instantiate it.
template <class T>
T& UIBase::Find(const std::string& name, std::string_view operation) {
    if (T* component = GetGameObject(name).Get<T>()) return *component;
    throw std::runtime_error(fmt::format("{} {} ->{}<- is Null !", UIName(), operation, name));
}

UIBase& UIBase::GetUIBase(const std::string& name) {
    return Find<UIBase>(name, "GetUIBase");
}
Box& UIBase::GetRectTransform(const std::string& name) {
    return Find<Box>(name, "GetRectTransform");
}
Sprite& UIBase::GetSprite(const std::string& name) {
    return Find<Sprite>(name, "GetSprite");
}
Image& UIBase::GetImage(const std::string& name) {
    return Find<Image>(name, "GetImage");
}
// Looks for the same component type as GetImage; only the operation named in the error differs.
Image& UIBase::GetRawImage(const std::string& name) {
    return Find<Image>(name, "GetRawImage");
}
WorldText& UIBase::GetTextMesh(const std::string& name) {
    return Find<WorldText>(name, "GetTextMesh");
}
Text& UIBase::GetText(const std::string& name) {
    return Find<Text>(name, "GetText");
}
Toggle& UIBase::GetToggle(const std::string& name) {
    return Find<Toggle>(name, "GetToggle");
}
Button& UIBase::GetButton(const std::string& name) {
    return Find<Button>(name, "GetButton");
}
InputField& UIBase::GetInputField(const std::string& name) {
    return Find<InputField>(name, "GetInputField");
}
ScrollView& UIBase::GetScrollRect(const std::string& name) {
    return Find<ScrollView>(name, "GetScrollRect");
}
Slider& UIBase::GetSlider(const std::string& name) {
    return Find<Slider>(name, "GetSlider");
}
Canvas& UIBase::GetCanvas(const std::string& name) {
    return Find<Canvas>(name, "GetCanvas");
}

// The two characters are replaced here because the text may carry them literally. The other text
// setters in this file pass their content on without this step.
void UIBase::SetText(const std::string& name, std::string_view content) {
    GetText(name).SetText(ReplaceAll(content, "\\n", "\n"));
}

void UIBase::SetTextByLangeage(const std::string& name, const std::string& contentID,
                               const std::vector<std::string>& objs) {
    GetText(name).SetText(LanguageManager::GetContent(contentID, objs));
}

void UIBase::SetTextByLangeage(const std::string& name, const std::string& moduleName, const std::string& contentID,
                               const std::vector<std::string>& objs) {
    GetText(name).SetText(LanguageManager::GetContent(moduleName, contentID, objs));
}

void UIBase::SetTextColor(const std::string& name, Color color) {
    GetText(name).color = color;
}
void UIBase::SetImageColor(const std::string& name, Color color) {
    GetImage(name).color = color;
}
// Changes the alpha alone and keeps the colour that the image has.
void UIBase::SetImageAlpha(const std::string& name, float alpha) {
    GetImage(name).color.a = alpha;
}
void UIBase::SetInputText(const std::string& name, std::string_view content) {
    GetInputField(name).SetText(content);
}
void UIBase::SetMeshText(const std::string& name, std::string_view content) {
    GetTextMesh(name).text = content;
}
void UIBase::SetSlider(const std::string& name, float value) {
    GetSlider(name).SetValue(value);
}
void UIBase::SetActive(const std::string& name, bool isShow) {
    GetGameObject(name).SetActive(isShow);
}
// Switches the Button component, whereas SetActive switches the whole object.
void UIBase::SetEnabeled(const std::string& name, bool enable) {
    GetButton(name).SetEnabled(enable);
}
void UIBase::SetButtonInteractable(const std::string& name, bool enable) {
    GetButton(name).SetInteractable(enable);
}
void UIBase::SetAnchoredPosition(const std::string& name, Vec2 position) {
    GetRectTransform(name).SetAnchoredPosition(position);
}
void UIBase::SetScale(const std::string& name, Vec3 scale) {
    GetGameObject(name).SetLocalScale(scale);
}
void UIBase::SetWidth(const std::string& name, float width, float height) {
    Resize(GetRectTransform(name), {width, height});
}
// The inset is the gap left at each side of a horizontally stretched box. An inset of 10 becomes a
// width of -20, which Resize turns into left and right margins of 10.
void UIBase::SetRectWidth(const std::string& name, float inset, float height) {
    SetWidth(name, -2 * inset, height);
}
void UIBase::SetSizeDelta(float width, float height) {
    Resize(RectTransform(), {width, height});
}

// The position is set on the object, but the look-up goes through its Box, so a named child
// without one throws here. GetPosition has no such demand.
void UIBase::SetPosition(const std::string& name, Vec3 position, bool islocal) {
    Object& object = GetRectTransform(name).Owner();
    if (islocal)
        object.SetLocalPosition(position);
    else
        object.SetPosition(position);
}

} // namespace game
