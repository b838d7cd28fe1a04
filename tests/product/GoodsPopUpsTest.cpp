/*
 * Checks the goods page's pop-ups in a window: promotion list, service list, picture browser,
 * review photos, similar goods panel and slogan links. The fixture puts a navigation controller in
 * the window and names it as the current one of the tab manager, so a jump made inside a view
 * shows as a change of its stack. Tests lay a view out, drive it with UIDriver taps and scrolls,
 * and read frames, texts and recorded calls. Layout has to run before cells are asked for, and
 * let() gives animations and delayed taps time to end before their result is read.
 */
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/product/TLFPTGDFuWuDetailView.h"
#include "src/product/TLFPTGDGoodsBigImageCell.h"
#include "src/product/TLFPTGDGoodsBigImageVC.h"
#include "src/product/TLFPTGDGoodsInfoCell.h"
#include "src/product/TLFPTGDPromDetailView.h"
#include "src/product/TLFPTGDRecXiangSiGoodsView.h"
#include "src/product/TLFPTGDShowPictureCell.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDInfoData.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLPTGoodsDetailSloganTextView.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "tests/product/GoodsWidgetTest.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

namespace {

// The add-on goods list is reached by name; the stand-in, in place of the real screen until the test ends, records
// its factory call and what is set on it.
void registerCouDanStandIn()
{
    ScreenStandIns::replaceScreen("TLFSCCouDanVC", {}, { "setProp27:" });
    // The entry found is copied, so the method added below takes effect only once the copy is
    // registered again at the end.
    auto info = *ClassRegistry::shared().find("TLFSCCouDanVC");
    if (info.classMethods.count("couDanVC:pageSource:"))
        return;
    info.classMethods["couDanVC:pageSource:"] = [](const Values& arguments) {
        // The call is logged before the screen is made, so its line comes ahead of the init line
        // that making it adds.
        ScreenStandIns::log().push_back("TLFSCCouDanVC couDanVC:pageSource: " + ScreenStandIns::describe(arguments));
        return Value(ClassRegistry::shared().create("TLFSCCouDanVC"));
    };
    ClassRegistry::shared().replaceForTesting(info);
}

class GoodsPopUpsTest : public GoodsWidgetTest {
protected:
    void SetUp() override
    {
        GoodsWidgetTest::SetUp();
        UIApplication::sharedApplication()->resetForTesting();
        ScreenStandIns::reset();
        registerCouDanStandIn();
        auto root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window()->setRootViewController(navigation);
        // The views that jump are not handed a navigation controller; the manager holds just this
        // one, at index 0, as the current tab.
        TPTabBarManager::share()->controllers = { navigation };
        TPTabBarManager::share()->curNavControllerIndex = 0;
    }
    void TearDown() override
    {
        TPTabBarManager::resetForTesting();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        GoodsWidgetTest::TearDown();
    }

    static Ref<TLMPTGDProm> prom(
        long long type, const std::string& id, const std::string& desc, Json gifts = Json::array())
    {
        auto model = std::make_shared<TLMPTGDProm>();
        model->promType = type;
        model->promId = id;
        model->promLabel = "满减";
        model->promDesc = desc;
        model->giftArray = std::move(gifts);
        return model;
    }

    Ref<UINavigationController> navigation;
};

}

TEST_F(GoodsPopUpsTest, PromotionHeadersLayOutAndOnlyAddOnPromotionsJump)
{
    // "满减" in font 10 is 20 wide: the tag is 23 wide and the description starts 7 after it.
    auto oneLine = prom(20, "P20", "满199减100");
    std::string sixtyCharacters;
    for (int i = 0; i < 60; ++i)
        sixtyCharacters += "减";
    // Type 6 with an empty id is a promotion whose jump has no target, and the long text makes the
    // description wrap.
    auto noId = prom(6, "", sixtyCharacters);
    auto withGifts = prom(1, "P1", "赠品", Json::array({ "杯子", "袋子", "贴纸" }));

    auto header = std::make_shared<TLFPTGDPromDetailCell>();
    header->initWithStyle(UITableViewCellStyle::Default, "h");
    header->handleData(oneLine);
    // The 14-point tag is centred in the 44-point row, (44 - 14) / 2 = 15, and the description
    // starts at 10 + 23 + 7 = 40.
    EXPECT_EQ(header->labPromType_->frame(), CGRectMake(10, 15, 23, 14));
    EXPECT_EQ(header->labPromDesc_->frame().origin, CGPointMake(40, 15)) << "one line is centred in 44";
    EXPECT_EQ(CGRectGetMidY(header->imgvArrow_->frame()), CGRectGetMidY(header->labPromDesc_->frame()));
    EXPECT_FALSE(header->imgvArrow_->isHidden());
    EXPECT_EQ(TLFPTGDPromDetailCell::cellHeightWithModel(oneLine), 44);

    header->handleData(noId);
    EXPECT_TRUE(header->imgvArrow_->isHidden()) << "type 6 without an id";
    // A wrapped description starts 12 from the top, and the tag moves up with it to stay level
    // with the first line.
    EXPECT_EQ(header->labPromDesc_->frame().origin.y, 12);
    EXPECT_EQ(header->labPromType_->frame().origin.y, 12);
    // Measured in font 13: 60 characters at 320 - (24 + 20) - 40 = 236 points, 18 to a line, 4 lines of 16.
    EXPECT_EQ(TLFPTGDPromDetailCell::cellHeightWithModel(noId), 4 * 16 + 24);

    auto view = std::make_shared<TLFPTGDPromDetailView>();
    view->initWithFrame(CGRectMake(0, 100, 320, 300));
    view->setPromList({ oneLine, noId, withGifts });
    show(view);
    view->tabvMain->reloadData();
    window()->layoutIfNeeded();
    EXPECT_EQ(view->tabvMain->numberOfSections(), 3);
    // Each promotion is a section whose rows are its gifts, so one without gifts has a header and
    // no rows.
    EXPECT_EQ(view->tabvMain->numberOfRowsInSection(0), 0);
    EXPECT_EQ(view->tabvMain->numberOfRowsInSection(2), 3);
    auto gift = std::dynamic_pointer_cast<TLFPTGDPromDetailZengPinCell>(
        view->tabvMain->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 2)));
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->labName_->text(), "袋子");
    EXPECT_EQ(gift->labName_->frame().origin.x, 20 + 20) << "in line with the description";
    EXPECT_EQ(TLFPTGDPromDetailZengPinCell::cellHeigthWithPromLabel("满减", "袋子"), 14 + 12);

    auto headers = UIDriver::findAllByClass(view, "TLFPTGDPromDetailCell");
    ASSERT_EQ(headers.size(), 3u);
    // Each jump's screen comes to rest before the next header is tapped.
    for (auto& each : headers) {
        ASSERT_TRUE(UIDriver::tap(each));
        UIViewController::finishTransitionsInFlight();
    }
    // Three headers are tapped but one jump is logged: the second has no id, and the third, of
    // type 1, does not jump although it has the id P1.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLFSCCouDanVC couDanVC:pageSource: P20 1", "TLFSCCouDanVC init", "TLFSCCouDanVC setProp27: 购物车" }));
    EXPECT_EQ(std::string(navigation->topViewController()->className()), "TLFSCCouDanVC");
}

TEST_F(GoodsPopUpsTest, ServiceRowsTakeIconsByTypeAndHeightsByExplanation)
{
    auto service = [](long long type, const std::string& desc) {
        auto model = std::make_shared<TLMPTGDSupportService>();
        model->serviceType = type;
        model->serviceName = "服务" + std::to_string(type);
        model->serviceDesc = desc;
        return model;
    };
    struct Case {
        long long type;
        const char* icon;
    };
    for (auto [type, icon] :
        { Case { 0, "icon_fuwu_huodaofukuan" }, Case { 2, "icon_fuwu_ziti" }, Case { 3, "icon_fuwu_jishida" },
            Case { 4, "icon_fuwu_xianshida" }, Case { 6, "icon_fuwu_7huanhuo" }, Case { 7, "icon_fuwu_not7huanhuo" },
            Case { 8, "icon_fuwu_quan" }, Case { 9, "icon_fuwu_quan" }, Case { 1, "" }, Case { 5, "" } })
        EXPECT_EQ(TLFPTGDFuWuDetailCell::iconNameForServiceType(type), icon) << type;

    std::string longText;
    for (int i = 0; i < 30; ++i)
        longText += "说";
    auto view = std::make_shared<TLFPTGDFuWuDetailView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 300), { service(0, ""), service(8, longText), service(5, "") });
    show(view);
    window()->layoutIfNeeded();
    // 30 characters of font 12 at 286 points: 23 to a line, 2 lines of 14.
    EXPECT_EQ(view->tableViewHeightForRowAtIndexPath(*view->tabv_, NSIndexPath::indexPathForRow(0, 0)), 44);
    // Two lines of 14 make 28, the space above the explanation is 36 and the margin below it 12,
    // 76 in all.
    EXPECT_EQ(view->tableViewHeightForRowAtIndexPath(*view->tabv_, NSIndexPath::indexPathForRow(1, 0)), 28 + 36 + 12);
    auto plain = std::dynamic_pointer_cast<TLFPTGDFuWuDetailCell>(
        view->tabv_->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    auto explained = std::dynamic_pointer_cast<TLFPTGDFuWuDetailCell>(
        view->tabv_->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(plain && explained);
    // Without an explanation the icon and title sit at 15 in a row of 44; with one the title moves
    // up to 12 and the text follows at 36.
    EXPECT_EQ(plain->imgvIcon_->frame().origin.y, 15);
    EXPECT_EQ(plain->labTitle_->frame().origin.y, 15);
    EXPECT_EQ(plain->labDesc_->frame().size.height, 0);
    EXPECT_EQ(explained->labTitle_->frame().origin.y, 12);
    EXPECT_EQ(explained->labDesc_->frame(), CGRectMake(34, 36, 286, 28));

    // A reused row of a type without an icon shows none.
    explained->handleData(service(5, ""));
    EXPECT_EQ(explained->imgvIcon_->image(), nullptr);
}

TEST_F(GoodsPopUpsTest, PictureBrowserCountsPagesZoomsAndClosesOnASingleTap)
{
    auto goodsPage = navigation->topViewController();
    auto url = backEnd.baseURL() + "/img/";
    auto browser = std::make_shared<TLFPTGDGoodsBigImageVC>();
    // The start index counts from 0: 2 is the third picture, shown as 3/5 at an offset of 2 × 320
    // = 640.
    browser->initWithImageUrlAry(
        Json::array({ url + "1.jpg", url + "2.jpg", url + "3.jpg", url + "4.jpg", url + "5.jpg" }), 2);
    navigation->pushViewController(browser, false);
    window()->layoutIfNeeded();
    EXPECT_EQ(browser->labPage_->text(), "3/5");
    EXPECT_EQ(browser->collectionView_->contentOffset().x, 640);
    ASSERT_TRUE(UIDriver::scrollTo(browser->collectionView_, CGPointMake(4 * 320, 0)));
    EXPECT_EQ(browser->labPage_->text(), "5/5");

    // Taken after the scroll, since the cell of the fifth picture is there only once its page is
    // visible.
    auto cell = std::dynamic_pointer_cast<TLFPTGDGoodsBigImageCell>(
        browser->collectionView_->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(4, 0)));
    ASSERT_TRUE(cell);
    // The picture does not load: the error picture shows.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return cell->imgvGoods_->image() && cell->imgvGoods_->image()->name() == "common_logo_320_hui"; }));

    ASSERT_TRUE(UIDriver::doubleTap(cell->imgvGoods_));
    EXPECT_EQ(cell->scrl_->zoomScale(), 2);
    // The wait leaves time for a single tap to be recognised late; if the double tap also counted
    // as one, the browser would be gone by now.
    let(1);
    EXPECT_EQ(navigation->topViewController(), browser) << "the first tap of a double tap does not close";
    EXPECT_EQ(cell->scrl_->zoomScale(), 2) << "settled at its end";
    // A double tap toggles: from 1 it zooms to 2, and from 2 back to 1.
    ASSERT_TRUE(UIDriver::doubleTap(cell->imgvGoods_));
    EXPECT_EQ(cell->scrl_->zoomScale(), 1);
    ASSERT_TRUE(UIDriver::twoFingerTap(cell->imgvGoods_));
    EXPECT_EQ(cell->scrl_->zoomScale(), 1) << "half of 1 is held at the minimum";
    ASSERT_TRUE(UIDriver::zoom(cell->scrl_, 5));
    EXPECT_EQ(cell->scrl_->zoomScale(), 3);
    cell->setImageUrl(url + "6.jpg");
    EXPECT_EQ(cell->scrl_->zoomScale(), 1) << "a new picture starts unzoomed";
    let(1);

    ASSERT_TRUE(UIDriver::tap(cell->imgvGoods_));
    // A single tap can count only when no second one follows, so the close is looked for after a
    // wait.
    let(1);
    EXPECT_EQ(navigation->topViewController(), goodsPage);
}

TEST_F(GoodsPopUpsTest, ReviewPhotoRowShowsCardsAndReportsCodes)
{
    auto row = std::make_shared<TLFPTGDShowPictureCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "pictures");
    row->setFrame(CGRectMake(0, 100, 320, 160));
    show(row);
    auto appraise = std::make_shared<TLMPTGDAppraise>();
    // The title takes this total and not the number of reviews in the list, which is 2.
    appraise->showPicNum = 12;
    auto review = [&](Json urls, const std::string& name) {
        auto picture = std::make_shared<TLMPTGDShowPicture>();
        picture->imageUrl = std::move(urls);
        picture->userName = name;
        return picture;
    };
    auto url = backEnd.baseURL() + "/img/";
    appraise->showPictureList
        = { review(Json::array({ url + "a.jpg", url + "b.jpg", url + "c.jpg", url + "d.jpg" }), "小王"),
              review(Json::array(), "小李") };
    row->handleData(appraise);
    window()->layoutIfNeeded();
    EXPECT_EQ(row->labTitle_->text(), "有图评价（12）");
    EXPECT_EQ(row->cellHeightWithModel(appraise), 160);

    auto first = std::dynamic_pointer_cast<TLFPTGDShowPictureCollectionCell>(
        row->collectionView_->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(0, 0)));
    auto second = std::dynamic_pointer_cast<TLFPTGDShowPictureCollectionCell>(
        row->collectionView_->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(1, 0)));
    ASSERT_TRUE(first && second);
    // The figure is the number of picture links in that review; a review with none still gets a
    // card and shows 0.
    EXPECT_EQ(first->labNum_->text(), "4张");
    EXPECT_EQ(second->labNum_->text(), "0张");
    EXPECT_EQ(first->labUserName_->frame().size.width, 24);
    EXPECT_EQ(first->imgvGrade_->frame().origin.x, 27);

    // The same record again does not reload the cards.
    first->labNum_->setText("marker");
    row->handleData(appraise);
    EXPECT_EQ(first->labNum_->text(), "marker");

    std::vector<long long> taps;
    row->blockTapAction = [&](long long code) { taps.push_back(code); };
    ASSERT_TRUE(UIDriver::tap(second));
    ASSERT_TRUE(UIDriver::tap(row->labTitle_));
    // A card reports its index; a tap on the row's title, outside the cards, reports a fixed code
    // far from these list indexes.
    EXPECT_EQ(taps, (std::vector<long long> { 1, 1608241653 }));
}

TEST_F(GoodsPopUpsTest, SimilarGoodsPanelFoldsAndReportsToItsDelegate)
{
    // Both delegate calls go into one list, so their order is checked along with their content.
    struct Listener : NSObject, TLDPTGDRecXiangSiGoodsView {
        std::vector<std::string> heard;
        void RecXiangSiGoodsViewDidSelectGoods(const Ref<TLMBigDataProductInfo>& goods) override
        {
            heard.push_back("goods " + goods->pn);
        }
        void RecXiangSiGoodsViewDidClickedChangeAddressBtn() override { heard.push_back("change address"); }
    };
    auto listener = std::make_shared<Listener>();
    auto panel = std::make_shared<TLFPTGDRecXiangSiGoodsView>();
    panel->initWithFrame(CGRectMake(5, 5, 5, 5));
    // The panel holds its delegate weakly, so listener has to stay alive in the test for the calls
    // to arrive.
    panel->delegate = WeakRef<TLDPTGDRecXiangSiGoodsView>(listener);
    show(panel);
    // The frame given at init is not kept: the folded panel is 38 high and ends 53 above the
    // bottom of a 568-point screen, so y is 477.
    EXPECT_EQ(panel->frame(), CGRectMake(0, 568 - 53 - 38, 320, 38));
    EXPECT_TRUE(panel->collectionView_->isHidden());

    panel->setType(1);
    EXPECT_EQ(panel->labStateDesc_->text(), "本地区暂无货");
    EXPECT_FALSE(panel->btnChangeAddress_->isHidden());
    // The button follows the text: margin 10, six characters of 13, a gap of 10, so x is 98.
    EXPECT_EQ(panel->btnChangeAddress_->frame().origin.x, 10 + 6 * 13 + 10);
    // Type 7 is neither of the two types tried here by name; after it the panel still reads as for
    // type 1 and the address button still works.
    panel->setType(7);
    EXPECT_EQ(panel->labStateDesc_->text(), "本地区暂无货");
    ASSERT_TRUE(UIDriver::tap(panel->btnChangeAddress_));
    panel->setType(2);
    EXPECT_EQ(panel->labStateDesc_->text(), "商品已下架");
    EXPECT_TRUE(panel->btnChangeAddress_->isHidden());

    auto goods = [](const std::string& name) {
        auto info = std::make_shared<TLMBigDataProductInfo>();
        info->pn = name;
        info->price = "10";
        return info;
    };
    panel->updateDataWithAry({ goods("甲"), goods("乙") });
    EXPECT_TRUE(panel->btnFold_->isHidden()) << "two products never unfold";
    panel->updateDataWithAry({ goods("甲"), goods("乙"), goods("丙") });
    EXPECT_FALSE(panel->btnFold_->isHidden());

    auto folded = panel->btnFold_->imageView()->transform();
    EXPECT_EQ(folded, CGAffineTransformMakeRotation(TLFPTGDRecXiangSiGoodsView::foldedArrowAngle));
    ASSERT_TRUE(UIDriver::tap(panel->btnFold_));
    EXPECT_TRUE(panel->isOpen());
    // Open, the panel reaches from 64 down to the same 53 above the bottom, 451 points, with the
    // 198-point main view at its lower end from y 253. The frames hold these final values straight
    // after the tap, before the wait below.
    EXPECT_EQ(panel->frame(), CGRectMake(0, 64, 320, 568 - 64 - 53));
    EXPECT_EQ(panel->viewMain_->frame(), CGRectMake(0, 568 - 64 - 53 - 198, 320, 198));
    EXPECT_EQ(panel->btnFold_->imageView()->transform(), CGAffineTransformIdentity);
    let(0.5);
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tapText(panel->collectionView_, "乙"));

    ASSERT_TRUE(UIDriver::tap(panel->ctrlBg_));
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->collectionView_->isHidden()) << "until the fold ends";
    let(0.5);
    EXPECT_TRUE(panel->collectionView_->isHidden());
    EXPECT_EQ(panel->frame(), CGRectMake(0, 568 - 53 - 38, 320, 38));
    EXPECT_EQ(panel->btnFold_->imageView()->transform(), folded);
    // Unfolding and folding tell the delegate nothing; the two lines are the address button and
    // the goods tapped.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "change address", "goods 乙" }));
}

TEST_F(GoodsPopUpsTest, SloganLinksOfTheGoodsRowOpenThroughTheSchemeScreen)
{
    TLFPTGoodsDetailController::adClickedJumpWithUrl("");
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "an empty link opens nothing";

    auto row = std::make_shared<TLFPTGDGoodsInfoCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "info");
    row->setFrame(CGRectMake(0, 100, 320, 120));
    show(row);
    auto info = std::make_shared<TLMPTGDInfoData>();
    info->strGoodsName = "手机";
    info->inventoryItemInfo = std::make_shared<TLMPTGDInventoryItemInfo>();
    // The text is HTML: the anchor becomes a link in the row's text view, and tapLink finds it by
    // its visible words.
    info->inventoryItemInfo->promDesc = "限时<a href='https://m.example.com/activity.html'>抢购</a>";
    row->handleData(info);
    ASSERT_TRUE(UIDriver::tapLink(row->textvAd_->textView, "抢购"));
    let(1);
    // The link adds one screen over the root, and no address is passed to the system through
    // UIApplication.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
}
