/*
 * Runs the search screen inside a real navigation controller and window, with a fake back end
 * answering for hot words and suggestions. open creates the screen by name, gives it a listener as
 * delegate and waits for its first request; tests then call the bar's callbacks directly or tap
 * the controls. Results show up in three places: the listener's record of delegate calls, the
 * ScreenStandIns log of other screens and managers reached, and the search history in TLSqlite.
 * TearDown undoes the application-wide settings, since they would otherwise carry over to the next
 * test.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/search/TLFSearchView.h"
#include "src/catalog/search/TLMatchView.h"
#include "src/catalog/search/TLSearchModuleVC.h"
#include "src/catalog/search/TLYuYinRecognizeVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

// Hears the search screen's calls by name, as the goods list and the page table do.
class SearchScreenTestListener : public NSObject {
    TULO_OBJECT(SearchScreenTestListener, NSObject)
public:
    std::vector<std::string> heard;
};

// The screen calls its delegate by selector string, so these names must match its calls exactly.
// The three-part and four-part finish are separate methods and are recorded under different words,
// which lets a test tell which one was used.
TULO_REGISTER_CLASS(SearchScreenTestListener,
    TULO_METHOD("searchModuleFinish:keyword:withCatId:",
        [](SearchScreenTestListener& self, const Values& arguments) {
            // The first argument is skipped, leaving keyword and category: "finish 耳机 nil" is a
            // search without a category.
            self.heard.push_back("finish " + ScreenStandIns::describe(Values(arguments.begin() + 1, arguments.end())));
            return Value();
        }),
    TULO_METHOD("searchModuleFinish:keyword:withCatId:searchGoodsType:",
        [](SearchScreenTestListener& self, const Values& arguments) {
            // The extra value at the end is the goods type, as in "finish4 快速查找商品 nil 1".
            self.heard.push_back("finish4 " + ScreenStandIns::describe(Values(arguments.begin() + 1, arguments.end())));
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:", [](SearchScreenTestListener& self, const Values&) {
        self.heard.push_back("cancel");
        return Value();
    }))

// The app delegate's part the screen reaches: the window toasts go to, and the plug-in bus, which hands a message
// to the manager by name.
class SearchScreenTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(SearchScreenTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

TULO_REGISTER_CLASS(SearchScreenTestAppDelegate,
    TULO_METHOD(
        "synHandleMethodPluginName:MethodName:paramAray:", [](SearchScreenTestAppDelegate&, const Values& arguments) {
            // Arguments 0 and 1 are the manager and the method name and must be JSON strings;
            // argument 2 wraps the parameters. Without that wrapper nothing is called.
            auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
            if (parameters)
                ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
                    *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
            return Value();
        }))

namespace {

class SearchScreenTest : public CatalogViewTest {
protected:
    void SetUp() override
    {
        CatalogViewTest::SetUp();
        ASSERT_TRUE(backEnd.start());
        // The address is known once the back end has started, and it has to be in the environment
        // before a screen sends its first request.
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        TLFNetCookie::resetForTesting();
        TLBAppInfo::resetForTesting();
        // Two hot words, matching the two tags the first test counts.
        backEnd.route("POST", "/mobile/product/hotKeywords.jsp",
            FakeReply { .body = R"({"isSuccess":"Y","keywordsList":[{"keyword":"手机"},{"keyword":"茶叶"}]})" });
        // The second suggestion carries a category and the first does not, so choosing row 1 shows
        // whether "c9" is passed on.
        backEnd.route("POST", "/mobile/product/keywordsPrompt.jsp",
            FakeReply { .body = R"({"isSuccess":"Y","keywordsList":[{"keyword":"手机壳","count":"88"},
                {"keyword":"手机","count":"9","catList":{"catName":"数码","catID":"c9"}}]})" });
        ScreenStandIns::registerScreen("TLFDPSearchVC", { "strStoreSearchKeyword" });
        ScreenStandIns::registerManager("TLMAirTicketManager", { "pushJPHomeVCFromNav:pro27:" });
        ScreenStandIns::reset();
        listener = std::make_shared<SearchScreenTestListener>();
        appDelegate = std::make_shared<SearchScreenTestAppDelegate>();
        appDelegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }
    void TearDown() override
    {
        // Transitions are finished first, while the controllers they involve still exist; after
        // that the screen and its navigation are released.
        UIViewController::finishTransitionsInFlight();
        screen.reset();
        navigation.reset();
        UIApplication::sharedApplication()->resetForTesting();
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLBAppInfo::resetForTesting();
        TLFNetCookie::resetForTesting();
        CatalogViewTest::TearDown();
    }

    // Settings and shared state that the screen reads at start have to be in place before this
    // call. An ASSERT that fails in here ends open but not the test that called it.
    void open(unsigned long type = 0, const std::optional<std::string>& barText = std::nullopt)
    {
        screen = std::dynamic_pointer_cast<TLSearchModuleVC>(ClassRegistry::shared().create("TLSearchModuleVC"));
        ASSERT_TRUE(screen);
        screen->performSelector(
            "initWithFromHaiWaiGou:isFromTableBar:", { Value(static_cast<long long>(type)), Value(false) });
        // The delegate is set by key, and the check fails if the screen does not know that key.
        ASSERT_TRUE(screen->setValueForKey("delegate", Value(listener)));
        if (barText)
            screen->performSelector("changeSearchBarText:", { Value(*barText) });
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window()->setRootViewController(navigation);
        settle();
    }

    void settle()
    {
        UIViewController::finishTransitionsInFlight();
        // The count covers the whole test, so this wait matters for the first load; later calls
        // pass it at once. A test that needs a further request has to wait for it itself.
        TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; });
        // Several turns, because handling one answer may set off more work.
        for (int turn = 0; turn < 5; ++turn)
            TestSupport::settleNetwork();
        window()->layoutIfNeeded();
    }

    bool toastShown()
    {
        TestSupport::settleNetwork();
        auto texts = UIDriver::visibleTexts(window());
        return std::find(texts.begin(), texts.end(), "请输入搜索内容") != texts.end();
    }

    // Fills the field and then reports the text as the bar would on confirmation, so the screen
    // finds the same word in both places.
    void confirm(const std::string& text)
    {
        screen->searchBar->searchTextField->setText(text);
        screen->searchTextFinish(*screen->searchBar, text);
    }

    // Gives nullopt, not an empty list, when no word is stored; otherwise the newest word comes
    // first.
    static std::optional<std::vector<std::string>> history() { return TLSqlite::querySearchlInfo(); }

    FakeBackEnd backEnd;
    Ref<SBNavigationController> navigation;
    Ref<TLSearchModuleVC> screen;
    Ref<SearchScreenTestListener> listener;
    Ref<SearchScreenTestAppDelegate> appDelegate;
};

}

// Twelve stored words exceed the ten that are shown. The list starts with the newest, w11, while
// the store keeps all twelve.
TEST_F(SearchScreenTest, ShowsHotWordsAndTheNewestTenHistoryWords)
{
    for (int index = 0; index < 12; ++index)
        TLSqlite::addSearchInfo("w" + std::to_string(index));
    open();
    EXPECT_FALSE(screen->viewHotSearch->isHidden());
    EXPECT_EQ(screen->viewHotSearch->viewContent->subviews().size(), 2u);
    EXPECT_EQ(screen->maryHistory().size(), 10u);
    EXPECT_EQ(screen->maryHistory()[0], "w11");
    EXPECT_EQ(history()->size(), 12u);
    EXPECT_EQ(screen->viewHistorySearch->frame().origin.y, CGRectGetMaxY(screen->viewLine->frame()));
    EXPECT_FALSE(screen->btnCleanHistory->isHidden());

    ASSERT_TRUE(UIDriver::tap(screen->btnCleanHistory));
    // The button clears the store itself and not just the words on show.
    EXPECT_EQ(history(), std::nullopt);
    EXPECT_TRUE(screen->viewHistorySearch->isHidden());
    EXPECT_TRUE(screen->btnCleanHistory->isHidden());
}

TEST_F(SearchScreenTest, ConfirmingAWordTellsTheDelegateAndStoresIt)
{
    // The recommended word is written before the screen opens, as it becomes the field's
    // placeholder.
    NSUserDefaults::standardUserDefaults()->setObject(Json("推荐词"), "TLK_ShouYeTuiJianKeyWord");
    open();
    EXPECT_EQ(screen->searchBar->searchTextField->placeholder(), "推荐词");
    // An empty field searches for the placeholder word, whereas three blanks count as typed text
    // and bring up the toast.
    confirm("");
    confirm("耳机");
    confirm("   ");
    EXPECT_TRUE(toastShown());
    // The record runs in the order of the calls, the history the other way round, so the same two
    // words appear reversed.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "finish 推荐词 nil", "finish 耳机 nil" }));
    EXPECT_EQ(history(), (std::vector<std::string> { "耳机", "推荐词" })) << "blank words are not stored";

    // A tapped tag is stored again and heads the history.
    screen->searchViewDidSelectKeyword("推荐词");
    // The word moves to the front and is not listed twice.
    EXPECT_EQ(history(), (std::vector<std::string> { "推荐词", "耳机" }));
}

TEST_F(SearchScreenTest, WithoutARecommendedWordAnEmptyFieldDoesNothing)
{
    // With no recommended word stored there is nothing to fall back on, so the empty confirmation
    // causes neither a call nor a history entry.
    open();
    confirm("");
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(history(), std::nullopt);
}

TEST_F(SearchScreenTest, TheAirTicketWordOpensFlightsOnlyWithTheEntry)
{
    open();
    // With the flag still off the word is an ordinary search and goes to the delegate. Once the
    // flag is on, the same word goes to the flight manager, and the listener's record stays at one
    // entry.
    confirm("飞机票");
    TLBAppInfo::shared()->isHaveFJPRuKou = true;
    confirm("飞机票");
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "finish 飞机票 nil" }));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLMAirTicketManager pushJPHomeVCFromNav:pro27: <SBNavigationController> " }));
    EXPECT_EQ(history(), (std::vector<std::string> { "飞机票" }));
}

TEST_F(SearchScreenTest, TheOverseasSearchUsesItsOwnWordAndOffersNoSuggestions)
{
    open(1);
    auto requestsBefore = backEnd.requestCount();
    // Type 1 is already sent along with the hot-word request, the last one made while opening.
    EXPECT_EQ(Json::parse(backEnd.requests().back().field("body").value_or("null"))["goodsType"], 1);
    screen->searchTextChange(*screen->searchBar, "手");
    settle();
    // An unchanged count after settling shows that typing asked for no suggestions.
    EXPECT_EQ(backEnd.requestCount(), requestsBefore);
    EXPECT_FALSE(screen->viewMatch);
    confirm("");
    // The overseas search falls back on a word of its own and reports through the four-part
    // selector with goods type 1.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "finish4 快速查找商品 nil 1" }));
}

TEST_F(SearchScreenTest, SuggestionsFollowTheBarTypeAndPassTheirCategory)
{
    open();
    screen->searchTextChange(*screen->searchBar, "手");
    settle();
    ASSERT_TRUE(screen->viewMatch);
    EXPECT_EQ(screen->viewMatch->tableView->numberOfRowsInSection(0), 2);
    // Switching the bar to shops hides the suggestions but keeps them, so switching back shows
    // them again without new typing.
    screen->searchBarDidSelectTypeButton(*screen->searchBar, false);
    EXPECT_TRUE(screen->viewMatch->isHidden());
    screen->searchBarDidSelectTypeButton(*screen->searchBar, true);
    EXPECT_FALSE(screen->viewMatch->isHidden());

    // Row 1 is the suggestion with a category. Choosing it removes the list and passes "c9" to the
    // delegate.
    ASSERT_TRUE(UIDriver::selectRow(screen->viewMatch->tableView, NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_FALSE(screen->viewMatch);
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "finish 手机 c9" }));

    screen->searchTextChange(*screen->searchBar, "");
    EXPECT_FALSE(screen->viewMatch);
}

TEST_F(SearchScreenTest, SuggestionsOnTheirWayCountForNothingOnceTheirTextGoes)
{
    open();
    // Replaces the route from SetUp with a slow one, so the text can change before the answer
    // arrives. Its single word also tells this answer from the usual two.
    backEnd.route("POST", "/mobile/product/keywordsPrompt.jsp",
        FakeReply { .body = R"({"isSuccess":"Y","keywordsList":[{"keyword":"手机壳"}]})", .delayMilliseconds = 200 });
    auto before = backEnd.requestCount();
    screen->searchTextChange(*screen->searchBar, "手");
    screen->searchTextChange(*screen->searchBar, "");
    // settle would not wait for this request, as the hot-word one already satisfies its count.
    // Without this wait the check could run before the answer was even on its way.
    TestSupport::runUntil([&] { return backEnd.requestCount() > before; });
    settle();
    EXPECT_FALSE(screen->viewMatch) << "the suggestions for the deleted text showed";

    // Two changes in quick succession must end in one list with a single row, not in the answers
    // added together.
    screen->searchTextChange(*screen->searchBar, "手");
    screen->searchTextChange(*screen->searchBar, "手机");
    settle();
    ASSERT_TRUE(screen->viewMatch);
    EXPECT_EQ(screen->viewMatch->tableView->numberOfRowsInSection(0), 1);
}

TEST_F(SearchScreenTest, ShopWordsOpenTheShopSearch)
{
    open(0, std::string("茶"));
    // Puts the bar in shop mode, where typing asks for no suggestions and a chosen word goes to
    // the shop search instead of the delegate.
    screen->searchBar->isSelectedGoods = false;
    auto before = backEnd.requestCount();
    screen->searchTextChange(*screen->searchBar, "茶");
    settle();
    EXPECT_EQ(backEnd.requestCount(), before) << "no suggestions for shops";
    screen->pushStoreWithKeyword("  ");
    EXPECT_TRUE(toastShown());
    screen->selectKeyword("茶叶店", std::nullopt);
    UIViewController::finishTransitionsInFlight();
    // The shop screen is created first and then given the keyword by key. The blank keyword before
    // it left no entry.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFDPSearchVC init", "TLFDPSearchVC.strStoreSearchKeyword=茶叶店" }));
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(SearchScreenTest, MicrophonesFollowTheVoiceSetting)
{
    open();
    EXPECT_TRUE(screen->btnVoiceSearch->isHidden());
    EXPECT_TRUE(screen->viewVoiceKeyBoard->isHidden());
    // Clearing the text is the point at which the microphone would return, so it is checked that
    // the setting still keeps it hidden.
    screen->changeSearchBarText("");
    EXPECT_TRUE(screen->btnVoiceSearch->isHidden());
    // The first screen is let go before the setting changes, and a new one is opened to pick it
    // up.
    screen.reset();
    navigation.reset();

    TLBAppInfo::shared()->setIsSupportedVoiceSearch(true);
    open();
    EXPECT_FALSE(screen->btnVoiceSearch->isHidden());
    // Typed text hides the microphone and an empty field brings it back, so the text has to be
    // cleared before the tap.
    screen->changeSearchBarText("手机");
    EXPECT_TRUE(screen->btnVoiceSearch->isHidden());
    screen->changeSearchBarText("");
    ASSERT_TRUE(UIDriver::tap(screen->btnVoiceSearch));
    UIViewController::finishTransitionsInFlight();
    auto voice = std::dynamic_pointer_cast<TLYuYinRecognizeVC>(navigation->topViewController());
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->Frome, 1u);
}

TEST_F(SearchScreenTest, CancelGoesToTheDelegate)
{
    open();
    // The cancel control is the right button of the navigation bar; the delegate hears of it and
    // no finish call is made.
    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView->btnRight()));
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "cancel" }));
}
