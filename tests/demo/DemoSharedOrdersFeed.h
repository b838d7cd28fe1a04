#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Every post of the shared-orders feed, page by page, through the test's own way of calling the store.
template <typename Call>
nlohmann::json sharedOrdersFeed(Call&& call)
{
    auto posts = nlohmann::json::array();
    for (long long page = 1, pages = 1; page <= pages; ++page) {
        auto data = call(std::string("/activities/jxpd/jxpdShareOrderList.jsp"), nlohmann::json { { "pageNo", page } })
                        .value("data", nlohmann::json());
        pages = data.value("totalPage", 0LL);
        for (const auto& post : data.value("shareList", nlohmann::json::array()))
            posts.push_back(post);
    }
    return posts;
}
