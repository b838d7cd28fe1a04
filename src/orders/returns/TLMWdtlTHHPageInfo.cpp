/*
 * Registers the four paging texts and builds a new block for each reply, so a block kept from an
 * earlier page is not altered by a later one.
 */
#include "src/orders/returns/TLMWdtlTHHPageInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMWdtlTHHPageInfo, TULO_PROPERTY(totalCount), TULO_PROPERTY(totalPage), TULO_PROPERTY(pageSize),
    TULO_PROPERTY(currentPage))

Ref<TLMWdtlTHHPageInfo> TLMWdtlTHHPageInfo::fromReply(const Json& reply)
{
    auto info = std::make_shared<TLMWdtlTHHPageInfo>();
    info->toSelf(reply);
    return info;
}
