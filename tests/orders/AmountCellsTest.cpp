/*
 * Builds the money, payment, invoice and coupon cells of the order detail screen from sample
 * replies and checks their texts, positions and heights. A case starts from a full or plain reply,
 * changes a few values by JSON pointer and turns the result into a model. That model goes first to
 * the cell's static height function and then, with the height, to setupCellModel. Both work out
 * the layout separately, so many tests check the number and the built labels together; expected
 * heights are written as sums that show the lines they count.
 */
#include "src/orders/detail/TLFGiftCouponCell.h"
#include "src/orders/detail/TLFInvoiceInfoCell.h"
#include "src/orders/detail/TLFPayDetailCell.h"
#include "src/orders/detail/TLFPaymentCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OrderDetailSamples.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/testing/UIDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace OrderDetailSamples;
using namespace OrderDetailViews;

namespace {

// Measures first, then builds at that height, in the order a list needs: the height must be known
// from the model alone, before a cell exists. Setup gets the same model and height, since a height
// of 0 can leave a cell without content.
template <class Cell> Ref<Cell> builtCell(const Ref<TLDDXQ_JiBenXinXiModel>& model)
{
    double height = Cell::getCellHeightModel(model);
    auto cell = makeCell<Cell>(height);
    cell->setupCellModel(model, height);
    return cell;
}

// Tells a label that was never built from one that was built with an empty text.
std::string textOrNone(const Ref<TLBLabel>& label) { return label ? label->text() : "<none>"; }

// Repeats a whole string because a Chinese character takes several bytes in UTF-8 and cannot be
// repeated as a single char. Such characters are equally wide, which lets a test work out where a
// line wraps.
std::string cjk(int count, const char* character = "字")
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += character;
    return text;
}

// An order with only the lines a case turns on: no presale, the goods total and the freight counted.
Json plainAmounts()
{
    // The freight "10" lacks decimals on purpose, so "+￥10.00" proves the formatting. payType 3
    // matters as well: with 2 the goods total disappears. The orderType under headInfo is a
    // different field from the one under orderInfo that other cases set.
    return Json::parse(R"({"headInfo": {"orderHeadInfo": {"payType": 3, "orderType": "0"}},
        "orderInfo": {"amount": "199.00", "shippingAmount": "10", "needPayAmount": "209.00"},
        "orderDetailInfoModel": {"orderProductTotalCount": 2}})");
}

}

TEST(TLFPayDetailCell, MoneyLinesByPresaleStagePayTypeAndFlags)
{
    struct Case {
        // Pairs of JSON pointer and new value, applied in order to a fresh copy of the plain
        // reply.
        std::vector<std::pair<std::string, Json>> changes;
        std::string deposit, tail, total, freight, tax, promotion;
    };
    auto none = std::string("<none>");
    // Under headInfo, orderType "10" marks the presale cases: payType 1 shows the deposit alone
    // and 2 adds the balance, both without the goods total. A tax of "3.2" gives "+￥3.20", while
    // "0" and the unreadable "abc" give no line. The promotion line goes by its flag and not by
    // its amount: "Y" with 0 still shows "-￥0.00", and a lower-case "y" with 5 shows nothing.
    std::vector<Case> cases {
        { {}, none, none, "2件 ￥199.00", "+￥10.00", none, none },
        { { { "/headInfo/orderHeadInfo/orderType", "10" }, { "/headInfo/orderHeadInfo/payType", 1 },
              { "/orderInfo/depositsAmount", "50" }, { "/orderInfo/balanceAmount", "150" } },
            "+￥50.00", none, none, "+￥10.00", none, none },
        { { { "/headInfo/orderHeadInfo/orderType", "10" }, { "/headInfo/orderHeadInfo/payType", 2 },
              { "/orderInfo/depositsAmount", "50" }, { "/orderInfo/balanceAmount", "150" } },
            "+￥50.00", "+￥150.00", none, "+￥10.00", none, none },
        // An ordinary order paying a first or second stage shows no goods total.
        { { { "/headInfo/orderHeadInfo/payType", 2 } }, none, none, none, "+￥10.00", none, none },
        // Tax by amount whatever its flag; flags only "Y"; every amount with its two decimals.
        { { { "/orderInfo/hwgOrderComprehensiveTaxAmount", "3.2" }, { "/orderInfo/shippingAmount", "12.5" },
              { "/orderInfo/isShowOrderPromotionAmount", "Y" }, { "/orderInfo/orderPromotionAmount", "0" } },
            none, none, "2件 ￥199.00", "+￥12.50", "+￥3.20", "-￥0.00" },
        { { { "/orderInfo/hwgOrderComprehensiveTaxAmount", "abc" }, { "/orderInfo/isShowOrderPromotionAmount", "y" },
              { "/orderInfo/orderPromotionAmount", "5" } },
            none, none, "2件 ￥199.00", "+￥10.00", none, none },
        { { { "/orderInfo/hwgOrderComprehensiveTaxAmount", "0" } }, none, none, "2件 ￥199.00", "+￥10.00", none,
            none },
    };
    for (auto& testCase : cases) {
        // Starts afresh for each case, so no change leaks into the next one.
        auto reply = plainAmounts();
        for (auto& [pointer, value] : testCase.changes)
            reply = with(reply, pointer, value);
        SCOPED_TRACE(reply.dump());
        auto cell = builtCell<TLFPayDetailCell>(modelOf(reply));
        EXPECT_EQ(textOrNone(cell->labDeposit), testCase.deposit);
        EXPECT_EQ(textOrNone(cell->labTail), testCase.tail);
        EXPECT_EQ(textOrNone(cell->labTotalPrice), testCase.total);
        EXPECT_EQ(textOrNone(cell->labShippingAmount), testCase.freight);
        EXPECT_EQ(textOrNone(cell->labTaxes), testCase.tax);
        EXPECT_EQ(textOrNone(cell->labOrderCoupon), testCase.promotion);
        EXPECT_EQ(textOrNone(cell->labPayment), "￥209.00");
    }
}

// The amount is captioned as paid unless the store says no money was taken for it.
TEST(TLFPayDetailCell, TheAmountIsCaptionedPaidOnlyForMoneyTaken)
{
    // An empty flag counts as paid; of these values only "N" changes the caption.
    const std::pair<const char*, const char*> cases[] = { { "Y", "实付款:" }, { "", "实付款:" }, { "N", "应付款:" } };
    for (const auto& [flag, caption] : cases) {
        SCOPED_TRACE(flag);
        auto cell
            = builtCell<TLFPayDetailCell>(modelOf(with(plainAmounts(), "/orderInfo/isShowActualPayAmount", flag)));
        auto texts = UIDriver::visibleTexts(cell->contentView());
        EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << ::testing::PrintToString(texts);
    }
}

TEST(TLFPayDetailCell, HeightReservesTheFreightAndGoodsLinesEvenWhenEmpty)
{
    // 10, two 16-point lines with 5 after each, the divider's 15 and half a point, "实付款" 20, then 20.
    double plain = TLFPayDetailCell::getCellHeightModel(modelOf(plainAmounts()));
    // The sum is 107.5. The two lines of 21 are the goods total and the freight.
    EXPECT_DOUBLE_EQ(plain, 10 + 2 * 21 + 15.5 + 20 + 20);
    // With both amounts empty the labels are not built, yet their room stays, so the height must
    // not be taken as the sum of the visible lines.
    auto emptied = modelOf(with(with(plainAmounts(), "/orderInfo/shippingAmount", ""), "/orderInfo/amount", ""));
    EXPECT_DOUBLE_EQ(TLFPayDetailCell::getCellHeightModel(emptied), plain);
    auto cell = builtCell<TLFPayDetailCell>(emptied);
    EXPECT_EQ(cell->labShippingAmount, nullptr);
    EXPECT_EQ(cell->labTotalPrice, nullptr);

    // The presale tip of order kind 5 wraps at 210 points: 20 twelve-point characters take two lines.
    auto tipped = modelOf(
        with(with(plainAmounts(), "/orderInfo/orderType", "5"), "/headInfo/orderHeadInfo/preSaleTip", cjk(20)));
    // 20 characters of 12 points need 240, more than the 210 available, so the tip takes two lines
    // of 14 and a further 4: 107.5 + 32 = 139.5.
    EXPECT_DOUBLE_EQ(TLFPayDetailCell::getCellHeightModel(tipped), plain + 28 + 4);
    auto tippedCell = builtCell<TLFPayDetailCell>(tipped);
    ASSERT_NE(tippedCell->labTip, nullptr);
    EXPECT_DOUBLE_EQ(tippedCell->labTip->frame().size.height, 28);
    // The same kind of tip without order kind 5 builds no label, so the text alone is not enough.
    EXPECT_EQ(
        builtCell<TLFPayDetailCell>(modelOf(with(plainAmounts(), "/headInfo/orderHeadInfo/preSaleTip", "x")))->labTip,
        nullptr);

    EXPECT_DOUBLE_EQ(TLFPayDetailCell::getCellHeightModel(nullptr), 0);
    // The frame is 100 high but the height passed is 0, and nothing is built: setup goes by its
    // argument and not by the frame.
    auto untouched = makeCell<TLFPayDetailCell>(100);
    untouched->setupCellModel(modelOf(plainAmounts()), 0);
    EXPECT_TRUE(untouched->contentView()->subviews().empty());
}

TEST(TLFPaymentCell, LinesAndHeightByDeliveryType)
{
    struct Case {
        std::vector<std::pair<std::string, Json>> changes;
        double height;
        std::string time, confirmation;
    };
    // Two 16-point lines and 35; each further line 21; the one-line remark 21.
    std::vector<Case> cases {
        { {}, 67 + 21 + 21 + 21, "工作日送货", "是" },
        { { { "/deliveryInfo/type", "3" } }, 67 + 21, "<none>", "<none>" },
        { { { "/deliveryInfo/confirm", "N" }, { "/deliveryInfo/mark", "" } }, 67 + 21 + 21, "工作日送货", "否" },
        { { { "/deliveryInfo/confirm", "" }, { "/deliveryInfo/userDeliveryType", "" } }, 67 + 21, "<none>", "<none>" },
        // 236 points hold 18 characters: a 30-character method takes a second line.
        { { { "/orderInfo/paymentMethod", cjk(30) } }, 67 + 63 + 16, "工作日送货", "是" },
    };
    for (auto& testCase : cases) {
        auto reply = fullReply();
        for (auto& [pointer, value] : testCase.changes)
            reply = with(reply, pointer, value);
        SCOPED_TRACE(reply["deliveryInfo"].dump());
        auto model = modelOf(reply);
        // The height is checked apart from the labels, since a line counted but not built, or the
        // reverse, would show in only one of them.
        EXPECT_DOUBLE_EQ(TLFPaymentCell::getCellHeightModel(model), testCase.height);
        auto cell = builtCell<TLFPaymentCell>(model);
        EXPECT_EQ(textOrNone(cell->deliveryTime), testCase.time);
        EXPECT_EQ(textOrNone(cell->labConfirmTime), testCase.confirmation);
        EXPECT_EQ(textOrNone(cell->deliveryType), "快递");
    }
    auto wrapped = builtCell<TLFPaymentCell>(modelWith({ { "/orderInfo/paymentMethod", cjk(30) } }));
    EXPECT_DOUBLE_EQ(wrapped->labPayment->frame().size.height, 32);
    // The second payment line pushes the next label down: 10 above, 32 of text and 5 between put
    // it at 47 rather than 31.
    EXPECT_DOUBLE_EQ(wrapped->deliveryType->frame().origin.y, 10 + 32 + 5);
}

TEST(TLFInvoiceInfoCell, LayoutAndHeightByTypeAndDisplayFlag)
{
    struct Case {
        // Kept as Json so that it can go into the reply unchanged; the texts "0", "1", "2" and the
        // empty text are tried.
        Json type;
        const char* isShowInvoice;
        double height;
        // Tells whether the type label is built, which the height does not reveal: three of the
        // cases are 46 high, and one of them has no such label.
        bool showsTypeLine;
        bool isLong;
    };
    // Title lines are 16 high.
    for (auto& [type, isShowInvoice, height, showsTypeLine, isLong] : std::vector<Case> {
             { "0", "Y", 26 + 21 + 21 + 20, true, false },
             { "2", "Y", 16 + 30, false, false }, // Blank room and the gap band only.
             { "2", "N", 16 + 30, true, false },
             { "", "N", 16 + 30, true, false }, // Built as ordinary, sized as another type.
             // Eleven pairs, an empty one keeping its title's line.
             { "1", "Y", 11 * 16 + 1 + 110, true, true },
         }) {
        SCOPED_TRACE(type.dump() + isShowInvoice);
        // The company name is emptied in each case. This matters for type "1", where the empty
        // value must still count 16 for its title among the eleven pairs, giving 287.
        auto model = modelWith({ { "/invoiceInfo/type", type }, { "/invoiceInfo/isShowInvoice", isShowInvoice },
            { "/invoiceInfo/companyName", "" } });
        EXPECT_DOUBLE_EQ(TLFInvoiceInfoCell::getCellHeightModel(model), height);
        auto cell = builtCell<TLFInvoiceInfoCell>(model);
        EXPECT_EQ(cell->labInvoiceType != nullptr, showsTypeLine);
        // The bank account label stands for the whole long layout, as the other cases here do not
        // build it.
        EXPECT_EQ(cell->labBankAccount != nullptr, isLong);
    }
    // Three ways to have no invoice row at all: order kind 14, an invoice whose type text, head
    // and content are all empty, and type "2" with empty content, where a head or type text left
    // in the sample does not save the row.
    EXPECT_DOUBLE_EQ(TLFInvoiceInfoCell::getCellHeightModel(modelWith({ { "/orderInfo/orderType", "14" } })), 0);
    EXPECT_DOUBLE_EQ(TLFInvoiceInfoCell::getCellHeightModel(modelWith({ { "/invoiceInfo/invoiceTypeStr", "" },
                         { "/invoiceInfo/head", "" }, { "/invoiceInfo/content", "" } })),
        0);
    EXPECT_DOUBLE_EQ(TLFInvoiceInfoCell::getCellHeightModel(
                         modelWith({ { "/invoiceInfo/type", "2" }, { "/invoiceInfo/content", "" } })),
        0);

    // A long company name wraps to a second line, and the long layout grows by it; the last pair ends inside the
    // cell, above its gap band.
    auto company = modelWith({ { "/invoiceInfo/type", "1" }, { "/invoiceInfo/companyName", cjk(30) } });
    // One more line of 16 raises 287 to 303, so the last label may reach 293 at most if the gap
    // band of 10 is to stay free.
    double companyHeight = TLFInvoiceInfoCell::getCellHeightModel(company);
    EXPECT_DOUBLE_EQ(companyHeight, 11 * 16 + 1 + 110 + 16);
    auto companyCell = builtCell<TLFInvoiceInfoCell>(company);
    ASSERT_TRUE(companyCell->labRecMobile);
    EXPECT_LE(CGRectGetMaxY(companyCell->labRecMobile->frame()), companyHeight - 10);
}

// A VAT invoice kept without its mailing details: each empty field still keeps its title's line, so no two titles
// meet.
TEST(TLFInvoiceInfoCell, EmptyFieldsKeepTheirTitlesApart)
{
    auto cell = builtCell<TLFInvoiceInfoCell>(modelWith(
        { { "/invoiceInfo/type", "1" }, { "/invoiceInfo/shippingAddress", "" }, { "/invoiceInfo/shippingName", "" },
            { "/invoiceInfo/shippingPhone", "" }, { "/invoiceInfo/registeredPhone", "" } }));
    // Listed from top to bottom, since the loop compares each label with the one before it. Four
    // of the seven are empty.
    const Ref<TLBLabel> rows[] = { cell->labRegAddress, cell->labRegTel, cell->labRegBank, cell->labBankAccount,
        cell->labRecAddress, cell->labRecName, cell->labRecMobile };
    for (size_t row = 1; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        ASSERT_NE(rows[row], nullptr);
        // Two conditions are needed. An empty label of height 0 would meet the first with a step
        // of only 5, and the 16-point titles beside the labels would overlap; the second demands
        // 16 + 5 = 21 between the tops whatever the label's own height.
        EXPECT_GE(rows[row]->frame().origin.y, CGRectGetMaxY(rows[row - 1]->frame()) + 5);
        EXPECT_GE(rows[row]->frame().origin.y - rows[row - 1]->frame().origin.y, 16 + 5);
    }
}

TEST(TLFInvoiceInfoCell, TheViewInvoiceButtonFollowsTheListEntries)
{
    // The button is always built and only hidden or shown. One entry with a non-empty address is
    // enough, and it need not be the first: the last case finds it behind an empty object.
    struct Case {
        Json list;
        bool isShown;
    };
    for (auto& [list, isShown] : std::vector<Case> { { nullptr, false }, { Json::array(), false },
             { Json::parse(R"([{"elecinvoiceUrl": ""}])"), false },
             { Json::parse(R"([{}, {"elecinvoiceUrl": "https://m.example/inv"}])"), true } }) {
        SCOPED_TRACE(list.dump());
        auto cell = builtCell<TLFInvoiceInfoCell>(modelWith({ { "/invoiceInfo/elecInvoiceInfoList", list } }));
        ASSERT_NE(cell->btnCheck, nullptr);
        EXPECT_EQ(!cell->btnCheck->isHidden(), isShown);
    }
    // Without a type line the head sits at 10 and the button at 0; a missing head type leaves bare brackets.
    auto cell = builtCell<TLFInvoiceInfoCell>(
        modelWith({ { "/invoiceInfo/invoiceTypeStr", "" }, { "/invoiceInfo/headType", nullptr } }));
    EXPECT_DOUBLE_EQ(cell->labInvoiceTitle->frame().origin.y, 10);
    EXPECT_DOUBLE_EQ(cell->btnCheck->frame().origin.y, 0);
    // The head type normally stands before the bracketed name, so a null must turn into nothing
    // and not into the word "null".
    EXPECT_EQ(cell->labInvoiceTitle->text(), "(张三)");
    int taps = 0;
    cell->DDXQBlock = [&taps](const Value&) { ++taps; };
    // The window stays in a local variable so that it lasts until the tap has been delivered.
    auto window = windowHolding(cell);
    ASSERT_TRUE(UIDriver::tap(cell->btnCheck));
    EXPECT_EQ(taps, 1);
}

TEST(TLFGiftCouponCell, CouponsInOrderAndTheHeightRules)
{
    auto cell = builtCell<TLFGiftCouponCell>(modelOf(fullReply()));
    // Keeps only the coupon names by dropping the tag, the quantities and the tip. The filter
    // works because no name in the sample begins with "x".
    std::vector<std::string> names;
    auto texts = textsOf(cell->contentView());
    for (auto& text : texts) {
        if (text != "[返券]" && !text.starts_with("x") && text != "返闪星")
            names.push_back(text);
    }
    // Coupons of the order come before those of the products, and in each group red stands before
    // blue.
    EXPECT_EQ(names, (std::vector<std::string> { "订单红券", "订单蓝券", "红券", "蓝券" }));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "x2"), 2) << "quantities by integer value";

    // One short coupon: 14 + 5, 15, the one-line tip 14 + 5 = 53, raised to the minimum of 60.
    auto single = modelWith({ { "/orderDetailInfoModel/blueCouponForOrder", Json::array() },
        { "/orderDetailInfoModel/productInfos", Json::array() } });
    // Both other coupon sources are emptied so that a single line is left; with more lines the sum
    // would pass the minimum and hide it.
    EXPECT_DOUBLE_EQ(TLFGiftCouponCell::getCellHeightModel(single), 60);
    auto none = modelWith({ { "/orderDetailInfoModel/redCouponForOrder", nullptr },
        { "/orderDetailInfoModel/blueCouponForOrder", Json::array() },
        { "/orderDetailInfoModel/productInfos", Json::array() } });
    EXPECT_DOUBLE_EQ(TLFGiftCouponCell::getCellHeightModel(none), 0) << "no coupons, no row, despite the tip";

    // A coupon without name or quantity shows the tag, an empty name and x0.
    auto bare
        = builtCell<TLFGiftCouponCell>(modelWith({ { "/orderDetailInfoModel/redCouponForOrder", Json::parse("[{}]") },
            { "/orderDetailInfoModel/blueCouponForOrder", nullptr }, { "/orderDetailInfoModel/productInfos", nullptr },
            { "/orderInfo/tuloBeanTip", "" } }));
    // The name label has no text to report, so two texts are expected from three labels. The tip
    // is emptied to keep it out of the list.
    EXPECT_EQ(textsOf(bare->contentView()), (std::vector<std::string> { "[返券]", "x0" }));

    // Entries that are no coupon, and a quantity below nothing, make no line.
    auto junk = modelWith({ { "/orderDetailInfoModel/redCouponForOrder",
                                Json::parse(R"([null, 7, "x", [], {"couponName": "负", "couponQuantity": -3},
                                    {"couponName": "好", "couponQuantity": "2"}])") },
        { "/orderDetailInfoModel/blueCouponForOrder", nullptr }, { "/orderDetailInfoModel/productInfos", nullptr },
        { "/orderInfo/tuloBeanTip", "" } });
    // Of six entries only the last makes a line: null, a number, a text and an array are no
    // coupons, and -3 is below zero. The quantity given as the text "2" is read like a number.
    EXPECT_EQ(textsOf(builtCell<TLFGiftCouponCell>(junk)->contentView()),
        (std::vector<std::string> { "[返券]", "x2", "好" }));
    // The skipped entries must not count in the height either. Five lines of 19 would already be
    // 95, well over the minimum.
    EXPECT_DOUBLE_EQ(TLFGiftCouponCell::getCellHeightModel(junk), 60);

    // The tip is measured at 300 points for the height and laid out at 238: 20 characters take one line there
    // and two here.
    auto tipped = modelWith({ { "/orderDetailInfoModel/blueCouponForOrder", Json::array() },
        { "/orderDetailInfoModel/productInfos", Json::array() },
        { "/orderDetailInfoModel/redCouponForOrder",
            Json::parse(R"([{"couponName": "a", "couponQuantity": 1}, {"couponName": "b", "couponQuantity": 1}])") },
        { "/orderInfo/tuloBeanTip", cjk(20) } });
    // Two coupons are used so that the sum, 72, lies above the minimum of 60; with one it would be
    // 53, and the minimum would hide how many lines the tip was given.
    EXPECT_DOUBLE_EQ(TLFGiftCouponCell::getCellHeightModel(tipped), 2 * 19 + 15 + 14 + 5);
    EXPECT_DOUBLE_EQ(builtCell<TLFGiftCouponCell>(tipped)->labTip->frame().size.height, 28);
}
