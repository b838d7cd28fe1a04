#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMDynamicChannelListItem.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/exclusive/TLFZSZXMainVC.h"
#include "src/home/screen/TLFSYCellTapIndex.h"
#include "src/home/screen/TLFShouYeVC.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "tests/home/HomeTestSupport.h"

#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIApplication.h"

namespace {

// Type 3 items lead to the product page. The sku is derived from the product id, "p1" giving
// "p1-sku", so the log shows which picture was chosen and that both values came from the same one.
Ref<TLMImgListItem> goodsImage(const std::string& productID)
{
    auto item = std::make_shared<TLMImgListItem>();
    item->promsType = 3;
    item->productID = productID;
    item->skuID = productID + "-sku";
    return item;
}

// The default id 42 turns up in the tracked value, as in "sy-42-1". The lists are emptied so that
// a floor holds nothing but what the test puts in.
Ref<TLMPromsCMSTempletItem> tapFloor(const std::string& code, const std::string& id = "42")
{
    auto floor = std::make_shared<TLMPromsCMSTempletItem>();
    floor->templetCode = code;
    floor->templetId = id;
    floor->focusPhotoListTemplet.clear();
    floor->dynamicFloorTemplet.clear();
    floor->shopTemplet.clear();
    return floor;
}

// The names big, img and small tell the three lists apart in the log. There is one big picture,
// two in imgList and a chosen number of small ones, whatever imgNum says, so a case can pair a
// count with a list that is too short for it.
Ref<TLMPromsCMSTempletItem> bigSmallFloor(long long count, long long seqType, size_t smallCount)
{
    auto floor = tapFloor("bigSmallTemplet");
    floor->bigSmallTemplet = std::make_shared<TLMBigSmallTemplet>();
    floor->bigSmallTemplet->imgNum = count;
    floor->bigSmallTemplet->seqType = seqType;
    floor->bigSmallTemplet->bigImgList = { goodsImage("big0") };
    floor->bigSmallTemplet->imgList = { goodsImage("img0"), goodsImage("img1") };
    floor->bigSmallTemplet->smallImgList.clear();
    for (size_t index = 0; index < smallCount; ++index)
        floor->bigSmallTemplet->smallImgList.push_back(goodsImage("small" + std::to_string(index)));
    return floor;
}

class FloorTapTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        // The page request is given a failing answer before the screen is created, so no floors
        // from a back end take part in these tests.
        reply(cmsPagePath, { { "isSuccess", "N" } });
        // The listed properties and initialisers are the ones that can appear in the log, as
        // "Name.property=value" or "Name initializer: argument". A new expectation on another
        // property needs it added here.
        ScreenStandIns::registerScreen("TLFPTGoodsDetailController", { "goodsNo", "skuId", "strRecommendPostion" });
        ScreenStandIns::registerScreen("TLFQGSYTabBarVC", { "prop27" });
        ScreenStandIns::registerScreen("TLFMerchantListVC", {}, { "initWithMerchantListURL:" });
        ScreenStandIns::registerScreen("TLXiangSiSPVC", { "strBoxid" }, { "initWithDic:" });
        HomeTestSupport::installBusDelegate();
        RecordingAnalyticsKit::shared().resetForTesting();
        screen = std::make_shared<TLFShouYeVC>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        // Drops whatever was logged while the screens were set up. The registrations survive this,
        // as tap() resets in the same way before each tap and still hears the registered screens.
        ScreenStandIns::reset();
    }

    void TearDown() override
    {
        navigation.reset();
        screen.reset();
        ScreenStandIns::reset();
        HomeTestSupport::removeBusDelegate();
        RecordingAnalyticsKit::shared().resetForTesting();
        HomeBackEndTest::TearDown();
    }

    // Taps, then answers what opened and what the tracking action carried ("-" for an action without data).
    std::vector<std::string> tap(const Ref<NSObject>& model, long long tapIndex, long long row = 0)
    {
        ScreenStandIns::reset();
        RecordingAnalyticsKit::shared().resetForTesting();
        auto index = std::make_shared<TLFSYCellTapIndex>();
        index->initWithCellRow(row, tapIndex);
        screen->jumpWithModel(model, *index);
        std::vector<std::string> heard = ScreenStandIns::log();
        for (const auto& call : RecordingAnalyticsKit::shared().calls()) {
            // Other kinds of analytics calls, and actions with another name, are left out, so the
            // expected lists hold only the home page's tap action.
            if (call.kind != AnalyticsCallKind::TrackAction || call.name != "主页")
                continue;
            std::string tracked = "-";
            // Only a value starting with "sy-" is reported. An action whose data has no such value
            // is written as "action -", just like one without data.
            for (const auto& [key, value] : call.data)
                if (value.starts_with("sy-"))
                    tracked = "action " + value;
            // Tracking lines are added after the whole screen log, so the list does not tell
            // whether the screen opened before or after the action was tracked.
            heard.push_back(tracked == "-" ? "action -" : tracked);
        }
        return heard;
    }

    Ref<TLFShouYeVC> screen;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(FloorTapTest, EachFloorOpensItsTargetAndTracksTheTap)
{
    auto focus = tapFloor("focusPhotoListTemplet");
    auto banner = std::make_shared<TLMFocusPhotoListItem>();
    banner->promsType = 3;
    banner->productID = "banner";
    banner->skuID = "banner-sku";
    focus->focusPhotoListTemplet = { banner };
    auto photo = tapFloor("floorPhotoTemplet");
    photo->floorPhotoTemplet = std::make_shared<TLMFloorPhotoTemplet>();
    photo->floorPhotoTemplet->imgList = { goodsImage("p0"), goodsImage("p1") };
    auto shop = tapFloor("shopTemplet");
    shop->promsUrl = "https://m.tulo.example/shops.html";

    struct Case {
        const char* name;
        Ref<NSObject> model;
        long long tapIndex;
        std::vector<std::string> heard;
    };
    // Tap 0 is the title and is tracked with "t"; pictures count from 1, so tap 2 on the photo
    // floor opens imgList[1], "p1". A tap past the list opens nothing but is still tracked. Five
    // big-small pictures make 1 big, 2 img and 2 small, so tap 5 is "small1" and tap 6 is past the
    // end. In a four with order 2 the big picture answers tap 3, even when one small picture is
    // missing. The shop title is tracked under box211 instead of the floor's id.
    const std::vector<Case> cases {
        { "focus floor title", focus, 0, { "action sy-42-t" } },
        { "focus floor banner", focus, 1,
            { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=banner",
                "TLFPTGoodsDetailController.skuId=banner-sku", "action sy-42-1" } },
        { "photo floor past its list", photo, 3, { "action sy-42-3" } },
        { "photo floor second image", photo, 2,
            { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=p1",
                "TLFPTGoodsDetailController.skuId=p1-sku", "action sy-42-2" } },
        { "rush-buy strip dragged past its end", tapFloor("rushBuyTemplet"), 999,
            { "TLFQGSYTabBarVC init", "TLFQGSYTabBarVC.prop27=主页", "action -" } },
        { "four big-small, order 2, one small", bigSmallFloor(4, 2, 1), 3,
            { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=big0",
                "TLFPTGoodsDetailController.skuId=big0-sku", "action sy-42-3" } },
        { "four big-small, order 1", bigSmallFloor(4, 1, 2), 2,
            { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=img0",
                "TLFPTGoodsDetailController.skuId=img0-sku", "action sy-42-2" } },
        { "three big-small, order 2, past the pictures", bigSmallFloor(3, 2, 2), 4, { "action sy-42-4" } },
        { "five big-small, tap 6", bigSmallFloor(5, 1, 2), 6, { "action sy-42-6" } },
        { "five big-small, tap 5", bigSmallFloor(5, 1, 2), 5,
            { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=small1",
                "TLFPTGoodsDetailController.skuId=small1-sku", "action sy-42-5" } },
        { "shop floor title", shop, 0,
            { "TLFMerchantListVC init", "TLFMerchantListVC initWithMerchantListURL: https://m.tulo.example/shops.html",
                "action sy-box211-t" } },
        { "unknown floor", tapFloor("goodsTemplet"), 1, { "action sy-42-1" } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tap(row.model, row.tapIndex), row.heard);
    }
}

TEST_F(FloorTapTest, TheDynamicFloorsExclusiveBoxOpensTheChannelEvenWithoutItsEntry)
{
    auto dynamic = tapFloor("dynamicFloorTemplet");
    EXPECT_EQ(tap(dynamic, 1), std::vector<std::string> { "action sy-42-1" });
    EXPECT_TRUE(navigation->topViewController()->isKindOfClass("TLFZSZXMainVC"));
    EXPECT_EQ(std::dynamic_pointer_cast<SBViewController>(navigation->topViewController())->prop27, "主页");
}

TEST_F(FloorTapTest, GuessYouLikeGoodsOpenTheProductPageOrTheSimilarGoods)
{
    auto goods = std::make_shared<TLMSYCaiNiXiHuanGoods>();
    goods->pid = "P9";
    goods->sid = "S9";
    goods->pn = "杯";
    goods->price = "9.90";
    goods->purl = "http://127.0.0.1:9/t.png";
    // Parts are separated by "|". The numbers 0 to 12 make thirteen parts, and the box code is
    // read from the fourteenth.
    goods->maima_param = "0|1|2|3|4|5|6|7|8|9|10|11|12";
    // Row 4 is reported as position 5, since rows count from 0 and tracked positions from 1. The
    // missing box code leaves nothing between the two hyphens of "box210--0_5".
    EXPECT_EQ(tap(goods, 0, 4),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=P9",
            "TLFPTGoodsDetailController.skuId=S9", "TLFPTGoodsDetailController.strRecommendPostion=box210--0_5",
            "action sy-box210-5" }))
        << "thirteen parts carry no box code";
    goods->maima_param += "|box9";
    // Entry 3 is the recommendation position, after the init line, goodsNo and skuId. With "box9"
    // as fourteenth part and row 0 it becomes "box210-box9-0_1".
    EXPECT_EQ(tap(goods, 0, 0)[3], "TLFPTGoodsDetailController.strRecommendPostion=box210-box9-0_1");
    // Tap 1 is the similar-goods button: the goods travel as a dictionary, and an "s" before the
    // position marks the tracked value.
    EXPECT_EQ(tap(goods, 1, 4),
        (std::vector<std::string> { "TLXiangSiSPVC init",
            R"(TLXiangSiSPVC initWithDic: {"goodsNo":"P9","skuID":"S9","skuName":"杯","skuPrice":"9.90","thumbImgUrl":"http://127.0.0.1:9/t.png"})",
            "TLXiangSiSPVC.strBoxid=box212", "action sy-box210-s5" }));
    // Only taps 0 and 1 mean something on a goods cell; tap 2 neither opens a screen nor tracks an
    // action.
    EXPECT_EQ(tap(goods, 2, 4), std::vector<std::string> {});
}

TEST_F(FloorTapTest, APromotionKeyIsOnePathSegmentOfItsPage)
{
    // Left as they are, "/", "?" and "#" would start a new path segment, the query and the
    // fragment, so the key would be cut apart. They become %2F, %3F and %23, while hyphens and
    // underscores stay.
    EXPECT_EQ(TLFShouYeVC::promotionPageURL("a/b?c#d"), JumpSupport::mobileWebHost() + "/digital-a%2Fb%3Fc%23d.html");
    EXPECT_EQ(TLFShouYeVC::promotionPageURL("plain-key_1"), JumpSupport::mobileWebHost() + "/digital-plain-key_1.html");
}
