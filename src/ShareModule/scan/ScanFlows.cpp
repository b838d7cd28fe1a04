/*
 * Gathers the steps the scanner's screens have in common, as free functions without state of their
 * own. A lookup reply can be turned into text with dataText, read back with storedReply and handed
 * to resultScreen, which builds the same kind of screen from a fresh or a stored reply.
 */
#include "src/ShareModule/scan/ScanFlows.h"

#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace ScanFlows {

std::string scanTimeText()
{
    NSDateFormatter formatter;
    // The hours of the day: a twelve-hour clock without its 上午/下午 reads 20:00 as 08 : 00.
    formatter.setDateFormat("yyyy-MM-dd HH : mm");
    return formatter.stringFromDate(NSDate::date());
}

// Plain joining adds no slash, so the path must bring its own, as barcodePath does.
std::string mobileURL(const char* path) { return JumpSupport::mobileAPIBase() + path; }

void pushProductPage(const Ref<UINavigationController>& navigation, const std::string& goodsNo,
    const std::string& skuId, const std::string& prop27)
{
    GoodsPage::open(navigation, { .goodsNo = goodsNo, .skuId = skuId, .prop27 = prop27 });
}

Ref<TLQRScan_ScanResultVC> resultScreen(long long scanResultType, const std::string& code, const Json& reply)
{
    auto screen = std::make_shared<TLQRScan_ScanResultVC>();
    screen->scanResultType = scanResultType;
    screen->barCode = code;
    // Reading a key with value() throws on anything but an object, so a null reply from
    // storedReply becomes a null list here.
    auto list = reply.is_object() ? reply.value("goodsList", Json()) : Json();
    if (scanResultType == 1) {
        if (list.is_array())
            screen->dataArray = list;
    } else {
        // Type 1 accepts even an empty array; here an empty one leaves the screen's dataArray as
        // it was created.
        if (list.is_array() && !list.empty())
            screen->dataArray = list;
        screen->gscnProductName = JsonField::textOrNumber(reply, "gscnProductName");
    }
    return screen;
}

Value callAppDelegate(const char* selector)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The selector is sent only after the delegate confirms it; otherwise the caller gets an empty
    // Value.
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return ClassRegistry::shared().performOn(*delegate, selector, {});
}

std::string dataText(const Json& reply) { return JsonDescription::jsonText(reply); }

Json storedReply(const std::string& dataText)
{
    // Valid JSON is not enough: "[1,2]" parses but still comes back as null.
    auto reply = JsonDescription::parse(dataText);
    return reply && reply->is_object() ? *reply : Json();
}

}
