/*
 * Runs the home screen against prepared replies and checks what it shows and what it asks for. A
 * test registers replies, calls open(), turns the run loop with settle() until a state is reached,
 * and then reads the screen's own members, its views or the recorded requests. Delayed replies
 * hold a request open so that the state in between can be checked. Some tests skip the network and
 * hand models straight to the screen's methods. Paging tests depend on the scroll direction, so
 * the order of their offsets matters.
 */
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSFloatBall.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/screen/TLFFloatBallView.h"
#include "src/home/screen/TLFSYFooterView.h"
#include "src/home/screen/TLFSYLoadingView.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/home/screen/TLFShouYeVC.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYCaiNiXiHuanHeader.h"
#include "src/home/screen/TLMSYDefaultKeyWordItem.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/home/HomeScreenFixture.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

namespace homeScreenStandIns {

// A floor of one row drawn by a cell class that answers a height with a fraction.
class FractionFloor final : public NSObject, public TLDSYFloorModelDelegate, public TLDSYModelHuiZhiDelegate {
    TULO_OBJECT(FractionFloor, NSObject)
public:
    long long numbersOfSubModel() override { return 1; }
    // The floor is its own row model, so the one object answers both for the section and for its
    // row.
    Ref<NSObject> rowModelAtIndex(long long) override { return self<FractionFloor>(); }
    std::optional<std::string_view> floorIdentifier() override { return "HomeScreenFractionCell"; }
};

}

TULO_REGISTER_CLASS(homeScreenStandIns::FractionFloor)

namespace {

using namespace HomeScreenFixture;

// The constant is there for the side effect of its initialiser, which puts the cell class into the
// registry before a test asks for it by name. The height of 120.7 lets a test tell a cut height,
// 120, from a rounded one, 121.
const bool homeScreenFractionCellRegistered = [] {
    ClassInfo info;
    info.name = "HomeScreenFractionCell";
    info.superclassName = "UICollectionViewCell";
    info.classMethods["sizeWithModel:"] = [](const Values&) {
        return Value(Json { { "width", 310.0 }, { "height", 120.7 } });
    };
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

// Makes goods numbered from first on: goodsPage(4, 4, 2) holds P4 to P7 of a list of two pages.
// The goods lie in the first slot of the outer "lst", and totalPage travels as a string. The reply
// says currentPage 1 even when it stands for a later page, so tests read the page asked for from
// the request body.
Json goodsPage(int first, int count, int totalPage)
{
    Json goods = Json::array();
    for (int index = first; index < first + count; ++index)
        goods.push_back({ { "pid", "P" + std::to_string(index) }, { "sid", "S" + std::to_string(index) },
            { "pn", "货" }, { "price", "9.90" }, { "iurl", "http://127.0.0.1:9/g.png" } });
    return { { "isSuccess", "Y" }, { "totalPage", std::to_string(totalPage) }, { "currentPage", 1 },
        { "lst", Json::array({ { { "lst", goods } } }) } };
}

// The floor ids the screen shows, header included: "a,b,header".
std::string shownFloors(TLFShouYeVC& screen)
{
    std::string ids;
    for (auto& item : screen.maryTempletItems) {
        // An entry that is no TLMPromsCMSTempletItem is written as "header", whatever its class.
        auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(item);
        ids += (ids.empty() ? "" : ",") + (floor ? floor->templetId : std::string("header"));
    }
    return ids;
}

}

TEST_F(HomeScreenTest, CachedFloorsShowAtOnceAndTheLivePageReplacesThem)
{
    // The cache must be filled before open(). The live reply waits 100 ms, so the first check sees
    // the cached floor before the live page can take its place.
    TLFShouYeCache::saveShouYeFloorsData(homePage(Json::array({ photoFloor("cached") })));
    reply(cmsPagePath, homePage(Json::array({ photoFloor("live1"), photoFloor("live2") })), 100);
    open();
    EXPECT_EQ(shownFloors(*screen), "cached,header");
    EXPECT_FALSE(isLoadingShown()) << "floors on screen need no loading picture";
    ASSERT_TRUE(settle([&] { return shownFloors(*screen) == "live1,live2,header"; }));
    // Two floors, the header and the goods section make four.
    EXPECT_EQ(screen->collectionView->numberOfSections(), 4);
}

TEST_F(HomeScreenTest, WithoutFloorsAFailureShowsTheWarningByReachabilityAndTheNetworksReturnReloads)
{
    // Each pass opens a new screen. Reachability is set before open(), and the reply's delay of
    // 100 ms leaves time to see the loading picture before the failure brings the warning.
    for (bool isConnected : { true, false }) {
        SCOPED_TRACE(isConnected ? "connected" : "offline");
        backEnd.clearRequests();
        TLCNetworkManager::shareManager()->isNetConnected = isConnected;
        reply(cmsPagePath, { { "isSuccess", "N" } }, 100);
        open();
        EXPECT_TRUE(isLoadingShown());
        ASSERT_TRUE(settle([&] { return screen->superViewWarning != nullptr; }));
        EXPECT_FALSE(isLoadingShown());
        auto texts = UIDriver::visibleTexts(screen->superViewWarning);
        EXPECT_FALSE(texts.empty());
        if (isConnected) {
            // The text that blames the network settings must not appear while the network counts
            // as reachable.
            EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("网络连接失败，请检查网络设置")), 0);
        }
    }

    reply(cmsPagePath, homePage(Json::array({ photoFloor("back") })));
    // The second pass left an offline screen with its warning up. The notification alone must
    // remove the warning and start the load, without a tap. The good page is registered first
    // because the reload asks for it.
    NSNotificationCenter::defaultCenter().postNotificationName(SBReachability::changedNotification, nullptr, 1);
    EXPECT_EQ(screen->superViewWarning, nullptr) << "the warning goes as the network returns";
    ASSERT_TRUE(settle([&] { return shownFloors(*screen) == "back,header"; }));
}

TEST_F(HomeScreenTest, TheWarningsRetryLoadsAgain)
{
    reply(cmsPagePath, { { "isSuccess", "N" } });
    open();
    ASSERT_TRUE(settle([&] { return screen->superViewWarning != nullptr; }));
    // The good reply replaces the failing one before the tap, since the tap sends the new request.
    reply(cmsPagePath, homePage(Json::array({ photoFloor("retried") })));
    auto buttons = UIDriver::findAllByClass(screen->superViewWarning, "UIButton");
    ASSERT_FALSE(buttons.empty());
    // The last button found in the warning is taken to be the one that retries.
    ASSERT_TRUE(UIDriver::tap(buttons.back()));
    ASSERT_TRUE(settle([&] { return shownFloors(*screen) == "retried,header"; }));
}

TEST_F(HomeScreenTest, FloorsChangeOnlyForAPageWithFloorsAndOnlyTheFirstThemeFloorMoves)
{
    reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
    open();
    ASSERT_TRUE(settle([&] { return shownFloors(*screen) == "a,header"; }));

    // From here on pages go straight into reloadDataWithModel, so no reply has to arrive and the
    // order can be checked at once.
    auto page = std::make_shared<TLMPromsCMS>();
    page->templetList.clear();
    for (auto [id, type] : { std::pair { "theme1", 2 }, { "b", 0 }, { "theme2", 2 } }) {
        auto floor = std::make_shared<TLMPromsCMSTempletItem>();
        floor->templetCode = "floorPhotoTemplet";
        floor->templetId = id;
        floor->floorPhotoTemplet = std::make_shared<TLMFloorPhotoTemplet>();
        floor->floorPhotoTemplet->templateType = type;
        page->templetList.push_back(floor);
    }
    screen->reloadDataWithModel(page, false);
    // theme1 is the first floor of type 2 and goes behind the header. theme2 has the same type but
    // keeps its place after b, which gives "b,theme2,header,theme1".
    EXPECT_EQ(shownFloors(*screen), "b,theme2,header,theme1");

    auto empty = std::make_shared<TLMPromsCMS>();
    empty->templetList.clear();
    // A page without floors and a null page both leave the floors as they are, and neither brings
    // up the warning while floors are on screen.
    screen->reloadDataWithModel(empty, false);
    screen->reloadDataWithModel(nullptr, false);
    EXPECT_EQ(shownFloors(*screen), "b,theme2,header,theme1");
    EXPECT_EQ(screen->superViewWarning, nullptr);
}

TEST_F(HomeScreenTest, SizesFollowTheCellClassWithWholeHeightsAndTheGoodsSectionsInsets)
{
    // The failing page keeps the floor list empty, so the first checks see a screen that has the
    // goods section alone.
    reply(cmsPagePath, { { "isSuccess", "N" } });
    open();
    auto& collection = *screen->collectionView;
    auto& layout = *collection.collectionViewLayout();
    EXPECT_EQ(screen->collectionViewLayoutReferenceSizeForFooterInSection(collection, layout, 0), CGSizeZero)
        << "no floors, no footer";
    // The goods section comes after the entries of maryTempletItems, so with an empty list it is
    // section 0 and these are its insets.
    EXPECT_EQ(screen->collectionViewLayoutInsetForSectionAtIndex(collection, layout, 0), (UIEdgeInsets { 5, 5, 0, 5 }));

    // One entry in the list makes the floor section 0 and moves the goods section to 1.
    screen->maryTempletItems = { std::make_shared<homeScreenStandIns::FractionFloor>() };
    // The cell class answers 310 by 120.7; the width stays and the height is cut to 120.
    EXPECT_EQ(screen->collectionViewLayoutSizeForItemAtIndexPath(collection, layout, NSIndexPath(0, 0)),
        (CGSize { 310, 120 }));
    // The section exists but holds no goods, so an index past the end of the list has to give a
    // zero size.
    EXPECT_EQ(screen->collectionViewLayoutSizeForItemAtIndexPath(collection, layout, NSIndexPath(1, 0)), CGSizeZero)
        << "a goods row that is not there";
    // With a floor present the goods section gets a footer as wide as the screen, unlike the zero
    // size above.
    EXPECT_EQ(screen->collectionViewLayoutReferenceSizeForFooterInSection(collection, layout, 1),
        (CGSize { UIScreen::mainScreen()->bounds().size.width, 89 }));
}

TEST_F(HomeScreenTest, GoodsPagesLoadOneAtATimeWhileMovingDownNearTheEnd)
{
    reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
    // The delay of 150 ms keeps page 1 on its way while the second scroll below happens.
    reply(recPath, goodsPage(0, 4, 2), 150);
    open();
    ASSERT_TRUE(settle([&] { return shownFloors(*screen) == "a,header"; }));
    auto collection = screen->collectionView;
    window->layoutIfNeeded();
    ASSERT_TRUE(screen->viewFooter) << "the footer is on screen below the short page";

    // Worked out anew at each call, because the content grows as goods arrive. Content shorter
    // than the view gives 0 instead of a negative offset.
    auto endOffset = [&] { return std::max(0.0, collection->contentSize().height - collection->frame().size.height); };
    // Both steps go down and past the end, so each could ask for a page. The second comes while
    // the first request is still open and must not send another.
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 1 });
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 2 });
    EXPECT_EQ(UIDriver::textOf(screen->viewFooter->labTitle()), "加载中...");
    ASSERT_TRUE(settle([&] { return screen->maryGuessULikeGoodsList.size() == 4; }));
    EXPECT_EQ(requestsTo(recPath).size(), 1u) << "one page at a time";
    EXPECT_EQ(bodiesTo(recPath)[0].value("currentpage", ""), "1");

    // Offline: the failure text and no request.
    TLCNetworkManager::shareManager()->isNetConnected = false;
    // Offset +5 lies below the last one, so this counts as moving down, and the missing network is
    // what stops the request.
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 5 });
    EXPECT_EQ(UIDriver::textOf(screen->viewFooter->labTitle()), "数据加载失败，请稍后重试");
    TLCNetworkManager::shareManager()->isNetConnected = true;

    // Moving up near the end never asks.
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 4 });
    // Waiting for a quiet network gives a wrongly sent request the time to show up before the
    // count is checked.
    TestSupport::waitForQuietNetwork();
    EXPECT_EQ(requestsTo(recPath).size(), 1u);

    // The last page ends the paging.
    reply(recPath, goodsPage(4, 4, 2));
    // Going from +4 to +6 is a downward move again, so page 2 is asked for. Its reply brings the
    // list from 4 to 8 goods, and as totalPage is 2 the footer has nothing more to load.
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 6 });
    ASSERT_TRUE(settle([&] { return screen->maryGuessULikeGoodsList.size() == 8; }));
    EXPECT_EQ(bodiesTo(recPath).back().value("currentpage", ""), "2");
    EXPECT_FALSE(screen->viewFooter->isHaveMore());
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 7 });
    TestSupport::waitForQuietNetwork();
    EXPECT_EQ(requestsTo(recPath).size(), 2u);

    // A pull-down starts again at page 1 with an empty list.
    screen->didBeginLoadData(*screen->pullDownView);
    EXPECT_TRUE(screen->maryGuessULikeGoodsList.empty());
    // Section 0 is floor a and section 1 the header, which makes section 2 the goods. Its count
    // has to match the emptied list before the next layout.
    EXPECT_EQ(screen->collectionView->numberOfItemsInSection(2), 0) << "the goods section follows at once";
    EXPECT_TRUE(screen->viewFooter->isHaveMore());
    EXPECT_EQ(screen->intPageNo_, 1);
}

TEST_F(HomeScreenTest, APullDownDropsTheGoodsPageOnItsWayAndStartsAgainAtPageOne)
{
    reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
    reply(recPath, goodsPage(0, 4, 2));
    open();
    ASSERT_TRUE(settle([&] { return shownFloors(*screen) == "a,header"; }));
    auto collection = screen->collectionView;
    window->layoutIfNeeded();
    auto endOffset = [&] { return std::max(0.0, collection->contentSize().height - collection->frame().size.height); };
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 1 });
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 2 });
    ASSERT_TRUE(settle([&] { return screen->maryGuessULikeGoodsList.size() == 4; }));

    // Page 2 is held back for 300 ms, long enough for the pull-down to come between its request
    // and its reply.
    reply(recPath, goodsPage(4, 4, 2), 300);
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 3 });
    // The pull-down must wait until the request has reached the back end; otherwise there would be
    // no page on its way to drop.
    ASSERT_TRUE(settle([&] { return requestsTo(recPath).size() == 2; }));
    screen->didBeginLoadData(*screen->pullDownView);
    // The late reply gets its chance to arrive first. Without this wait the list would be empty
    // simply because nothing had come yet.
    TestSupport::settleNetwork();
    drain();
    EXPECT_TRUE(screen->maryGuessULikeGoodsList.empty()) << "page 2 does not land in the refreshed list";
    EXPECT_EQ(screen->intPageNo_, 1);

    reply(recPath, goodsPage(0, 4, 2));
    window->layoutIfNeeded();
    // The view goes back to the top first, so that the next scroll is a downward move and may ask
    // for a page.
    UIDriver::scrollTo(collection, CGPoint { 0, 0 });
    UIDriver::scrollTo(collection, CGPoint { 0, endOffset() + 1 });
    ASSERT_TRUE(settle([&] { return screen->maryGuessULikeGoodsList.size() == 4; }));
    // The last request asks for page 1, so the dropped page 2 did not move the counter on.
    EXPECT_EQ(bodiesTo(recPath).back().value("currentpage", ""), "1");
}

TEST_F(HomeScreenTest, ChannelHomesOpenByType)
{
    ScreenStandIns::registerScreen("TLFTGShouYeVC", { "prop27" });
    ScreenStandIns::registerManager(
        "TLFJRPodManager", { "podPushJRHomeVCFromNav:Pro27:", "podPushZhongChouHomeVCFormNav:Pro27:" });
    ScreenStandIns::registerManager("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:jumpType:" });
    reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
    open();
    // Clears what opening the screen may have logged, so the log compared below holds the eight
    // calls alone.
    ScreenStandIns::reset();
    // The selector goes through the registry by name, with types 1 to 8 in order. The log keeps
    // that order, so a change in which type opens what shows up as moved lines.
    for (long long type = 1; type <= 8; ++type)
        ClassRegistry::shared().performOn(
            *screen, "toHomeVCWithVC:withType:data:tempData:", { Value(navigation), Value(type), Value(), Value() });
    // Eight calls leave seven lines, two of them from TLFTGShouYeVC, which logs its creation and
    // its property. The pod manager gets the screen itself while TLMMCManager gets the navigation
    // controller, and the last label is 首页 where the others are 主页.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJRPodManager podPushJRHomeVCFromNav:Pro27: <TLFShouYeVC> 主页",
            "TLFTGShouYeVC init", "TLFTGShouYeVC.prop27=主页",
            "TLMMCManager pushMobileChargeVCFromNav:pro27:jumpType: <SBNavigationController> 主页 0",
            "TLMMCManager pushMobileChargeVCFromNav:pro27:jumpType: <SBNavigationController> 主页 1",
            "TLMMCManager pushMobileChargeVCFromNav:pro27:jumpType: <SBNavigationController> 主页 2",
            "TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: <TLFShouYeVC> 首页" }));
}

TEST_F(HomeScreenTest, TheDefaultKeywordBecomesThePlaceholderAndIsKept)
{
    reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
    open();
    auto field = screen->searchBar->searchTextField;
    auto item = std::make_shared<TLMSYDefaultKeyWordItem>();
    item->keyword = "保温杯";
    screen->setDefaultKeywordsWithData({ item });
    EXPECT_EQ(field->placeholder(), "保温杯");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLFShouYeVC::keywordDefaultsKey), "保温杯");
    // An item with an empty keyword still counts as an answer and empties the placeholder. An
    // empty list is no answer: the built-in text returns and the stored keyword is removed.
    item->keyword.clear();
    screen->setDefaultKeywordsWithData({ item });
    EXPECT_EQ(field->placeholder(), "");
    screen->setDefaultKeywordsWithData({});
    EXPECT_EQ(field->placeholder(), "快速查找商品");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey(TLFShouYeVC::keywordDefaultsKey).is_null());
}

TEST_F(HomeScreenTest, APageWithoutBallHidesTheBallShownBefore)
{
    reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
    open();
    auto page = std::make_shared<TLMPromsCMS>();
    // The page carries a ball but no floors, so the ball has to follow the page even though the
    // floors do not change.
    page->templetList.clear();
    page->floatBall = std::make_shared<TLMPromsCMSFloatBall>();
    page->floatBall->imageUrl = "http://127.0.0.1:9/ball.png";
    screen->reloadDataWithModel(page, false);
    ASSERT_TRUE(screen->viewFloatBall);
    EXPECT_FALSE(screen->viewFloatBall->isHidden());
    auto size = UIScreen::mainScreen()->bounds().size;
    // The centre lies 30 points from the right edge and two thirds of the way down: on a screen
    // 300 wide and 600 high that is (270, 400).
    EXPECT_EQ(screen->viewFloatBall->center(), (CGPoint { size.width - 30, size.height / 3 * 2 }));
    page->floatBall.reset();
    // The ball's view is kept and hidden, not removed, so it can still be read here.
    screen->reloadDataWithModel(page, false);
    EXPECT_TRUE(screen->viewFloatBall->isHidden());
}
