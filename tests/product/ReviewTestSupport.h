#pragma once

#include "tests/product/GoodsWidgetTest.h"

#include "src/shell/TPTabBarManager.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <functional>
#include <string>
#include <vector>

// Reviews as the review requests return them, and a window with a navigation controller (also the selected tab's)
// to open the review screens in.
class ReviewScreenTest : public GoodsWidgetTest {
protected:
    void TearDown() override
    {
        TPTabBarManager::share()->controllers.clear();
        navigation.reset();
        GoodsWidgetTest::TearDown();
    }

    // `count` reviews numbered from `first`, each with the text and pictures the functions give.
    static Json reviews(int count, int first = 1, std::function<std::string(int)> summary = nullptr,
        std::function<int(int)> pictures = nullptr)
    {
        Json list = Json::array();
        for (int number = first; number < first + count; ++number) {
            Json shown = Json::array();
            for (int index = 0; index < (pictures ? pictures(number) : 0); ++index)
                shown.push_back({ { "pictureUrl", "https://m.tulo.example/p" + std::to_string(index) + ".png" } });
            list.push_back({ { "appraiseId", number }, { "appraiseName", "t***" + std::to_string(number) },
                { "memberIcon", "" }, { "gradeImage", "" }, { "appraiseGrade", 5 },
                { "summary", summary ? summary(number) : "评价" + std::to_string(number) },
                { "appraiseTime", "2026-11-01" }, { "goodsAttr", "黑色" }, { "showPicturesArray", shown } });
        }
        return list;
    }

    // A text of that many 12-point lines across the screen less 20 points (25 full-width characters a line).
    static std::string linesOfText(int lines) { return repeat("好", lines * 25 - 5); }

    static std::string repeat(const std::string& text, int times)
    {
        std::string result;
        for (int index = 0; index < times; ++index)
            result += text;
        return result;
    }

    // The "body" of each request to the path, in order.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> bodies;
        for (const auto& request : backEnd.requests())
            if (request.path == "/mobile" + path)
                bodies.push_back(Json::parse(request.field("body").value_or("{}")));
        return bodies;
    }

    // Answers each POST of the path from the function of its body.
    void answer(const std::string& path, std::function<Json(const Json& body)> reply)
    {
        backEnd.route("POST", "/mobile" + path, [reply = std::move(reply)](const RecordedRequest& request) {
            return FakeReply { .body = reply(Json::parse(request.field("body").value_or("{}"))).dump() };
        });
    }

    // Puts the screen at the root of a navigation controller in the window, which is also the selected tab's.
    template <class Screen> Ref<Screen> open(const Ref<Screen>& screen)
    {
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(screen);
        TPTabBarManager::share()->controllers = { navigation };
        TPTabBarManager::share()->curNavControllerIndex = 0;
        window()->setRootViewController(navigation);
        window()->layoutIfNeeded();
        return screen;
    }

    // Lets every reply sent so far arrive and be handled, then lays the window out.
    void settle()
    {
        ASSERT_TRUE(TestSupport::settleNetwork());
        let(0.5);
        window()->layoutIfNeeded();
    }

    Ref<UINavigationController> navigation;
};
