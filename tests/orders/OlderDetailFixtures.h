#pragma once

#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "tests/orders/OrderDetailSamples.h"

#include "platform/core/Json.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Small replies for the older order detail's rows, and what the rows draw.
namespace OlderDetailFixtures {

// An ordinary paid order of the store's own shop: no countdown, points, reminder, promotions, invoice or
// shipping group; every amount flag off. Tests switch on what they need.
inline Json smallReply()
{
    return Json::parse(R"({
      "headInfo": {"orderHeadInfo": {"orderType": "0", "state": "已支付", "total": "99.00", "payType": 3,
        "showRemainingPayTime": false, "remainingPayTime": "0", "depositsAmount": "30", "isReminder": "N",
        "payOrderNow": false, "tuloBeanSendCount": 0, "showReturnBtn": true}, "groupNodes": []},
      "orderInfo": {"orderId": "O1", "sgId": "S1", "orderType": "0", "amount": "99.00", "balanceAmount": "69",
        "shippingAmount": "0", "needPayAmount": "99.00", "paymentMethod": "在线支付"},
      "orderDetailInfoModel": {"isTulo": "Y", "productInfos": [{"name": "电视", "price": "99.00", "quantity": "1",
        "imgUrl": ""}], "shopInfo": {"showShopName": "N", "bbcShopName": "店"}}
    })");
}

using Changes = std::vector<std::pair<std::string, Json>>;

// JSON pointers into the order head and the amount part.
inline std::string headKey(const char* key) { return std::string("/headInfo/orderHeadInfo/") + key; }
inline std::string orderKey(const char* key) { return std::string("/orderInfo/") + key; }

inline Ref<TLDDXQ_JiBenXinXiModel> smallModel(std::initializer_list<std::pair<std::string, Json>> changes = {})
{
    auto reply = smallReply();
    for (auto& [pointer, value] : changes)
        reply = OrderDetailSamples::with(reply, pointer, value);
    return OrderDetailSamples::modelOf(reply);
}

// The bottom, in the root's coordinates, of the lowest text the root shows (visible, not empty, with a size).
inline double lowestTextBottom(const Ref<UIView>& root)
{
    double lowest = 0;
    std::function<void(const Ref<UIView>&, double)> visit = [&](const Ref<UIView>& view, double top) {
        if (view->isHidden())
            return;
        auto frame = view->frame();
        double y = view == root ? 0 : top + frame.origin.y;
        if (auto label = std::dynamic_pointer_cast<UILabel>(view);
            label && view != root && !label->text().empty() && frame.size.height > 0 && frame.size.width > 0)
            lowest = std::max(lowest, y + frame.size.height);
        for (auto& subview : view->subviews())
            visit(subview, y);
    };
    visit(root, 0);
    return lowest;
}

// The frame, in the root's coordinates, of the first visible view showing exactly the text; empty when none.
inline CGRect frameOfText(const Ref<UIView>& root, const std::string& text)
{
    for (auto& view : UIDriver::findAllByText(root, text)) {
        bool hidden = false;
        double x = 0, y = 0;
        for (auto each = view; each && each != root; each = each->superview()) {
            hidden = hidden || each->isHidden();
            x += each->frame().origin.x;
            y += each->frame().origin.y;
        }
        if (!hidden)
            return CGRectMake(x, y, view->frame().size.width, view->frame().size.height);
    }
    return CGRectZero;
}

}
