#pragma once

#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "src/checkout/single/TLFTQFillOrderViewController.h"
#include "src/ui/controls/TLBButton.h"

// A group-buy checkout detail: a complete consignee, one goods with two attributes and three promotion labels,
// online payment, every aid offered and nothing applied.
inline Json singleDetail()
{
    return Json::parse(R"json({
        "isSuccess": "Y",
        "address": {"name": "张三", "consignee": "张三", "mobile": "138****5678", "provinceName": "北京",
            "cityName": "北京市", "districtName": "朝阳区", "townName": "建外街道", "address": "建国路1号"},
        "shopCartInfoList": [{"shopName": "途洛自营", "shopGoodsList": [
            {"skuID": "1000002", "skuName": "无线路由器", "goodsCount": 2, "originalPrice": "129.00",
             "attributes": [{"name": "颜色", "value": "雅致黑"}, {"name": "版本", "value": "标准版"}],
             "itemPromList": [{"promLabel": "团购价"}, {"promLabel": "限购"}, {"promLabel": "赠品"}]}]}],
        "orderProdCount": 2, "orderAmount": "258.00", "freight": "0.00", "payAmount": "258.00",
        "paymentMethodDesc": "在线支付", "shippingMethod": "途洛快递", "shippingTimeG3pp": "工作日送货",
        "invoiceUnionInfo": {"invoiceType": "普通发票", "invoiceHead": "个人", "invoiceContext": "明细"},
        "availableTicketCount": 2, "usedTicketAmount": "0.00",
        "points": "共500闪星，本单可用500闪星抵¥5.00", "availablePoint": "5", "isUseTuloPoint": "N",
        "storePoints": "500", "availableStorePoint": "300", "balance": "58.00", "virtualAccountStatus": "1",
        "isSupportWqd": "Y", "wqdAvailableAmount": "20.00", "openWqdPayFunction": "Y", "isNeedSMSValidate": "Y",
        "wqdMobileNumber": "13812345678", "isNeedPayPassword": "N"
    })json");
}

// The single-item fill order on the loopback store, opened as a goods screen opens it or as a store page does.
class SingleFillOrderTest : public FillOrderScreenTest {
protected:
    void SetUp() override
    {
        FillOrderScreenTest::SetUp();
        reply("/order/checkoutV2/tuloBeansUseRule.jsp",
            Json { { "isSuccess", "Y" },
                { "useRules", Json::array({ { { "content", "100闪星抵1元" } }, { { "content", nullptr } } }) } });
    }

    // Opens the fill order on the detail and waits for the rules and the first read (and the add of a store
    // page's opening).
    Ref<TLFTQFillOrderViewController> openSingle(const Json& detail, unsigned long type = 2,
        const std::function<void(TLFTQFillOrderViewController&)>& prepare = {})
    {
        reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", detail);
        reply("/order/cart/cartSingleAdd.jsp", Json { { "isSuccess", "Y" } });
        single = std::make_shared<TLFTQFillOrderViewController>();
        single->businessType = type;
        if (prepare)
            prepare(*single);
        auto before = backEnd.requestCount();
        navigation->pushViewController(single, false);
        settle();
        waitForRequests(before + (single->isFromWap ? 3 : 2));
        settle();
        return single;
    }

    // Re-reads the detail as a return to the screen does.
    void reread(const Json& detail)
    {
        reply("/order/checkoutV2/mobileCheckoutDetailV2.jsp", detail);
        sendsOne([&] { single->req_mobileCheckoutDetailV2_URL(); });
    }

    Ref<UITableViewCell> singleCell(long section, long row)
    {
        return single->tableViewCellForRowAtIndexPath(*single->sbTableView, NSIndexPath::indexPathForRow(row, section));
    }

    // The bodies sent to the path, in order.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> found;
        for (auto& request : backEnd.requests()) {
            if (request.path != "/mobile" + path)
                continue;
            auto body = request.field("body").value_or("");
            found.push_back(body.empty() ? Json() : Json::parse(body));
        }
        return found;
    }

    static Ref<TLBButton> sender() { return TLBButton::getWithFrame(CGRectZero); }

    // The text on the window or in the system alert on top.
    bool showsAnywhere(const std::string& text)
    {
        auto alert = topAlert();
        return shows(text) || (alert && (alert->title == text || alert->message == text));
    }

    // The detail with the changes; a null value removes its key.
    static Json changed(Json detail, const Json& changes)
    {
        if (!changes.is_object())
            return detail;
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().is_null())
                detail.erase(it.key());
            else
                detail[it.key()] = it.value();
        }
        return detail;
    }

    Ref<TLFTQFillOrderViewController> single;
};
