#pragma once

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/World.h"
#include "services/Services.h"
#include "ui/UIManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {

/// The whole game on an Android phone, its services started, with every call that leaves it collected.
class PhoneGameFixture : public testing::Test {
protected:
    PhoneGameFixture() {
        Device::SetIdentity(Platform::Android);
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        InitServices();
        OutsideCalls::Recorded().Add(this, [this](const OutsideCall& call) { calls.push_back(call); });
    }
    ~PhoneGameFixture() override {
        OutsideCalls::Recorded().Remove(this);
        World::Clear();
    }

    /// The named properties of the one analytics event of that name, as JSON in the order named; how many such events
    /// there were where there was not exactly one.
    std::string Reported(const std::string& event, const std::vector<std::string>& names) const {
        std::vector<const CallProperties*> found;
        for (const OutsideCall& call : calls)
            if (call.name == "track" && call.arguments.front() == CallValue(event)) found.push_back(&call.properties);
        if (found.size() != 1) return fmt::format("{} events", found.size());
        CallProperties picked;
        for (const std::string& name : names)
            for (const auto& property : *found.front())
                if (property.first == name) picked.push_back(property);
        return ToJson(picked);
    }

    std::vector<OutsideCall> calls;
};

} // namespace game
