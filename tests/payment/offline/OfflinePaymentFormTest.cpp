/*
 * Drives the offline payment form in a real window and navigation stack, with a fake back end
 * answering its confirm request. The fixture points the host setting at that back end and shows a
 * root screen. Each test then opens the form above the root, edits it through the form's own
 * handlers, and reads back its rows, its toasts or the requests received. Choosing a region adds a
 * row to the form, so a row number holds only for the state it is read in.
 */
#include "src/payment/offline/TLFSCDaiZhiFuVC.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

const char* const confirmPath = "/mobile/order/orderprocessing/confirmPaymen.jsp";

// The app's side of the toasts: they go on its window.
class OfflineFormAppDelegate final : public NSObject, public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class OfflinePaymentFormTest : public testing::Test {
protected:
    // The order matters: the back end must be running before its URL is read, and the host
    // variable must be set before a test opens a form. The delegate comes last because it hands
    // out the window built above it.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        backEnd.route("POST", confirmPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<OfflineFormAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    // The network settles while the window, the delegate and the back end are still in place, so a
    // late reply finds what it needs. The environment variable is process-wide and would otherwise
    // leak into later tests.
    void TearDown() override
    {
        // A request this test left running ends here, not with a failure toast in a later test's window.
        TestSupport::settleNetwork();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // The order details go in before the push. The push is not animated, and transitions and
    // layout are finished by hand, so the caller can use the table at once. In the tests below,
    // kind 1 shows 邮局汇款 in the first row and kind 0 is sent as companyTransfer.
    Ref<TLFSCDaiZhiFuVC> open(const std::string& amount, long long kind)
    {
        auto form = std::make_shared<TLFSCDaiZhiFuVC>();
        form->pushSCDaiZhiFuVCWithOrderId("8001", amount, kind);
        navigation->pushViewController(form, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        return form;
    }

    // A full four-level choice in which each code begins with the one above it: 11, 1101, 110105,
    // 110105001. Filling the fourth level is what makes the form show a separate street row.
    static Ref<TLAddressModel> region()
    {
        auto address = std::make_shared<TLAddressModel>();
        address->addressLevelCode1 = "11";
        address->addressLevelName1 = "北京";
        address->addressLevelCode2 = "1101";
        address->addressLevelName2 = "北京市";
        address->addressLevelCode3 = "110105";
        address->addressLevelName3 = "朝阳区";
        address->addressLevelCode4 = "110105001";
        address->addressLevelName4 = "建外街道";
        return address;
    }

    // Reading with get<std::string> throws if a row holds anything but text under the key, so a
    // null or a number fails the test instead of passing as empty.
    static std::vector<std::string> column(const Ref<TLFSCDaiZhiFuVC>& form, const char* key)
    {
        std::vector<std::string> values;
        for (auto& row : form->aryData)
            values.push_back(row[key].get<std::string>());
        return values;
    }

    // The texts of the toasts shown since the last call, on the window.
    std::vector<std::string> toasts()
    {
        // The result of the wait is ignored on purpose: if no toast appears in time, the search
        // below finds none and the caller gets an empty list.
        TestSupport::runUntil([&] { return UIDriver::findByClass(window, "TLToast") != nullptr; }, 0.5);
        std::vector<std::string> texts;
        for (auto& view : UIDriver::findAllByClass(window, "TLToast")) {
            texts.push_back(std::dynamic_pointer_cast<TLToast>(view)->textLable->text());
            // Taking the toast off the window is what makes the next call report just the newer
            // ones.
            view->removeFromSuperview();
        }
        return texts;
    }

    // Ends editing in the row counted back from the end, so the same number works with or without
    // the street row. With a region chosen there are 11 rows, and fromEnd 4, 3 and 2 give tags 7,
    // 8 and 9: remitter, serial number and bank.
    void fill(const Ref<TLFSCDaiZhiFuVC>& form, long fromEnd, const std::string& text)
    {
        auto count = static_cast<long>(form->aryData.size());
        UITextField field;
        field.tag = count - fromEnd;
        field.setText(text);
        form->textFieldShouldEndEditing(field);
    }

    FakeBackEnd backEnd;
    Ref<OfflineFormAppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};

// The form starts with ten rows, three of them for the region. The first confirmed region makes
// that four and pushes the date and the rows after it down by one.
TEST_F(OfflinePaymentFormTest, RowsGrowAtTheFirstRegionAndAreFoundFromTheEnd)
{
    auto form = open("128.5", 1);
    auto today = TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(Clock::now());
    EXPECT_EQ(column(form, "second"),
        (std::vector<std::string> { "邮局汇款", "128.5", "", "", "", today, "", "", "", "" }));
    auto& table = *form->sbTableView;
    auto amount = dynamicCast<TLCSCDZFCell>(form->tableViewCellForRowAtIndexPath(table, { 0, 1 }));
    EXPECT_EQ(amount->labContent->text(), "￥128.5");
    auto remitter = dynamicCast<TLCSCDZFCell>(form->tableViewCellForRowAtIndexPath(table, { 0, 6 }));
    EXPECT_EQ(remitter->txtfldContent->placeholder(), "请输入汇款人姓名");

    // The city before a province: a toast, and no picker.
    form->btnClick2SelectArea(3);
    EXPECT_EQ(toasts(), (std::vector<std::string> { "请选择上一级地址" }));
    EXPECT_FALSE(form->address4levelView);
    // The province has no level above it, so its picker opens with nothing chosen yet.
    form->btnClick2SelectArea(2);
    EXPECT_TRUE(form->address4levelView);

    form->addressSelectDidConfirmAddress(region());
    // Confirming again must overwrite the region rows. If it inserted another, the column would
    // have twelve entries instead of eleven.
    form->addressSelectDidConfirmAddress(region());
    EXPECT_EQ(column(form, "second"),
        (std::vector<std::string> { "邮局汇款", "128.5", "北京", "北京市", "朝阳区", "建外街道", today, "", "", "", "" }));
    remitter = dynamicCast<TLCSCDZFCell>(form->tableViewCellForRowAtIndexPath(table, { 0, 7 }));
    EXPECT_EQ(remitter->txtfldContent->placeholder(), "请输入汇款人姓名");
    const std::vector<std::string> placeHolders { "", "", "", "", "", "", "", "请输入汇款人姓名", "请输入交易流水号",
        "请输入交易银行名称", "请输入交易备注" };
    // Placeholders are looked up from the row count: with 11 rows the four typed fields are 7 to
    // 10, and the rows above them have none.
    for (long index = 0; index < 11; ++index)
        EXPECT_EQ(TLFSCDaiZhiFuVC::getPlaceHolderWithIndex(index, 11), placeHolders[static_cast<size_t>(index)]);
}

TEST_F(OfflinePaymentFormTest, TheDateIsTodayOrTheTwoDaysBefore)
{
    auto form = open("10", 0);
    // The picker is held weakly by the form, so it has to be locked before use.
    form->showDatePicker();
    auto picker = form->picvChangeDateHeld.lock();
    ASSERT_TRUE(picker);
    auto now = Clock::now();
    // One column, newest day first. The offsets are in seconds: 86400 is one day and 172800 is
    // two.
    EXPECT_EQ(picker->dataList(),
        (std::vector<std::vector<std::string>> { { TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(now),
            TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(now - 86400),
            TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(now - 172800) } }));
    // The oldest day is picked because today is already in the row and choosing it would prove
    // nothing.
    picker->setSelectedValue({ TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(now - 172800) });
    form->pickerFinished(*picker);
    EXPECT_FALSE(picker->superview());
    // No region was chosen here, so the date is still in row 5.
    EXPECT_EQ(form->aryData[5]["second"], TLFSCDaiZhiFuVC::dateStringSinceTimeInterval(now - 172800));
}

TEST_F(OfflinePaymentFormTest, SubmitChecksInOrderThenSendsAndReturns)
{
    auto form = open("128.5", 0);
    struct Step {
        std::function<void()> change;
        const char* toast;
    };
    // The steps build on each other: each change mends what the previous toast asked for, so the
    // next press gets one check further. The first changes nothing and meets the region check.
    std::vector<Step> steps {
        { [] { }, "请选择您所在的地区" },
        { [&] { form->addressSelectDidConfirmAddress(region()); }, "请输入汇款人姓名" },
        { [&] { fill(form, 4, "张三"); }, "请输入交易流水号" },
        { [&] { fill(form, 3, "SN-1"); }, "请输入交易银行名称" },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.toast);
        step.change();
        form->viewBottom.lock()->btnClick2ZF(*form->viewBottom.lock()->btnConfirm);
        EXPECT_EQ(toasts(), (std::vector<std::string> { step.toast }));
    }
    EXPECT_EQ(backEnd.requestCount(), 0u);
    fill(form, 2, "某银行");
    form->submit();
    ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
    auto body = Json::parse(backEnd.requests().at(0).field("body").value_or("{}"));
    // The amount goes out as a number although the form was given text, and the empty remark is
    // sent without being refused. The date is read from row 6 because the region has added a row.
    EXPECT_EQ(body,
        (Json { { "orderId", "8001" }, { "state", "11" }, { "city", "1101" }, { "region", "110105" },
            { "paymentMethod", "companyTransfer" }, { "paymentDate", form->aryData[6]["second"] },
            { "remitterName", "张三" }, { "serialNumber", "SN-1" }, { "transactionBankName", "某银行" },
            { "paymentAmount", 128.5 }, { "paymentRemark", "" } }));
    auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "提交成功，正在核实..."), shown.end());
}

TEST_F(OfflinePaymentFormTest, OddAmountsAreReadAsDecimalsOrRefusedWithTheFormsMessage)
{
    struct Row {
        std::string amount;
        std::optional<Json> sent; // Nothing: refused with the toast, and nothing goes out.
    };
    // Leading zeros are not valid in a JSON number, so 012 must be read as 12 and not pasted into
    // the body. The 300 nines would still fit a double, whose limit is near 1.8e308, yet the form
    // refuses them.
    const Row rows[] = {
        { "012", Json(12) },
        { "00.5", Json(0.5) },
        { "128.50", Json(128.5) },
        { std::string(300, '9'), std::nullopt },
        { std::string(200, '1') + ".5", std::nullopt },
        { "1e3", std::nullopt },
        { "-5", std::nullopt },
        { "12.", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount.substr(0, 20));
        backEnd.clearRequests();
        auto form = open(row.amount, 0);
        // Everything but the amount is filled in correctly, so a refusal can come only from the
        // amount.
        form->addressSelectDidConfirmAddress(region());
        fill(form, 4, "张三");
        fill(form, 3, "SN-1");
        fill(form, 2, "某银行");
        form->submit();
        if (!row.sent) {
            EXPECT_EQ(toasts(), (std::vector<std::string> { "付款金额不正确" }));
            EXPECT_EQ(backEnd.requestCount(), 0u);
            // A refused form stays on the stack, so it is popped by hand. The next row then starts
            // from the root, as it does after a successful submit.
            navigation->popToRootViewControllerAnimated(false);
            UIViewController::finishTransitionsInFlight();
            continue;
        }
        ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == root; }));
        auto body = Json::parse(backEnd.requests().at(0).field("body").value_or("{}"));
        EXPECT_EQ(body["paymentAmount"], *row.sent);
        // Clears the success toast from the window, or the next refused row would find it beside
        // its own message.
        toasts();
    }
}
}
