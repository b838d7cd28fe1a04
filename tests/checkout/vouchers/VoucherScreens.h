#pragma once

#include "tests/checkout/ConsigneeScreens.h"

#include "src/payment/TLPaymentManage.h"

#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"

#include <string>
#include <vector>

// The app delegate as the voucher screens reach it by selector: the pay dispatcher and the way home.
class VoucherAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(VoucherAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }

    Ref<UIWindow> appWindow;
    Ref<TLPaymentManage> paymentManage = std::make_shared<TLPaymentManage>();
    int homeTabCalls { 0 };
};

// The voucher screens over the loopback back end, with the account pages recorded by name.
class VoucherScreensTest : public ConsigneeScreensTest {
protected:
    void SetUp() override
    {
        ConsigneeScreensTest::SetUp();
        voucherDelegate = std::make_shared<VoucherAppDelegate>();
        voucherDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(voucherDelegate);
        ScreenStandIns::reset();
        ScreenStandIns::replaceScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType" });
        ScreenStandIns::replaceManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        start(std::make_shared<SBViewController>());
    }

    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        ConsigneeScreensTest::TearDown();
    }

    // The bodies sent to the path (under "/mobile"), in order; read from one copy of the record, which the server
    // thread may extend meanwhile.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> result;
        for (const auto& request : backEnd.requests()) {
            if (request.path != "/mobile" + path)
                continue;
            auto body = request.field("body").value_or(request.queryField("body").value_or(""));
            result.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return result;
    }

    // Turns the loop until `count` requests went to the path and their answers were handled.
    void waitForPath(const std::string& path, size_t count)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return bodiesTo(path).size() >= count; }));
        TestSupport::settleNetwork();
        settle();
    }

    void answerAlert(long index)
    {
        auto alert = topAlert();
        ASSERT_NE(alert, nullptr);
        alert->tapButtonAtIndex(index);
        settle();
    }

    Ref<VoucherAppDelegate> voucherDelegate;
};
