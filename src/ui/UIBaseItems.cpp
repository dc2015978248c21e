// Sub-items: copies of templates that are a `UIBase` of their own.

#include "core/pool/GameObjectManager.h"
#include "engine/base/Strings.h"
#include "ui/UIBase.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The digit after the first "[", or 0.
int IndexIn(std::string_view segment) {
    // A single character is parsed, so the index ranges from 0 to 9: "Cell[2]" gives 2 and plain
    // "Cell" gives 0.
    const auto bracket = segment.find('[');
    return bracket == segment.npos ? 0 : Parse<int>(segment.substr(bracket + 1, 1));
}

// Without a bracket rfind gives npos, and substr then returns the whole segment.
std::string NameIn(std::string_view segment) {
    return std::string(segment.substr(0, segment.rfind('[')));
}

/// Counts `skip` down over the object and its active descendants of that name, and gives the one at which it runs out.
Object* FindNth(Object& object, const std::string& name, int& skip) {
    // The count drops only on a name match, and it is shared by reference across the recursion.
    // With skip at 2, two matches lower it to 0 and the third is returned. The object itself is
    // tested before its children, depth first.
    if (object.Name() == name && skip-- == 0) return &object;
    for (Object* child : object.Children())
        if (Object* found = child->IsActiveSelf() ? FindNth(*child, name, skip) : nullptr) return found;
    return nullptr;
}

} // namespace

UIBase& UIBase::CreateItem(const std::string& itemName, const std::string& prantName) {
    // The parent is looked up before the copy is made, so an unknown name throws without leaving a
    // copy behind.
    return AdoptItem(GameObjectManager::CreateGameObject(itemName, &GetGameObject(prantName)), itemName);
}

UIBase& UIBase::CreateItem(Object& itemObj, Object& parent) {
    return AdoptItem(GameObjectManager::CreateGameObject(Ref(&itemObj), &parent), itemObj.Name());
}

UIBase& UIBase::AdoptItem(Object& copy, const std::string& templateName) {
    copy.SetLocalScale(1);
    copy.SetOffset(Vec3(0));
    auto* item = copy.Get<UIBase>();
    if (!item) {
        // The copy is already under the parent, so it has to be destroyed before the throw.
        copy.Destroy();
        throw std::runtime_error("CreateItem Error : ->" + templateName + "<- don't have UIBase Component!");
    }
    // The counter does not go down when an item is destroyed, so IDs stay unique among the items
    // until CleanItem restarts it.
    item->Init(m_childUIIndex++);
    // Must follow Init, which drops a name set earlier. With a parent of key "ShopWindow12" and a
    // copy named "Cell", the first item is called "ShopWindow12_Cell" and its event key is
    // "ShopWindow12_Cell0".
    item->SetUIName(UIEventKey() + "_" + item->UIName());
    m_ChildList.push_back(item);
    return *item;
}

// Counts from 0 in order of creation, over live items with that object name. A negative index
// never reaches 0 and so finds nothing.
UIBase* UIBase::FindItem(const std::string& objectName, int index) const {
    for (const auto& item : m_ChildList)
        if (item && item->Owner().Name() == objectName && index-- == 0) return item.Get();
    return nullptr;
}

Object* UIBase::FollowItemPath(const std::string& path) {
    const std::vector<std::string> segments = Split(path, '.');
    // The first segment comes from the table of named children, and its index is ignored. For
    // "Content[0].Cell[2]" the search then takes the third matching "Cell" at any active depth
    // below Content.
    Object* scope = &GetGameObject(NameIn(segments.front()));
    Object* found = nullptr;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        int skip = IndexIn(segments[i]);
        found = FindNth(*scope, NameIn(segments[i]), skip);
        if (found) scope = found;
    }
    return found;
}

void UIBase::ThrowMissingItem(std::string_view operation, const std::string& name) const {
    throw std::out_of_range(fmt::format("{} {} Exception Dont find Item: {}", UIName(), operation, name));
}

Object& UIBase::GetItem(const std::string& itemName) {
    if (itemName.find('.') != itemName.npos) {
        if (Object* found = FollowItemPath(itemName)) return *found;
    } else if (const UIBase* item = FindItem(itemName, IndexIn(itemName))) {
        return item->Owner();
    }
    ThrowMissingItem("GetItem", itemName);
}

// The caller's 1 becomes FindItem's 0; an index of 0 or less ends in the exception.
UIBase& UIBase::GetItemByIndex(const std::string& itemName, int index) const {
    if (UIBase* item = FindItem(itemName, index - 1)) return *item;
    ThrowMissingItem("GetItem", itemName);
}

UIBase& UIBase::GetItemByKey(const std::string& uiEvenyKey) const {
    for (const auto& item : m_ChildList)
        if (item && item->UIEventKey() == uiEvenyKey) return *item;
    ThrowMissingItem("GetItemByKey", uiEvenyKey);
}

void UIBase::DestroyItem(UIBase& item) {
    // Taking the item off the list first makes a repeated call, even one from its own OnUIDestroy,
    // return at once. Items that belong to another parent are left alone.
    if (std::erase(m_ChildList, &item) == 0) return;
    item.RemoveAllListener();
    item.OnUIDestroy();
    item.Owner().Destroy();
}

void UIBase::CleanItem() {
    // Walks a copy because DestroyItem erases from m_ChildList during the loop.
    for (const auto& item : std::vector(m_ChildList))
        if (item) DestroyItem(*item);
    // Drops the empty references that the loop skipped.
    m_ChildList.clear();
    m_childUIIndex = 0;
}

} // namespace game
