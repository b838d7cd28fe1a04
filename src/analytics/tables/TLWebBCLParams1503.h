#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Builds the tracking dictionary that an opener hands to the web page screen for the page it opens; nothing
// here sends. Arguments are texts that may be null (nil or the null marker); a member set from a null
// argument is left out, while "prop27", "eVar3" and "eVar38" taken from arguments become "" instead.
class TLWebBCLParams1503 final : public NSObject {
    TULO_OBJECT(TLWebBCLParams1503, NSObject)
public:
    // Promotion pages; the eVar3 argument is not used.
    static Json getCuXiaoListBCL(const Json& name, const Json& eVar3, const Json& prop27);
    // Goods lists entered from the home page.
    static Json getShouFaBCL(const Json& name, const Json& prop27);
    // Selected goods; the prop27 argument is not used.
    static Json getTeHuiBCL(const Json& name, const Json& prop27, const Json& evear3);
    // Discovery goods lists.
    static Json getFaXianXingBCL(const Json& name, const Json& prop27);
    // Recommended shops.
    static Json getHaoDianTJBCL(const Json& name, const Json& prop27);
    // Brand flagship stores; the eVar3 argument is not used.
    static Json getPinPaiQiJianDianBCL(const Json& name, const Json& eVar3, const Json& prop27);
    // Shop promotions.
    static Json getDianPuBCL(const Json& name, const Json& prop27);
    // The gift goods list; the first argument is the entry path.
    static Json getSongLiWuBCL(const Json& entryPath, const Json& prop27);
    // The gift page opened from discovery.
    static Json getJingXiSongLiWuBCL(const Json& name, const Json& prop27);
    // The overseas purchase home; the first argument is the shortcut's name.
    static Json getQuickMenuHaiWaiGouBCL(const Json& shortcutName, const Json& prop27);
    // Brand group buy.
    static Json getPinPaiTuanBCL(const Json& name, const Json& prop27);
};
