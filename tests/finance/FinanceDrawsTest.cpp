// The one-yuan draws: the check and detail loaders, the pay-success and trace requests, the goods card, the buy
// pop-up, the featured page's strip, the draw tab and the pay-success page, against a loopback finance service.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLCJRCategaryV.h"
#include "src/finance/centre/TLJRNumTextField.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/draws/TLCJRHomeOneWCell.h"
#include "src/finance/draws/TLCJROneWGoodCell.h"
#include "src/finance/draws/TLCOneWGoodInfView.h"
#include "src/finance/draws/TLCOneWHeaderView.h"
#include "src/finance/draws/TLCOneWPopView.h"
#include "src/finance/draws/TLFOneSnatchOrderSuccessVC.h"
#include "src/finance/draws/TLFOneWListVC.h"
#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"
#include "src/finance/draws/TLMJROneSnatchTraceModel.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLMOneWCheckDB.h"
#include "src/finance/draws/TLMOneWGoodDetailDB.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/finance/draws/TLRJROneSnatchTraceRequest.h"
#include "src/finance/draws/TLROneSnatchPaySuccessReq.h"
#include "src/finance/draws/TLROneWinningList.h"
#include "src/finance/qianhe/TLFQHOrederTrackVC.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCSPageControl.h"
#include "src/ui/controls/TLProgressView.h"
#include "tests/finance/FinanceRecordingBus.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a goods card tells its owner, in order.
class DrawCardOwner final : public NSObject {
    // Stands in for the page that owns a card: the methods registered below take the card's calls
    // and write each one down, so a test can compare the whole conversation at once.
    TULO_OBJECT(DrawCardOwner, NSObject)
public:
    // One entry for each call, in the order the calls came. Tests compare the whole vector, so a
    // call made twice or out of turn fails them too.
    std::vector<std::string> heard;
};

}

// The card calls its owner by selector name, so these strings have to match the names it sends.
// None of the handlers acts on the call; they record it and return an empty value.
TULO_REGISTER_CLASS(DrawCardOwner,
    TULO_METHOD("jumpToOneWinningGoodDetailVC:",
        [](DrawCardOwner& owner, const Values&) {
            owner.heard.push_back("detail");
            return Value();
        }),
    TULO_METHOD("btnOneWinningBuy:",
        [](DrawCardOwner& owner, const Values&) {
            owner.heard.push_back("buy");
            return Value();
        }),
    TULO_METHOD("updateModOneWinningGoodInf:index:", [](DrawCardOwner& owner, const Values& arguments) {
        // Arguments are checked before use: without a goods object the state is left empty, and
        // without a second argument the index is left empty. A draw that ended at index 3 is
        // recorded as "ended 060 at 3".
        auto goods = arguments.empty() ? nullptr : arguments[0].objectAs<TLMOneWGoodInf>();
        owner.heard.push_back("ended " + (goods ? goods->apiPackageStat : std::string()) + " at "
            + (arguments.size() > 1 ? arguments[1].description() : std::string()));
        return Value();
    }))

namespace {

// Fills the model through toSelf, from the same field names that the scripted replies carry, so a
// card given this draw starts from mapped data and not from fields set by hand.
Ref<TLMOneWGoodInf> draw(const Json& fields)
{
    auto goods = std::make_shared<TLMOneWGoodInf>();
    goods->toSelf(fields);
    return goods;
}

// One draw as the service describes it, with the counts as text. Several tests depend on the
// defaults: 10 chances left is the ceiling of the pop-up's count, and a total of 1000 turns one
// chance into 0.10%.
Json drawJson(const std::string& packageNo, const std::string& state, const std::string& left = "10")
{
    return { { "packageNo", packageNo }, { "packageShowNm", "商品" + packageNo }, { "apiPackageStat", state },
        { "totalNum", "1000" }, { "leftNum", left }, { "finishRate", "0.5" }, { "yygoGradeAmount", "1" } };
}

// The finance service on loopback: each reply by its "reqType", every call's decrypted parameters recorded.
class DrawService {
public:
    // Points both hosts at the loopback server and installs a single route for whatever arrives. A
    // test scripts its replies with answer(), and a type without a script gets an empty object.
    DrawService()
    {
        EXPECT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", backEnd.baseURL());
        // The draw tab's banner asks the content service, which answers nothing here.
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.cms.production", backEnd.baseURL());
        // The body is parsed without exceptions, so one that is not JSON yields a value that is
        // not an object, and the type stays empty. Parameters that are not an object are answered
        // but not recorded.
        backEnd.routeOthers([this](const RecordedRequest& request) {
            auto envelope = Json::parse(request.body, nullptr, false);
            auto params = TLJRPublicUnit::getJRResponseDecryptAES(
                envelope.is_object() ? envelope.value("encReqInfo", Json()) : Json());
            auto type = params.is_object() ? params.value("reqType", std::string()) : std::string();
            // The route and the test both use the replies and the recorded calls, so the lock
            // covers the recording and the lookup together.
            std::lock_guard lock(mutex);
            if (params.is_object())
                sent.push_back(params);
            // The reply is chosen when the call arrives, not when a held reply is released. A
            // script changed after that affects the next call, not the one already waiting.
            auto found = replies.find(type);
            return FakeReply { .body = found == replies.end() ? std::string("{}") : found->second.dump(),
                .delayMilliseconds = delayMilliseconds, .isHeld = holdsReplies.load() };
        });
    }
    // The route captures this. Members are destroyed in reverse order, so the mutex and the maps
    // would go before backEnd; stopping it here keeps the route from running on members that are
    // gone.
    ~DrawService() { backEnd.stop(); }

    // A reply of the service: the data sealed, the outer text and clock beside it.
    static Json reply(const Json& data, bool succeeded = true, const std::string& resDesc = "")
    {
        // The outer clock is fixed, so tests can compare it literally. It ends in 00, which lets a
        // test tell it from a different serverTime placed inside the sealed data.
        Json outer { { "isSuccess", succeeded ? "Y" : "N" }, { "serverTime", "20261219100000" },
            { "encReqInfo", *TLJRPublicUnit::getJRRequestEncryptStr(data.dump()) } };
        // Without a text the key is left out altogether, not sent as an empty string.
        if (!resDesc.empty())
            outer["resDesc"] = resDesc;
        return outer;
    }
    // The reply stays in force for every later call of that type until another answer() replaces
    // it, so a test that retries has to script the new outcome first.
    void answer(const std::string& reqType, const Json& outer)
    {
        std::lock_guard lock(mutex);
        replies[reqType] = outer;
    }
    // Hands over the recorded calls and empties the list, so each check counts the calls made
    // since the previous take.
    std::vector<Json> takeSent()
    {
        std::lock_guard lock(mutex);
        return std::exchange(sent, {});
    }

    FakeBackEnd backEnd;
    // Guards replies and sent. The hold flag is atomic instead and is read and written without
    // needing this lock.
    std::mutex mutex;
    // Keyed by "reqType", one current reply for each type.
    std::map<std::string, Json> replies;
    // In order of arrival at the service. Two calls started back to back are therefore listed as
    // they reached it.
    std::vector<Json> sent;
    // Real time before each reply.
    int delayMilliseconds { 0 };
    // Replies wait for the test's settling (FinanceDrawsTest::settle) while this holds.
    std::atomic<bool> holdsReplies { true };
};

// Puts a navigation controller in a visible window, with a plain host page as its root, so that
// pages are pushed and pop-ups added as in the running app. The service is declared first, so it
// is ready before the pages exist and outlives them.
class FinanceDrawsTest : public testing::Test {
protected:
    // The window has to be key and visible before a test looks at it, because shows() reads the
    // texts that are visible in it. The closing settle() lets the work of the first appearance
    // finish before the test begins.
    void SetUp() override
    {
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(host);
        window->setRootViewController(nav);
        settle();
    }
    // The account objects are shared by the whole process, so the login is cleared here and the
    // next test starts as a guest.
    void TearDown() override
    {
        window->setHidden(true);
        logOut();
    }
    // Sets both the member number, which requests send as "userNo", and the flag. Tests expect
    // this very number in the recorded parameters.
    static void logIn()
    {
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    // Undoes both halves of logIn(), so neither the flag nor the number outlasts it.
    static void logOut()
    {
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
    }
    // Replies are held through the first half second, so that each lands at the same time of the clock however
    // fast the machine answers (a countdown that a reply starts counts from there).
    void settle()
    {
        // Timers that are due in this half second run while the replies are still waiting.
        Clock::advance(0.5);
        // The flag goes down before the release, so a call that is made in response to a released
        // reply is answered at once and does not stay held.
        service.holdsReplies = false;
        service.backEnd.releaseHeldReplies();
        TestSupport::settleNetwork();
        // Gives animations, toasts and timers started by the replies half a second to run. One
        // settle() thus moves the clock by a whole second, but a countdown started by a reply sees
        // just the second half of it.
        Clock::advance(0.5);
        service.holdsReplies = true;
    }
    // Compares whole texts, not parts of them: a label that merely contains the words does not
    // count.
    bool shows(const std::string& text) const
    {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    DrawService service;
    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<SBViewController> host { std::make_shared<SBViewController>() };
};

}

namespace {
// Declared ahead of its definition beside the draw tab's tests, because an earlier test already
// uses it.
std::vector<std::string> listCalls(std::vector<Json> sent);
}

// MARK: - Requests and loaders

TEST_F(FinanceDrawsTest, TheOrderRequestsSendTheMemberOnlyWhileLoggedInAndTheTraceComesLatestFirst)
{
    // The three steps are sent in mixed order, middle, latest, earliest, so neither keeping nor
    // reversing the reply's order would pass the check below.
    service.answer("P1000000015",
        DrawService::reply({ { "statInfo",
            Json::array({ { { "statusDate", "2016-03-01 10:00" }, { "desc", "b" } },
                { { "statusDate", "2016-03-02 09:00" }, { "desc", "a" } },
                { { "statusDate", "2016-02-28 18:30" }, { "desc", "c" } } }) } }));
    auto trace = std::make_shared<TLRJROneSnatchTraceRequest>();
    // No view, owner or callback is handed in; the outcome is read from the request object's own
    // fields afterwards.
    trace->reqVirtualWithView(nullptr, 0, nullptr, nullptr);
    settle();
    ASSERT_TRUE(trace->modelTrack);
    std::vector<std::string> order;
    for (auto& step : trace->modelTrack->statInfo)
        order.push_back(step->statusDate);
    EXPECT_EQ(order, (std::vector<std::string> { "2016-03-02 09:00", "2016-03-01 10:00", "2016-02-28 18:30" }));

    // The login falls between the two requests. The first record must therefore lack "userNo" and
    // the second must carry it, and comparing whole objects proves both.
    logIn();
    auto paid = std::make_shared<TLROneSnatchPaySuccessReq>();
    paid->strOrderID = "DB1";
    paid->reqVirtualWithView(nullptr, 0, nullptr, nullptr);
    settle();
    auto sent = service.takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Json { { "orderNo", "" }, { "reqType", "P1000000015" } })) << "an order never set goes empty";
    EXPECT_EQ(sent[1], (Json { { "orderNo", "DB1" }, { "reqType", "P1000000016" }, { "userNo", "D100000001" } }));

    // A trace without steps shows none, and a refusal leaves the service's text.
    service.answer("P1000000015", DrawService::reply(Json::object()));
    trace->reqVirtualWithView(nullptr, 0, nullptr, nullptr);
    settle();
    EXPECT_TRUE(trace->modelTrack->statInfo.empty());
    // Only strResDesc is checked after a refusal, not what becomes of the trace model from the
    // call before.
    service.answer("P1000000015", DrawService::reply({ { "resDesc", "订单不存在" } }, false, "订单不存在"));
    trace->reqVirtualWithView(nullptr, 0, nullptr, nullptr);
    settle();
    EXPECT_EQ(trace->strResDesc, "订单不存在");
}

// The type 1 set on the page selects the draws' trace call. It is the one type scripted here, so
// entries can come only from that reply.
TEST_F(FinanceDrawsTest, TheOrderTrackingShowsADrawOrdersTraceThroughTheDrawsRequest)
{
    service.answer("P1000000015",
        DrawService::reply({ { "statInfo",
            Json::array({ { { "statusDate", "2016-03-01 10:00" }, { "desc", "已发货" } },
                { { "statusDate", "2016-03-02 09:00" }, { "desc", "已签收" } } }) } }));
    auto tracking = std::make_shared<TLFQHOrederTrackVC>();
    tracking->strOrderNo = "DB1";
    tracking->enumTraceType = 1;
    nav->pushViewController(tracking, false);
    settle();
    auto sent = service.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("orderNo", ""), "DB1");
    auto entries = tracking->entries();
    ASSERT_EQ(entries.size(), 2u);
    // The reply lists shipping first and signing second; the page shows them the other way round,
    // with the latest step on top.
    EXPECT_EQ(entries[0].second, "已签收");
    EXPECT_EQ(entries[1].second, "已发货");
}

// The reply is a success that names a page count but none of the three lists. Each must come out
// empty, not holding one blank element made from the absent field.
TEST_F(FinanceDrawsTest, AListReplyWithoutGoodsListsNoEmptyDraw)
{
    service.answer("P1000000001", DrawService::reply({ { "totalPage", "1" } }));
    auto list = std::make_shared<TLROneWinningList>();
    list->reqVirtualWithView(nullptr, 0, nullptr, nullptr);
    settle();
    ASSERT_TRUE(list->modList);
    EXPECT_TRUE(list->modList->packageList.empty());
    EXPECT_TRUE(list->modList->statusList.empty());
    EXPECT_TRUE(list->modList->commodityCategoryList.empty());
    // The whole object is compared, so a request with nothing set sends the first page and a size
    // of 10, with no ordering, category or member.
    EXPECT_EQ(
        service.takeSent().front(), (Json { { "curPage", "1" }, { "pageSize", "10" }, { "reqType", "P1000000001" } }));
}

TEST_F(FinanceDrawsTest, TheCheckAsksAGuestToLogInThenGoesOutWithTheSameValues)
{
    // The clock inside the data ends in 05 and the outer one in 00. The block must receive 05, so
    // the inner clock wins when both are there. The outer text has to reach both the check and its
    // draw.
    service.answer("P1000000008",
        DrawService::reply({ { "enablePlaceOrder", "0" }, { "serverTime", "20261219100005" },
                               { "packageInfo", drawJson("DB1", "020") } },
            true, "本期已售罄"));
    auto loader = std::make_shared<TLMOneWCheckDB>();
    loader->initWithSuperVC(host);
    std::vector<std::string> heard;
    loader->reqCheckGoodWithCode("DB1", std::string("12"), std::string("12.000000"),
        [&heard](const Ref<TLMOneWCheck>& check, const std::string& serverTime) {
            heard.push_back(
                check->enablePlaceOrder + " " + check->strDesc + " " + check->packageInfo->strError + " " + serverTime);
        });
    settle();
    // A guest's check does not go out; the loader keeps its values and shows the login sheet on
    // the host page.
    EXPECT_TRUE(service.takeSent().empty());
    ASSERT_TRUE(host->presentedViewController()) << "the login sheet";

    logIn();
    // Calls the loader's login callback directly instead of filling in the sheet. The check is not
    // requested again, so the count and amount sent afterwards are those kept from the first call.
    loader->tldOp_loginSuccessAndWillDismiss();
    settle();
    EXPECT_EQ(service.takeSent(),
        (std::vector<Json> { { { "buyLotteryTimes", "12" }, { "buyMoney", "12.000000" }, { "packageNo", "DB1" },
            { "reqType", "P1000000008" }, { "userNo", "D100000001" } } }));
    EXPECT_EQ(heard, (std::vector<std::string> { "0 本期已售罄 本期已售罄 20261219100005" }))
        << "a refusal that comes as a success reaches the block";
}

TEST_F(FinanceDrawsTest, OnlyTheLatestCheckAnswersAndAFailureOnlyToasts)
{
    logIn();
    service.answer("P1000000008", DrawService::reply({ { "enablePlaceOrder", "1" } }));
    auto loader = std::make_shared<TLMOneWCheckDB>();
    loader->initWithSuperVC(host);
    std::vector<std::string> heard;
    // Builds a block that records its own name, which shows whose block ran and not merely that
    // one did.
    auto block = [&heard](const char* name) {
        return [&heard, name](const Ref<TLMOneWCheck>&, const std::string&) { heard.push_back(name); };
    };
    // Both checks start before any reply can land. The service may see both calls, so the test
    // looks at the last one recorded and leaves their number open.
    loader->reqCheckGoodWithCode("DB1", std::nullopt, std::nullopt, block("first"));
    loader->reqCheckGoodWithCode("DB2", std::nullopt, std::nullopt, block("second"));
    settle();
    EXPECT_EQ(heard, (std::vector<std::string> { "second" }));
    auto sent = service.takeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (Json { { "packageNo", "DB2" }, { "reqType", "P1000000008" }, { "userNo", "D100000001" } }))
        << "a goods card's pre-check sends no count and no amount";

    service.answer("P1000000008", DrawService::reply(Json::object(), false, "系统繁忙"));
    // The third block must not run, so the size stays at 1 from the earlier success, while the
    // service's text appears on screen.
    loader->reqCheckGoodWithCode("DB3", std::nullopt, std::nullopt, block("third"));
    settle();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(shows("系统繁忙"));
}

TEST_F(FinanceDrawsTest, TheDetailGivesTheFreshDrawWithTheServiceClock)
{
    // The data holds no clock of its own, so the block gets the outer one, ending in 00. The outer
    // text ends up as the draw's strError even though the call succeeded.
    service.answer("P1000000011", DrawService::reply({ { "packageInfo", drawJson("DB1", "040") } }, true, "已揭晓"));
    auto loader = std::make_shared<TLMOneWGoodDetailDB>();
    loader->initWithSuperVC(host);
    std::string heard;
    loader->reqToGetNewGoodInfWithPackageNo("DB1", [&heard](const Ref<TLMOneWGoodInf>& goods, const std::string& time) {
        heard = goods->apiPackageStat + " " + goods->strError + " " + time;
    });
    settle();
    EXPECT_EQ(heard, "040 已揭晓 20261219100000");
    // A guest may ask for the detail: the call goes out at once and carries no member number.
    EXPECT_EQ(service.takeSent(), (std::vector<Json> { { { "packageNo", "DB1" }, { "reqType", "P1000000011" } } }));
}

TEST_F(FinanceDrawsTest, AReplyForATabThatHasGoneDoesNothing)
{
    service.answer("P1000000001", DrawService::reply({ { "packageList", Json::array({ drawJson("DB1", "020") }) } }));
    service.delayMilliseconds = 300;
    // Watches the tab without keeping it alive, so it can tell when the last owner has let go.
    WeakRef<TLFOneWListVC> gone;
    {
        // The block limits the life of the local strong reference. After it, only the navigation
        // controller or the pending request could still hold the tab.
        auto tab = std::make_shared<TLFOneWListVC>();
        nav->pushViewController(tab, false);
        // The clock is moved directly, not through settle(), because settle() would release the
        // reply while the tab is still there.
        Clock::advance(0.5);
        // The service has read the call (the back end counts a call before its route has run).
        ASSERT_TRUE(TestSupport::runUntil([&] {
            std::lock_guard lock(service.mutex);
            return !service.sent.empty();
        }));
        gone = tab;
        // Without animation the controller leaves the stack at once, with its list call still
        // unanswered.
        nav->popViewControllerAnimated(false);
        Clock::advance(0.5);
    }
    // Now the held reply is released and arrives after the tab has been removed.
    settle();
    // Holds only if the pending call did not own the tab; a strong reference kept for the reply
    // would have prolonged its life.
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(listCalls(service.takeSent()).size(), 1u) << "the reply came and found no tab";
}

// MARK: - Goods card

TEST(TLCOneWGoodInfView, TheButtonAndLabelsFollowTheState)
{
    // In total, a null pointer means that the label is hidden, while an empty string means that it
    // is shown without text. The 060 and 070 rows differ in just this.
    struct Row {
        const char* state;
        const char* title;
        bool enabled;
        bool progressShown;
        const char* total;
    };
    // All rows get the same lucky number and the same time, so the table also shows that each
    // state picks its own: 030 shows the time, 040 the number, and 020 neither.
    const Row rows[] = { { "020", "夺宝", true, true, "总需1000" }, { "030", "00:00:09", false, false, "即将揭晓" },
        { "040", "10000521", false, false, "幸运号码" }, { "060", "查看结果", true, false, nullptr },
        { "070", "", false, true, "" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        auto card = std::make_shared<TLCOneWGoodInfView>();
        card->initWithFrame(CGRect { 0, 0, 137.5, 240 }, nullptr);
        auto fields = drawJson("DB1", row.state);
        fields["lotteryInfo"] = { { "luckyNum", "10000521" } };
        // The time is set before the goods here, so the 030 row also proves that the card keeps it
        // and applies it once the draw arrives. The countdown test uses the opposite order.
        card->setStrTime("00:00:09");
        card->setModGoodInf(draw(fields));
        EXPECT_EQ(card->btnWining->titleForState(UIControlState::Normal), row.title);
        EXPECT_EQ(card->btnWining->isEnabled(), row.enabled);
        EXPECT_EQ(card->vProgress->isHidden(), !row.progressShown);
        EXPECT_EQ(card->labTotal->isHidden(), row.total == nullptr);
        if (row.total) {
            EXPECT_EQ(card->labTotal->text(), row.total);
        }
    }
    // The height follows from the width alone: 137.5 wide gives 252.5, which is 115 more.
    EXPECT_EQ(TLCOneWGoodInfView::getGoodViewHeightWithWidth(137.5), 252.5);

    // Only the chances left after "剩余" are red, and an empty count has no red part.
    auto card = std::make_shared<TLCOneWGoodInfView>();
    card->initWithFrame(CGRect { 0, 0, 137.5, 240 }, nullptr);
    // The two characters of "剩余" take positions 0 and 1, so the digit 5 sits at 2 and is the one
    // red position. With an empty count the list of red positions must be empty.
    for (const char* left : { "5", "" }) {
        card->setModGoodInf(draw(drawJson("DB1", "020", left)));
        auto text = card->labLeft->attributedText();
        ASSERT_TRUE(text);
        std::vector<size_t> red;
        // Attribute positions count UTF-16 units, while the string is UTF-8, where each of these
        // Chinese characters takes three bytes. Looping over the byte length would run past the
        // end of the text.
        for (size_t index = 0; index < Text::utf16Length(text->string()); ++index) {
            auto colour = text->attributesAtIndex(index)[NSForegroundColorAttributeName].objectAs<UIColor>();
            if (colour && *colour == *ControlStyle::rgbColor(255, 90, 90))
                red.push_back(index);
        }
        EXPECT_EQ(red, std::string(left).empty() ? std::vector<size_t> {} : std::vector<size_t> { 2 }) << left;
    }
    // The same card showed a draw a moment ago, as a reused card would; without goods it has to
    // hide itself.
    card->setModGoodInf(nullptr);
    EXPECT_TRUE(card->isHidden());
}

TEST_F(FinanceDrawsTest, TheEndOfTheRevealCountdownTurnsTheCardToTheResultOnce)
{
    auto owner = std::make_shared<DrawCardOwner>();
    auto card = std::make_shared<TLCOneWGoodInfView>();
    card->initWithFrame(CGRect { 0, 100, 137.5, 240 }, owner);
    host->view()->addSubview(card);
    // The index has no effect on the card's look in this test; it comes back in the owner's
    // "ended" message, which is how the owner knows which draw to update.
    card->setNumIndex(3);
    card->setModGoodInf(draw(drawJson("DB1", "030")));
    card->setStrTime("00:00:01");
    // In state 030 the button is disabled, so this tap produces "detail" and not "buy".
    UIDriver::tap(card->btnWining);
    // Reaching zero changes the state from 030 to 060, turns the button on and tells the owner.
    card->setStrTime("00:00:00");
    EXPECT_EQ(card->btnWining->titleForState(UIControlState::Normal), "查看结果");
    EXPECT_TRUE(card->btnWining->isEnabled());
    // A later time must not bring the countdown back, and the final comparison shows that it does
    // not announce the end a second time either.
    card->setStrTime("00:00:05");
    EXPECT_EQ(card->btnWining->titleForState(UIControlState::Normal), "查看结果") << "no longer counting down";
    // The same button, now enabled, takes the tap itself and reports it as a buy, although its
    // title offers the result. What the tap leads to is up to the owner.
    UIDriver::tap(card->btnWining);
    EXPECT_EQ(owner->heard, (std::vector<std::string> { "detail", "ended 060 at 3", "buy" }))
        << "a disabled button leaves the tap to the card, which opens the goods detail";
}

// MARK: - Buy pop-up

TEST(TLCOneWPopView, TheChanceAndTheAmountFollowTheCount)
{
    // An empty optional in text means that no chance is shown at all, which differs from showing a
    // chance of zero.
    struct Chance {
        const char* count;
        const char* total;
        const char* computation;
        std::optional<std::string> text;
    };
    // 5 of 1000 is 0.50%. 1 of 100000 is 0.001%, which two decimals would show as 0.00%, so it
    // gives no text. A zero, empty or negative total gives none either, and neither does a
    // computation flag of "0".
    const Chance chances[] = { { "5", "1000", "1", "获得几率0.50%" }, { "1", "100000", "1", std::nullopt },
        { "5", "0", "1", std::nullopt }, { "5", "", "1", std::nullopt }, { "5", "-20", "1", std::nullopt },
        { "5", "1000", "0", std::nullopt } };
    for (const auto& row : chances)
        EXPECT_EQ(TLCOneWPopView::chanceText(row.count, row.total, row.computation), row.text)
            << row.count << " of " << row.total;
    // The amount has six decimals, as the service receives it. Leading zeros do not matter (007 at
    // 0.1 is 0.700000), a twelve-digit count keeps its value beyond the 32-bit range, and an empty
    // count is zero.
    EXPECT_EQ(TLCOneWPopView::buyMoney("12", "1"), "12.000000");
    EXPECT_EQ(TLCOneWPopView::buyMoney("007", "0.1"), "0.700000");
    EXPECT_EQ(TLCOneWPopView::buyMoney("123456789012", "0.01"), "1234567890.120000");
    EXPECT_EQ(TLCOneWPopView::buyMoney("", "1"), "0.000000");
}

namespace {

// A check reply that allows the order, for a draw with 10 of 1000 chances left, with the given
// number of quick picks. Zero picks gives an empty list, the case of the shorter panel.
Ref<TLMOneWCheck> checkReply(long picks)
{
    Json lotteries = Json::array();
    for (long index = 0; index < picks; ++index) {
        // The first pick is 1 and the rest are multiples of five, so five picks are 1, 5, 10, 15
        // and 20. The fourth is already more than the 10 chances left.
        auto count = std::to_string(index == 0 ? 1 : index * 5);
        lotteries.push_back({ { "lotteryNumNa", count + "人次" }, { "lotteryNum", count } });
    }
    auto check = std::make_shared<TLMOneWCheck>();
    check->toSelf({ { "enablePlaceOrder", "1" }, { "enableComputation", "1" }, { "titleDesc", "参与人次" },
        { "markDesc", "每人次1元" }, { "lotteryNumList", lotteries }, { "packageInfo", drawJson("DB1", "020") } });
    return check;
}

}

TEST_F(FinanceDrawsTest, ThePopUpLaysOutItsPicksAndKeepsTheCountBetweenOneAndTheChancesLeft)
{
    auto pop = std::make_shared<TLCOneWPopView>();
    pop->initWithSuperVC(host);
    host->view()->addSubview(pop);
    pop->setModCheck(checkReply(5));
    pop->showPopView();
    settle();
    // Heights and distances are compared with each other where possible: the count's buttons sit
    // 20 below the picks, and the panel ends at the bottom edge of the pop-up.
    EXPECT_EQ(pop->viewBtns->frame().size.height, 50) << "five picks make two rows";
    EXPECT_EQ(pop->btnDown->frame().origin.y, CGRectGetMaxY(pop->viewBtns->frame()) + 20);
    EXPECT_EQ(CGRectGetMaxY(pop->viewBG->frame()), pop->frame().size.height);
    EXPECT_EQ(pop->textFInput->text(), "1");
    // One chance of 1000 is 0.10%, worked out for the starting count without any input.
    EXPECT_EQ(pop->labJL->text(), "获得几率0.10%");

    auto& field = *pop->textFInput;
    // Plays the part of the keyboard: it first asks the pop-up whether the digit may go in at the
    // end, and adds it only on a yes. No answer counts as a yes, as it does for a text field whose
    // delegate lacks the method.
    auto key = [&](const std::string& digit) {
        auto length = Text::utf16Length(field.text());
        if (pop->textField(field, NSRange { length, 0 }, digit).value_or(true))
            field.setText(field.text() + digit);
    };
    // Typing 2 after 1 would make 12. The pop-up writes 10 itself and must also refuse the digit;
    // if it accepted, the field would end up as 102.
    key("2");
    // The condition is never true, so this simply runs the loop for the 0.1 limit and gives the
    // toast time to appear.
    TestSupport::runUntil([] { return false; }, 0.1);
    EXPECT_EQ(field.text(), "10") << "12 is more than the 10 left";
    EXPECT_TRUE(shows("剩余人次不足，当前剩余10次"));
    // Tags count from zero above the base: 1, 5, 10, so the pick of 10 is base plus 2. A count
    // that was typed or clamped lights up its pick just as a tap would.
    EXPECT_EQ(pop->intBtnSelected, TLCOneWPopView::pickTagBase + 2) << "the pick of 10";
    // At the ceiling the plus button changes nothing. One step down gives 9, which matches no
    // pick, so the selection falls back to 0.
    pop->btnBuyCountAdd(*pop->btnAdd);
    EXPECT_EQ(field.text(), "10");
    pop->btnBuyCountDown(*pop->btnDown);
    EXPECT_EQ(field.text(), "9");
    EXPECT_EQ(pop->intBtnSelected, 0);

    // A pick larger than what is left goes in unchanged; the final check decides.
    auto pick = std::dynamic_pointer_cast<UIControl>(pop->viewBtns->viewWithTag(TLCOneWPopView::pickTagBase + 3));
    ASSERT_TRUE(pick);
    // Base plus 3 is the pick of 15. Unlike typing, tapping a pick does not clamp to the 10 left.
    pop->btnCountClick(*pick);
    EXPECT_EQ(field.text(), "15");

    // Tidying happens when editing ends: leading zeros are dropped, and an empty field becomes 1,
    // the smallest count, which the minus button cannot go below.
    field.setText("007");
    pop->textFieldDidEndEditing(field);
    EXPECT_EQ(field.text(), "7");
    field.setText("");
    pop->textFieldDidEndEditing(field);
    EXPECT_EQ(field.text(), "1");
    pop->btnBuyCountDown(*pop->btnDown);
    EXPECT_EQ(field.text(), "1");

    auto withPicks = pop->viewBG->frame().size.height;
    // Fills the same pop-up again, so the layout must shrink as well as grow. The panel loses
    // exactly the 50 that the two rows of picks took, and its bottom edge stays where it was.
    pop->setModCheck(checkReply(0));
    EXPECT_EQ(pop->btnDown->frame().origin.y, CGRectGetMaxY(pop->viewBtns->frame()) + 20);
    EXPECT_NEAR(withPicks - pop->viewBG->frame().size.height, 50, 0.01) << "no picks, a shorter panel";
    EXPECT_EQ(CGRectGetMaxY(pop->viewBG->frame()), pop->frame().size.height);
}

TEST_F(FinanceDrawsTest, TheKeypadLiftsTheHostUntilTheCountShowsAboveItAndEndingPutsItBack)
{
    auto pop = std::make_shared<TLCOneWPopView>();
    pop->initWithSuperVC(host);
    host->view()->addSubview(pop);
    pop->setModCheck(checkReply(2));
    pop->showPopView();
    settle();
    // Measured in the coordinates of the host view's parent, because the host view itself is what
    // moves. Measured inside the host view, the field would seem to stay still.
    auto fieldBottom = [&] {
        return CGRectGetMaxY(pop->textFInput->convertRectToView(pop->textFInput->bounds(), host->view()->superview()));
    };
    auto screenHeight = UIScreen::mainScreen()->bounds().size.height;
    // Makes sure that the keypad would cover the field to begin with. If it did not, there would
    // be nothing to lift and the next check would mean nothing.
    ASSERT_GT(fieldBottom(), screenHeight - TLCOneWPopView::keypadLift);
    pop->textFieldDidBeginEditing(*pop->textFInput);
    settle();
    // The lift is just large enough: the bottom of the field ends at the top edge of the keypad,
    // not higher.
    EXPECT_NEAR(fieldBottom(), screenHeight - TLCOneWPopView::keypadLift, 0.01);
    pop->textFieldDidEndEditing(*pop->textFInput);
    settle();
    // Ending the edit returns the host view to its own place, not merely down by some distance.
    EXPECT_EQ(host->view()->frame().origin.y, 0);
}

TEST_F(FinanceDrawsTest, BuyingChecksTheCountAndAmountThenOpensTheOrderPage)
{
    // The recording bus takes the place of the application delegate, so opening a page leaves a
    // message to inspect. The application object is shared, which is why the previous delegate is
    // kept and set again at the end.
    auto bus = std::make_shared<FinanceRecordingBus>();
    auto previous = UIApplication::sharedApplication()->delegate();
    UIApplication::sharedApplication()->setDelegate(bus);
    logIn();
    auto pop = std::make_shared<TLCOneWPopView>();
    pop->initWithSuperVC(host);
    host->view()->addSubview(pop);
    pop->setModCheck(checkReply(2));
    pop->showPopView();
    pop->textFInput->setText("5");

    // First the refusal: the service's text is shown, the pop-up stays open with its count, and no
    // page is opened.
    service.answer("P1000000008", DrawService::reply({ { "enablePlaceOrder", "0" } }, false, "剩余人次不足"));
    UIDriver::tap(UIDriver::findByText(pop, "立即夺宝"));
    settle();
    EXPECT_TRUE(shows("剩余人次不足"));
    EXPECT_FALSE(pop->isHidden());
    EXPECT_TRUE(bus->messages.empty());

    // The same button pressed again sends a new check; the earlier refusal is not remembered.
    service.answer("P1000000008", DrawService::reply({ { "enablePlaceOrder", "1" } }));
    UIDriver::tap(UIDriver::findByText(pop, "立即夺宝"));
    settle();
    auto sent = service.takeSent();
    ASSERT_EQ(sent.size(), 2u);
    // Five chances at 1 each make 5.000000. Unlike a goods card's pre-check, this final check
    // carries both the count and the amount.
    EXPECT_EQ(sent[1],
        (Json { { "buyLotteryTimes", "5" }, { "buyMoney", "5.000000" }, { "packageNo", "DB1" },
            { "reqType", "P1000000008" }, { "userNo", "D100000001" } }));
    ASSERT_EQ(bus->messages.size(), 1u);
    // The order page gets the same four values that the check was sent with. The search looks for
    // the address inside the message, so whatever surrounds it is left open.
    EXPECT_NE(bus->messages[0].find("https://jr.m.tulo.example/hybrid/duobao/order_detail.html?buyLotteryTimes=5&"
                                    "buyMoney=5.000000&packageNo=DB1&userNo=D100000001"),
        std::string::npos)
        << bus->messages[0];
    EXPECT_TRUE(pop->isHidden());
    UIApplication::sharedApplication()->setDelegate(previous);
}

TEST_F(FinanceDrawsTest, TheHubShowsOneFilledPopUpForAHybridPage)
{
    Json check { { "enablePlaceOrder", "1" }, { "titleDesc", "选择人次" }, { "packageInfo", drawJson("DB1", "020") } };
    TLMJinRongFManager::showJROneWinningPopViewWithVC(host, check);
    // The second call differs only in its title, which shows below that the surviving pop-up is
    // the newer one and not the old one left in place.
    check["titleDesc"] = "再选人次";
    TLMJinRongFManager::showJROneWinningPopViewWithVC(host, check);
    auto pops = UIDriver::findAllByClass(host->view(), "TLCOneWPopView");
    ASSERT_EQ(pops.size(), 1u) << "the earlier one is removed";
    auto pop = std::static_pointer_cast<TLCOneWPopView>(pops[0]);
    EXPECT_FALSE(pop->isHidden());
    EXPECT_EQ(pop->labTitle->text(), "再选人次");
    EXPECT_EQ(pop->frame().origin.y, 0);
}

// MARK: - Featured strip

TEST_F(FinanceDrawsTest, TheStripPagesByTwoAndCountsDownOnlyDrawsWaitingForTheReveal)
{
    auto strip = std::make_shared<TLCJRHomeOneWCell>();
    strip->initWithStyle(UITableViewCellStyle::Default, "TLJROneWinningIdentifier", host);
    strip->setFrame(CGRect { 0, 64, 320, TLCJRHomeOneWCell::getOneWScrollCellHeight() });
    host->view()->addSubview(strip);
    // Written as a sum so that the parts of the height stay visible; together they make 299.
    EXPECT_EQ(TLCJRHomeOneWCell::getOneWScrollCellHeight(), 130 + 115 + 15 + 39);

    std::vector<Ref<TLMOneWGoodInf>> five;
    // Five draws at two a page fill two pages and half of a third, hence three dots.
    for (int index = 0; index < 5; ++index)
        five.push_back(draw(drawJson("DB" + std::to_string(index), "020")));
    strip->setAryGoods(five);
    EXPECT_EQ(strip->page->numberOfPages(), 3);
    EXPECT_FALSE(strip->page->isHidden());

    auto waiting = drawJson("DB9", "030");
    // 100 seconds to the reveal with 40 already passed leaves 60, shown as 00:01:00. DB1 is still
    // on sale, so its 10 passed seconds must have no effect on its button or its cell.
    waiting["leftPublishedTime"] = "100";
    strip->setAryGoods({ draw(waiting), draw(drawJson("DB1", "020")) });
    EXPECT_TRUE(strip->page->isHidden()) << "one page shows no dots";
    // Lays out the collection first, so that there are visible cells to receive the passed time
    // and to be read back.
    strip->colV->layoutIfNeeded();
    // Passed seconds are looked up by package number, not by position in the strip.
    strip->setDicTimePass(Json { { "DB9", 40 }, { "DB1", 10 } });
    std::vector<std::string> titles;
    for (auto& visible : strip->colV->visibleCells())
        if (auto item = std::dynamic_pointer_cast<TLCGoodCollectionCell>(visible))
            titles.push_back(
                item->viewGood->btnWining->titleForState(UIControlState::Normal) + (item->timePass ? " passed" : ""));
    EXPECT_EQ(titles, (std::vector<std::string> { "00:01:00 passed", "夺宝" }));
}

// MARK: - Draw tab

namespace {

// A complete list reply: the draws, the number of pages, two orderings and one category. The
// orderings and the category are the same whatever the draws, so a test with no draws still gets
// its header.
Json drawPage(const std::vector<Json>& goods, const std::string& totalPage = "1")
{
    return DrawService::reply(
        { { "packageList", goods }, { "totalPage", totalPage }, { "serverTime", "20261219100000" },
            { "statusList",
                Json::array({ { { "statusNa", "人气" }, { "statusCode", "1" } },
                    { { "statusNa", "最新" }, { "statusCode", "2" } } }) },
            { "commodityCategoryList", Json::array({ { { "attrNo", "01" }, { "title", "手机数码" } } }) } });
}

// What each list call asked for: "page ordering category".
std::vector<std::string> listCalls(std::vector<Json> sent)
{
    // A dash stands for a parameter that was not sent, so "1 - -" is the first page without a
    // filter, and "1 2 01" has ordering 2 and category 01.
    std::vector<std::string> calls;
    for (auto& params : sent)
        if (params.is_object() && params.value("reqType", "") == "P1000000001")
            calls.push_back(params.value("curPage", "") + " " + params.value("orderType", "-") + " "
                + params.value("raiseAttrs", "-"));
    return calls;
}

}

class FinanceDrawTabTest : public FinanceDrawsTest {
protected:
    // Returns once the first page's reply, whether a success or a failure, has been handled.
    Ref<TLFOneWListVC> open()
    {
        auto tab = std::make_shared<TLFOneWListVC>();
        nav->pushViewController(tab, false);
        settle();
        return tab;
    }
    // Null when the row has no cell on screen, or when its cell is not a pair of goods cards, as
    // with the no-network row.
    static Ref<TLCJROneWGoodCell> row(TLFOneWListVC& tab, long index)
    {
        return std::dynamic_pointer_cast<TLCJROneWGoodCell>(
            tab.sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
    }
};

TEST_F(FinanceDrawTabTest, DrawsShowTwoARowUnderTheOrderings)
{
    std::vector<Json> goods;
    // An odd number, so that the last row has only one draw to show.
    for (int index = 1; index <= 5; ++index)
        goods.push_back(drawJson("DB" + std::to_string(index), "020"));
    service.answer("P1000000001", drawPage(goods));
    auto tab = open();
    EXPECT_EQ(listCalls(service.takeSent()), (std::vector<std::string> { "1 - -" }));
    ASSERT_FALSE(tab->sbTableView->isHidden());
    EXPECT_EQ(tab->tableViewNumberOfRowsInSection(*tab->sbTableView, 0), 3);
    std::vector<std::string> strip;
    for (auto& button : tab->viewHeader->viewCategary->aryBtns)
        strip.push_back(button->titleForState(UIControlState::Normal));
    // The first two titles come from the reply's orderings. The third, for all goods, is not in
    // the reply; the tab adds it, and it opens the categories.
    EXPECT_EQ(strip, (std::vector<std::string> { "人气", "最新", "全部商品" }));
    // The last row may start below the visible part, and a row has a cell only while it is on
    // screen.
    tab->sbTableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0), UITableViewScrollPosition::Top, false);
    auto last = row(*tab, 2);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->viewGood1->isHidden());
    EXPECT_TRUE(last->viewGood2->isHidden()) << "the fifth draw's row has no second";
    // Indexes run through the list two to a row, so row 2 holds 4 and 5. The hidden card still
    // gets its index, although no draw is there.
    EXPECT_EQ(last->viewGood2->numIndex, 5);
}

TEST_F(FinanceDrawTabTest, OrderingAndCategoryFilterApartAndPullingDownClearsBoth)
{
    service.answer("P1000000001", drawPage({ drawJson("DB1", "020") }));
    auto tab = open();
    // Position 1 is the second ordering, whose code is "2"; the call sends the code, not the
    // position.
    tab->btnCategrySelectedWithIndex(1);
    settle();
    // The first category has the number 01. Its call still carries ordering 2, so choosing one
    // filter leaves the other alone.
    tab->categrySelectedWithIndexPath(0);
    settle();
    EXPECT_EQ(tab->viewHeader->btnAllGoods->titleForState(UIControlState::Normal), "手机数码");
    // Calls the refresh handler directly with the pull-down view. The next call is a plain first
    // page again, and the button's title goes back to all goods.
    tab->didBeginLoadData(*tab->sbTableView->pullDownView);
    settle();
    EXPECT_EQ(listCalls(service.takeSent()), (std::vector<std::string> { "1 - -", "1 2 -", "1 2 01", "1 - -" }));
    EXPECT_EQ(tab->viewHeader->btnAllGoods->titleForState(UIControlState::Normal), "全部商品");
}

TEST_F(FinanceDrawTabTest, AFailedPageIsAskedAgainAndAFailedFilterShowsTheNoNetworkRow)
{
    // Three pages in all, so after the first one the pull-up view still offers more.
    service.answer("P1000000001", drawPage({ drawJson("DB1", "020"), drawJson("DB2", "020") }, "3"));
    auto tab = open();
    EXPECT_TRUE(tab->sbTableView->pullUpView->hasMore());
    service.answer("P1000000001", DrawService::reply(Json::object(), false, "系统繁忙"));
    tab->didBeginLoadData(*tab->sbTableView->pullUpView);
    settle();
    EXPECT_TRUE(shows("系统繁忙"));
    // The failed call must not move the page on: the retry asks for page 2 again, not page 3, and
    // the two draws of page 1 stay listed.
    tab->didBeginLoadData(*tab->sbTableView->pullUpView);
    settle();
    EXPECT_EQ(listCalls(service.takeSent()), (std::vector<std::string> { "1 - -", "2 - -", "2 - -" }));
    EXPECT_EQ(tab->maryGoodList.size(), 2u);

    // A new ordering starts a new list, so its failure leaves no draws to show. One tall row with
    // the reload button takes their place, while the header stays usable for another choice.
    tab->btnCategrySelectedWithIndex(1);
    settle();
    EXPECT_EQ(tab->tableViewNumberOfRowsInSection(*tab->sbTableView, 0), 1);
    EXPECT_EQ(tab->tableViewHeightForRowAtIndexPath(*tab->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 270);
    EXPECT_TRUE(shows("重新加载")) << "the no-network row";

    service.answer("P1000000001", drawPage({}));
    UIDriver::tap(UIDriver::findByText(tab->view(), "重新加载"));
    settle();
    // The earlier take emptied the record, so these are the failed call and its retry, both with
    // ordering 2.
    EXPECT_EQ(listCalls(service.takeSent()), (std::vector<std::string> { "1 2 -", "1 2 -" })) << "the retry keeps it";
    EXPECT_TRUE(tab->isShowEmpty);
    // An empty result also takes one row, so the row count alone does not tell it from a draw;
    // isShowEmpty does.
    EXPECT_EQ(tab->tableViewNumberOfRowsInSection(*tab->sbTableView, 0), 1);
}

TEST_F(FinanceDrawTabTest, AFirstLoadThatFailsCoversTheScreen)
{
    // With no earlier page there is neither a list nor a header to keep, so the whole table is
    // hidden, unlike a later failure, which takes up one row.
    service.answer("P1000000001", DrawService::reply(Json::object(), false, "系统繁忙"));
    auto tab = open();
    EXPECT_TRUE(tab->sbTableView->isHidden());
    EXPECT_TRUE(shows("重新加载"));
}

TEST_F(FinanceDrawTabTest, ADrawWaitingForItsRevealCountsDownThenShowsItsLuckyNumber)
{
    auto waiting = drawJson("DB1", "030", "0");
    waiting["leftPublishedTime"] = "5";
    service.answer("P1000000001", drawPage({ waiting }));
    auto tab = open();
    auto card = row(*tab, 0)->viewGood1;
    // The reply lands in the middle of settle(), so only half a second has passed and no full
    // second has been counted off yet.
    EXPECT_EQ(card->btnWining->titleForState(UIControlState::Normal), "00:00:05");
    // Moved a second at a time, so that each tick is handled in turn. Six steps go past the end of
    // the five-second countdown.
    for (int second = 0; second < 6; ++second)
        Clock::advance(1);
    EXPECT_EQ(card->btnWining->titleForState(UIControlState::Normal), "查看结果");
    // The change reaches the tab's own list and not just the card, so a row drawn again from the
    // list does not return to the countdown.
    EXPECT_EQ(tab->maryGoodList[0]->apiPackageStat, "060");

    auto drawn = drawJson("DB1", "040", "0");
    drawn["lotteryInfo"] = { { "luckyNum", "10000186" } };
    service.answer("P1000000011", DrawService::reply({ { "packageInfo", drawn } }));
    // For a draw in state 060 the button asks for the detail. The fresh draw comes back as 040 and
    // replaces the one in the list.
    UIDriver::tap(card->btnWining);
    settle();
    // The cell is fetched again, because refreshing the row may have put another cell in its
    // place.
    EXPECT_EQ(row(*tab, 0)->viewGood1->btnWining->titleForState(UIControlState::Normal), "10000186");
}

TEST_F(FinanceDrawTabTest, ARefusedPreCheckRefreshesTheDrawAndMyDrawsWaitForTheLogin)
{
    logIn();
    service.answer("P1000000001", drawPage({ drawJson("DB1", "020"), drawJson("DB2", "020") }));
    auto tab = open();
    // The refusal brings the draw's newer state along: sold out, with 600 seconds to its reveal.
    // The tab has to show that state in place of the one it had listed.
    auto soldOut = drawJson("DB2", "030", "0");
    soldOut["leftPublishedTime"] = "600";
    service.answer("P1000000008", DrawService::reply({ { "enablePlaceOrder", "0" }, { "packageInfo", soldOut } }));
    UIDriver::tap(row(*tab, 0)->viewGood2->btnWining);
    settle();
    EXPECT_EQ(row(*tab, 0)->viewGood2->labTotal->text(), "即将揭晓");
    // The pop-up is created only for a check that allows the order, so it does not exist yet.
    EXPECT_FALSE(tab->vPop) << "no pop-up for a refusal";

    service.answer(
        "P1000000008", DrawService::reply({ { "enablePlaceOrder", "1" }, { "packageInfo", drawJson("DB1", "020") } }));
    UIDriver::tap(row(*tab, 0)->viewGood1->btnWining);
    settle();
    ASSERT_TRUE(tab->vPop);
    EXPECT_FALSE(tab->vPop->isHidden());

    // Logged out with the tab still open, so that reselecting an item has to ask for the login
    // first.
    logOut();
    auto bus = std::make_shared<FinanceRecordingBus>();
    auto previous = UIApplication::sharedApplication()->delegate();
    UIApplication::sharedApplication()->setDelegate(bus);
    tab->tldReSelectedItem(2);
    EXPECT_TRUE(tab->presentedViewController()) << "the login sheet";
    settle();
    // Other messages may pass over the bus; what must be absent is one that opens a hybrid page.
    EXPECT_TRUE(std::none_of(bus->messages.begin(), bus->messages.end(), [](const std::string& message) {
        return message.starts_with("TLFHybridAppPodManager");
    })) << "nothing opens before the login";
    UIApplication::sharedApplication()->setDelegate(previous);
}

// MARK: - Pay success

TEST_F(FinanceDrawsTest, ThePaymentShowsAsDoneOnlyWithTheServiceConfirmation)
{
    logIn();
    // The payment page is opened, but the service says that the order is unpaid. The page must
    // follow the service and not the fact that it was reached.
    service.answer("P1000000016", DrawService::reply(Json::object(), false, "订单尚未支付"));
    auto success = std::make_shared<TLFOneSnatchOrderSuccessVC>();
    success->strIDOrder = "DB20261219001";
    success->strPayWay = "支付宝";
    nav->pushViewController(success, false);
    // Checked before settle(), while the reply is still held, so the page may not show success in
    // advance.
    EXPECT_FALSE(shows("支付成功")) << "before the reply";
    settle();
    EXPECT_FALSE(shows("支付成功"));
    EXPECT_TRUE(shows("重新加载"));

    // The text and the goods of the success page come from this reply. The way of paying does not;
    // it was set on the page and is joined to the text as a second line.
    service.answer("P1000000016",
        DrawService::reply({ { "desc", "您已成功参与夺宝" },
            { "packageInfo", { { "packageShowNm", "手机一部" }, { "imgPath", "" } } } }));
    // The person closes the alert that the payment is not confirmed, then reloads the page.
    ASSERT_TRUE(UIDriver::tapAlertButton(TLPayNotConfirmedAlert::closeTitle));
    UIDriver::tap(UIDriver::findByText(success->view(), "重新加载"));
    settle();
    EXPECT_TRUE(shows("支付成功"));
    EXPECT_TRUE(shows("您已成功参与夺宝\n支付方式：在线支付(支付宝)")) << "the pay app that paid, on a line of its own";
    EXPECT_TRUE(shows("手机一部"));
    EXPECT_GT(
        *success->tableViewHeightForRowAtIndexPath(*success->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 150);
    auto sent = service.takeSent();
    // One call on opening and one for the reload, so closing the alert did not ask the service by
    // itself.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(
        sent[1], (Json { { "orderNo", "DB20261219001" }, { "reqType", "P1000000016" }, { "userNo", "D100000001" } }));
}

// A service that does not confirm the payment (unpaid, closed, cancelled) leaves the page without its success and
// says the payment is not confirmed; asking again from the alert shows the success once the service confirms it.
TEST_F(FinanceDrawsTest, AnUnconfirmedPaymentSaysSoAndAsksAgainFromTheAlert)
{
    logIn();
    // The three refusals differ only in their text, and each must lead to the same alert and no
    // success.
    for (const char* refusal : { "订单尚未支付", "订单已超时关闭", "订单已取消" }) {
        SCOPED_TRACE(refusal);
        // Clears alerts left from an earlier round, so the count of one below belongs to this
        // page.
        AlertPresenter::shared().resetForTesting();
        service.answer("P1000000016", DrawService::reply(Json::object(), false, refusal));
        auto success = std::make_shared<TLFOneSnatchOrderSuccessVC>();
        success->strIDOrder = "DB20261219001";
        nav->pushViewController(success, false);
        settle();
        EXPECT_FALSE(shows("支付成功"));
        auto alerts = AlertPresenter::shared().visibleAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts.front()->alertTitle(), TLPayNotConfirmedAlert::title);

        // Scripted before the button is tapped, because the reply is chosen when the new call
        // arrives.
        service.answer("P1000000016",
            DrawService::reply({ { "desc", "您已成功参与夺宝" },
                { "packageInfo", { { "packageShowNm", "手机一部" }, { "imgPath", "" } } } }));
        // Drops the opening call from the record, so the count below is of calls made from the
        // alert alone.
        service.takeSent();
        ASSERT_TRUE(UIDriver::tapAlertButton(TLPayNotConfirmedAlert::checkAgainTitle));
        settle();
        EXPECT_EQ(service.takeSent().size(), 1u);
        EXPECT_TRUE(shows("支付成功"));
        EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
        // Takes this round's page off the stack, so the next round pushes its own page onto the
        // host again.
        nav->popViewControllerAnimated(false);
        settle();
    }
}
