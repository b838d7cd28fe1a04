/*
 * Checks the rules and small helpers behind the account screens without showing a screen: password
 * faults, the scheme of store addresses, the countdown across a stay in the background, the
 * recovery sign, icon addresses, payment results and display texts. Tables of cases drive several
 * of the tests, and SCOPED_TRACE names the row that failed. Two fixtures build on AccountTest: one
 * changes the host variable and the HTTPS switch, the other moves the shared Clock by hand instead
 * of waiting. Expected texts are compared word for word, so a change of wording in the code needs
 * the same change here.
 */
#include "src/account/TLAccountAwait.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFMengDianKaSetPasswordVC.h"
#include "src/account/TLForgetPasswordViewController.h"
#include "src/account/security/TLAnQuanStepView.h"
#include "src/account/security/TLZhangHuAnQuanVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/CountDownBtn.h"
#include "tests/account/AccountTestSupport.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

namespace {

using Rules = TLAccountAwait::PasswordRules;

// The first fault found is the answer, and an empty string means the password is accepted. In
// these rows the two rule sets part only over length: Recovery gives its general message, while
// TwoStep names the limit of 6 to 20 characters.
TEST(TLAccountAwait, PasswordRulesInTheirOrder)
{
    struct Case {
        const char* password;
        const char* recovery;
        const char* twoStep;
    };
    // "ab-cd12" has an accepted length of 7, so the hyphen is what fails it; the underscore in
    // "Tulo_2027" passes. "ab1c2" has 5 characters and the long row 21, one beyond each end of the
    // range.
    const Case cases[] = {
        { "", "请输入新密码", "请输入新密码" },
        { "ab-cd12", "请输入正确的密码", "请输入正确的密码" },
        { "ab1c2", "请输入正确的密码", "密码长度为6-20位字符,请确认" },
        { "abcdefghij1234567890x", "请输入正确的密码", "密码长度为6-20位字符,请确认" },
        // Six equal digits are judged equal before they are judged digits.
        { "111111", "密码不能为同一字符", "密码不能为同一字符" },
        { "aaaaaa", "密码不能为同一字符", "密码不能为同一字符" },
        { "123456", "密码不能为纯数字", "密码不能为纯数字" },
        { "anna_2026", "密码不能与账户名相同", "密码不能与账户名相同" },
        { "Tulo_2027", "", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.password);
        EXPECT_EQ(TLAccountAwait::newPasswordFault(row.password, "anna_2026", Rules::Recovery), row.recovery);
        EXPECT_EQ(TLAccountAwait::newPasswordFault(row.password, "anna_2026", Rules::TwoStep), row.twoStep);
    }
    // Without an account to compare with, no password equals it.
    EXPECT_EQ(TLAccountAwait::newPasswordFault("anna_2026", "", Rules::TwoStep), "");
}

// Adds nothing to AccountTest; the separate type gives the address tests a suite name of their
// own.
class TLAccountAwaitURLTest : public AccountTest { };

TEST_F(TLAccountAwaitURLTest, TheSecureRuleChangesOnlyTheScheme)
{
    // The variable belongs to the whole process, so the test's last line sets closedMobileHost for
    // the tests that follow. The EXPECT macros carry on after a failure, so that line is still
    // reached.
    setenv("TULO_MOBILE_HOST", "http://mobile.tulo.example", 1);
    // "http" occurs again in the path and in the query, which would show a replacement that went
    // beyond the scheme.
    auto url = TLAccountAwait::mobileBase() + "/profile/http/x.jsp?next=http://a";
    TLBAppInfo::shared()->baseInfo->setIsSupportedHTTPS(true);
    bool isHTTPS = false;
    EXPECT_EQ(
        TLAccountAwait::secureURL(url, isHTTPS), "https://mobile.tulo.example/mobile/profile/http/x.jsp?next=http://a");
    EXPECT_TRUE(isHTTPS);
    // isHTTPS is still true from the call before, so this half also proves that the function
    // writes false and doesn't just leave the flag alone.
    TLBAppInfo::shared()->baseInfo->setIsSupportedHTTPS(false);
    EXPECT_EQ(TLAccountAwait::secureURL(url, isHTTPS), url);
    EXPECT_FALSE(isHTTPS);
    // A base that is not the store's own host stays plain.
    setenv("TULO_MOBILE_HOST", "http://127.0.0.1:9", 1);
    // The switch is on again, so the plain result below comes from the host and not from the
    // setting.
    TLBAppInfo::shared()->baseInfo->setIsSupportedHTTPS(true);
    auto other = TLAccountAwait::mobileBase() + "/a.jsp";
    EXPECT_EQ(TLAccountAwait::secureURL(other, isHTTPS), other);
    EXPECT_FALSE(isHTTPS);
    setenv("TULO_MOBILE_HOST", closedMobileHost, 1);
}

class TLAccountCountdownKeeperTest : public AccountTest {
protected:
    // Gives a running button with the wanted seconds left by starting at 120 and moving the clock:
    // counting(100) advances 20 seconds, counting(80) advances 40. The argument must lie between 0
    // and 120.
    Ref<CountDownBtn> counting(std::int64_t left)
    {
        auto button = std::make_shared<CountDownBtn>();
        button->initWithFrame(CGRect { 0, 0, 120, 43 });
        button->isAutoCountdown = false;
        button->setSecondsCount(120);
        button->starCountDown(button.get());
        Clock::advance(static_cast<double>(120 - left));
        return button;
    }
};

TEST_F(TLAccountCountdownKeeperTest, AStayAwayCountsAgainstTheCountdownOnce)
{
    auto button = counting(100);
    ASSERT_EQ(button->getRemainingTime(), 100);
    TLAccountCountdownKeeper keeper;
    keeper.enteredBackground(button.get());
    Clock::jumpInBackground(30.4);
    EXPECT_FALSE(keeper.becameActive(button.get()));
    // The fraction of the stay doesn't cost a further second: 100 less 30.4 is 69.6, and the
    // button reads 70.
    EXPECT_EQ(button->getRemainingTime(), 70);
    // A second activation without a stay changes nothing.
    Clock::advance(5);
    // Read after the ordinary five seconds have passed, so the comparison sees only what the
    // second activation does.
    auto left = button->getRemainingTime();
    EXPECT_FALSE(keeper.becameActive(button.get()));
    EXPECT_EQ(button->getRemainingTime(), left);

    struct Case {
        double away;
        bool ends;
    };
    // With 100 seconds left, a stay of exactly 100 already ends the countdown, as 121 does, while
    // 90 leaves 10. Each row needs its own button and keeper, because a stay uses up the count.
    for (auto row : { Case { 121, true }, Case { 100, true }, Case { 90, false } }) {
        SCOPED_TRACE(row.away);
        auto fresh = counting(100);
        TLAccountCountdownKeeper other;
        other.enteredBackground(fresh.get());
        Clock::jumpInBackground(row.away);
        EXPECT_EQ(other.becameActive(fresh.get()), row.ends);
        // One more second shows that the state lasts: an ended button doesn't start again, and the
        // one with 10 seconds left goes on counting.
        Clock::advance(1);
        EXPECT_EQ(fresh->isCounting(), !row.ends);
    }
}

TEST_F(TLAccountCountdownKeeperTest, AnIdleButtonKeepsItsWholeCount)
{
    auto idle = std::make_shared<CountDownBtn>();
    idle->initWithFrame(CGRect { 0, 0, 120, 43 });
    idle->setSecondsCount(120);
    TLAccountCountdownKeeper keeper;
    keeper.enteredBackground(idle.get());
    // Longer than the whole count of 120, so a keeper that charged an idle button would leave a
    // visible difference.
    Clock::jumpInBackground(200);
    EXPECT_FALSE(keeper.becameActive(idle.get()));
    EXPECT_EQ(idle->getRemainingTime(), 120);
    // A return without a stay first changes nothing either.
    auto button = counting(80);
    TLAccountCountdownKeeper fresh;
    EXPECT_FALSE(fresh.becameActive(button.get()));
    EXPECT_EQ(button->getRemainingTime(), 80);
}

// The sign is the upper-case MD5 of account, password, the fixed word and the first three
// characters of the key, in that order. A shorter key goes in whole ("ab"), and an empty key gives
// an empty sign instead of a digest.
TEST(TLForgetPasswordViewController, TheSubmitSignTakesThreeCharactersOfTheKey)
{
    auto word = TLBCommonCrypto::keyOfRecoverySign();
    EXPECT_EQ(Text::utf16Length(word), 11u);
    // The digest comes from the tests' own helper, so the expected value doesn't depend on the
    // code being checked.
    auto md5 = [](const std::string& text) { return Text::uppercase(IndependentSignature::md5Hex(text)); };
    EXPECT_EQ(TLForgetPasswordViewController::submitSign("anna", "Pw_123", "k7Q2x9"), md5("annaPw_123" + word + "k7Q"));
    EXPECT_EQ(TLForgetPasswordViewController::submitSign("anna", "Pw_123", "ab"), md5("annaPw_123" + word + "ab"));
    EXPECT_EQ(TLForgetPasswordViewController::submitSign("anna", "Pw_123", ""), "");
}

// The scale mark goes before the extension of the last path component, "@2x" for widths 320 and
// 375 and "@3x" for 414. A name without an extension gets ".png", and a query is dropped from the
// result.
TEST(TLFLoginVC, QuickLoginIconAddressesFollowTheScreenWidth)
{
    const std::string icon = "https://m.tulo.example/pictures/v1.2/alipay.png";
    EXPECT_EQ(TLFLoginVC::quickLoginIconURL(icon, 320), "https://m.tulo.example/pictures/v1.2/alipay@2x.png");
    EXPECT_EQ(TLFLoginVC::quickLoginIconURL(icon, 375), "https://m.tulo.example/pictures/v1.2/alipay@2x.png");
    EXPECT_EQ(TLFLoginVC::quickLoginIconURL(icon, 414), "https://m.tulo.example/pictures/v1.2/alipay@3x.png");
    // 400 lies between two accepted widths and still gives nothing, so a width is not rounded to
    // its nearest neighbour.
    EXPECT_EQ(TLFLoginVC::quickLoginIconURL(icon, 400), std::nullopt);
    // No extension in the last component: the dots of the folders stay.
    EXPECT_EQ(
        TLFLoginVC::quickLoginIconURL("https://m.tulo.example/v1.2/qq", 320), "https://m.tulo.example/v1.2/qq@2x.png");
    // A dot in the query is not the file's.
    EXPECT_EQ(TLFLoginVC::quickLoginIconURL("https://m.tulo.example/v1.2/wx.png?v=1.2", 414),
        "https://m.tulo.example/v1.2/wx@3x.png");
    // A bare file name has no address in front of it and gives no result, even at an accepted
    // width.
    EXPECT_EQ(TLFLoginVC::quickLoginIconURL("alipay.png", 320), std::nullopt);
}

// Pairs are split at "&" and "=". Only auth_code and result_code lose their quotes here, success
// keeps them, a part without "=" is dropped, and "x=1=2" keeps just "1".
TEST(TLFLoginVC, AlipayResultsLoseTheQuotesOfTheirCodes)
{
    auto fields = TLFLoginVC::parseAlipayResult(R"(success="true"&auth_code="A1"&result_code="200"&broken&x=1=2)");
    EXPECT_EQ(fields.value("auth_code", ""), "A1");
    EXPECT_EQ(fields.value("result_code", ""), "200");
    EXPECT_EQ(fields.value("success", ""), R"("true")");
    EXPECT_EQ(fields.value("x", ""), "1");
    EXPECT_FALSE(fields.contains("broken"));
    // An empty quoted code stays as its two quotes. The "?" default would appear if the key were
    // absent, so the two outcomes can't be confused.
    EXPECT_EQ(TLFLoginVC::parseAlipayResult(R"(auth_code="")").value("auth_code", "?"), R"("")");
}

// Eleven characters are grouped 3-4-4 with two spaces between groups; ten come back unchanged.
TEST(TLFMengDianKaSetPasswordVC, GroupsOnlyElevenCharacterPhones)
{
    EXPECT_EQ(TLFMengDianKaSetPasswordVC::groupedPhone("13800001234"), "138  0000  1234");
    EXPECT_EQ(TLFMengDianKaSetPasswordVC::groupedPhone("1380000123"), "1380000123");
}

TEST(TLZhangHuAnQuanVC, StrengthAndPayStatusTexts)
{
    struct Case {
        const char* strength;
        const char* level;
        int red;
    };
    // An empty strength falls to the same level as "0". The red component stands for the whole
    // colour, as it differs between the four levels.
    for (auto row : { Case { "3", "强", 199 }, Case { "2", "中", 255 }, Case { "1", "低", 58 }, Case { "0", "弱", 239 },
             Case { "", "弱", 239 } }) {
        SCOPED_TRACE(row.strength);
        auto strength = TLZhangHuAnQuanVC::strengthOf(row.strength);
        EXPECT_EQ(strength.text, row.level);
        EXPECT_EQ(strength.red, row.red);
    }
    EXPECT_EQ(TLZhangHuAnQuanVC::payStatusText("1"), "修改");
    EXPECT_EQ(TLZhangHuAnQuanVC::payStatusText("0"), "未设置");
    EXPECT_EQ(TLZhangHuAnQuanVC::payStatusText("-2"), "未设置");
    EXPECT_EQ(TLZhangHuAnQuanVC::payStatusText("-1"), "已冻结");
    // An unknown status and an empty one both give an empty text, not the "未设置" of "0" and "-2".
    EXPECT_EQ(TLZhangHuAnQuanVC::payStatusText("5"), "");
    EXPECT_EQ(TLZhangHuAnQuanVC::payStatusText(""), "");
}

TEST(TLAnQuanStepView, TakesTheScreenWidthAndColoursTheCurrentStep)
{
    double width = DeviceProfile::shared().screenWidth;
    auto view = std::make_shared<TLAnQuanStepView>();
    view->initWithFrame(CGRect { 0, 64, 100, 10 }, "验证手机", std::string(40, 'W'));
    // Only the origin of the given frame is kept: width 100 becomes the screen's, and height 10
    // becomes 68.
    EXPECT_EQ(view->frame(), (CGRect { 0, 64, width, 68 }));
    EXPECT_EQ(view->indexStep(), 1u);
    auto green = UIColor::colorWithRed(63 / 255.0, 159 / 255.0, 39 / 255.0, 1);
    EXPECT_TRUE(view->firstTip->backgroundColor()->isEqual(*green));
    EXPECT_TRUE(view->firstTitleLab->textColor()->isEqual(*green));
    // A title wider than half the screen is cut and stays centred in its half.
    auto second = view->secondTitleLab->frame();
    // Each title keeps 5 points free on both sides of its half: on a screen 320 points wide the
    // second is 150 wide and runs from 165 to 315.
    EXPECT_DOUBLE_EQ(second.size.width, width * 0.5 - 10);
    EXPECT_DOUBLE_EQ(second.origin.x, width * 0.5 + 5);
    view->setIndexStep(2);
    EXPECT_TRUE(view->secondTip->backgroundColor()->isEqual(*green));
    EXPECT_FALSE(view->firstTip->backgroundColor()->isEqual(*green));
    // Step 3 is stored as given, and the second tip keeps the current colour.
    view->setIndexStep(3);
    EXPECT_EQ(view->indexStep(), 3u);
    EXPECT_TRUE(view->secondTip->backgroundColor()->isEqual(*green));
}

}
