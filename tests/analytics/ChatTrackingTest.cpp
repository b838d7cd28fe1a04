/*
 * Calls the chat tracking functions and compares what they leave behind, in call order, with a
 * hand-written list of records. takeRecords hands over the records gathered so far, so a missing,
 * extra or reordered record fails the comparison. Two small builders spell out the expected
 * actions and page views, leaving the inputs that matter visible in the tests. Null words,
 * unlisted codes and types that leave no record are part of the expectations.
 */
#include "src/analytics/tables/TLFZXKFMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

TableRecord chatAction(const std::string& name, const std::string& path)
{
    // An expected chat action carries eVar39 and nothing else, so a further key in the real record
    // fails the match.
    return { Action, name, { { "eVar39", path } } };
}

TableRecord chatPage(const std::string& name, const std::string& channel, const std::string& prop1,
    const std::string& prop2And3, const std::string& prop4And6, const std::string& prop27)
{
    // prop2 and prop3 share one value, as do prop4 and prop6, which is why seven keys need five
    // arguments.
    return { State, name,
        { { "channel", channel }, { "prop1", prop1 }, { "prop2", prop2And3 }, { "prop3", prop2And3 },
            { "prop4", prop4And6 }, { "prop6", prop4And6 }, { "prop27", prop27 } } };
}

}

using TLFZXKFMaiMaTest = TrackingTest;

TEST_F(TLFZXKFMaiMaTest, OpeningAChatByEntry)
{
    // Types 5 and 6 have page names of their own, while 4 and 0 both fall to the plain detail
    // page, hence two identical records in the expected list.
    for (unsigned long type : { 5ul, 6ul, 4ul, 0ul })
        TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName("呼叫中心", type);
    TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName(nullptr, 5);
    TLFZXKFMaiMa::trackActionDianPuKeFuTypeName("店铺");
    TLFZXKFMaiMa::trackActionMyTuloKeFuTypeName("机器人");
    // Four types go in but two records come out, so a type without a chat entry must stay silent
    // instead of sending an empty action.
    for (unsigned long type : { 2ul, 3ul, 1ul, 4ul })
        TLFZXKFMaiMa::trackActionKeFu(type);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            chatAction("团购商品详情页", "团购详情页:在线客服:呼叫中心"),
            chatAction("抢购商品详情页", "抢购详情页:在线客服:呼叫中心"),
            chatAction("商品详情页", "详情页:在线客服:呼叫中心"),
            chatAction("商品详情页", "详情页:在线客服:呼叫中心"),
            // A null service word leaves the trailing colon.
            chatAction("团购商品详情页", "团购详情页:在线客服:"),
            chatAction("店铺", "店铺:在线客服:店铺"),
            chatAction("我的途洛", "我的途洛:在线客服:机器人"),
            chatAction("实物订单:订单详情", "我的途洛:订单查询:全部订单:实物订单:订单详情:联系客服"),
            chatAction("我的途洛:手机订单:订单详情", "我的途洛:手机订单:订单详情:联系客服"),
        }));
}

TEST_F(TLFZXKFMaiMaTest, ChatPages)
{
    TLFZXKFMaiMa::trackStateZiXunType("普通商品", "商品详情页");
    // A null previous page still yields the prop27 key, with an empty value.
    TLFZXKFMaiMa::trackStateKeFuLieBiaoLastPageName(nullptr);
    TLFZXKFMaiMa::trackStateKeFuChat("机器人", "在线客服:客服列表页");
    // The null word leaves prop2 and prop3 ending in a colon; the page name and prop1 don't
    // contain the word and stay the same.
    TLFZXKFMaiMa::trackStateKeFuChat(nullptr, "在线客服:客服列表页");
    TLFZXKFMaiMa::trackStateKeFuSet("在线客服:客服列表页");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            chatPage(
                "商品详情页:咨询类型", "商品详情", "商品:普通商品", "商品:普通商品:咨询类型", "咨询类型", "商品详情页"),
            chatPage("在线客服:客服列表页", "在线客服", "在线客服:客服列表页", "在线客服:客服列表页", "客服列表页", ""),
            chatPage("在线客服:途洛客户会话", "在线客服", "在线客服:途洛客户会话", "在线客服:途洛客户会话:机器人",
                "途洛客户会话", "在线客服:客服列表页"),
            chatPage("在线客服:途洛客户会话", "在线客服", "在线客服:途洛客户会话",
                "在线客服:途洛客户会话:", "途洛客户会话", "在线客服:客服列表页"),
            chatPage("在线客服:客服列表页:设置", "在线客服", "在线客服:客服列表页:设置", "在线客服:客服列表页:设置",
                "在线客服设置页面", "在线客服:客服列表页"),
        }));
}

TEST_F(TLFZXKFMaiMaTest, TapsInsideTheChat)
{
    // Codes 12 and -1 have no label, yet both still produce an action, with an empty eVar39.
    for (long code : { 0, 2, 11, 12, -1 })
        TLFZXKFMaiMa::trackActionKeFuChat(code);
    TLFZXKFMaiMa::trackActionKeFuChatOperatorBusyIsReconnect(true);
    TLFZXKFMaiMa::trackActionKeFuChatOperatorBusyIsReconnect(false);
    for (long code : { 1, 2, 3 })
        TLFZXKFMaiMa::trackActionMyTuloKeSet(code);
    // Three codes give two records here: unlike the chat and settings taps above, a code without a
    // label is dropped, not sent empty.
    for (long code : { 0, 2, 3 })
        TLFZXKFMaiMa::trackActionEmotion(code);
    const std::string chat = "在线客服:途洛客户会话";
    const std::string settings = "在线客服:客服列表页:设置";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            chatAction(chat, "在线客服会话:客服列表"),
            chatAction(chat, "在线客服会话:快捷输入入口"),
            chatAction(chat, "在线客服会话:店铺首页标签"),
            chatAction(chat, ""),
            chatAction(chat, ""),
            chatAction(chat, "在线客服会话:繁忙状态:发起对话"),
            chatAction(chat, "在线客服会话:繁忙状态:朵朵客服"),
            chatAction(settings, "在线客服:客服列表:设置:清空所有聊天记录"),
            chatAction(settings, "在线客服:客服列表页设置:客服说明"),
            chatAction(settings, ""),
            chatAction("在线客服会话:途洛客户会话", "在线客服会话:小老虎表情"),
            chatAction("在线客服会话:途洛客户会话", "在线客服会话:取消下载小老虎表情"),
        }));
}
