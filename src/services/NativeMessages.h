#pragma once

// Native code talks back to the game in string messages addressed to an object by its name and to a method by its
// name, as the Java layer and the iOS agents do. Here they are delivered to the object's `NativeReceiver`.

#include "engine/base/Enum.h"

#include <string>
#include <string_view>

namespace game {

/// A component that takes native messages.
class NativeReceiver {
public:
    virtual ~NativeReceiver() = default;
    /// Returns false for a method that it does not have.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

namespace NativeMessages {

/// Delivers at once to the first receiver that has the method on an object of that name. Returns whether one had it.
bool Send(const std::string& object, const std::string& method, const std::string& text = {});
/// Delivers on a later frame, one message a frame in the order they were posted.
void Post(std::string object, std::string method, std::string text = {});
/// Messages posted and not yet delivered.
std::size_t Pending();

} // namespace NativeMessages

/// How the stand-in Java layer answers a request to show an advert: watched to the end, skipped, failed, closed before
/// the reward, or not at all.
BOOST_DEFINE_ENUM_CLASS(AdvertAnswer, watch, skip, fail, close, none)

namespace JavaStandIn {

/// Applies to every later advert; `watch` at start.
void SetAdvertAnswer(AdvertAnswer answer);
AdvertAnswer GetAdvertAnswer();

} // namespace JavaStandIn
} // namespace game
