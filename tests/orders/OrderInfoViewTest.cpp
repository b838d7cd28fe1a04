/*
 * Checks the amount, time and presale note that an order's info view shows for ordinary, split,
 * bin and top-up orders. Each case maps a JSON reply to a list model with toSelf, hands the model
 * to one setter of a fresh view, and then reads the labels' text, right margins and character
 * styles. The tests loop over tables of cases, and SCOPED_TRACE puts the case's name into a
 * failure message. Margins are measured from the screen's right edge, so the view has to start at
 * x 0 and be as wide as the screen.
 */
#include "src/orders/list/TLFOrderInfoView.h"

#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLMobileListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

Ref<TLFOrderInfoView> infoView()
{
    auto view = std::make_shared<TLFOrderInfoView>();
    view->initWithFrame(CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 52.5));
    return view;
}

// Goes through the model's own toSelf, so a case covers the mapping of field names as well as the
// view's use of the values. The names differ by model: the amount arrives as orderTotalAmount,
// orderPrice or orderAmount.
template <class Model> Ref<Model> mapped(const Json& reply)
{
    auto model = std::make_shared<Model>();
    model->toSelf(reply);
    return model;
}

// "size/b grey" of the character at a UTF-16 index of a label's styled text.
std::string styleAt(const UILabel& label, size_t index)
{
    auto text = label.attributedText();
    // Without styled text there is no run to look up; "none" then fails the comparison instead of
    // dereferencing null.
    if (!text)
        return "none";
    // A run without its own font or colour shows the label's.
    auto font = text->attributeAtIndex(NSFontAttributeName, index).objectAs<UIFont>();
    auto colour = text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>();
    font = font ? font : label.font();
    colour = colour ? colour : label.textColor();
    // Adding 0.5 before the cast rounds to the nearest integer, so a red part that computes to
    // 152.999 still reads 153. Red alone identifies a grey, whose three parts are equal. A missing
    // font reads as size 0 and a missing colour as -1, which no real colour gives.
    return std::to_string(static_cast<int>(font ? font->pointSize() : 0)) + (font && font->isBold() ? "b " : " ")
        + std::to_string(static_cast<int>(colour ? colour->red() * 255 + 0.5 : -1));
}

// Compares the frame with the screen without converting coordinates, which holds for direct
// children of a view at x 0. On a 320-point screen a label ending at x 310 gives 10.
double rightGap(const UIView& view)
{
    return UIScreen::mainScreen()->bounds().size.width - CGRectGetMaxX(view.frame());
}

TEST(TLFOrderInfoView, EachSetterShowsItsAmountAndTime)
{
    struct Case {
        const char* name;
        // The setters take different model types, so each case wraps its own mapping and call in a
        // function that needs just the view.
        std::function<void(TLFOrderInfoView&)> set;
        const char* amount;
        const char* time;
    };
    // Two different amounts, both unlike the order's total of 109.00, so that a shown 99 can come
    // from the last shipment alone.
    auto ships = Json::array({ { { "shipamout", "10.00" } }, { { "shipamout", "99" } } });
    const Case cases[] = {
        { "ordinary",
            [](TLFOrderInfoView& view) {
                view.setOrderNormal(mapped<TLOrderListBaseModel>(
                    { { "orderTotalAmount", "199.00" }, { "submitTime", "2016-05-01 10:00:00" } }));
            },
            "订单金额:￥199.00", "下单时间:2016-05-01 10:00:00" },
        { "split: the last shipment's amount",
            [&](TLFOrderInfoView& view) {
                view.setOrderChaiDan(mapped<TLOrderListBaseModel>(
                    { { "orderTotalAmount", "109.00" }, { "submitTime", "T" }, { "ships", ships } }));
            },
            "订单金额:￥99", "下单时间:T" },
        { "split without shipments",
            [](TLFOrderInfoView& view) {
                view.setOrderChaiDan(
                    mapped<TLOrderListBaseModel>({ { "submitTime", "T" }, { "ships", Json::array() } }));
            },
            "订单金额:￥", "下单时间:T" },
        { "bin order with its own price",
            [](TLFOrderInfoView& view) {
                view.setOrderTrash(mapped<TLHSZOrderListModel>({ { "orderPrice", "35.50" }, { "submitedTime", "S" },
                    { "shipGroups", Json::array({ { { "shipPrice", "1.00" } } }) } }));
            },
            "订单金额:￥35.50", "下单时间:S" },
        { "bin order priced 0: the last group's price",
            [](TLFOrderInfoView& view) {
                view.setOrderTrash(mapped<TLHSZOrderListModel>({ { "orderPrice", "0" }, { "submitedTime", "S" },
                    { "shipGroups", Json::array({ { { "shipPrice", "1.00" } }, { { "shipPrice", "2.00" } } }) } }));
            },
            "订单金额:￥2.00", "下单时间:S" },
        { "bin order under one yuan keeps its own price",
            [](TLFOrderInfoView& view) {
                // As an integer 0.50 would become 0 and give way to the group's 2.00, so this case
                // fails if the test for zero drops the fraction.
                view.setOrderTrash(mapped<TLHSZOrderListModel>({ { "orderPrice", "0.50" }, { "submitedTime", "S" },
                    { "shipGroups", Json::array({ { { "shipPrice", "2.00" } } }) } }));
            },
            "订单金额:￥0.50", "下单时间:S" },
        { "bin order without a price: the last group's price",
            [](TLFOrderInfoView& view) {
                view.setOrderTrash(mapped<TLHSZOrderListModel>(
                    { { "submitedTime", "S" }, { "shipGroups", Json::array({ { { "shipPrice", "2.00" } } }) } }));
            },
            "订单金额:￥2.00", "下单时间:S" },
        { "bin order priced 0 without groups",
            [](TLFOrderInfoView& view) {
                view.setOrderTrash(mapped<TLHSZOrderListModel>({ { "orderPrice", "0" }, { "submitedTime", "S" } }));
            },
            "订单金额:￥", "下单时间:S" },
        { "top-up",
            [](TLFOrderInfoView& view) {
                view.setOrderMobile(
                    mapped<TLMobileListModel>({ { "orderAmount", "50.00" }, { "orderSubmitTime", "M" } }));
            },
            "订单金额:￥50.00", "下单时间:M" },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A new view per case keeps the text and positions of one case out of the next.
        auto view = infoView();
        each.set(*view);
        auto money = view->labOrderMoney.lock();
        auto time = view->labOrderTime.lock();
        EXPECT_EQ(money->text(), each.amount);
        EXPECT_EQ(time->text(), each.time);
        EXPECT_DOUBLE_EQ(rightGap(*money), 10);
        EXPECT_DOUBLE_EQ(rightGap(*time), 15);
        EXPECT_DOUBLE_EQ(time->frame().origin.y, CGRectGetMaxY(money->frame()));
        // The title up to its colon is regular 12-point, the amount bold 13-point, all grey.
        EXPECT_EQ(styleAt(*money, 0), "12 153");
        // The title "订单金额:" fills UTF-16 units 0 to 4, so 4 is the colon and 5 the ￥ that starts
        // the amount.
        EXPECT_EQ(styleAt(*money, 4), "12 153");
        EXPECT_EQ(styleAt(*money, 5), "13b 153");
    }
}

TEST(TLFOrderInfoView, PresaleNoteByFlagsAndStatusInBothLooks)
{
    struct Case {
        const char* name;
        Json order;
        const char* note; // nullptr: no note.
    };
    const Case cases[] = {
        { "deposit button", { { "isShowPayDepositButton", "Y" }, { "orderStatus", "等待付款" } }, "(定金:￥50.00)" },
        { "deposit paid", { { "orderStatus", "定金已支付" } }, "(定金:￥50.00)" },
        { "balance button", { { "isShowPayBalanceButton", "Y" } }, "(尾款:￥149.00)" },
        { "no presale state", { { "orderStatus", "已完成" } }, nullptr },
        { "not a presale order", { { "ordertype", "1" }, { "isShowPayDepositButton", "Y" } }, nullptr },
    };
    for (bool isSplit : { false, true }) {
        for (auto& each : cases) {
            SCOPED_TRACE(std::string(each.name) + (isSplit ? " (split)" : ""));
            Json reply { { "ordertype", "5" }, { "orderTotalAmount", "199.00" }, { "depositAmount", "50.00" },
                { "balanceAmount", "149.00" }, { "ships", Json::array({ { { "shipamout", "199.00" } } }) } };
            // update replaces top-level fields of the same name and keeps the others. The last
            // case turns ordertype 5 into 1 but retains both presale amounts, so its note is
            // hidden because of the order type and not for want of an amount.
            reply.update(each.order);
            auto view = infoView();
            auto order = mapped<TLOrderListBaseModel>(reply);
            if (isSplit)
                view->setOrderChaiDan(order);
            else
                view->setOrderNormal(order);
            auto note = view->labDingJin.lock();
            auto money = view->labOrderMoney.lock();
            if (!each.note) {
                EXPECT_TRUE(note->isHidden());
                EXPECT_DOUBLE_EQ(rightGap(*money), 10);
                continue;
            }
            // ASSERT leaves the whole test here, because the checks below make sense for a visible
            // note only.
            ASSERT_FALSE(note->isHidden());
            EXPECT_EQ(note->text(), each.note);
            EXPECT_DOUBLE_EQ(rightGap(*note), 15);
            // The note pushes the amount left by its own width: a note 90 points wide puts the
            // amount's right edge 100 points from the screen's.
            EXPECT_DOUBLE_EQ(rightGap(*money), 10 + note->frame().size.width);
            // Ordinary: all dark bold. Split: mid grey with the amount after the colon dark bold.
            EXPECT_EQ(styleAt(*note, 0), isSplit ? "13 102" : "13b 51");
            // In "(定金:￥50.00)" unit 3 is the colon and 4 the ￥. The last unit is the closing
            // bracket, which returns to mid grey in the split look.
            EXPECT_EQ(styleAt(*note, 4), "13b 51");
            EXPECT_EQ(styleAt(*note, Text::utf16Length(note->text()) - 1), isSplit ? "13 102" : "13b 51");
        }
    }
}

}
