#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The base of the order lists' screen tests: the loopback back end as the mobile API host, and a window with a
// navigation controller on a plain root screen that the screen under test is pushed onto.
class OrderListScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window->setHidden(true);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        // The detail screen some lists record in its place is the real one again for the tests that open it.
        ScreenStandIns::restoreReplaced();
    }

    // The replies of a paged request, by its "currentPage"; other pages fail with status 500.
    void routePages(const std::string& path, std::map<long long, FakeReply> replies)
    {
        backEnd.route("POST", path, [replies](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"));
            auto found = replies.find(body.value("currentPage", 0LL));
            return found == replies.end() ? FakeReply { .status = 500 } : found->second;
        });
    }
    void routePages(const std::string& path, const std::map<long long, Json>& replies)
    {
        std::map<long long, FakeReply> answers;
        for (auto& [page, reply] : replies)
            answers[page] = ok(reply);
        routePages(path, std::move(answers));
    }
    static FakeReply ok(const Json& reply) { return FakeReply { .body = reply.dump() }; }

    // The decoded bodies the back end received on the path, oldest first.
    std::vector<Json> bodies(const std::string& path) const
    {
        std::vector<Json> result;
        for (auto& request : backEnd.requests())
            if (request.path == path)
                result.push_back(Json::parse(request.field("body").value_or("{}")));
        return result;
    }

    // The "currentPage" of each body the back end received on the path, oldest first.
    std::vector<long long> pagesAsked(const std::string& path) const
    {
        std::vector<long long> pages;
        for (auto& body : bodies(path))
            pages.push_back(body.value("currentPage", 0LL));
        return pages;
    }

    // Pushes the screen and lets it come on screen.
    void push(const Ref<UIViewController>& screen)
    {
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }

    // Waits until the back end has had the requests and the replies have been handled.
    void settleRequests(size_t requests)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= requests; }));
        TestSupport::settleNetwork();
    }

    // The table row's cell, brought on screen first: a table builds only its visible rows.
    static Ref<UITableViewCell> rowOf(UITableView& table, long index)
    {
        auto indexPath = NSIndexPath::indexPathForRow(index, 0);
        table.scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, false);
        table.layoutIfNeeded();
        return table.cellForRowAtIndexPath(indexPath);
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};
