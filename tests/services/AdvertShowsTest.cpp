// What the analytics profile says of the adverts shown: the first advert's time is kept for good, and each later one
// moves the one before it into the last shown.

#include "data/profile/UserData.h"
#include "engine/platform/Clock.h"
#include "services/NativeMessages.h"
#include "services/ServiceFixture.h"
#include "services/Services.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct AdvertShows : ServiceFixture {
    AdvertShows() { ConnectProfileToServices(); }
};

TEST_F(AdvertShows, TheFirstAdvertIsKeptAndEachLaterOneMovesTheLast) {
    const struct {
        double after;
        const char* profile;
    } shows[] = {
        {0, R"({"first_ad":"2026/12/8 9:05:07","last_ad":"","total_ad":1})"},
        {90, R"({"first_ad":"2026/12/8 9:05:07","last_ad":"2026/12/8 9:05:07","total_ad":2})"},
        {3600, R"({"first_ad":"2026/12/8 9:05:07","last_ad":"2026/12/8 9:06:37","total_ad":3})"},
    };
    for (const auto& show : shows) {
        Clock::Advance(show.after);
        calls.clear();
        NativeMessages::Send("AndroidManager", "OnShowAdCallback", "shown|NetA|901|250");
        std::vector<OutsideCall> profiles;
        for (const OutsideCall& call : calls)
            if (call.name == "profileSet") profiles.push_back(call);
        ASSERT_EQ(profiles.size(), 1u) << show.after;
        CallProperties picked;
        for (const auto& property : profiles.front().properties)
            if (property.first == "first_ad" || property.first == "last_ad" || property.first == "total_ad")
                picked.push_back(property);
        EXPECT_EQ(ToJson(picked), show.profile) << show.after;
    }
}

} // namespace
} // namespace game
