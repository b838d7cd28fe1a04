/*
 * Reports the ways into the customer-service chat, its pages and the taps inside it. Each public
 * method only picks texts and hands them to one of two senders: sendChatAction for taps,
 * sendChatState for pages. Numeric codes outside a table are treated in two ways: some methods
 * still send an action with an empty path, others send nothing. No state is kept between calls.
 */
#include "src/analytics/tables/TLFZXKFMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <iterator>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFZXKFMaiMa)

namespace {

void sendChatAction(const std::string& name, const std::string& path)
{
    TLAppCount::sendAction(name, { { "eVar39", path } });
}

// The chat pages: prop2 and prop3 share one level, prop4 and prop6 another.
void sendChatState(const std::string& name, const std::string& channel, const std::string& prop1,
    const std::string& prop2And3, const std::string& prop4And6, const Json& lastPageName)
{
    TLAppCount::sendState(name,
        {
            { "channel", channel },
            { "prop1", prop1 },
            { "prop2", prop2And3 },
            { "prop3", prop2And3 },
            { "prop4", prop4And6 },
            { "prop6", prop4And6 },
            { "prop27", safe(lastPageName) },
        });
}

// The table's length is deduced from the argument, so a word added at the end widens the accepted
// range by itself. A word's position is its code, so inserting or reordering words changes what
// callers' existing codes record.
template <size_t Count> std::string chatCodeWord(const char* const (&words)[Count], long code)
{
    // The cast keeps the comparison signed. With three words, codes 0 to 2 find a word, while 3
    // and -1 both give "".
    return code >= 0 && code < static_cast<long>(Count) ? words[code] : "";
}

}

void TLFZXKFMaiMa::trackActionGoodsDetailKeFuTypeName(const Json& typeName, unsigned long enumFromVCType)
{
    auto word = safe(typeName);
    // The type changes both the page name and the start of the path. Type 5 with "供应商" sends
    // "团购详情页:在线客服:供应商" under "团购商品详情页"; the last branch takes every other value, 0 included.
    if (enumFromVCType == 5)
        sendChatAction("团购商品详情页", colonPath({ "团购详情页:在线客服", word }));
    else if (enumFromVCType == 6)
        sendChatAction("抢购商品详情页", colonPath({ "抢购详情页:在线客服", word }));
    else
        sendChatAction("商品详情页", colonPath({ "详情页:在线客服", word }));
}

void TLFZXKFMaiMa::trackActionDianPuKeFuTypeName(const Json& typeName)
{
    sendChatAction("店铺", colonPath({ "店铺:在线客服", safe(typeName) }));
}

void TLFZXKFMaiMa::trackActionMyTuloKeFuTypeName(const Json& typeName)
{
    sendChatAction("我的途洛", colonPath({ "我的途洛:在线客服", safe(typeName) }));
}

void TLFZXKFMaiMa::trackActionKeFu(unsigned long enumFromVCType)
{
    // There is no closing else: unlike the product page method, this one has no default page to
    // fall back on.
    if (enumFromVCType == 2)
        sendChatAction("实物订单:订单详情", "我的途洛:订单查询:全部订单:实物订单:订单详情:联系客服");
    else if (enumFromVCType == 3)
        sendChatAction("我的途洛:手机订单:订单详情", "我的途洛:手机订单:订单详情:联系客服");
}

void TLFZXKFMaiMa::trackStateZiXunType(const Json& typeName, const Json& lastPageName)
{
    // The same text serves as prop1 and as the start of prop2 and prop3, so the consultation page
    // stays nested under its goods type.
    auto goods = colonPath({ "商品", safe(typeName) });
    sendChatState("商品详情页:咨询类型", "商品详情", goods, colonPath({ goods, "咨询类型" }), "咨询类型", lastPageName);
}

void TLFZXKFMaiMa::trackStateKeFuLieBiaoLastPageName(const Json& lastPageName)
{
    auto name = std::string("在线客服:客服列表页");
    sendChatState(name, "在线客服", name, name, "客服列表页", lastPageName);
}

void TLFZXKFMaiMa::trackStateKeFuChat(const Json& typeName, const Json& lastPageName)
{
    auto name = std::string("在线客服:途洛客户会话");
    // The service word enters only prop2 and prop3. Chats with "机器人" and with "店铺" therefore share
    // one page name and are told apart by those two fields.
    sendChatState(name, "在线客服", name, colonPath({ name, safe(typeName) }), "途洛客户会话", lastPageName);
}

void TLFZXKFMaiMa::trackStateKeFuSet(const Json& lastPageName)
{
    auto name = std::string("在线客服:客服列表页:设置");
    sendChatState(name, "在线客服", name, name, "在线客服设置页面", lastPageName);
}

void TLFZXKFMaiMa::trackActionKeFuChat(long type)
{
    static const char* const words[] = { "在线客服会话:客服列表", "在线客服会话:表情", "在线客服会话:快捷输入入口",
        "在线客服会话:图片", "在线客服会话:拍照", "在线客服会话:满意度", "在线客服会话:最近浏览",
        "在线客服会话:机器人客服", "在线客服会话:给客服留言", "在线客服会话:我的订单", "在线客服会话:常见问题",
        "在线客服会话:店铺首页标签" };
    // A code outside the table does not stop the action; it goes out with an empty eVar39.
    sendChatAction("在线客服:途洛客户会话", chatCodeWord(words, type));
}

void TLFZXKFMaiMa::trackActionKeFuChatOperatorBusyIsReconnect(bool isReconnect)
{
    sendChatAction(
        "在线客服:途洛客户会话", isReconnect ? "在线客服会话:繁忙状态:发起对话" : "在线客服会话:繁忙状态:朵朵客服");
}

void TLFZXKFMaiMa::trackActionMyTuloKeSet(long type)
{
    static const char* const words[] = { "在线客服:客服列表页设置:清空客服列表",
        "在线客服:客服列表:设置:清空所有聊天记录", "在线客服:客服列表页设置:客服说明" };
    sendChatAction("在线客服:客服列表页:设置", chatCodeWord(words, type));
}

void TLFZXKFMaiMa::trackActionEmotion(long type)
{
    static const char* const words[]
        = { "在线客服会话:小老虎表情", "在线客服会话:下载小老虎表情", "在线客服会话:取消下载小老虎表情" };
    // The range is tested here and not through chatCodeWord, which would turn an unknown code into
    // an empty path that is still sent.
    if (type >= 0 && type < static_cast<long>(std::size(words)))
        sendChatAction("在线客服会话:途洛客户会话", words[type]);
}
