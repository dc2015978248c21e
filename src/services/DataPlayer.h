#pragma once

// Sends named events with a JSON object of text properties to the Android app-log SDK, through the bridge. It keeps
// the properties of the last advert click, so that the advert's show and end events repeat them.

#include "core/Game.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Component.h"

namespace game {

class DataPlayer : public Component {
public:
    static inline Ref<DataPlayer> Instance;
    /// The instance, made when there is none yet.
    static DataPlayer& Get();
    static void Init();

    /// The last advert click's properties; cleared only by the next click.
    CallProperties adData;

    void AdClickEventWithADType(const std::string& type, const std::string& positionType, const std::string& position);
    void ADShowEventWithADType();
    void ADShowEndEventWithADType(const std::string& result);
    void StartPlayEventWithName(const std::string& ecTypeName);
    void EndPlayEventWithName(const std::string& ecTypeName, const std::string& result, int dur);
    /// Sends the pairs whose key is not empty.
    void Event(const std::string& eventName, const std::string& key1 = {}, const std::string& value1 = {},
               const std::string& key2 = {}, const std::string& value2 = {}, const std::string& key3 = {},
               const std::string& value3 = {});
    void InitDT(const std::string& /*appid*/, const std::string& /*appname*/) {}
    void InitCSJ(const std::string& /*appid*/) {}
    void GameInitInfoEventWithLevel(int /*level*/, int /*goldNum*/) {}

private:
    /// Android only.
    void Send(const std::string& name, const CallProperties& properties);
};

} // namespace game
