// The buy check and the family dispatch of a product list, the order check the cashier sends before paying, and
// finance requests whose envelope could not be built. The service is the demo store's, or a loopback one where a
// reply the demo never gives is needed.

#include "demo/store/routes/FinanceRoutes.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLFJROrderCheckRequest.h"
#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJROrderCheckModel.h"
#include "src/finance/centre/TLMJRPackageDB.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The family screens record what the list hands them; the P2P and fixed-income ones, which the program links,
// are recorded in place of the real screens until the test ends.
struct FamilyScreens {
    FamilyScreens()
    {
        for (const char* name : { "TLFPJXiangQingVC", "TLFPJFillOrderVC", "TLFP2PGaiShuVC", "TLFP2PFillOrderVC",
                 "TLFGuShouGaiShuVC", "TLFGSFillOrderVC" })
            ScreenStandIns::replaceScreen(name, { "strPackageNo", "prop27" });
        // Empties the log, so that the first entry a test reads comes from its own actions.
        ScreenStandIns::reset();
    }
    ~FamilyScreens() { ScreenStandIns::restoreReplaced(); }
};

// Builds a row the way the list does, from reply fields through toSelf. It starts open ("05",
// 5,000.00 left, 50 sold), values that all differ from the sold-out answer, so an update in place
// shows in each of the three.
Ref<TLMJRPackageInf> product(const std::string& packageNo, const std::string& packageType)
{
    auto made = std::make_shared<TLMJRPackageInf>();
    made->toSelf({ { "packageNo", packageNo }, { "packageType", packageType }, { "packageStat", "05" },
        { "leftAmount", "5,000.00" }, { "soldPro", "50" } });
    return made;
}

// A list screen in a window, owning its buy check.
struct ListScreen {
    // The screen has to be in a visible window before a check runs, because shows() reads messages
    // from that window and the opened screens are pushed on nav.
    ListScreen()
    {
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(screen);
        window->setRootViewController(nav);
        db->initWithVC(screen);
        // Handed on to the opened screen as prop27, which is why the expected logs repeat this
        // text.
        db->strPageName = "理财列表";
    }
    // Hidden at the end so that the window and what it shows do not stay on screen for the next
    // test.
    ~ListScreen() { window->setHidden(true); }

    // Matches a whole visible text, not a part of one.
    bool shows(const std::string& text) const
    {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<SBViewController> screen { std::make_shared<SBViewController>() };
    Ref<TLMJRPackageDB> db { std::make_shared<TLMJRPackageDB>() };
};

}

TEST(TLMJRPackageDB, EachFamilyOpensItsOwnDetail)
{
    FamilyScreens screens;
    ListScreen list;
    // Five families are tried but three open a screen: 030 and 060 must leave no log entry and
    // push nothing.
    for (const char* family : { "010", "020", "030", "040", "060" })
        list.db->jumpToPackageDetailPageWithInf(product(std::string("N") + family, family), list.screen);
    // Crowdfunding and QianHe products open nothing.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPJXiangQingVC init", "TLFPJXiangQingVC.strPackageNo=N010",
            "TLFPJXiangQingVC.prop27=理财列表", "TLFP2PGaiShuVC init", "TLFP2PGaiShuVC.strPackageNo=N020",
            "TLFP2PGaiShuVC.prop27=理财列表", "TLFGuShouGaiShuVC init", "TLFGuShouGaiShuVC.strPackageNo=N040",
            "TLFGuShouGaiShuVC.prop27=理财列表" }));
    // The root list screen plus the details of 010, 020 and 040.
    EXPECT_EQ(list.nav->viewControllers().size(), 4u);
    EXPECT_EQ(TLMJRPackageInf::stateWording("A1"), "还有机会");
    // A state without wording of its own falls back to the "ended" text.
    EXPECT_EQ(TLMJRPackageInf::stateWording("99"), "已结束");
}

namespace {

// Logs in the demo member and records the family screens around each test, so that the log and the
// store's received lines hold just what the test itself caused.
class FinanceBuyCheckTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        screens.emplace();
        ASSERT_TRUE(logIn("tulo_demo"));
        // The finance requests send this number as userNo, and the store compares it with the
        // logged-in member.
        TLFUserInfo::shared()->profileID = "D100000001";
        // Drops the lines the login left, otherwise a test that expects one received line would
        // count those too.
        store->takeReceivedLines();
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp, the real screens coming back before the store run
        // ends.
        screens.reset();
        DemoStoreRunTest::TearDown();
    }

    // Optional so that the replacement begins and ends with SetUp and TearDown rather than with
    // the life of the fixture object.
    std::optional<FamilyScreens> screens;

    // Runs the check and waits until the store has answered and the answer was handled.
    std::vector<std::string> check(ListScreen& list, const Ref<TLMJRPackageInf>& checked)
    {
        std::vector<std::string> heard;
        list.db->reqCheckBuy(checked, [&heard](const Ref<TLMJRPackageInf>& updated) {
            heard.push_back(updated->packageStat + " " + updated->leftAmount + " " + updated->soldPro);
        });
        // The callback writes to a local by reference, so the answer must have been handled before
        // this returns. An empty result means that the row was not updated, not that the check
        // failed.
        TestSupport::settleNetwork();
        return heard;
    }
};

}

TEST_F(FinanceBuyCheckTest, AnOpenProductGoesToItsFillOrderAndASoldOutOneIsStampedInPlace)
{
    ListScreen list;
    // For an open product the check moves on to the fill order and leaves the row's callback
    // uncalled.
    EXPECT_TRUE(check(list, product("P2P20260002", "020")).empty());
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFP2PFillOrderVC init", "TLFP2PFillOrderVC.strPackageNo=P2P20260002",
            "TLFP2PFillOrderVC.prop27=理财列表" }));
    // The store's log shows what was asked, the signature masked.
    auto lines = store->takeReceivedLines();
    ASSERT_EQ(lines.size(), 1u);
    // The keys stand in alphabetical order, as the JSON library writes them, and the text stops
    // before the closing brace, so a field sorted after reqType would not break the match.
    EXPECT_NE(lines[0].find(R"("encReqInfo":{"packageNo":"P2P20260002","packageType":"020","reqType":"P800000003")"),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(R"("sign":"***")"), std::string::npos);

    // Back on the list from the fill order.
    list.nav->popToRootViewControllerAnimated(false);
    // Clears the fill order's entries, or the empty-log check below would fail on the first half
    // of the test.
    ScreenStandIns::reset();
    auto soldOut = product("PJ20260008", "010");
    // State, left amount and sold share after the answer: "05 5,000.00 50" has become "06 0.00
    // 100".
    EXPECT_EQ(check(list, soldOut), (std::vector<std::string> { "06 0.00 100" }));
    // Read from the object the test made, which proves that the check changed the list's own row
    // and not a copy.
    EXPECT_EQ(soldOut->packageStat, "06");
    EXPECT_TRUE(list.shows("该产品已售罄"));
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(FinanceBuyCheckTest, AFailureWithoutAReplyStillSaysWhy)
{
    // Points the finance host at a loopback port where no server is expected, so the call ends
    // without a reply. The login in SetUp is already done by then.
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", "http://127.0.0.1:9");
    ListScreen list;
    EXPECT_TRUE(check(list, product("P2P20260002", "020")).empty());
    EXPECT_TRUE(list.shows("网络请求失败,请检查你的网络"));
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(FinanceBuyCheckTest, TheOrderCheckOpensTheCashierRequestInside)
{
    struct Row {
        std::string orderNo;
        const char* failType;
        const char* orderMoney;
    };
    // Both orders count as a successful request. Whether the order can be paid is told by failType
    // inside the answer, so a caller must read it and not rely on the success callback.
    for (auto row : std::vector<Row> { { DemoFinance::seededNumber("JR201612180001"), "1", "1000.00" },
             { DemoFinance::seededNumber("JR201612180090"), "2", "500.00" } }) {
        SCOPED_TRACE(row.orderNo);
        auto request = std::make_shared<TLFJROrderCheckRequest>();
        request->strOrderNo = row.orderNo;
        request->strOrderType = "31";
        // Three states are needed: still empty means no answer yet, which is what the wait below
        // looks for, while false is an answer that failed.
        std::optional<bool> succeeded;
        request->reqVirtualWithView(
            nullptr, 0, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        ASSERT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        ASSERT_TRUE(*succeeded);
        ASSERT_TRUE(request->modelOrderCheck && request->modelOrderInf);
        EXPECT_EQ(request->modelOrderCheck->failType, row.failType);
        EXPECT_EQ(request->modelOrderInf->siteAccount, "TULOJR0001");
        EXPECT_EQ(request->modelOrderInf->orderNo, row.orderNo);
        EXPECT_EQ(request->modelOrderInf->orderMoney, row.orderMoney);
        // Comes from the profileID set in SetUp.
        EXPECT_EQ(request->modelOrderInf->userNo, "D100000001");
    }

    // An order without a number is asked with an empty one; the inner version is the check's own.
    auto request = std::make_shared<TLFJROrderCheckRequest>();
    // The envelope is built but not sent, so the test can open it itself.
    auto envelope = request->getDicParam();
    EXPECT_EQ(envelope["version"], "3.0");
    // The helper that opens replies opens this request too, since both directions are sealed
    // alike. The comparison takes the whole object, so an added inner field fails here as well as
    // a changed one.
    EXPECT_EQ(TLJRPublicUnit::getJRResponseDecryptAES(envelope["encReqInfo"]),
        (Json { { "orderNo", "" }, { "reqType", "P200000015" }, { "userNo", "D100000001" }, { "version", "0.2" } }));
}

// The demo store gives no such answers, so a loopback server supplies them and the test decides
// state, refusal and text on its own.
TEST(TLMJRPackageDB, OnlyAnOpenAnswerOpensTheFillOrderAndOnlyAStockRefusalUpdatesTheRow)
{
    FamilyScreens screens;
    FakeBackEnd backEnd;
    ASSERT_TRUE(backEnd.start());
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", backEnd.baseURL());
    ServerShared<Json> reply;
    // The handler reads reply when a request arrives, so assigning a new value between two checks
    // changes the next answer without a new route.
    backEnd.routeOthers([&reply](const RecordedRequest&) { return FakeReply { .body = reply.get().dump() }; });
    // Replies are sealed with the request helper, so that the check can open them as it would the
    // service's own.
    auto sealed = [](const Json& data) { return *TLJRPublicUnit::getJRRequestEncryptStr(data.dump()); };
    ListScreen list;
    std::vector<std::string> heard;
    auto check = [&] {
        // A fresh product each time, starting at "05", so that no check sees the state an earlier
        // one left.
        list.db->reqCheckBuy(product("N1", "040"),
            [&heard](const Ref<TLMJRPackageInf>& updated) { heard.push_back(updated->packageStat); });
        TestSupport::settleNetwork();
    };

    // A successful answer with a state other than open: no fill order and no update of the row.
    reply = Json { { "isSuccess", "Y" }, { "encReqInfo", sealed({ { "packageStat", "A1" } }) } };
    check();
    // A refusal that carries "06" but failType "2". The state alone must not update the row; the
    // service's text is shown instead.
    reply = Json { { "isSuccess", "N" }, { "resDesc", "稍后再试" },
        { "encReqInfo", sealed({ { "packageStat", "06" }, { "failType", "2" } }) } };
    check();
    EXPECT_TRUE(list.shows("稍后再试"));
    // heard and the log have been gathering since the first check, so these two lines cover both
    // answers.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(ScreenStandIns::log().empty());

    reply = Json { { "isSuccess", "Y" }, { "encReqInfo", sealed({ { "packageStat", "05" } }) } };
    check();
    // The log was still empty before this check, so its first entry belongs to the 040 family's
    // fill order.
    EXPECT_EQ(ScreenStandIns::log().front(), "TLFGSFillOrderVC init");
    backEnd.stop();
}

namespace {

// A finance request whose envelope could not be built.
class UnsealedRequest final : public TLJRBaseRequest {
    TULO_OBJECT(UnsealedRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override { return TLJRPublicUnit::servicesURL(); }
    // An array is not the set of named fields an envelope is made from, so the helper gives no
    // envelope. The address above is the real one, which leaves the missing envelope as the sole
    // reason not to send.
    Json getDicParam() override { return TLJRPublicUnit::getJRRequestEncryptDict(Json::array()); }
};

}

TEST_F(FinanceBuyCheckTest, NoEnvelopeIsNeverSent)
{
    auto request = std::make_shared<UnsealedRequest>();
    std::vector<std::string> heard;
    // The queued way of sending and the direct one further down are separate paths, and each has
    // to report the failure itself.
    request->reqSuccess([&](TLBaseDataRequest&, long long) { heard.push_back("queued success"); },
        [&](TLBaseDataRequest&, long long) { heard.push_back("queued failure"); }, nullptr);
    // Waits for the queued answer before starting the direct call, so the order of the two entries
    // is fixed.
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.size() == 1; }));
    request->reqVirtualWithView(
        nullptr, 0, [&](TLBaseDataRequest&) { heard.push_back("direct success"); },
        [&](TLBaseDataRequest&) { heard.push_back("direct failure"); });
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.size() == 2; }));
    // Gives a late second callback or a stray request time to appear before the final checks.
    TestSupport::settleNetwork();
    EXPECT_EQ(heard, (std::vector<std::string> { "queued failure", "direct failure" }));
    EXPECT_TRUE(store->takeReceivedLines().empty());
}

namespace {

// A finance call as the app sends it, or with its envelope changed on the way.
class TamperedRequest final : public TLJRBaseRequest {
    TULO_OBJECT(TamperedRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override { return TLJRPublicUnit::servicesURL(); }
    Json getDicParam() override
    {
        // The change is made after the envelope was built and signed, so an altered field no
        // longer agrees with the signature.
        auto envelope = TLJRPublicUnit::getJRRequestEncryptDict(params);
        if (tamper)
            tamper(envelope);
        return envelope;
    }

    Json params;
    std::function<void(Json&)> tamper;
};

}

TEST_F(FinanceBuyCheckTest, TheDemoServiceChecksTheEnvelopeAndTheMember)
{
    // Sends one request and joins isSuccess, resDesc and the inner wqdStat with spaces. An empty
    // part keeps its space: "Y  2" is a success without a text, and a refusal ends in a space
    // because it has no wqdStat.
    auto ask = [](const Json& params, std::function<void(Json&)> tamper = nullptr) {
        auto request = std::make_shared<TamperedRequest>();
        request->params = params;
        request->tamper = std::move(tamper);
        request->setIsNotShowToastView(true);
        bool ended = false;
        request->reqVirtualWithView(
            nullptr, 0, [&](TLBaseDataRequest&) { ended = true; }, [&](TLBaseDataRequest&) { ended = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return ended; }));
        auto& reply = request->idHandleredResult;
        // A refusal may lack encReqInfo; the null used in its place does not open to an object,
        // which leaves the last part empty.
        auto opened = TLJRPublicUnit::getJRResponseDecryptAES(reply.value("encReqInfo", Json()));
        return reply.value("isSuccess", std::string()) + " " + reply.value("resDesc", std::string()) + " "
            + (opened.is_object() ? opened.value("wqdStat", std::string()) : std::string());
    };
    Json summary { { "reqType", "P100000011" }, { "userNo", "D100000001" } };
    EXPECT_EQ(ask(summary), "Y  2");
    // reqTime is covered by the signature, so a new time under the old signature is refused just
    // like a wrong signature.
    EXPECT_EQ(ask(summary, [](Json& envelope) { envelope["reqTime"] = "1.000000"; }), "N 签名错误 ");
    EXPECT_EQ(ask(summary, [](Json& envelope) { envelope["sign"] = "0"; }), "N 签名错误 ");
    // Correctly sealed, but for a member other than the logged-in one. The same request succeeds
    // below once tulo_fresh has logged in, so it is the login that decides.
    EXPECT_EQ(ask({ { "reqType", "P100000011" }, { "userNo", "D100000002" } }), "N 请重新登录 ");

    // The second member has no wallet.
    ASSERT_TRUE(logIn("tulo_fresh"));
    EXPECT_EQ(ask({ { "reqType", "P100000011" }, { "userNo", "D100000002" } }), "Y  0");
}
