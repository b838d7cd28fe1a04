#include "src/analytics/tables/TLFZSZXBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFZSZXBCL)

namespace {

constexpr const char* zszxPage = "掌上专享:商品列表";

struct ZszxArea {
    std::string area;
    const char* key;
};

// The area of a floor and the key its taps go under; the tests run in order and the first that holds decides.
ZszxArea zszxArea(const Json& templateName)
{
    auto name = safe(templateName);
    if (name == "focusPhotoListTemplet")
        return { "焦点图", "eVar2" };
    // Counted in the platform's string units; a name shorter than three has nothing from its third on.
    auto rest = Text::substringFromIndex(name, 2);
    if (rest == "floorPhotoTemplet" || rest == "bigSmallTemplet") {
        auto first = Text::substringToIndex(name, 1);
        std::string area = first == "1" ? "一图楼层"
            : first == "2"              ? "二图楼层"
            : first == "3"              ? "三图楼层"
            : first == "4"              ? "四图楼层"
                                        : "";
        return { area, "prop17" };
    }
    if (name == "goodsCarouselTemplet")
        return { "单品轮播", "prop17" };
    return { name, "prop17" };
}

}

void TLFZSZXBCL::zszxStateBCLWithProp27(const Json& prop27)
{
    TLAppCount::sendState(zszxPage,
        {
            { "channel", "掌上专享" },
            { "prop1", zszxPage },
            { "prop2", zszxPage },
            { "prop3", zszxPage },
            { "prop4", "列表:商品" },
            { "prop6", "推荐商品列表页" },
            { "prop27", safe(prop27) },
        });
}

void TLFZSZXBCL::zszxActionBCLwithTemplateName(const Json& templateName, const Json& andPosition)
{
    auto area = zszxArea(templateName);
    TLAppCount::sendAction(zszxPage, { { area.key, colonPath({ "掌上专享", area.area, safe(andPosition) }) } });
}
