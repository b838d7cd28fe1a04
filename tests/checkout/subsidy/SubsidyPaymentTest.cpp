/*
 * Checks how the subsidy payment screen turns a list of payment methods into a detail row, a saved
 * choice and an instalment fee look-up. Small builders make the method list, open() queues it and
 * pushes the screen, and the tests then call its handlers and compare the bodies sent. The detail
 * row at index 2 matters beyond its looks: building it can choose a default kind and records the
 * bank and periods drawn, so some tests build it before they save or ask for fees. The chosen
 * store's name travels through the user defaults, which set-up clears for each test.
 */
#include "tests/checkout/DeliveryScreens.h"

#include "src/checkout/area/TLSendToCityVC.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/checkout/options/TLXuanZeZhiFuMenDianVC.h"
#include "src/checkout/subsidy/TLFJNBTZhiFuFangShiVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/kits/CLLocationManager.h"
#include "platform/ui/UITableViewCell.h"

namespace {

constexpr const char* listPath = "/order/checkoutV2/allowance/queryMobilePaymentMethods.jsp";
constexpr const char* feePath = "/order/checkout/queryInstallmentFeeRate.jsp";

Json subsidyPayKind(const std::string& code, bool selected, bool available = true)
{
    // The description is the code with a suffix, so a test can tell whether a text came from the
    // code or from the description.
    return { { "paymentMethod", code }, { "paymentMethodDesc", code + "名" }, { "selected", selected ? "Y" : "N" },
        { "available", available ? "Y" : "N" } };
}

Json subsidyPayMethod(const std::string& code, bool selected, Json kinds = Json::array())
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", code }, { "selected", selected ? "Y" : "N" },
        { "secPaymentMethodArray", kinds } };
}

// The instalment method: a bank with three periods (the given one chosen) and a bank without rates.
Json instalments(bool selected, const std::string& chosenBank = "", const std::string& chosenPeriod = "")
{
    Json rates = Json::array();
    // The period is compared as text: "6" marks the second rate alone, and the empty default marks
    // none.
    for (int periods : { 3, 6, 12 })
        rates.push_back(
            { { "periods", periods }, { "selected", std::to_string(periods) == chosenPeriod ? "Y" : "N" } });
    Json banks = Json::array({
        { { "label", "招商银行" }, { "bankId", "CMB" }, { "selected", chosenBank == "CMB" ? "Y" : "N" },
            { "rateInfos", rates } },
        { { "label", "示例银行" }, { "bankId", "DEMO" }, { "selected", chosenBank == "DEMO" ? "Y" : "N" } },
    });
    // The banks hang under the first kind of the method, not under the method itself. The second
    // bank has no rateInfos key at all, which is different from an empty list.
    Json first = subsidyPayKind("cmb", false);
    first["bankInfos"] = banks;
    return subsidyPayMethod("cmbinstalments", selected, Json::array({ first }));
}

class SubsidyPaymentTest : public DeliveryScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the location manager and the stored store name are
        // cleared, since both are shared beyond one test. Saving succeeds by default, and the area
        // look-up fails unless a test queues another reply.
        DeliveryScreenTest::SetUp();
        CLLocationManager::resetForTesting();
        TLBTool::setNSUserDefaultsValue(std::string(), "storeName");
        reply("/order/checkout/savePaymentMethod.jsp", R"({"isSuccess":"Y"})");
        reply("/product/gpsArea.jsp", R"({"isSuccess":"N"})");
    }

    void TearDown() override
    {
        // Reset before the base tears down, so no pending location state reaches the next test.
        CLLocationManager::resetForTesting();
        DeliveryScreenTest::TearDown();
    }

    Ref<TLFJNBTZhiFuFangShiVC> open(const Json& methods, int delayMilliseconds = 0)
    {
        // With a delay the method returns before the list has arrived. The table does not exist
        // yet then, so the caller must wait for sbTableView before using detail() or
        // detailHeight().
        reply(listPath, Json({ { "isSuccess", "Y" }, { "paymentMethodArray", methods } }).dump(), delayMilliseconds);
        // Created by name through the registry, so this also fails if the class is not registered
        // under that name.
        auto screen = dynamicCast<TLFJNBTZhiFuFangShiVC>(ClassRegistry::shared().create("TLFJNBTZhiFuFangShiVC"));
        EXPECT_TRUE(screen);
        push(screen);
        if (delayMilliseconds == 0) {
            EXPECT_TRUE(TestSupport::runUntil([&] { return screen->sbTableView != nullptr; }, 3));
        }
        return screen;
    }

    static double detailHeight(TLFJNBTZhiFuFangShiVC& screen)
    {
        // An absent height becomes -1, which keeps "no answer" apart from 0, the height of a
        // collapsed row.
        return screen.tableViewHeightForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(2, 0))
            .value_or(-1);
    }

    static Ref<UITableViewCell> detail(TLFJNBTZhiFuFangShiVC& screen)
    {
        // Building the cell has effects on the screen: it may choose the first kind of cash on
        // delivery, and it updates the names used by the fee sheet.
        return screen.tableViewCellForRowAtIndexPath(*screen.sbTableView, NSIndexPath::indexPathForRow(2, 0));
    }

    // Saves and answers the body sent; null when nothing was sent.
    Json saved(TLFJNBTZhiFuFangShiVC& screen)
    {
        // The count tells a new body from an old one. Null then means that no request went out,
        // while an empty object means that one was sent without parameters.
        auto before = backEnd.requests().size();
        screen.submitOrderBtnClick(*TLBButton::getWithFrame(CGRectZero));
        TestSupport::settleNetwork();
        auto sent = bodies();
        return sent.size() > before ? sent.back() : Json();
    }

    Json feeAsked(TLFJNBTZhiFuFangShiVC& screen)
    {
        // Works like saved(), but for the fee request, with the same difference between null and
        // an empty object.
        auto before = backEnd.requests().size();
        screen.chaKanFeiLvBtn(*TLBButton::getWithFrame(CGRectZero));
        TestSupport::settleNetwork();
        auto sent = bodies();
        return sent.size() > before ? sent.back() : Json();
    }
};

TEST_F(SubsidyPaymentTest, TheListIsAskedWithoutParametersAndTheDetailFollowsTheChosenCode)
{
    struct Case {
        Json method;
        double height;
    };
    // The height depends on the code of the selected method. A code that the screen does not know
    // gives 0, and so does cash on delivery when it is not selected.
    const Case cases[] = {
        { subsidyPayMethod("onlinePayment", true), 0 },
        { subsidyPayMethod("cashOnDelivery", true, Json::array({ subsidyPayKind("cash", false) })), 147 },
        { subsidyPayMethod("storePick", true, Json::array({ subsidyPayKind("pick", false) })), 137 },
        { instalments(true), 105 },
        { subsidyPayMethod("unknown", true), 0 },
        { subsidyPayMethod("cashOnDelivery", false), 0 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.method.dump());
        // Clears the earlier rounds, so that the first recorded path and body belong to the screen
        // opened next.
        backEnd.clearRequests();
        auto screen = open(Json::array({ entry.method }));
        EXPECT_EQ(paths().front(), std::string("/mobile") + listPath);
        EXPECT_EQ(bodies().front(), Json::object());
        EXPECT_EQ(detailHeight(*screen), entry.height);
        navigation->popToRootViewControllerAnimated(false);
    }
    EXPECT_TRUE(pageViews().empty());
}

TEST_F(SubsidyPaymentTest, TheSaveSendsTheChoiceWithoutABusinessType)
{
    // The picks run between opening and saving; where they are null, the choice comes from the
    // reply alone.
    struct Case {
        const char* name;
        Json methods;
        std::function<void(TLFJNBTZhiFuFangShiVC&)> picks;
        Json expected;
    };
    // Covers what is left out as much as what is sent. Cash on delivery sends a kind only after
    // the detail row was drawn, and an unavailable first kind is not replaced by the second. A
    // bank without rates sends no period, and without a chosen bank just the method goes out.
    const std::vector<Case> cases {
        { "no chosen method", Json::array({ subsidyPayMethod("onlinePayment", false) }), nullptr, Json::object() },
        { "online", Json::array({ subsidyPayMethod("onlinePayment", true) }), nullptr,
            { { "payModeID", "onlinePayment" } } },
        { "cash on delivery: the first available kind once drawn",
            Json::array({ subsidyPayMethod("cashOnDelivery", true,
                Json::array({ subsidyPayKind("cash", false), subsidyPayKind("pos", false, false) })) }),
            [](TLFJNBTZhiFuFangShiVC& screen) { detail(screen); },
            { { "payModeID", "cashOnDelivery" }, { "subPayModeID", "cash" } } },
        { "cash on delivery: an unavailable first kind chooses nothing",
            Json::array({ subsidyPayMethod("cashOnDelivery", true,
                Json::array({ subsidyPayKind("pos", false, false), subsidyPayKind("cash", false) })) }),
            [](TLFJNBTZhiFuFangShiVC& screen) { detail(screen); }, { { "payModeID", "cashOnDelivery" } } },
        { "instalments with bank and periods", Json::array({ instalments(true, "CMB", "6") }), nullptr,
            { { "payModeID", "cmbinstalments" }, { "bankId", "CMB" }, { "period", "6" } } },
        { "a bank without rates sends no period", Json::array({ instalments(true, "DEMO") }), nullptr,
            { { "payModeID", "cmbinstalments" }, { "bankId", "DEMO" } } },
        { "no chosen bank", Json::array({ instalments(true) }), nullptr, { { "payModeID", "cmbinstalments" } } },
        { "a bank chosen in the picker", Json::array({ subsidyPayMethod("onlinePayment", true), instalments(false) }),
            [](TLFJNBTZhiFuFangShiVC& screen) {
                // One button serves both calls, with the method code in its parameters. The method
                // is chosen first, and then the picker has to be opened, because pickerQiShu_ is
                // dereferenced in the last step. The picker hands back the bank's label, which the
                // save turns into the id: "招商银行" is sent as "CMB".
                auto tap = TLBButton::getWithFrame(CGRectZero);
                tap->mdicParam() = Json { { "paymentMethod", "cmbinstalments" } };
                screen.firstPaymentMethodBtn(*tap);
                screen.bankQiShuBtn(*tap);
                screen.pickerFinished(*screen.pickerQiShu_, "招商银行", "12");
            },
            { { "payModeID", "cmbinstalments" }, { "bankId", "CMB" }, { "period", "12" } } },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Stored before the screen opens, so the check after the save shows that a successful save
        // leaves it alone, unlike the back button below.
        TLBTool::setNSUserDefaultsValue(std::string("朝阳店"), "storeName");
        auto screen = open(entry.methods);
        if (entry.picks)
            entry.picks(*screen);
        EXPECT_EQ(saved(*screen), entry.expected);
        // A successful save closes the screen and keeps the chosen pay store's name.
        EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }, 2));
        EXPECT_EQ(stored("storeName"), "朝阳店");
    }

    // Back empties it and saves nothing.
    auto screen = open(Json::array({ subsidyPayMethod("onlinePayment", true) }));
    // Counted after the list has loaded, so a save sent by the back button would show as one
    // request more.
    auto before = backEnd.requests().size();
    screen->btnBackClick(*TLBButton::getWithFrame(CGRectZero));
    EXPECT_EQ(stored("storeName"), "");
    EXPECT_EQ(backEnd.requests().size(), before);
}

TEST_F(SubsidyPaymentTest, ThePickerListsTheBanksAndItsResultMarksTheChoice)
{
    auto screen = open(Json::array({ instalments(true, "CMB", "3") }));
    // The cell is built before the two fields are read, because drawing the detail row is what
    // fills them.
    EXPECT_TRUE(UIDriver::findByText(detail(*screen), "招商银行/3期"));
    EXPECT_EQ(screen->bankName, "招商银行");
    EXPECT_EQ(screen->periods, "3");

    screen->bankQiShuBtn(*TLBButton::getWithFrame(CGRectZero));
    ASSERT_TRUE(screen->pickerQiShu_);
    EXPECT_EQ(screen->pickerQiShu_->superview(), screen->view());
    EXPECT_EQ(screen->pickerQiShu_->firstMArray, (std::vector<std::string> { "招商银行", "示例银行" }));
    // The second list has one entry per bank in the order of the first. The bank without rates
    // keeps an empty entry, so that positions still match.
    EXPECT_EQ(screen->pickerQiShu_->secondMArray, (std::vector<std::vector<std::string>> { { "3", "6", "12" }, {} }));

    // Cancelling changes nothing; the bank without rates is chosen with no rate, the other bank's rates untouched.
    auto before = screen->modelPaymentMethods_->paymentMethodArray;
    screen->pickerCancled(*screen->pickerQiShu_);
    EXPECT_EQ(screen->modelPaymentMethods_->paymentMethodArray, before);
    screen->pickerFinished(*screen->pickerQiShu_, "示例银行", "");
    // A reference into the screen's own model, read after the picker has finished. The first bank
    // loses its mark, yet its 3-period rate stays "Y", so a rate's mark means something only under
    // a chosen bank.
    auto& banks = screen->modelPaymentMethods_->paymentMethodArray[0]["secPaymentMethodArray"][0]["bankInfos"];
    EXPECT_EQ(banks[0]["selected"], "N");
    EXPECT_EQ(banks[0]["rateInfos"][0]["selected"], "Y");
    EXPECT_EQ(banks[1]["selected"], "Y");
    EXPECT_TRUE(UIDriver::findByText(detail(*screen), "示例银行/期"));
    // The fee sheet's names keep the last full choice drawn.
    EXPECT_EQ(screen->periods, "3");
}

TEST_F(SubsidyPaymentTest, TheFeeLookUpSendsTheChoiceAndShowsTheReply)
{
    reply(feePath, R"({"isSuccess":"Y","firstPortion":"420.02","eachPortion":"420.00"})");
    auto screen = open(Json::array({ instalments(true, "CMB", "6") }));
    // Drawn first because the sheet takes its bank name and period count from the last detail row
    // drawn, not from the fee reply.
    detail(*screen);
    EXPECT_EQ(feeAsked(*screen), (Json { { "bankId", "CMB" }, { "period", "6" } }));
    ASSERT_TRUE(screen->sheetFeeRate_);
    EXPECT_TRUE(screen->sheetFeeRate_->isVisible);
    // The reply holds no service fee, so that line is expected to end at the currency sign instead
    // of being dropped.
    for (auto* line :
        { "招商银行", "分期期数:  6", "分期服务费:   ￥", "首次还款:   ￥420.02", "此后每月还款:   ￥420.00" })
        EXPECT_TRUE(UIDriver::findByText(screen->sheetFeeRate_, line)) << line;
    navigation->popToRootViewControllerAnimated(false);

    // Without a chosen bank nothing is sent with the look-up; a failure opens no sheet.
    reply(feePath, R"({"isSuccess":"N","failReason":"暂不支持"})");
    // A new screen is needed, since the first one already holds a sheet and could not show that a
    // failed look-up creates none.
    auto bare = open(Json::array({ instalments(true) }));
    EXPECT_EQ(feeAsked(*bare), Json::object());
    EXPECT_FALSE(bare->sheetFeeRate_);
}

TEST_F(SubsidyPaymentTest, AStoreNameIsTakenOnlyOnceTheListHasArrived)
{
    Json store = subsidyPayKind("storeKind", false);
    store["addressQuery"] = "请选择支付门店";
    // The list is held back for 300 ms so that the screen can appear before it has any methods.
    auto screen = open(Json::array({ subsidyPayMethod("tuloStore", true, Json::array({ store })) }), 300);
    TLBTool::setNSUserDefaultsValue(std::string("朝阳店"), "storeName");
    // Appearing now, with a name stored but no list, must not take the name. The detail row drawn
    // after the list arrives therefore still shows the prompt.
    screen->viewDidAppear(false);
    ASSERT_TRUE(TestSupport::runUntil([&] { return screen->sbTableView != nullptr; }, 3));
    EXPECT_TRUE(UIDriver::findByText(detail(*screen), "请选择支付门店"));
    // With the list present, the same call does take the stored name, and the row offers to change
    // it.
    screen->viewDidAppear(false);
    auto section = detail(*screen);
    EXPECT_TRUE(UIDriver::findByText(section, "朝阳店"));
    EXPECT_TRUE(UIDriver::findByText(section, "修改"));

    // A refused fix opens the city picker.
    screen->menDianFuKuanBtn(*TLBButton::getWithFrame(CGRectZero));
    // The store button has asked for a position. Failing that request makes the screen fall back
    // to choosing a city by hand, which is awaited because it does not happen at once.
    CLLocationManager::failFix();
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return dynamicCast<TLSendToCityVC>(navigation->topViewController()) != nullptr; }, 3));
}

}
