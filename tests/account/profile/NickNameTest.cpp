/*
 * Drives the nickname screen against a scripted back end and checks which names are sent, what the
 * user is told and what is stored. A test sets up the route first, open() then puts the page on a
 * navigation stack, and confirm() fills in a name and calls the button's handler directly. Results
 * are read from the recorded requests, the window's toasts, TLFUserInfo and the controller on top
 * of the stack.
 */
#include "src/account/TLFUserInfo.h"
#include "src/account/profile/TLFMTNiChengVC.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ServerShared.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* nickNamePath = "/mobile/profile/modifyUserInfo.jsp";

class NickNameTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
    }

    void open()
    {
        // A plain controller lies below the page, so leaving the page after a success shows as a
        // different top controller.
        navigation = AccountScreens::showInNavigation(window, { std::make_shared<UIViewController>() });
        page = std::make_shared<TLFMTNiChengVC>();
        navigation->pushViewController(page, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }

    void confirm(const std::string& text)
    {
        // The page has to be pushed and laid out before this runs. A failed ASSERT returns from
        // this helper only; the calling test goes on.
        ASSERT_TRUE(page->cellNiCheng);
        page->cellNiCheng->textfNiCheng->setText(text);
        UIControl sender;
        page->btnClickConfirm(sender);
        CentreTests::settle();
    }

    CentreBackEnd backEnd;
    Ref<UINavigationController> navigation;
    Ref<TLFMTNiChengVC> page;
};

}

TEST_F(NickNameTest, LengthCountsGB18030BytesWithoutSpaces)
{
    backEnd.route("POST", nickNamePath, CentreTests::success());
    open();
    struct Case {
        std::string name;
        size_t length;
        bool isSent;
    };
    // Each Chinese character here counts as two bytes: 途洛 gives 4, the shortest length sent, ten
    // characters give 20, the longest, and an eleventh gives 22. Counted as UTF-8, 途洛 would give 6
    // and the ten 30. "a b c d" loses its three spaces and counts 4.
    const Case cases[] = {
        { "ab", 2, false },
        { "abcd", 4, true },
        { "a b c d", 4, true },
        { "途洛", 4, true },
        { "途洛在线途洛在线途洛", 20, true },
        { "途洛在线途洛在线途洛在", 22, false },
        { "", 0, false },
        { "abcdefghijklmnopqrstu", 21, false },
    };
    for (auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(TLFMTNiChengVC::nickNameLength(item.name), item.length);
        auto before = backEnd.requestsTo(nickNamePath).size();
        // A name that was sent succeeds and takes its page off the stack, so the next case needs a
        // new one. A refused name leaves the page in place for reuse.
        if (navigation->topViewController() != page) {
            page = std::make_shared<TLFMTNiChengVC>();
            navigation->pushViewController(page, false);
            UIViewController::finishTransitionsInFlight();
            window->layoutIfNeeded();
        }
        confirm(item.name);
        EXPECT_EQ(backEnd.requestsTo(nickNamePath).size(), before + (item.isSent ? 1 : 0));
        if (item.isSent) {
            // The name goes as typed, spaces included.
            EXPECT_EQ(backEnd.lastBodyTo(nickNamePath), (Json { { "fieldFlag", "1" }, { "fieldValue", item.name } }));
        } else {
            EXPECT_TRUE(AccountScreens::hasToast(window, "请输入4-20个字符"));
            EXPECT_TRUE(page->cellNiCheng->textfNiCheng->isFirstResponder());
        }
    }
}

TEST_F(NickNameTest, ATakenNameSaysSoOtherRefusalsAreSilentNoAnswerIsToldAndSuccessStoresIt)
{
    ServerShared<std::string> failCode { "E002" };
    std::atomic<bool> succeeds = false;
    std::atomic<bool> drops = false;
    backEnd.route("POST", nickNamePath, [&](const RecordedRequest&) {
        if (drops)
            return FakeReply { .dropsConnection = true };
        if (succeeds)
            return FakeReply { .body = Json { { "isSuccess", "Y" } }.dump() };
        return FakeReply { .body
            = Json { { "isSuccess", "N" }, { "failReason", "昵称已被使用" }, { "failCode", failCode.get() } }.dump() };
    });
    open();
    confirm("途洛达人");
    // The toast is the screen's own wording for E002, not the failReason in the reply.
    EXPECT_EQ(AccountScreens::toasts(window), (std::vector<std::string> { "昵称被占用" }));
    EXPECT_EQ(navigation->topViewController(), page);

    failCode = "E001";
    auto before = AccountScreens::toasts(window).size();
    confirm("途洛达人");
    EXPECT_EQ(AccountScreens::toasts(window).size(), before);
    EXPECT_TRUE(TLFUserInfo::shared()->userNikeName.empty());

    drops = true;
    confirm("途洛达人");
    EXPECT_EQ(AccountScreens::toasts(window).back(), "网络请求失败,请检查你的网络");
    EXPECT_EQ(navigation->topViewController(), page);
    // The handler tests drops before succeeds, so leaving it set would cut off the success below
    // as well.
    drops = false;

    succeeds = true;
    confirm("途洛 小号");
    EXPECT_EQ(TLFUserInfo::shared()->userNikeName, "途洛 小号");
    EXPECT_NE(navigation->topViewController(), page);
}

// While a new name is on its way, a second "确认" sends nothing; once it has ended the screen sends again.
TEST_F(NickNameTest, ASecondConfirmWhileTheFirstIsOnItsWaySendsNothing)
{
    // A refusal keeps the page on the stack, so the same page can confirm again at the end.
    backEnd.route("POST", nickNamePath,
        FakeReply { .body = Json { { "isSuccess", "N" }, { "failCode", "E001" } }.dump(), .isHeld = true });
    open();
    ASSERT_TRUE(page->cellNiCheng);
    page->cellNiCheng->textfNiCheng->setText("途洛达人");
    UIControl sender;
    page->btnClickConfirm(sender);
    // The first request must have arrived, and be held, before the second tap; otherwise the tap
    // might not fall inside the wait it is meant to test.
    ASSERT_TRUE(waitFor([&] { return backEnd.requestsTo(nickNamePath).size() == 1; }));
    page->btnClickConfirm(sender);
    backEnd.plain.releaseHeldReplies();
    backEnd.secure.releaseHeldReplies();
    CentreTests::settle();
    EXPECT_EQ(backEnd.requestsTo(nickNamePath).size(), 1u);
    EXPECT_FALSE(page->sendGuard.isHeld());
    page->btnClickConfirm(sender);
    EXPECT_TRUE(waitFor([&] { return backEnd.requestsTo(nickNamePath).size() == 2; }));
    backEnd.plain.releaseHeldReplies();
    backEnd.secure.releaseHeldReplies();
    CentreTests::settle();
}
