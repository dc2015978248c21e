#pragma once

// The second advert network of the iOS build. `GDTAgent` takes the network's rewarded-video reports, which the iOS
// native layer addresses to the object "GDTAgent", and turns a finished advert into a payout; `GDTEventAgent` holds
// the network's conversion reports. Every call toward the native layer is empty in this build.

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "services/ADType.h"
#include "services/NativeMessages.h"

#include <boost/describe/enum.hpp>
#include <map>

namespace game {

class GDTAgent : public Component, public NativeReceiver {
public:
    static inline Ref<GDTAgent> Instance;
    /// The instance, made when there is none yet.
    static GDTAgent& Get();
    static void Init();

    /// By advert unit id: whether the unit has an advert loaded.
    std::map<std::string, bool> dicIsRewardReady;
    /// The network has reported that the advert met its reward condition.
    bool isShowEnd = false;
    /// Read by nothing.
    ADType _adType = ADType::None;

    void InitSDK(const std::string& /*strAppID*/, const std::string& /*strRewardVideoID*/) {}
    void InitInterstitial(const std::string& /*strAppID*/, const std::string& /*strUtilID*/) {}
    void LoadInterstitialAD() {}
    void ShowInterstitialAD() {}
    void InitRewardVideo(const std::string& /*strAppID*/, const std::string& /*strUtilID*/) {}
    void LoadRewardVideoAD(const std::string& /*strUtilID*/) {}
    void ShowRewardVideoAD(const std::string& /*strUtilID*/, ADType /*adType*/) {}
    bool IsHaveRewardVideo(const std::string& /*strUtilID*/) { return true; }
    void ClearAllADState();

    void gdt_rewardVideoAdVideoDidLoad(const std::string& id);
    void gdt_rewardVideoAdDidLoad(const std::string& s);
    void gdt_rewardVideoAdWillVisible(const std::string& id);
    void gdt_rewardVideoAdDidExposed(const std::string& s);
    void gdt_rewardVideoAdDidRewardEffective(const std::string& s);
    void gdt_rewardVideoAdDidClose(const std::string& s);
    void gdt_rewardVideoAdDidClicked(const std::string& s);
    void gdt_rewardVideoAd(const std::string& s);
    void gdt_rewardVideoAdDidPlayFinish(const std::string& s);
    void IsHasRewardVideo(const std::string& s);

    /// Also takes the interstitial reports, which do nothing.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

BOOST_DEFINE_ENUM_CLASS(EMActionName, START_APP, ACTIVATE_APP, PAGE_VIEW, REGISTER, VIEW_CONTENT, CONSULT, ADD_TO_CART,
                        PURCHASE, SEARCH, ADD_TO_WISHLIST, INITIATE_CHECKOUT, COMPLETE_ORDER, DOWNLOAD_APP, RATE,
                        RESERVATION, SHARE, APPLY, CLAIM_OFFER, NAVIGATE, PRODUCT_RECOMMEND)

/// The network's conversion reports. Nothing in the game calls it, and it sends nothing.
class GDTEventAgent : public Component {
public:
    static inline Ref<GDTEventAgent> Instance;
    static void Init();

    /// The parameters as the network would get them: "key:value" joined by ","; empty off iOS.
    std::string AgentLogAction(const std::string& strActionName, const std::map<std::string, std::string>& actionParam);
    std::string AgentLogAction(EMActionName actionName, const std::map<std::string, std::string>& actionParam);

    void AgentInitGDTEvent(const std::string&, const std::string&, bool) {}
    void AgentreportRegisterActionWithMethod(const std::string&, bool) {}
    void AgentreportLoginActionWithMethod(const std::string&, bool) {}
    void AgentreportBindSocialAccountActionWithType(const std::string&, bool) {}
    void AgentreportFinishQuestActionWithQuestID(const std::string&, const std::string&, const std::string&, int,
                                                 const std::string&, bool) {}
    void AgentreportCreateRoleActionWithRole(const std::string&) {}
    void AgentreportUpgradeLevelActionWithLevel(int) {}
    void AgentreportViewContentActionWithContentType(const std::string&, const std::string&, const std::string&) {}
    void AgentreportAddingToCartActionWithContentType(const std::string&, const std::string&, const std::string&, int,
                                                      bool) {}
    void AgentreportCheckoutActionWithContentType(const std::string&, const std::string&, const std::string&, int, bool,
                                                  const std::string&, const std::string&, bool) {}
    void AgentreportPurchaseActionWithContentType(const std::string&, const std::string&, const std::string&, int,
                                                  const std::string&, const std::string&, int, bool) {}
    void AgentreportAddPaymentChannelActionWithChannel(const std::string&, bool) {}
    void AgentreportRateActionWithRate(float) {}
    void AgentreportShareActionWithChannel(const std::string&, bool) {}
};

} // namespace game
