/*
 * Drives the blue coupon exchange screen against a routed store, from its list and login prompt to
 * a confirmed exchange and the refusals. SetUp answers the list with three coupons and two goods
 * and lets an exchange succeed; a test changes a reply by routing the same path again, which the
 * next request then meets. Tapping a tile leads to a confirmation alert, which a test either
 * answers or passes over by calling gotoDuiHuan itself. Request counts per path then tell whether
 * an exchange was sent and whether the list was read again.
 */
#include "src/account/points/TLBlueCreditsDuiHuanVC.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/account/funds/FundsTestSupport.h"

#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

namespace {

constexpr const char* blueListPath = "/mobile/promotion/pointconvert/pointConvertBuleTicketList.jsp";
constexpr const char* blueExchangePath = "/mobile/profile/point/pointConvertBuleTicket.jsp";

// The points and the description return in the confirmation alert, the id and the amount in the
// exchange request. With allowed set to "N" the tile takes no taps.
Json blueCoupon(const char* id, const char* amount, const char* points, const char* allowed)
{
    return { { "couponId", id }, { "couponAmount", amount }, { "needPoint", points }, { "desc", "满99元可用" },
        { "isAllowedSelect", allowed }, { "convertedNum", "12" } };
}

class TLBlueCreditsDuiHuanVCTest : public FundsTest {
protected:
    void SetUp() override
    {
        FundsTest::SetUp();
        ScreenStandIns::registerScreen("TLFMTCouponVC", {});
        ScreenStandIns::registerScreen("TLActivityRuleViewController", {}, { "setActivityDict:" });
        // The third coupon is the one that cannot be exchanged, and the second goods has no price,
        // so both edge cases are present in each test that keeps this list.
        answerList(Json::array({ blueCoupon("BC01", "10", "100", "Y"), blueCoupon("BC02", "30", "300", "Y"),
                       blueCoupon("BC03", "100", "5000", "N") }),
            Json::array({ { { "goodsNo", "P1001" }, { "skuPrice", 59.9 } }, { { "goodsNo", "P1002" } } }));
        backEnd.route("POST", blueExchangePath, CentreTests::success());
    }

    // Changes only what the store will say. A screen already open shows it after its next
    // requestData. An empty rules text makes an activity without rules.
    void answerList(const Json& coupons, const Json& goods, const std::string& rules = "<p>每人限兑3张</p>")
    {
        backEnd.route("POST", blueListPath,
            CentreTests::success(
                { { "activityInfo",
                      { { "activityId", "BC2026" }, { "activityName", "积分兑蓝券" }, { "activityDesc", rules } } },
                    { "userInfo", { { "loginName", "tulo_demo" }, { "points", 1280 } } }, { "couponList", coupons },
                    { "goodsList", goods } }));
    }

    Ref<TLBlueCreditsDuiHuanVC> openExchange()
    {
        exchange = std::make_shared<TLBlueCreditsDuiHuanVC>();
        exchange->activityId = "BC2026";
        // A provisional title, which the activity name in the reply has to replace.
        exchange->title = "活动";
        open(exchange);
        return exchange;
    }

    // The index follows the order in which the view search finds the tiles; one past the end gives
    // null, which tapTile turns into a failed assertion.
    Ref<TLBlueCreditsView> tile(size_t index)
    {
        auto found = UIDriver::findAllByClass(window, "TLBlueCreditsView");
        return index < found.size() ? std::static_pointer_cast<TLBlueCreditsView>(found[index]) : nullptr;
    }

    void tapTile(size_t index)
    {
        // Removes old toasts first, so a toast found afterwards belongs to this tap.
        clearToasts();
        auto view = tile(index);
        ASSERT_TRUE(view);
        ASSERT_TRUE(UIDriver::tap(view->duiHuanButton));
        settle();
    }

    void tapAlert(const std::string& title)
    {
        ASSERT_TRUE(UIDriver::tapAlertButton(title)) << title;
        settle();
    }

    Ref<TLBlueCreditsDuiHuanVC> exchange;
};

}

TEST_F(TLBlueCreditsDuiHuanVCTest, TheRowsFollowTheCouponsAndGoods)
{
    openExchange();
    EXPECT_EQ(lastBody(blueListPath), (Json { { "activityId", "BC2026" } }));
    EXPECT_EQ(exchange->title, "积分兑蓝券");
    // Coupons and goods are laid out two to a row: three coupons fill rows 0 and 1, and the two
    // goods share row 2, hence the different heights below.
    EXPECT_EQ(exchange->tView->numberOfRowsInSection(0), 3);
    EXPECT_EQ(exchange->tableViewHeightForRowAtIndexPath(*exchange->tView, NSIndexPath::indexPathForRow(1, 0)), 166);
    EXPECT_EQ(exchange->tableViewHeightForRowAtIndexPath(*exchange->tView, NSIndexPath::indexPathForRow(2, 0)), 185);
    EXPECT_EQ(UIDriver::findAllByClass(window, "TLBlueCreditsView").size(), 3u);
    // A coupon that cannot be exchanged takes no taps.
    EXPECT_FALSE(tile(2)->duiHuanButton->isEnabled());
    EXPECT_FALSE(tile(2)->background->userInteractionEnabled);

    answerList(Json::array(), Json::array());
    exchange->requestData();
    settle();
    // With nothing to list, one row remains to hold the notice.
    EXPECT_EQ(exchange->tView->numberOfRowsInSection(0), 1);
    EXPECT_TRUE(shows("暂无可兑换蓝券和促销商品"));
    answerList(Json::array(), Json::array({ { { "goodsNo", "P1001" } } }));
    exchange->requestData();
    settle();
    // Without coupons the goods row moves up to index 0 and keeps its height of 185, so the height
    // depends on the kind of row and not on its index.
    EXPECT_EQ(exchange->tableViewHeightForRowAtIndexPath(*exchange->tView, NSIndexPath::indexPathForRow(0, 0)), 185);
}

TEST_F(TLBlueCreditsDuiHuanVCTest, NamesAndPricesShowAsTheStoreWrites)
{
    struct Row {
        const char* loginName;
        bool isQuickLogin;
        const char* shown;
    };
    // For a quick login the part after a single dash is cut to its last three characters behind
    // three asterisks: "98765432" becomes "***432", while the shorter "98" stays whole. A name
    // with no dash or with two is left alone, as is an ordinary login.
    for (auto row :
        { Row { "abc-98765432", true, "abc***432" }, Row { "abc-98", true, "abc***98" }, Row { "abc", true, "abc" },
            Row { "a-b-c", true, "a-b-c" }, Row { "abc-98765432", false, "abc-98765432" } })
        EXPECT_EQ(TLBlueCreditsDuiHuanVC::shownName(row.loginName, row.isQuickLogin), row.shown) << row.loginName;
    // Numbers and numeric strings both come out with two decimals.
    EXPECT_EQ(TLBlueCreditsDuiHuanVC::shownPrice(59.9), "￥59.90");
    EXPECT_EQ(TLBlueCreditsDuiHuanVC::shownPrice("8.5"), "￥8.50");
    EXPECT_EQ(TLBlueCreditsDuiHuanVC::shownPrice(Json()), "￥--") << "a price not sent is unknown";
    openExchange();
    // The first goods of SetUp costs 59.9, so this shows that the list uses the same formatting.
    EXPECT_FALSE(UIDriver::findAllByText(window, "￥59.90").empty());
}

TEST_F(TLBlueCreditsDuiHuanVCTest, ALoggedOutTapAsksForTheLoginAndTheLoginReloads)
{
    // Set before the screen opens, so that its first rows already carry the login prompt.
    TLFBaseUserInfo::shared()->isLogined = false;
    openExchange();
    EXPECT_TRUE(shows("您还未登录，请先登录查看积分"));
    tapTile(0);
    // The tap presents a screen in place of the confirmation alert, although this coupon could be
    // exchanged.
    EXPECT_TRUE(exchange->presentedViewController());
    EXPECT_EQ(alertMessage(), "");

    // The test plays the part of the login: first the state, then the callback, then the
    // dismissal. The flag must be set before the callback, since the reload it starts has to show
    // the user's name and points.
    TLFBaseUserInfo::shared()->isLogined = true;
    exchange->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    exchange->dismissViewControllerAnimated(false);
    settle();
    // One read on opening and one after the login.
    EXPECT_EQ(sent(blueListPath), 2u);
    EXPECT_TRUE(shows("tulo_demo"));
    EXPECT_TRUE(shows("1280"));
}

TEST_F(TLBlueCreditsDuiHuanVCTest, AConfirmedExchangeGoesOnceAndReloads)
{
    openExchange();
    tapTile(0);
    // The 100 is the coupon's needPoint, and the words before "优惠券" are its description.
    EXPECT_EQ(alertMessage(), "您将消耗100积分兑换满99元可用优惠券，您确定兑换吗？");
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "");
    tapAlert("放弃兑换");
    EXPECT_EQ(sent(blueExchangePath), 0u);

    // This alert stays unanswered. The tap makes BC01 the chosen entry, which gotoDuiHuan then
    // sends.
    tapTile(0);
    // A second confirmation while the first exchange is on its way sends nothing.
    exchange->gotoDuiHuan();
    // There must be no settle between the two calls: it would let the first exchange finish, and
    // the check would no longer cover an exchange still on its way.
    exchange->gotoDuiHuan();
    settle();
    EXPECT_EQ(sent(blueExchangePath), 1u);
    EXPECT_EQ(lastBody(blueExchangePath), (Json { { "couponId", "BC01" }, { "amount", "10" } }));
    // The list is read on opening and again after the successful exchange; the declined one added
    // no read.
    EXPECT_EQ(sent(blueListPath), 2u);
    EXPECT_EQ(alertMessage(), "兑换成功！相应积分已扣减");
    tapAlert("查看优惠券");
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log().back(), "TLFMTCouponVC init");
}

TEST_F(TLBlueCreditsDuiHuanVCTest, AnUnverifiedPhoneLeadsToVerificationAndOtherRefusalsSaySo)
{
    openExchange();
    backEnd.route("POST", blueExchangePath,
        refusal({ { "failCode", "E003" }, { "failReason", "您的手机号码尚未验证，请先验证手机" } }));
    // Choosing the entry by hand passes over the tile and its confirmation. It is set once and
    // serves all three exchanges in this test.
    exchange->chosenEntry = blueCoupon("BC01", "10", "100", "Y");
    exchange->gotoDuiHuan();
    settle();
    EXPECT_EQ(alertMessage(), "您的手机号码尚未验证，请先验证手机");
    tapAlert("确定");
    // The verification screen arrives inside a navigation controller of its own, so the test looks
    // at the root of that stack.
    auto presented = std::dynamic_pointer_cast<UINavigationController>(exchange->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLActivateCodeViewController>(presented->viewControllers().front()));
    exchange->dismissViewControllerAnimated(false);
    settle();

    // A refusal without words is told as every reply that cannot be used is.
    backEnd.route("POST", blueExchangePath, refusal());
    exchange->gotoDuiHuan();
    settle();
    EXPECT_EQ(alertMessage(), "服务器开小差儿了，请稍后再试");
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "提示");

    // An exchange that got no answer may have been made: the points and the list are read again, and the network's
    // failure is told once, by the toast, with no alert beside it.
    AlertPresenter::shared().resetForTesting();
    // Earlier reads are counted out here, so the last check covers just the read that follows the
    // lost answer.
    auto listReads = sent(blueListPath);
    backEnd.route("POST", blueExchangePath, FakeReply { .dropsConnection = true });
    exchange->gotoDuiHuan();
    settle();
    EXPECT_EQ(alertMessage(), "网络请求失败,请检查你的网络");
    // Told once: no toast of the same words under the alert; the list is read again.
    EXPECT_TRUE(UIDriver::findAllByClass(window, "TLToast").empty());
    EXPECT_EQ(sent(blueListPath), listReads + 1);
}

TEST_F(TLBlueCreditsDuiHuanVCTest, AListRefusedSaysWhyNeverAnEmptyAlert)
{
    // Each refusal is paired with the alert it must give: a failReason is shown as sent, and a
    // refusal without one gets the general sentence.
    const std::pair<FakeReply, std::string> rows[] = {
        { refusal({ { "failReason", "活动已结束" } }), "活动已结束" },
        { refusal(), "服务器开小差儿了，请稍后再试" },
    };
    for (const auto& [reply, said] : rows) {
        SCOPED_TRACE(said);
        backEnd.route("POST", blueListPath, reply);
        // Each round opens a new screen, whose first load meets the refusal just routed.
        openExchange();
        EXPECT_EQ(alertMessage(), said);
        // Closes the alert, so the next round cannot read this one as its own.
        tapAlert("确定");
    }
}

TEST_F(TLBlueCreditsDuiHuanVCTest, TheRulesButtonShowsOnlyForAnActivityWithRules)
{
    openExchange();
    auto rules = exchange->superNavBarView->btnRight();
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rules->isHidden());
    tap("活动规则");
    settle();
    // The rules screen is handed the activityInfo of the list reply. Its keys appear in
    // alphabetical order because the JSON object sorts them, whatever order answerList wrote them
    // in.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLActivityRuleViewController init",
            "TLActivityRuleViewController setActivityDict: "
            "{\"activityDesc\":\"<p>每人限兑3张</p>\",\"activityId\":\"BC2026\",\"activityName\":\"积分兑蓝券\"}" }));

    // An empty activityDesc hides the button but does not remove it, so btnRight must still return
    // one.
    answerList(Json::array(), Json::array(), "");
    openExchange();
    EXPECT_TRUE(exchange->superNavBarView->btnRight()->isHidden());
}
