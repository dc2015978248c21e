/*
 * Builds property lists for game events and passes them as JSON text to `AndroidManager::EventV3`;
 * on other platforms `Send` drops them. A rewarded advert goes through three calls in order: the
 * click stores `adData`, then the show and the end report send that same list again. A click must
 * therefore come first, and a new click before the end of an advert changes what that advert's
 * later events carry.
 */
#include "services/DataPlayer.h"

#include "core/PersistentObject.h"
#include "engine/platform/Device.h"
#include "services/AndroidManager.h"

namespace game {

DataPlayer& DataPlayer::Get() {
    if (!Instance) Init();
    return *Instance;
}

void DataPlayer::Init() {
    Instance = &CreatePersistentObject("DataPlayer").Add<DataPlayer>();
}

void DataPlayer::Send(const std::string& name, const CallProperties& properties) {
    if (Device::IsAndroid()) AndroidManager::Get().EventV3(name, ToJson(properties));
}

void DataPlayer::AdClickEventWithADType(const std::string&, const std::string& positionType,
                                        const std::string& position) {
    // The list is replaced whole, so nothing of the former advert stays in it. It is stored on
    // every platform, though sent only on Android.
    adData = {{"ad_position_type", positionType}, {"ad_position", position}, {"ad_type", std::string("激励视频")}};
    Send("gt_ad_button_click", adData);
}

void DataPlayer::ADShowEventWithADType() {
    Send("gt_ad_show", adData);
}

void DataPlayer::ADShowEndEventWithADType(const std::string&) {
    Send("gt_ad_show_end", adData);
}

void DataPlayer::StartPlayEventWithName(const std::string& ecTypeName) {
    Send("gt_start_play", {{"ectype_name", ecTypeName}});
}

void DataPlayer::EndPlayEventWithName(const std::string& ecTypeName, const std::string& result, int dur) {
    Send("gt_end_play", {{"ectype_name", ecTypeName}, {"result", result}, {"duration", dur}});
}

void DataPlayer::Event(const std::string& eventName, const std::string& key1, const std::string& value1,
                       const std::string& key2, const std::string& value2, const std::string& key3,
                       const std::string& value3) {
    // The pairs refer to the arguments and copy no text, which holds because the arguments outlive
    // the call.
    const std::pair<const std::string&, const std::string&> pairs[] = {{key1, value1}, {key2, value2}, {key3, value3}};
    if (Device::IsIOS()) {
        // The iOS build only spells the pairs out; nothing is sent.
        std::string text;
        for (std::size_t index = 0; index < std::size(pairs); ++index)
            if (!pairs[index].first.empty())
                text += (index == 0 ? "" : ",") + pairs[index].first + ":" + pairs[index].second;
        return;
    }
    CallProperties properties;
    // Order is kept and gaps close up: with key2 empty, pairs 1 and 3 go out as two properties. An
    // empty value under a key that is not empty is still sent.
    for (const auto& [key, value] : pairs)
        if (!key.empty()) properties.emplace_back(key, value);
    Send(eventName, properties);
}

} // namespace game
