// The QianHe home against the demo store's QianHe service and content pages: its loads and their endings, the
// floors with their headers, the carousel, the paging and a product's tap.

#include "src/finance/centre/TLCJRHeadView.h"
#include "src/finance/qianhe/TLCQHLoopV.h"
#include "src/finance/qianhe/TLFQHDetailVC.h"
#include "src/finance/qianhe/TLFQHHomeVC.h"
#include "src/finance/qianhe/TLMQHGoodInf.h"
#include "src/finance/qianhe/TLRQHHomeList.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/finance/qianhe/QianHeServiceFixture.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The kind under which `answer` sees the home's content page request. Its reply carries the
// templetList that builds the floors, while kind "10000011" is the product list.
constexpr const char* homeKey = "golsovufuxpirEZywHvp4mPh";

// Drives a real TLFQHHomeVC whose replies come from the store unless a test sets `answer`, which
// sees each request's kind and parameters and returns nullopt to let the store reply. The helpers
// call the home's own delegate methods, and settle() must run before a test reads what a load has
// changed.
class QianHeHome : public QianHeServiceTest {
protected:
    // Tests read the loaded list straight after this call, without a settle() of their own, so the
    // first load has to be over when it returns.
    Ref<TLFQHHomeVC> openHome()
    {
        auto home = std::make_shared<TLFQHHomeVC>();
        showRoot(home);
        return home;
    }
    // Calls the refresh delegate directly instead of dragging, so a load can be asked for even
    // when the pull-up view says there is no more. The ASSERT leaves only this helper, not the
    // test that called it.
    static void pull(const Ref<TLFQHHomeVC>& home, bool up)
    {
        auto& view = up ? home->sbTableView->pullUpView : home->sbTableView->pullDownView;
        ASSERT_TRUE(view);
        home->didBeginLoadData(*view);
        settle();
    }
    // Holds the store's answer to the product list until the test lets it go, so that what the test does while a
    // load is out happens before its reply, however fast the store answers.
    struct ReplyGate {
        std::mutex mutex;
        std::condition_variable opened;
        // Starts open so that `answer` can be installed first and replies flow until a test closes
        // the gate.
        bool open = true;
        void close()
        {
            std::lock_guard lock(mutex);
            open = false;
        }
        void release()
        {
            {
                // The inner scope gives the mutex back before the notification, so a woken waiter
                // can take it at once.
                std::lock_guard lock(mutex);
                open = true;
            }
            opened.notify_all();
        }
        void pass()
        {
            // Returns immediately when the gate is open. The predicate is checked again after each
            // wake, so a spurious wake does not let a reply through, and a release that came
            // before the wait is not lost.
            std::unique_lock lock(mutex);
            opened.wait(lock, [&] { return open; });
        }
    };
    // A finger's pull-down refresh, which loads once its view has settled; `meanwhile` runs while the load is out,
    // the list's reply held at `gate`.
    static void pullDown(const Ref<TLFQHHomeVC>& home, ReplyGate& gate, const std::function<void()>& meanwhile = {})
    {
        // Closed before the drag, since the load may start as soon as the clock moves and its
        // reply must not arrive before `meanwhile` has run.
        gate.close();
        ASSERT_TRUE(UIDriver::drag(home->sbTableView, CGPoint { 0, 200 }));
        Clock::advance(1);
        // Kept in a variable instead of asserted here: an ASSERT would return with the gate still
        // closed and leave the reply waiting in pass(). The assertion follows once the gate has
        // been released.
        bool loading = home->sbTableView->pullDownView->isLoading();
        if (loading && meanwhile)
            meanwhile();
        gate.release();
        ASSERT_TRUE(loading);
        settle();
        Clock::advance(1);
    }
    // The product names in list order, which is how a test tells which page's products stand last.
    static std::vector<std::string> names(const Ref<TLFQHHomeVC>& home)
    {
        std::vector<std::string> shown;
        for (auto& product : home->maryQHList)
            shown.push_back(product->proNm);
        return shown;
    }
    // Asks the delegate for the header and joins its two texts as "title|description". A section
    // whose header is absent or of another class gives "none", which differs from a header with
    // empty texts, "|".
    static std::string headerTitle(const Ref<TLFQHHomeVC>& home, long section)
    {
        auto header = std::dynamic_pointer_cast<TLCJRHeadView>(
            home->tableViewViewForHeaderInSection(*home->sbTableView, section));
        return header ? header->strTitle + "|" + header->strDesc : "none";
    }
    static std::vector<std::string> trackedActions()
    {
        std::vector<std::string> actions;
        // Other kinds of analytics calls are skipped, so page views do not disturb the expected
        // lists. Each entry is the action's name, a space and its eVar39 value.
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackAction)
                actions.push_back(call.name + " " + call.data["eVar39"]);
        return actions;
    }
    // Builds one floor with a single picture. The floor's content sits under a key equal to its
    // own code, so the code decides both the key and the shape of what lies beneath it.
    static Json templet(const char* code, const char* displayName, const char* promo)
    {
        Json templet { { "templetCode", code }, { "displayName", displayName }, { "templetPromo", promo } };
        Json picture { { "promsType", 1 }, { "imageUrl", "https://m.tulo.example/p.png" } };
        // This code keeps its pictures in bigImgList with a seqType and imgNum; the other code
        // used here keeps them in imgList with row counts.
        if (std::string(code) == "bigSmallTemplet")
            templet[code] = { { "seqType", 1 }, { "imgNum", 1 }, { "bigImgList", Json::array({ picture }) } };
        else
            templet[code] = { { "rowNum", 1 }, { "imgRowNum", 1 }, { "imgList", Json::array({ picture }) } };
        return templet;
    }
};

}

TEST_F(QianHeHome, AFirstLoadWhoseRequestsBothFailShowsTheNoNetworkViewWhoseReloadLoadsAgain)
{
    bool failing = true;
    // `failing` is captured by reference, so clearing it later lets the reload through without a
    // new answer.
    answer = [&](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        // Both kinds have to fail for the no-network view; the next test shows that one failure
        // alone does not bring it up.
        if (failing && (kind == "10000011" || kind == homeKey))
            return refusal("服务繁忙");
        return std::nullopt;
    };
    auto home = openHome();
    ASSERT_TRUE(home->superViewWarning);
    EXPECT_TRUE(shows("重新加载"));
    EXPECT_TRUE(home->sbTableView->isHidden());

    failing = false;
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_FALSE(home->sbTableView->isHidden());
    EXPECT_EQ(home->maryQHList.size(), 10u);
    EXPECT_TRUE(home->modFloorImgInf);
}

TEST_F(QianHeHome, OneFailingRequestLeavesTheOthersContentAndNoNoNetworkView)
{
    struct Case {
        const char* failing;
        size_t products;
        bool floors;
    };
    for (auto [failing, products, floors] : { Case { homeKey, 10, false }, Case { "10000011", 0, true } }) {
        SCOPED_TRACE(failing);
        // The kind is copied into a string owned by the lambda, so the answer does not depend on
        // the loop variable. Each round replaces the answer and opens a new home.
        answer = [kind = std::string(failing)](const std::string& asked, const Json&) -> std::optional<DemoReply> {
            return asked == kind ? std::optional(refusal("服务繁忙")) : std::nullopt;
        };
        auto home = openHome();
        EXPECT_FALSE(home->superViewWarning);
        EXPECT_FALSE(home->sbTableView->isHidden());
        EXPECT_EQ(home->maryQHList.size(), products);
        // The two floor models come from the content page request alone, so they are absent
        // exactly when homeKey is the kind that fails.
        EXPECT_EQ(home->modBigSmallImgInf != nullptr, floors);
        EXPECT_EQ(home->modFloorImgInf != nullptr, floors);
    }
}

// The load waits for both requests: one that ends in an expired session or a cancel still ends it, so that the
// pull-down refresh stops.
TEST_F(QianHeHome, ALoadEndsAfterAnExpiredSessionOrACancel)
{
    auto home = openHome();
    ASSERT_EQ(home->maryQHList.size(), 10u);
    bool expired = true;
    ReplyGate gate;
    answer = [&](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        // The reply is held before `expired` is looked at. Other kinds pass freely, so the product
        // list alone keeps the load open.
        if (kind == "10000011")
            gate.pass();
        if (expired && kind == "10000011")
            return DemoReply::json({ { "isSuccess", "N" }, { "isSessionExpired", "Y" } });
        return std::nullopt;
    };
    pullDown(home, gate);
    EXPECT_FALSE(home->sbTableView->pullDownView->isLoading()) << "the expired session ended the load";
    EXPECT_EQ(home->intCurrentPage, 1);

    expired = false;
    // The cancel runs while the reply is held at the gate, so it really meets a request in flight.
    // Run after the release, it could come too late to end anything.
    pullDown(home, gate, [&] { home->reqQHList->cancelReqWasHidden(); });
    EXPECT_FALSE(home->sbTableView->pullDownView->isLoading()) << "the cancel ended the load";
    // Neither ending left the group behind: a later load still ends.
    home->getNewQHHomeInf(false);
    // Ten products after this load show that it ran to its end, although one load before it
    // expired and another was cancelled.
    settle();
    EXPECT_EQ(home->maryQHList.size(), 10u);
}

TEST_F(QianHeHome, PagesAppendUntilTheLastAndAFailedLaterPageStepsBack)
{
    auto home = openHome();
    EXPECT_TRUE(home->sbTableView->pullUpView->hasMore());
    // After the first load the last call sent is the product list's, so back() holds its paging
    // parameters.
    EXPECT_EQ(
        sentQianHeCalls().back()["encReqInfo"], Json({ { "pageFlag", "Y" }, { "pageSize", 10 }, { "startIndex", 1 } }));

    // Page 2 adds its 3 products to the 10 already shown, and the page counter moves with it.
    pull(home, true);
    EXPECT_EQ(home->intCurrentPage, 2);
    ASSERT_EQ(home->maryQHList.size(), 13u);
    EXPECT_EQ(names(home).back(), "知远 银色手机 13代");
    EXPECT_FALSE(home->sbTableView->pullUpView->hasMore()) << "page 2 of 2 is the last";

    // A page that fails steps back so that the next pull asks for it again; the words show above page 1 only.
    answer = [](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return kind == "10000011" ? std::optional(refusal("第3页暂不可用")) : std::nullopt;
    };
    // The helper asks although hasMore() is false. The counter goes from 2 to 3 and, on the
    // refusal, back to 2.
    pull(home, true);
    EXPECT_EQ(home->intCurrentPage, 2);
    EXPECT_TRUE(shows("第3页暂不可用"));
    Clock::advance(2);

    // The refusing answer is still in place here. A pull down returns to page 1 before its reply
    // is known, and the 13 products stay because only a successful first page replaces them.
    pull(home, false);
    EXPECT_EQ(home->intCurrentPage, 1);
    EXPECT_EQ(home->maryQHList.size(), 13u) << "a failed first page keeps the list";
    // Refuses page 2 alone, so the pull down that follows can succeed and cut the list from 13
    // back to 10.
    answer = [](const std::string& kind, const Json& params) -> std::optional<DemoReply> {
        return kind == "10000011" && params.value("startIndex", 0) == 2 ? std::optional(refusal("第2页暂不可用"))
                                                                        : std::nullopt;
    };
    pull(home, false);
    ASSERT_EQ(home->maryQHList.size(), 10u);
    pull(home, true);
    // From page 1 the failed pull steps to 2 and back to 1, this time without showing the
    // refusal's words.
    EXPECT_EQ(home->intCurrentPage, 1);
    EXPECT_FALSE(shows("第2页暂不可用"));
}

TEST_F(QianHeHome, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    auto home = openHome();
    ReplyGate gate;
    answer = [&gate](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        if (kind == "10000011")
            gate.pass();
        return std::nullopt;
    };
    // The gate is closed only after the home has loaded, so what it holds back is page 2's reply.
    gate.close();
    home->didBeginLoadData(*home->sbTableView->pullUpView);
    // Page 2 is on its way: asking for page 3 now would call it off.
    home->didBeginLoadData(*home->sbTableView->pullUpView);
    gate.release();
    settle();
    std::vector<Json> pages;
    // The record also holds calls without paging, so only those with a startIndex count.
    for (auto& call : sentQianHeCalls())
        if (call["encReqInfo"].is_object() && call["encReqInfo"].contains("startIndex"))
            pages.push_back(call["encReqInfo"]["startIndex"]);
    // One entry for the first load and one for page 2: the second pull sent nothing, neither a
    // repeat of 2 nor a 3.
    EXPECT_EQ(pages, (std::vector<Json> { 1, 2 }));
    EXPECT_EQ(home->intCurrentPage, 2);
    EXPECT_EQ(home->maryQHList.size(), 13u);
}

TEST_F(QianHeHome, FloorHeadersTakeTheirTempletsTextsOrTheDefaults)
{
    auto home = openHome();
    EXPECT_EQ(headerTitle(home, 1), "精品推荐|存钱就能拿的好物");
    EXPECT_EQ(headerTitle(home, 2), "热门兑换|大家都在千合");
    EXPECT_EQ(headerTitle(home, 3), "全部商品|");
    EXPECT_GT(home->viewLoop->frame().size.height, 0);

    // Templets without names take the defaults; a later templet of one code replaces an earlier one.
    Json page { { "isSuccess", "Y" },
        { "templetList",
            Json::array({ templet("floorPhotoTemplet", "旧楼层", "旧"), templet("bigSmallTemplet", "", ""),
                templet("floorPhotoTemplet", "", "新的") }) } };
    // `page` is captured by reference, so the change to its templetList further down alters the
    // next reply without a new answer.
    answer = [&](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return kind == homeKey ? std::optional(DemoReply::json(page)) : std::nullopt;
    };
    pull(home, false);
    // The empty name falls back to the default title, but the empty promo stays empty: the first
    // load's description does not linger, and no default takes its place.
    EXPECT_EQ(headerTitle(home, 1), "精品推荐|");
    // Two templets share the code of this section. The later one wins whole, so its empty name
    // gives the default title and the earlier one's name is not used to fill the gap.
    EXPECT_EQ(headerTitle(home, 2), "热门兑换|新的");
    EXPECT_EQ(home->viewLoop->frame().size.height, 0) << "no focus pictures";
    // The carousel remains the table's header view at height 0, so it can grow again when a later
    // page brings pictures.
    EXPECT_EQ(home->sbTableView->tableHeaderView(), home->viewLoop);

    // A page without floors leaves their sections empty and flat; the products keep their header.
    page["templetList"] = Json::array();
    // The products are loaded again too, but section 3 has its header whatever the floors do, as
    // the last check shows.
    pull(home, false);
    for (long section : { 1, 2 }) {
        SCOPED_TRACE(section);
        EXPECT_EQ(home->tableViewNumberOfRowsInSection(*home->sbTableView, section), 0);
        EXPECT_EQ(home->tableViewHeightForHeaderInSection(*home->sbTableView, section), 0.0001);
        EXPECT_EQ(home->tableViewHeightForFooterInSection(*home->sbTableView, section), 0.0001);
        EXPECT_EQ(headerTitle(home, section), "none");
    }
    EXPECT_EQ(headerTitle(home, 3), "全部商品|");
}

TEST_F(QianHeHome, AProductTapTracksItsPositionAndPushesItsPage)
{
    auto home = openHome();
    // Drops what opening the home recorded, so that the tap's action stands alone.
    RecordingAnalyticsKit::shared().resetForTesting();
    // Section 4 is tracked as position 2, since the products begin at section 3 after the play
    // rules and the two floors: 4 - 2 = 2.
    ASSERT_TRUE(UIDriver::selectRow(home->sbTableView, NSIndexPath::indexPathForRow(0, 4)));
    settle();
    EXPECT_EQ(trackedActions(), (std::vector<std::string> { "途洛金融:千合:首页 千合首页:全部商品:2" }));
    auto page = std::dynamic_pointer_cast<TLFQHDetailVC>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->strProductId, "S1000");
    EXPECT_EQ(page->strSkuid, "SK1000");
    // The pushed page's prop27 names the screen the tap came from, here the home.
    EXPECT_EQ(page->prop27, "途洛金融:千合:首页");
}

TEST_F(QianHeHome, ThePlayRulesOpenTheRulesPageAndTrackTheTap)
{
    auto home = openHome();
    RecordingAnalyticsKit::shared().resetForTesting();
    ASSERT_TRUE(UIDriver::selectRow(home->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    settle();
    // The whole log is compared, so a second page pushed by the same tap would fail too.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLFJRPodManager pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:isShowCloseBtn: "
            "<TLFQHHomeVC> https://m.tulo.example/qianhe-jiedu.html 玩法解读 途洛金融:千合:首页 "
            "true" }));
    EXPECT_EQ(trackedActions(),
        (std::vector<std::string> { "途洛金融:千合:首页 千合首页:玩法解读", "途洛金融:千合:首页 千合首页:玩法解读" }));
}
