// The coupon picker's pages and ticks, and the pay-password panel.

#include "src/topup/common/TLFMobileChargeUseCouponVC.h"
#include "src/topup/common/TLCMCPayPwdView.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

namespace {

// Drives the coupon picker inside a navigation controller and the pay-password panel on its own.
// couponPage builds one page of the coupon reply, open pushes a picker that already knows an
// earlier choice, and pullUp asks for the next page. Both settle before they return, so the reply
// for a page must be registered before the call that requests it. What the picker passes to its
// block is collected in handedBack, which the tests compare with the ticks and with the screen on
// top.
Json couponPage(std::initializer_list<const char*> ids, long long pages)
{
    Json list = Json::array();
    // Amounts are in fen, so 1050 is shown as ￥10.50. The expiry is in milliseconds: 1798732800000
    // is 16:00 UTC on 31 December 2026, which is midnight of 1 January 2027 at UTC+8, the day the
    // cell test expects.
    for (auto* id : ids)
        list.push_back(
            { { "cpnid", id }, { "cpnnum", std::string("券") + id }, { "cpnamt", 1050 }, { "ets", 1798732800000LL } });
    // The total stays 25 whatever ids are passed. The paging test stops after five coupons on
    // three pages, so the end of the list follows tpage and not this total.
    return { { "tele", 25 }, { "tpage", pages }, { "kt", 77 }, { "aclst", list } };
}

// Notes each callback by name in order of arrival, so one comparison checks both which buttons
// reported and their sequence.
class PanelListener final : public NSObject, public TLDMCPayPwdViewDelegete {
    TULO_OBJECT(PanelListener, NSObject)
public:
    void tldRePayPwdViewClickBackBtn(UIControl&) override { calls.push_back("back"); }
    void tldRePayPwdViewClickDoubtBtn(UIControl&) override { calls.push_back("doubt"); }
    void tldRePayPwdViewClickForgetPwdBtn(UIControl&) override { calls.push_back("forget"); }
    std::vector<std::string> calls;
};

}

class TLFMobileChargeUseCouponVCTest : public TopUpTest {
protected:
    // An empty chosen means no earlier coupon. The ids and the earlier choice are set before the
    // push, because the first page is loaded by the time settle returns.
    Ref<TLFMobileChargeUseCouponVC> open(const std::string& chosen)
    {
        auto picker = std::make_shared<TLFMobileChargeUseCouponVC>();
        picker->intBrandID = 11;
        picker->intCategoryID = 6;
        picker->modelCouponBack = std::make_shared<TLMMobileUseCouponInfoModel>();
        picker->modelCouponBack->cpnid = chosen;
        // A null coupon and one with an empty id both become "none". That keeps "handed back
        // nothing" apart from "never called", which leaves the vector empty.
        picker->blockClickCouponCell = [this](const Ref<TLMMobileUseCouponInfoModel>& coupon) {
            handedBack.push_back(coupon && !coupon->cpnid.empty() ? coupon->cpnid : "none");
        };
        navigation->pushViewController(picker, false);
        settle();
        return picker;
    }
    // Calls the load callback directly instead of dragging the table, then waits for the page to
    // arrive.
    void pullUp(const Ref<TLFMobileChargeUseCouponVC>& picker)
    {
        picker->didBeginLoadData(*picker->sbTableView->pullUpView);
        settle();
    }
    std::vector<std::string> handedBack;
};

TEST_F(TLFMobileChargeUseCouponVCTest, PagesLoadUntilTheLastAndTheEarlierChoiceIsTickedWhereverItArrives)
{
    reply("/common/v3/app/getucoupons", couponPage({ "A", "B" }, 3));
    auto picker = open("E");
    EXPECT_EQ(picker->maryCoupons.size(), 2u);
    EXPECT_EQ(picker->maryCoupons[0]->intKT, 77);
    // Registering the same path again replaces its reply, so this has to come before the pull that
    // fetches page two.
    reply("/common/v3/app/getucoupons", couponPage({ "C", "D" }, 3));
    pullUp(picker);
    reply("/common/v3/app/getucoupons", couponPage({ "E" }, 3));
    pullUp(picker);
    // A fourth pull after the last page: the page list below still ends at 3, so it sent no
    // request.
    pullUp(picker);
    std::vector<std::string> pages;
    // dump() would put quotes round a string, so the bare "1" expected below also fixes curpg as a
    // JSON number.
    for (const auto& request : requestsTo("/common/v3/app/getucoupons"))
        pages.push_back(Json::parse(request.body)["curpg"].dump());
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "3" }));
    EXPECT_TRUE(picker->isNodata);
    // Ticks run parallel to maryCoupons. "E" is missing from the first two pages and gets its tick
    // at index 4, when page three brings it.
    EXPECT_EQ(picker->marySelected, (std::vector<bool> { false, false, false, false, true }));
    auto cell = std::dynamic_pointer_cast<TLCMobileChargeUseCouponCell>(
        picker->tableViewCellForRowAtIndexPath(*picker->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labCouponPrice->text(), "￥10.50");
    EXPECT_EQ(cell->labCouponUseDate->text(), "有效期至2027.01.01");
    // The tick is drawn at its own size in its 51-point column, not stretched over it.
    EXPECT_EQ(cell->imgvUseConponSelect->contentMode, UIViewContentMode::Center);
}

TEST_F(TLFMobileChargeUseCouponVCTest, UntickingAndLeavingHandsBackNoCoupon)
{
    reply("/common/v3/app/getucoupons", couponPage({ "A", "B" }, 1));
    auto picker = open("B");
    // Row 1 is "B", ticked on arrival, so selecting it removes the tick. The picker stays open,
    // and the block runs only on the way back.
    ASSERT_TRUE(UIDriver::selectRow(picker->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(picker->marySelected, (std::vector<bool> { false, false }));
    EXPECT_EQ(navigation->topViewController(), picker);
    picker->btnBack(*std::make_shared<UIControl>());
    // The pop has to finish before the top screen is compared.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(handedBack, (std::vector<std::string> { "none" }));
    EXPECT_NE(navigation->topViewController(), picker);

    // Ticking a row that was not ticked closes the picker at once, without the back button.
    // handedBack still holds "none" from the first half, hence back().
    picker = open("");
    ASSERT_TRUE(UIDriver::selectRow(picker->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(handedBack.back(), "A");
    EXPECT_NE(navigation->topViewController(), picker);
}

TEST_F(TLFMobileChargeUseCouponVCTest, NoUsableCouponKeepsTheListAndSaysSo)
{
    reply("/common/v3/app/getucoupons", couponPage({ "A" }, 2));
    auto picker = open("");
    // The first reply promised two pages, so the pull does send a request. Its 404 brings up the
    // message and leaves coupon "A" in the list.
    fail("/common/v3/app/getucoupons", 404);
    picker->didBeginLoadData(*picker->sbTableView->pullUpView);
    EXPECT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(picker->maryCoupons.size(), 1u);
    EXPECT_TRUE(UIDriver::findByText(window, "亲~没有可用的优惠券啦"));
}

TEST(TLCMCPayPwdView, SpacesAreDroppedAndAGoneDelegateHearsNothing)
{
    auto panel = std::make_shared<TLCMCPayPwdView>();
    panel->initWithFrame(CGRectMake(0, 0, 270, 155));
    auto listener = std::make_shared<PanelListener>();
    panel->delegate = listener;
    // Inner spaces go as well as outer ones, and a field of nothing but spaces counts as empty.
    panel->texfInputPwd->setText(" 12 34 ");
    EXPECT_EQ(panel->getTextString(), "1234");
    panel->texfInputPwd->setText("   ");
    EXPECT_EQ(panel->getTextString(), "");
    EXPECT_TRUE(panel->texfInputPwd->secureTextEntry);
    panel->btnDoubt->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    panel->btnForgetPwd->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(listener->calls, (std::vector<std::string> { "doubt", "forget" }));
    // Drops the test's reference to the listener while the panel still has its delegate set; the
    // tap on back must then pass without a call into it.
    listener.reset();
    panel->btnBack->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    panel->cleanTextFiled();
    EXPECT_EQ(panel->texfInputPwd->text(), "");
}

// The panel's back arrow is the bars' arrow at its own size, not a ground stretched over the 80 × 44-point button.
TEST(TLCMCPayPwdView, BackArrowShowsAtItsOwnSize)
{
    auto panel = std::make_shared<TLCMCPayPwdView>();
    panel->initWithFrame(CGRectMake(0, 0, 270, 155));
    // The panel's layout gives the button its frame and the button's own layout then places the
    // image, so the size is read only after both.
    panel->layoutIfNeeded();
    panel->btnBack->layoutIfNeeded();
    auto arrow = UIImage::imageNamed("nav_btn_back");
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(panel->btnBack->currentBackgroundImage());
    ASSERT_TRUE(panel->btnBack->imageView()->image());
    auto shown = panel->btnBack->imageView()->frame().size;
    EXPECT_EQ(shown.width, arrow->size().width);
    EXPECT_EQ(shown.height, arrow->size().height);
}
