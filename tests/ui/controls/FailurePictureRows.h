#pragma once

#include "src/network/RequestFailure.h"

#include <string>
#include <vector>

// How a warning tells each failure a request ends with: the no-network picture and words ("网络被拐跑啦！") only when
// nothing came back, a refusal by the store's words, an answer that came but could not be used by its own picture.
struct FailurePictureRow {
    const char* kind;
    RequestFailure failure;
    const char* image;
    std::string message;
};

inline std::vector<FailurePictureRow> failurePictureRows(const std::string& refusal)
{
    return {
        { "outside a callback", {}, "icon_wuwangluo", "网络被拐跑啦！" },
        { "nothing came", RequestFailure::network(), "icon_wuwangluo", "网络被拐跑啦！" },
        { "a refusal", { RequestFailure::Kind::Refused, refusal }, "warning_noResult", refusal },
        { "an unusable answer", RequestFailure::unreadable(), "icon_jaizaishibai", "服务器开小差儿了，请稍后再试" },
    };
}
