// The data tab against a loopback top-up service: its type code and tab, the data type row, the arrival time
// under the grid, the direct order's cashier values and the rebuilt grid's own choice.

#include "src/topup/phone/TLFPhoneFlowChargeVC.h"
#include "src/topup/common/TLCMobileChargeOptionCell.h"
#include "src/topup/common/TLMPhoneChargeDB.h"
#include "src/topup/phone/TLCMCPhoneNumCell.h"
#include "src/topup/phone/TLCMobileBottomView.h"
#include "src/topup/phone/TLCMobileTextField.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"

namespace {

// Opens the entry screen on its data tab and follows a number from the item list through the price
// to the cashier. SetUp registers the replies, openDataTab waits until the tab is idle, and choose
// stands in for a tap on an item. The last two tests cover what a changed choice does: a failed
// price must clear the old arrival time, and a choice made by the grid itself must not be taken
// for the user's.
Json dataItems(long long defaultIndex)
{
    Json list = Json::array();
    const char* names[] { "100M", "300M", "500M", "1G" };
    // The items get cid 21 to 24. A defaultIndex of -1 matches no index, which gives a list
    // without a default.
    for (long long index = 0; index < 4; ++index)
        list.push_back({ { "cid", index + 21 }, { "cnname", names[index] }, { "pri", "9.80" },
            { "isdef", index == defaultIndex ? 1 : 0 } });
    return list;
}

}

class TLFPhoneFlowChargeVCTest : public TopUpTest {
protected:
    void SetUp() override
    {
        TopUpTest::SetUp();
        ScreenStandIns::replaceManager("TLMMCManager",
            { "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:"
              "totalPrice:orderNo:fromOrder:pro27:" });
        ScreenStandIns::reset();
        reply("/recharge/v3/app/presale", { { "grps", dataItems(1) } });
        // This list marks no default, yet a complete number still gets a price in the tests below,
        // so the choice does not depend on a default here.
        reply("/recharge/v3/app/saleable",
            { { "rest", "北京" }, { "ropn", "移动" }, { "bid", 11 }, { "grps", dataItems(-1) } });
        // The two price replies carry different arrival times, so the text on screen tells which
        // was used: this one without a login, the tlprice one with it.
        reply("/recharge/v3/app/predeal", { { "sp", 1960 }, { "sid", 8001 }, { "dtv", "当月有效" } });
        reply("/recharge/v3/app/tlprice",
            { { "bid", 11 }, { "cid", 22 }, { "sid", 8001 }, { "sp", 1960 }, { "osp", 1960 }, { "aamt", 0 },
                { "dtv", "10分钟到账" }, { "act", Json::array() } });
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        TopUpTest::TearDown();
    }

    // The entry screen goes back through the parameter because the tests need its pay bar. The
    // result is null if the entry's data tab is of another type.
    Ref<TLFPhoneFlowChargeVC> openDataTab(Ref<TLFMobileChargeVC>& entry)
    {
        entry = std::make_shared<TLFMobileChargeVC>();
        entry->isJump = true;
        entry->enumJumpToType = 1;
        navigation->pushViewController(entry, false);
        settle();
        Clock::advance(1);
        settle();
        answerContactsRefusal();
        return std::dynamic_pointer_cast<TLFPhoneFlowChargeVC>(entry->vcFlow);
    }
    // Passes a fresh button that carries only an index, so the tab gets a choice without the grid
    // marking one itself.
    static void choose(const Ref<TLFPhoneFlowChargeVC>& tab, long long index)
    {
        auto button = std::make_shared<TLCOptionBtn>();
        button->intIndex = index;
        tab->btnOptionClick(*button);
    }
};

TEST_F(TLFPhoneFlowChargeVCTest, TheDataTabSellsNationwideDataForTheBoundNumber)
{
    logIn("13900005555");
    reply("/common/v3/app/getucoupons", { { "tele", 0 }, { "tpage", 0 }, { "aclst", Json::array() } });
    reply("/recharge/v3/app/crtorder", { { "oid", "MC9" }, { "ots", 1766016000000LL }, { "pp", 1960 } });
    Ref<TLFMobileChargeVC> entry;
    auto tab = openDataTab(entry);
    ASSERT_TRUE(tab);
    EXPECT_EQ(entry->enumMainType, 1);
    auto presale = requestsTo("/recharge/v3/app/presale");
    ASSERT_FALSE(presale.empty());
    // Both the list before a number and the list for a number must ask for type 601, the data
    // items.
    EXPECT_EQ(presale[0].queryField("rt"), "601");
    EXPECT_EQ(requestsTo("/recharge/v3/app/saleable").at(0).queryField("rt"), "601");
    EXPECT_EQ(tab->sbTableView->numberOfSections(), 3);
    ASSERT_TRUE(tab->cellPhoneNum);
    EXPECT_EQ(tab->cellPhoneNum->texfPhone->texfNo->text(), "139 0000 5555");
    // The buttons are found by their titles, and the cast makes their state readable. Nationwide
    // is selected and the in-province choice is disabled.
    auto country = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(tab->view(), "全国"));
    auto province = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(tab->view(), "省内"));
    ASSERT_TRUE(country && province);
    EXPECT_TRUE(country->isSelected());
    EXPECT_FALSE(province->isEnabled());
    // The checked price's arrival time shows under the grid.
    EXPECT_EQ(tab->strKSCZTitle, "10分钟到账");
    ASSERT_TRUE(tab->labKSCZTitle);
    EXPECT_EQ(tab->labKSCZTitle->text(), "10分钟到账");
    UIDriver::tap(entry->viewPrice->btnPay);
    settle();
    // Compared with the phone tab, orderSource is 9 instead of 8 and pageType 2 instead of 1. The
    // 1960 fen arrive as 19.60.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager pushTLFCashier"),
        (std::vector<std::string> {
            "TLMMCManager pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:"
            "fromFillOrder:pageType:buyNum:totalPrice:orderNo:fromOrder:pro27: "
            "<SBNavigationController> MC9 2 9 1766016000000 2 2 1 19.60 MC9 N 流量充值:首页" }));
    EXPECT_EQ(TLFMCMaiMa::currentChargeType(), 1);
}

TEST_F(TLFPhoneFlowChargeVCTest, AFailedPriceClearsTheArrivalTime)
{
    Ref<TLFMobileChargeVC> entry;
    auto tab = openDataTab(entry);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(UIDriver::typeText(tab->cellPhoneNum->texfPhone->texfNo, "13900005555"));
    settle();
    EXPECT_EQ(tab->strKSCZTitle, "当月有效");
    // The first price has already set an arrival time. The next choice fails, and the old text
    // must not stay beside an item it does not belong to.
    fail("/recharge/v3/app/predeal", 404);
    choose(tab, 0);
    settle();
    EXPECT_EQ(tab->strKSCZTitle, "");
}

TEST_F(TLFPhoneFlowChargeVCTest, TheRebuiltGridsOwnChoiceIsIgnoredButNotTheUsersNext)
{
    Ref<TLFMobileChargeVC> entry;
    auto tab = openDataTab(entry);
    ASSERT_TRUE(tab);
    auto field = tab->cellPhoneNum->texfPhone->texfNo;
    ASSERT_TRUE(UIDriver::typeText(field, "13900005555"));
    settle();
    // The number is complete and its own item list is shown, which is the state the deletion below
    // has to leave.
    ASSERT_FALSE(tab->isAllItem);
    // A shorter number rebuilds the grid with every denomination: its default starts no price.
    backEnd.clearRequests();
    UIDriver::showKeyboard(field);
    ASSERT_TRUE(UIDriver::deleteBackward(field));
    // Calls the callback for the closed suggestion list directly; the rebuilt grid is examined
    // after it.
    tab->tldHiddenHistoryView();
    settle();
    EXPECT_TRUE(tab->isAllItem);
    EXPECT_TRUE(requestsTo("/recharge/v3/app/predeal").empty());
    EXPECT_FALSE(tab->isPayAble);
    // The flag marks a choice as the grid's own. It must be down again by now, or the user's next
    // choice would be ignored.
    EXPECT_FALSE(tab->isReloadRowsAtIndexPath);

    // A list without a default: the flag is spent all the same, and the user's next choice counts.
    reply("/recharge/v3/app/presale", { { "grps", dataItems(-1) } });
    // The held items are emptied before the fetch, so the earlier ones with a default cannot
    // remain among them.
    tab->modDB->aryAllItem.clear();
    tab->modDB->getAllChargeItemWith(601, [](const std::string&) {});
    settle();
    // The first half left this true. Setting it back lets the switch to the full list happen a
    // second time.
    tab->isAllItem = false;
    tab->showAllChargeItem();
    settle();
    EXPECT_FALSE(tab->isReloadRowsAtIndexPath);
    // Adds back the deleted digit, so the number is complete again and a choice can be priced.
    ASSERT_TRUE(UIDriver::typeText(field, "5"));
    tab->tldHiddenHistoryView();
    settle();
    // Completing the number may ask for a price too; clearing here leaves only the request caused
    // by the choice. With the flag still up, the count would be 0.
    backEnd.clearRequests();
    choose(tab, 0);
    settle();
    EXPECT_EQ(requestsTo("/recharge/v3/app/predeal").size(), 1u);
}
