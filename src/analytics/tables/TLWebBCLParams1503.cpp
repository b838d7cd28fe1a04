/*
 * Fills one dictionary per kind of web page with a page name, channel and props, mostly from fixed
 * texts and the name the opener passes. The member names are those TLWepBCL1503 reads when it
 * sends the state, so both sides must keep the same keys. Small helpers settle how a missing name
 * is handled: fall back to a fixed word, write an empty text or leave the member out. Each method
 * depends on its arguments alone, and no state is shared.
 */
#include "src/analytics/tables/TLWebBCLParams1503.h"

#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLWebBCLParams1503)

namespace {

// A member taken straight from an argument: left out when the argument is null.
void setWebMemberUnlessNull(Json& dictionary, const char* key, const Json& argument)
{
    // Only null leaves the member out. An empty text is not null and is still written as "".
    if (!argument.is_null())
        dictionary[key] = safe(argument);
}

// The name, or the fallback when the name is null, not a text or "".
std::string nameOr(const Json& name, std::string_view fallback)
{
    // The check must precede get, which throws when the value is not a string.
    return isNonEmptyString(name) ? name.get<std::string>() : std::string(fallback);
}

// An entry path counts only for a page opened from the home page (no previous page, or "主页").
bool isOpenedFromHome(const Json& prop27) { return !isNonEmptyString(prop27) || prop27 == "主页"; }

}

Json TLWebBCLParams1503::getCuXiaoListBCL(const Json& name, const Json&, const Json& prop27)
{
    // A missing name repeats the section word, giving "促销专区:促销专区", so the path keeps two parts.
    auto page = colonPath({ "促销专区", nameOr(name, "促销专区") });
    return {
        { "pageName", page },
        { "channel", "促销专区" },
        { "prop1", "促销专区:促销专区列表页" },
        { "prop2", page },
        { "prop3", page },
        { "prop4", "促销专区" },
        { "prop6", "促销专区" },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getShouFaBCL(const Json& name, const Json& prop27)
{
    auto list = colonPath({ safe(name), "商品列表" });
    // For the name "新品" the page is "首页:新品:商品列表", prop2 and prop3 are "新品:商品列表", and both eVars
    // are "首页:新品". Without a name the page falls back to "首页:商品列表".
    Json dictionary {
        { "pageName", isNonEmptyString(name) ? colonPath({ "首页", safe(name), "商品列表" }) : "首页:商品列表" },
        { "prop2", list },
        { "prop3", list },
        { "prop4", "列表:商品" },
        { "prop6", "推荐商品列表页" },
        { "eVar3", colonPath({ "首页", safe(name) }) },
        { "eVar38", colonPath({ "首页", safe(name) }) },
        { "prop27", safe(prop27) },
    };
    // Channel and prop1 are the name itself, so they are set after the literal, where a null name
    // can leave them out.
    setWebMemberUnlessNull(dictionary, "channel", name);
    setWebMemberUnlessNull(dictionary, "prop1", name);
    return dictionary;
}

Json TLWebBCLParams1503::getTeHuiBCL(const Json& name, const Json&, const Json& evear3)
{
    auto page = colonPath({ "最精选", "商品列表", safe(name) });
    // The entry comes from the caller's third argument and fills both eVars. This dictionary has
    // neither prop4 nor prop27.
    return {
        { "pageName", page },
        { "channel", "最精选" },
        { "prop1", "最精选" },
        { "prop2", page },
        { "prop3", page },
        { "prop6", "推荐商品列表页" },
        { "eVar3", safe(evear3) },
        { "eVar38", safe(evear3) },
    };
}

Json TLWebBCLParams1503::getFaXianXingBCL(const Json& name, const Json& prop27)
{
    // The name affects the page name alone; prop2 and prop3 stay on the general list path, so the
    // lists can be counted together.
    return {
        { "pageName",
            isNonEmptyString(name) ? colonPath({ "发现星", "商品介绍列表", safe(name) }) : "发现星:商品介绍列表" },
        { "channel", "发现星" },
        { "prop1", "发现星" },
        { "prop2", "发现星:商品介绍列表" },
        { "prop3", "发现星:商品介绍列表" },
        { "prop4", "列表:商品" },
        { "prop6", "推荐商品列表页" },
        { "eVar3", "首页:发现星" },
        { "eVar38", "首页:发现星" },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getHaoDianTJBCL(const Json& name, const Json& prop27)
{
    // Built like the discovery list: a name extends the page name, and the props and eVars are the
    // same for each shop list.
    return {
        { "pageName",
            isNonEmptyString(name) ? colonPath({ "好店推荐", "店铺列表页", safe(name) }) : "好店推荐:店铺列表页" },
        { "channel", "好店推荐" },
        { "prop1", "好店推荐" },
        { "prop2", "好店推荐:店铺列表页" },
        { "prop3", "好店推荐:店铺列表页" },
        { "prop4", "列表:商品" },
        { "prop6", "推荐商品列表页" },
        { "eVar3", "首页:店铺频道:好店推荐" },
        { "eVar38", "首页:店铺频道:好店推荐" },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getPinPaiQiJianDianBCL(const Json& name, const Json&, const Json& prop27)
{
    // The fallback fills the middle part, so a store without a name becomes "品牌旗舰店:品牌旗舰店:首页" and
    // the closing "首页" keeps its place.
    auto page = colonPath({ "品牌旗舰店", nameOr(name, "品牌旗舰店"), "首页" });
    return {
        { "pageName", page },
        { "channel", "品牌旗舰店" },
        { "prop1", "品牌旗舰店" },
        { "prop2", page },
        { "prop3", page },
        { "prop4", "品牌旗舰店首页" },
        { "prop6", "推荐品牌列表页" },
        { "eVar45", "APP嵌套:品牌旗舰店" },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getDianPuBCL(const Json& name, const Json& prop27)
{
    // The same path also serves as prop1, so here that member changes with the shop, unlike the
    // fixed prop1 of the flagship stores.
    auto page = colonPath({ "店铺", nameOr(name, "店铺") });
    return {
        { "pageName", page },
        { "channel", "店铺" },
        { "prop1", page },
        { "prop2", page },
        { "prop3", page },
        { "prop4", "店铺:促销活动" },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getSongLiWuBCL(const Json& entryPath, const Json& prop27)
{
    // With previous page "主页" the entry path is kept; with "购物车页", say, it becomes "". Only the
    // two eVars are blanked this way, and prop27 still carries the previous page.
    auto entry = isOpenedFromHome(prop27) ? safe(entryPath) : std::string();
    return {
        { "pageName", "礼物:商品列表" },
        { "channel", "礼物" },
        { "prop1", "礼物:商品列表" },
        { "prop2", "礼物:商品列表" },
        { "prop3", "礼物:商品列表" },
        { "prop4", "列表:商品" },
        { "prop6", "推荐商品列表页" },
        { "eVar3", entry },
        { "eVar38", entry },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getJingXiSongLiWuBCL(const Json& name, const Json& prop27)
{
    auto page = colonPath({ "礼物", safe(name) });
    Json dictionary {
        { "pageName", page },
        { "channel", "礼物" },
        { "prop1", page },
        { "prop2", page },
        { "prop3", page },
        { "prop4", "列表:商品" },
        { "prop27", safe(prop27) },
    };
    // The gift page's own name is its prop6. A null name leaves prop6 out, while the page path is
    // still built with an empty text in its place.
    setWebMemberUnlessNull(dictionary, "prop6", name);
    return dictionary;
}

Json TLWebBCLParams1503::getQuickMenuHaiWaiGouBCL(const Json& shortcutName, const Json& prop27)
{
    // For the shortcut "海外购" on the home page the entry is "首页:快捷入口:海外购". Opened from elsewhere,
    // both eVars are "" and the shortcut's name is not used at all.
    auto entry = isOpenedFromHome(prop27) ? colonPath({ "首页", "快捷入口", safe(shortcutName) }) : std::string();
    return {
        { "pageName", "海外购:首页" },
        { "channel", "海外购" },
        { "prop1", "海外购:首页" },
        { "prop2", "海外购:首页" },
        { "prop3", "海外购:首页" },
        { "prop4", "海外购:首页" },
        { "prop6", "海外购:首页" },
        { "eVar3", entry },
        { "eVar38", entry },
        { "prop27", safe(prop27) },
    };
}

Json TLWebBCLParams1503::getPinPaiTuanBCL(const Json& name, const Json& prop27)
{
    // The name has no fallback here: null is turned into an empty text before the path is joined.
    auto page = colonPath({ "团购", "品牌团", safe(name) });
    return {
        { "pageName", page },
        { "channel", "团购" },
        { "prop1", "团购:品牌团" },
        { "prop2", page },
        { "prop3", page },
        { "prop4", "团购:品牌团" },
        { "prop6", "团购商品列表页" },
        { "prop27", safe(prop27) },
    };
}
