#pragma once

#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/goodslist/TLGoodListVC.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/ui/UIApplication.h"

#include <mutex>
#include <string>
#include <vector>

class SBNavigationController;
class UITableView;

// An application delegate that answers the goods list's calls by name: the current tab and the cart badge.
class GoodListTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(GoodListTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
    long tab { 0 };
    std::vector<std::string> badges;
};

// What the fake search service answers: a number of goods paged by the request's "currentPage" and "pageSize",
// with the extra reply keys given; or a refusal. Read on the back end's thread.
struct FakeSearchService {
    int totalGoods { 45 };
    bool refuses { false };
    Json extras = Json::object();
    // Goods entries in place of the generated ones, when set.
    Json goods = Json();
    // Real time before each reply.
    int delayMilliseconds { 0 };
};

// A goods list in a navigation controller of a visible window, against a loopback search service and mobile API.
class GoodListScreenTest : public CatalogViewTest {
protected:
    static constexpr const char* searchPath = "/p/wapSearch";

    void SetUp() override;
    void TearDown() override;

    // Opens a list as the page table does and waits for its first page.
    Ref<TLGoodListVC> openList(
        const std::optional<std::string>& catId, const std::optional<std::string>& keyWord, bool fromSearch = true);
    // Pushes a list already initialised and waits for its pages.
    void pushList(const Ref<TLGoodListVC>& list);
    // Waits until the list has no page request running, then lets queued work run and lays the window out.
    void settle(const Ref<TLGoodListVC>& list);
    // Lets the main queue's pending work run and lays the window out.
    void drain();
    // A person's tap on the view; says what stopped it.
    static testing::AssertionResult tapped(const Ref<UIView>& view);

    void setSearch(const FakeSearchService& service);
    FakeSearchService search();
    // The decoded "body" of each search request, in order.
    std::vector<Json> searchBodies() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    // A generated goods entry, "G<index>".
    static Json goodsEntry(int index);

    FakeBackEnd backEnd;
    Ref<SBNavigationController> navigation;
    Ref<GoodListTestAppDelegate> appDelegate;

private:
    std::mutex _searchLock;
    FakeSearchService _search; // Guarded by _searchLock.
};
