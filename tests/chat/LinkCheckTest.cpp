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
