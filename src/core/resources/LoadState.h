#pragma once

// Where content is loaded from, and how an asynchronous load reports.

#include "core/Game.h"

#include <functional>
#include <memory>

namespace game {

enum class ResLoadLocation { Resource, Streaming, Persistent, Catch };

struct LoadState {
    static constexpr LoadState CompleteState() { return {true, 1}; }

    bool isDone = false;
    float progress = 0; ///< 0 to 1
};

/// A loaded resource of whatever type; null when there is none.
using Resource = std::shared_ptr<const void>;

using LoadCallBack = std::function<void(const LoadState&, const Resource&)>;
using LoadProgressCallBack = std::function<void(const LoadState&)>;

} // namespace game
