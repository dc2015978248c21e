#pragma once

#include "core/CoreFixture.h"
#include "data/DebugSwitches.h"
#include "data/GameData.h"
#include "engine/gui/Inspect.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "services/ADManager.h"
#include "services/AndroidManager.h"
#include "services/Services.h"
#include "ui/UiComponents.h"

#include <gmock/gmock.h>

namespace game {

/// The services made as at start-up, on a phone unless a test says otherwise, with every outside call collected.
class ServiceFixture : public CoreFixture {
protected:
    explicit ServiceFixture(Platform platform = Platform::Android) {
        Device::SetIdentity(platform);
        RegisterUiComponents();
        GameData::Instance().initGameTime = true;
        OutsideCalls::Recorded().Add(this, [this](const OutsideCall& call) { calls.push_back(call); });
        InitServices();
        calls.clear();
    }
    ~ServiceFixture() override { OutsideCalls::Recorded().Remove(this); }

    /// "target name" of each call, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const OutsideCall& call : calls) names.push_back(call.target + ' ' + call.name);
        return names;
    }
    /// The calls of the analytics collector that tracked the event.
    std::vector<OutsideCall> Tracked(const std::string& event) const {
        std::vector<OutsideCall> found;
        for (const OutsideCall& call : calls)
            if (call.name == "track" && call.arguments.front() == CallValue(event)) found.push_back(call);
        return found;
    }
    /// The one event of that name, as its properties' JSON.
    std::string Properties(const std::string& event) const {
        const std::vector<OutsideCall> found = Tracked(event);
        return found.size() == 1 ? ToJson(found.front().properties) : fmt::format("{} events", found.size());
    }
    static bool Shows(const std::string& text) {
        return std::ranges::count(Inspect::Texts(), text, &VisibleText::text) > 0;
    }

    /// Counts the payouts of the type.
    int& CountPayouts(ADType type) {
        int& count = m_payouts[static_cast<int>(type)];
        AdvertPayouts::Connect(type, [&count] { ++count; });
        return count;
    }

    static ADManager& Manager() { return ADManager::Get(); }
    static AndroidManager& Bridge() { return AndroidManager::Get(); }
    std::vector<OutsideCall> calls;

private:
    std::array<int, kADTypeCount> m_payouts{};
};

} // namespace game
