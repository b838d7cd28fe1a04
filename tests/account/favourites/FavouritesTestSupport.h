#pragma once

#include "src/account/favourites/TLFShouCangVC.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Json.h"
#include "platform/testing/FakeBackEnd.h"

#include <string>
#include <vector>

class UINavigationController;

namespace FavouritesTests {

constexpr const char* goodsPath = "/mobile/profile/userCollectionList.jsp";
constexpr const char* shopsPath = "/mobile/profile/mall/shopUserCollectionList.jsp";
constexpr const char* goodsRemovalPath = "/mobile/profile/deleteUserCollection.jsp";
constexpr const char* shopsRemovalPath = "/mobile/profile/mall/shopCollection.jsp";
constexpr const char* recommendPath = "/tulo/rec";
constexpr const char* cartPath = "/mobile/order/cart/cartAdd.jsp";
constexpr const char* overseasCartPath = "/mobile/haiwaigou/cart/cartAdd.jsp";

// A favourite goods of the list reply, numbered; fields override the plain ones.
Json goods(int number, const Json& fields = Json::object());
// `count` goods numbered from `first`.
Json goodsRange(int first, int count);
Json shop(int number, const Json& fields = Json::object());
Json shopsRange(int first, int count);
// A category list whose "sum" entry counts `all`, with the further (id, total) entries.
Json categoryList(int all, const std::vector<std::pair<std::string, int>>& categories = {});
// A recommendation reply of `count` products on page 1 of `totalPage`.
Json recommendReply(int count, int totalPage = 1);

}

// The favourites screen against the loopback store, in a navigation controller on the key window.
class FavouritesTest : public AccountTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the screen with the tab, shows it and lets its first page arrive.
    void open(long long type = 1);
    // Lets queued work and the replies in reach run, then lays the window out.
    void settle();
    // settle, then lets the progress indicator of a request that showed one fade away.
    void settleAfterRequest();
    std::vector<std::string> texts() const;
    // Whether some visible text holds the text.
    bool shows(const std::string& text) const;
    // The goods page bodies the store received, oldest first.
    std::vector<Json> goodsBodies() const;
    // Answers goods pages from the handler's reply for the request's page.
    void routeGoodsPages(std::function<Json(int page, const Json& body)> reply);

    CentreBackEnd backEnd;
    Ref<TLFShouCangVC> favourites;
    Ref<UINavigationController> navigation;
};
