/*
 * Supplies the order detail tests with one complete server reply and with ways to vary it. A test
 * takes the reply as JSON, replaces values at JSON pointers and either serves it from a back end
 * or turns it straight into a model. Every helper works on its own copy, so no change leaks from
 * one test into another. The values are shared ground: tests in several files spell them out, so a
 * change here has to be followed there.
 */
#pragma once

#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace OrderDetailSamples {

// A basic-information reply with every key the model reads, as the server writes it.
inline Json fullReply()
{
    // Parsed anew on each call, so a slip in the text throws when a test asks for the reply, not
    // when it is built. Numbers come as texts ("3600") or as numbers (12), flags as true or as
    // "Y"; keep the form of a key when editing it, since the tests exercise these conversions.
    // Values repeated in expectations include K1, P1, quantity 2, price 99.00, needPayAmount
    // 150.00 and the phone 4008208820: the cashier test, for one, expects ";K1;2;99.00". There is
    // one goods item with one gift, and the order has one gift of its own; row numbers in the
    // screen tests rest on that.
    return Json::parse(R"({
      "isSuccess": "Y",
      "headInfo": {
        "orderHeadInfo": {
          "orderType": "0", "state": "待支付", "total": "199.00", "showRemainingPayTime": true,
          "remainingPayTime": "3600", "depositsAmount": "10", "balanceAmount": "90", "payOrderNow": true,
          "modifyOrder": true, "cancelOrder": true, "orderConfirm": false, "tip": "t", "showDecipheringCode": "Y",
          "decipheringCode": "8866", "cancelFlag": "N", "isDeliveryDate": "N", "shopName": "店", "isNPOPOrder": "N",
          "shopid": "s1", "isReminder": "Y", "orderPoint": 12, "submittedTime": "2026-12-01 10:00:00",
          "isInstallmentPayment": "N", "isShowHistory": "Y", "deliveryType": "1", "isShowRebuybtn": "Y",
          "isCanBedelete": "N", "showSharebtn": false, "appraisal": true, "showReturnBtn": true,
          "redCoupon": [{"couponName": "红", "couponAmount": 5, "couponQuantity": 1, "couponImgUrl": "r.png"}],
          "blueCoupon": [{"couponName": "蓝", "couponAmount": 6, "couponQuantity": 2, "couponImgUrl": "b.png"}],
          "shopCoupon": [{"couponName": "店券", "couponAmount": 7, "couponQuantity": 3, "couponImgUrl": "s.png"}],
          "isShowRecoverOrder": "N", "isShowDeleteForever": "N", "payType": 3, "isHaveAuthentication": "Y",
          "tuloBeanSendCount": 30, "activation": true, "activationUrl": "https://m.example/act",
          "activation2DBarcodeUrl": "https://m.example/bar", "preSaleTip": "预售", "orderStatusTip": "请尽快支付",
          "orderStatusCode": "state_pay", "fightGroupPayTip": "拼团中"
        },
        "groupNodes": [
          {"code": "1", "name": "提交", "date": "d", "tempState": "x", "arrive": true, "progress": "p"},
          {"code": "2", "name": "出库", "date": "", "tempState": "", "arrive": false, "progress": ""}
        ]
      },
      "orderInfo": {
        "orderId": "O1", "sgId": "S1", "orderType": "0", "amount": "199.00", "balanceAmount": "90",
        "blueCouponsAmount": "1", "depositsAmount": "10", "egiftCertpayAmount": "2", "giftCertPayAmount": "3",
        "isShowBlueCouponsAmount": "Y", "isShowCbPromotionsAmount": "N", "isShowDisCouponPayAmount": "N",
        "isShowEGiftCertPayAmount": "N", "isShowGiftCertPayAmount": "Y", "isShowQvzPayAmount": "Y",
        "isShowOrderPromotionAmount": "Y", "isShowSG": "N", "isShowShopCoupon": "Y", "isShowStoreAddress": "N",
        "isShowVcPayAmount": "Y", "isShowbalanceAmount": "N", "isShowdepositsAmount": "N", "isSplit": "N",
        "qvzPayAmount": "4", "needPayAmount": "150.00", "orderPromotionAmount": "5", "paymentMethod": "在线支付",
        "shippingAmount": "12.5", "shopCoupon": "6", "storeAddress": "门店", "cbPromotionsAmount": "7",
        "disCouponPayAmount": "8", "vcPayAmount": "9", "isShenMa": "N", "paymentGroupCustomType": "0",
        "isShowItemAllowanceAmount": "Y", "itemAllowanceAmount": "11", "tuloECardValidateMobileNumber": "138****0000",
        "isShowtuloECardPayAmount": "Y", "tuloECardPayAmount": "13", "hwgOrderComprehensiveTaxAmount": "14",
        "isShowHwgOrderComprehensiveTaxAmount": "Y", "isShowtulobean": "Y", "tulobean": "15",
        "tuloBeanTip": "返闪星", "isShowCMBPayDis": "Y", "cmbPayDisAmount": "16",
        "isShowActualPayAmount": "Y"
      },
      "orderDetailInfoModel": {
        "isTulo": "Y", "tuloCustomerServicePhone": "4008208820",
        "productInfos": [{
          "imgUrl": "https://img.example/1.jpg", "name": "电视", "price": "99.00", "quantity": "2", "skuid": "K1",
          "productID": "P1", "productid": "G1", "subtotal": "198", "activityId": "A1",
          "freeGiftForItem": [{"type": "g", "couponName": "赠品一", "couponAmount": 1.5, "couponQuantity": 1,
            "useInstruction": "u", "couponImgUrl": "https://img.example/g.jpg"}],
          "redCouponForItem": [{"type": "r", "couponName": "红券", "couponAmount": 2, "couponQuantity": 2,
            "useInstruction": "u", "couponImgUrl": "r"}],
          "blueCouponForItem": [{"type": "b", "couponName": "蓝券", "couponAmount": 3, "couponQuantity": 3,
            "useInstruction": "u", "couponImgUrl": "b"}],
          "extendedWarranty": [{"imgUrl": "https://img.example/w.jpg", "name": "延保", "price": "50", "quantity": "1",
            "skuid": "W1", "productID": "WP", "productid": "WG", "subtotal": "50", "activityId": "",
            "freeGiftForItem": [{"couponName": "x"}], "redCouponForItem": [], "blueCouponForItem": [],
            "extendedWarranty": [], "cutCouponForItem": []}],
          "cutCouponForItem": [{"type": "c", "couponName": "c", "couponAmount": 0, "couponQuantity": 0,
            "useInstruction": "", "couponImgUrl": ""}],
          "isShowContract": "Y",
          "cardNoContract": {"contractName": "套餐", "contractPhoneNo": "13800000000", "contractCity": "北京",
            "contractFee": "99元"}
        }],
        "shopInfo": {"bbcShopId": "B1", "bbcShopName": "店铺", "shopHotLine": "010-12345678", "bbcShopImgURL": "i",
          "showOnlineCustomerService": "Y", "showShopName": "Y", "shopActivityLink": "https://m.example/a"},
        "freeGiftForOrder": [{"type": "g", "couponName": "订单赠品", "couponAmount": 0, "couponQuantity": 1,
          "useInstruction": "", "couponImgUrl": ""}],
        "redCouponForOrder": [{"couponName": "订单红券", "couponQuantity": 1}],
        "blueCouponForOrder": [{"couponName": "订单蓝券", "couponQuantity": 2}],
        "shopCouponForOrder": [{"couponName": "订单店券", "couponQuantity": 3}],
        "orderProductTotalCount": 2
      },
      "shippingGroupInforModel": {"shippingGroupID": "SG1", "shippingMethod": "快递", "deliveryCompanyName": "快运",
        "deliveryCompanyPhone": "95000", "deliveryStaffName": "李", "deliveryStaffPhone": "13900000000"},
      "addressInfo": {"address": "北京市朝阳区建国路1号", "consignee": "张三", "email": "e", "phone": "010-1",
        "mobile": "138****5678"},
      "deliveryInfo": {"confirm": "Y", "isShowShippingDate": "N", "mark": "放门口", "method": "快递",
        "shippingDate": "", "type": "1", "tulostoreaddress": "", "userDeliveryType": "工作日送货"},
      "invoiceInfo": {"isShowInvoice": "Y", "type": "0", "invoiceTypeStr": "普通发票", "headType": "个人",
        "head": "张三", "content": "明细", "companyName": "", "taxpayerNo": "91110000", "registeredAddr": "",
        "registeredPhone": "", "taxpayerBank": "", "account": "6222", "shippingAddress": "", "shippingName": "",
        "shippingPhone": "", "isShowElecInvoiceInfo": "Y", "elecinvoiceCount": "1",
        "elecInvoiceInfoList": [{"elecinvoiceUrl": "https://m.example/inv"}], "elecinvoiceName": "n",
        "elecinvoiceUrl": "u", "elecinvoiceCheckUrl": "c"},
      "isOnline": true, "isOpen": false
    })");
}

// Makes a model directly from a reply, with no request or screen involved, so a failure points at
// the mapping and not at the loading.
inline Ref<TLDDXQ_JiBenXinXiModel> modelOf(const Json& reply)
{
    auto model = std::make_shared<TLDDXQ_JiBenXinXiModel>();
    // Filling also starts the pay-time count: payTimeLeftNow() on the result goes down as Clock
    // moves. A test about the time left should call this just before it starts moving the clock.
    model->toSelf(reply);
    return model;
}

// The reply with a value replaced at a JSON pointer ("/orderInfo/orderType").
inline Json with(Json reply, const std::string& pointer, const Json& value)
{
    // The reply is a by-value copy, so the caller's stays as it was and can be varied again. A key
    // that does not exist is added, not refused: a misspelt "/orderInfo/orderTyp" would leave
    // orderType at "0" and the test would go on with the old value. A path that runs through a
    // plain text or number throws instead.
    reply[Json::json_pointer(pointer)] = value;
    return reply;
}

// Applies any number of changes and fills a model from the outcome. For example { { "/isOnline",
// "N" } } gives the sample model with isOnline false, and an empty list gives the model of the
// untouched sample. To remove a key, take fullReply(), erase it and call modelOf.
inline Ref<TLDDXQ_JiBenXinXiModel> modelWith(std::initializer_list<std::pair<std::string, Json>> changes)
{
    auto reply = fullReply();
    // Changes are applied in the order written, each on the outcome of the one before. If two name
    // the same place the later one wins, and a pointer may reach into a value that an earlier
    // change put in.
    for (auto& [pointer, value] : changes)
        reply = with(reply, pointer, value);
    // The model is filled once, after the last change, so it never holds a half-changed reply.
    return modelOf(reply);
}

}
