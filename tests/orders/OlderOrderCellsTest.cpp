/*
 * Checks the order information, payment method and logistics rows of an order, and the steps from
 * tapping a delivery number to a placed call. Helpers build filled cells, so a test names little
 * more than the values it varies. The call tests follow a chain of row tap, number sheet and
 * system confirmation, reading alerts through AlertPresenter and toasts through toastText().
 * Device profile and bundle settings are shared state, which the fixture resets after each test.
 */
#include "src/orders/detail/TLDDXQ_DingDanXinXiCell.h"
#include "src/orders/detail/TLDDXQ_WuLiuXinXiCell.h"
#include "src/orders/detail/TLDDXQ_ZhiFuFangShiCell.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/orders/OlderDetailFixtures.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImageView.h"

#include <gtest/gtest.h>

using namespace OlderDetailFixtures;
using namespace OrderDetailViews;

namespace {

class OlderOrderCellsTest : public testing::Test {
protected:
    // Resetting here, rather than at the end of a test body, also covers a test that a failed
    // ASSERT ends early.
    void TearDown() override
    {
        DeviceProfile::resetForTesting();
        NSBundle::resetForTesting();
    }
};

// Sets the fields first, since dingDanXinXiCell() lays the row out from them. Each call makes a
// new cell, so one case cannot affect the next.
Ref<TLDDXQ_DingDanXinXiCell> orderInformation(int points, int payType, bool payOrderNow, const std::string& reminder)
{
    auto cell = makeCell<TLDDXQ_DingDanXinXiCell>(200);
    cell->strDingDanBianHao = "O1";
    cell->strPeiSongDanHao = "S1";
    cell->strXiaDanShiJian = "2026-12-01 10:00:00";
    cell->intDingDanZengJiFen = points;
    cell->payType = payType;
    cell->payOrderNow = payOrderNow;
    cell->strWenXinTS = reminder;
    cell->dingDanXinXiCell(200);
    return cell;
}

Ref<TLDDXQ_JBXX_ShippingGroupInforModel> shippingGroup(const Json& reply)
{
    auto model = std::make_shared<TLDDXQ_JBXX_ShippingGroupInforModel>();
    model->toSelf(reply);
    return model;
}

Ref<TLDDXQ_WuLiuXinXiCell> logisticsRow(const std::string& phone)
{
    auto cell = makeCell<TLDDXQ_WuLiuXinXiCell>(111);
    cell->wuLiuXinXiCell(111,
        shippingGroup(
            { { "shippingGroupID", "SG1" }, { "deliveryCompanyName", "快运" }, { "deliveryStaffPhone", phone } }));
    return cell;
}

std::string toastText(const Ref<UIView>& window)
{
    // Running the loop once lets a queued toast appear. If none is found the result is an empty
    // string, so a missing toast fails the comparison instead of dereferencing null.
    NSRunLoop::mainRunLoop().runOnce();
    auto toast = std::dynamic_pointer_cast<TLToast>(UIDriver::findByClass(window, "TLToast"));
    return toast ? toast->textLable->text() : std::string();
}

}

TEST_F(OlderOrderCellsTest, OrderInformationPointsAndReminders)
{
    auto cell = orderInformation(250, 3, false, "Y");
    // A hundred points are worth one yuan, so 250 becomes 2.50.
    EXPECT_EQ(cell->lab_DDZJF->text(), "250闪星（相当于2.50元）");
    EXPECT_EQ(cell->lab_DDZJF->frame(), CGRectMake(105, 123, 200, 13));
    // The reminder starts 10 points under the points line, 123 + 13 + 10 = 146. With zero points
    // that line collapses, and the cases below expect the reminder at 123.
    EXPECT_EQ(cell->lab_WXTSBT->frame(), CGRectMake(14, 146, 65, 16));
    EXPECT_EQ(cell->lab_WXTS->text(), TLDDXQ_DingDanXinXiCell::rewardNotice);
    EXPECT_EQ(cell->lab_WXTS->frame(), CGRectMake(79, 146, 227, 32));
    EXPECT_EQ(cell->imgv_Line->frame(), CGRectMake(0, 199, 320, 1));

    struct Case {
        int payType;
        bool payOrderNow;
        const char* reminder;
        std::string notice;
    };
    const std::string deposit = "如未支付尾款，申请退还定金，请与途洛在线客服联系，电话：400-820-0000";
    // The deposit notice goes with payOrderNow and pay types 1 and 2, and wins over the reward
    // notice that "Y" asks for; type 3 with "N" gets no notice.
    for (auto& test : std::vector<Case> { { 1, false, "Y", TLDDXQ_DingDanXinXiCell::rewardNotice },
             { 3, true, "N", "" }, { 2, true, "N", deposit }, { 1, true, "Y", deposit } }) {
        SCOPED_TRACE(test.notice);
        auto row = orderInformation(0, test.payType, test.payOrderNow, test.reminder);
        EXPECT_EQ(row->lab_DDZJF->frame(), CGRectZero);
        EXPECT_EQ(row->lab_WXTS->text(), test.notice);
        EXPECT_EQ(row->lab_WXTSBT->frame(), test.notice.empty() ? CGRectZero : CGRectMake(14, 123, 65, 16));
    }

    // The hotline is a setting; a notice that no longer fits two lines is cut.
    NSBundle::mainBundle()->setSettingForTesting("customerService.hotline", "400-820-0000 转 8 号线 再转人工服务台");
    auto cut = orderInformation(0, 1, true, "N");
    EXPECT_TRUE(cut->lab_WXTS->text().ends_with("...")) << cut->lab_WXTS->text();
    EXPECT_EQ(cut->lab_WXTS->frame().size.height, 32);
}

TEST_F(OlderOrderCellsTest, PaymentMethodWithTheStoreForPaymentInAStore)
{
    auto cell = makeCell<TLDDXQ_ZhiFuFangShiCell>(105);
    // The store goes in brackets after the method even if its address is empty; the default online
    // payment further down gets no brackets.
    cell->zhiFuFangShiCell(
        105, smallModel({ { "/orderInfo/paymentMethod", "门店付款" }, { "/orderInfo/storeAddress", "" } }));
    EXPECT_EQ(textsOf(cell->view_Bg), (std::vector<std::string> { "支付方式", "门店付款()" }));
    cell->zhiFuFangShiCell(
        105, smallModel({ { "/orderInfo/paymentMethod", "门店付款" }, { "/orderInfo/storeAddress", "朝阳门店" } }));
    EXPECT_EQ(textsOf(cell->view_Bg), (std::vector<std::string> { "支付方式", "门店付款(朝阳门店)" }));
    cell->zhiFuFangShiCell(105, smallModel());
    EXPECT_EQ(textsOf(cell->view_Bg), (std::vector<std::string> { "支付方式", "在线支付" }));
    cell->zhiFuFangShiCell(105, nullptr);
    EXPECT_EQ(cell->view_Bg->frame(), CGRectZero);
}

TEST_F(OlderOrderCellsTest, LogisticsLinesOnlyWithNumberAndCompany)
{
    EXPECT_FALSE(TLDDXQ_WuLiuXinXiCell::isHaveShippingModel(shippingGroup({ { "shippingGroupID", "SG1" } })));
    auto cell = makeCell<TLDDXQ_WuLiuXinXiCell>(111);
    // A group number and a phone without a company count as incomplete, so the phone is not shown
    // either.
    cell->wuLiuXinXiCell(111, shippingGroup({ { "shippingGroupID", "SG1" }, { "deliveryStaffPhone", "13900000000" } }));
    EXPECT_TRUE(textsOf(cell).empty()) << "no company: nothing drawn";

    cell->wuLiuXinXiCell(111,
        shippingGroup({ { "shippingGroupID", "SG1" }, { "deliveryCompanyName", "快运" },
            { "deliveryStaffPhone", "13900000000" } }));
    // The number shows as a button's title.
    EXPECT_EQ(textsOf(cell),
        (std::vector<std::string> { "途洛快递(快运)", "货运单号：SG1", "配送员电话：", "13900000000", "13900000000" }));
    EXPECT_EQ(UIDriver::findByClass(cell, "TLBButton")->frame(), CGRectMake(92, 63, 76, 16));

    cell->wuLiuXinXiCell(87, shippingGroup({ { "shippingGroupID", "SG2" }, { "deliveryCompanyName", "快运" } }));
    EXPECT_EQ(textsOf(cell), (std::vector<std::string> { "途洛快递(快运)", "货运单号：SG2" }));
    EXPECT_EQ(UIDriver::findAllByClass(cell, "TLBButton").size(), 0u);
    // The stored number must be cleared along with its button, or the reused cell would still hold
    // the previous delivery person's phone.
    EXPECT_EQ(cell->strPhoneNum, "");
}

TEST_F(OlderOrderCellsTest, CallingTheDeliveryPerson)
{
    auto application = UIApplication::sharedApplication();
    auto tapNumber
        = [](const Ref<TLDDXQ_WuLiuXinXiCell>& cell) { return UIDriver::tapText(cell, cell->strPhoneNum).ok(); };

    auto cell = logisticsRow("13900000000");
    auto window = windowHolding(cell);
    ASSERT_TRUE(tapNumber(cell));
    auto sheet = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alertTitle(), "");
    EXPECT_EQ(sheet->alertButtonTitles(), (std::vector<std::string> { "13900000000", "取消" }));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消").ok());
    EXPECT_TRUE(application->openedURLs().empty());

    ASSERT_TRUE(tapNumber(cell));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("13900000000").ok());
    // The URL is recorded as opened once the sheet's number is chosen; the call is placed after
    // the second confirmation.
    EXPECT_EQ(application->openedURLs(), std::vector<std::string> { "tel://13900000000" });
    auto confirmation = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->alertTitle(), "13900000000");
    EXPECT_TRUE(application->placedCalls().empty()) << "the system asks first";
    ASSERT_TRUE(AlertPresenter::shared().tapButton("呼叫").ok());
    EXPECT_EQ(application->placedCalls(), std::vector<std::string> { "tel://13900000000" });

    // Without a handler for tel the cell shows a toast, and the opened count stays at the 1 of the
    // earlier call.
    application->removeInstalledScheme("tel");
    ASSERT_TRUE(tapNumber(cell));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("13900000000").ok());
    EXPECT_EQ(toastText(window), "设备不支持电话功能");
    EXPECT_EQ(application->openedURLs().size(), 1u);
}

TEST_F(OlderOrderCellsTest, DevicesAndNumbersThatCannotCall)
{
    auto noSim = logisticsRow("13900000000");
    auto window = windowHolding(noSim);
    // The code is cleared after the row was filled, so the check has to happen at the tap.
    DeviceProfile::shared().mobileNetworkCode.clear();
    ASSERT_TRUE(UIDriver::tapText(noSim, "13900000000").ok());
    NSRunLoop::mainRunLoop().runOnce();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "SIM卡未插入");
    // Cleared so that the later check for no top alert does not find this one.
    AlertPresenter::shared().resetForTesting();

    // The network code is still empty, yet the device message is expected, so the model takes
    // precedence over the SIM.
    DeviceProfile::shared().model = "iPod touch";
    ASSERT_TRUE(UIDriver::tapText(noSim, "13900000000").ok());
    EXPECT_EQ(toastText(window), "此设备不支持拨打电话");
    // Back to the default device, so that the next refusal comes from the number alone.
    DeviceProfile::resetForTesting();

    // A number from the reply that makes no telephone URL counts as none, on any device.
    auto odd = logisticsRow("139;reboot");
    // Moves the row into the window that toastText() searches.
    odd->removeFromSuperview();
    window->addSubview(odd);
    ASSERT_TRUE(UIDriver::tapText(odd, "139;reboot").ok());
    EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr);
    EXPECT_EQ(toastText(window), "此设备不支持拨打电话");
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
}
