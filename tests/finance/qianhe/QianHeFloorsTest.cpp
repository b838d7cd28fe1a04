// The QianHe picture floors in every layout, their heights and taps; the home banner; the product row's badge.

#include "src/finance/qianhe/TLCQHCell.h"
#include "src/finance/qianhe/TLCQHFloorCell.h"
#include "src/finance/qianhe/TLCQHLoopV.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMCMSImgInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/finance/qianhe/TLMQHGoodInf.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"
#include "tests/finance/qianhe/QianHeFixture.h"

#include "platform/core/Clock.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

// One name serves as both image address and promotion name, so expected lists and messages show
// which picture was meant.
Ref<TLMCMSImgInf> picture(const std::string& name, int promsType = 0)
{
    auto record = std::make_shared<TLMCMSImgInf>();
    record->imageUrl = name;
    record->promsName = name;
    record->promsType = promsType;
    return record;
}

// The names count from 0: prefix "s" with count 3 gives s0, s1 and s2, and a count of 0 gives an
// empty list.
std::vector<Ref<TLMCMSImgInf>> pictures(const std::string& prefix, int count)
{
    std::vector<Ref<TLMCMSImgInf>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(picture(prefix + std::to_string(i)));
    return list;
}

// The row number picks the layout and is passed apart from the picture count, so a floor can have
// fewer pictures than places, as floorPhoto(2, 1) has.
Ref<TLMFloorImg> floorPhoto(int imgRowNum, int count)
{
    auto floor = std::make_shared<TLMFloorImg>();
    floor->imgRowNum = imgRowNum;
    floor->imgList = pictures("p", count);
    return floor;
}

// The prefixes B, s and X show which of the three lists a picture came from once the cell has
// merged them.
Ref<TLMBigSmallImg> bigSmall(int imgNum, int big, int small, int extra)
{
    auto floor = std::make_shared<TLMBigSmallImg>();
    floor->imgNum = imgNum;
    floor->bigImgList = pictures("B", big);
    floor->smallImgList = pictures("s", small);
    floor->imgList = pictures("X", extra);
    return floor;
}

// Frames are compared as text with three decimals, so the last bits of sums such as D + 1 + (D -
// 1) / 2 need not agree between test and cell.
std::string frameText(const CGRect& frame)
{
    char text[96];
    std::snprintf(
        text, sizeof text, "%.3f,%.3f,%.3f,%.3f", frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    return text;
}

// The frames of the cell's pictures by index, and that each carries its own tag.
std::vector<std::string> pictureFrames(const Ref<TLCQHFloorCell>& cell)
{
    std::vector<std::string> frames;
    // Tags are walked upwards from baseTag and the first missing one ends the list, so the result
    // is in picture order.
    for (long index = 0;; ++index) {
        auto view = cell->contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag + index);
        if (!view)
            break;
        frames.push_back(frameText(view->frame()));
    }
    // The count by class has to match the walk. A picture with a repeated tag, or one behind a gap
    // in the tags, is missing from the frames and is found here.
    EXPECT_EQ(UIDriver::findAllByClass(cell->contentView(), "TLCQHFloorOptionImgV").size(), frames.size());
    return frames;
}

std::vector<std::string> names(const std::vector<Ref<TLMCMSImgInf>>& list)
{
    std::vector<std::string> result;
    // A null record is written as "nil", so it fails the comparison instead of crashing the test.
    for (const auto& record : list)
        result.push_back(record ? record->imageUrl : "nil");
    return result;
}

class QianHeFloorTest : public QianHeViewTest {
protected:
    // The texts set here return in the tracking: the page name becomes the action's name, and the
    // floor action name and the template name open its eVar39.
    Ref<TLCQHFloorCell> makeCell(const Ref<NSObject>& screen)
    {
        auto cell = std::make_shared<TLCQHFloorCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "floor", screen);
        cell->setFrame(CGRect { 0, 64, 320, 400 });
        cell->strPageName = "途洛金融:千合:首页";
        cell->strTempletName = "热门兑换";
        cell->strFloorActionName = "千合首页";
        return cell;
    }
};

}

TEST(TLCQHFloorCell, LaysOutEveryTypeWithItsHeightAt320Points)
{
    // W 320: D 159.5, S 87.725, B 175.45, E 79.25, T 106.
    const double D = 159.5, S = D * 0.55, B = D * 1.1, E = 79.25, T = 106;
    // Expected frames go through frameText as well, so both sides are rounded alike.
    auto f = [](double x, double y, double w, double h) { return frameText(CGRect { x, y, w, h }); };
    struct Row {
        const char* name;
        Ref<NSObject> model;
        long type;
        double height;
        std::vector<std::string> frames;
    };
    // The type numbers do not follow the picture counts: three pictures are type 2 in a big-small
    // floor and type 9 in a photo floor. Heights add rows and gaps, so big-small 5 is 175.45 +
    // 87.725 + 1 = 264.175. Big-small 9 has a type and a height but places no pictures. The last
    // four models have no layout, which gives a height of 0.
    std::vector<Row> rows = {
        { "photo 1", floorPhoto(1, 1), 0, 75, { f(0, 0, 320, 75) } },
        { "photo 2", floorPhoto(2, 2), 1, D * 15 / 32, { f(0, 0, D, D * 15 / 32), f(D + 1, 0, D, D * 15 / 32) } },
        { "big-small 3", bigSmall(3, 1, 2, 0), 2, B, { f(0, 0, D, B), f(D + 1, 0, D, S), f(D + 1, S + 1, D, S) } },
        { "photo 4", floorPhoto(4, 4), 3, 2 * S,
            { f(0, 0, D, S), f(D + 1, 0, D, S), f(0, S + 1, D, S), f(D + 1, S + 1, D, S) } },
        { "big-small 4", bigSmall(4, 1, 3, 1), 4, B,
            { f(0, 0, D, B), f(D + 1, 0, D, S), f(D + 1, S + 1, (D - 1) / 2, S),
                f(D + 1 + (D - 1) / 2, S + 1, (D - 1) / 2, S) } },
        { "big-small 5", bigSmall(5, 1, 2, 2), 5, B + S + 1,
            { f(0, 0, D, 2 * S + 1), f(D + 1, 0, D, S), f(D + 1, S + 1, D, S), f(0, 2 * S + 2, D, S),
                f(D + 1, 2 * S + 2, D, S) } },
        { "photo 6", floorPhoto(6, 6), 6, B + 2 * S + 2,
            { f(0, 0, D, B), f(D + 1, 0, D, B), f(0, B + 1, D, S), f(D + 1, B + 1, D, S), f(0, B + S + 2, D, S),
                f(D + 1, B + S + 2, D, S) } },
        { "big-small 9", bigSmall(9, 1, 8, 0), 7, B + 3 * S + 3, {} },
        { "photo 8", floorPhoto(8, 8), 8, 2 * E * 0.55 + 1,
            { f(0, 0, E, E * 0.55), f(E + 1, 0, E, E * 0.55), f(2 * (E + 1), 0, E, E * 0.55),
                f(3 * (E + 1), 0, E, E * 0.55), f(0, E * 0.55 + 1, E, E * 0.55), f(E + 1, E * 0.55 + 1, E, E * 0.55),
                f(2 * (E + 1), E * 0.55 + 1, E, E * 0.55), f(3 * (E + 1), E * 0.55 + 1, E, E * 0.55) } },
        { "photo 3", floorPhoto(3, 3), 9, T * 110 / 101,
            { f(0, 0, T, T * 110 / 101), f(T + 1, 0, T, T * 110 / 101), f(2 * (T + 1), 0, T, T * 110 / 101) } },
        { "photo 5", floorPhoto(5, 5), TLCQHFloorCell::noFloorType, 0, {} },
        { "photo 7", floorPhoto(7, 7), TLCQHFloorCell::noFloorType, 0, {} },
        { "big-small 7", bigSmall(7, 1, 6, 0), TLCQHFloorCell::noFloorType, 0, {} },
        { "not a floor", std::make_shared<TLMCMSImgInf>(), TLCQHFloorCell::noFloorType, 0, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The height is asked of the class with the model alone, before any cell exists.
        EXPECT_DOUBLE_EQ(TLCQHFloorCell::getCellHeightWith(row.model), row.height);
        auto cell = std::make_shared<TLCQHFloorCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "floor", nullptr);
        // The two kinds of floor enter through different setters. A model that is neither has only
        // its height checked, as there is no setter to give it to.
        if (auto floor = std::dynamic_pointer_cast<TLMFloorImg>(row.model))
            cell->setModFloorImg(floor);
        else if (auto big = std::dynamic_pointer_cast<TLMBigSmallImg>(row.model))
            cell->setModBigSmallInf(big);
        else
            continue;
        EXPECT_EQ(cell->enumFloorType, row.type);
        EXPECT_EQ(pictureFrames(cell), row.frames);
    }
}

TEST(TLCQHFloorCell, MergesBigPicturesOnlyWhenThereAreEnough)
{
    auto cell = std::make_shared<TLCQHFloorCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "floor", nullptr);

    // imgNum 4: A big on the left, X across the right top, b and c side by side below it.
    auto four = bigSmall(4, 0, 0, 0);
    four->bigImgList = { picture("A") };
    four->smallImgList = { picture("b"), picture("c"), picture("d") };
    four->imgList = { picture("X") };
    cell->setModBigSmallInf(four);
    // The merged list is not cut to the four places: d stays behind as a fifth entry.
    EXPECT_EQ(names(cell->maryImgs), (std::vector<std::string> { "A", "X", "b", "c", "d" }));

    // imgNum 6 wants two big pictures: with one, the small pictures fill all six places.
    cell->setModBigSmallInf(bigSmall(6, 1, 7, 0));
    // The one big picture is left out altogether, and the seventh small picture stays in the list
    // although only six places are filled.
    EXPECT_EQ(names(cell->maryImgs), (std::vector<std::string> { "s0", "s1", "s2", "s3", "s4", "s5", "s6" }));
    EXPECT_EQ(pictureFrames(cell).size(), 6u);

    // imgNum 5 appends its list after the merge; imgNum 9 has big picture 0 first.
    cell->setModBigSmallInf(bigSmall(5, 1, 2, 2));
    EXPECT_EQ(names(cell->maryImgs), (std::vector<std::string> { "B0", "s0", "s1", "X0", "X1" }));
    cell->setModBigSmallInf(bigSmall(9, 1, 2, 0));
    EXPECT_EQ(names(cell->maryImgs), (std::vector<std::string> { "B0", "s0", "s1" }));
    // The floor before this one had a type with five pictures, so the empty result also shows that
    // their views were taken away.
    EXPECT_TRUE(pictureFrames(cell).empty());
}

TEST(TLCQHFloorCell, AReusedCellKeepsNoPictureOfItsLastFloor)
{
    auto cell = std::make_shared<TLCQHFloorCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "floor", nullptr);
    // The counts fall from eight to three to none, so a view left over from the step before would
    // show in the next count.
    cell->setModFloorImg(floorPhoto(8, 8));
    cell->setModBigSmallInf(bigSmall(3, 1, 2, 0));
    EXPECT_EQ(pictureFrames(cell).size(), 3u);
    cell->setModFloorImg(floorPhoto(5, 5));
    EXPECT_TRUE(pictureFrames(cell).empty());
    // The type is reset too; a floor without a layout does not keep the type of the floor shown
    // before it.
    EXPECT_EQ(cell->enumFloorType, TLCQHFloorCell::noFloorType);
}

TEST_F(QianHeFloorTest, APictureTapTracksItsFloorAndIndexThenJumpsByKind)
{
    auto floor = floorPhoto(4, 4);
    // The pictures get different kinds so that one floor covers three ways to jump: 3 opens a
    // goods page, 1 a web page and 47 the QianHe detail. A picture of kind 0 stays at index 0.
    floor->imgList[1] = picture("goods", 3);
    floor->imgList[1]->productID = "000000000123";
    floor->imgList[1]->skuID = "sku-9";
    floor->imgList[2] = picture("page", 1);
    floor->imgList[2]->promsUrl = "https://m.example.test/p.html";
    floor->imgList[3] = picture("qianhe", 47);
    floor->imgList[3]->productID = "qh-1";
    floor->imgList[3]->skuID = "qh-sku";
    auto cell = makeCell(host);
    cell->setModFloorImg(floor);
    show(cell);

    // Tags count from 0 and the tracked position from 1, so baseTag + 3 is reported as picture 4.
    ASSERT_TRUE(UIDriver::tap(cell->contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag + 3)));
    EXPECT_EQ(trackedActions(), (std::vector<std::string> { "途洛金融:千合:首页 千合首页:热门兑换:楼层图4图:4" }));
    // The detail receives its product, its SKU and the page name as prop27 from the tapped picture
    // and the cell.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFQHDetailVC init", "TLFQHDetailVC.strProductId=qh-1",
            "TLFQHDetailVC.strSkuid=qh-sku", "TLFQHDetailVC.prop27=途洛金融:千合:首页" }));
    // The finance tab page pushes the detail itself.
    EXPECT_EQ(std::dynamic_pointer_cast<QianHeRecordingHost>(host)->calls,
        (std::vector<std::string> { "pushToSubVC: <TLFQHDetailVC>" }));

    ASSERT_TRUE(UIDriver::tap(cell->contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag + 1)));
    ASSERT_TRUE(UIDriver::tap(cell->contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag + 2)));
    // The messages come in the order of the taps. The goods page takes both ids, while the web
    // page takes the address, with the picture's promsName as its title.
    EXPECT_EQ(bus->messages,
        (std::vector<std::string> {
            "TLFJRPodManager pushHuoJiaDetailVCFromNav:productID:skuID:pro27: <QianHeRecordingHost> 000000000123 "
            "sku-9 途洛金融:千合:首页",
            "TLFJRPodManager pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:isShowCloseBtn: "
            "<QianHeRecordingHost> https://m.example.test/p.html page 途洛金融:千合:首页 true" }));
}

TEST_F(QianHeFloorTest, AScreenThatIsNoTabPagePushesTheDetailAndATapBeyondTheListOnlyTracks)
{
    auto plain = std::make_shared<QianHePlainHost>();
    // This host does not answer pushToSubVC:, so the detail has to arrive on the navigation stack
    // itself. The host is therefore put on that stack before the tap.
    nav->pushViewController(plain, false);
    // The layout has two places but the list one picture, so the second place takes a tap with no
    // record behind it.
    auto floor = floorPhoto(2, 1);
    floor->imgList[0] = picture("qianhe", 47);
    auto cell = makeCell(plain);
    cell->setModFloorImg(floor);
    // The cell goes onto the pushed screen's own view; show() would put it on the fixture's host,
    // which is now covered.
    plain->view()->addSubview(cell);

    ASSERT_TRUE(UIDriver::tap(cell->contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag + 1)));
    // The first number is the size of the list, 1, not the two places of the layout. The second is
    // the tapped place, counted from 1.
    EXPECT_EQ(trackedActions(), (std::vector<std::string> { "途洛金融:千合:首页 千合首页:热门兑换:楼层图1图:2" }));
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_TRUE(bus->messages.empty());

    ASSERT_TRUE(UIDriver::tap(cell->contentView()->viewWithTag(TLCQHFloorOptionImgV::baseTag)));
    // The clock stands still by itself, so a second is let pass before the top of the stack is
    // read.
    Clock::advance(1);
    // The count is asserted first because front() on an empty list is undefined. One screen made,
    // and the same one on top, shows that it was pushed.
    ASSERT_EQ(ScreenStandIns::madeScreens().size(), 1u);
    EXPECT_EQ(nav->topViewController(), ScreenStandIns::madeScreens().front());
}

TEST_F(QianHeFloorTest, TheFeaturedTabMakesTheCellByNameAndAsksItsHeight)
{
    // From here on the cell is made, set up and measured by names alone. The compiler cannot check
    // such names, so a renamed selector would first be noticed in a test like this one.
    auto cell = std::dynamic_pointer_cast<TLCQHFloorCell>(ClassRegistry::shared().create("TLCQHFloorCell"));
    ASSERT_TRUE(cell);
    cell->performSelector("initWithStyle:reuseIdentifier:vcSuper:",
        { Value(0LL), Value(std::string("TLJRQHSmallBigFloorIdentifier")), Value(host) });
    cell->performSelector("setStrPageName:", { Value("途洛金融:首页") });
    cell->performSelector("setModFloorImg:", { Value(floorPhoto(1, 1)) });
    // The screen is held weakly by the cell and has to be locked before it is compared.
    EXPECT_EQ(cell->vcSuper.lock(), host);
    EXPECT_EQ(cell->strPageName, "途洛金融:首页");
    EXPECT_EQ(pictureFrames(cell).size(), 1u);
    // A result that is not JSON is read as 0, which fails against 75 instead of throwing.
    auto height = ClassRegistry::shared().perform("TLCQHFloorCell", "getCellHeightWith:", { Value(floorPhoto(1, 1)) });
    EXPECT_DOUBLE_EQ(height.jsonOr(Json(0)).get<double>(), 75);
}

TEST_F(QianHeFloorTest, TheBannerSizesItselfAsTheHomeHeaderTurnsEveryFiveSecondsAndOpensThroughTheHub)
{
    // The banner shows itself as the header of its host's table, so the table is in place before
    // the banner is given the host.
    host->sbTableView = TLBTableView::getWithFrame(CGRect { 0, 0, 320, 500 }, host);
    auto banner = std::make_shared<TLCQHLoopV>();
    banner->initWithQHHome(host);
    auto list = pictures("f", 3);
    // Only the second picture leads anywhere: it is a web page with an address. The third loses
    // its image address.
    list[1]->promsType = 1;
    list[1]->promsUrl = "https://m.example.test/f.html";
    list[2]->imageUrl.clear();
    banner->setAryLoopInf(list);
    EXPECT_EQ(host->sbTableView->tableHeaderView(), banner);
    EXPECT_EQ(frameText(banner->frame()), frameText(CGRect { 0, 0, 320, 114 }));
    // The empty address keeps its place in the list. Dropping it would shift the positions, and a
    // tapped index would then point at another picture's record.
    EXPECT_EQ(banner->maryImgs, (std::vector<std::string> { "f0", "f1", "" }));

    // The item shown is noted first, and five seconds of the manual clock are enough to replace
    // it.
    auto first = banner->viewLoop->currentItem();
    Clock::advance(5);
    EXPECT_NE(banner->viewLoop->currentItem(), first);

    banner->loopScrollViewDidSelectIndex(1);
    // Index 3 lies beyond the three pictures. It is still tracked, as position 4, but no message
    // is sent for it.
    banner->loopScrollViewDidSelectIndex(3);
    EXPECT_EQ(trackedActions(),
        (std::vector<std::string> {
            "途洛金融:千合:首页 千合首页:首焦:焦点图:2", "途洛金融:千合:首页 千合首页:首焦:焦点图:4" }));
    EXPECT_EQ(bus->messages,
        (std::vector<std::string> { "TLFJRPodManager pushCuXiaoWebViewControllerFromJRHome:url:title:pro27:"
                                    "isShowCloseBtn: <QianHeRecordingHost> https://m.example.test/f.html f1 "
                                    "途洛金融:千合:首页 true" }));

    // With no pictures the banner shrinks to an empty frame yet remains the table's header, so it
    // is not removed but takes no height.
    banner->setAryLoopInf({});
    EXPECT_EQ(frameText(banner->frame()), frameText(CGRect {}));
    EXPECT_EQ(host->sbTableView->tableHeaderView(), banner);
}

TEST(TLCQHCell, TheBadgeFollowsTheStateAndTheOfferReplacesItsEnabling)
{
    struct Row {
        const char* state;
        const char* enough;
        const char* title;
        bool enabled;
        bool tagShown;
    };
    // In these rows the button's enabling and the tag follow qianheIsEnough and not the state:
    // sold out with Y is enabled, while state 020 with N is not. The title follows the state, and
    // the unknown 999 gets the same title as 020.
    const Row rows[] = {
        { "020", "N", "千合", false, false },
        { "030", "Y", "已抢光", true, true },
        { "010", "N", "即将开始", false, false },
        { "040", "Y", "即将开始", true, true },
        { "999", "N", "千合", false, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        auto cell = std::make_shared<TLCQHCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "product");
        auto product = std::make_shared<TLMQHGoodInf>();
        product->proStat = row.state;
        product->qianheIsEnough = row.enough;
        // The two prices differ, so the label's text proves that it is taken from proPrice.
        product->proPrice = "5999.00";
        product->proMinPrice = "最低存1万";
        cell->setModQHInf(product);
        EXPECT_EQ(cell->btnQH->currentTitle(), row.title);
        EXPECT_EQ(cell->btnQH->isEnabled(), row.enabled);
        EXPECT_EQ(cell->labQX->isHidden(), !row.tagShown);
        EXPECT_EQ(cell->labPrice->text(), "参考价：5999.00");
        // The button takes no touches even when enabled, so a tap on it falls through to the views
        // beneath, and its state is a matter of looks.
        EXPECT_FALSE(cell->btnQH->userInteractionEnabled);
    }
}

TEST(TLMQHGoodInf, MapsEveryKeyOfAProductSummary)
{
    // The sample names each key once and includes an empty list beside a filled one, so the helper
    // sees both forms.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMQHGoodInf",
        Json::parse(R"({"proId": "qh1", "productId": "p1", "skuId": "s1", "proNm": "千合手机", "proDesc": "存钱得手机",
            "proStat": "020", "proUptime": "2026-12-01", "mainProImages": ["a.png"], "subProImages": [],
            "proPrice": "5999.00", "proMinPrice": "1万起", "serverMessage": "包邮", "supportBargain": "N",
            "qianheIsEnough": "Y"})")));
}
