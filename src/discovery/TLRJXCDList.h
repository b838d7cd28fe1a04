#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMJXCDCommentRect;
class TLMJXCDContentRect;

// One page of photo posts from the trend-shop content service, each post wrapped in its layout record. The
// service lives under a base address of its own (a setting ending in "/api/"); every call is a raw-JSON POST of
// string parameters with the pipeline's headers and the cookies that belong to that host, no "sn". Start it with
// reqVirtualWithView (type 0); the reply is turned into records on the pipeline's worker queue.
class TLRJXCDList : public SBRequest {
    TULO_OBJECT(TLRJXCDList, SBRequest)
public:
    static constexpr const char* photoListPath = "/photo/getList";
    static constexpr const char* photoLikePath = "/photo/like";
    static constexpr const char* photoUnlikePath = "/photo/unlike";
    static constexpr const char* commentListPath = "/comment/getList";
    static constexpr const char* commentSendPath = "/comment/send";
    static constexpr const char* commentDeletePath = "/comment/del";

    // The service's base address with the endpoint joined by "%@/…", as the service expects: "…/api//photo/…".
    static std::string endpointURL(std::string_view endpoint);
    // Lower-case hexadecimal MD5 of "photoId=…&content=…&isReply=…&replyId=…", the values unescaped.
    static std::string commentSign(
        const std::string& photoId, const std::string& content, const std::string& isReply, const std::string& replyId);
    // Sends a bare call of the service: the previous request in `slot` is cancelled, a new one without failure
    // toast takes its place. The view only shows the progress indicator. Main thread.
    static void sendPlain(Ref<SBRequest>& slot, const Ref<UIView>& view, const std::string& endpoint,
        const Json& params, RequestBlock success, RequestBlock failed);
    // A page's records from the reply's "data": its "rows" that are non-empty objects, each given the page's
    // "hasNext" ("" when missing); empty unless "data" is a non-empty object with a non-empty "rows" array.
    static std::vector<Json> rowsOfPage(const Json& reply, std::string& hasNext);

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strStartId;
    std::string strForward;
    std::string strLimit;
    // The page's posts in reply order; empty for a page without posts.
    std::vector<Ref<TLMJXCDContentRect>> aryResult;
};

// One page of further comments of a post, each wrapped in its layout record. Sent in the queued style (mode 1)
// by the more-comments row.
class TLRJXCDGetComment : public SBRequest {
    TULO_OBJECT(TLRJXCDGetComment, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPhotoId;
    std::string strStartId;
    std::string strForward;
    std::string strLimit;
    std::vector<Ref<TLMJXCDCommentRect>> aryResult;
};
