// The demo store's favourites: the logged-in user adds goods to and removes goods from the favourites of this run.
// Adding a goods already kept answers "E003", removing one not kept "E004", each with the reason shown.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoFavourites.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* favouritesSection = "favourites";

// The user's kept goods: an array of {"goodsNo", "skuID", "favoriteId"}.
Json& favouritesOf(DemoState& state, const std::string& user)
{
    auto& users = state.section(favouritesSection);
    auto& kept = users["users"][user];
    if (!kept.is_array())
        kept = Json::array();
    return kept;
}

Json::iterator favouriteFind(Json& kept, const std::string& goodsNo, const std::string& skuID)
{
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if ((*it)["goodsNo"] == goodsNo && (*it)["skuID"] == skuID)
            return it;
    }
    return kept.end();
}

}

namespace DemoFavourites {

std::string favouriteIdOf(DemoState& state, const std::string& user, const std::string& goodsNo,
    const std::string& skuID)
{
    if (user.empty())
        return {};
    auto& kept = favouritesOf(state, user);
    auto found = favouriteFind(kept, goodsNo, skuID);
    return found == kept.end() ? std::string() : DemoJson::string(*found, "favoriteId");
}

long long countOf(DemoState& state, const std::string& user)
{
    return user.empty() ? 0 : static_cast<long long>(favouritesOf(state, user).size());
}

}

DEMO_STORE_ROUTES(favourites)
{
    store.route("POST", "/mobile/profile/addUserCollection.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto goodsNo = DemoJson::string(body, "goodsNo");
            auto skuID = DemoJson::string(body, "skuID");
            if (goodsNo.empty())
                return DemoReply::failure("商品信息有误，请稍后再试");
            auto& kept = favouritesOf(state, call.user);
            if (favouriteFind(kept, goodsNo, skuID) != kept.end())
                return DemoReply::failure("该商品已在您的收藏夹中", "E003");
            auto& section = state.section(favouritesSection);
            long long next = section.value("nextId", 1LL);
            section["nextId"] = next + 1;
            kept.push_back({ { "goodsNo", goodsNo }, { "skuID", skuID }, { "favoriteId", "FAV" + std::to_string(next) } });
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/profile/deleteUserCollection.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto list = body.is_object() ? body.value("delCollectionList", Json::array()) : Json::array();
            if (!list.is_array() || list.empty())
                return DemoReply::failure("请选择要取消收藏的商品");
            auto& kept = favouritesOf(state, call.user);
            // Every entry must be kept before any is removed, so that a refused call changes nothing.
            for (const auto& entry : list) {
                if (favouriteFind(kept, DemoJson::string(entry, "goodsNo"), DemoJson::string(entry, "skuID"))
                    == kept.end())
                    return DemoReply::failure("该商品不在您的收藏夹中", "E004");
            }
            for (const auto& entry : list)
                kept.erase(favouriteFind(kept, DemoJson::string(entry, "goodsNo"), DemoJson::string(entry, "skuID")));
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
