/*
 * Covers the screen that binds a prepaid card: input filtering, checks before sending, the balance
 * query and the binding itself. SetUp serves a captcha and pushes the screen, so one captcha
 * request has been made before a test begins. Tests fill both fields, tap a button, settle, and
 * then look at the toast, the recorded bodies and the number of captcha requests. The clock is
 * moved by hand wherever a toast or a closing view has to go before the next check.
 */
#include "src/account/prepaid/TLFXDKBangdingVC.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* captchaPath = "/mobile/profile/pictureCheckCode.jsp";
constexpr const char* balancePath = "/mobile/profile/memberNewRequire/getPrepaidCardRemainsAmount.jsp";
constexpr const char* bindingPath = "/mobile/profile/memberNewRequire/bindPrepaidCard.jsp";
// Sixteen characters, the exact length the card field accepts; the cases below vary it by one
// either way.
constexpr const char* password = "A1P6X5B7S2O7L1R7";
// The wording expected when a refusal brings no usable reason of its own.
constexpr const char* refused = "请求失败，请稍后重试";

// The reply is taken by value, so the flag is added to a copy. An empty object gives a refusal
// with no failReason.
FakeReply failure(Json reply)
{
    reply["isSuccess"] = "N";
    return FakeReply { .body = reply.dump() };
}

class TLFXDKBangdingVCTest : public PrepaidTest {
protected:
    void SetUp() override
    {
        PrepaidTest::SetUp();
        backEnd.route("POST", captchaPath, CentreTests::success({ { "photoUrl", "/pictures/code.png" } }));
        // The body cannot be decoded as a picture, yet the screen is expected to show an image,
        // the one named "checkCode".
        backEnd.route(
            "GET", "/mobile/pictures/code.png", FakeReply { .contentType = "image/png", .body = "not a picture" });
        open(std::make_shared<UIViewController>());
        binding = std::make_shared<TLFXDKBangdingVC>();
        push(binding);
    }

    // Texts are set directly, without the typing and paste drivers, so a test can start from any
    // content, including a card that is one character short.
    void enter(const std::string& card, const std::string& captcha)
    {
        binding->passwordInput->setText(card);
        binding->yanzengmaInput->setText(captcha);
    }

    // Counts requests since the test began, so the one made on opening is included.
    size_t captchas() const { return backEnd.requestsTo(captchaPath).size(); }

    Ref<TLFXDKBangdingVC> binding;
};

}

TEST_F(TLFXDKBangdingVCTest, TheInputsTakeLettersAndDigitsUpToTheirLengths)
{
    EXPECT_EQ(captchas(), 1u);
    ASSERT_TRUE(binding->imgvConfirmCode->image());
    EXPECT_EQ(binding->imgvConfirmCode->image()->name(), "checkCode");
    struct Case {
        const char* typed;
        bool isPaste;
        bool isPassword;
        const char* kept;
    };
    // Typed keys are judged one at a time: "a-b" loses only its dash, and the fifth digit of
    // "12345" is dropped because the captcha field holds four.
    const Case cases[] = {
        { "A1P6X5B7S2O7L1R7X", false, true, "A1P6X5B7S2O7L1R7" },
        { "12345", false, false, "1234" },
        { "a-b", false, true, "ab" },
        // A paste is judged by its last character alone, once the separators between its groups are gone; past
        // the limit it goes in cut.
        { "ab+c", true, true, "ab+c" },
        { "abc+", true, true, "" },
        { "1234 5678 9012 3456", true, true, "1234567890123456" },
        { "1234-5678-9012-3456", true, true, "1234567890123456" },
        { "A1P6X5B7S2O7L1R7X", true, true, "A1P6X5B7S2O7L1R7" },
    };
    for (const auto& [typed, isPaste, isPassword, kept] : cases) {
        SCOPED_TRACE(typed);
        auto field = isPassword ? binding->passwordInput : binding->yanzengmaInput;
        // Both fields are reused from row to row, so each starts empty; leftover text would count
        // towards the length limit.
        field->setText("");
        if (isPaste)
            (void)UIDriver::paste(field, typed);
        else
            (void)UIDriver::typeText(field, typed);
        EXPECT_EQ(field->text(), kept);
    }
    // Deleting always goes ahead.
    binding->passwordInput->setText("AB");
    ASSERT_TRUE(UIDriver::deleteBackward(binding->passwordInput).ok());
    EXPECT_EQ(binding->passwordInput->text(), "A");
}

TEST_F(TLFXDKBangdingVCTest, TheInputsAreCheckedCaptchaFirstAndNothingIsSentUntilTheyPass)
{
    struct Case {
        const char* card;
        const char* captcha;
        const char* toast;
    };
    // The rows follow the order of the checks. With both fields empty the captcha is named first,
    // and three characters of it get the same message as none. Once the captcha is complete, an
    // empty card and one of 15 characters get different messages.
    const Case cases[] = {
        { "", "", "请输入验证码" },
        { password, "736", "请输入验证码" },
        { "", "7364", "请输入16位卡密码" },
        { "A1B2C3D4E5F6G7H", "7364", "请输入正确的密码" },
    };
    for (const auto& [card, captcha, toast] : cases) {
        SCOPED_TRACE(toast);
        enter(card, captcha);
        EXPECT_FALSE(binding->checkPasswordXDK());
        settle();
        EXPECT_TRUE(toasts(toast));
        // The first two rows expect the same words, so the earlier toast needs time to go, or it
        // could satisfy the next row.
        Clock::advance(3);
        settle();
    }
    // The fields still hold the last row, a card of 15 characters, so the tap must be stopped by
    // the check before a request is made.
    ASSERT_TRUE(UIDriver::tapText(window, "绑定").ok());
    settle();
    EXPECT_TRUE(backEnd.requestsTo(bindingPath).empty());
    enter(password, "7364");
    EXPECT_TRUE(binding->checkPasswordXDK());
}

TEST_F(TLFXDKBangdingVCTest, ABalanceShowsTwoDecimalsAndClosingItKeepsThePassword)
{
    backEnd.route("POST", balancePath, CentreTests::success({ { "remainsAmount", "58" } }));
    enter(password, "7364");
    ASSERT_TRUE(UIDriver::tapText(window, "查看余额").ok());
    settle();
    EXPECT_EQ(bodiesTo(balancePath), (std::vector<Json> { { { "captcha", "7364" }, { "prepaidCardPwd", password } } }));
    ASSERT_TRUE(binding->lblYuE);
    EXPECT_EQ(binding->lblYuE->text(), "余额：¥58.00");
    auto text = binding->lblYuE->attributedText();
    ASSERT_TRUE(text);
    // Counting from 0 in "余额：¥58.00", index 7 is the first digit after the point, so this checks
    // that the decimals use the small font.
    auto small = text->attributeAtIndex(NSFontAttributeName, 7).objectAs<UIFont>();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->pointSize(), 12);
    EXPECT_TRUE(binding->isYuE);

    ASSERT_TRUE(UIDriver::tapText(window, "确定").ok());
    Clock::advance(0.5);
    settle();
    EXPECT_FALSE(shows("余额：¥58.00"));
    EXPECT_EQ(navigation->topViewController(), binding);
    EXPECT_EQ(binding->passwordInput->text(), password);
    EXPECT_EQ(binding->yanzengmaInput->text(), "");
    // One captcha from opening the screen and one more after the query; the cleared captcha field
    // goes with the new picture.
    EXPECT_EQ(captchas(), 2u);
}

TEST_F(TLFXDKBangdingVCTest, RefusedAnswersRenewTheCaptchaAndFillInAMissingReason)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* shown;
        const char* notShown;
    };
    // The amount must be text that reads as a number: the string "58" passes in the test above,
    // while the number 58 is refused here. A reason spelled "null" is treated like a missing one.
    // Only the last row has a reason worth showing, and there the general message must stay away.
    const Case cases[] = {
        // A number is no balance text.
        { "number", CentreTests::success({ { "remainsAmount", 58 } }), refused, nullptr },
        { "unreadable text", CentreTests::success({ { "remainsAmount", "--" } }), refused, nullptr },
        { "null reason", failure({ { "failReason", "null" } }), refused, nullptr },
        { "no reason", failure(Json::object()), refused, nullptr },
        { "reason", failure({ { "failReason", "卡密码错误" } }), "卡密码错误", refused },
    };
    size_t expectedCaptchas = captchas();
    for (const auto& [name, reply, shown, notShown] : cases) {
        SCOPED_TRACE(name);
        backEnd.route("POST", balancePath, reply);
        enter(password, "7364");
        ASSERT_TRUE(UIDriver::tapText(window, "查看余额").ok());
        settle();
        EXPECT_TRUE(toasts(shown));
        if (notShown) {
            EXPECT_FALSE(toasts(notShown));
        }
        // Each refusal must fetch exactly one new captcha, so the expected count grows by one per
        // row.
        EXPECT_EQ(captchas(), ++expectedCaptchas);
        EXPECT_EQ(binding->yanzengmaInput->text(), "");
        EXPECT_FALSE(binding->ctrlAlpha);
        // Several rows expect the same message, so the old toast is given time to go before the
        // next row.
        Clock::advance(3);
        settle();
    }
}

TEST_F(TLFXDKBangdingVCTest, ABindingConfirmedCallsTheOpenerBeforeTheScreenCloses)
{
    backEnd.route("POST", bindingPath, CentreTests::success());
    std::vector<std::string> heard;
    binding->setBlockRefreshDone([&] {
        // The stack is inspected at the moment of the call, which is what proves the order: if the
        // screen had closed first, the other text would be recorded.
        heard.push_back(navigation->topViewController() == binding ? "refresh on the binding screen" : "refresh after");
    });
    enter(password, "7364");
    ASSERT_TRUE(UIDriver::tapText(window, "绑定").ok());
    settle();
    EXPECT_TRUE(shows("绑定成功"));
    ASSERT_TRUE(UIDriver::tapText(window, "确定").ok());
    settle();
    Clock::advance(1);
    settle();
    // Comparing the whole vector also proves that the callback ran once, not once per tap or again
    // on closing.
    EXPECT_EQ(heard, std::vector<std::string> { "refresh on the binding screen" });
    EXPECT_NE(navigation->topViewController(), binding);
}

TEST_F(TLFXDKBangdingVCTest, WithoutACallbackABindingOnlyCloses)
{
    backEnd.route("POST", bindingPath, CentreTests::success());
    enter(password, "7364");
    ASSERT_TRUE(UIDriver::tapText(window, "绑定").ok());
    settle();
    ASSERT_TRUE(UIDriver::tapText(window, "确定").ok());
    settle();
    Clock::advance(1);
    settle();
    // No callback was set, so confirming must cope with its absence and still return to the root.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}
