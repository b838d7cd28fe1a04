// Pages and pictures a person reaches by taps: each has the store's reply of its kind, a picture that decodes or a
// web page with its title, never the store's "no reply" 404.

#include "demo/store/routes/DemoCatalogue.h"

#include "platform/net/FormEncoding.h"
#include "platform/ui/UIImage.h"
#include "tests/demo/DemoShopFixture.h"

#include <string>

namespace {

class DemoStoreRepliesTest : public DemoShopFixture {
protected:
    HTTPTransferResult get(const std::string& url)
    {
        HTTPTransfer transfer { .URL = url, .method = "GET" };
        if (!session.empty())
            transfer.headers.set("Cookie", sessionCookie + "=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer);
    }

    void logIn(const std::string& user)
    {
        HTTPTransfer transfer { .URL = "https://mobile.tulo.example/mobile/test/login.jsp", .method = "POST" };
        transfer.headers.set("Content-Type", "application/x-www-form-urlencoded");
        transfer.body = FormEncoding::urlEncoded({ { "body", Json { { "loginName", user } }.dump() } });
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        session = reply.is_object() ? reply.value("session", "") : "";
        ASSERT_FALSE(session.empty());
    }

    std::string session;
    const std::string sessionCookie { "SCN" };
};

// Pages the screens link, each with its title and a text of its own content; then the add-on goods' pictures.
TEST_F(DemoStoreRepliesTest, EveryReachedPictureAndPageHasItsReply)
{
    struct Page {
        const char* path;
        const char* title;
        const char* shows; // A text of the page's own content; "" for a picture.
    };
    const Page pages[] = {
        { "/shop-90001.html", "海外直邮馆", "￥" },
        { "/shop/self.html", "途洛自营", "满99元免运费" },
        { "/my_level.html", "会员等级", "登录后查看" },
        { "/digital-newcomer.html", "新人专享礼包", "满199减30" },
        { "/digital-winter2026.html", "冬季焕新", "一级能效变频空调 ￥3299.00" },
        { "/hybrid/finance/bookprotocol.html", "预约理财服务协议", "稳钱袋中冻结" },
        { "/p2p_user_agreement.html", "用户协议", "风险" },
        { "/finance/gs_activity.html", "固收理财到期返现", "到期返现10元" },
        { "/act/bill.html", "票据理财", "银行承兑" },
        { "/fraud_prevention.html", "谨防诈骗", "原路退回" },
        { "/recharge/game_recharge_coupon_list-7-2.html", "领取优惠券", "魔兽世界（战网）" },
        { "/recharge/game_recharge_coupon_list-9-1.html", "领取优惠券", "会员立减" },
        { "/mall-80001.html", "云川数码旗舰店", "本店热卖" },
        { "/butie.html", "节能补贴", "补贴" },
        { "/tradein.html", "以旧换新", "旧机最高抵800元" },
        { "/activation.html", "号卡激活", "实名" },
        { "/brand/story.html", "Tulo优选品牌故事", "自有品牌" },
        // The finance pages' banners, activity notes and booking rules.
        { "/act/finance.html", "理财节", "稳钱袋" },
        { "/act/newcomer.html", "新手礼包", "新手专享" },
        { "/act/wqd.html", "稳钱袋", "万份收益" },
        { "/act/licai.html", "理财专场", "新手礼包" },
        { "/act/gs.html", "固收理财专场", "100元起投" },
        { "/act/gs-new.html", "固收理财新手", "投资满1000元到期返现10元" },
        { "/act/pj.html", "票据理财专场", "银行承兑" },
        { "/act/pj-new.html", "票据理财新手", "投资满5000元送50元理财券" },
        { "/act/p2p.html", "聚金盒专场", "稳钱袋" },
        { "/act/p2p-new.html", "聚金盒新手", "立减10元" },
        { "/finance/act1.html", "新用户首投立减", "立减10元" },
        { "/finance/pj_activity.html", "票据理财返现送券", "到期返现10元" },
        { "/finance/book_rule.html", "预约规则", "7天" },
        { "/hybrid/finance/bookhelp.html", "预约理财说明", "稳钱袋中冻结" },
        { "/wenqiandai_activity.html", "稳钱袋新客礼", "新客" },
        // The wallet's two charts: a row a day under the title, today's the store's figure.
        { "/wenqiandai.html", "七日年化收益率", "　4.123</p></body>" },
        { "/wenqiandai_income_map.html", "每万份收益", "　1.13</p></body>" },
        { "/help.html", "帮助中心", "运费说明" },
        { "https://jr.m.tulo.example/gold/index.html", "黄金", "投资需谨慎" },
        // The group-buy channel's brand pages (the banner's and the brand floor's): each activity's price and the
        // count its lists show.
        { "/groupon/TG1.html", "品牌团购", "团购价¥79.00" },
        { "/groupon/TG1.html", "品牌团购", "27人已参团" },
        { "/groupon/TG2.html", "品牌团购", "团购价¥59.00" },
        { "/groupon/TG2.html", "品牌团购", "34人已参团" },
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        std::string path = page.path;
        auto reply = get(path.starts_with("https://") ? path : "https://m.tulo.example" + path);
        if (reply.response.statusCode != 200) {
            ADD_FAILURE() << reply.response.statusCode << " " << reply.body;
            continue;
        }
        EXPECT_NE(reply.body.find(std::string("<title>") + page.title + "</title>"), std::string::npos) << reply.body;
        EXPECT_NE(reply.body.find(page.shows), std::string::npos) << reply.body;
    }

    // Every add-on goods' picture, the one its goods page and the add-on list show.
    for (const auto& goods : DemoCatalogue::couDanCatalogueGoods()) {
        auto path = "/pictures/product/" + goods.value("goodsNo", "") + ".png";
        SCOPED_TRACE(path);
        auto reply = get("https://m.tulo.example" + path);
        auto image = reply.response.statusCode == 200 ? UIImage::imageWithData(reply.body) : nullptr;
        EXPECT_TRUE(image && image->size().width == 400) << reply.response.statusCode;
    }
}

// The level page is the member's own: the level and what is left to the next, as the account tab reads them.
TEST_F(DemoStoreRepliesTest, TheLevelPageShowsTheMembersOwnLevel)
{
    logIn("tulo_demo");
    auto page = get("https://m.tulo.example/my_level.html").body;
    EXPECT_NE(page.find("您当前的等级：金卡会员"), std::string::npos) << page;
    EXPECT_NE(page.find("再消费820.00元即可升级为白金会员"), std::string::npos) << page;
}

// A shop's page lists its own goods, each opening its goods page at the price the shelves show.
TEST_F(DemoStoreRepliesTest, AShopsPageListsItsOwnGoodsAtTheirPrices)
{
    auto page = get("https://m.tulo.example/shop-90001.html").body;
    size_t listed = 0;
    for (const auto& goods : DemoCatalogue::shelfGoods()) {
        auto goodsNo = DemoJson::string(goods.entry, "goodsNo");
        auto at = page.find("/product-" + goodsNo + "-");
        if (at == std::string::npos)
            continue;
        ++listed;
        EXPECT_EQ(goods.shop, "haiwai") << goodsNo;
        auto shown = DemoJson::string(goods.entry, "goodsName") + " ￥" + DemoJson::string(goods.skus[0], "price");
        EXPECT_EQ(page.find(shown, at), page.find('>', at) + 1) << goodsNo;
    }
    EXPECT_GE(listed, 3u) << page;
}

}

