#include "src/analytics/tables/TLMyTuloBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLMyTuloBCL)

namespace {

constexpr const char* myTuloChannel = "我的途洛";
constexpr const char* myTuloMemberPage = "会员功能页面";
constexpr const char* myTuloReturns = "我的途洛:退换货";
constexpr const char* myTuloSecurity = "我的途洛:账户安全";
constexpr const char* myTuloMessages = "我的途洛:我的消息";
constexpr const char* myTuloWallet = "稳钱袋";

// The seven keys of an account-centre page state; the previous page name is added when it is sent.
struct MyTuloPage {
    std::string name;
    std::string prop1;
    std::string prop2;
    std::string prop3;
    std::string prop6;
    std::string prop4 { myTuloMemberPage };
    std::string channel { myTuloChannel };
};

Json myTuloPageData(const MyTuloPage& page, const std::string& prop27)
{
    return {
        { "channel", page.channel },
        { "prop1", page.prop1 },
        { "prop2", page.prop2 },
        { "prop3", page.prop3 },
        { "prop4", page.prop4 },
        { "prop6", page.prop6 },
        { "prop27", prop27 },
    };
}

void sendMyTuloPage(const MyTuloPage& page, const Json& prop27)
{
    TLAppCount::sendState(page.name, myTuloPageData(page, safe(prop27)));
}

// A page whose path is its own name at every depth.
MyTuloPage myTuloFlatPage(const std::string& name, const std::string& prop6)
{
    return { .name = name, .prop1 = name, .prop2 = name, .prop3 = name, .prop6 = prop6 };
}

// A page one level below its parent: the parent at the first two depths, the page itself at the third.
MyTuloPage myTuloChildPage(const std::string& parent, const std::string& name, const std::string& prop6)
{
    return { .name = name, .prop1 = parent, .prop2 = parent, .prop3 = name, .prop6 = prop6 };
}

// The shared shape of the after-sales pages.
void sendMyTuloReturnPage(const char* name, const Json& prop27)
{
    sendMyTuloPage({ .name = name,
                       .prop1 = myTuloReturns,
                       .prop2 = myTuloReturns,
                       .prop3 = name,
                       .prop6 = myTuloReturns,
                       .prop4 = myTuloReturns },
        prop27);
}

void sendMyTuloAction(const std::string& name, const char* key, const std::string& value)
{
    TLAppCount::sendAction(name, { { key, value } });
}

// A message list of the message centre.
void sendMyTuloMessageList(const Json& prop27, const Json& pageName)
{
    sendMyTuloPage(
        myTuloChildPage(myTuloMessages, colonPath({ myTuloMessages, safe(pageName) }), "消息中心页面"), prop27);
}

// A wallet page: its prop4 and prop6 are one title.
MyTuloPage myTuloWalletPage(const std::string& name, const std::string& prop1, const std::string& prop2,
    const std::string& prop3, const std::string& title)
{
    return { .name = name,
        .prop1 = prop1,
        .prop2 = prop2,
        .prop3 = prop3,
        .prop6 = title,
        .prop4 = title,
        .channel = myTuloWallet };
}

// A top-up or withdrawal step whose third depth adds the bank to its name.
void sendMyTuloWalletBankPage(
    const char* parent, const char* name, const Json& bankName, const char* title, const Json& prop27)
{
    sendMyTuloPage(myTuloWalletPage(name, parent, name, colonPath({ name, safe(bankName) }), title), prop27);
}

}

// Order pages.

void TLMyTuloBCL::sendMaiMaOrderQueryOneWithProp27(const Json& prop27, const Json& orderStatus)
{
    auto name = colonPath({ "我的途洛:订单查询", safe(orderStatus) });
    sendMyTuloPage(
        { .name = name, .prop1 = "我的途洛:订单查询", .prop2 = name, .prop3 = name, .prop6 = "订单查询页" }, prop27);
}

void TLMyTuloBCL::sendMaiMaOrderQueryTwoWithProp27(const Json& prop27, const Json& orderStatus, const Json& orderType)
{
    auto name = colonPath({ "我的途洛:订单查询", safe(orderStatus), safe(orderType) });
    sendMyTuloPage(
        { .name = name, .prop1 = "我的途洛:订单查询", .prop2 = name, .prop3 = name, .prop6 = "订单查询页" }, prop27);
}

void TLMyTuloBCL::sendMaiMaOrderQueryThreeWithProp27(const Json& prop27, const Json& orderStatus, const Json& orderType)
{
    auto name = colonPath({ "我的途洛:订单查询", safe(orderStatus), safe(orderType), "订单详情页" });
    sendMyTuloPage(
        { .name = name, .prop1 = "我的途洛:订单查询", .prop2 = name, .prop3 = name, .prop6 = "订单查询页" }, prop27);
}

void TLMyTuloBCL::sendMaiMaStateOrderWithProp27(const Json& prop27, const Json& realOrOhter, const Json& orderName)
{
    static const std::string allOrders = "我的途洛:全部订单";
    auto name = colonPath({ allOrders, safe(realOrOhter), safe(orderName) });
    sendMyTuloPage(
        { .name = name, .prop1 = allOrders, .prop2 = allOrders, .prop3 = name, .prop6 = allOrders, .prop4 = allOrders },
        prop27);
}

void TLMyTuloBCL::sendMaiMaOtherWithProp27(const Json& prop27, const Json& realOrOhter)
{
    static const std::string allOrders = "我的途洛:全部订单";
    auto name = colonPath({ allOrders, safe(realOrOhter) });
    sendMyTuloPage(
        { .name = name, .prop1 = allOrders, .prop2 = allOrders, .prop3 = name, .prop6 = allOrders, .prop4 = allOrders },
        prop27);
}

void TLMyTuloBCL::sendMaiMaYiJiuHuanXinWithProp27(const Json& prop27)
{
    auto previous = safe(prop27);
    bool isFromMoreServices = previous.find("更多服务") != std::string::npos;
    std::string root = isFromMoreServices ? "更多服务" : myTuloChannel;
    auto name = colonPath({ root, "订单查询", "全部订单", "以旧换新订单" });
    std::string prop1 = isFromMoreServices ? "更多服务:自助服务" : "我的途洛:订单查询";
    std::string prop4 = isFromMoreServices ? "更多服务:自助服务" : myTuloMemberPage;
    sendMyTuloPage({ .name = name,
                       .prop1 = prop1,
                       .prop2 = name,
                       .prop3 = name,
                       .prop6 = "订单查询页",
                       .prop4 = prop4,
                       .channel = root },
        prop27);
}

void TLMyTuloBCL::sendMaiMaWithDingDanType(const Json& dingDanType)
{
    sendMyTuloAction("我的途洛:首页:已登录", "eVar39", colonPath({ "我的途洛:订单查询", safe(dingDanType) }));
}

void TLMyTuloBCL::sendMaiActionOrderWithProp27(
    const Json&, const Json& realOrOhter, const Json& orderName, const Json& actionName)
{
    auto name = colonPath({ "我的途洛:全部订单", safe(realOrOhter), safe(orderName) });
    sendMyTuloAction(name, "eVar39", colonPath({ name, safe(actionName) }));
}

void TLMyTuloBCL::sendMaiMaBuyGoodsAgainWithGoodsDict(const Json& goodsDict)
{
    if (!goodsDict.is_object())
        return;
    auto skuIds = goodsDict.find("arrSkuIds");
    if (skuIds == goodsDict.end() || !skuIds->is_array())
        return;
    auto products = joinedArray(*skuIds, ",") + ";eVar33=" + JsonField::description(goodsDict, "eVar33");
    if (goodsDict.contains("eVar35"))
        products += "|eVar35=" + JsonField::description(goodsDict, "eVar35");
    products += ";eVar50=" + JsonField::description(goodsDict, "eVar50");
    TLAppCount::sendAction("我的途洛:订单查询:全部订单:实物订单",
        { { "&&products", products }, { "&&events", "scAdd,event19,event20,event8" } });
}

// After-sales pages.

void TLMyTuloBCL::sendMaiMaTHHAplyListWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:退款/售后:申请售后列表", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHProgressListWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:退款/售后:进度查询列表", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHRefundListWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:退款/售后:退款记录列表", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHAplyDetailWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:申请售后服务", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHProgressDetailWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:进度查询", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHCashBackWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:邮费返现", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHHelpWithProp27(const Json& prop27)
{
    sendMyTuloReturnPage("我的途洛:退换货:售后帮助", prop27);
}

void TLMyTuloBCL::sendMaiMaTHHProgressListCancelWithProp27(const Json&)
{
    sendMyTuloAction(
        "我的途洛:退换货:退款/售后:进度查询列表", "eVar39", "我的途洛:退换货:退款/售后:进度查询列表:取消申请");
}

void TLMyTuloBCL::sendMaiMaTHHProgressListCancel1WithProp27(const Json&)
{
    sendMyTuloAction(
        "我的途洛:退换货:退款/售后:进度查询列表", "eVar39", "我的途洛:退换货:退款/售后:进度查询列表:确认取消申请");
}

void TLMyTuloBCL::sendMaiMaTHHAplyDetailAddressWithProp27(const Json&)
{
    sendMyTuloAction("我的途洛:退换货:申请售后服务", "eVar39", "申请售后服务:收货地址:与取货地址一致勾选按钮");
}

void TLMyTuloBCL::sendMaiMaTHHProgressDetailMoreWithProp27(const Json&)
{
    sendMyTuloAction("我的途洛:退换货:进度查询", "eVar39", "进度查询:更多按钮");
}

void TLMyTuloBCL::sendMaiMaZiXunWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:售后咨询", "售后咨询页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaZiXunHuiFuWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage("我的途洛:售后咨询", "我的途洛:售后咨询:咨询回复", "咨询回复页"), prop27);
}

void TLMyTuloBCL::sendMaiMaTuiKuanJiLuProp27(const Json& prop27, const Json& withType)
{
    auto type = safe(withType);
    sendMyTuloPage(
        myTuloChildPage("我的途洛:售后咨询", colonPath({ "我的途洛:售后咨询", type }), type + "页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaTuiHuanHuoWithProp27(const Json& prop27, const Json& operation)
{
    sendMyTuloPage({ .name = colonPath({ myTuloReturns, safe(operation) }),
                       .prop1 = myTuloReturns,
                       .prop2 = myTuloReturns,
                       .prop3 = myTuloReturns,
                       .prop6 = "退换货页" },
        prop27);
}

// Account home, web entries and the recommendation strip.

void TLMyTuloBCL::sendMaiMaMyTuloHomePageWithProp27(const Json& prop27, bool isLogin)
{
    std::string name = isLogin ? "我的途洛:首页:已登录" : "我的途洛:首页:未登录";
    sendMyTuloPage(
        { .name = name, .prop1 = "我的途洛:首页", .prop2 = name, .prop3 = name, .prop6 = "我的途洛首页" }, prop27);
}

void TLMyTuloBCL::sendWoDeTuloTrackStateBCL(const Json& title)
{
    auto text = safe(title);
    auto page = myTuloFlatPage(colonPath({ myTuloChannel, text }), text + "页面");
    TLAppCount::sendState(page.name, myTuloPageData(page, myTuloChannel));
}

void TLMyTuloBCL::sendMaiMaTuiJianLiebiaoWithEVar13(const Json& eVar13, const Json& anctionName)
{
    sendMyTuloAction(safe(anctionName), "eVar13", safe(eVar13));
}

// Profile, addresses and account security.

void TLMyTuloBCL::sendMaiMaTianXieZiLiaoWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:填写详细信息", "填写详细信息"), prop27);
}

void TLMyTuloBCL::sendMaiMaMyCountWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:我的账户", "我的账户页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaVIPDegreeWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage("我的途洛:我的账户", "我的途洛:我的账户:会员等级", "我的账户页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaSharedIncomeWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage("我的途洛:我的账户", "我的途洛:我的账户:分享收益", "我的账户页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaShouHuoAddressWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:收货地址", "收货地址页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaShouHuoAddressWithProp27(const Json& prop27, bool isAdd)
{
    sendMyTuloPage(
        myTuloChildPage("我的途洛:收货地址", isAdd ? "我的途洛:收货地址:新增地址" : "我的途洛:收货地址:编辑地址",
            isAdd ? "新增地址页" : "编辑地址页"),
        prop27);
}

void TLMyTuloBCL::sendMaiMaZhangHuAnQuanWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage(myTuloSecurity, "账户安全页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaChangePassWordWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage(myTuloSecurity, "我的途洛:账户安全:修改登录密码", "账户安全页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaSetPayPassWordWithProp27(const Json& prop27, bool isSetPwd)
{
    sendMyTuloPage(
        myTuloChildPage(myTuloSecurity,
            isSetPwd ? "我的途洛:账户安全:设置支付密码" : "我的途洛:账户安全:修改支付密码页", "账户安全页面"),
        prop27);
}

void TLMyTuloBCL::sendMaiMaConfirmPhoneWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage(myTuloSecurity, "我的途洛:账户安全:手机验证页", "账户安全页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaChangePhoneNumberWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage(myTuloSecurity, "我的途洛:账户安全:更换绑定手机页", "账户安全页面"), prop27);
}

// Login checks.

void TLMyTuloBCL::sendMaiMaZhaoHuiMiMaWithProp27(const Json& prop27)
{
    std::string name = "登录流程:普通登录:找回密码";
    sendMyTuloPage({ .name = name,
                       .prop1 = "登录流程:普通登录",
                       .prop2 = name,
                       .prop3 = name,
                       .prop6 = "登录页",
                       .prop4 = "登录:普通登录",
                       .channel = "登录" },
        prop27);
}

void TLMyTuloBCL::sendMaiMaMenDianDengLuYanZhengWithProp27(const Json& prop27)
{
    std::string name = "登录流程:验证账号信息";
    sendMyTuloPage({ .name = name,
                       .prop1 = name,
                       .prop2 = name,
                       .prop3 = name,
                       .prop6 = "验证账号信息页",
                       .prop4 = name,
                       .channel = "登录" },
        prop27);
}

void TLMyTuloBCL::sendMaiMaMenDianDengLuYanZhengChengGongWithProp27(const Json& prop27)
{
    std::string name = "登录流程:验证成功";
    sendMyTuloPage({ .name = name,
                       .prop1 = name,
                       .prop2 = name,
                       .prop3 = name,
                       .prop6 = "验证账号成功页",
                       .prop4 = name,
                       .channel = "登录" },
        prop27);
}

// Messages, help, settings and the store finder.

void TLMyTuloBCL::sendMaiMaYouHuiCuXiaoWithProp27(const Json& prop27, const Json& pageName)
{
    sendMyTuloMessageList(prop27, pageName);
}

void TLMyTuloBCL::sendMaiMaZiXunHuiFuWithProp27(const Json& prop27, const Json& pageName)
{
    sendMyTuloMessageList(prop27, pageName);
}

void TLMyTuloBCL::sendMaiMaWuLiuXinXiWithProp27(const Json& prop27, const Json& pageName)
{
    sendMyTuloMessageList(prop27, pageName);
}

void TLMyTuloBCL::sendMaiMaShangChengGongGaoWithProp27(const Json& prop27, const Json& pageName)
{
    sendMyTuloMessageList(prop27, pageName);
}

void TLMyTuloBCL::sendMaiMaMessageCenterWithProp27(const Json& prop27, const Json& pageName)
{
    bool isMyTulo = pageName.is_string() && pageName.get<std::string>() == myTuloChannel;
    std::string root = isMyTulo ? myTuloChannel : "更多服务";
    auto page = myTuloFlatPage(colonPath({ root, "消息中心" }), "消息中心页");
    page.prop4 = isMyTulo ? myTuloMemberPage : "更多服务:自助服务";
    page.channel = root;
    sendMyTuloPage(page, prop27);
}

void TLMyTuloBCL::sendMaiMaBangZhuFanKuiWithProp27(const Json& prop27, const Json&)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:帮助与反馈", "帮助与反馈页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaSettingWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:设置", "设置页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaServiceCenterWithProp27(const Json& prop27)
{
    std::string name = "我的途洛:设置:服务中心";
    sendMyTuloPage(
        { .name = name, .prop1 = "我的途洛:设置", .prop2 = name, .prop3 = name, .prop6 = "设置页面" }, prop27);
}

void TLMyTuloBCL::sendMaiMaMenDianChaXunWithProp27(const Json& prop27, const Json& function)
{
    std::string root = safe(prop27) == "更多服务" ? "更多服务" : myTuloChannel;
    auto page = myTuloFlatPage(colonPath({ root, safe(function) }), "门店查询页面");
    page.channel = root;
    sendMyTuloPage(page, prop27);
}

// Favourites, history, notices, reservations, reviews and gifts.

void TLMyTuloBCL::sendMaiMaYuYueWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:我的预约", "我的预约页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaHistoryWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:浏览历史", "浏览历史页面"), prop27);
}

void TLMyTuloBCL::sendMaimaDaoHuoNoticeOrDiscountNoticeWithProp27(const Json& prop27, bool isDaoHuoNotice)
{
    sendMyTuloPage(isDaoHuoNotice ? myTuloFlatPage("我的途洛:到货通知", "到货通知页面")
                                  : myTuloFlatPage("我的途洛:降价通知", "降价通知页面"),
        prop27);
}

void TLMyTuloBCL::sendMaiMaWoDeShouCangWithProp27(const Json& prop27, const Json& type)
{
    sendMyTuloPage(
        myTuloChildPage("我的途洛:我的收藏", colonPath({ "我的途洛:我的收藏", safe(type) }), "我的收藏页"), prop27);
}

void TLMyTuloBCL::sendMaiMaPingjiaShaiDanWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:评价晒单", "商品评价页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaPublishPingJiaWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage("我的途洛:评价晒单", "我的途洛:评价晒单:发表评价", "商品评价页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaGiftWithProp27(const Json& prop27, const Json& andGiftTye)
{
    auto gift = safe(andGiftTye);
    auto page = myTuloChildPage("我的途洛:我的礼物", colonPath({ "我的途洛:我的礼物", gift }), gift);
    page.prop4 = "我的礼物页面";
    sendMyTuloPage(page, prop27);
}

void TLMyTuloBCL::sendMaiMaAddCart() { sendMyTuloAction("我的途洛:浏览历史", "&&events", "scAdd,event14"); }

void TLMyTuloBCL::sendMaiMaDeleteGoods() { sendMyTuloAction("我的途洛:浏览历史", "eVar39", "我的途洛:浏览历史:删除"); }

void TLMyTuloBCL::sendMaiMaShouCangAddCartWithGoodsDict(const Json& goodsDict)
{
    // Unlike the buy-again text, eVar33 carries the shop id here and eVar35 the operation mark.
    auto products = ";" + JsonField::description(goodsDict, "goodsNo")
        + ";;;event19=" + JsonField::description(goodsDict, "salePrice") + "|event20=1;";
    bool isJoint = goodsDict.is_object() && goodsDict.value("isBbc", Json()) == "Y";
    if (isJoint) {
        auto shop = goodsDict.is_object() ? goodsDict.value("bbcShopInfo", Json()) : Json();
        products += "eVar33=" + JsonField::description(shop, "bbcShopId") + "|eVar35=联营";
    } else
        products += "eVar35=自营";
    TLAppCount::sendAction(
        "我的途洛:我的收藏", { { "&&products", products }, { "&&events", "scAdd ,event16,event19,event20" } });
}

// Coupons, balance and prepaid cards.

void TLMyTuloBCL::sendMaiMaKeYongYouHuiQuanWithProp27(const Json& prop27, const Json& type)
{
    sendMyTuloPage(
        myTuloChildPage("我的途洛:优惠券", colonPath({ "我的途洛:优惠券", safe(type) }), "优惠券页"), prop27);
}

void TLMyTuloBCL::sendMaiMaJiHuoYouHuiQuanWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloChildPage("我的途洛:优惠券", "我的途洛:优惠券:激活优惠券", "优惠券页"), prop27);
}

void TLMyTuloBCL::sendMaiMaMyBalanceWithProp27(const Json& prop27)
{
    sendMyTuloPage(myTuloFlatPage("我的途洛:我的余额", "我的余额页面"), prop27);
}

void TLMyTuloBCL::sendMaiMaZhangHuYuEWithProp27(const Json& prop27)
{
    auto page = myTuloFlatPage("我的途洛:账户余额", "账户余额页面");
    page.prop4 = "账户信息页面";
    sendMyTuloPage(page, prop27);
}

void TLMyTuloBCL::sendXingDianKaTrackStateBCL()
{
    auto page = myTuloFlatPage("我的途洛:星点卡", "星点卡");
    TLAppCount::sendState(page.name, myTuloPageData(page, myTuloChannel));
}

void TLMyTuloBCL::sendBDXingDianKaTrackStateBCL()
{
    auto page = myTuloFlatPage("我的途洛:绑定星点卡", "绑定星点卡");
    TLAppCount::sendState(page.name, myTuloPageData(page, "星点卡"));
}

void TLMyTuloBCL::sendMaiMaSelectedYouHuiQuanWithYouHuiQuanStatus(const Json& youHuiQuanStatus)
{
    auto status = safe(youHuiQuanStatus);
    sendMyTuloAction(status == "可用优惠券" ? "我的途洛:优惠券:可用" : "我的途洛:优惠券:历史", "eVar39",
        colonPath({ "我的优惠券", status, "筛选" }));
}

void TLMyTuloBCL::sendMaiMaActivedYouHuiQuanWithYouhuiQuanNum(const Json& youhuiQuanNum, const Json& activeCode)
{
    sendMyTuloAction("我的途洛:优惠券:激活优惠券", "eVar39",
        colonPath({ "优惠券", "激活优惠券", safe(youhuiQuanNum) + "&" + safe(activeCode) }));
}

void TLMyTuloBCL::sendXDKBtnWithProp22(const Json& prop22)
{
    sendMyTuloAction("我的途洛:绑定星点卡", "prop22", colonPath({ "我的途洛:绑定星点卡", safe(prop22) }));
}

// Wallet pages.

void TLMyTuloBCL::sendMaiMaWenQianDaiShouYeWithProp27(const Json& prop27, const Json& shiFouKaiHu)
{
    auto account = safe(shiFouKaiHu);
    auto name = colonPath({ myTuloWallet, "首页", account });
    auto page = myTuloWalletPage(name, "稳钱袋:首页", name, name, "稳钱袋首页");
    page.prop4 = colonPath({ myTuloWallet, account });
    auto previous = safe(prop27);
    auto data = myTuloPageData(page, previous);
    if (previous == "主页")
        data["eVar38"] = "首页:稳钱袋";
    TLAppCount::sendState(name, data);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiSheZhiWithProp27(const Json& prop27)
{
    static const std::string settings = "稳钱袋:设置";
    sendMyTuloPage(myTuloWalletPage(settings, settings, settings, settings, settings), prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiChongZhiTianXieWithProp27(const Json& prop27, const Json& bankName)
{
    sendMyTuloWalletBankPage("稳钱袋:充值页面", "稳钱袋:充值页面:充值填写页面", bankName, "稳钱袋:填写信息页", prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiChongZhiQueRenWithProp27(const Json& prop27, const Json& bankName)
{
    sendMyTuloWalletBankPage(
        "稳钱袋:充值页面", "稳钱袋:充值页面:充值确认页面", bankName, "稳钱袋:充值确认页面", prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiChongZhiChengGongWithProp27(const Json& prop27, const Json& bankName)
{
    sendMyTuloWalletBankPage(
        "稳钱袋:充值页面", "稳钱袋:充值页面:充值成功页面", bankName, "稳钱袋:充值成功页面", prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiChongZhiShiBaiWithProp27(
    const Json& prop27, const Json& bankName, const Json& failReason)
{
    static const std::string failed = "稳钱袋:充值页面:充值失败页面";
    auto name = colonPath({ failed, safe(failReason) });
    sendMyTuloPage(
        myTuloWalletPage(name, "稳钱袋:充值页面", failed, colonPath({ name, safe(bankName) }), "稳钱袋:充值失败页"),
        prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiTiXianYinHangWithProp27(const Json& prop27)
{
    static const std::string name = "稳钱袋:提现页面:选择银行页面";
    sendMyTuloPage(myTuloWalletPage(name, "稳钱袋:提现页面", name, name, "稳钱袋:选择银行页"), prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiTiXianTianXieWithProp27(const Json& prop27, const Json& bankName)
{
    sendMyTuloWalletBankPage("稳钱袋:提现页面", "稳钱袋:提现页面:提现填写页面", bankName, "稳钱袋:填写信息页", prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiTiXianChengGongWithProp27(const Json& prop27, const Json& bankName)
{
    // Titled as its sibling result pages are.
    sendMyTuloWalletBankPage(
        "稳钱袋:提现页面", "稳钱袋:提现页面:提现成功页面", bankName, "稳钱袋:提现成功页面", prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiTiXianShiBaiWithProp27(const Json& prop27, const Json& bankName, const Json&)
{
    sendMyTuloWalletBankPage("稳钱袋:提现页面", "稳钱袋:提现页面:提现失败页面", bankName, "稳钱袋:提现失败页", prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiAShouYiMingXiWithProp27(const Json& prop27)
{
    // Named under the withdrawal pages while its path lies under the account details.
    static const std::string details = "稳钱袋:账户明细";
    static const std::string income = "稳钱袋:账户明细:收益明细";
    sendMyTuloPage(myTuloWalletPage("稳钱袋:提现页面:收益明细", details, income, income, details), prop27);
}

void TLMyTuloBCL::sendMaiMaWenQianDaiJiaoYiMingXiWithProp27(const Json& prop27)
{
    static const std::string details = "稳钱袋:账户明细";
    static const std::string name = "稳钱袋:账户明细:交易明细";
    sendMyTuloPage(myTuloWalletPage(name, details, name, name, details), prop27);
}
