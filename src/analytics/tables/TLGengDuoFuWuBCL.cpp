/*
 * Looks up the texts of a more-services screen by its type code, builds one record from them and
 * sends it. GenDuoFuWuFinishBCLWithProp27 gets the texts from screenTexts and passes the record on
 * to FinishBCLWithDic, which picks between action and page state by the same code. The second
 * method is public too, so a caller with a record of its own can enter there. Nothing but constant
 * text prefixes outlives a call.
 */
#include "src/analytics/tables/TLGengDuoFuWuBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLGengDuoFuWuBCL)

namespace {

// The rows below fill this by position, and all members are strings. Reordering members, or
// dropping a text from a row, still compiles but puts texts into the wrong fields.
struct ScreenTexts {
    std::string name;
    std::string prop1;
    std::string prop2;
    std::string prop3;
    std::string prop4;
    std::string prop6;
};

ScreenTexts screenTexts(int vcType, const std::string& vcName, int pageCount)
{
    // These prefixes are built on the first call and reused by later ones.
    static const std::string hall = colonPath({ "更多服务", "服务大厅" });
    static const std::string selfService = colonPath({ "更多服务", "自助服务" });
    static const std::string members = "更多服务:会员地带";
    auto count = formatInt(pageCount);
    switch (vcType) {
    case 0:
        // The hall's prop3 ends in a fixed "1"; the page count passed in is not used for this
        // type.
        return { hall, "更多服务", hall, colonPath({ hall, "1" }), hall, "更多服务页" };
    case 1: {
        // With the screen name "北京" and page count 2, the page name is "北京:门店查询" and prop3 is
        // "更多服务:自助服务:门店查询:2". The page name holds no count, so further result pages share it.
        auto prop2 = colonPath({ selfService, "门店查询" });
        return { colonPath({ vcName, "门店查询" }), selfService, prop2, colonPath({ prop2, count }), selfService,
            "门店查询页面" };
    }
    case 2:
        return { "更多服务:门店查询:地图", selfService, colonPath({ selfService, "门店查询" }),
            "更多服务:自助服务:门店查询:地图", selfService, "门店查询页面" };
    case 3:
        return { "更多服务:门店自提:选择列表", selfService, colonPath({ selfService, "门店自提" }),
            "更多服务:自助服务:门店自提:选择列表", selfService, "门店自提页面" };
    case 4:
        return { colonPath({ "更多服务:门店自提:帮助", vcName }), selfService, "更多服务:自助服务:门店自提:帮助",
            colonPath({ "更多服务:自助服务:门店自提:帮助", vcName }), selfService, "门店自提页面" };
    case 5:
        return { "更多服务:公告列表", selfService, "更多服务:自助服务:公告",
            colonPath({ "更多服务:自助服务:公告", count }), selfService, "公告页面" };
    case 6:
        return { "更多服务:联系客服", members, "更多服务:会员地带:联系客服", "更多服务:会员地带:联系客服", members,
            "联系客服页面" };
    case 7:
        return { "更多服务:意见反馈", members, "更多服务:会员地带:意见反馈",
            colonPath({ "更多服务:会员地带:意见反馈", count }), members, "意见反馈页面" };
    case 10:
        return { "更多服务:raze", selfService, "更多服务:自助服务:raze", "更多服务:自助服务:raze", selfService,
            "售后页面" };
    default:
        // Types without a row, such as 8 and 9, end here. Their page state is still sent, with
        // channel and prop27 as the only fields filled from outside the table.
        return {};
    }
}

}

void TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(const Json& prop27, int vcType, const Json& vcName, int pageCount)
{
    auto texts = screenTexts(vcType, safe(vcName), pageCount);
    FinishBCLWithDic(
        {
            { "channel", "更多服务" },
            { "prop1", texts.prop1 },
            { "prop2", texts.prop2 },
            { "prop3", texts.prop3 },
            { "prop4", texts.prop4 },
            { "prop6", texts.prop6 },
            { "prop27", safe(prop27) },
        },
        texts.name, vcType);
}

void TLGengDuoFuWuBCL::FinishBCLWithDic(const Json& dic, const Json& pageName, int vcType)
{
    // The type decides only the kind of call; the action carries the same full record as a page
    // state would.
    if (vcType == 6)
        TLAppCount::sendAction(safe(pageName), dic);
    else
        TLAppCount::sendState(safe(pageName), dic);
}
