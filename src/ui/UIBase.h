#pragma once

// Base of every window and window item. It gives the root of a layout a name and an ID, a table of the children marked
// `bind="objectList"`, sub-items made from templates, a record of its listeners so that they can all be removed at
// once, and the guide's highlight.

#include "core/events/GlobalEvent.h"
#include "engine/scene/Object.h"

#include <map>

namespace engine {
class Box;
class Button;
class Canvas;
class Image;
class InputField;
class ScrollView;
class Slider;
class Sprite;
class Text;
class Toggle;
class WorldText;
} // namespace engine

namespace game {

class InputButtonClickRegisterInfo;
struct InputUIOnClickEvent;

class UIBase : public Component {
public:
    using ClickHandle = Delegate<InputUIOnClickEvent&>;

    static void Describe(Description<UIBase>& description);

    /// Called once, by whoever built it.
    void Init(int id);
    /// Lowers the highlights, removes the listeners and releases the items.
    void DestroyUI();

    int UIID() const { return m_UIID; }
    /// The object's name, unless another was set.
    const std::string& UIName() const;
    void SetUIName(std::string name) { m_UIName = std::move(name); }
    /// Names it in input event keys, as "ShopWindow12".
    std::string UIEventKey() const { return UIName() + std::to_string(m_UIID); }
    Box& RectTransform() const;

    // Named children. A look-up throws when the child, or its component, is missing.
    bool HaveObject(const std::string& name) const { return m_objects.contains(name); }
    Object& GetGameObject(const std::string& name);
    /// The anchored position that the child had at `Init`.
    Vec2 GetGameObjectPostion(const std::string& name);
    Vec3 GetPosition(const std::string& name, bool islocal);
    UIBase& GetUIBase(const std::string& name);
    Box& GetRectTransform(const std::string& name);
    Sprite& GetSprite(const std::string& name);
    Image& GetImage(const std::string& name);
    Image& GetRawImage(const std::string& name);
    WorldText& GetTextMesh(const std::string& name);
    Text& GetText(const std::string& name);
    Toggle& GetToggle(const std::string& name);
    Button& GetButton(const std::string& name);
    InputField& GetInputField(const std::string& name);
    ScrollView& GetScrollRect(const std::string& name);
    Slider& GetSlider(const std::string& name);
    Canvas& GetCanvas(const std::string& name);
    /// Drops missing and repeated entries from the list of named children, and sorts it by name.
    void ClearObject();

    /// A backslash followed by "n" breaks the line.
    void SetText(const std::string& name, std::string_view content);
    void SetTextByLangeage(const std::string& name, const std::string& contentID, const std::vector<std::string>& objs);
    void SetTextByLangeage(const std::string& name, const std::string& moduleName, const std::string& contentID,
                           const std::vector<std::string>& objs);
    void SetTextColor(const std::string& name, Color color);
    void SetImageColor(const std::string& name, Color color);
    void SetImageAlpha(const std::string& name, float alpha);
    void SetInputText(const std::string& name, std::string_view content);
    void SetMeshText(const std::string& name, std::string_view content);
    void SetSlider(const std::string& name, float value);
    void SetActive(const std::string& name, bool isShow);
    void SetEnabeled(const std::string& name, bool enable);
    void SetButtonInteractable(const std::string& name, bool enable);
    void SetAnchoredPosition(const std::string& name, Vec2 position);
    void SetPosition(const std::string& name, Vec3 position, bool islocal);
    void SetScale(const std::string& name, Vec3 scale);
    /// Along an axis where a box stretches, these give how much longer than its anchors' span it is.
    void SetWidth(const std::string& name, float width, float height);
    void SetRectWidth(const std::string& name, float inset, float height);
    void SetSizeDelta(float width, float height);

    /// Builds the template at a resource path under a named child.
    UIBase& CreateItem(const std::string& itemName, const std::string& prantName);
    UIBase& CreateItem(Object& itemObj, Object& parent);
    /// An item by its object's name, or an object by a path such as "Content[0].Cell[2]".
    Object& GetItem(const std::string& itemName);
    /// `index` counts from 1.
    UIBase& GetItemByIndex(const std::string& itemName, int index) const;
    UIBase& GetItemByKey(const std::string& uiEvenyKey) const;
    bool GetItemIsExist(const std::string& itemName) const { return FindItem(itemName, 0) != nullptr; }
    void DestroyItem(UIBase& item);
    void CleanItem();

    void AddEventListener(const EventKey& event, EventHandle handle);
    void AddOnClickListener(const std::string& buttonName, ClickHandle callback, const std::string& parm = "");
    void AddOnClickListenerByCreate(Button& button, const std::string& compName, ClickHandle callback,
                                    const std::string& parm = "");
    /// These two throw when there is no such registration.
    void RemoveOnClickListener(const std::string& buttonName, const ClickHandle& callback,
                               const std::string& parm = "");
    InputButtonClickRegisterInfo& GetClickRegisterInfo(const std::string& buttonName, const ClickHandle& callback,
                                                       const std::string& parm = "") const;
    /// True when no click is registered under the key yet.
    bool GetRegister(const std::string& eventKey) const;
    virtual void RemoveAllListener();

    /// Lifts an object above everything else on the screen; of two lifted ones the higher order is in front.
    void SetGuideMode(Object& object, int order = 1);
    void SetGuideMode(const std::string& objName, int order = 1) { SetGuideMode(GetGameObject(objName), order); }
    void SetItemGuideMode(const std::string& itemName, int order = 1) { SetGuideMode(GetItem(itemName), order); }
    void SetItemGuideModeByIndex(const std::string& itemName, int index, int order = 1);
    void SetSelfGuideMode(int order = 1) { SetGuideMode(Owner(), order); }
    void CancelGuideModel(Object* object);
    void ClearGuideModel();

protected:
    virtual void OnInit() {}
    virtual void OnUIDestroy() {}

private:
    struct NamedChild {
        Ref<Object> object;
        Vec2 position;
    };
    /// How a lifted object was sorted before.
    struct GuideChangeData {
        Ref<Object> object;
        bool isCreateCanvas;
        int OldSortingOrder;
        bool OldOverrideSorting;
    };

    void CreateObjectTable();
    const NamedChild& Child(const std::string& name, std::string_view operation);
    template <class T>
    T& Find(const std::string& name, std::string_view operation);

    UIBase& AdoptItem(Object& copy, const std::string& templateName);
    UIBase* FindItem(const std::string& objectName, int index) const;
    Object* FollowItemPath(const std::string& path);
    [[noreturn]] void ThrowMissingItem(std::string_view operation, const std::string& name) const;
    const GuideChangeData* FindGuideChange(const Object& object) const;

    int m_UIID = -1;
    mutable std::optional<std::string> m_UIName;
    std::vector<Ref<Object>> m_objectList;
    std::map<std::string, NamedChild> m_objects;
    std::vector<EventHandRegisterInfo> m_EventListeners;
    std::vector<std::shared_ptr<InputButtonClickRegisterInfo>> m_OnClickEvents;
    std::vector<Ref<UIBase>> m_ChildList;
    int m_childUIIndex = 0;
    std::vector<GuideChangeData> m_GuideList;
};

} // namespace game
