#pragma once

// Turns templates into scene objects, and recycles those that come and go often. A copy is named like its template and
// is put under its parent keeping its world transform, so the caller places it (and, in the interface, scales it).
// A fetch looks under the last segment of the path; a returned object is filed under its current name.

#include "core/pool/PoolObject.h"
#include "engine/scene/Object.h"

namespace game::GameObjectManager {

/// Both throw when there is no template.
Object& CreateGameObject(const std::string& gameObjectName, Object* parent = nullptr);
Object& CreateGameObject(const Ref<Object>& prefab, Object* parent = nullptr);

/// Hands out the object that has waited longest, or a new one.
PoolObject& GetPoolObject(const std::string& path, Object* parent = nullptr);
/// Returns the object to the pool; throws when it is already there.
void DestroyPoolObject(PoolObject& object);
/// The same after `time` seconds of game time, if the object still exists then.
void DestroyPoolObject(PoolObject& object, float time);

PoolObject& CreatePoolObject(const std::string& path, Object* parent = nullptr);
void CreatePoolObjectAsync(const std::string& path, std::function<void(PoolObject&)> callback,
                           Object* parent = nullptr);
/// Stocks the pool with one more object.
void PutPoolObject(const std::string& path);
/// Whether an object waits under the pool key.
bool IsExist_New(const std::string& key);

/// These destroy the waiting objects, of all keys or of one.
void CleanPool_New();
void CleanPoolByName_New(const std::string& key);

/// The persistent object under which returned objects wait.
Object& PoolParent();

} // namespace game::GameObjectManager
