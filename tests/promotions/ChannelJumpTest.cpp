/*
 * Checks which screen or web page the shared jump dispatcher opens for each kind of model, and
 * what it tracks. What is opened or tracked ends up as lines in one log, and the table of models
 * compares that log in full, so that an extra jump or tracking line fails too. The dispatcher is a
 * single instance, so the tests set its time state, page type or button title before the jump.
 */
#include "src/promotions/channel/TLMBrandGoodsBeansItem.h"
#include "src/promotions/channel/TLMBrandItem.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/shell/JumpSupport.h"

#include "platform/core/Text.h"

namespace {

Ref<TLMFocusPhotoListItem> banner(const std::string& keyProms, const std::string& url, const std::string& plugId)
{
    auto item = std::make_shared<TLMFocusPhotoListItem>();
    item->keyProms = keyProms;
    item->promsUrl = url;
    item->plugId = plugId;
    item->promsName = "横幅";
    item->productID = "banner-item";
    return item;
}

Ref<TLMBrandItem> brand(const std::string& key, size_t previews)
{
    auto item = std::make_shared<TLMBrandItem>();
    item->key = key;
    item->promMsg = "品牌日";
    item->startDate = "s";
    item->endDate = "e";
    // Makes the list hold exactly the previews asked for, whatever a new item starts with; two
    // previews are B0 and B1.
    item->brandGoodsBeans.clear();
    for (size_t index = 0; index < previews; ++index) {
        auto preview = std::make_shared<TLMBrandGoodsBeansItem>();
        preview->itemId = "B" + std::to_string(index);
        preview->skuID = "BS" + std::to_string(index);
        item->brandGoodsBeans.push_back(preview);
    }
    return item;
}

using ChannelJumpTest = ChannelScreenTest;

}

TEST_F(ChannelJumpTest, EachModelAndIdDataOpensItsScreen)
{
    auto jump = TLFQGSYJump::shareInstance();
    jump->timeState = "进行中";
    std::string webHost = JumpSupport::mobileWebHost();
    struct Case {
        const char* name;
        Value model;
        long long idData;
        std::vector<std::string> expected;
    };
    // Rows with no expected lines mean nothing opens and nothing is tracked, as for goods without
    // a rush-buy id. Each banner first asks the bus with its plug-in id; when that takes it, no
    // web page follows. The key is percent-encoded, so "a/b c" becomes a%2Fb%20c. A text is used
    // as the rush-buy id itself, which leaves the SKU blank in the tracking line.
    const Case cases[] = {
        { "banner with a key", Value(banner("a/b c", "", "")), 0,
            { "bus ", "web " + webHost + "/digital-a%2Fb%20c.html" } },
        { "banner the hybrid plug-in takes", Value(banner("abc", "", "hy")), 0, { "bus hy" } },
        { "banner without key or address", Value(banner("", "", "")), 0, { "bus " } },
        { "banner with an address", Value(banner("", "http://127.0.0.1:9/p.html", "")), 0,
            { "bus ", "web http://127.0.0.1:9/p.html" } },
        { "goods from a list", Value(channelTestGoods("R1", "S1")), 2,
            { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=R1", "TLFQGDetailVC.prop27=首页:抢购",
                "track 抢购:首页:精品速抢:抢购进行时:商品 ;S1;;;;eVar50=抢购" } },
        { "goods with id 3", Value(channelTestGoods("R1", "S1")), 3,
            { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=R1",
                "TLFQGDetailVC.prop27=", "track 抢购:首页:精品速抢:抢购进行时:商品 ;S1;;;;eVar50=抢购" } },
        { "goods without an item id", Value(channelTestGoods("", "S1")), 2, {} },
        { "a text", Value("R7"), 1,
            { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=R7", "TLFQGDetailVC.prop27=首页:抢购",
                "track 抢购:首页:精品速抢:抢购进行时:商品 ;;;;;eVar50=抢购" } },
        { "anything else", Value(std::make_shared<NSObject>()), 1, {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        jump->pageType = 0;
        TLFQGSYJump::jumpWithModel(row.model, root, row.idData);
        EXPECT_EQ(takeLog(), row.expected);
    }
}

TEST_F(ChannelJumpTest, BrandRowsOpenTheBrandListOrAPreviewAndLaterGoodsKeepTheBrandName)
{
    auto item = brand("K1", 2);
    TLFQGSYJump::jumpWithModel(Value(item), 0, "95", root, 0, 1);
    EXPECT_EQ(
        takeLog(), (std::vector<std::string> { "brand goods K1 1 s e 品牌日 抢购:品牌疯抢:品牌日 from the root" }));
    // The second argument counts previews from 0: this item has B0 and B1, so 2 does nothing and 1
    // below opens B1.
    TLFQGSYJump::jumpWithModel(Value(item), 2, "95", root, 1, 1);
    EXPECT_EQ(takeLog(), std::vector<std::string> {}) << "an index past the previews";
    TLFQGSYJump::jumpWithModel(Value(item), 1, "95", root, 1, 1);
    EXPECT_EQ(takeLog(),
        (std::vector<std::string> { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=B1",
            "TLFQGDetailVC.prop27=", "track 抢购:首页:品牌疯抢:商品 ;BS1;;;;eVar50=抢购" }));

    // Same dispatcher, now for goods outside the brand: the tracking line follows the new time
    // state, while promMsg still holds the brand opened before.
    auto jump = TLFQGSYJump::shareInstance();
    jump->pageType = 0;
    jump->timeState = "即将开始";
    TLFQGSYJump::jumpWithModel(Value(channelTestGoods("R2", "S2")), root, 2);
    auto log = takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "track 抢购:首页:精品速抢:开抢倒计时:商品 ;S2;;;;eVar50=抢购");
    EXPECT_EQ(jump->promMsg, "品牌日");
}

TEST_F(ChannelJumpTest, SimilarGoodsGetTheGoodsDictionaryAndPageTypeTwo)
{
    auto jump = TLFQGSYJump::shareInstance();
    jump->btnTitle = "看相似";
    // A banner is no goods item, so neither a screen nor a tracking line may follow.
    jump->jumpToXiangSiPageWithModel(Value(banner("abc", "", "")), root);
    EXPECT_EQ(takeLog(), std::vector<std::string> {});
    jump->jumpToXiangSiPageWithModel(Value(channelTestGoods("R1", "S1")), root);
    auto log = takeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(
        log[0], "similar {\"iurl\":\"i.png\",\"pid\":\"PS1\",\"pn\":\"名S1\",\"price\":\"9.90\",\"sid\":\"S1\"} 2");
    EXPECT_TRUE(Text::hasPrefix(log[1], "track ")) << log[1];
}

TEST_F(ChannelJumpTest, TheDispatcherDoesNotKeepAClosedChannelAlive)
{
    auto closed = std::make_shared<TLFQGSYBaseVC>();
    WeakRef<TLFQGSYBaseVC> weakClosed = closed;
    // Goods without an id open no screen, so no detail screen can be what holds the closed
    // controller after its last strong reference is dropped below.
    TLFQGSYJump::jumpWithModel(Value(channelTestGoods("", "S1")), closed, 2);
    EXPECT_EQ(TLFQGSYJump::shareInstance()->rootVC(), closed);
    closed.reset();
    EXPECT_TRUE(weakClosed.expired());
}
