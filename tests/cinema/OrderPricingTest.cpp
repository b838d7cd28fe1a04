// The order price and submission requests and the price reply; the coupon picker; the order, pay and phone cells.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/orders/DHQPayMessageCell.h"
#include "src/cinema/orders/TLCouponListVC.h"
#include "src/cinema/orders/TLGetOrderPriceRequest.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBKeyChain.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

namespace {

// Fills just the fields that the price and submission requests send for a product. The seats are
// one comma-separated text, as in "S1,S2".
Ref<TLProductitem> ticketsLine(const std::string& seats, int quantity = 2)
{
    auto line = std::make_shared<TLProductitem>();
    line->productID = "P1";
    line->productQuantity = quantity;
    line->setIdList = seats;
    return line;
}

// The checked flag stands for a coupon that arrives already ticked, which the picker counts from
// the start.
Ref<TLCouponListItem> coupon(const std::string& id, double amount, bool checked = false)
{
    auto item = std::make_shared<TLCouponListItem>();
    item->couponID = id;
    item->couponAmount = amount;
    item->check = checked;
    return item;
}

// The requests carry their lists as JSON text inside a string field, so they are parsed before
// comparing. A missing key reads as "null" and parses to a JSON null, which then fails the
// comparison instead of throwing here.
Json decodedText(const Json& params, const char* key) { return Json::parse(params.value(key, "null")); }

// Joins each title with its value, giving texts such as "手机号码：13912345678". The right labels set
// the number of lines, and a value without a title stands alone.
std::vector<std::string> lines(const TLLsitLabel& list)
{
    std::vector<std::string> texts;
    for (size_t index = 0; index < list.rightLabelArray.size(); ++index) {
        std::string title = index < list.leftLabelArray.size() ? list.leftLabelArray[index]->text() : "";
        texts.push_back(title + list.rightLabelArray[index]->text());
    }
    return texts;
}

}

class OrderPricingTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The requests read the member from the login: "P5" comes back as userID, and the login
        // name set below as userName.
        logIn("P5");
        TLFUserInfo::shared()->loginName = "tulo_demo";
    }
};

TEST_F(OrderPricingTest, ThePriceCarriesSeatsForTicketsOnlyAndCouponsOnlyWhenChosen)
{
    // For order type 2 the seatID key is sent even when the seats are empty. Type 3 further down
    // leaves it out even though its line has seat "S1", so the type decides and not the content.
    TLGetOrderPriceRequest tickets;
    tickets.orderType = 2;
    tickets.isUseBanlance = 1;
    tickets.productList = { ticketsLine("") };
    auto params = tickets.getDicParam();
    EXPECT_EQ(params.value("method", ""), "user_order_getPrice");
    // Without coupons the price request has no couponList key at all, unlike the submission, which
    // sends an empty list.
    EXPECT_FALSE(params.contains("couponList"));
    EXPECT_EQ(params["orderType"], 2);
    EXPECT_EQ(params["isUseBanlance"], 1);
    EXPECT_EQ(params["userID"], "P5");
    // The quantity is text here, "2", while the submission sends the number 2. The two requests
    // must not share one product format.
    EXPECT_EQ(
        decodedText(params, "productList"), Json::parse(R"([{"productID":"P1","productQuantity":"2","seatID":""}])"));

    TLGetOrderPriceRequest vouchers;
    vouchers.orderType = 3;
    vouchers.productList = { ticketsLine("S1") };
    vouchers.couponList = { coupon("C1", 5), coupon("C2", 10) };
    params = vouchers.getDicParam();
    EXPECT_FALSE(decodedText(params, "productList")[0].contains("seatID"));
    // For the price an ID is enough; the submission adds the amount to each coupon.
    EXPECT_EQ(decodedText(params, "couponList"), Json::parse(R"([{"couponID":"C1"},{"couponID":"C2"}])"));
}

TEST_F(OrderPricingTest, TheSubmissionCarriesTheLastPriceAndThePasswordOnlyEncrypted)
{
    TLSubmitorderRequest request;
    auto& param = *request.param;
    param.orderType = 2;
    param.productList = { ticketsLine("S1,S2") };
    param.mobile = "13912345678";
    param.total = "61.00";
    param.lockSeatOrderID = "L1";
    auto params = request.getDicParam();
    EXPECT_EQ(params.value("method", ""), "user_order_save");
    EXPECT_EQ(params["couponList"], "[]");
    EXPECT_EQ(params["payPassword"], "");
    // The order number of the locked seats goes out as siteOrderNo. An order without locked seats
    // sends the field empty, as the second half shows.
    EXPECT_EQ(params["siteOrderNo"], "L1");
    EXPECT_EQ(params["userName"], "tulo_demo");
    auto products = decodedText(params, "productList");
    EXPECT_EQ(products[0]["productQuantity"], 2);
    EXPECT_EQ(products[0]["seatID"], "S1,S2");

    // The same request is used again as a voucher order. What the first half set has to be
    // replaced or cleared, or it would go out a second time.
    param.orderType = 3;
    param.lockSeatOrderID.clear();
    param.productList = { ticketsLine("") };
    param.couponList = { coupon("C10", 10) };
    param.payPassword = "123456";
    params = request.getDicParam();
    EXPECT_EQ(params["siteOrderNo"], "");
    EXPECT_FALSE(decodedText(params, "productList")[0].contains("seatID"));
    EXPECT_EQ(decodedText(params, "couponList"), Json::parse(R"([{"couponID":"C10","couponAmount":10}])"));
    auto cipher = params.value("payPassword", "");
    // An empty text would pass both checks that follow, since 0 % 16 is 0 and there is no wrong
    // character to find, so it is ruled out first.
    ASSERT_FALSE(cipher.empty());
    // DES works in blocks of 8 bytes, which are 16 hexadecimal digits, so the length has to be a
    // multiple of 16.
    EXPECT_EQ(cipher.size() % 16, 0u);
    EXPECT_EQ(cipher.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    auto key = TLBCommonCrypto::keyOfLogin();
    // Reading the password back proves more than its form does: it needs the same login key, the
    // DES key size and the hexadecimal encoding that the request used.
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(
                  cipher, key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex),
        "123456");
}

TEST_F(OrderPricingTest, ThePriceReplyMarksTheAppliedCouponsAndReadsMissingAmountsAsABlank)
{
    Json coupons = Json::array();
    // "TRUE", "Yes" and "1" mark a coupon as applied; "0", "false" and a missing flag do not. The
    // null entry stands for the missing flag, as it is never written into the coupon.
    for (auto flag : { Json("TRUE"), Json("Yes"), Json("1"), Json("0"), Json("false"), Json() }) {
        // The ID comes from the size before the entry is added, so the six coupons are C0 to C5 in
        // the order of the flags.
        Json entry { { "couponID", "C" + std::to_string(coupons.size()) }, { "couponAmount", 10 } };
        if (!flag.is_null())
            entry["isChecked"] = flag;
        coupons.push_back(entry);
    }
    TLGetOrderPriceModel model;
    model.initWithJSON(
        success({ { "couponList", coupons }, { "total", "3.00" }, { "balance", { { "balance", "58.00" } } },
            { "productList", Json::array({ { { "productName", "长安夜行" }, { "productQuantity", 2 } } }) } }));
    // All six coupons stay in the full list, and the three marked ones are also gathered in reply
    // order, which makes C2 the third.
    ASSERT_EQ(model.couponList.size(), 6u);
    ASSERT_EQ(model.canSelectCouponArray.size(), 3u);
    EXPECT_EQ(model.canSelectCouponArray[2]->couponID, "C2");
    // The balance sits one level deeper than the total, in an object that is itself called
    // balance.
    EXPECT_EQ(model.balance, "58.00");
    // An amount missing from the reply reads as one space and not as an empty text, so a check for
    // emptiness has to treat " " as blank too.
    EXPECT_EQ(model.remaining, " ");
    EXPECT_EQ(model.subtract, " ");
    EXPECT_EQ(model.discountTotal, " ");
    EXPECT_EQ(model.productList.at(0)->productQuantity, 2);

    TLGetOrderPriceModel unreadable;
    // Here data is the text of an array where an object is expected. The model has to end up with
    // empty lists, not throw.
    unreadable.initWithJSON({ { "isSuccess", "Y" }, { "data", "[1]" } });
    EXPECT_TRUE(unreadable.couponList.empty());
    EXPECT_TRUE(unreadable.productList.empty());
}

class CouponPickerTest : public OrderPricingTest {
protected:
    void SetUp() override
    {
        OrderPricingTest::SetUp();
        // The limit message appears on the tab bar manager's window and not in the picker's own
        // view, so the tests look for it there.
        toastWindow = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
        window->makeKeyAndVisible();
    }
    // Coupons, limit and block are set before the push, so they are in place when the screen
    // loads. The limit is the number of tickets, one coupon for each.
    Ref<TLCouponListVC> openPicker(std::vector<Ref<TLCouponListItem>> coupons, int tickets)
    {
        auto picker = std::make_shared<TLCouponListVC>();
        picker->coupArray = std::move(coupons);
        picker->totailCount = tickets;
        picker->block = [this](const std::vector<Ref<TLCouponListItem>>& chosen) {
            // Cleared first, so handedBack holds the last hand-back alone and can be compared
            // after each picker.
            handedBack.clear();
            for (auto& item : chosen)
                handedBack.push_back(item->couponID);
        };
        push(picker);
        return picker;
    }

    Ref<UIView> toastWindow;
    // Starts with a mark that is no coupon ID, so a block that was never called can't be taken for
    // one that handed back nothing.
    std::vector<std::string> handedBack { "(none)" };
};

TEST_F(CouponPickerTest, TicksStopAtOneCouponATicketAndGoBackInTickingOrder)
{
    // The picker shares these objects, so the test can read their check flags directly. A refused
    // coupon must stay unticked.
    std::vector<Ref<TLCouponListItem>> coupons { coupon("A", 5), coupon("B", 10), coupon("C", 20) };
    auto picker = openPicker(coupons, 2);
    std::vector<bool> allowed;
    for (auto& item : coupons)
        allowed.push_back(picker->selectCoupon(item));
    // With two tickets, A and B fill the limit and C is refused with the message checked below.
    EXPECT_EQ(allowed, (std::vector<bool> { true, true, false }));
    EXPECT_FALSE(coupons[2]->check);
    EXPECT_TRUE(toastWindow && UIDriver::findByText(toastWindow, "选取的优惠券数量超出限制"));
    // Unticked and ticked again, a coupon moves to the end.
    picker->cancelCoupon(coupons[0]);
    EXPECT_TRUE(picker->selectCoupon(coupons[0]));
    // Ticked again after B, coupon A counts once: 10 + 5 = 15. The order shows in the hand-back, B
    // before A.
    EXPECT_EQ(picker->getTotailMoney(), Decimal::fromInteger(15));
    picker->btnClickBack(*std::make_shared<UIControl>());
    EXPECT_EQ(handedBack, (std::vector<std::string> { "B", "A" }));

    // Amounts add in decimals, not in binary numbers.
    std::vector<Ref<TLCouponListItem>> tenths { coupon("T1", 0.1), coupon("T2", 0.2) };
    auto summed = openPicker(tenths, 2);
    EXPECT_TRUE(summed->selectCoupon(tenths[0]));
    EXPECT_TRUE(summed->selectCoupon(tenths[1]));
    // Compared as text, because a binary sum would show as 0.30000000000000004.
    EXPECT_EQ(summed->getTotailMoney().toString(), "0.3");

    // Coupons that arrive ticked count from the start; leaving without a tap hands them back.
    std::vector<Ref<TLCouponListItem>> ticked { coupon("X", 5, true), coupon("Y", 5) };
    // X already takes the single place, so Y is refused although nothing has been tapped yet.
    auto second = openPicker(ticked, 1);
    EXPECT_FALSE(second->selectCoupon(ticked[1]));
    second->btnClickBack(*std::make_shared<UIControl>());
    EXPECT_EQ(handedBack, std::vector<std::string> { "X" });

    auto empty = openPicker({}, 2);
    EXPECT_TRUE(UIDriver::findByText(empty->view(), "暂无优惠券"));
    // Going back from an empty picker still calls the block, with an empty list. This replaces the
    // "X" left from before, so the owner learns that no coupon is chosen.
    empty->btnClickBack(*std::make_shared<UIControl>());
    EXPECT_TRUE(handedBack.empty());
}

TEST_F(OrderPricingTest, TheTicketCellListsWhatItHasAndThePaySummaryAlwaysSignsItsReductions)
{
    auto line = std::make_shared<TLProductitem>();
    line->productName = "长安夜行";
    line->cinemaName = "途洛影城";
    line->hallName = "3号厅";
    line->foretellShowDate = "2015-08-20 19:30:00";
    line->productQuantity = 2;
    line->seatName = "5排6座,5排7座";
    // A code of one space counts as missing and gets no line, neither now nor in the later
    // fillings.
    line->ticketCode = " ";
    auto cell = std::make_shared<XuanZuoDetailCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    cell->senContentyingPiaoInfo(line, "13912345678");
    // The phone is passed in but isn't listed yet. The show time drops its seconds, and the seats
    // follow the quantity in brackets.
    EXPECT_EQ(lines(*cell->listLabel),
        (std::vector<std::string> { "途洛影城 -3号厅", "2015年08月20日 19:30", "2张  (5排6座,5排7座)" }));
    EXPECT_DOUBLE_EQ(cell->frame().size.height, cell->listLabel->frame().size.height + 45);
    cell->setTlOrder(1);
    // A date without a time is still accepted and shows midnight, 00:00.
    line->foretellShowDate = "2015-08-20";
    line->ticketOrderID = "TK1";
    cell->senContentyingPiaoInfo(line, "13912345678");
    EXPECT_EQ(lines(*cell->listLabel),
        (std::vector<std::string> { "途洛影城 -3号厅", "2015年08月20日 00:00", "2张  (5排6座,5排7座)",
            "手机号码：13912345678", "兑票订单号：TK1" }));
    cell->setTlOrder(0);
    // A null line must not crash the cell. It leaves the cinema line with its dash and a quantity
    // of 0, and the date line is dropped.
    cell->senContentyingPiaoInfo(nullptr, "");
    EXPECT_EQ(lines(*cell->listLabel), (std::vector<std::string> { " -", "0张  ()" }));

    // The reductions are left unset, so each shows as "-¥0.00". Amounts are brought to two places:
    // "71" becomes ¥71.00 and "0.1" becomes ¥0.10.
    auto order = std::make_shared<TLOrderDetailItem>();
    order->siteOrderNo = "L1";
    order->productTotal = "71";
    order->total = "0.1";
    auto summary = std::make_shared<ZhiFuXinXiCell>();
    summary->initWithStyle(UITableViewCellStyle::Default, "summary");
    summary->setContent(order);
    EXPECT_EQ(lines(*summary->listLabel),
        (std::vector<std::string> { "订单编号: L1", "订单总价: ¥71.00", "订单优惠:-¥0.00", "优惠券:-¥0.00",
            "使用余额:-¥0.00", "支付金额:¥0.10" }));
    // Both display settings come before the next setContent, which rebuilds the lines from them:
    // five instead of six, now opening with the pay way in place of the order number.
    summary->setDisplayOrderPriceLabel(2);
    summary->setDisplayOrderCodelabel(1);
    order->payTypeName = "支付宝";
    summary->setContent(order);
    EXPECT_EQ(lines(*summary->listLabel).size(), 5u);
    EXPECT_EQ(lines(*summary->listLabel).front(), "支付方式: 支付宝");
}

TEST_F(OrderPricingTest, ThePhoneCellTakesElevenDigitsAndRemembersThemPerMember)
{
    // Stands in for the screen behind the cell and keeps the reported numbers, so that a report
    // for a half-typed phone would be seen.
    struct Reporter : DHQPayMessageCelldelegate {
        void reSetPhoneNumber(const std::string& phone) override { reported.push_back(phone); }
        std::vector<std::string> reported;
    };
    auto reporter = std::make_shared<Reporter>();
    auto cell = std::make_shared<DHQPayMessageCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "pay");
    cell->delegate = reporter;
    cell->setContent(Decimal::fromInteger(71), "", Decimal::zero());
    EXPECT_TRUE(cell->discountLabel->isHidden());
    // With no discount the phone field moves up into the free space, to 90; with one it sits 35
    // points lower, at 125.
    EXPECT_DOUBLE_EQ(cell->phoneTextField->frame().origin.y, 90);
    // The confirmation's texts arrive as they were sent: large and three-place amounts keep every digit.
    cell->setContent(Decimal::fromString("12345678901234567.89"), "", Decimal::fromString("4.005"));
    // This amount has 19 digits, more than a double can hold, so it must stay a Decimal all the
    // way to the label.
    EXPECT_EQ(cell->totalPriceLabel->text(), "￥12345678901234567.89");
    EXPECT_FALSE(cell->discountLabel->isHidden());
    // The half is rounded up in decimals. As a double, 4.005 lies slightly below its written value
    // and would come out as 4.00.
    EXPECT_EQ(cell->discountLabel->text(), "-￥4.01");
    EXPECT_DOUBLE_EQ(cell->phoneTextField->frame().origin.y, 125);

    window->addSubview(cell);
    // The cell gets a real place in the window, tall enough for the lower layout, because the
    // driver taps and types on what is on screen.
    cell->setFrame(CGRectMake(0, 100, 320, DHQPayMessageCell::discountHeight));
    ASSERT_TRUE(UIDriver::tap(cell->phoneTextField));
    ASSERT_TRUE(UIDriver::typeText(cell->phoneTextField, "139a"));
    EXPECT_EQ(cell->phoneTextField->text(), "139");
    // Three digits are left after the letter was dropped, and eight more make eleven. At that
    // point the number is reported once and the field gives up the keyboard.
    ASSERT_TRUE(UIDriver::typeText(cell->phoneTextField, "12345678"));
    EXPECT_EQ(cell->phoneTextField->text(), "13912345678");
    EXPECT_FALSE(cell->phoneTextField->isFirstResponder());
    EXPECT_EQ(reporter->reported, std::vector<std::string> { "13912345678" });
    ASSERT_TRUE(UIDriver::tap(cell->phoneTextField));
    // A twelfth digit is not taken. What counts is the text left in the field, so the result of
    // the typing itself isn't checked.
    UIDriver::typeText(cell->phoneTextField, "9");
    EXPECT_EQ(cell->phoneTextField->text(), "13912345678");
    cell->hiddenKeyBoard();
    EXPECT_EQ(DHQPayMessageCell::getUserPhone(), "13912345678");
    // The key contains the member's ID, so it must be built before the ID changes below. That
    // change then finds no number, since the stored one belongs to the other member.
    auto key = "DianYingPiao_Phone_" + TLFUserInfo::shared()->profileID;
    // Kept in the keychain, not in the preferences' file.
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey(key).is_null());
    EXPECT_EQ(TLBKeyChain::getValuesForKey(key), "13912345678");
    TLFUserInfo::shared()->profileID = "P6";
    EXPECT_EQ(DHQPayMessageCell::getUserPhone(), "");

    // A number an earlier version kept in the preferences is still found, and moves to the keychain.
    TLBTool::setNSUserDefaultsValue(Json("13700001111"), "DianYingPiao_Phone_P6");
    EXPECT_EQ(DHQPayMessageCell::getUserPhone(), "13700001111");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("DianYingPiao_Phone_P6").is_null());
    // The second read matters: the preferences are already empty, so the number can come from the
    // keychain alone.
    EXPECT_EQ(DHQPayMessageCell::getUserPhone(), "13700001111");
}
