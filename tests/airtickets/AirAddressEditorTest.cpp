// The itinerary address editor against the loopback mobile API: the checks in order, the town picked before the
// save, the saved body (the mobile number sealed, brackets for angle brackets), the indicator gone after an expired
// login, and the leave prompt.

#include "tests/airtickets/AirTestSupport.h"
#include "tests/checkout/AreaBackEnd.h"

#include "src/airtickets/booking/TLFJPBianJiShouHuoRenAddressVC.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

namespace {

// The district decides which path a save takes: the back end below knows a town for 110105 and
// none for other codes. The angle brackets in the street are there to be replaced on saving.
Json storedAddress(const std::string& district, const std::string& mobile)
{
    return { { "id", "5" }, { "consignee", "张三" }, { "mobile", mobile }, { "provinceId", "11" },
        { "provinceName", "北京" }, { "cityId", "1101" }, { "cityName", "北京市" }, { "districtId", district },
        { "districtName", "朝阳区" }, { "address", "建国路<1>号" }, { "zipCode", "100000" } };
}

}

class AirAddressEditorTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        // The sandbox comes before the base fixture and goes after it in TearDown, so whatever the
        // base stores falls inside it.
        TestSupport::setUpSandbox("AirAddressEditorTest");
        AreaBackEndTest::SetUp();
        // Answers a request for the divisions under a parent code. A request without a body field
        // is read as an empty object, and an unknown parent gets a successful but empty list,
        // which means "no towns" and not an error.
        backEnd.route("POST", "/mobile/product/addressArea.jsp", [](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"));
            Json list = Json::array();
            if (body.value("parentDivisionCode", "") == "110105")
                list.push_back(Json { { "divisionCode", "110105001" }, { "divisionName", "建外街道" } });
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "divisionList", list } }.dump() };
        });
        reply("/profile/saveAddress.jsp", R"({"isSuccess":"Y"})");
        // From here time moves only through Clock::advance, so toasts and delayed blocks come and
        // go when a test says so.
        Clock::useManual(1709000000);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<AirTestSupport::AppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    // Takes things down from the outside in: transitions and alerts first, then the network, so
    // that a late reply still finds the application delegate, and the sandbox last.
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        AlertPresenter::shared().resetForTesting();
        TestSupport::settleNetwork();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        AreaBackEndTest::TearDown();
        TestSupport::tearDownSandbox();
    }

    // The default empty object stands for a new address, and a filled one is edited.
    // currentAddress must be set before the push, which may load the view.
    Ref<TLFJPBianJiShouHuoRenAddressVC> open(const Json& address = Json::object())
    {
        editor = std::make_shared<TLFJPBianJiShouHuoRenAddressVC>();
        editor->currentAddress = address;
        navigation->pushViewController(editor, false);
        UIViewController::finishTransitionsInFlight();
        // Runs the work that is already due without letting time pass.
        Clock::advance(0);
        return editor;
    }

    void save()
    {
        // The handler needs a sender, and a throwaway button serves, so the test does not depend
        // on where the real one lies.
        auto sender = UIButton::buttonWithType(UIButtonType::Custom);
        editor->saveBtnClick(*sender);
    }

    // The toast the last save showed, gone again afterwards.
    std::string toastOfSave()
    {
        save();
        Clock::advance(0);
        auto texts = UIDriver::visibleTexts(window);
        // Three seconds let the toast go; otherwise the next call could read this one again.
        Clock::advance(3);
        // The toast has to be told from the form's own texts. Messages begin with "请" or speak of
        // a length ("收货人姓名长度最多为20个字" has only the latter), and the bare "请选择" is a placeholder.
        // "请选择您所在的地区" still passes, as only the exact placeholder is excluded.
        for (const auto& text : texts)
            if (text != "请选择" && (text.rfind("请", 0) == 0 || text.find("长度") != std::string::npos))
                return text;
        return {};
    }

    // The manual clock does not run by itself, so each turn of the wait moves it a tenth of a
    // second and finishes transitions. Without that, a condition that hangs on a delayed block
    // would never come true.
    bool settleUntil(const std::function<bool()>& done)
    {
        return TestSupport::runUntil([&] {
            Clock::advance(0.1);
            UIViewController::finishTransitionsInFlight();
            return done();
        });
    }

    // Saves in the order they arrived, with the body field parsed. An empty result means that no
    // save left the editor.
    std::vector<Json> saves() const
    {
        std::vector<Json> found;
        for (auto& request : backEnd.requests())
            if (request.path == "/mobile/profile/saveAddress.jsp")
                found.push_back(Json::parse(request.field("body").value_or("{}")));
        return found;
    }

    std::shared_ptr<AirTestSupport::AppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<TLFJPBianJiShouHuoRenAddressVC> editor;
};

TEST_F(AirAddressEditorTest, TheChecksRunInOrder)
{
    open();
    EXPECT_TRUE(UIDriver::findByText(window, "新增地址"));
    // The changes pile up on one form: each step keeps what the earlier ones entered and repairs
    // or breaks a single point, so its toast shows which check comes next.
    struct Step {
        std::function<void(TLFJPBianJiShouHuoRenAddressVC&)> change;
        const char* toast;
    } steps[] = {
        { [](auto&) {}, "请输入收货人姓名" },
        { [](auto& form) { form.shouHuoRen = std::string(21, 'a'); }, "收货人姓名长度最多为20个字" },
        { [](auto& form) { form.shouHuoRen = "张"; }, "请输入正确的姓名" },
        { [](auto& form) { form.shouHuoRen = "张三·"; }, "请输入正确的姓名" },
        { [](auto& form) { form.shouHuoRen = std::string(20, 'a'); }, "请输入手机号" },
        { [](auto& form) { form.shouJiHaoMaStr = "23800138000"; }, "请输入正确的手机号" },
        { [](auto& form) { form.shouJiHaoMaStr = "13800138000"; }, "请选择您所在的地区" },
        { [](auto& form) {
             form.diQu_ShengStr = "北京";
             form.diQu_ShiStr = "北京市";
             form.diQu_QuStr = "朝阳区";
         },
            "请输入邮编" },
        { [](auto& form) { form.diQu_youBian = "100000"; }, "请输入详细地址" },
        { [](auto& form) { form.xiangXiDiZhiStr = "路" + std::string(50, '1'); }, "详细地址长度最多为50个字符" },
    };
    // The limits are met from both sides: 21 letters are too long for a name, while 20 pass and
    // the phone check speaks instead. The street of "路" and 50 digits has 51 characters, one over
    // its limit of 50.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.toast);
        step.change(*editor);
        EXPECT_EQ(toastOfSave(), step.toast);
    }
    EXPECT_TRUE(saves().empty());
}

TEST_F(AirAddressEditorTest, ATownIsPickedFirstAndTheSaveSealsTheMobileNumber)
{
    // A stored number that is not touched is not checked.
    open(storedAddress("110105", "0101234"));
    EXPECT_TRUE(UIDriver::findByText(window, "编辑地址"));
    // Three rows while the address has no town; once a town is filled in the section grows to
    // four.
    EXPECT_EQ(editor->tableView()->numberOfRowsInSection(2), 3);
    // The first save looks up the towns of 110105 instead of sending. It fills in the one it finds
    // and asks the user to confirm, so saves() must still be empty here.
    save();
    ASSERT_TRUE(settleUntil([&] { return AlertPresenter::shared().topAlert() != nullptr; }));
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "配送地址更新，请确认地址");
    EXPECT_TRUE(saves().empty());
    EXPECT_EQ(editor->diQu_zhengStr, "建外街道");
    EXPECT_EQ(editor->tableView()->numberOfRowsInSection(2), 4);
    Clock::advance(1);
    EXPECT_TRUE(UIDriver::findAllByClass(window, "MBProgressHUD").empty());
    // Removes the alert without pressing a button, so the second save is started by the test
    // alone.
    AlertPresenter::shared().resetForTesting();

    save();
    // The editor leaving the stack is the sign that the successful reply has been handled.
    ASSERT_TRUE(settleUntil([&] { return navigation->topViewController() != editor; }));
    auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["townId"], "110105001");
    EXPECT_EQ(sent[0]["address"], "建国路(1)号");
    EXPECT_EQ(sent[0]["id"], "5");
    // The same name goes out under two keys, and both have to be filled.
    EXPECT_EQ(sent[0]["name"], "张三");
    EXPECT_EQ(sent[0]["consignee"], "张三");
    // Two halves of one rule: the number does not travel in the clear, and opening it with the
    // phone key gives back exactly what was stored.
    EXPECT_NE(sent[0]["mobile"], "0101234");
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent[0].value("mobile", ""), TLBCommonCrypto::keyOfPhone()), "0101234");
}

TEST_F(AirAddressEditorTest, AnExpiredLoginStillTakesTheIndicatorDown)
{
    // Takes the place of the success reply set up for the other tests.
    reply("/profile/saveAddress.jsp", R"({"isSuccess":"N","isSessionExpired":"Y"})");
    // This district has no towns in the back end, so a single save goes straight out, and without
    // a townId.
    open(storedAddress("110108", "13812345678"));
    save();
    ASSERT_TRUE(settleUntil([&] { return !saves().empty(); }));
    // The back end records a request before its answer is processed, so the reply has to settle
    // before the indicator is looked for.
    TestSupport::settleNetwork();
    Clock::advance(2);
    EXPECT_TRUE(UIDriver::findAllByClass(window, "MBProgressHUD").empty());
    EXPECT_FALSE(saves()[0].contains("townId"));
}

TEST_F(AirAddressEditorTest, LeavingAsksOnlyAfterSomethingThatCounts)
{
    open();
    // Fields are written directly here, so the edited flag is raised by hand. Flag and zip code
    // together are still not enough for a prompt; in the second half the flag and a name are.
    editor->haveEdited = true;
    editor->diQu_youBian = "100000";
    auto sender = UIButton::buttonWithType(UIButtonType::Custom);
    editor->btnClickBack(*sender);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), editor);

    open();
    editor->haveEdited = true;
    editor->shouHuoRen = "张三";
    editor->btnClickBack(*sender);
    Clock::advance(0);
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "是否保存当前收货人信息?");
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertButtonTitles(), (std::vector<std::string> { "是", "否" }));
    // "否" declines the saving, not the leaving: the editor goes all the same.
    ASSERT_TRUE(UIDriver::tapAlertButton("否"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), editor);
}
