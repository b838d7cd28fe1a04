/*
 * Checks that opening a telephone URL first puts up an alert, and that a call is placed when its
 * call button is tapped. The URL counts as opened at once, whatever the answer, while placed calls
 * are kept in a separate list.
 */
#include "platform/ui/CallConfirmation.h"

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"

#include <gtest/gtest.h>

TEST(CallConfirmation, ATelephoneURLIsHandedOverAndDialledOnlyAfterCall)
{
    auto application = UIApplication::sharedApplication();
    EXPECT_TRUE(application->openURL("tel://010%2012345678"));
    EXPECT_EQ(application->openedURLs(), (std::vector<std::string> { "tel://010%2012345678" }));
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_NE(alert, nullptr);
    // The title shows the number without its scheme and with %20 decoded to a space.
    EXPECT_EQ(alert->alertTitle(), "010 12345678");
    EXPECT_EQ(alert->alertButtonTitles(), (std::vector<std::string> { "取消", "呼叫" }));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消"));
    EXPECT_TRUE(application->placedCalls().empty());
    EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr);

    EXPECT_TRUE(application->openURL("telprompt://4008208820"));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("呼叫"));
    // The placed call keeps the whole URL, scheme included.
    EXPECT_EQ(application->placedCalls(), (std::vector<std::string> { "telprompt://4008208820" }));

    // Other schemes are handed over as before, without a question.
    EXPECT_TRUE(application->openURL("https://m.example/"));
    EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr);
}
