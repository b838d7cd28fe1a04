/*
 * Walks the withdrawal form to its confirmation step against a fake back end and checks what that
 * step shows, sends and does with the answer. Replies are routed by path before the action that
 * asks for them, because the form starts requests while it opens and moves on. The tests reach the
 * third view through the earlier steps, then submit() runs the commit handler and waits, and
 * lastApplication() turns the encrypted envelope back into plain fields. Some tests change shared
 * user or application state, and do so before opening the form.
 */
#include "src/account/funds/TLFAccountStreamAddSecret.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBImageView.h"
#include "tests/account/funds/WithdrawalTestSupport.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <atomic>

namespace {

// The length is passed because the bytes hold zeros: built from the pointer alone, the string
// would end at the first of them. The number must be kept equal to the count of bytes.
const std::string onePixelPNG("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
                              "\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63"
                              "\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
                              "\x42\x60\x82",
    69);
const std::string twoPixelPNG("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
                              "\x00\x02\x08\x02\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63"
                              "\xf8\xcf\xc0\x00\x44\x0c\x10\x0a\x00\x1f\xee\x03\xfd\x8b\x5f\x14\xd4\x00\x00\x00\x00\x49"
                              "\x45\x4e\x44\xae\x42\x60\x82",
    73);

class TLFAccountStreamThreeStepViewTest : public WithdrawalTest {
protected:
    // Looked up afresh on each call, so it follows the form when a test opens another one. The
    // view must exist, hence steps one and two are passed before it is used.
    TLFAccountStreamThreeStepView& third() { return *withdrawal->viewThird; }

    // The application the store received last, out of its envelope.
    Json lastApplication()
    {
        // The envelope must have three fields, of which only reqInfo is opened here. If that field
        // is missing, an empty string is decoded, so the caller's comparison fails instead of the
        // lookup throwing.
        auto envelope = lastBody(WithdrawalPaths::submit);
        EXPECT_EQ(envelope.size(), 3u);
        return TLFAccountStreamAddSecret::decodeDict(
            envelope.value("reqInfo", std::string()), TLBCommonCrypto::AESkeyOfYuE());
    }

    void submit()
    {
        // Calls the button's handler directly, then settles, so that the reply has been dealt with
        // before the caller checks anything.
        third().btnCommitClick(anyControl());
        settle();
    }
};

}

TEST_F(TLFAccountStreamThreeStepViewTest, TheRecordsShowForConfirmationAndGoOutInTheEnvelope)
{
    openWithdrawal("100");
    passStepOne();
    // The amount as typed, a leading zero and a point without a decimal, confirms and goes as yuan and fen.
    passStepTwo("012.");
    EXPECT_EQ(third().labBankMoney->text(), "12.00元");
    // The card number is shown in its groups of four with the leading space, but the application
    // below carries the sixteen digits without spaces.
    EXPECT_EQ(third().labBankNum->text(), " 6222 0200 1234 5678");
    EXPECT_TRUE(shows("开户姓名:"));
    third().textfPassWord->setText("135790");
    third().textfConfirmWord->setText("7364");
    int reloads = 0;
    // The block holds a reference to the local counter; submit() settles before the counter is
    // read, so the reload caused by the answer is already counted.
    third().blockReloadTable = [&reloads] { ++reloads; };
    submit();
    // The whole object is compared, so an extra field would fail as well as a missing one. The
    // amount travels as the text 12.00, not as a number.
    EXPECT_EQ(lastApplication(),
        (Json { { "type", "personalBankAccount" }, { "bankCode", "ICBC" }, { "bankName", "中国工商银行" },
            { "bankAccount", "6222020012345678" }, { "accountName", "途洛小演" }, { "amount", "12.00" },
            { "virAccountPW", "135790" }, { "captcha", "7364" } }));
    EXPECT_EQ(reloads, 1);
    // An accepted application moves the form from stage 3 to stage 4.
    EXPECT_EQ(withdrawal->intBuZhou, 4);
}

TEST_F(TLFAccountStreamThreeStepViewTest, ACompanyApplicationCarriesNoBankCodeOfAnEarlierPass)
{
    openWithdrawal("100");
    passStepOne();
    // A bank is chosen by list on the first pass, so that there is a bank code which could linger.
    // Going back and passing step one again then leads to the company method.
    withdrawal->viewSecond->ChooseStatuesViewDidChooseIndex(2);
    withdrawal->stepBack(anyControl());
    passStepOne();
    auto& second = *withdrawal->viewSecond;
    // The method is switched before the fields are filled, because each method has entries of its
    // own and switching swaps them.
    second.lblTiXianCompanySelected();
    second.textvBankName->setText("招商银行深圳分行");
    fillStepTwo(" 1100 2233 4455 6677", "途洛公司", "50");
    second.nextStepClick(anyControl());
    settle();
    EXPECT_TRUE(shows("开户公司:"));
    // An empty password and captcha still go to the store, which answers for them.
    submit();
    auto application = lastApplication();
    EXPECT_EQ(application["type"], "companyBankAccount");
    EXPECT_EQ(application["bankName"], "招商银行深圳分行");
    // The key must be absent altogether; an empty bankCode would fail here too. The password, by
    // contrast, is sent as an empty string.
    EXPECT_FALSE(application.contains("bankCode"));
    EXPECT_EQ(application["virAccountPW"], "");
}

TEST_F(TLFAccountStreamThreeStepViewTest, ASubmitThatGotNothingKeepsThePasswordAsTyped)
{
    // The connection drops, so the client gets no answer at all. That differs from a refusal,
    // which is an answer and clears the password.
    backEnd.route("POST", WithdrawalPaths::submit, FakeReply { .body = "{}", .dropsConnection = true });
    openWithdrawal("100");
    passStepOne();
    passStepTwo();
    third().textfPassWord->setText("135790");
    submit();
    EXPECT_TRUE(toasted("网络请求失败,请检查你的网络"));
    EXPECT_EQ(third().textfPassWord->text(), "135790") << "a lost answer is no wrong password";
}

TEST_F(TLFAccountStreamThreeStepViewTest, ARefusedSubmitEmptiesThePasswordAndSaysSoInTheField)
{
    // The failReason of the refusal is the very text expected in the toast further down.
    backEnd.route("POST", WithdrawalPaths::submit, refusal({ { "failReason", "支付密码错误" } }));
    openWithdrawal("100");
    passStepOne();
    passStepTwo();
    int reloads = 0;
    third().blockReloadTable = [&reloads] { ++reloads; };
    third().textfPassWord->setText("000000");
    submit();
    EXPECT_TRUE(toasted("支付密码错误"));
    // A refusal reloads the table once, just as a success does, but the form stays on stage 3 so
    // the user can try again.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(withdrawal->intBuZhou, 3);
    EXPECT_EQ(third().textfPassWord->text(), "");
    EXPECT_EQ(third().textfPassWord->placeholder(), "请重新输入支付密码");
}

TEST_F(TLFAccountStreamThreeStepViewTest, WithoutAPayPasswordTheBoxIsCoveredAndTheButtonSetsOne)
{
    // One row gives the account status, whether that status means a pay password exists, and the
    // title the button must then have. Statuses 0 and -2 both count as having none; 1 counts as
    // having one.
    struct Row {
        const char* status;
        bool hasPassword;
        const char* button;
    };
    for (auto row :
        { Row { "0", false, "设置密码" }, Row { "-2", false, "设置密码" }, Row { "1", true, "忘记密码?" } }) {
        SCOPED_TRACE(row.status);
        // Set before the form opens, so that the view is built with this status. Every row opens a
        // form of its own.
        TLFUserInfo::shared()->virtualAccountStatus = row.status;
        openWithdrawal("100");
        passStepOne();
        passStepTwo();
        // The cover exists only while there is no password, so the pointer itself is the thing
        // tested.
        EXPECT_EQ(static_cast<bool>(third().btnPasswordCover), !row.hasPassword);
        EXPECT_EQ(third().btnForgetOrSetPWD->titleForState(UIControlState::Normal), row.button);
        clearToasts();
        // With the cover in place a tap on the field must fail. The error text is read only when
        // the tap did fail, since a successful result has no error to give.
        auto tapped = UIDriver::tap(third().textfPassWord);
        EXPECT_EQ(static_cast<bool>(tapped), row.hasPassword) << (tapped ? std::string() : tapped.error().message);
        tap(row.button);
        settle();
        // Both titles lead to the same screen, and its flag tells setting a first password from
        // replacing a forgotten one. The assertion stops the test before a null pointer would be
        // used.
        auto screen = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(navigation->topViewController());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->isSetPayPassword, !row.hasPassword);
    }
}

TEST_F(TLFAccountStreamThreeStepViewTest, OnlyTheLatestCaptchaShowsAndOnlyPathsOfTheHostAreFetched)
{
    std::atomic<int> captchas { 0 }; // Counted on a server thread.
    backEnd.route("POST", WithdrawalPaths::captcha, [&captchas](const RecordedRequest&) {
        ++captchas;
        // The count is raised before it is compared, so the request made on building the page gets
        // the first picture and all later ones the second. The outcome is therefore the same
        // whether or not the cancelled request reached the server.
        return CentreTests::success({ { "photoUrl", captchas == 1 ? "/pictures/first.png" : "/pictures/second.png" } });
    });
    // The reply names a path starting at /pictures, while the picture is served below /mobile: the
    // view puts the path behind the application's base path.
    backEnd.route("GET", "/mobile/pictures/first.png", FakeReply { .contentType = "image/png", .body = onePixelPNG });
    backEnd.route("GET", "/mobile/pictures/second.png", FakeReply { .contentType = "image/png", .body = twoPixelPNG });
    openWithdrawal("100");
    passStepOne();
    passStepTwo();
    // The page asked for one on being built; two quick taps: the first of them is cancelled by the second.
    third().btnChangeCodeClick(anyControl());
    third().btnChangeCodeClick(anyControl());
    settle();
    auto image = third().imgvConfirmCode->image();
    ASSERT_TRUE(image);
    // The two pictures differ in width, so a width of 2 shows that the later one is on display.
    EXPECT_EQ(image->size().width, 2);

    // Taken before the refused paths are tried; the sum must be the same afterwards, which shows
    // that neither picture was fetched again.
    size_t fetched = backEnd.requestsTo("/mobile/pictures/first.png").size()
        + backEnd.requestsTo("/mobile/pictures/second.png").size();
    // Compared with the accepted path at the end, these have two leading slashes, an @ sign, a
    // backslash and no leading slash. The check is called directly and then exercised through a
    // reply carrying the path.
    for (auto* path : { "//evil.example/a.png", "/a@evil.example/b.png", "/pictures\\c.png", "pictures/d.png" }) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(TLFAccountStreamThreeStepView::isCaptchaPath(path));
        backEnd.route("POST", WithdrawalPaths::captcha, CentreTests::success({ { "photoUrl", path } }));
        third().btnChangeCodeClick(anyControl());
        settle();
    }
    EXPECT_EQ(backEnd.requestsTo("/mobile/pictures/first.png").size()
            + backEnd.requestsTo("/mobile/pictures/second.png").size(),
        fetched);
    EXPECT_TRUE(TLFAccountStreamThreeStepView::isCaptchaPath("/pictures/account/checkCode.png"));
}

TEST_F(TLFAccountStreamThreeStepViewTest, TheSecretsGoOverHTTPSWhateverTheSwitchSays)
{
    // Switched off before the form opens, so that every request of the walk is made with the
    // setting off.
    TLBAppInfo::shared()->baseInfo->setIsSupportedHTTPS(false);
    openWithdrawal("100");
    passStepOne();
    passStepTwo();
    submit();
    for (auto* path : { WithdrawalPaths::sendCode, WithdrawalPaths::checkCode, WithdrawalPaths::banks,
             WithdrawalPaths::captcha, WithdrawalPaths::submit }) {
        SCOPED_TRACE(path);
        size_t secure = 0;
        // The fake back end records its secure and plain requests apart, and both lists are
        // searched for the path.
        for (auto& request : backEnd.secure.requests())
            secure += request.path == path ? 1 : 0;
        size_t plain = 0;
        for (auto& request : backEnd.plain.requests())
            plain += request.path == path ? 1 : 0;
        EXPECT_EQ(plain, 0u);
        // Sending the code may be left out by the step helpers, so zero is enough for that path
        // and only the plain count says something about it. The other four must have been
        // requested at least once.
        EXPECT_GE(secure, path == WithdrawalPaths::sendCode ? 0u : 1u);
    }
}
