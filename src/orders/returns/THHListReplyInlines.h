#pragma once

#include "src/orders/returns/TLMWdtlTHHPageInfo.h"

#include <nlohmann/json.hpp>

#include <vector>

// What a returns list request keeps of its reply: only a non-empty dictionary gives records (each element of the
// named array, in order) and a paging block from the top level; anything else leaves both unset.
template <class Model>
void THHReadListReply(
    const Json& reply, const char* key, std::vector<Ref<Model>>& records, Ref<TLMWdtlTHHPageInfo>& pageInfo)
{
    if (!reply.is_object() || reply.empty())
        return;
    records.clear();
    auto found = reply.find(key);
    if (found != reply.end() && found->is_array()) {
        for (auto& element : *found) {
            auto model = std::make_shared<Model>();
            model->toSelf(element);
            records.push_back(model);
        }
    }
    pageInfo = TLMWdtlTHHPageInfo::fromReply(reply);
}
