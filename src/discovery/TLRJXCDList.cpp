/*
 * Fetches pages of trend-shop posts and comments and turns each reply into layout records. Both
 * request classes follow one path: the base handles the reply, rowsOfPage picks the usable rows
 * out of idHandleredResult, and each row becomes a record wrapped in its layout and put in
 * aryResult. Calls that need no records go through sendPlain, where the caller's slot holds the
 * request in progress.
 */
#include "src/discovery/TLRJXCDList.h"

#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// aryResult is not among the registered properties; handleReqSuccResult fills it by hand.
TULO_REGISTER_CLASS(TLRJXCDList, TULO_PROPERTY(strStartId), TULO_PROPERTY(strForward), TULO_PROPERTY(strLimit))
TULO_REGISTER_CLASS(TLRJXCDGetComment, TULO_PROPERTY(strPhotoId), TULO_PROPERTY(strStartId), TULO_PROPERTY(strForward),
    TULO_PROPERTY(strLimit))

namespace {

constexpr const char* baseURLSetting = "TLComUtil.host.trendShop";

}

std::string TLRJXCDList::endpointURL(std::string_view endpoint)
{
    return ServiceHosts::setting(baseURLSetting) + std::string(endpoint);
}

// The hash covers the exact bytes in this order, so the values signed must be the very strings
// that are sent. An empty replyId keeps its key: "photoId=7&content=hi&isReply=0&replyId=".
std::string TLRJXCDList::commentSign(
    const std::string& photoId, const std::string& content, const std::string& isReply, const std::string& replyId)
{
    return TLBCommonCrypto::md5EncryptLower32(
        "photoId=" + photoId + "&content=" + content + "&isReply=" + isReply + "&replyId=" + replyId);
}

void TLRJXCDList::sendPlain(Ref<SBRequest>& slot, const Ref<UIView>& view, const std::string& endpoint,
    const Json& params, RequestBlock success, RequestBlock failed)
{
    // Cancelling has to come first: the assignment below drops the slot's reference to the old
    // request.
    if (slot)
        slot->cancelRequest();
    slot = std::make_shared<SBRequest>();
    slot->setIsNotShowToastView(true);
    slot->reqVirtualWithViewHttpReqTypeParamsUrl(
        view, 0, params, endpointURL(endpoint), std::move(success), std::move(failed));
}

std::vector<Json> TLRJXCDList::rowsOfPage(const Json& reply, std::string& hasNext)
{
    // Cleared before any check, so each early return leaves "" and not the value of an earlier
    // page.
    hasNext.clear();
    if (!reply.is_object())
        return {};
    auto data = reply.find("data");
    if (data == reply.end() || !data->is_object() || data->empty())
        return {};
    auto rows = data->find("rows");
    if (rows == data->end() || !rows->is_array() || rows->empty())
        return {};
    // Reached only with a non-empty "rows"; a value that is not a string, such as a number or
    // boolean, leaves "".
    if (auto next = data->find("hasNext"); next != data->end() && next->is_string())
        hasNext = next->get<std::string>();
    std::vector<Json> kept;
    for (auto& row : *rows) {
        // Rows of [{"id":1}, {}, 5] keep just the first element.
        if (row.is_object() && !row.empty())
            kept.push_back(row);
    }
    return kept;
}

std::string TLRJXCDList::getStrRequestURL() { return endpointURL(photoListPath); }

Json TLRJXCDList::getDicParam()
{
    return Json { { "startId", strStartId }, { "forward", strForward }, { "limit", strLimit } };
}

void TLRJXCDList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    aryResult.clear();
    std::string hasNext;
    for (auto& row : rowsOfPage(idHandleredResult, hasNext)) {
        auto post = std::make_shared<TLMJXChaoDianData>();
        post->toSelf(row);
        // Makes sure postUser is not null by the time the layout is computed from the post.
        if (!post->postUser)
            post->postUser = std::make_shared<TLMJXCDUserInfo>();
        post->hasNext = hasNext;
        auto layout = std::make_shared<TLMJXCDContentRect>();
        layout->setModelJXCDData(post);
        aryResult.push_back(layout);
    }
}

std::string TLRJXCDGetComment::getStrRequestURL() { return TLRJXCDList::endpointURL(TLRJXCDList::commentListPath); }

Json TLRJXCDGetComment::getDicParam()
{
    return Json { { "photoId", strPhotoId }, { "startId", strStartId }, { "forward", strForward },
        { "limit", strLimit } };
}

// Same steps as for the posts, except that a comment gets nothing added after toSelf but the
// page's hasNext.
void TLRJXCDGetComment::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    aryResult.clear();
    std::string hasNext;
    for (auto& row : TLRJXCDList::rowsOfPage(idHandleredResult, hasNext)) {
        auto comment = std::make_shared<TLMJXCDCommment>();
        comment->toSelf(row);
        comment->hasNext = hasNext;
        auto layout = std::make_shared<TLMJXCDCommentRect>();
        layout->setModelJXCDComment(comment);
        aryResult.push_back(layout);
    }
}
