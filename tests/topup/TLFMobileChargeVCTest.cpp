// The entry screen and its phone-credit tab against a loopback top-up service: the first tab, the shared pay bar,
// the help page, the number's denominations and price, the suggestions and the two ways to pay.

#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/network/RequestFailure.h"
#include "src/topup/common/TLCMobileChargeOptionCell.h"
#include "src/topup/common/TLFMobileChargeFillOrderVC.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLMPhoneChargeDB.h"
#include "src/topup/common/TLRMobileChargeAdRequest.h"
#include "src/topup/game/TLFPhoneGameChargeVC.h"
#include "src/topup/phone/TLCMCPhoneNumCell.h"
#include "src/topup/phone/TLCMobileBottomView.h"
#include "src/topup/phone/TLCMobileTextField.h"
#include "src/topup/phone/TLFChargeItemRequest.h"
#include "src/topup/phone/TLFPhoneChargeVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCategaryScrollBar.h"
#include "tests/network/ScreenObserver.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"
#include "platform/ui/AlertPresenter.h"

namespace {

Json denominations()
{
    Json list = Json::array();
    const char* names[] { "10元", "20元", "30元", "50元", "100元", "200元", "300元" };
    // Prices do not follow the names: the default at index 4 is "100元" with cid 5 but lists
    // "50.00". A bar showing ￥50.00 therefore comes from this list, while ￥99.80 and ￥99.50 come
    // from the price replies.
    for (long long index = 0; index < 7; ++index)
        list.push_back({ { "cid", index + 1 }, { "cnname", names[index] },
            { "pri", std::to_string(10 * (index + 1)) + ".00" }, { "isdef", index == 4 ? 1 : 0 } });
    return list;
}

}

class TLFMobileChargeVCTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        // These two calls are logged with their arguments instead of opening a screen, so a test
        // can compare the text.
        ScreenStandIns::replaceManager("TLMMCManager",
            { "pushTLWebViewControllerFromNav:URL:title:",
                "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:"
                "totalPrice:orderNo:fromOrder:pro27:" });
        ScreenStandIns::reset();
        // Items shown before a full number is entered, and the earlier numbers offered under an
        // empty field.
        reply("/recharge/v3/app/presale", { { "grps", denominations() }, { "ulrph", Json::array({ "18600001111" }) } });
        // Answers for a complete number. Region and carrier are joined into the "北京移动" that the
        // pay bar shows in brackets.
        reply("/recharge/v3/app/saleable",
            { { "rest", "北京" }, { "ropn", "移动" }, { "bid", 11 }, { "grps", denominations() } });
        // The price without a login: 9980 fen, shown as 99.80.
        reply("/recharge/v3/app/predeal", { { "sp", 9980 }, { "sid", 8001 } });
        // The price for a logged-in user: 10000 less 50 gives the 9950 shown as 99.50. As it
        // differs from the other price, the bar tells which of the two requests was used.
        reply("/recharge/v3/app/tlprice",
            { { "bid", 11 }, { "cid", 5 }, { "sid", 8001 }, { "sp", 10000 }, { "aamt", 50 }, { "osp", 9950 },
                { "act", Json::array() } });
    }
    void TearDown() override
    {
        // The alert presenter is shared by the whole process, so an alert left by one test would
        // still be there for the next.
        AlertPresenter::shared().resetForTesting();
        TopUpTest::TearDown();
    }

    // The jump values must be set before the push. The clock moves between two settles so that
    // work waiting on time has also run before the contacts question is answered.
    Ref<TLFMobileChargeVC> open(bool isJump = false, long long tab = 0)
    {
        auto entry = std::make_shared<TLFMobileChargeVC>();
        entry->isJump = isJump;
        entry->enumJumpToType = tab;
        navigation->pushViewController(entry, false);
        settle();
        Clock::advance(1);
        settle();
        answerContactsRefusal();
        return entry;
    }
    // Gives null until the table has built the number cell.
    static Ref<TLCMobileTextField> fieldOf(const Ref<TLFMobileChargeVC>& entry)
    {
        return entry->vcPhone->cellPhoneNum ? entry->vcPhone->cellPhoneNum->texfPhone : nullptr;
    }
    // The prefix appears only while its label is visible, and "可支付" only while the button is
    // enabled. The separating space is always there, so a bar without a carrier ends in a space,
    // as in "应付 ￥50.00 ".
    static std::string bar(const Ref<TLFMobileChargeVC>& entry)
    {
        auto& price = *entry->viewPrice;
        return (price.labYF->isHidden() ? "" : "应付 ") + price.labPrice->text() + " " + price.labYYS->text()
            + (price.btnPay->isEnabled() ? " 可支付" : "");
    }
};

TEST_F(TLFMobileChargeVCTest, JumpingToTheGameTabLoadsNothingOnThePhoneTab)
{
    // Tab 2 is the game tab. The phone tab must then send no presale request and keep its table
    // hidden.
    auto entry = open(true, 2);
    EXPECT_EQ(entry->categaryBar->intIndex, 2);
    EXPECT_EQ(entry->viewPrice->enumBVType, 2u);
    EXPECT_TRUE(requestsTo("/recharge/v3/app/presale").empty());
    EXPECT_TRUE(entry->vcPhone->sbTableView->isHidden());
    auto game = std::dynamic_pointer_cast<TLFPhoneGameChargeVC>(entry->vcGame);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->prop27, "游戏充值:首页");
    // No game remembered: the game picker opens once, at once.
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFMCSelectGameVC>(navigation->topViewController()));
}

TEST_F(TLFMobileChargeVCTest, ThePayBarShowsWhatItIsGivenByLayout)
{
    auto entry = open();
    auto& price = *entry->viewPrice;
    // Layout 1 adds the currency sign and puts the carrier in brackets. Layout 3 hides the prefix
    // and shows the amount exactly as given.
    price.setEnumBVType(1);
    price.setStrJE("30.00");
    price.setStrYYS("北京移动");
    EXPECT_EQ(bar(entry), "应付 ￥30.00 (北京移动)");
    price.setEnumBVType(3);
    price.setStrJE("30.00");
    EXPECT_TRUE(price.labYF->isHidden());
    EXPECT_EQ(price.labPrice->text(), "30.00");
    price.setStrJE("");
    // A JSON null as the carrier must give empty text, without the word null or empty brackets.
    // With the price empty too, only the separating space of bar is left.
    price.setStrYYS(Json());
    EXPECT_EQ(bar(entry), " ");
}

TEST_F(TLFMobileChargeVCTest, HelpOpensThePageOfTheVisibleTab)
{
    auto entry = open();
    for (long long tab : { 0LL, 1LL, 2LL }) {
        // The tab is set directly, without scrolling. The button passed in is just a sender; the
        // page follows enumMainType.
        entry->enumMainType = tab;
        entry->btnHelpClick(*entry->viewPrice->btnPay);
    }
    auto pages = TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLWebViewController");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("/recharge/prepaid_recharge_help.html 帮助"), std::string::npos);
    EXPECT_NE(pages[1].find("/recharge/flow_recharge_help.html 帮助"), std::string::npos);
    EXPECT_NE(pages[2].find("/recharge/game_recharge_help.html 帮助"), std::string::npos);
}

TEST_F(TLFMobileChargeVCTest, TypingANumberPricesItsDefaultDenomination)
{
    auto entry = open();
    auto field = fieldOf(entry);
    ASSERT_TRUE(field);
    // Before any number is typed the bar shows the default item's list price, with no carrier and
    // no way to pay.
    EXPECT_EQ(bar(entry), "应付 ￥50.00 ");
    EXPECT_EQ(entry->vcPhone->modDB->maryShowItems.size(), 7u);
    EXPECT_EQ(entry->vcPhone->cellOption->getOptionListViewHeightWith(7), 154);
    // An empty field offers the earlier numbers.
    UIDriver::showKeyboard(field->texfNo);
    settle();
    ASSERT_TRUE(entry->vcPhone->viewHistory);
    EXPECT_TRUE(entry->vcPhone->viewHistory->isHistory);
    EXPECT_EQ(entry->vcPhone->viewHistory->aryPhones, (std::vector<std::string> { "18600001111" }));
    // Ten digits are one short of a number, so the tab still shows the full item list and cannot
    // be paid.
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "1390000555"));
    EXPECT_FALSE(entry->vcPhone->isPayAble);
    EXPECT_TRUE(entry->vcPhone->isAllItem);
    // The eleventh digit completes the number. One saleable request in total shows that the ten
    // digits before it asked nothing.
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "5"));
    settle();
    EXPECT_EQ(field->texfNo->text(), "139 0000 5555");
    EXPECT_EQ(requestsTo("/recharge/v3/app/saleable").size(), 1u);
    EXPECT_EQ(bar(entry), "应付 ￥99.80 (北京移动) 可支付");
    EXPECT_EQ(entry->vcPhone->strCnname, "100元");
}

TEST_F(TLFMobileChargeVCTest, ALoggedInUserGetsTheBoundNumberAndPaysDirectlyWithoutCoupons)
{
    // The login comes before open, because the bound number is filled in while the screen loads.
    logIn("13900005555");
    // With no usable coupon the tap on pay creates the order straight away and skips the
    // fill-order screen.
    reply("/common/v3/app/getucoupons", { { "tele", 0 }, { "tpage", 0 }, { "aclst", Json::array() } });
    reply("/recharge/v3/app/crtorder", { { "oid", "MC7" }, { "ots", 1766016000000LL }, { "pp", 9950 } });
    auto entry = open();
    EXPECT_EQ(entry->strPeople, "绑定号码");
    EXPECT_EQ(fieldOf(entry)->strPeople, "绑定号码");
    EXPECT_EQ(bar(entry), "应付 ￥99.50 (北京移动) 可支付");
    UIDriver::tap(entry->viewPrice->btnPay);
    settle();
    // The values follow the selector's labels in order. The order id fills both orderId and
    // orderNo, and the order's pp of 9950 fen reaches the cashier as 99.50.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier"),
        (std::vector<std::string> {
            "TLMMCManager pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:"
            "fromFillOrder:pageType:buyNum:totalPrice:orderNo:fromOrder:pro27: "
            "<SBNavigationController> MC7 2 8 1766016000000 2 1 1 99.50 MC7 N 手机充值:首页" }));
    // The order request itself carries the amount in fen, as a number.
    EXPECT_EQ(Json::parse(requestsTo("/recharge/v3/app/crtorder").at(0).body)["pamt"], 9950);
}

TEST_F(TLFMobileChargeVCTest, ADirectOrderSucceedingWithoutAnOrderToPayOpensNoCashier)
{
    logIn("13900005555");
    reply("/common/v3/app/getucoupons", { { "tele", 0 }, { "tpage", 0 }, { "aclst", Json::array() } });
    auto entry = open();
    // The first body names an order but has nothing to pay. The others have an amount but an oid
    // that must count as missing. Either one alone is enough to keep the cashier closed.
    std::vector<Json> bodies { Json { { "oid", "MC7" }, { "ots", 1 }, { "pp", 0 } } };
    // Rows without an id belong here and rows with one to the next test, so the two tests together
    // cover the table.
    for (const auto& row : BlankIds::rows()) {
        if (!row.id)
            bodies.push_back(BlankIds::with({ { "ots", 1 }, { "pp", 9950 } }, "oid", row));
    }
    for (const auto& body : bodies) {
        SCOPED_TRACE(body.dump());
        // The log is emptied in each round, so its check concerns this round's tap only.
        ScreenStandIns::reset();
        reply("/recharge/v3/app/crtorder", body);
        UIDriver::tap(entry->viewPrice->btnPay);
        settle();
        EXPECT_TRUE(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier").empty());
        Clock::advance(3);
    }
}

TEST_F(TLFMobileChargeVCTest, ADirectOrderGoesToTheCashierWithTheOrderItNames)
{
    logIn("13900005555");
    reply("/common/v3/app/getucoupons", { { "tele", 0 }, { "tpage", 0 }, { "aclst", Json::array() } });
    auto entry = open();
    // Each row gives the oid in some form together with the id it must be read as; rows that must
    // read as missing are skipped.
    for (const auto& row : BlankIds::rows()) {
        if (!row.id)
            continue;
        SCOPED_TRACE(row.name);
        ScreenStandIns::reset();
        reply("/recharge/v3/app/crtorder", BlankIds::with({ { "ots", 1 }, { "pp", 9950 } }, "oid", row));
        UIDriver::tap(entry->viewPrice->btnPay);
        settle();
        auto calls = TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier");
        ASSERT_EQ(calls.size(), 1u);
        // The spaces round the id make it match as a whole argument, not as a piece of a longer
        // one.
        EXPECT_NE(calls[0].find(" " + *row.id + " "), std::string::npos) << calls[0];
        Clock::advance(3);
    }
}

TEST_F(TLFMobileChargeVCTest, CouponsThatCouldNotBeLookedUpMakeNoOrderAtTheFullPrice)
{
    logIn("13900005555");
    reply("/recharge/v3/app/crtorder", { { "oid", "MC7" }, { "ots", 1766016000000LL }, { "pp", 9950 } });
    // A dropped connection leaves it unknown whether there are coupons, which is not the same as
    // an empty list. The tap must show one network message and create no order.
    backEnd.route("POST", "/common/v3/app/getucoupons", FakeReply { .dropsConnection = true });
    auto entry = open();
    UIDriver::tap(entry->viewPrice->btnPay);
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return ScreenObserver::visibleToasts(window, RequestFailure::networkMessage) == 1; }));
    settle();
    EXPECT_TRUE(requestsTo("/recharge/v3/app/crtorder").empty());
    // Looked up again at the next tap: none, so the order is made.
    backEnd.route("POST", "/common/v3/app/getucoupons",
        FakeReply { .body
            = Json { { "isSuccess", "Y" }, { "body", { { "tele", 0 }, { "tpage", 0 }, { "aclst", Json::array() } } } }
                  .dump() });
    Clock::advance(3);
    UIDriver::tap(entry->viewPrice->btnPay);
    settle();
    EXPECT_EQ(requestsTo("/recharge/v3/app/crtorder").size(), 1u);
}

TEST_F(TLFMobileChargeVCTest, AUsableCouponOpensTheFillOrder)
{
    logIn("13900005555");
    // One usable coupon sends the tap to the fill-order screen. That screen receives the coupon
    // total and the attribution, and the tap itself creates no order.
    reply("/common/v3/app/getucoupons",
        { { "tele", 1 }, { "tpage", 1 }, { "kt", 5 },
            { "aclst", Json::array({ { { "cpnid", "C1" }, { "cpnnum", "券" }, { "cpnamt", 500 } } }) } });
    auto entry = open();
    UIDriver::tap(entry->viewPrice->btnPay);
    settle();
    auto fillOrder = std::dynamic_pointer_cast<TLFMobileChargeFillOrderVC>(navigation->topViewController());
    ASSERT_TRUE(fillOrder);
    EXPECT_EQ(fillOrder->intCouponTotal, 1);
    EXPECT_EQ(fillOrder->strAttribution, "北京移动");
    EXPECT_EQ(fillOrder->prop27, "手机充值:首页");
    EXPECT_TRUE(fillOrder->isOnlyCoupn);
    EXPECT_TRUE(requestsTo("/recharge/v3/app/crtorder").empty());
}

TEST_F(TLFMobileChargeVCTest, APayTapWithoutLoginOpensTheSheetAndALoginChecksThePriceAgain)
{
    auto entry = open();
    ASSERT_TRUE(UIDriver::typeText(fieldOf(entry)->texfNo, "13900005555"));
    settle();
    EXPECT_TRUE(entry->viewPrice->btnPay->isEnabled());
    // Without a login the button is still enabled, but the tap brings up the login sheet.
    auto status = UIDriver::tap(entry->viewPrice->btnPay);
    EXPECT_TRUE(status.ok()) << status.error().message;
    settle();
    auto sheet = navigation->presentedViewController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(TLMMCErrorInf::checkShowLoginVC(navigation));
    // The user is logged in before the callback is called by hand, because the price check it
    // starts must already find a login.
    logIn();
    entry->vcPhone->tldOp_loginSuccessAndWillDismiss();
    settle();
    auto checks = requestsTo("/recharge/v3/app/tlprice");
    // A single check, as the price before login came from predeal. It asks for cid 5, the item
    // chosen before, and the bar then shows 99.50.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].queryField("cid"), "5");
    EXPECT_EQ(bar(entry), "应付 ￥99.50 (北京移动) 可支付");
}

TEST(TLCMobileChargeOptionCell, RowsOfThreeAndTheLaterOfTwoDefaultsStaysSelected)
{
    std::vector<Ref<SBModel>> options;
    for (int index = 0; index < 7; ++index) {
        auto item = std::make_shared<TLMChargeItemInf>();
        item->cnname = std::to_string(index);
        // Marks two of the seven items as default, to show which one wins.
        item->isdef = index == 1 || index == 4;
        options.push_back(item);
    }
    auto cell = std::make_shared<TLCMobileChargeOptionCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "optionIdentify");
    cell->enumMCType = 1;
    std::vector<long long> told;
    // The block must be set first, since setAryOptions reports the defaults while it runs.
    cell->blockClickOptionBtn = [&](TLCOptionBtn& button) { told.push_back(button.intIndex); };
    cell->setAryOptions(options);
    // Both defaults are reported in list order; the later one, index 4, is the one left selected.
    EXPECT_EQ(told, (std::vector<long long> { 1, 4 }));
    std::vector<std::string> layout;
    // Writes each button as its top edge, with a star if selected. Seven items in rows of three
    // give tops of 0, 48 and 96.
    for (const auto& view : cell->contentView()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<TLCOptionBtn>(view))
            layout.push_back(
                std::to_string(static_cast<int>(button->frame().origin.y)) + (button->isSelected() ? "*" : ""));
    }
    EXPECT_EQ(layout, (std::vector<std::string> { "0", "0", "0", "48", "48*", "48", "96" }));
    // The height is 48 per started row plus 10: seven items need three rows, 3 × 48 + 10 = 154,
    // and three items need one, 58. An empty list gives 100, not 10.
    EXPECT_EQ(TLCMobileChargeOptionCell::getOptionListViewHeightWith(7), 154);
    EXPECT_EQ(TLCMobileChargeOptionCell::getOptionListViewHeightWith(3), 58);
    EXPECT_EQ(TLCMobileChargeOptionCell::getOptionListViewHeightWith(0), 100);
    // The same list again chooses its default again.
    cell->setAryOptions(options);
    // Two more reports on top of the first two: an unchanged list is not skipped.
    EXPECT_EQ(told.size(), 4u);
    // An empty list shows its message only if isShowEmptyView was set before the list is given.
    cell->setAryOptions({});
    EXPECT_FALSE(cell->labTip);
    cell->isShowEmptyView = true;
    cell->setAryOptions({});
    ASSERT_TRUE(cell->labTip);
    EXPECT_EQ(cell->labTip->text(), "暂无可售面额");
}

TEST_F(TLFMobileChargeVCTest, APartialNumberOffersMatchingContactsAndAPickedContactFillsTheField)
{
    // Permission and contacts are in place before open, because the screen starts to read the
    // address book while it loads.
    DeviceProfile::shared().contactsPermission = PermissionState::Authorized;
    DeviceProfile::shared().contacts = { { "张", "三", { { "mobile", "+86 139-0000-5555" } } },
        { "李", "四", { { "mobile", "13900001111" } } }, { "王", "五", { { "mobile", "18600001111" } } } };
    auto entry = open();
    // The address book arrives later than the screen, and typing before that would find no
    // contacts to match.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !entry->aryBook.empty(); }));
    auto field = fieldOf(entry);
    ASSERT_TRUE(UIDriver::typeText(field->texfNo, "1390"));
    ASSERT_TRUE(entry->vcPhone->viewHistory);
    EXPECT_FALSE(entry->vcPhone->viewHistory->isHistory);
    // "1390" matches the first two contacts but not the 186 number. The first was stored as "+86
    // 139-0000-5555", so country code, space and dashes are gone before matching.
    EXPECT_EQ(
        entry->vcPhone->viewHistory->aryPhones, (std::vector<std::string> { "13900005555-张三", "13900001111-李四" }));
    UIDriver::hideKeyboard();
    settle();
    EXPECT_FALSE(entry->vcPhone->viewHistory);

    UIDriver::tap(field->btnTXL);
    ASSERT_TRUE(TestSupport::runUntil([&] { return entry->presentedViewController() != nullptr; }));
    settle();
    auto picker = std::dynamic_pointer_cast<ABPeoplePickerNavigationController>(entry->presentedViewController());
    ASSERT_TRUE(picker);
    // Picking a person fills in both the number and the name, and starts a lookup as typing does.
    // The field groups the digits 3-4-4, while the request sends them without spaces.
    EXPECT_TRUE(picker->selectPerson("李四"));
    settle();
    EXPECT_EQ(field->texfNo->text(), "139 0000 1111");
    EXPECT_EQ(field->strPeople, "李四");
    EXPECT_EQ(requestsTo("/recharge/v3/app/saleable").back().queryField("pn"), "13900001111");
}

TEST_F(TLFMobileChargeVCTest, ABannerOpensItsPromotionPageAsOneEscapedSegmentAndOnlyWebAddresses)
{
    ScreenStandIns::replaceManager("TLFHybridAppPodManager", { "judgeIsJumpToHybridAppPlugId:withNav:" });
    auto entry = open();
    auto banner = [](const std::string& key, const std::string& url, const std::string& plugId) {
        auto model = std::make_shared<TLMMCAdModel>();
        model->keyProms = key;
        model->promsUrl = url;
        model->promsName = "活动";
        model->plugId = plugId;
        return model;
    };
    // One banner with a promotion key, one with a web address and one with a script address.
    entry->vcPhone->aryCMSAd = { banner("spring/../x?y", "", "a_b"),
        banner("", "https://m.tulo.example/act/1.html", ""), banner("", "javascript:alert(1)", "") };
    // Index 3 is past the last banner and must do nothing, so three hybrid calls are logged for
    // four selections.
    for (long index : { 0L, 1L, 2L, 3L })
        entry->vcPhone->loopScrollViewDidSelectIndex(index);
    auto log = ScreenStandIns::log();
    EXPECT_EQ(TestSupport::entriesStartingWith(log, "TLFHybridAppPodManager").size(), 3u);
    auto pages = TestSupport::entriesStartingWith(log, "TLMMCManager pushTLWebViewController");
    // Only two pages open, as the script address opens none.
    ASSERT_EQ(pages.size(), 2u);
    // The key stays one path segment: each "/" becomes %2F and "?" becomes %3F, so its ".." cannot
    // move up a folder.
    EXPECT_NE(pages[0].find("/digital-spring%2F..%2Fx%3Fy.html 活动"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find(" https://m.tulo.example/act/1.html 活动"), std::string::npos) << pages[1];
}

TEST_F(TLFMobileChargeVCTest, ALateCouponEntryReplyChoosesTheDefaultAgain)
{
    auto entry = open();
    ASSERT_TRUE(UIDriver::typeText(fieldOf(entry)->texfNo, "13900005555"));
    settle();
    // Typing the number has already caused price requests, so the test compares with this count
    // and not with a fixed number.
    auto before = requestsTo("/recharge/v3/app/predeal").size();
    // The late flag builds the grid again, which chooses the default again and so asks for exactly
    // one more price. The chosen item stays "100元".
    entry->vcPhone->setIsHasLQ(true);
    settle();
    EXPECT_EQ(requestsTo("/recharge/v3/app/predeal").size(), before + 1);
    EXPECT_EQ(entry->vcPhone->strCnname, "100元");
    EXPECT_TRUE(UIDriver::findByText(entry->view(), "领优惠券"));
}
