/*
 * Checks how addresses in chat text are read: which hosts a text names, whether its links allow it
 * to be sent, and which goods a page address stands for. The last two are tables of cases, each
 * row traced by its own text, so a failure names the address that caused it.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TLFZXKFEMRegistUtil, HostsOfTheAddressesInAText)
{
    // The address with a scheme is cut down to its host, but the bare one comes back with its port
    // and path, so a result is not always a plain host name.
    EXPECT_EQ(TLFZXKFEMRegistUtil::getUrlHostFromString("看 https://item.m.tulo.example/1-2.html 和 10.0.0.1:80/a"),
        (std::vector<std::string> { "item.m.tulo.example", "10.0.0.1:80/a" }));
    EXPECT_TRUE(TLFZXKFEMRegistUtil::getUrlHostFromString("没有地址").empty());
}

TEST(TLFZXKFEMRegistUtil, LinksMustPointToAllowedHostsOrBelowThem)
{
    struct Case {
        const char* text;
        bool canSend;
    };
    // One foreign link blocks the whole text, whatever stands beside it, and a text without links
    // passes. Letter case does not count. A host must equal an allowed one or end in a dot and
    // that one: nottulo.example and tulo.example.evil.test both fail.
    const Case cases[] = {
        { "你好", true },
        { "https://m.tulo.example/product/1.html", true },
        { "http://m.tulo.example/a 和 HTTPS://WWW.TULO.EXAMPLE/", true },
        { "https://m.tulo.example/product/1.html http://evil.test/x", false },
        { "http://tulo.example.evil.test/x", false },
        { "http://nottulo.example/x", false },
        { "http://m.tulo.cn/product/1.html", false },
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
        // The callback's arguments joined by spaces: kind, address, goods id and sku id, with "-"
        // for an id that is absent. Kind 3 is the answer for an address that is not recognised,
        // and it carries no ids.
        const char* read;
    };
    // The hosts are the store's own, on either scheme: the goods page's shared link is "https://m.tulo.example/...".
    const Case cases[] = {
        { "http://item.m.tulo.example/A100-S200.html?from=chat",
            "0 http://item.m.tulo.example/A100-S200.html A100 S200" },
        { "https://m.tulo.example/product/A100.html", "0 https://m.tulo.example/product/A100.html A100 -" },
        { "HTTP://M.TULO.EXAMPLE/product/A100.html", "0 HTTP://M.TULO.EXAMPLE/product/A100.html A100 -" },
        { "https://m.tulo.example/product-A100-0.html", "0 https://m.tulo.example/product-A100-0.html A100 -" },
        { "http://m.tulo.example/product-S300.html", "0 http://m.tulo.example/product-S300.html - S300" },
        { "https://qiang.m.tulo.example/item/R7.html", "1 https://qiang.m.tulo.example/item/R7.html R7 -" },
        { "https://m.tulo.example/rushbuy_detail-R8.html", "1 https://m.tulo.example/rushbuy_detail-R8.html R8 -" },
        { "https://tuan.m.tulo.example/deal/G8.html", "2 https://tuan.m.tulo.example/deal/G8.html G8 -" },
        { "https://m.tulo.example/groupon_detail-G9.html", "2 https://m.tulo.example/groupon_detail-G9.html G9 -" },
        { "https://item.m.tulo.example/A100.htm", "3 https://item.m.tulo.example/A100.htm - -" },
        { "http://m.tulo.cn/product/A100.html", "3 http://m.tulo.cn/product/A100.html - -" },
        { "https://elsewhere.example/A100.html", "3 https://elsewhere.example/A100.html - -" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.url);
        // The callback must run exactly once, for unrecognised addresses too, and before the call
        // returns, since the results are read straight after it.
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
