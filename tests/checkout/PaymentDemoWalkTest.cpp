// The payment method and invoice walk of the run against the demo store: the screens opened by name as the fill
// order opens them.

#include "tests/demo/DemoStoreRun.h"

#include "src/checkout/options/InvoiceRequests.h"
#include "src/checkout/options/PaymentRequests.h"
#include "src/checkout/options/TLFFaPiaoXinXiVC.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/checkout/options/TLFZhiFuFangShiVC.h"
#include "src/checkout/options/TLXuanZeZhiFuMenDianVC.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

// Takes one customer through payment and invoice choices in a real window and checks after each
// step that the demo store kept them. openByName creates a screen from its registered name, pushes
// it and waits until its model has loaded; the test then taps by text, confirms and waits for the
// fill order screen to be on top again. A screen is opened afresh to see what was saved, since the
// new one has only the store's reply to go by. This delegate hands the test's window to code that
// asks the application for it.
class PaymentWalkAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class PaymentDemoWalkTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        // The location state is shared by the process, so it is reset both before and after the
        // test.
        CLLocationManager::resetForTesting();
        // storeName is kept in the user defaults, where a value from an earlier run could pass for
        // this walk's store.
        TLBTool::setNSUserDefaultsValue(std::string(), "storeName");
        fillOrder = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(fillOrder);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<PaymentWalkAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }

    void TearDown() override
    {
        CLLocationManager::resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        DemoStoreRunTest::TearDown();
    }

    template <class Screen> Ref<Screen> openByName(const char* name, const std::function<bool(Screen&)>& loaded)
    {
        // The name has to be registered for Screen or a class derived from it, since the result is
        // used at once.
        auto screen = dynamicCast<Screen>(ClassRegistry::shared().create(name));
        // The business type is set before the push, so it is there when the screen appears and
        // sends its request.
        screen->setBusinessType(1);
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        // A wait that runs out is recorded as a failure, but the screen is still returned and the
        // test goes on.
        EXPECT_TRUE(TestSupport::runUntil([&] { return loaded(*screen); }, 5));
        settle();
        return screen;
    }

    // The loading indicator fades out on the platform clock; until then it takes the touches.
    void settle()
    {
        // The order matters: advancing the clock makes the fade due, the loop turn then runs it,
        // and the layout places what remains.
        Clock::advance(1);
        NSRunLoop::mainRunLoop().runOnce();
        window->layoutIfNeeded();
    }


    Ref<TLFZhiFuFangShiVC> openPayment()
    {
        // The model stays null until the payment methods have been read, so a set pointer means
        // the page has its data.
        return openByName<TLFZhiFuFangShiVC>(
            "TLFZhiFuFangShiVC", [](TLFZhiFuFangShiVC& screen) { return screen.modelPaymentMethods_ != nullptr; });
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    bool backAtFillOrder()
    {
        // Compares with the very object made in SetUp, so another screen of the same class would
        // not pass.
        return TestSupport::runUntil([&] { return navigation->topViewController() == fillOrder; }, 5);
    }

    Ref<SBViewController> fillOrder;
    Ref<SBNavigationController> navigation;
    Ref<UIWindow> window;
    Ref<PaymentWalkAppDelegate> appDelegate;
};

TEST_F(PaymentDemoWalkTest, CashOnDeliveryThenAPayStoreThenAnElectronicInvoice)
{
    ASSERT_TRUE(logIn());

    auto screen = openPayment();
    EXPECT_TRUE(shows("选择支付方式"));
    ASSERT_TRUE(UIDriver::tapText(window, "货到付款"));
    window->layoutIfNeeded();
    EXPECT_TRUE(shows("货到付款方式"));
    auto radios = UIDriver::findAllByClass(window, "TLFUIButton");
    ASSERT_EQ(radios.size(), 2u);
    // The first of the two kinds is already marked without a tap, so confirming at once saves it.
    EXPECT_EQ(dynamicCast<UIButton>(radios[0])->imageForState(UIControlState::Normal)->name(), "red_round");
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    ASSERT_TRUE(backAtFillOrder());

    // Shown again, the screen finds the store kept the method and its kind; then a pay store.
    screen = openPayment();
    // Refers into the model of the screen just opened, not the one that was popped. Entry 1 is
    // 货到付款, and its first kind is the one confirmed above.
    auto& methods = screen->modelPaymentMethods_->paymentMethodArray;
    EXPECT_EQ(methods[1]["selected"], "Y");
    EXPECT_EQ(methods[1]["secPaymentMethodArray"][0]["selected"], "Y");
    ASSERT_TRUE(UIDriver::tapText(window, "门店付款"));
    window->layoutIfNeeded();
    EXPECT_TRUE(shows("请选择支付门店"));
    Ref<UIView> storeLine;
    for (auto& button : UIDriver::findAllByClass(window, "UIButton")) {
        // The line is told from the other buttons by its height of 75. If none matches, storeLine
        // stays null and the tap below fails the test.
        if (button->frame().size.height == 75)
            storeLine = button;
    }
    ASSERT_TRUE(UIDriver::tap(storeLine));
    // The position arrives only now, after the tap on the store line: latitude 39.9, longitude
    // 116.4.
    CLLocationManager::deliverFix(39.9, 116.4);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto chooser = dynamicCast<TLXuanZeZhiFuMenDianVC>(navigation->topViewController());
        // The cast gives null while another screen is on top, so the list is looked at only once
        // the chooser is there.
        return chooser && !chooser->storeList.empty();
    }, 5));
    window->layoutIfNeeded();
    EXPECT_TRUE(shows("选择支付门店"));
    auto chooser = dynamicCast<TLXuanZeZhiFuMenDianVC>(navigation->topViewController());
    // rfind from position 0 can match only at the start, so 0 means that the text begins with this
    // prefix.
    EXPECT_EQ(chooser->headerText().rfind("当前城市:", 0), 0u);
    // Taken from the reply, so the checks below follow whichever store comes first.
    auto storeName = chooser->storeList[0].value("storeName", std::string());
    EXPECT_TRUE(shows(storeName));
    // The indicator would otherwise take the tap meant for the row.
    settle();
    Ref<UIView> storeRow;
    for (auto& button : UIDriver::findAllByClass(chooser->sbTableView, "UIButton")) {
        // Height 45 picks out the store rows and tag 0 the first of them, the one whose name was
        // read above. The search stays inside the table.
        if (button->frame().size.height == 45 && button->tag == 0)
            storeRow = button;
    }
    ASSERT_TRUE(UIDriver::tap(storeRow));
    // The chooser returns to the same payment screen, which then shows the chosen store and offers
    // to change it.
    ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == screen; }, 5));
    settle();
    EXPECT_TRUE(shows(storeName));
    EXPECT_TRUE(shows("修改"));
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    ASSERT_TRUE(backAtFillOrder());
    // Confirming leaves no store name behind in the user defaults.
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("storeName"), "");

    // The invoice: an electronic one needs a right mobile number.
    auto invoice = openByName<TLFFaPiaoXinXiVC>(
        "TLFFaPiaoXinXiVC", [](TLFFaPiaoXinXiVC& screen) { return screen.modelQueryUnionInvoiceV2 != nullptr; });
    EXPECT_TRUE(shows("发票类型"));
    ASSERT_TRUE(UIDriver::tapText(window, "电子发票"));
    window->layoutIfNeeded();
    EXPECT_TRUE(shows("收票人手机"));
    auto field = invoice->textfDZPhone_;
    ASSERT_TRUE(field);
    // Emptied first, so that 123 is the whole text and three deletions are enough to remove it
    // later.
    field->setText("");
    ASSERT_TRUE(UIDriver::typeText(field, "123"));
    ASSERT_TRUE(UIDriver::pressReturn(field));
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    EXPECT_TRUE(TestSupport::runUntil([&] { return shows("请输入正确手机号码"); }, 3));
    // The refused number keeps the customer on the invoice screen.
    EXPECT_EQ(navigation->topViewController(), invoice);
    // Read from the screen again in case it has put a new field in place since the failed confirm.
    field = invoice->textfDZPhone_;
    ASSERT_TRUE(UIDriver::deleteBackward(field, 3));
    ASSERT_TRUE(UIDriver::typeText(field, "13800138000"));
    ASSERT_TRUE(UIDriver::pressReturn(field));
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    ASSERT_TRUE(backAtFillOrder());

    // A new screen, so the type and number below come from the store and not from what was typed.
    invoice = openByName<TLFFaPiaoXinXiVC>(
        "TLFFaPiaoXinXiVC", [](TLFFaPiaoXinXiVC& screen) { return screen.modelQueryUnionInvoiceV2 != nullptr; });
    EXPECT_EQ(invoice->selectedType(), "1");
    EXPECT_EQ(invoice->modelQueryUnionInvoiceV2->eleInvoiceMobile, "13800138000");
}

}
