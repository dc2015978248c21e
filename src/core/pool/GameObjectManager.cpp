/*
 * Each key has a queue of waiting objects: DestroyPoolObject adds at the back, and GetPoolObject
 * takes from the front or, when IsExist_New finds none alive, makes a new object. The key is the
 * template name that CreatePoolObject gives the object, so an object has to keep its name to
 * return to the queue it came from.
 */
#include "core/pool/GameObjectManager.h"

#include "core/PersistentObject.h"
#include "core/Timer.h"
#include "core/persistence/FileTool.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"

#include <deque>
#include <fmt/format.h>
#include <map>

namespace game::GameObjectManager {
namespace {

constexpr Vec3 kOutOfRange{9000, 9000, 9000};

// The references can turn null while they wait, and a key stays when its queue runs empty, so a
// key alone does not prove that an object waits.
std::map<std::string, std::deque<Ref<PoolObject>>> s_objectPool;
Ref<Object> s_poolParent;

std::string TemplateName(const std::string& path) {
    return FileTool::GetFileNameByPath(path);
}

Object& Adopt(Object& copy, std::string name, Object* parent) {
    copy.SetName(std::move(name));
    if (parent) copy.SetParent(parent);
    return copy;
}

// Call only after IsExist_New has returned true for the key, which guarantees a live object at the
// front.
PoolObject& TakeWaiting(const std::string& key, Object* parent) {
    auto& waiting = s_objectPool.at(key);
    PoolObject& object = *waiting.front();
    waiting.pop_front();
    if (object.SetActive) object.Owner().SetActive(true);
    // Set even when null, unlike in Adopt, since the object would otherwise stay under the pool
    // parent.
    object.Owner().SetParent(parent);
    return object;
}

} // namespace

Object& CreateGameObject(const std::string& gameObjectName, Object* parent) {
    Object* copy = TryInstantiate(gameObjectName);
    if (!copy) throw std::runtime_error("CreateGameObject error dont find :" + gameObjectName);
    return Adopt(*copy, TemplateName(gameObjectName), parent);
}

Object& CreateGameObject(const Ref<Object>& prefab, Object* parent) {
    if (!prefab) throw std::invalid_argument("CreateGameObject error : l_prefab  is null");
    return Adopt(Instantiate(*prefab), prefab->Name(), parent);
}

PoolObject& CreatePoolObject(const std::string& path, Object* parent) {
    Object* copy = TryInstantiate(path);
    if (!copy) throw std::runtime_error("CreatPoolObject error dont find : ->" + path + "<-");
    copy->SetName(TemplateName(path));
    auto* object = copy->Get<PoolObject>();
    if (!object) throw std::runtime_error("CreatPoolObject error : ->" + path + "<- not is PoolObject !");
    // Runs before the object gets its parent and is activated, so the hook cannot rely on either.
    object->OnCreate();
    if (parent) copy->SetParent(parent);
    copy->SetActive(true);
    return *object;
}

// Makes a new object even when one waits, and does not call OnFetch. The parent is held as a Ref,
// so one destroyed during the load counts as null.
void CreatePoolObjectAsync(const std::string& path, std::function<void(PoolObject&)> callback, Object* parent) {
    ResourceManager::LoadAsync(path, [=, parent = Ref(parent)](const LoadState& state, const Resource&) {
        if (state.isDone) callback(CreatePoolObject(path, parent.Get()));
    });
}

// Drops dead entries only up to the first live one: dead, live, dead becomes live, dead.
bool IsExist_New(const std::string& key) {
    const auto entry = s_objectPool.find(key);
    if (entry == s_objectPool.end()) return false;
    // An object may have been destroyed while it waited.
    auto& waiting = entry->second;
    while (!waiting.empty() && (!waiting.front() || waiting.front()->Owner().IsDoomed())) waiting.pop_front();
    return !waiting.empty();
}

PoolObject& GetPoolObject(const std::string& path, Object* parent) {
    const std::string key = TemplateName(path);
    PoolObject& object = IsExist_New(key) ? TakeWaiting(key, parent) : CreatePoolObject(path, parent);
    object.OnFetch();
    return object;
}

void DestroyPoolObject(PoolObject& object) {
    Object& owner = object.Owner();
    const std::string key = ReplaceAll(owner.Name(), "(Clone)", "");
    auto& waiting = s_objectPool[key];
    if (std::find(waiting.begin(), waiting.end(), &object) != waiting.end())
        throw std::logic_error(
            fmt::format("DestroyPoolObject:-> Repeat Destroy GameObject !{} ({})", owner.Name(), object.ClassName()));

    // Queued before OnRecycle, so returning the object again from that hook throws as a repeat.
    waiting.push_back(&object);
    if (object.SetActive)
        owner.SetActive(false);
    else
        owner.SetPosition(kOutOfRange);
    object.OnRecycle();
    Adopt(owner, key, &PoolParent());
}

// Nothing here cancels the timer, so once scheduled, leave the return to it.
void DestroyPoolObject(PoolObject& object, float time) {
    Timer::DelayCallBack(time, WhileAlive(&object, [&object] { DestroyPoolObject(object); }));
}

// The new object gets OnCreate and OnRecycle but no OnFetch.
void PutPoolObject(const std::string& path) {
    DestroyPoolObject(CreatePoolObject(path));
}

void CleanPoolByName_New(const std::string& key) {
    // Takes the queue out of the map first, so hooks that use the pool cannot disturb the loop.
    // The extracted node also keeps alive the key that CleanPool_New passes by reference.
    const auto entry = s_objectPool.extract(key);
    if (!entry) return;
    for (const Ref<PoolObject>& object : entry.mapped()) {
        if (!object) continue;
        try {
            object->OnObjectDestroy();
        } catch (const std::exception& error) {
            // The object is still destroyed after its hook has thrown, and the rest of the queue
            // follows.
            Console::Info(error.what());
        }
        object->Owner().Destroy();
    }
}

// Each pass removes a whole key, even one with an empty queue, which lets the loop end.
void CleanPool_New() {
    while (!s_objectPool.empty()) CleanPoolByName_New(s_objectPool.begin()->first);
}

Object& PoolParent() {
    if (!s_poolParent) s_poolParent = &CreatePersistentObject("ObjectPool");
    return *s_poolParent;
}

} // namespace game::GameObjectManager
