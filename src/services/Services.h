#pragma once

// The platform services as a whole: the start-up hooks that make them, and their connection to the profile.

namespace game {

/// Each makes its service on an object that survives scene changes, in the order listed. The bridge comes before
/// analytics, which reads its channel.
void InitServices();
/// Lets the profile's reports reach analytics, the bridge and the action log.
void ConnectProfileToServices();

} // namespace game
