// The gift order detail against the loopback back end: its sections and bars, the pay countdown on the manual
// clock, the delivery news, cancelling with its guard, the share and the rows' actions.
#include "src/promotions/gifts/TLDSLWDingDanXiangQing.h"

#include "tests/promotions/gifts/GiftScreens.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/promotions/gifts/TLSLWOrderDetailModel.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"

namespace {

constexpr const char* giftDetailPath = "/mobile/profile/sendgift/giftOrderDetailInfo.jsp";
constexpr const char* giftNewsPath = "/mobile/profile/order/mainOrderViewShipping.jsp";
constexpr const char* giftCancelPath = "/mobile/order/orderprocessing/cancelOrder.jsp";

// Product ids are built from the parcel's id and the product's index: product 0 of SG2 gets skuid
// KSG2-0, which tells a test whose product was opened. An empty receiver stands for a parcel
// nobody has claimed.
Json giftParcel(const std::string& id, const std::string& receiver, int products)
{
    Json goods = Json::array();
    for (int index = 0; index < products; ++index) {
        auto number = id + "-" + std::to_string(index);
        goods.push_back({ { "skuid", "K" + number }, { "productID", "P" + number }, { "name", "耳机" },
            { "price", "499.00" }, { "quantity", "1" }, { "imgUrl", "" } });
    }
    return { { "shippingId", id }, { "shippingState", "已发货" }, { "isShowShipHistoryButton", "Y" },
        { "receiptor", receiver }, { "productInfos", goods },
        { "shopInfo",
            { { "bbcShopId", "M1" }, { "bbcShopName", "途洛自营" }, { "shopHotLine", "(400) 870-8708 转 1" } } } };
}

// An unsplit order waiting for payment, with one parcel of two products, is the baseline.
Json giftDetailReply(const Json& changes = Json::object())
{
    Json steps = Json::array(
        { { { "name", "提交" } }, { { "name", "付款" } }, { { "name", "领取" } }, { { "name", "完成" } } });
    Json reply { { "isSuccess", "Y" }, { "orderId", "GS1" }, { "orderstate", "待支付" }, { "orderAmount", "509.00" },
        { "needPayAmount", "509.00" }, { "shippingAmount", "10.00" }, { "isSplit", "N" }, { "isShowPayButton", "Y" },
        { "isShowCancelOrderButton", "Y" }, { "isShowRemainingPayTime", "Y" }, { "remainingPayTime", "3725" },
        { "orderProcess", 2 }, { "totalAmount", "1" }, { "groupnodes", steps }, { "memo", "来领礼物" },
        { "sendGiftUrl", "https://m.tulo.example/gift/GS1" }, { "greetingWords", "生日快乐" },
        { "shippingInfoModel", Json::array({ giftParcel("SG1", "", 2) }) } };
    // Replaces top-level keys whole instead of merging into them, so a changed shippingInfoModel
    // must bring its complete list of parcels.
    reply.update(changes);
    return reply;
}

// Two parcels have a receiver and one has none, in line with receiptorAmount 2 and remainAmount 1.
// The amounts are not worked out from the list, so change them together.
Json giftSplitReply()
{
    return giftDetailReply({ { "isSplit", "Y" }, { "isShowPayButton", "N" }, { "isShowCancelOrderButton", "N" },
        { "isShowRemainingPayTime", "N" }, { "receiptorAmount", "2" }, { "remainAmount", "1" },
        { "shippingInfoModel",
            Json::array({ giftParcel("SG1", "小明", 1), giftParcel("SG2", "小红", 1), giftParcel("SG3", "", 1) }) } });
}

// Adds a standing news reply and the means to open the detail screen with a chosen order; each
// test supplies its own detail reply.
class GiftOrderDetailTest : public GiftScreensTest {
protected:
    void SetUp() override
    {
        GiftScreensTest::SetUp();
        // The sent messages and the refresh flag live in shared objects, so what an earlier test
        // left there would spoil the checks on them.
        WXApi::shared()->resetForTesting();
        TLFUserInfo::shared()->isNeedRefreshSendGiftList = false;
        // Two entries are needed to tell the latest news from the first.
        reply(giftNewsPath,
            { { "isSuccess", "Y" },
                { "orderHistories",
                    Json::array({ { { "orderHistoryInfo", "已提交" }, { "orderHistoryTime", "10:00" } },
                        { { "orderHistoryInfo", "等待好友领取" }, { "orderHistoryTime", "11:00" } } }) } });
    }

    // Routes the reply and fills in the screen's properties before the push, because push already
    // waits for the requests that are built from them. An empty shipping id asks for no news, and
    // an empty duration is left out of the request. Each call replaces the screen member, so the
    // helpers below read the screen opened last.
    Ref<TLDSLWDingDanXiangQing> open(
        const Json& detail, const std::string& shippingGroupId = "SG1", const std::string& duration = "")
    {
        reply(giftDetailPath, detail);
        screen = std::make_shared<TLDSLWDingDanXiangQing>();
        screen->strOrderId = "GS1";
        screen->strShippingGroupId = shippingGroupId;
        screen->strDuration = duration;
        screen->strLiWu = "我送出的礼物";
        screen->prop27 = "我的礼物";
        push(screen);
        return screen;
    }

    // Asks the screen's own height method instead of measuring a cell, so rows that are scrolled
    // out of sight can be checked too. No answer becomes -1, which differs from a row folded to 0.
    // The section comes first here, but the row comes first in the index path.
    double rowHeight(long section, long row)
    {
        return screen
            ->tableViewHeightForRowAtIndexPath(*screen->tabvSLWDDXQ_, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    // Reads hours, minutes and seconds in that order. The labels are held weakly, so one that is
    // gone gives "?" and fails the comparison instead of being dereferenced.
    std::vector<std::string> figures()
    {
        std::vector<std::string> shown;
        for (auto* label : { &screen->labHour_, &screen->labMinute_, &screen->labSecond_ }) {
            auto strong = label->lock();
            shown.push_back(strong ? strong->text() : "?");
        }
        return shown;
    }

    Ref<TLDSLWDingDanXiangQing> screen;
};

}

TEST_F(GiftOrderDetailTest, AnUnsplitGiftShowsItsGoodsPayAndTheLatestNews)
{
    open(giftDetailReply(), "SG1", "30");
    EXPECT_EQ(bodiesTo(giftDetailPath).at(0), (Json { { "orderId", "GS1" }, { "duration", "30" } }));
    EXPECT_EQ(bodiesTo(giftNewsPath).at(0), (Json { { "orderId", "GS1" }, { "shippingGroupId", "SG1" } }));
    auto& table = *screen->tabvSLWDDXQ_;
    // The section counts in these tests come to eight plus one for each parcel: 9 here, 11 with
    // three parcels and 8 with none. Parcels start at section 5, and their products are its rows.
    EXPECT_EQ(table.numberOfSections(), 9);
    EXPECT_EQ(table.numberOfRowsInSection(5), 2);
    EXPECT_EQ(rowHeight(5, 1), 105);
    // This is the first section after the parcels; with three parcels the same height of 54 is
    // found at section 8.
    EXPECT_EQ(rowHeight(6, 0), 54);
    EXPECT_EQ(rowHeight(8, 0), 190);
    // The news shows its last entry.
    EXPECT_EQ(screen->strOrderHistoryInfo_, "等待好友领取");
    EXPECT_EQ(rowHeight(1, 1), 18);
    EXPECT_TRUE(shows("立即支付"));
    EXPECT_TRUE(shows("￥509.00"));
    // The right bar button shows here, and is hidden in the next test, where both the pay and the
    // cancel flag are "N".
    EXPECT_FALSE(screen->superNavBarView->btnRight()->isHidden());

    tapText("立即支付");
    auto cashier = dynamicCast<TLFCashierVC>(navigation->topViewController());
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->modelCashier->orderId, "GS1");
    EXPECT_EQ(cashier->modelCashier->enumSourceType, 2U);
}

TEST_F(GiftOrderDetailTest, WithoutPayOnlyTheAmountShowsAndNoShippingIdAsksNoNewsNorDuration)
{
    open(giftDetailReply({ { "isShowPayButton", "N" }, { "isShowCancelOrderButton", "N" } }), "");
    EXPECT_FALSE(shows("立即支付"));
    EXPECT_TRUE(shows("应付金额: "));
    EXPECT_TRUE(bodiesTo(giftNewsPath).empty());
    // The whole body is compared, so an empty duration must be absent rather than sent as an empty
    // text.
    EXPECT_EQ(bodiesTo(giftDetailPath).at(0), (Json { { "orderId", "GS1" } }));
    // With no news to show, its row folds to nothing.
    EXPECT_EQ(rowHeight(1, 0), 0);
    EXPECT_TRUE(screen->superNavBarView->btnRight()->isHidden());
}

TEST_F(GiftOrderDetailTest, ASplitGiftShowsItsParcelsAndSendsItOnToFriends)
{
    open(giftSplitReply());
    // open passes SG1 by default, yet a split order asks for no news: its parcels each have a
    // history of their own to open.
    EXPECT_TRUE(bodiesTo(giftNewsPath).empty());
    EXPECT_EQ(screen->tabvSLWDDXQ_->numberOfSections(), 11);
    EXPECT_EQ(rowHeight(5, 0), 201);
    EXPECT_EQ(rowHeight(6, 0), 201);
    // The third parcel has no receiver and its row is 57 lower than the 201 of the claimed ones.
    EXPECT_EQ(rowHeight(7, 0), 144);
    EXPECT_EQ(rowHeight(8, 0), 54);
    EXPECT_EQ(rowHeight(1, 0), 13);
    // Row 2 of this section holds the countdown, which is switched off in the split reply; the
    // countdown test expects 33 for it.
    EXPECT_EQ(rowHeight(1, 2), 0);
    EXPECT_TRUE(shows("2份已领取 1份未领取"));
    EXPECT_TRUE(shows("24小时未被领取，将会被退款"));

    tapText("送给好友");
    ASSERT_EQ(WXApi::shared()->sentMessages.size(), 1U);
    auto& message = *WXApi::shared()->sentMessages.front();
    EXPECT_EQ(message.scene, SendMessageToWXReq::WXSceneSession);
    // The link is the reply's sendGiftUrl and the title its greetingWords.
    EXPECT_EQ(message.webpageUrl, "https://m.tulo.example/gift/GS1");
    EXPECT_EQ(message.title, "生日快乐");

    // The goods of the second parcel open its own product; tracking opens its parcel's detail.
    screen->enterShangPinXiangQing(0, 1);
    UIViewController::finishTransitionsInFlight();
    auto goods = dynamicCast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(goods);
    // KSG2-0 is product 0 of parcel 1, which settles the argument order: product first, then
    // parcel.
    EXPECT_EQ(goods->skuId, "KSG2-0");
    // Back to the detail first, or the goods screen still on top would upset the next check.
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // Parcel 1 has a single product, so index 3 is out of range and must open nothing.
    screen->enterShangPinXiangQing(3, 1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);
    // Index 2 is the third parcel, hence SG3 below.
    screen->enterDingDanGenZong(2);
    UIViewController::finishTransitionsInFlight();
    auto parcel = dynamicCast<TLFDingDanXiangQingVC>(navigation->topViewController());
    ASSERT_TRUE(parcel);
    EXPECT_EQ(parcel->strShippingGroupId, "SG3");
}

TEST_F(GiftOrderDetailTest, TheCountdownFollowsTheClockAndStops)
{
    // The first tick shows the time as received and the second takes one off. 3725 seconds are 1
    // hour, 2 minutes and 5 seconds, so the figures go from 01 02 05 to 01 02 04.
    struct Case {
        const char* remaining;
        std::vector<std::string> afterOne;
        std::vector<std::string> afterTwo;
    };
    // Hours neither wrap into days nor stop at two digits: 360000 seconds show as 100 hours, and
    // one second less as 99 59 59.
    Case cases[] = {
        { "3725", { "01", "02", "05" }, { "01", "02", "04" } },
        { "0", { "00", "00", "00" }, { "00", "00", "00" } },
        { "", { "00", "00", "00" }, { "00", "00", "00" } },
        { "360000", { "100", "00", "00" }, { "99", "59", "59" } },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.remaining);
        open(giftDetailReply({ { "remainingPayTime", test.remaining } }));
        EXPECT_EQ(rowHeight(1, 2), 33) << "the countdown's row holds its squares whole";
        Clock::advance(1);
        EXPECT_EQ(figures(), test.afterOne);
        Clock::advance(1);
        EXPECT_EQ(figures(), test.afterTwo);
        // The timer must live on while time is left and be gone otherwise. The text's length tells
        // the two apart, so a new case with time left needs at least two digits.
        EXPECT_EQ(screen->timerShengYu_.lock() != nullptr, std::string(test.remaining).size() > 1);
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    // Time in the background counts, and a closed screen leaves no timer behind.
    open(giftDetailReply());
    Clock::advance(1);
    // The tick before the jump shows 3725. The 600 seconds away and one more tick leave 3124,
    // which is 52 minutes and 4 seconds.
    Clock::jumpInBackground(600);
    Clock::advance(1);
    EXPECT_EQ(figures(), (std::vector<std::string> { "00", "52", "04" }));
    // Once the pop and the reset drop the known references, a timer still holding the screen would
    // keep this one from expiring.
    WeakRef<TLDSLWDingDanXiangQing> weak = screen;
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    screen.reset();
    Clock::advance(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(GiftOrderDetailTest, ACancellationIsSentOnceForAnOrderAndAsksTheListToReload)
{
    // The id of the last cancelled order is kept in the user defaults. A GS1 left there would
    // block the first cancellation below.
    TLBTool::setNSUserDefaultsValue(Json(), "cancelSLOrderId");
    open(giftDetailReply());
    reply(giftCancelPath, { { "isSuccess", "Y" } });
    // Calls the alert's handler directly with a throwaway alert, so only the button index matters:
    // 0 sends nothing and 1 cancels.
    screen->customAlertViewClickedButtonAtIndex(*std::make_shared<TLCusomAlertView>(), 0);
    waitForNetwork();
    EXPECT_TRUE(bodiesTo(giftCancelPath).empty());
    screen->customAlertViewClickedButtonAtIndex(*std::make_shared<TLCusomAlertView>(), 1);
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftCancelPath), std::vector<Json>({ { { "orderId", "GS1" } } }));
    // Success closes the detail, raises the flag for the list and stores the order's id.
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_TRUE(TLFUserInfo::shared()->isNeedRefreshSendGiftList);
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("cancelSLOrderId"), "GS1");

    // Days later the same order is not cancelled again.
    Clock::advance(3 * 24 * 3600);
    // This is a new screen object, so the guard has to come from the stored id and not from the
    // screen's own state. The request count stays at one and the screen stays open.
    open(giftDetailReply());
    screen->customAlertViewClickedButtonAtIndex(*std::make_shared<TLCusomAlertView>(), 1);
    waitForNetwork();
    EXPECT_EQ(bodiesTo(giftCancelPath).size(), 1U);
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(GiftOrderDetailTest, TheShopAndItsPhoneComeFromTheFirstParcel)
{
    struct Case {
        const char* hotLine;
        std::optional<std::string> url;
    };
    // Digits, plus signs and hyphens are kept and the rest is dropped. In the first row the
    // brackets, the spaces and the Chinese character go, so the final 1 joins the number:
    // 400870-87081. A text with nothing left to dial gives no URL.
    Case cases[] = {
        { "(400) 870-8708 转 1", "telprompt://400870-87081" },
        { "+86-10-1234", "telprompt://+86-10-1234" },
        { "客服", std::nullopt },
        { "", std::nullopt },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.hotLine);
        EXPECT_EQ(TLDSLWDingDanXiangQing::phoneURL(test.hotLine), test.url);
    }
    open(giftDetailReply());
    screen->enterDianPu();
    // Comparing the whole log also proves that the shop was opened just once, with the parcel's
    // bbcShopId.
    EXPECT_EQ(
        ScreenStandIns::log(), (std::vector<std::string> { "TLDPHomeVC init", "TLDPHomeVC initWithMerchantId: M1" }));
    // Without parcels there is no shop to open or call.
    ScreenStandIns::reset();
    // The empty array takes the place of the default parcel, so each of the three calls below
    // meets an empty list and has to return without opening a screen.
    open(giftDetailReply({ { "shippingInfoModel", Json::array() } }));
    EXPECT_EQ(screen->tabvSLWDDXQ_->numberOfSections(), 8);
    screen->enterDianPu();
    screen->phoneKeHu();
    screen->enterShangPinXiangQing(0, 0);
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_EQ(navigation->topViewController(), screen);
}
