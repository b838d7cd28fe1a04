/*
 * Tests the payment method screen and the store chooser it opens by handing them canned replies
 * and calling their handlers directly, then checking request bodies, row heights, drawn cells and
 * the navigation stack. A test sets its replies first, because opening a screen sends its query,
 * and then waits for a sign that the reply was handled. The two screens share the chosen store's
 * name through the "storeName" user default, and the area through "areaInfo". The location manager
 * is process-wide too, so the fixture resets all three before a test runs. The second fixture
 * derives from the first and reuses its store replies.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/area/TLSendToCityVC.h"
#include "src/checkout/options/PaymentRequests.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/checkout/options/TLFZhiFuFangShiVC.h"
#include "src/checkout/options/TLXuanZeZhiFuMenDianVC.h"
#include "src/checkout/stores/TLMenDianLieBiaoVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableViewCell.h"

namespace {

// Builds one second-level kind of a payment method. The flags are the strings "Y" and "N", not
// booleans: payKind("pos", false, false) gives selected "N" and available "N".
Json payKind(const std::string& code, bool selected, bool available = true)
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", code + "名" }, { "selected", selected ? "Y" : "N" },
        { "available", available ? "Y" : "N" } };
}

// Builds one top-level method. The code doubles as the description, so a test that needs real
// button titles passes the title as the code. Without kinds, secPaymentMethodArray is an empty
// array rather than null.
Json payMethod(const std::string& code, bool selected, Json kinds = Json::array())
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", code }, { "selected", selected ? "Y" : "N" },
        { "secPaymentMethodArray", kinds } };
}

// The area as the city picker leaves it in the "areaInfo" default. The three divisionCode values
// are sent as provinceId, cityId and districtId, and the three names joined make the chooser's
// header. Shared by several tests, so a test that needs a variant changes a copy.
const Json beijingAreaInfo { { "provinceDict", { { "divisionCode", "11" }, { "divisionName", "北京" } } },
    { "cityDict", { { "divisionCode", "1101" }, { "divisionName", "北京市" } } },
    { "districtDict", { { "divisionCode", "110105" }, { "divisionName", "朝阳区" } } } };

class TLFZhiFuFangShiVCTest : public DeliveryScreenTest {
protected:
    void SetUp() override
    {
        DeliveryScreenTest::SetUp();
        // Location state and user defaults are not owned by a test, so a fix or a store name from
        // an earlier test would otherwise leak in here.
        CLLocationManager::resetForTesting();
        TLBTool::setNSUserDefaultsValue(std::string(), "storeName");
        TLBTool::removeNSUserDefaultsDataForKey("areaInfo");
        reply("/order/checkout/savePaymentMethod.jsp", R"({"isSuccess":"Y"})");
        // The two stores differ on purpose: S1 has a name and is selected, while S2 has neither,
        // which gives the unselected image and the missing-name case in the chooser's tests.
        reply("/order/checkout/tuloStoreAddressList.jsp",
            R"({"isSuccess":"Y","tuloStoreInfoList":[{"storeId":"S1","storeName":"朝阳店","isSelected":"Y"},{"storeId":"S2"}]})");
        reply("/order/checkout/saveTuloStoreAddress.jsp", R"({"isSuccess":"Y"})");
        // The area lookup fails by default. The chooser is still expected to open after a fix, so
        // its opening must not depend on this reply succeeding.
        reply("/product/gpsArea.jsp", R"({"isSuccess":"N"})");
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse order: the location state goes first, while the base fixture
        // still stands.
        CLLocationManager::resetForTesting();
        DeliveryScreenTest::TearDown();
    }

    // Opens the screen on the given methods. The reply and the business type must be in place
    // before the push, since the query carries the type and is answered from that reply. The
    // table's existence is the sign that the screen is ready to be asked for rows.
    Ref<TLFZhiFuFangShiVC> open(const Json& methods, unsigned long businessType = 1, const std::string& slogan = "")
    {
        reply("/order/checkout/queryMobilePaymentMethods.jsp",
            Json({ { "isSuccess", "Y" }, { "paymentSlogan", slogan }, { "paymentMethodArray", methods } }).dump());
        auto screen = dynamicCast<TLFZhiFuFangShiVC>(ClassRegistry::shared().create("TLFZhiFuFangShiVC"));
        EXPECT_TRUE(screen);
        screen->setBusinessType(businessType);
        screen->prop27 = "购物流程:团购:填写订单";
        push(screen);
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->sbTableView != nullptr; }, 3));
        return screen;
    }

    // Asks the delegate directly for a row's height. A height that was not given reads as -1,
    // which no expectation here accepts, so it cannot pass for a row of height 0.
    static double height(TLFZhiFuFangShiVC& screen, long row)
    {
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, 0))
            .value_or(-1);
    }

    // Builds a row's cell through the data source. This is more than a read: drawing row 2 can
    // choose a kind for the current method, so where a test calls it matters.
    static Ref<UITableViewCell> cell(TLFZhiFuFangShiVC& screen, long row)
    {
        return screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(row, 0));
    }

    // Saves and answers the body the save sent; null when nothing was sent.
    Json saved(TLFZhiFuFangShiVC& screen)
    {
        // Counted before the tap so that an older body is not taken for this save's. With 3
        // requests before and 3 after, nothing was sent and the answer is null; with 4, the last
        // body is the save's.
        auto before = backEnd.requests().size();
        screen.submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
        TestSupport::settleNetwork();
        auto sent = bodies();
        return sent.size() > before ? sent.back() : Json();
    }

    // The bodies of the store lists asked for by area, as the city picker asks; a chooser popped earlier may still
    // be sending its own by position.
    std::vector<Json> storeListsByArea() const
    {
        std::vector<Json> result;
        auto sent = bodies();
        auto sentPaths = paths();
        // Bodies and paths are matched by index. They are fetched one after the other, so the loop
        // stops at the shorter list in case a request arrived in between.
        for (size_t index = 0; index < sent.size() && index < sentPaths.size(); ++index) {
            // provinceId tells a request by area from one by position, which carries gpsLongitude
            // and gpsLatitude, or no field when there is no position. The recorded path has the
            // "/mobile" prefix that reply() is not given.
            if (sentPaths[index] == "/mobile/order/checkout/tuloStoreAddressList.jsp" && sent[index].is_object()
                && sent[index].contains("provinceId"))
                result.push_back(sent[index]);
        }
        return result;
    }

    // Stands in for a method button of row 1. The screen learns which method was tapped from the
    // button's own parameter, so the button need not be in the table.
    static Ref<TLBButton> methodButton(const std::string& code)
    {
        auto button = TLBButton::getWithFrame(CGRectZero);
        button->mdicParam() = Json { { "paymentMethod", code } };
        return button;
    }

    // The same for a kind's radio button, whose code travels in dictParam instead of mdicParam().
    static Ref<TLFUIButton> kindButton(const std::string& code)
    {
        auto button = std::make_shared<TLFUIButton>();
        button->dictParam = Json { { "paymentMethod", code } };
        return button;
    }
};

// Opens the screen once for each business type. open() sets prop27 to the group-buying path every
// time, yet type 1 must report the ordinary path, so the page name has to come from the business
// type. Type 3 reports no page view.
TEST_F(TLFZhiFuFangShiVCTest, TheQueryCarriesTheBusinessTypeAndThePageViewFollowsIt)
{
    struct Case {
        unsigned long type;
        std::vector<std::string> pages;
    };
    for (auto& entry : std::vector<Case> {
             { 1, { "购物流程:普通:填写订单:支付方式" } }, { 2, { "购物流程:团购:填写订单:支付方式" } }, { 3, {} } }) {
        SCOPED_TRACE(entry.type);
        // Recorded page views and requests pile up over the rounds. Clearing both makes front()
        // below this round's query and pageViews() this round's views.
        RecordingAnalyticsKit::shared().resetForTesting();
        backEnd.clearRequests();
        open(Json::array(), entry.type);
        EXPECT_EQ(bodies().front(), (Json { { "businessType", entry.type } }));
        EXPECT_EQ(pageViews(), entry.pages);
        navigation->popToRootViewControllerAnimated(false);
    }
}

// Covers the four rows: 0 is the slogan, 1 the method buttons, 2 the section of the chosen method
// and 3 has no height. Only row 2 depends on which method is selected.
TEST_F(TLFZhiFuFangShiVCTest, RowHeightsFollowTheSloganTheButtonsAndTheChosenMethod)
{
    auto width = 320.0;
    auto font = UIFont::systemFontOfSize(13);
    // Measures text with the helper from the UI tools, so the expected height follows the font
    // instead of being written down. The height limit of 100000 leaves the text room to wrap
    // freely.
    auto noteHeight = [&](const std::string& text, double w) {
        return TLBUITools::getTextFrameWithText(text, font, CGSizeMake(w, 100000), NSLineBreakMode::ByCharWrapping)
            .height;
    };
    Json store = payKind("S", false);
    store["addressQuery"] = "请选择支付门店";
    struct Case {
        Json method;
        // A predicate rather than a number, because some sections include measured text for which
        // only a lower bound is checked.
        std::function<bool(double)> third;
    };
    // The prompt of store payment wraps at 320 - 87 = 233 and its height is added to the fixed 69.
    // Company transfer must exceed 246 + 13 = 259 and mail remittance 231 + 13 = 244. The last
    // entry has kinds to show for no method, as nothing is selected, so the section collapses to
    // 0.
    std::vector<Case> cases {
        { payMethod("cashOnDelivery", true, Json::array({ payKind("cash", false) })),
            [](double h) { return h == 147; } },
        { payMethod("storePick", true, Json::array({ payKind("p", false) })), [](double h) { return h == 147; } },
        { payMethod("onlinePayment", true), [](double h) { return h == 0; } },
        { payMethod("cmbinstalments", true), [](double h) { return h == 0; } },
        { payMethod("other", true), [](double h) { return h == 0; } },
        { payMethod("tuloStore", true), [](double h) { return h == 69; } },
        { payMethod("tuloStore", true, Json::array({ store })),
            [&](double h) { return h == 69 + noteHeight("请选择支付门店", width - 87); } },
        { payMethod("companyTransfer", true, Json::array({ payKind("t", false) })),
            [](double h) { return h > 246 + 13; } },
        { payMethod("mailRemittance", true, Json::array({ payKind("m", false) })),
            [](double h) { return h > 231 + 13; } },
        { payMethod("cashOnDelivery", false), [](double h) { return h == 0; } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.method.dump());
        auto screen = open(Json::array({ entry.method }));
        EXPECT_EQ(height(*screen, 0), 34);
        // One line of buttons: 15 above, a button of 33 and 15 below, 63 in all.
        EXPECT_EQ(height(*screen, 1), 15 + 33 + 15);
        EXPECT_TRUE(entry.third(height(*screen, 2))) << height(*screen, 2);
        EXPECT_EQ(height(*screen, 3), 0);
        navigation->popToRootViewControllerAnimated(false);
    }

    // Seven methods wrap onto further lines 43 lower; a long slogan is cut to two lines.
    Json many = Json::array();
    for (auto* title : { "在线支付", "货到付款", "门店付款", "门店自提付款", "公司转账", "邮局汇款", "招行分期" })
        many.push_back(payMethod(title, false));
    auto screen = open(many, 1, std::string(400, 'x'));
    auto buttons = UIDriver::findAllByClass(cell(*screen, 1), "TLBButtonType31");
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_EQ(buttons[0]->frame(), CGRectMake(10, 15, 74, 33));
    auto lastTop = buttons.back()->frame().origin.y;
    EXPECT_GT(lastTop, 15);
    // The row ends 15 below the last line of buttons. If that line is the second, its top is 15 +
    // 43 = 58 and the row is 58 + 33 + 15 = 106 high.
    EXPECT_EQ(height(*screen, 1), lastTop + 33 + 15);
    // The slogan gets the width less 20, here 300, and at most two lines. The expected height
    // comes from the same cutting helper, and row 0 adds it to the 34 it has without a slogan.
    auto cut = TLBUITools::getTrunkStringForMore(std::string(400, 'x'), "", width - 20, 12, 2);
    auto sloganHeight = JsonDescription::floatValue(cut["height"]);
    EXPECT_GT(sloganHeight, 0);
    EXPECT_EQ(height(*screen, 0), 34 + sloganHeight);
}

TEST_F(TLFZhiFuFangShiVCTest, CashOnDeliveryChoosesItsFirstAvailableKindWhenDrawnAndKeepsOtherKinds)
{
    // Online payment starts selected and has no kinds. The unavailable kind is second in cash on
    // delivery but first in storePick, which is what decides below whether a kind gets chosen by
    // itself.
    Json methods = Json::array({ payMethod("onlinePayment", true),
        payMethod("cashOnDelivery", false, Json::array({ payKind("cash", false), payKind("pos", false, false) })),
        payMethod("storePick", false, Json::array({ payKind("p1", false, false), payKind("p2", false) })) });
    auto screen = open(methods);
    // A method without kinds sends no subPayModeID at all. The local Ref keeps the screen usable
    // for the further taps and saves, even once a save has taken it off the stack.
    EXPECT_EQ(saved(*screen), (Json { { "payModeID", "onlinePayment" }, { "businessType", 1 } }));

    screen->firstPaymentMethodBtn(*methodButton("cashOnDelivery"));
    // Building the section is what chooses "cash"; the save below relies on this call having come
    // first.
    auto section = cell(*screen, 2);
    auto radios = UIDriver::findAllByClass(section, "TLFUIButton");
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_EQ(dynamicCast<UIButton>(radios[0])->imageForState(UIControlState::Normal)->name(), "red_round");
    EXPECT_EQ(dynamicCast<UIButton>(radios[1])->imageForState(UIControlState::Normal)->name(), "icon_duigou0103");
    // An unavailable kind is shown with an image of its own and does not take taps.
    EXPECT_FALSE(radios[1]->userInteractionEnabled);
    EXPECT_EQ(saved(*screen),
        (Json { { "payModeID", "cashOnDelivery" }, { "subPayModeID", "cash" }, { "businessType", 1 } }));

    // Another method and back: the kind chosen before is chosen again; an unavailable first kind chooses nothing.
    screen->firstPaymentMethodBtn(*methodButton("storePick"));
    // Drawn so that the automatic choice gets its chance. The first kind, p1, is unavailable, and
    // the screen does not go on to p2, so the save carries no subPayModeID.
    cell(*screen, 2);
    EXPECT_EQ(saved(*screen), (Json { { "payModeID", "storePick" }, { "businessType", 1 } }));
    screen->menDianZiTiSBtn(*kindButton("p2"));
    screen->firstPaymentMethodBtn(*methodButton("cashOnDelivery"));
    EXPECT_EQ(saved(*screen)["subPayModeID"], "cash");
    screen->firstPaymentMethodBtn(*methodButton("storePick"));
    // p2 is never chosen by drawing, so finding it here shows that the earlier tap was remembered
    // across the change of method.
    EXPECT_EQ(saved(*screen)["subPayModeID"], "p2");
}

// Follows the store name through its life: absent it blocks the save, picked up on appearing it
// allows the save, and leaving the screen by a save or by the back button empties it.
TEST_F(TLFZhiFuFangShiVCTest, StorePaymentShowsTheRememberedShopAndNeedsOneToSave)
{
    Json store = payKind("storeKind", false);
    store["addressQuery"] = "请选择支付门店";
    auto screen = open(Json::array({ payMethod("tuloStore", true, Json::array({ store })) }));
    EXPECT_TRUE(UIDriver::findByText(cell(*screen, 2), "请选择支付门店"));
    // The refusal must happen before any request, so the count is compared as well as the body.
    auto before = backEnd.requests().size();
    EXPECT_TRUE(saved(*screen).is_null());
    EXPECT_EQ(backEnd.requests().size(), before);
    EXPECT_TRUE(shows("请先选择门店"));

    TLBTool::setNSUserDefaultsValue(std::string("朝阳店"), "storeName");
    // The name is picked up when the screen appears, which is how a store chosen on a later screen
    // gets back to this one.
    screen->viewDidAppear(false);
    auto section = cell(*screen, 2);
    EXPECT_TRUE(UIDriver::findByText(section, "朝阳店"));
    EXPECT_TRUE(UIDriver::findByText(section, "修改"));
    EXPECT_EQ(saved(*screen),
        (Json { { "payModeID", "tuloStore" }, { "subPayModeID", "storeKind" }, { "businessType", 1 } }));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 2));
    // Emptied after the save, so the next opening does not start with a store chosen for this one.
    EXPECT_EQ(stored("storeName"), "");

    // The back button empties the remembered name too, and an empty list sends only the business type.
    TLBTool::setNSUserDefaultsValue(std::string("朝阳店"), "storeName");
    auto empty = open(Json::array());
    // Without buttons, row 1 keeps only one margin of 15 instead of 15 + 33 + 15.
    EXPECT_EQ(height(*empty, 1), 15);
    EXPECT_EQ(height(*empty, 2), 0);
    EXPECT_EQ(saved(*empty), (Json { { "businessType", 1 } }));
    // Written again, because the save just made may already have emptied it and the back button
    // would then have nothing to clear.
    TLBTool::setNSUserDefaultsValue(std::string("朝阳店"), "storeName");
    auto third = open(Json::array());
    third->btnBackClick(*TLBButton::getWithFrame(CGRectZero));
    EXPECT_EQ(stored("storeName"), "");
}

// Walks both ways to a store. A position leads to the chooser; a failed fix leads to the city
// picker, whose finished choice asks for the stores of the area in "areaInfo".
TEST_F(TLFZhiFuFangShiVCTest, TheShopIsChosenThroughTheChooserWithAPositionOrThroughThePickerWithout)
{
    TLBTool::setNSUserDefaultsValue(beijingAreaInfo, "areaInfo");
    Json store = payKind("storeKind", false);
    auto screen = open(Json::array({ payMethod("tuloStore", true, Json::array({ store })) }));
    auto tap = TLBButton::getWithFrame(CGRectZero);

    // A fix: the chooser, after the area lookup, with the position.
    screen->menDianFuKuanBtn(*tap);
    // isLoading_ is held from the tap until the next screen opens, and a tap meanwhile is dropped.
    // Without that, two taps would each wait for a fix and push a screen.
    EXPECT_TRUE(screen->isLoading_);
    screen->menDianFuKuanBtn(*tap); // Ignored while the first is on its way.
    CLLocationManager::deliverFix(39.9, 116.4);
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return dynamicCast<TLXuanZeZhiFuMenDianVC>(navigation->topViewController()) != nullptr; }, 3));
    auto chooser = dynamicCast<TLXuanZeZhiFuMenDianVC>(navigation->topViewController());
    EXPECT_EQ(chooser->contoller.lock(), screen);
    // The choice is handed over as JSON text and parsed before comparing, so the order of its keys
    // does not matter. It has no businessType, unlike a save.
    EXPECT_EQ(Json::parse(chooser->zhiFuFangShiData),
        (Json { { "payModeID", "tuloStore" }, { "subPayModeID", "storeKind" } }));
    EXPECT_FALSE(screen->isLoading_);
    // The opener, the payment screen and a single chooser: the second tap pushed nothing.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    navigation->popToViewController(screen, false);

    // No position: the city picker, and the picked city's stores on the picker's navigation.
    screen->menDianFuKuanBtn(*tap);
    CLLocationManager::failFix();
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return dynamicCast<TLSendToCityVC>(navigation->topViewController()) != nullptr; }, 3));
    auto picker = dynamicCast<TLSendToCityVC>(navigation->topViewController());
    // The chooser's and the picker's own requests may still be on their way: only what follows counts.
    ASSERT_TRUE(TestSupport::settleNetwork());
    backEnd.clearRequests();
    // Called as the picker calls it when a city has been picked. The area is read from the
    // "areaInfo" default, not from the arguments.
    screen->subFilterFinishWithObject(picker, "");
    screen->subFilterFinishWithObject(picker, ""); // Ignored while the stores are asked for.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return dynamicCast<TLMenDianLieBiaoVC>(navigation->topViewController()) != nullptr; }, 3));
    // Exactly one request with the three codes, though the callback ran twice.
    EXPECT_EQ(storeListsByArea(),
        (std::vector<Json> { Json { { "provinceId", "11" }, { "cityId", "1101" }, { "districtId", "110105" } } }));
    EXPECT_EQ(dynamicCast<TLMenDianLieBiaoVC>(navigation->topViewController())->storeList.size(), 2u);

    // An area without its district asks for nothing.
    navigation->popViewControllerAnimated(false);
    // A copy, since the constant serves other tests. Province and city alone are not enough for
    // the request, so none goes out.
    Json partial = beijingAreaInfo;
    partial.erase("districtDict");
    TLBTool::setNSUserDefaultsValue(partial, "areaInfo");
    backEnd.clearRequests();
    screen->subFilterFinishWithObject(picker, "");
    TestSupport::settleNetwork();
    EXPECT_TRUE(storeListsByArea().empty());
}

// The fix is requested, the screen is popped and the test's own Ref is dropped before the fix is
// delivered. That order matters: while the test still held the screen, its survival would hide a
// callback that depends on it.
TEST_F(TLFZhiFuFangShiVCTest, APoppedScreenOpensNothingWhenTheFixComes)
{
    Json store = payKind("storeKind", false);
    auto screen = open(Json::array({ payMethod("tuloStore", true, Json::array({ store })) }));
    screen->menDianFuKuanBtn(*TLBButton::getWithFrame(CGRectZero));
    WeakRef<TLFZhiFuFangShiVC> weak = screen;
    navigation->popToRootViewControllerAnimated(false);
    screen.reset();
    CLLocationManager::deliverFix(39.9, 116.4);
    TestSupport::settleNetwork();
    EXPECT_EQ(navigation->topViewController(), opener);
}

// Guards against a loading flag left set by a reply that ends in an expired session instead of in
// a list of stores. Store payment would then ignore every further tap.
TEST_F(TLFZhiFuFangShiVCTest, AnExpiredSessionWhileTheStoresAreAskedForLeavesStorePaymentWorking)
{
    TLBTool::setNSUserDefaultsValue(beijingAreaInfo, "areaInfo");
    Json store = payKind("storeKind", false);
    auto screen = open(Json::array({ payMethod("tuloStore", true, Json::array({ store })) }));
    screen->menDianFuKuanBtn(*TLBButton::getWithFrame(CGRectZero));
    CLLocationManager::failFix();
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return dynamicCast<TLSendToCityVC>(navigation->topViewController()) != nullptr; }, 3));
    auto picker = dynamicCast<TLSendToCityVC>(navigation->topViewController());
    // Replaces the reply only once the picker is open, so that the request made by area is the one
    // that meets the expired session.
    reply("/order/checkout/tuloStoreAddressList.jsp", R"({"isSuccess":"N","isSessionExpired":"Y"})");
    screen->subFilterFinishWithObject(picker, "");
    ASSERT_TRUE(TestSupport::settleNetwork());
    // One more turn of the main run loop, so that work queued there by the reply has run before
    // the flag is read.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(screen->isLoading_);
}

// Adds a way to open the store chooser by itself, without going through the payment screen.
// Deriving from the other fixture brings its replies and resets but does not run its tests again.
class TLXuanZeZhiFuMenDianVCTest : public TLFZhiFuFangShiVCTest {
protected:
    // Opens the chooser with a position, or with std::nullopt for none. The opener is set as the
    // screen to return to after a save. Waiting for a non-empty list means that the reply in force
    // must hold at least one store.
    Ref<TLXuanZeZhiFuMenDianVC> openChooser(const std::optional<Json>& location)
    {
        auto chooser = dynamicCast<TLXuanZeZhiFuMenDianVC>(ClassRegistry::shared().create("TLXuanZeZhiFuMenDianVC"));
        chooser->initLocationDict(location, nullptr);
        chooser->setContoller(opener);
        push(chooser);
        EXPECT_TRUE(TestSupport::runUntil([&] { return !chooser->storeList.empty(); }, 3));
        return chooser;
    }

    // Hides the base fixture's cell(), which takes the payment screen.
    static Ref<UITableViewCell> cell(TLXuanZeZhiFuMenDianVC& chooser, long row)
    {
        return chooser.tableViewCellForRowAtIndexPath(*chooser.sbTableView, NSIndexPath::indexPathForRow(row, 0));
    }
};

TEST_F(TLXuanZeZhiFuMenDianVCTest, TheFirstListGoesByPositionAndTheHeaderNamesThePreferredArea)
{
    TLBTool::setNSUserDefaultsValue(beijingAreaInfo, "areaInfo");
    reply("/order/checkout/tuloStoreAddressList.jsp", R"({"isSuccess":"Y","tuloStoreInfoList":[{"storeId":"S1"}]})");
    openChooser(std::nullopt);
    // "x" is there to show that only the two coordinates are passed on. The chooser opened before
    // it had no position and sends an empty object.
    auto chooser = openChooser(Json { { "gpsLongitude", "116.4" }, { "gpsLatitude", "39.9" }, { "x", "1" } });
    EXPECT_EQ(
        bodies(), (std::vector<Json> { Json::object(), { { "gpsLongitude", "116.4" }, { "gpsLatitude", "39.9" } } }));
    // Province, city and district names are joined without separators.
    EXPECT_EQ(chooser->headerText(), "当前城市: 北京北京市朝阳区");

    chooser->rightBtnClick(*TLBButton::getWithFrame(CGRectZero));
    auto picker = dynamicCast<TLSendToCityVC>(navigation->topViewController());
    ASSERT_TRUE(picker);
    // The picker is told where it was opened from through userInfo.
    EXPECT_EQ(picker->userInfo, (Json { { "from", "isFromXuanZeZhiFuMenDian" } }));
}

TEST_F(TLXuanZeZhiFuMenDianVCTest, ATapSavesTheStoreWritesItsNameAndReturnsToTheOpener)
{
    // An old name, so that the test can tell a name written as "" from one left untouched.
    TLBTool::setNSUserDefaultsValue(std::string("旧店"), "storeName");
    auto chooser = openChooser(std::nullopt);
    auto first = cell(*chooser, 0);
    EXPECT_EQ(dynamicCast<UIImageView>(UIDriver::findByClass(first, "UIImageView"))->image()->name(), "red_round");
    EXPECT_EQ(dynamicCast<UIImageView>(UIDriver::findByClass(cell(*chooser, 1), "UIImageView"))->image()->name(),
        "white_round");

    // A second tap while the first save runs cancels it: only the second store's name is written, "" when missing.
    reply("/order/checkout/saveTuloStoreAddress.jsp", R"({"isSuccess":"Y"})", 300);
    backEnd.clearRequests();
    dynamicCast<UIControl>(UIDriver::findByClass(first, "UIButton"))
        ->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    dynamicCast<UIControl>(UIDriver::findByClass(cell(*chooser, 1), "UIButton"))
        ->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 3));
    // S2 has no storeName in the reply, hence "". Had the first save been allowed to finish last,
    // S1's name would be here.
    EXPECT_EQ(stored("storeName"), "");
    auto sent = bodies();
    // Looks for S2 anywhere among the requests and says nothing about whether the cancelled save
    // for S1 was recorded.
    EXPECT_NE(std::find(sent.begin(), sent.end(), Json { { "storeId", "S2" } }), sent.end());
}

}
