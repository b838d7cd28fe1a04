#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the account centre and the pages it opens elsewhere: orders, after-sales, the account home, profile
// and security, messages, help, settings, stores, favourites, history, reviews, gifts, coupons, prepaid cards,
// the balance and the wallet. Each call sends one record. Text arguments are JSON values: null (absent or the
// null placeholder of reply data) is written as "", so no level of a path ever reads "(null)". Unless a
// method says otherwise, `prop27` is the previous page name. Any thread the gateway accepts.
class TLMyTuloBCL final : public NSObject {
    TULO_OBJECT(TLMyTuloBCL, NSObject)
public:
    // Order pages.
    static void sendMaiMaOrderQueryOneWithProp27(const Json& prop27, const Json& orderStatus);
    static void sendMaiMaOrderQueryTwoWithProp27(const Json& prop27, const Json& orderStatus, const Json& orderType);
    static void sendMaiMaOrderQueryThreeWithProp27(const Json& prop27, const Json& orderStatus, const Json& orderType);
    static void sendMaiMaStateOrderWithProp27(const Json& prop27, const Json& realOrOhter, const Json& orderName);
    static void sendMaiMaOtherWithProp27(const Json& prop27, const Json& realOrOhter);
    // The trade-in order page: under the more-services root when the previous page name contains "更多服务".
    static void sendMaiMaYiJiuHuanXinWithProp27(const Json& prop27);
    static void sendMaiMaWithDingDanType(const Json& dingDanType);
    // `prop27` is not written.
    static void sendMaiActionOrderWithProp27(
        const Json& prop27, const Json& realOrOhter, const Json& orderName, const Json& actionName);
    // Nothing is sent unless "arrSkuIds" is a list.
    static void sendMaiMaBuyGoodsAgainWithGoodsDict(const Json& goodsDict);

    // After-sales pages.
    static void sendMaiMaTHHAplyListWithProp27(const Json& prop27);
    static void sendMaiMaTHHProgressListWithProp27(const Json& prop27);
    static void sendMaiMaTHHRefundListWithProp27(const Json& prop27);
    static void sendMaiMaTHHAplyDetailWithProp27(const Json& prop27);
    static void sendMaiMaTHHProgressDetailWithProp27(const Json& prop27);
    static void sendMaiMaTHHCashBackWithProp27(const Json& prop27);
    static void sendMaiMaTHHHelpWithProp27(const Json& prop27);
    // The after-sales actions do not write `prop27`.
    static void sendMaiMaTHHProgressListCancelWithProp27(const Json& prop27);
    static void sendMaiMaTHHProgressListCancel1WithProp27(const Json& prop27);
    static void sendMaiMaTHHAplyDetailAddressWithProp27(const Json& prop27);
    static void sendMaiMaTHHProgressDetailMoreWithProp27(const Json& prop27);
    static void sendMaiMaZiXunWithProp27(const Json& prop27);
    static void sendMaiMaZiXunHuiFuWithProp27(const Json& prop27);
    static void sendMaiMaTuiKuanJiLuProp27(const Json& prop27, const Json& withType);
    static void sendMaiMaTuiHuanHuoWithProp27(const Json& prop27, const Json& operation);

    // Account home, web entries and the recommendation strip.
    static void sendMaiMaMyTuloHomePageWithProp27(const Json& prop27, bool isLogin);
    // A web entry of the account page; its previous page name is always "我的途洛".
    static void sendWoDeTuloTrackStateBCL(const Json& title);
    static void sendMaiMaTuiJianLiebiaoWithEVar13(const Json& eVar13, const Json& anctionName);

    // Profile, addresses and account security.
    static void sendMaiMaTianXieZiLiaoWithProp27(const Json& prop27);
    static void sendMaiMaMyCountWithProp27(const Json& prop27);
    static void sendMaiMaVIPDegreeWithProp27(const Json& prop27);
    static void sendMaiMaSharedIncomeWithProp27(const Json& prop27);
    static void sendMaiMaShouHuoAddressWithProp27(const Json& prop27);
    static void sendMaiMaShouHuoAddressWithProp27(const Json& prop27, bool isAdd);
    static void sendMaiMaZhangHuAnQuanWithProp27(const Json& prop27);
    static void sendMaiMaChangePassWordWithProp27(const Json& prop27);
    static void sendMaiMaSetPayPassWordWithProp27(const Json& prop27, bool isSetPwd);
    static void sendMaiMaConfirmPhoneWithProp27(const Json& prop27);
    static void sendMaiMaChangePhoneNumberWithProp27(const Json& prop27);

    // Login checks.
    static void sendMaiMaZhaoHuiMiMaWithProp27(const Json& prop27);
    static void sendMaiMaMenDianDengLuYanZhengWithProp27(const Json& prop27);
    static void sendMaiMaMenDianDengLuYanZhengChengGongWithProp27(const Json& prop27);

    // Messages, help, settings and the store finder.
    static void sendMaiMaYouHuiCuXiaoWithProp27(const Json& prop27, const Json& pageName);
    static void sendMaiMaZiXunHuiFuWithProp27(const Json& prop27, const Json& pageName);
    static void sendMaiMaWuLiuXinXiWithProp27(const Json& prop27, const Json& pageName);
    static void sendMaiMaShangChengGongGaoWithProp27(const Json& prop27, const Json& pageName);
    // The root is "我的途洛" only when `pageName` is exactly that text; else the more-services root.
    static void sendMaiMaMessageCenterWithProp27(const Json& prop27, const Json& pageName);
    // `pageName` is not written.
    static void sendMaiMaBangZhuFanKuiWithProp27(const Json& prop27, const Json& pageName);
    static void sendMaiMaSettingWithProp27(const Json& prop27);
    static void sendMaiMaServiceCenterWithProp27(const Json& prop27);
    // Under the more-services root only when the previous page name is exactly "更多服务".
    static void sendMaiMaMenDianChaXunWithProp27(const Json& prop27, const Json& function);

    // Favourites, history, notices, reservations, reviews and gifts.
    static void sendMaiMaYuYueWithProp27(const Json& prop27);
    static void sendMaiMaHistoryWithProp27(const Json& prop27);
    static void sendMaimaDaoHuoNoticeOrDiscountNoticeWithProp27(const Json& prop27, bool isDaoHuoNotice);
    static void sendMaiMaWoDeShouCangWithProp27(const Json& prop27, const Json& type);
    static void sendMaiMaPingjiaShaiDanWithProp27(const Json& prop27);
    static void sendMaiMaPublishPingJiaWithProp27(const Json& prop27);
    static void sendMaiMaGiftWithProp27(const Json& prop27, const Json& andGiftTye);
    static void sendMaiMaAddCart();
    static void sendMaiMaDeleteGoods();
    // A favourite goods entry ("goodsNo", "salePrice", "isBbc", "bbcShopInfo"); without "isBbc" "Y" it counts as
    // own operation.
    static void sendMaiMaShouCangAddCartWithGoodsDict(const Json& goodsDict);

    // Coupons, balance and prepaid cards.
    static void sendMaiMaKeYongYouHuiQuanWithProp27(const Json& prop27, const Json& type);
    static void sendMaiMaJiHuoYouHuiQuanWithProp27(const Json& prop27);
    static void sendMaiMaMyBalanceWithProp27(const Json& prop27);
    static void sendMaiMaZhangHuYuEWithProp27(const Json& prop27);
    static void sendXingDianKaTrackStateBCL();
    static void sendBDXingDianKaTrackStateBCL();
    static void sendMaiMaSelectedYouHuiQuanWithYouHuiQuanStatus(const Json& youHuiQuanStatus);
    static void sendMaiMaActivedYouHuiQuanWithYouhuiQuanNum(const Json& youhuiQuanNum, const Json& activeCode);
    static void sendXDKBtnWithProp22(const Json& prop22);

    // Wallet pages.
    // Opened from "主页", the record also carries "eVar38".
    static void sendMaiMaWenQianDaiShouYeWithProp27(const Json& prop27, const Json& shiFouKaiHu);
    static void sendMaiMaWenQianDaiSheZhiWithProp27(const Json& prop27);
    static void sendMaiMaWenQianDaiChongZhiTianXieWithProp27(const Json& prop27, const Json& bankName);
    static void sendMaiMaWenQianDaiChongZhiQueRenWithProp27(const Json& prop27, const Json& bankName);
    static void sendMaiMaWenQianDaiChongZhiChengGongWithProp27(const Json& prop27, const Json& bankName);
    static void sendMaiMaWenQianDaiChongZhiShiBaiWithProp27(
        const Json& prop27, const Json& bankName, const Json& failReason);
    static void sendMaiMaWenQianDaiTiXianYinHangWithProp27(const Json& prop27);
    static void sendMaiMaWenQianDaiTiXianTianXieWithProp27(const Json& prop27, const Json& bankName);
    static void sendMaiMaWenQianDaiTiXianChengGongWithProp27(const Json& prop27, const Json& bankName);
    // `failReason` is not written.
    static void sendMaiMaWenQianDaiTiXianShiBaiWithProp27(
        const Json& prop27, const Json& bankName, const Json& failReason);
    static void sendMaiMaWenQianDaiAShouYiMingXiWithProp27(const Json& prop27);
    static void sendMaiMaWenQianDaiJiaoYiMingXiWithProp27(const Json& prop27);
};
