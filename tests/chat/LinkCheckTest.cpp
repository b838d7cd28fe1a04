#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TLFZXKFEMRegistUtil, HostsOfTheAddressesInAText)
{
    EXPECT_EQ(TLFZXKFEMRegistUtil::getUrlHostFromString("看 https://item.tulo.cn/1-2.html 和 10.0.0.1:80/a"),
        (std::vector<std::string> { "item.tulo.cn", "10.0.0.1:80/a" }));
    EXPECT_TRUE(TLFZXKFEMRegistUtil::getUrlHostFromString("没有地址").empty());
}

TEST(TLFZXKFEMRegistUtil, LinksMustPointToAllowedHostsOrBelowThem)
{
    struct Case {
        const char* text;
        bool canSend;
    };
    const Case cases[] = {
        { "你好", true },
        { "http://item.tulo.cn/1.html", true },
        { "https://m.tulo.cn/a 和 HTTP://WWW.TULO.CN/", true },
        { "http://item.tulo.cn/1.html http://evil.test/x", false },
        { "http://tulo.cn.evil.test/x", false },
        { "http://nottulo.cn/x", false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TLFZXKFEMRegistUtil::canSendString(row.text), row.canSend);
    }
}

}

namespace {

TEST(TLFZXKFEMRegistUtil, GoodsPageAddresses)
{
    struct Case {
        const char* url;
        const char* read;
    };
    const Case cases[] = {
        { "http://item.tulo.cn/A100-S200.html?from=chat", "0 http://item.tulo.cn/A100-S200.html A100 S200" },
        { "HTTP://M.TULO.CN/product/A100.html", "0 HTTP://M.TULO.CN/product/A100.html A100 -" },
        { "http://m.tulo.cn/product-A100-0.html", "0 http://m.tulo.cn/product-A100-0.html A100 -" },
        { "http://m.tulo.cn/product-S300.html", "0 http://m.tulo.cn/product-S300.html - S300" },
        { "http://qiang.tulo.cn/item/R7.html", "1 http://qiang.tulo.cn/item/R7.html R7 -" },
        { "http://m.tulo.cn/groupon_detail-G9.html", "2 http://m.tulo.cn/groupon_detail-G9.html G9 -" },
        { "http://item.tulo.cn/A100.htm", "3 http://item.tulo.cn/A100.htm - -" },
        { "http://elsewhere.cn/A100.html", "3 http://elsewhere.cn/A100.html - -" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.url);
        int calls = 0;
        std::string read;
        TLFZXKFEMRegistUtil::getGoodsIdFromUrl(row.url,
            [&](long long kind, const std::string& address, const std::optional<std::string>& goodsId,
                const std::optional<std::string>& skuId) {
                ++calls;
                read = std::to_string(kind) + " " + address + " " + goodsId.value_or("-") + " " + skuId.value_or("-");
            });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(read, row.read);
    }
}

}
