#include "src/checkout/presale/PresaleRequests.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Points the mobile API host elsewhere for one test and back afterwards.
class MobileHost {
public:
    explicit MobileHost(const char* origin)
    {
        if (auto earlier = std::getenv("TULO_MOBILE_HOST"))
            _earlier = earlier;
        setenv("TULO_MOBILE_HOST", origin, 1);
    }
    ~MobileHost()
    {
        if (_earlier)
            setenv("TULO_MOBILE_HOST", _earlier->c_str(), 1);
        else
            unsetenv("TULO_MOBILE_HOST");
    }

private:
    std::optional<std::string> _earlier;
};

}

TEST(PresaleRequests, EachKindNamesItsPathOnTheMobileBase)
{
    MobileHost host("http://m.tulo.example");
    for (auto [name, path] : { std::pair { "TLYSTXDD_TianXieDingDanRequest", "/presell/cart/presellPurchase.jsp" },
             std::pair { "TLYSTXDD_AddressListRequest", "/presell/checkout/addressList.jsp" },
             std::pair { "TLYSTXDD_UserProfileARequest", "/profile/userProfileA.jsp" },
             std::pair {
                 "TLYSTXDD_CancelVirtualAccountPayRequest", "/presell/checkout/cancelVirtualAccountPay.jsp" } }) {
        SCOPED_TRACE(name);
        auto request = dynamicCast<SBRequest>(ClassRegistry::shared().create(name));
        ASSERT_TRUE(request);
        EXPECT_EQ(request->getStrRequestURL(), std::string("http://m.tulo.example/mobile") + path);
    }
    EXPECT_TRUE(ClassRegistry::shared().create("TLYSTXDD_SubmitOrderRequest"));
    EXPECT_TRUE(ClassRegistry::shared().create("TLYSTXDD_VirtualAccountPayRequest"));
    EXPECT_EQ(PresaleRequests::submitOrderURL(), "http://m.tulo.example/mobile/presell/checkout/submitOrder.jsp");
}

TEST(PresaleRequests, TheBalanceApplyTakesHTTPSOnlyOnTheStoreHostsAndChangesOnlyTheScheme)
{
    auto earlierInfo = TLBAppInfo::shared()->baseInfo;
    auto info = std::make_shared<TLBaseAppInfo>();
    TLBAppInfo::shared()->baseInfo = info;
    struct Case {
        const char* origin;
        bool supported;
        const char* expected;
    };
    for (auto& entry : { Case { "http://m.tulo.example", true,
                             "https://m.tulo.example/mobile/presell/checkout/virtualAccountPay.jsp" },
             Case { "http://m.tulo.example", false,
                 "http://m.tulo.example/mobile/presell/checkout/virtualAccountPay.jsp" },
             Case {
                 "http://127.0.0.1:8080", true, "http://127.0.0.1:8080/mobile/presell/checkout/virtualAccountPay.jsp" },
             Case { "http://httphost.tulo.example", true,
                 "https://httphost.tulo.example/mobile/presell/checkout/virtualAccountPay.jsp" } }) {
        SCOPED_TRACE(std::string(entry.origin) + (entry.supported ? " with HTTPS" : ""));
        MobileHost host(entry.origin);
        info->setIsSupportedHTTPS(entry.supported);
        EXPECT_EQ(PresaleRequests::virtualAccountPayURL(), entry.expected);
    }
    TLBAppInfo::shared()->baseInfo = earlierInfo;
}
