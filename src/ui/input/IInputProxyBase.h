#pragma once

namespace game {

/// Base of the sources of input events.
struct IInputProxyBase {
    /// While this is false, every source drops its events.
    static inline bool IsActive = true;
};

} // namespace game
