#include "src/account/TLFMengDianKaSetPasswordVC.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"

namespace {

constexpr const char* cardResetPath = "/mobile/profile/profileNewRequire/hqmPwdRest.jsp";

std::vector<std::string>& cardLoginLog()
{
    static std::vector<std::string> log;
    return log;
}

// Stands in for the member-card login screen, reached by selector: records what the reset hands back.
class TLHuiYuanKaLogin final : public UIViewController {
    TULO_OBJECT(TLHuiYuanKaLogin, UIViewController)
};

const bool cardLoginStandInInstalled = [] {
    ClassInfo info;
    info.name = "TLHuiYuanKaLogin";
    info.superclassName = "UIViewController";
    info.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<TLHuiYuanKaLogin>()); };
    info.instanceMethods.emplace("gotoBack:", [](NSObject&, const Values& arguments) -> Value {
        cardLoginLog().push_back("gotoBack " + arguments.at(0).json()->get<std::string>());
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

class TLFMengDianKaSetPasswordVCTest : public AccountTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cardLoginStandInInstalled);
        AccountTest::SetUp();
        cardLoginLog().clear();
        appDelegate->mainWindow = window;
        login = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLHuiYuanKaLogin"));
        reset = std::make_shared<TLFMengDianKaSetPasswordVC>();
        reset->prop27 = "我的途洛:首页:门店卡绑定";
        reset->superVC = login;
        navigation = AccountScreens::showInNavigation(window, { login, reset });
        number = cell<TLFMenDianKaFieldCell>(0);
        phone = cell<TLFMenDianKaFieldCell>(1);
        button = cell<TLFMenDianKaSetingCell>(2);
    }

    template <class Cell> Ref<Cell> cell(long row)
    {
        return std::dynamic_pointer_cast<Cell>(
            reset->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }
    void type(const Ref<UIView>& field, const std::string& text) { ASSERT_TRUE(UIDriver::typeText(field, text).ok()); }

    AccountBackEnd backEnd;
    Ref<UIViewController> login;
    Ref<TLFMengDianKaSetPasswordVC> reset;
    Ref<UINavigationController> navigation;
    Ref<TLFMenDianKaFieldCell> number;
    Ref<TLFMenDianKaFieldCell> phone;
    Ref<TLFMenDianKaSetingCell> button;
};

TEST_F(TLFMengDianKaSetPasswordVCTest, FiltersKeepTheFieldsToTheirFormsAndTheButtonFollows)
{
    ASSERT_TRUE(number && phone && button);
    EXPECT_FALSE(button->getResettingBtnStatus());
    type(number->field, "1234567890123456789012");
    EXPECT_EQ(number->field->text(), "12345678901234567890");
    ASSERT_TRUE(UIDriver::paste(number->field, "x").ok());
    EXPECT_EQ(number->field->text(), "12345678901234567890");
    type(phone->field, "2");
    EXPECT_EQ(phone->field->text(), "");
    type(phone->field, "1380000123");
    EXPECT_FALSE(button->getResettingBtnStatus());
    type(phone->field, "45");
    EXPECT_EQ(phone->field->text(), "13800001234");
    EXPECT_TRUE(button->getResettingBtnStatus());
    ASSERT_TRUE(UIDriver::deleteBackward(number->field, 20).ok());
    EXPECT_FALSE(button->getResettingBtnStatus());
    // The phone's return key submits only while the button is on.
    ASSERT_TRUE(UIDriver::pressReturn(phone->field).ok());
    EXPECT_TRUE(backEnd.requestsTo(cardResetPath).empty());
}

TEST_F(TLFMengDianKaSetPasswordVCTest, APhoneWrittenWithTheCountryCodeIsTheNumberTheButtonJudges)
{
    ASSERT_TRUE(number && phone && button);
    type(number->field, "8800123");
    type(phone->field, "+86 138 0000 1234");
    EXPECT_EQ(phone->field->text(), "13800001234");
    EXPECT_TRUE(button->getResettingBtnStatus());
    ASSERT_TRUE(UIDriver::deleteBackward(phone->field, 11).ok());
    EXPECT_FALSE(button->getResettingBtnStatus());
    ASSERT_TRUE(UIDriver::paste(phone->field, "0086-138-0000-1234").ok());
    EXPECT_EQ(phone->field->text(), "13800001234");
    EXPECT_TRUE(button->getResettingBtnStatus());
}

TEST_F(TLFMengDianKaSetPasswordVCTest, ASuccessShowsTheGroupedPhoneAndGoesBackToTheLogin)
{
    backEnd.route("POST", cardResetPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    type(number->field, "8800123");
    type(phone->field, "13800001234");
    ASSERT_TRUE(UIDriver::pressReturn(phone->field).ok());
    ASSERT_TRUE(waitFor([&] { return UIDriver::findByText(window, "去登录") != nullptr; }));
    EXPECT_EQ(backEnd.lastBodyTo(cardResetPath), (Json { { "cardId", "8800123" }, { "phone", "13800001234" } }));
    EXPECT_TRUE(UIDriver::findByText(window, "138  0000  1234"));
    EXPECT_TRUE(UIDriver::findByText(window, "重置成功，会员卡新密码会短信发送到您门店存留手机号上，请注意查收"));
    Clock::advance(1);
    ASSERT_TRUE(UIDriver::tapText(window, "去登录").ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), login);
    EXPECT_EQ(cardLoginLog(), (std::vector<std::string> { "gotoBack 8800123" }));
}

TEST_F(TLFMengDianKaSetPasswordVCTest, AnInvalidCardIsRefusedBeforeAnyRequest)
{
    reset->setStrMenDianKaNo("");
    reset->setStrMenDianPhone("13800001234");
    reset->btnClickedReSettingPassword();
    reset->setStrMenDianKaNo("88");
    reset->setStrMenDianPhone("1380000123");
    reset->btnClickedReSettingPassword();
    AccountScreens::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的门店会员卡号"));
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的门店存留手机号"));
    EXPECT_TRUE(backEnd.requestsTo(cardResetPath).empty());
}

}
