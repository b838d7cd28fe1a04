/*
 * Turns the search fields into request parameters and the merged reply into a page model, or a
 * failed reply into a text.
 */
#include "src/finance/crowdfunding/TLFZCSearchResaultRequest.h"

#include "src/finance/crowdfunding/TLZCHPPageModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZCSearchResaultRequest)

Json TLFZCSearchResaultRequest::ownParams() const
{
    // Numbers are sent as text: page 2 goes out as "2" and the page size as "10".
    return Json {
        { "pageFlag", "Y" },
        { "pageSize", std::to_string(pageSize) },
        { "startIndex", std::to_string(intPageIndex) },
        { "packageNo", strPackageNo },
        { "packageNm", strPackageNm },
        { "sortType", strSortType },
        { "subTypeNo", strSubTypeNo },
        { "packageStatNo", strPackageStatNo },
        { "adviseFlag", strAdviseFlag },
        { "typeFlag", strTypeFlag },
    };
}

void TLFZCSearchResaultRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto page = std::make_shared<TLZCHPPageModel>();
    page->toSelf(mergedReply());
    page->settleProjects();
    if (strTypeFlag != "N")
        page->buildTitleList();
    // Published last, so modelDate never points to a half-built page.
    modelDate = page;
}

void TLFZCSearchResaultRequest::handleReqFailResult()
{
    TLZCBaseRequest::handleReqFailResult();
    // Cleared first, so a reply that is no object, or whose text is missing or not a string,
    // leaves no text from an earlier failure.
    resDesc.clear();
    if (idHandleredResult.is_object()) {
        auto text = idHandleredResult.find("resDesc");
        if (text != idHandleredResult.end() && text->is_string())
            resDesc = text->get<std::string>();
    }
}
