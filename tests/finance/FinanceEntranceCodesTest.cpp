// The finance menu codes: which destination each code of the two tables opens, and jumps that wait for a login.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/centre/TLMJRHomeEntranceDB.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EntranceCodesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The codes' requests carry the member's number: a guest's, whatever member an earlier test logged in.
        TLFUserInfo::resetForTesting();
        TLFBaseUserInfo::resetForTesting();
        FinanceStandIns::registerNeighbours();
        FinanceStandIns::recordHub();
        FinanceStandIns::recordFamilies();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // The page is the root of the stack, so a stack of two later means exactly one screen was
        // opened above it.
        nav->initWithRootViewController(page);
        window->setRootViewController(nav);
        // The title given here travels with the jumps: it returns as the last part of the expected
        // log lines, as the card list's prop27 and as the centre's referrer.
        dispatcher->initWithVCSuper(page, "金融首页");
        // Comes last, so that nothing recorded while the fixture was built counts as a jump.
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        // Replaced screens outlive the fixture object, so they are put back here for the tests
        // that follow.
        ScreenStandIns::restoreReplaced();
        window->setHidden(true);
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<SBViewController> page { std::make_shared<SBViewController>() };
    Ref<TLMJRHomeEntranceDB> dispatcher { std::make_shared<TLMJRHomeEntranceDB>() };
};

// The entrance table takes its code as text inside an entry object, while the content table takes
// a plain number; the table test therefore converts each code with std::to_string.
Ref<TLMJREntrance> entrance(const std::string& code)
{
    auto made = std::make_shared<TLMJREntrance>();
    made->menuCode = code;
    return made;
}

}

// Each code goes through both tables, and only the first recorded line is compared, so properties
// set after the jump do not matter here. The tables differ at 33, 40, 54 and 56: the order form,
// for example, is 40 as an entrance but 54 as content.
TEST_F(EntranceCodesTest, EachTableHasItsOwnCodes)
{
    // Without a login a code may wait instead of opening, as 38 does in the next test.
    TLFBaseUserInfo::shared()->isLogined = true;
    struct Row {
        long long code;
        const char* entranceOpens;
        const char* contentOpens;
    };
    // Stands for a code that opens nothing: an empty log is turned into an empty string below,
    // which equals this one.
    const char* none = "";
    // The expected text also pins what the jump receives: codes 13, 21 and 55 hand over the page
    // itself, while 34 to 37 hand over its navigation controller.
    std::vector<Row> rows = {
        { 13, "TLMJinRongFManager pushToWenQianDaiHomePage:prop27: <SBViewController> 金融首页",
            "TLMJinRongFManager pushToWenQianDaiHomePage:prop27: <SBViewController> 金融首页" },
        { 21, "TLMJinRongFManager pushToZhongChouHomePage:prop27: <SBViewController> 金融首页",
            "TLMJinRongFManager pushToZhongChouHomePage:prop27: <SBViewController> 金融首页" },
        { 33, none, "TLMJinRongFManager pushJRHomeVCFromNav:Pro27: <SBNavigationController> 金融首页" },
        { 34, "TLMPJFManager pushPJHomeVCFromNav:Pro27: <SBNavigationController> 金融首页",
            "TLMPJFManager pushPJHomeVCFromNav:Pro27: <SBNavigationController> 金融首页" },
        { 35, "TLMP2PFManager pushP2PHomeVCFromNav:Pro27: <SBNavigationController> 金融首页",
            "TLMP2PFManager pushP2PHomeVCFromNav:Pro27: <SBNavigationController> 金融首页" },
        { 36, "TLMGSFManager pushGSHomeVCFromNav:Pro27: <SBNavigationController> 金融首页",
            "TLMGSFManager pushGSHomeVCFromNav:Pro27: <SBNavigationController> 金融首页" },
        { 37, "TLMQHFManager pushQianHeHomeVCFromNav:Pro27: <SBNavigationController> 金融首页",
            "TLMQHFManager pushQianHeHomeVCFromNav:Pro27: <SBNavigationController> 金融首页" },
        { 40, "TLFJRBookFillOrderVC init", none },
        { 54, none, "TLFJRBookFillOrderVC init" },
        { 55, "TLMJinRongFManager pushToJROneWinningHomeVC:prop27: <SBViewController> 金融首页",
            "TLMJinRongFManager pushToJROneWinningHomeVC:prop27: <SBViewController> 金融首页" },
        { 56, "TLMJinRongFManager pushWebViewInteractionJS:url:pageName: <SBViewController> https://gold 金融首页",
            none },
        { 99, none, none },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.code);
        ScreenStandIns::reset();
        auto tapped = entrance(std::to_string(row.code));
        // Every entry carries the address, but only the row for 56 shows it in its expected line.
        tapped->scheme = "https://gold";
        dispatcher->jrHomeVCJumpToSubVCClickEntranceCode(tapped);
        auto heard = ScreenStandIns::log();
        // front() on an empty vector is undefined, so the empty log is handled first.
        EXPECT_EQ(heard.empty() ? std::string() : heard.front(), row.entranceOpens);
        ScreenStandIns::reset();
        dispatcher->JumpToSubVCClickCMSCode(row.code);
        heard = ScreenStandIns::log();
        EXPECT_EQ(heard.empty() ? std::string() : heard.front(), row.contentOpens);
    }
}

// Logged out, code 38 is parked in enumJump and opens nothing. The login callback then opens the
// centre and sets enumJump back to None.
TEST_F(EntranceCodesTest, MyFinanceWaitsForTheLoginAndOpensOnce)
{
    TLFBaseUserInfo::shared()->isLogined = false;
    dispatcher->jrHomeVCJumpToSubVCClickEntranceCode(entrance("38"));
    EXPECT_EQ(dispatcher->enumJump, TLMJRHomeEntranceDB::PendingJump::MyFinance);
    EXPECT_TRUE(ScreenStandIns::log().empty());

    TLFBaseUserInfo::shared()->isLogined = true;
    dispatcher->tldOp_loginSuccessAndWillDismiss();
    // The repeated callback finds no pending jump left, so the stack stays at two: the root page
    // and one centre.
    dispatcher->tldOp_loginSuccessAndWillDismiss();
    EXPECT_EQ(dispatcher->enumJump, TLMJRHomeEntranceDB::PendingJump::None);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(FinanceStandIns::describeTopCentre(nav), "centre on tab 4, referrer 金融首页");
}

// jumpWQDCharge() asks a local fake server for the wallet summary, and the reply decides what
// happens: state 2 opens the card list, state 1 raises an offer to open an account, and a 500
// shows a message on the page.
TEST_F(EntranceCodesTest, TheWalletChargeEntryIsGatedOnTheWalletState)
{
    // The real list gives way to a recording one here: this test is about what the dispatcher opens.
    ScreenStandIns::replaceScreen("TLFWQDCardListVC", { "enumCardList", "prop27" });
    // The destructor puts the screen back even when a failed ASSERT leaves the test early.
    struct Restore {
        ~Restore() { ScreenStandIns::restoreReplaced(); }
    } restore;
    TLFBaseUserInfo::shared()->isLogined = true;
    FakeBackEnd backEnd;
    ASSERT_TRUE(backEnd.start());
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", backEnd.baseURL());
    // The server's handler reads these two by reference while the test changes them between jumps,
    // hence the shared wrapper and the atomic.
    ServerShared<Json> summary;
    std::atomic<bool> failing = false;
    backEnd.routeOthers([&](const RecordedRequest&) {
        if (failing)
            return FakeReply { .status = 500, .body = "" };
        return FakeReply { .body = Json { { "isSuccess", "Y" },
                               { "encReqInfo", *TLJRPublicUnit::getJRRequestEncryptStr(summary.get().dump()) } }
                                       .dump() };
    });
    // True only if the network settled and this jump sent a request of its own. A jump that asked
    // nothing stops the test instead of being judged by an earlier reply.
    auto sent = [&] {
        auto count = backEnd.requestCount();
        dispatcher->jumpWQDCharge();
        return TestSupport::settleNetwork() && backEnd.requestCount() > count;
    };

    summary = Json { { "wqdStat", "2" } };
    ASSERT_TRUE(sent());
    TestSupport::runUntil([] { return !ScreenStandIns::log().empty(); });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLFWQDCardListVC init", "TLFWQDCardListVC.enumCardList=1", "TLFWQDCardListVC.prop27=金融首页" }));
    // The sealed request opens with the same call that opens replies. userNo is empty although
    // isLogined is true, because SetUp reset the member.
    auto body = Json::parse(backEnd.requests().back().body);
    EXPECT_EQ(TLJRPublicUnit::getJRResponseDecryptAES(body["encReqInfo"]),
        (Json { { "reqType", "P100000011" }, { "systemNo", "0002" }, { "userNo", "" }, { "version", "3.0" } }));

    summary = Json { { "wqdStat", "1" } };
    ASSERT_TRUE(sent());
    TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; });
    auto offer = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->message, "您还不是稳钱袋用户，是否现在去开户？");
    EXPECT_EQ(offer->tag, TLMJRHomeEntranceDB::walletOfferAlertTag);
    // Closes the offer so that it does not stay over the page during the error step.
    offer->dismissWithClickedButtonIndex(0, false);

    // A server error is an answer that came: the page says so, not that the network failed. Back on the page from the
    // card list first.
    nav->popToRootViewControllerAnimated(false);
    failing = true;
    ASSERT_TRUE(sent());
    EXPECT_TRUE(TestSupport::runUntil([&] {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), "服务器开小差儿了，请稍后再试") != texts.end();
    }));
    // The handler uses summary and failing, which go out of scope before backEnd does, so the
    // server is stopped first.
    backEnd.stop();
}
