/*
 * Drives one fill order screen against the loopback store and checks its requests, page tracking,
 * row heights, cell contents and captcha strip. Most tests open the screen once and then feed it
 * altered copies of the detail with reread, so a single controller passes through many states and
 * anything a case toggles by hand stays toggled. Rows are addressed by section: 0 address, 1
 * goods, 2 payment, delivery and invoice, 3 funds, 4 remark, 5 amounts. The back end's request log
 * grows throughout a test, so counts are taken just before an action and compared with what comes
 * after. The analytics recorder is shared as well, and is reset where page states are checked.
 */
#include "tests/checkout/single/SingleFillOrderScreens.h"

#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/single/TLFTQGoodsCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// Expected heights are measured at run time with the given font size, width and line break mode,
// so they follow the platform's font metrics. The 100000 height bound only leaves the text room to
// wrap. A different break mode can wrap the same text into another number of lines, so it has to
// match the row under test.
double textHeight(const std::string& text, double fontSize, double width, NSLineBreakMode mode)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 100000), mode)
        .height;
}

// The detail is taken by value, so the caller's copy stays as it was. Each key in the changes
// replaces the whole value of the first goods: an empty "attributes" array drops both attributes.
// Unlike changed() in the fixture, a null here is stored and does not remove the key.
Json withGoods(Json detail, const Json& changes)
{
    auto& goods = detail["shopCartInfoList"][0]["shopGoodsList"][0];
    goods.update(changes);
    return detail;
}

// Gives one "name products" string for each tracked page state, in call order. The products key is
// matched by substring, so a prefixed key is found too, and a state without one ends in a bare
// space.
std::vector<std::string> pageStates()
{
    std::vector<std::string> states;
    for (auto& call : RecordingAnalyticsKit::shared().calls()) {
        if (call.kind != AnalyticsCallKind::TrackState)
            continue;
        std::string products;
        for (auto& [key, value] : call.data) {
            if (key.find("products") != std::string::npos)
                products = value;
        }
        states.push_back(call.name + " " + products);
    }
    return states;
}

}

// Each case opens a new screen with different parameters, then covers and uncovers it, to tell
// what happens on the first detail from what happens on every appearance.
TEST_F(SingleFillOrderTest, AStorePageEntryAddsItsCountAndTracksTheFirstDetailOnce)
{
    struct Case {
        const char* name;
        Json buyCount; // Null: absent.
        long long sent;
        const char* products;
    };
    // The last part of the product string is the unit price times the count: 129.00 x 3 gives
    // 387.00. A count of "0" is raised to 1, the same as no count at all.
    const Case cases[] = {
        { "absent", nullptr, 1, ";1000002;1;129.00" },
        { "zero", "0", 1, ";1000002;1;129.00" },
        { "three", "3", 3, ";1000002;3;387.00" },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        RecordingAnalyticsKit::shared().resetForTesting();
        Json parameters { { "skuID", "1000002" }, { "goodsNo", "A1000002" }, { "salePromoItem", "TG1" },
            { "skuPromoPrice", "129.00" } };
        // An absent count must leave the key out altogether; storing the null would test a
        // different input.
        if (!entry.buyCount.is_null())
            parameters["buyCount"] = entry.buyCount;
        auto before = backEnd.requestCount();
        // These are set before the screen is pushed, because the store page's add goes out when it
        // appears. isFromWap also makes openSingle wait for three requests, the add included,
        // where it otherwise waits for two.
        openSingle(singleDetail(), 2, [&](TLFTQFillOrderViewController& screen) {
            screen.isFromWap = true;
            screen.paramDict = parameters;
        });
        auto sent = bodiesTo("/order/cart/cartSingleAdd.jsp");
        ASSERT_FALSE(sent.empty());
        // The count arrives as a string and goes out as a number, and "skuPromoPrice" is not
        // passed on to the add.
        EXPECT_EQ(sent.back(),
            (Json { { "businessType", 2 }, { "skuID", "1000002" }, { "goodsNo", "A1000002" },
                { "salePromoItem", "TG1" }, { "buyCount", entry.sent } }));
        EXPECT_EQ(single->maryTXDDProducts, Json::array({ entry.products }));
        // The add comes before the read; the beans rule asked on appear may arrive at any point among them.
        auto paths = this->paths();
        // The log still holds the requests of earlier cases, so the order is judged from its end.
        // With the other paths removed, the tail should read add, then detail.
        std::erase_if(paths, [](const std::string& path) {
            return path != "/mobile/order/cart/cartSingleAdd.jsp"
                && path != "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp";
        });
        ASSERT_FALSE(paths.empty());
        EXPECT_EQ(paths.back(), "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        // Searching backwards finds the latest add. For a tail of add, read, the reversed range
        // before the add holds just the read, so the search for it stops at the very first
        // element.
        auto add = std::find(paths.rbegin(), paths.rend(), "/mobile/order/cart/cartSingleAdd.jsp");
        EXPECT_EQ(
            std::find(paths.rbegin(), add, "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp"), paths.rbegin());
        EXPECT_GT(backEnd.requestCount(), before);

        // Back on screen: added and read again, tracked no more.
        navigation->pushViewController(std::make_shared<SBViewController>(), false);
        settle();
        before = backEnd.requestCount();
        navigation->popViewControllerAnimated(false);
        settle();
        waitForRequests(before + 2);
        EXPECT_EQ(bodiesTo("/order/cart/cartSingleAdd.jsp").size(), sent.size() + 1);
        // The screen has appeared twice by now, yet one state is recorded. The tracked product
        // carries the sku alone, without the count and amount kept in maryTXDDProducts.
        EXPECT_EQ(pageStates(), (std::vector<std::string> { "购物流程:团购:填写订单 ;1000002" }));
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    RecordingAnalyticsKit::shared().resetForTesting();
    // Adds from the three cases above are still in the log, so the check is that their number does
    // not grow.
    auto adds = bodiesTo("/order/cart/cartSingleAdd.jsp").size();
    openSingle(singleDetail(), 3);
    EXPECT_TRUE(pageStates().empty()) << "a goods screen that hands over no products is not tracked";
    EXPECT_EQ(bodiesTo("/order/cart/cartSingleAdd.jsp").size(), adds) << "and it adds nothing itself";
}

// Heights are asked from the controller directly, so a wrong sum shows up without any cell being
// drawn.
TEST_F(SingleFillOrderTest, RowHeightsFollowTheDetail)
{
    auto width = 320.0;
    auto noAddress = singleDetail();
    noAddress.erase("address");
    auto emptyAddress = singleDetail();
    // "townName" keeps its value here, and the row is still expected at the 60 points of a missing
    // address.
    for (auto* key : { "provinceName", "cityName", "districtName", "address" })
        emptyAddress["address"][key] = "";
    openSingle(singleDetail());
    auto joined = TLFPPTXDDAddressCell::joinedAddress(singleDetail()["address"]);
    // The address wraps in a width of 320 - 47 = 273, and 53 points are added around the text.
    EXPECT_EQ(single->heightOfRow(0, 0), textHeight(joined, 13, width - 47, NSLineBreakMode::ByCharWrapping) + 53);
    for (auto* detail : { &noAddress, &emptyAddress }) {
        reread(*detail);
        EXPECT_EQ(single->heightOfRow(0, 0), 60);
    }

    struct Case {
        const char* name;
        Json changes;
        long section;
        long row;
        double height;
    };
    // changed() replaces a top-level key as a whole, so the fields not listed in the info are
    // absent from the invoice rather than left at their defaults.
    auto invoice = [](Json info) { return Json { { "invoiceUnionInfo", info } }; };
    // An empty change is a null Json, which changed() answers with the untouched detail, while a
    // null value inside the changes removes its key. The invoice row shrinks with its filled
    // fields: 90 for three, 70 for two, 55 for one and 0 without an invoice. Funds rows that have
    // nothing to offer collapse to 0 instead of leaving the table, so the row numbers after them
    // stay valid.
    const Case cases[] = {
        { "delivery, both times", { { "shippingTimeSmi", "19:00-21:00" } }, 2, 1, 80 },
        { "delivery, one time", {}, 2, 1, 60 },
        { "delivery, method only", { { "shippingTimeG3pp", "" } }, 2, 1, 45 },
        { "invoice, none", { { "invoiceUnionInfo", nullptr } }, 2, 2, 0 },
        { "invoice, description", invoice({ { "onInviceDesc", "电子发票" }, { "invoiceType", "普通发票" } }), 2, 2,
            55 },
        { "invoice, three", {}, 2, 2, 90 },
        { "invoice, two", invoice({ { "invoiceType", "普通发票" }, { "invoiceHead", "个人" } }), 2, 2, 70 },
        { "invoice, one", invoice({ { "invoiceType", "普通发票" } }), 2, 2, 55 },
        { "payment", {}, 2, 0, 45 },
        { "coupons", {}, 3, 0, 45 },
        { "balance", {}, 3, 3, 44 },
        { "no balance", { { "balance", "0" } }, 3, 3, 0 },
        { "wallet", {}, 3, 4, 45 },
        { "wallet closed", { { "openWqdPayFunction", "N" } }, 3, 4, 0 },
        { "wallet empty", { { "wqdAvailableAmount", "0.00" } }, 3, 4, 0 },
        { "no beans", { { "points", "" } }, 3, 1, 0 },
        { "beans", {}, 3, 1,
            textHeight("共500闪星，本单可用500闪星抵¥5.00", 13, width - 118, NSLineBreakMode::ByWordWrapping) + 32 },
        { "store points", {}, 3, 2, 45 },
        { "no store points", { { "storePoints", "0" } }, 3, 2, 0 },
        { "remark", {}, 4, 0, 54 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Every case starts from a new singleDetail(), so changes do not add up from one case to
        // the next.
        reread(changed(singleDetail(), entry.changes));
        EXPECT_EQ(single->heightOfRow(entry.section, entry.row), entry.height);
    }

    // The store points' exchange line opens and closes by the row's toggle.
    reread(singleDetail());
    // The toggle alone changes the height, by 48 points from 45 to 93, with no new detail read in
    // between.
    single->useStorePointClick(*sender());
    EXPECT_EQ(single->heightOfRow(3, 2), 93);
    single->useStorePointClick(*sender());
    EXPECT_EQ(single->heightOfRow(3, 2), 45);
}

TEST_F(SingleFillOrderTest, TheGoodsRowShowsThreeLinesOfALongTextUntilTheArrowOpensIt)
{
    // The goods text wraps in 216 points, and the expected heights hold only if they are measured
    // at that same width.
    auto textWidth = 320.0 - 104;
    auto plain = withGoods(singleDetail(), { { "attributes", Json::array() }, { "itemPromList", Json::array() } });
    openSingle(plain);
    EXPECT_EQ(single->heightOfRow(1, 0), 100);
    auto cell = std::dynamic_pointer_cast<TLFTQGoodsCell>(singleCell(1, 0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->btnShowProm_->isHidden());

    // Two attributes and three labels: four lines.
    reread(singleDetail());
    // Attributes share one line, each followed by two spaces, and every label starts a new line.
    // The trailing spaces belong to the expected value.
    auto skuText = std::string("颜色: 雅致黑  版本: 标准版  \n团购价\n限购\n赠品");
    EXPECT_EQ(single->strSkuValue_, skuText);
    auto whole = textHeight(skuText, 11, textWidth, NSLineBreakMode::ByCharWrapping);
    EXPECT_EQ(single->heightOfRow(1, 0), 145);
    cell = std::dynamic_pointer_cast<TLFTQGoodsCell>(singleCell(1, 0));
    EXPECT_FALSE(cell->btnShowProm_->isHidden());
    // The arrow reports back to the controller, which keeps the open state and so decides the row
    // height. The cell is fetched again after settling because the one held before was laid out
    // for the closed row.
    cell->btnClickShow(*sender());
    settle();
    EXPECT_TRUE(single->isShowAll_);
    // Opened, the row takes the full text height between 85 points above and 15 below, in place of
    // the closed row's fixed 145.
    EXPECT_EQ(single->heightOfRow(1, 0), 85 + whole + 15);
    cell = std::dynamic_pointer_cast<TLFTQGoodsCell>(singleCell(1, 0));
    EXPECT_EQ(cell->labSku_->frame().size.height, whole);
    cell->btnClickShow(*sender());
    settle();
    EXPECT_EQ(single->heightOfRow(1, 0), 145);

    // One line under a long name of two rows.
    auto longName = withGoods(singleDetail(),
        { { "skuName", "一个很长很长的商品名称，足足要占两行的宽度才能放得下" }, { "itemPromList", Json::array() } });
    reread(longName);
    // With the labels gone the text ends after the attributes, with no line break, so it measures
    // as one line. The second row of the name then accounts for the extra 15 points in the sum
    // below.
    auto oneLine = textHeight("颜色: 雅致黑  版本: 标准版  ", 11, textWidth, NSLineBreakMode::ByCharWrapping);
    EXPECT_EQ(single->heightOfRow(1, 0), 85 + 15 + oneLine + 5);
}

TEST_F(SingleFillOrderTest, TheAmountPanelListsItsDeductions)
{
    struct Case {
        const char* name;
        Json changes;
        std::vector<std::string> captions;
        double height;
    };
    // Two lines make 74 points and each further deduction adds 22: five more give 74 + 5 x 22 =
    // 184, and one gives 96. The wallet's used amount counts for nothing once its pay function is
    // closed.
    const Case cases[] = {
        { "nothing applied", {}, { "商品总计", "运费" }, 74 },
        { "all",
            { { "promDiscount", "10" }, { "usedTicketAmount", "5.00" }, { "isUseTuloPoint", "Y" },
                { "payBalance", "58.00" }, { "usedWqdAmount", "20.00" } },
            { "商品总计", "运费", "促销优惠", "使用优惠券", "使用闪星", "使用账户余额", "使用稳钱袋余额" }, 184 },
        { "wallet closed", { { "usedWqdAmount", "20.00" }, { "openWqdPayFunction", "N" } }, { "商品总计", "运费" },
            74 },
        // Counted, not drawn: a blank line at the bottom.
        { "beans without points", { { "isUseTuloPoint", "Y" }, { "availablePoint", "0" } }, { "商品总计", "运费" },
            96 },
    };
    openSingle(singleDetail());
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        reread(changed(singleDetail(), entry.changes));
        std::vector<std::string> captions;
        for (auto& line : single->totalsLines())
            captions.push_back(line.first);
        EXPECT_EQ(captions, entry.captions);
        EXPECT_EQ(single->heightOfRow(5, 0), entry.height);
    }
    // The goods total joins the piece count and the order amount, 2 and 258.00 in the detail,
    // which the last case leaves unchanged.
    EXPECT_EQ(single->totalsLines().front().second, "2件   ¥258.00");
}

TEST_F(SingleFillOrderTest, FundsRowsShowTheirState)
{
    openSingle(singleDetail());
    EXPECT_TRUE(UIDriver::findByText(singleCell(3, 0), "2张可用"));
    EXPECT_TRUE(UIDriver::findByText(singleCell(3, 0), "优惠券"));
    auto used = singleDetail();
    // A used amount above zero takes the place of the count, so "0张可用" must not appear beside it.
    used.update(Json { { "usedTicketAmount", "5.00" }, { "availableTicketCount", "0" } });
    reread(used);
    EXPECT_TRUE(UIDriver::findByText(singleCell(3, 0), "已抵用 ¥5.00"));
    EXPECT_FALSE(UIDriver::findByText(singleCell(3, 0), "0张可用"));

    struct Beans {
        const char* name;
        const char* isUsed;
        const char* available;
        const char* image;
        bool hasToggle;
    };
    // Being in use outranks the amount left: the row keeps its toggle at "0" while in use, and
    // loses it at "0" when not in use.
    const Beans beans[] = {
        { "in use", "Y", "5", "icon_duigou0102", true },
        { "in use, none left", "Y", "0", "icon_duigou0102", true },
        { "offered", "N", "5", "icon_duigou0101", true },
        { "none left", "N", "0", "icon_duigou0103", false },
    };
    for (auto& entry : beans) {
        SCOPED_TRACE(entry.name);
        auto detail = singleDetail();
        detail.update(Json { { "isUseTuloPoint", entry.isUsed }, { "availablePoint", entry.available } });
        reread(detail);
        // The cell itself is not needed. Building it is what sets the image and toggle members
        // checked below, so skipping the call would check those of the previous detail.
        singleCell(3, 1);
        ASSERT_TRUE(single->imvOnLine_);
        EXPECT_EQ(single->imvOnLine_->image()->name(), entry.image);
        EXPECT_EQ(single->btnOnLine_ != nullptr, entry.hasToggle);
    }

    // Balance and wallet amounts in decimal; the wallet by its support.
    reread(singleDetail());
    EXPECT_TRUE(UIDriver::findByText(singleCell(3, 3), "使用 ¥58.00"));
    EXPECT_TRUE(UIDriver::findByText(singleCell(3, 4), "使用 ¥20.00"));
    auto unsupported = singleDetail();
    unsupported["isSupportWqd"] = "N";
    reread(unsupported);
    singleCell(3, 4);
    EXPECT_EQ(single->imvWenQianDai_->image()->name(), "icon_duigou0103");
    EXPECT_FALSE(single->btnWenQianDai_);

    // The exchange line's red coupon follows the typing.
    single->useStorePointClick(*sender());
    settle();
    // The row has to be built again after the toggle, since the field and the label belong to its
    // opened form.
    singleCell(3, 2);
    ASSERT_TRUE(single->menDianJFField_ && single->labMenDian);
    // The field is prefilled with the 300 points available for this order, not with the 500 the
    // account holds.
    EXPECT_EQ(single->menDianJFField_->text(), "300");
    EXPECT_EQ(single->labMenDian->text(), "¥300红券");
    single->menDianJFField_->setText("");
    // The delegate is asked before the text changes, so the label has to be worked out from the
    // text as it will be: an empty field plus "2" gives "¥2红券".
    single->textField(*single->menDianJFField_, NSRange { 0, 0 }, "2");
    EXPECT_EQ(single->labMenDian->text(), "¥2红券");
}

// The limit counts UTF-16 units of the resulting text: 14 + 1 = 15 is accepted and 15 + 1 = 16 is
// refused. Two emoji on ten characters make 10 + 4 = 14 and pass, while one emoji on fourteen
// makes 16 and does not.
TEST_F(SingleFillOrderTest, TheRemarkTakesFifteenUnits)
{
    openSingle(singleDetail());
    singleCell(4, 0);
    ASSERT_TRUE(single->remarkText);
    auto& field = *single->remarkText;
    field.setText("一二三四五六七八九十一二三四");
    EXPECT_EQ(single->textField(field, NSRange { 14, 0 }, "五"), true);
    field.setText("一二三四五六七八九十一二三四五");
    EXPECT_EQ(single->textField(field, NSRange { 15, 0 }, "六"), false);
    field.setText("一二三四五六七八九十");
    EXPECT_EQ(single->textField(field, NSRange { 10, 0 }, "一二三四五六"), false)
        << "a paste too long is refused whole";
    EXPECT_EQ(single->textField(field, NSRange { 10, 0 }, "😀😀"), true) << "two units each";
    field.setText("一二三四五六七八九十一二三四");
    EXPECT_EQ(single->textField(field, NSRange { 14, 0 }, "😀"), false);
}

TEST_F(SingleFillOrderTest, TheCaptchaStripComesAndGoesWithTheDetailAndTheBarFollows)
{
    reply("/profile/pictureCheckCode.jsp", Json { { "isSuccess", "Y" }, { "photoUrl", "/profile/code.png" } });
    backEnd.route("GET", "/mobile/profile/code.png", FakeReply { .contentType = "image/png", .body = "not a picture" });
    // Business type 3 is used because type 2 does not show the strip even when the detail asks for
    // it.
    openSingle(singleDetail(), 3);
    EXPECT_FALSE(single->codeImageView);
    EXPECT_EQ(single->imgvDiBu_->frame().size.height, 46);
    EXPECT_EQ(single->sbTableView->frame().size.height, 568 - 64 - 46);

    // Asked for later: the bar grows so that the strip does not cover "提交订单".
    auto withCode = singleDetail();
    withCode["isShowPicCaptcha"] = "Y";
    auto before = backEnd.requestCount();
    reread(withCode);
    waitForRequests(before + 2);
    ASSERT_TRUE(single->codeImageView);
    // The strip adds 54 points above the 46 of the plain bar. The bar's top moves up, the table
    // gives up the same 54 points, and the button moves down to y = 54 inside the bar, so it stays
    // at the same place on screen.
    EXPECT_EQ(single->imgvDiBu_->frame(), CGRectMake(0, 568 - 100, 320, 100));
    EXPECT_EQ(single->sbTableView->frame().size.height, 568 - 64 - 100);
    EXPECT_EQ(single->btnSubmit->frame(), CGRectMake(220, 54, 100, 46));
    EXPECT_TRUE(shows("验证码 : "));
    ASSERT_TRUE(single->codeText && single->codeImageBtn);
    EXPECT_EQ(single->codeText->tag, 1412161222);

    auto without = singleDetail();
    reread(without);
    EXPECT_FALSE(single->codeImageView);
    EXPECT_EQ(single->imgvDiBu_->frame().size.height, 46);
    EXPECT_EQ(single->btnSubmit->frame(), CGRectMake(220, 0, 100, 46));
    EXPECT_FALSE(shows("验证码 : "));

    // Group buys never show it.
    openSingle(withCode, 2);
    // This is a new controller given the very detail that showed the strip above, so the business
    // type alone makes the difference.
    EXPECT_FALSE(single->isDisplayCode);
    EXPECT_FALSE(single->codeImageView);
}

TEST_F(SingleFillOrderTest, TheCaptchaPictureComesFromAPathOnly)
{
    // A leading double slash names another host, not a path on the store, so it must not be
    // followed.
    reply("/profile/pictureCheckCode.jsp", Json { { "isSuccess", "Y" }, { "photoUrl", "//elsewhere.example/x.png" } });
    auto withCode = singleDetail();
    withCode["isShowPicCaptcha"] = "Y";
    openSingle(withCode, 3);
    // Time is given for a stray picture request to arrive; without it the check for its absence
    // could pass too early.
    TestSupport::settleNetwork();
    settle();
    EXPECT_TRUE(shows("操作过于频繁，请稍后重试"));
    for (auto& path : paths())
        EXPECT_EQ(path.find("x.png"), std::string::npos);

    static const unsigned char pixel[] = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49,
        0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15,
        0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F,
        0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE,
        0x42, 0x60, 0x82 };
    reply("/profile/pictureCheckCode.jsp", Json { { "isSuccess", "Y" }, { "photoUrl", "/profile/code.png" } });
    // The length is passed explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    backEnd.route("GET", "/mobile/profile/code.png",
        FakeReply {
            .contentType = "image/png", .body = std::string(reinterpret_cast<const char*>(pixel), sizeof pixel) });
    auto before = backEnd.requestCount();
    // Tapping the picture asks for a new address and then loads it, which makes the two requests
    // awaited.
    single->codeImageBtnClicked();
    waitForRequests(before + 2);
    EXPECT_EQ(paths().back(), "/mobile/profile/code.png");
    // The button takes the picture's height and is centred in 45 points, then moved down by 3: (45
    // - 1) / 2 + 3 = 25.
    EXPECT_EQ(single->codeImageBtn->frame(), CGRectMake(320 - 87, (45 - 1) / 2.0 + 3, 77, 1));
}
