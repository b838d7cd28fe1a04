/*
 * Requests one catalogue page at intStartIndex, with a fixed size of ten, and maps the opened
 * reply into a new model; each success replaces the page held, so pages do not accumulate here.
 */
#include "src/finance/qianhe/TLRQHHomeList.h"

#include "src/finance/qianhe/TLMQHHomeList.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRQHHomeList, TULO_PROPERTY(intStartIndex))

Json TLRQHHomeList::ownParams() const
{
    // The service takes the page and its size as numbers.
    return Json { { "pageFlag", "Y" }, { "startIndex", intStartIndex }, { "pageSize", 10 } };
}

void TLRQHHomeList::handleReqSuccResult()
{
    TLRQHBaseRequest::handleReqSuccResult();
    auto page = std::make_shared<TLMQHHomeList>();
    page->toSelf(openedReply());
    modQHList = page;
}
