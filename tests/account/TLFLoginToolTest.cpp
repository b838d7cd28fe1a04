#include "src/account/TLFLoginTool.h"

#include "src/account/TLDLoginViewDelegate.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& loginToolLog()
{
    static std::vector<std::string> log;
    return log;
}

// A delegate that answers only the success call.
class LoginToolSuccessOnlyDelegate final : public NSObject {
    TULO_OBJECT(LoginToolSuccessOnlyDelegate, NSObject)
};

// A delegate that answers both outcome calls.
class LoginToolFullDelegate final : public NSObject {
    TULO_OBJECT(LoginToolFullDelegate, NSObject)
};

const bool loginToolStandInsInstalled = [] {
    auto recording = [](std::string entry) {
        // The entry is captured by copy because the returned method outlives this call.
        return [entry](NSObject&, const Values&) -> Value {
            loginToolLog().push_back(entry);
            return {};
        };
    };
    // No cancel method is registered here, and that absence is what the "answers success only,
    // cancelled" case relies on.
    ClassInfo successOnly;
    successOnly.name = "LoginToolSuccessOnlyDelegate";
    successOnly.superclassName = "NSObject";
    successOnly.instanceMethods.emplace("tldOp_loginSuccessAndWillDismiss", recording("success"));
    ClassRegistry::shared().replaceForTesting(std::move(successOnly));
    ClassInfo full;
    full.name = "LoginToolFullDelegate";
    full.superclassName = "NSObject";
    full.instanceMethods.emplace("tldOp_loginSuccessAndWillDismiss", recording("success"));
    full.instanceMethods.emplace("tldOp_noLoginAndCancel", recording("cancel"));
    ClassRegistry::shared().replaceForTesting(std::move(full));
    return true;
}();

class TLFLoginToolTest : public AccountTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loginToolStandInsInstalled);
        AccountTest::SetUp();
        loginToolLog().clear();
    }

    // The sheet presented over the screen, through its own navigation controller.
    Ref<TLFLoginVC> presentedSheet() const
    {
        auto navigation = std::dynamic_pointer_cast<SBNavigationController>(screen->presentedViewController());
        // A sheet counts only as the sole controller of its navigation; otherwise the result is
        // null and the calling test stops at its assertion.
        if (!navigation || navigation->viewControllers().size() != 1)
            return nullptr;
        return std::dynamic_pointer_cast<TLFLoginVC>(navigation->viewControllers().front());
    }
};

TEST_F(TLFLoginToolTest, CallByNamePresentsTheSheetWithTheDelegateAndRunsTheCompletionOncePresented)
{
    auto delegate = std::make_shared<LoginToolFullDelegate>();
    int completions = 0;
    Value::Callback completion = [&completions](const Values&) {
        ++completions;
        return Value();
    };

    auto answer
        = ClassRegistry::shared().perform("TLFLoginTool", "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
            { Value(screen), Value(delegate), Json { { "page", "cart" } }, Value(completion) });

    auto sheet = presentedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(answer.object(), sheet);
    EXPECT_EQ(sheet->delLogin.lock(), delegate);
    // The sheet is already in place, but the completion has to wait for the transition to end.
    EXPECT_EQ(completions, 0);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(completions, 1);
}

TEST_F(TLFLoginToolTest, WithoutADelegateOrCompletionTheSheetIsStillShown)
{
    // As the app delegate and the web page screen call it: no tracking data.
    auto answer = ClassRegistry::shared().perform("TLFLoginTool",
        "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:", { Value(screen), Value(), Value() });
    // Only three arguments were passed for the four parts of the selector, so a completion left
    // off altogether must be accepted as well as an empty delegate.
    auto sheet = presentedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(answer.object(), sheet);
    EXPECT_EQ(sheet->delLogin.lock(), nullptr);
    UIViewController::finishTransitionsInFlight();
}

TEST_F(TLFLoginToolTest, AnythingButAScreenShowsNothing)
{
    bool completed = false;
    Value::Callback completion = [&completed](const Values&) {
        completed = true;
        return Value();
    };
    // Nothing at all, an object that is no screen, and a text: the three ways the first argument
    // can fail to be a view controller.
    for (auto current : { Value(), Value(std::make_shared<NSObject>()), Value("screen") }) {
        for (auto selector : { "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
                 "toLoginVCWithCurrentVC:andDicMaiMa:loginSuccessBlock:" }) {
            auto answer = ClassRegistry::shared().perform(
                "TLFLoginTool", selector, { current, Value(), Value(), Value(completion) });
            EXPECT_TRUE(answer.isNothing()) << selector;
        }
    }
    // A sheet or completion still pending would come through here, so the checks below cannot pass
    // just by being early.
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_FALSE(completed);
}

TEST_F(TLFLoginToolTest, TheSuccessBlockReachesTheSheet)
{
    int successes = 0;
    Value::Callback block = [&successes](const Values&) {
        ++successes;
        return Value();
    };
    auto answer = ClassRegistry::shared().perform(
        "TLFLoginTool", "toLoginVCWithCurrentVC:andDicMaiMa:loginSuccessBlock:", { Value(screen), Value(), block });

    auto sheet = presentedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(answer.object(), sheet);
    EXPECT_EQ(sheet->delLogin.lock(), nullptr);
    // The block was given as a registry callback and is kept by the sheet as a plain callable.
    // Testing it first avoids calling an empty one.
    ASSERT_TRUE(sheet->loginSuccessBlock);
    EXPECT_EQ(successes, 0);
    sheet->loginSuccessBlock();
    EXPECT_EQ(successes, 1);
}

TEST_F(TLFLoginToolTest, AScreenAlreadyPresentingIsLeftAlone)
{
    auto other = std::make_shared<UIViewController>();
    screen->presentViewController(other, false);
    // The first presentation must be complete, so that the refusal comes from the screen being
    // occupied and not from a running transition.
    UIViewController::finishTransitionsInFlight();
    ClassRegistry::shared().perform("TLFLoginTool",
        "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:", { Value(screen), Value(), Value(), Value() });
    EXPECT_EQ(screen->presentedViewController(), other);
}

TEST_F(TLFLoginToolTest, TheDelegateHearsOnceWhenTheSheetIsReleased)
{
    auto delegate = std::make_shared<LoginToolFullDelegate>();
    // The weak reference outlives the inner scope, whose end drops the test's own hold on the
    // sheet.
    WeakRef<TLFLoginVC> weakSheet;
    {
        TLFLoginTool::toLoginVCWithCurrentVC(screen, delegate, Json(), nullptr);
        UIViewController::finishTransitionsInFlight();
        auto sheet = presentedSheet();
        ASSERT_NE(sheet, nullptr);
        weakSheet = sheet;
        sheet->closeSheet();
        UIViewController::finishTransitionsInFlight();
        Clock::advance(1);
        // Closing the sheet reports nothing while the local variable still keeps it alive, even a
        // second later. The report comes with the release.
        EXPECT_TRUE(loginToolLog().empty());
    }
    EXPECT_TRUE(weakSheet.expired());
    // Nobody logged in during this test, so the release is heard as a cancel, and exactly once.
    EXPECT_EQ(loginToolLog(), std::vector<std::string> { "cancel" });
}

TEST(TLDLoginViewDelegateTest, TheLoginStateAtDismissalDecidesWhatTheDelegateHears)
{
    struct Case {
        const char* name;
        Ref<NSObject> delegate;
        bool loggedIn;
        std::vector<std::string> heard;
    };
    // The list of calls heard also gives the expected result: reportDismissal returns true just
    // where the list is not empty. A logged-in user with a plain NSObject as delegate therefore
    // expects false and an empty log.
    const Case cases[] = {
        { "logged in", std::make_shared<LoginToolFullDelegate>(), true, { "success" } },
        { "cancelled", std::make_shared<LoginToolFullDelegate>(), false, { "cancel" } },
        { "answers success only, logged in", std::make_shared<LoginToolSuccessOnlyDelegate>(), true, { "success" } },
        { "answers success only, cancelled", std::make_shared<LoginToolSuccessOnlyDelegate>(), false, {} },
        { "answers nothing", std::make_shared<NSObject>(), true, {} },
        { "gone", nullptr, true, {} },
    };
    ASSERT_TRUE(loginToolStandInsInstalled);
    for (const auto& each : cases) {
        // The login state is shared by the whole process, so it is reset before each case and once
        // more after the loop, to leave no login behind for other tests.
        TLFBaseUserInfo::resetForTesting();
        TLFBaseUserInfo::shared()->isLogined = each.loggedIn;
        loginToolLog().clear();
        EXPECT_EQ(TLDLoginViewDelegate::reportDismissal(each.delegate), !each.heard.empty()) << each.name;
        EXPECT_EQ(loginToolLog(), each.heard) << each.name;
    }
    TLFBaseUserInfo::resetForTesting();
}

}
