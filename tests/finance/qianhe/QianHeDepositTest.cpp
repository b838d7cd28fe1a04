// The QianHe detail's deposit bar and its SKU sheet.

#include "src/finance/qianhe/TLCQHDetailBottomV.h"
#include "src/finance/qianhe/TLCQHPopView.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/finance/qianhe/QianHeFixture.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A detail that varies only in state and in the enough flag. Its skuId names the one entry in
// skuList, so a complete choice exists from the start.
Ref<TLMQHDetail> detail(const std::string& state, const std::string& enough)
{
    auto model = std::make_shared<TLMQHDetail>();
    model->proStat = state;
    model->qianheIsEnough = enough;
    model->proDesc = "存一万得手机";
    model->skuId = "s1";
    model->mainProImages = Json::array({ "icon.png" });
    model->skuList = Json::parse(R"([{"skuID": "s1", "attributeList": [{"saValue": "红色"}]}])");
    model->salesPropertyList = Json::parse(R"([{"saName": "颜色"}])");
    return model;
}

class QianHeDepositTest : public QianHeViewTest {
protected:
    // Hands out the host's live list of calls by reference. The cast result is used unchecked, so
    // the fixture's host has to be a QianHeRecordingHost.
    std::vector<std::string>& hostCalls() { return std::dynamic_pointer_cast<QianHeRecordingHost>(host)->calls; }

    // Fills the sheet before it is shown, then moves the clock on a second so that checks and taps
    // meet it at rest. Each call makes a new sheet.
    Ref<TLCQHPopView> openSheet(const Ref<TLMQHDetail>& model)
    {
        auto sheet = std::make_shared<TLCQHPopView>();
        sheet->initWithSuperVC(host);
        sheet->setModQHGoodInf(model);
        sheet->setStrPrice("100.00");
        sheet->showInView(host->view(), {});
        Clock::advance(1);
        return sheet;
    }
};

}

TEST_F(QianHeDepositTest, BarAndSheetShowTheSameDepositState)
{
    struct Row {
        const char* state;
        const char* enough;
        const char* title;
        bool enabled;
    };
    // Only state 020 together with Y enables the button. State 030 also changes the title, even
    // with Y, while 010 keeps the normal title and is merely disabled.
    const Row rows[] = {
        { "020", "N", "存钱千合", false },
        { "020", "Y", "存钱千合", true },
        { "030", "Y", "已抢光", false },
        { "010", "Y", "存钱千合", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.state) + " " + row.enough);
        auto bar = std::make_shared<TLCQHDetailBottomV>();
        // 521 plus 47 is 568, so the bar ends at the bottom edge of a 320 by 568 screen.
        bar->initWithFrame(CGRect { 0, 521, 320, 47 }, host);
        bar->setModQHDetail(detail(row.state, row.enough));
        auto sheet = openSheet(detail(row.state, row.enough));
        for (const auto& button : { bar->btnQH, sheet->btnQHBuy }) {
            EXPECT_EQ(button->currentTitle(), row.title);
            EXPECT_EQ(button->isEnabled(), row.enabled);
        }
        EXPECT_FALSE(bar->isHidden());
        EXPECT_FALSE(sheet->isHidden());
        // A null detail is valid input and hides the bar, so it offers no deposit before a detail
        // is there.
        bar->setModQHDetail(nullptr);
        EXPECT_TRUE(bar->isHidden());
    }

    auto bar = std::make_shared<TLCQHDetailBottomV>();
    bar->initWithFrame(CGRect { 0, 521, 320, 47 }, host);
    bar->setModQHDetail(detail("020", "Y"));
    // The tap needs the bar on screen; the bars in the loop above were only read, never tapped.
    show(bar);
    ASSERT_TRUE(UIDriver::tap(bar->btnQH));
    EXPECT_EQ(hostCalls(), (std::vector<std::string> { "btnQHTouZi: <TLBButton>" }));
}

TEST_F(QianHeDepositTest, TheSheetBuildsThePickerFromTheDetailAndReloadsOnlyForACompleteSku)
{
    auto sheet = openSheet(detail("020", "Y"));
    // Setting the detail and then the price must ask for one picker, not one per setter.
    ASSERT_EQ(bus->messages.size(), 1u);
    EXPECT_EQ(bus->messages[0],
        "TLFJRPodManager podJRComeBackSkuViewWithMdic:clickBlock: "
        "{\"salesPropertyList\":[{\"saName\":\"颜色\"}],\"skuID\":\"s1\",\"skuList\":[{\"attributeList\":[{"
        "\"saValue\":\"红色\"}],\"skuID\":\"s1\"}]} <block>");
    ASSERT_TRUE(bus->skuBlock.isCallback());
    EXPECT_EQ(bus->pickers.back()->superview(), sheet->viewScrol);
    EXPECT_EQ(sheet->labTitle->text(), "存一万得手机");

    // An empty SKU id: no reload, but the pending attribute and the height follow.
    bus->skuBlock.call({ Value(std::string()), Value(std::string()), Value(std::string("颜色")), Value(200.0) });
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_EQ(sheet->strMsgInf, "颜色");
    EXPECT_DOUBLE_EQ(bus->pickers.back()->frame().size.height, 200);
    EXPECT_DOUBLE_EQ(sheet->viewScrol->contentSize().height, 200);

    // With an attribute pending, the buy button names it in a hint and leaves the host alone.
    ASSERT_TRUE(UIDriver::tap(sheet->btnQHBuy));
    Clock::advance(0.1);
    EXPECT_TRUE(UIDriver::findByText(window, "请选择颜色"));
    EXPECT_TRUE(hostCalls().empty());

    bus->skuBlock.call({ Value(std::string("s2")), Value(std::string("红色")), Value(std::string()), Value(150.0) });
    // The id must reach the host before the request, which is not given the id itself; the other
    // way round would reload the old SKU.
    EXPECT_EQ(hostCalls(), (std::vector<std::string> { "setStrSkuid: s2", "req_URL_QHGoodInf: true" }));
    ASSERT_TRUE(UIDriver::tap(sheet->btnQHBuy));
    // The sheet passes nil as sender where the bar passes its button, so the host cannot rely on
    // having one.
    EXPECT_EQ(hostCalls().back(), "btnQHTouZi: nil");

    // The reloaded detail replaces the picker.
    auto first = bus->pickers.back();
    // A reload builds a second picker, and the first must leave the view, or both would lie in the
    // same scroll view.
    sheet->setModQHGoodInf(detail("020", "Y"));
    EXPECT_EQ(bus->pickers.size(), 2u);
    EXPECT_FALSE(first->superview());
}

TEST_F(QianHeDepositTest, TheAmountIsRedAfterAGreyPrefix)
{
    auto sheet = openSheet(detail("020", "Y"));
    EXPECT_EQ(sheet->labPrice->text(), "需存放金额：100.00");
    // The prefix with its full-width colon is six characters, at 0 to 5, so the amount starts at
    // 6. Positions count characters, not UTF-8 bytes.
    EXPECT_EQ(qianHeColourAt(sheet->labPrice, 5), "51,51,51");
    EXPECT_EQ(qianHeColourAt(sheet->labPrice, 6), "243,45,39");
    // With no amount the coloured range is empty, and the last prefix character must keep its
    // grey.
    sheet->setStrPrice("");
    EXPECT_EQ(sheet->labPrice->text(), "需存放金额：");
    EXPECT_EQ(qianHeColourAt(sheet->labPrice, 5), "51,51,51");
}

TEST_F(QianHeDepositTest, ALongTitleWrapsBesideTheIconAboveTheAmount)
{
    auto model = detail("020", "Y");
    model->proDesc = "存钱即可千合商品，到期本金全额返还";
    auto sheet = openSheet(model);
    auto title = sheet->labTitle->frame();
    EXPECT_EQ(title.origin.x, CGRectGetMaxX(sheet->imgIcon->frame()) + 10);
    // The seventeen characters break after the twelfth. The exact lines depend on both the font
    // and the width left beside the icon, so a change to either shows here.
    EXPECT_EQ(
        sheet->labTitle->displayedLines(), (std::vector<std::string> { "存钱即可千合商品，到期本", "金全额返还" }));
    EXPECT_FALSE(CGRectIntersectsRect(title, sheet->labPrice->frame()));
}
