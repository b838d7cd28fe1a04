/*
 * Runs the search screen: a bar, hot words, history, live suggestions and a voice button.
 * viewDidLoad builds the views; each appearance calls loadData, which requests the hot words and
 * rereads the history, and layout then stacks what is visible. Typing sends match requests whose
 * replies fill viewMatch. A chosen word goes to pushGoodListWithKeyword or pushStoreWithKeyword,
 * depending on the bar's mode, before the history is updated. Goods searches reach the delegate by
 * selector name. An initialiser has to create the three lists first; viewDidLoad calls one if none
 * ran.
 */
#include "src/catalog/search/TLSearchModuleVC.h"

#include "src/catalog/search/TLSearchHotRequest.h"
#include "src/catalog/search/TLSearchMatchRequest.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/LatestRequest.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace {

// A missing argument or one that is not a string becomes the empty string.
std::string searchTextArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return "";
    auto json = arguments[index].jsonOr(Json());
    return json.is_string() ? json.get<std::string>() : std::string();
}

// Selector arguments arrive untyped: 3 stays 3, true becomes 1, and a missing argument or a string
// gives 0. Booleans have their own test because is_number() is false for them.
long long searchIntegerArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return 0;
    auto json = arguments[index].jsonOr(Json());
    if (json.is_number())
        return JsonNumber::integerOr<long long>(json, 0LL);
    if (json.is_boolean())
        return json.get<bool>() ? 1 : 0;
    return 0;
}

}

TULO_REGISTER_CLASS(TLSearchModuleVC, TULO_WEAK_PROPERTY(delegate), TULO_PROPERTY(searchGoodsType),
    TULO_METHOD("initWithFromHaiWaiGou:isFromTableBar:",
        [](TLSearchModuleVC& self, const Values& arguments) {
            self.initWithFromHaiWaiGou(static_cast<unsigned long>(searchIntegerArgument(arguments, 0)),
                searchIntegerArgument(arguments, 1) != 0);
            return Value(self.self<TLSearchModuleVC>());
        }),
    TULO_METHOD("initWithFromTableBar:",
        [](TLSearchModuleVC& self, const Values& arguments) {
            self.initWithFromTableBar(searchIntegerArgument(arguments, 0) != 0);
            return Value(self.self<TLSearchModuleVC>());
        }),
    TULO_METHOD("changeSearchBarText:",
        [](TLSearchModuleVC& self, const Values& arguments) {
            self.changeSearchBarText(searchTextArgument(arguments, 0));
            return Value();
        }),
    TULO_METHOD("setDelegate:",
        [](TLSearchModuleVC& self, const Values& arguments) {
            // A call without arguments clears the delegate. The reference is weak, so somebody
            // else has to keep the listener alive.
            self.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setSearchGoodsType:", [](TLSearchModuleVC& self, const Values& arguments) {
        self.searchGoodsType = static_cast<unsigned long>(searchIntegerArgument(arguments, 0));
        return Value();
    }))

namespace {

constexpr size_t shownHistoryLimit = 10;
constexpr size_t shownMatchLimit = 10;
constexpr const char* blankWordToast = "请输入搜索内容";
constexpr const char* overseasPlaceholder = "快速查找商品";

// Also true for the empty string. Only the ASCII space counts as blank.
bool isOnlySpaces(const std::string& word) { return word.find_first_not_of(' ') == std::string::npos; }

// Callers index the reply by key only after this returns true, so a reply that is no object, lacks
// the key or has an empty list is never indexed.
bool isNonEmptyList(const Json& reply, const char* key)
{
    if (!reply.is_object())
        return false;
    auto found = reply.find(key);
    return found != reply.end() && found->is_array() && !found->empty();
}

// A tenth of the screen width, for example 37.5 on a width of 375.
double keyboardBarHeight() { return ControlStyle::screenWidth() / 10; }

}

TLSearchModuleVC::~TLSearchModuleVC()
{
    // The notification centre knows this observer by its address, so the entry must not outlive
    // the object.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    delegate.reset();
    if (requestSearchHot)
        requestSearchHot->cancelRequest();
    if (requestMatch)
        requestMatch->cancelRequest();
}

void TLSearchModuleVC::initWithFromHaiWaiGou(unsigned long type, bool fromTableBar)
{
    isFromTableBar = fromTableBar;
    _maryHot = std::make_unique<Json>(Json::array());
    _maryHistory = std::make_unique<Json>(Json::array());
    _maryMatch = std::make_unique<Json>(Json::array());
    searchGoodsType = type;
}

void TLSearchModuleVC::initWithFromTableBar(bool fromTableBar) { initWithFromHaiWaiGou(0, fromTableBar); }

void TLSearchModuleVC::changeSearchBarText(const std::string& text)
{
    // Kept even when the bar does not exist yet: viewDidLoad then puts it into the field.
    // searchTextFinish also falls back on it when the field is empty.
    strChangeSearchBarText = text;
    if (!searchBar)
        return;
    searchBar->searchTextField->setText(text);
    // The microphone shows only when voice search is supported and the field is empty.
    if (btnVoiceSearch)
        btnVoiceSearch->setHidden(!(TLBAppInfo::shared()->isSupportedVoiceSearch() && text.empty()));
}

// Without a bar the screen counts as searching goods.
bool TLSearchModuleVC::isBarOnGoods() const { return !searchBar || searchBar->isSelectedGoods; }

void TLSearchModuleVC::callDelegate(const char* selector, Values arguments)
{
    // A delegate that is gone or lacks the selector is skipped silently, so a misspelt selector
    // shows only as nothing happening.
    auto listener = delegate.lock();
    if (listener && listener->respondsToSelector(selector))
        listener->performSelector(selector, std::move(arguments));
}

void TLSearchModuleVC::viewDidLoad()
{
    // A null _maryHot means that no initialiser ran. The call passes the current member values
    // back in, so a goods type set earlier survives.
    if (!_maryHot)
        initWithFromHaiWaiGou(searchGoodsType, isFromTableBar);
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // This is a strong reference in spite of its name; the notification blocks below therefore
    // capture weakSelf, made from it.
    auto weakThis = self<TLSearchModuleVC>();

    createNavBarViewWithTitle(std::string());
    createNavRightBtnWithItem(std::string("取消"), { weakThis, &TLSearchModuleVC::cancelSearch });
    searchBar = std::make_shared<TLCommonSearchBar>();
    searchBar->initMixedBarWithFrame(CGRectMake(10, 25, width - 60, TLCommonSearchBar::barHeight), weakThis);
    auto field = searchBar->searchTextField;
    // Handed-over text comes first, then the fixed overseas placeholder, then the recommended word
    // from the user defaults. The last two appear only as placeholders but are also stored in
    // strChangeSearchBarText, which searchTextFinish uses for an empty field.
    if (!strChangeSearchBarText.empty()) {
        field->setText(strChangeSearchBarText);
    } else if (searchGoodsType == 1) {
        field->setPlaceholder(overseasPlaceholder);
        strChangeSearchBarText = overseasPlaceholder;
    } else {
        auto recommended = NSUserDefaults::standardUserDefaults()->objectForKey("TLK_ShouYeTuiJianKeyWord");
        std::string word = recommended.is_string() ? recommended.get<std::string>() : std::string();
        field->setPlaceholder(word);
        strChangeSearchBarText = word;
    }
    superNavBarView->addSubview(searchBar);

    bool voiceEnabled = TLBAppInfo::shared()->isSupportedVoiceSearch();
    CGRect barFrame = searchBar->frame();
    // The button ends flush with the bar's right edge: on a screen of 375 the bar is 315 wide and
    // the button starts at 284.
    btnVoiceSearch = TLBButton::getWithFrame(CGRectMake(barFrame.size.width - 31, -0.5, 31, 31),
        TLBControlAction { weakThis, &TLSearchModuleVC::btnVoiceSearchClick });
    btnVoiceSearch->setImage(UIImage::imageNamed("Microphone"), UIControlState::Normal);
    btnVoiceSearch->accessibilityLabel = "语音搜索";
    searchBar->addSubview(btnVoiceSearch);
    if (!voiceEnabled) {
        btnVoiceSearch->setHidden(true);
    } else {
        btnVoiceSearch->setHidden(!field->text().empty());
        // The bar holds both the button, as a subview, and this block. The weak reference keeps
        // the block from owning the button as well.
        WeakRef<TLBButton> weakButton = btnVoiceSearch;
        searchBar->micBlock = [weakButton](const std::string& text) {
            if (auto button = weakButton.lock())
                button->setHidden(!text.empty());
        };
    }

    scrvMain = TLBScrollView::getWithFrame(CGRectMake(0, 64, width, height - 64), nullptr);
    scrvMain->setBackgroundColor(UIColor::whiteColor());
    scrvMain->setIsKeyBoardResponse(true);
    view()->addSubview(scrvMain);

    viewHotSearch = std::make_shared<TLFSearchView>();
    viewHotSearch->initWithFrame(CGRectMake(0, 0, width, 40));
    viewHotSearch->setType(0);
    viewHotSearch->delegate = std::static_pointer_cast<TLFSearchViewDelegate>(weakThis);
    // Stays hidden until loadData has words to show; layout treats a hidden view as taking no
    // space.
    viewHotSearch->setHidden(true);
    scrvMain->addSubview(viewHotSearch);

    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRectMake(0, 40, width, 0.5));
    viewLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    viewLine->setHidden(true);
    scrvMain->addSubview(viewLine);

    viewHistorySearch = std::make_shared<TLFSearchView>();
    viewHistorySearch->initWithFrame(CGRectMake(0, CGRectGetMaxY(viewLine->frame()), width, 40));
    viewHistorySearch->setType(1);
    viewHistorySearch->delegate = std::static_pointer_cast<TLFSearchViewDelegate>(weakThis);
    viewHistorySearch->setHidden(true);
    scrvMain->addSubview(viewHistorySearch);

    btnCleanHistory = TLBButton::getTypeB40WithFrame(
        CGRectMake((width - 190) / 2, CGRectGetMaxY(viewHistorySearch->frame()) + 17, 190, 36),
        TLBControlAction { weakThis, &TLSearchModuleVC::cleanBtnClicked }, "清空搜索历史");
    btnCleanHistory->setHidden(true);
    scrvMain->addSubview(btnCleanHistory);

    viewVoiceKeyBoard = std::make_shared<UIView>();
    // Starts below the screen's bottom edge; keyboardWillShow lifts it into view.
    viewVoiceKeyBoard->initWithFrame(parkedKeyboardBarFrame());
    viewVoiceKeyBoard->setBackgroundColor(UIColor::whiteColor());
    auto topLine = std::make_shared<UIView>();
    topLine->initWithFrame(CGRectMake(0, 0, width, 0.5));
    topLine->setBackgroundColor(ControlStyle::rgbColor(205, 205, 205));
    viewVoiceKeyBoard->addSubview(topLine);
    double side = keyboardBarHeight();
    btnVoiceKeyBoard = TLBButton::getWithFrame(CGRectMake((width - side) / 2, 2, side, side),
        TLBControlAction { weakThis, &TLSearchModuleVC::btnVoiceSearchClick });
    btnVoiceKeyBoard->setImage(UIImage::imageNamed("Search_Microphone"), UIControlState::Normal);
    btnVoiceKeyBoard->accessibilityLabel = "Search_Microphone";
    viewVoiceKeyBoard->addSubview(btnVoiceKeyBoard);
    viewVoiceKeyBoard->setHidden(!voiceEnabled);
    // Added to the main view and not to scrvMain, so it does not scroll with the words.
    view()->addSubview(viewVoiceKeyBoard);

    WeakRef<TLSearchModuleVC> weakSelf = weakThis;
    auto& center = NSNotificationCenter::defaultCenter();
    // The observers are removed only in the destructor. A strong capture would keep the screen
    // alive through the centre, and the destructor would never run.
    center.addObserver(self(), UIKeyboardWillShowNotification, nullptr, [weakSelf](const NSNotification& note) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->keyboardWillShow(note);
    });
    center.addObserver(self(), UIKeyboardWillHideNotification, nullptr, [weakSelf](const NSNotification& note) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->keyboardWillHide(note);
    });
}

// y equals the screen height, which puts the bar just out of sight: on 375 by 667 the frame is 0,
// 667, 375, 37.5.
CGRect TLSearchModuleVC::parkedKeyboardBarFrame() const
{
    return CGRectMake(0, ControlStyle::screenHeight(), ControlStyle::screenWidth(), keyboardBarHeight());
}

void TLSearchModuleVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Runs on every appearance, so the history is current again after returning from a pushed
    // page.
    loadData();
    // The keyboard is raised only in goods mode, and not again while the field is already being
    // edited.
    if (searchBar && !searchBar->searchTextField->isEditing() && isBarOnGoods())
        searchBar->searchTextField->becomeFirstResponder();
    TLBUITools::showBottomView(false);
}

void TLSearchModuleVC::loadData()
{
    tuloShowHUD(false);
    // Appearing again before the last reply would otherwise leave two hot word requests running.
    if (requestSearchHot)
        requestSearchHot->cancelRequest();
    requestSearchHot = std::make_shared<TLSearchHotRequest>();
    requestSearchHot->goodsType = static_cast<std::int64_t>(searchGoodsType);
    WeakRef<TLSearchModuleVC> weakSelf = self<TLSearchModuleVC>();
    requestSearchHot->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // An unusable reply leaves the earlier hot words in maryHot(), and the block below
            // shows those again.
            if (isNonEmptyList(request.idHandleredResult, "keywordsList"))
                strongSelf->maryHot() = request.idHandleredResult["keywordsList"];
            // The views are updated on the main queue. The screen is locked anew there, because it
            // may be gone by the time the block runs.
            DispatchQueue::main()->async([weakSelf] {
                auto screen = weakSelf.lock();
                if (!screen || !screen->maryHot().is_array() || screen->maryHot().empty())
                    return;
                // Order matters: layout gives space only to a visible view, and it needs the
                // height that setAryItem has just worked out.
                screen->viewHotSearch->setHidden(false);
                screen->viewHotSearch->setAryItem(screen->maryHot());
                screen->layout();
            });
        },
        [](TLBaseDataRequest&) {});
    // The history does not wait for the reply: layout runs now and once more when hot words
    // arrive.
    selectSQLToGetHistoryWord();
}

void TLSearchModuleVC::selectSQLToGetHistoryWord()
{
    // Without the view from viewDidLoad there is nothing to fill, and the lines below use the
    // other views unchecked.
    if (!viewHistorySearch)
        return;
    maryHistory() = Json::array();
    if (auto words = TLSqlite::querySearchlInfo()) {
        // Takes the first ten words in the store's order: 14 stored words give 10, three give
        // three.
        for (size_t index = 0; index < std::min(words->size(), shownHistoryLimit); ++index)
            maryHistory().push_back((*words)[index]);
    }
    bool hasHistory = !maryHistory().empty();
    // Provisional: layout decides again and keeps the line only if hot words are visible too.
    viewLine->setHidden(!hasHistory);
    viewHistorySearch->setHidden(!hasHistory);
    btnCleanHistory->setHidden(!hasHistory);
    // Filled before layout, which places the clear button under the new height. An empty list is
    // not passed on, as the view is hidden then.
    if (hasHistory)
        viewHistorySearch->setAryItem(maryHistory());
    layout();
}

void TLSearchModuleVC::layout()
{
    if (!scrvMain)
        return;
    bool hotShown = !viewHotSearch->isHidden();
    // Stacks hot words, line, history and clear button from the top. With hot words 120 high and a
    // history of 82, the line is at 120, the history at 120.5, and the button runs from 219.5 to
    // 255.5.
    CGRect line = viewLine->frame();
    line.origin.y = CGRectGetMaxY(viewHotSearch->frame());
    viewLine->setFrame(line);
    viewLine->setHidden(!hotShown || viewHistorySearch->isHidden());
    CGRect history = viewHistorySearch->frame();
    // Without hot words the history moves up to the top, and the line is hidden.
    history.origin.y = hotShown ? CGRectGetMaxY(line) : 0;
    viewHistorySearch->setFrame(history);
    CGRect clean = btnCleanHistory->frame();
    clean.origin.y = CGRectGetMaxY(history) + 17;
    btnCleanHistory->setFrame(clean);
    double contentHeight = 0;
    if (!btnCleanHistory->isHidden())
        contentHeight = CGRectGetMaxY(clean);
    else if (hotShown)
        contentHeight = CGRectGetMaxY(viewHotSearch->frame());
    // The extra bar height lets the last item scroll clear of the voice bar: 255.5 becomes 293 on
    // a width of 375.
    scrvMain->setContentSize(CGSizeMake(ControlStyle::screenWidth(), contentHeight + keyboardBarHeight()));
}

void TLSearchModuleVC::cleanBtnClicked(UIControl&)
{
    // Reread only after a successful deletion; on failure the words stay on screen.
    if (TLSqlite::deleteSearchHistory())
        selectSQLToGetHistoryWord();
}

void TLSearchModuleVC::cancelSearch(UIControl&)
{
    // The delegate may dismiss this screen during the call, so a local reference holds it.
    auto protectedSelf = self<TLSearchModuleVC>();
    callDelegate("searchModuleCancel:", { Value(protectedSelf) });
}

void TLSearchModuleVC::searchTextChange(TLCommonSearchBar& bar, const std::string& text)
{
    // Overseas searches get no suggestions.
    if (searchGoodsType == 1)
        return;
    if (text.empty()) {
        // The suggestions still on their way are for the text that went.
        if (auto pending = std::exchange(requestMatch, nullptr))
            pending->cancelRequest();
        removeMatchView();
        return;
    }
    // Shop mode asks for no suggestions either. The test comes after the empty case, so clearing
    // the field removes the list in both modes.
    if (!bar.isSelectedGoods)
        return;
    auto request = std::make_shared<TLSearchMatchRequest>();
    request->keyword = text;
    // Kept as requestMatch before it is sent. The callbacks reach the screen only through
    // current(), and a null result from it drops the reply.
    auto current = keepAsLatestRequest(self<TLSearchModuleVC>(), &TLSearchModuleVC::requestMatch, request);
    request->reqWithView(
        nullptr,
        [current](TLBaseDataRequest& reply) {
            auto strongSelf = current();
            // A reply without suggestions leaves the list already on screen as it is.
            if (!strongSelf || !isNonEmptyList(reply.idHandleredResult, "keywordsList"))
                return;
            strongSelf->showMatches(reply.idHandleredResult["keywordsList"]);
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLSearchModuleVC::showMatches(const Json& suggestions)
{
    auto& matches = maryMatch();
    matches = Json::array();
    // At most ten suggestions are shown, in the order of the reply.
    for (size_t index = 0; index < std::min(suggestions.size(), shownMatchLimit); ++index)
        matches.push_back(suggestions[index]);
    // Built on the first usable reply and again after each removeMatchView; later replies only
    // swap the keywords.
    if (!viewMatch) {
        viewMatch = std::make_shared<TLMatchView>();
        viewMatch->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
        WeakRef<TLSearchModuleVC> weakSelf = self<TLSearchModuleVC>();
        viewMatch->setKeyBlock([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->view()->endEditing(true);
        });
        viewMatch->delegate = std::static_pointer_cast<TLMatchViewDelegate>(self<TLSearchModuleVC>());
        // Placed beneath the voice bar, so the bar stays visible over the list.
        view()->insertSubviewBelowSubview(viewMatch, viewVoiceKeyBoard);
        // The bar may have been switched to shops while the reply was on its way.
        viewMatch->setHidden(!isBarOnGoods());
    }
    viewMatch->setKeywords(matches);
}

void TLSearchModuleVC::searchBarDidSelectTypeButton(TLCommonSearchBar&, bool isSelectedGoods)
{
    // Only hidden, not removed, so switching back to goods shows the same suggestions.
    if (viewMatch)
        viewMatch->setHidden(!isSelectedGoods);
}

void TLSearchModuleVC::searchTextCancel(TLCommonSearchBar&) { removeMatchView(); }

void TLSearchModuleVC::removeMatchView()
{
    if (!viewMatch)
        return;
    viewMatch->removeFromSuperview();
    // Dropping the reference as well makes showMatches build a new view next time.
    viewMatch.reset();
}

void TLSearchModuleVC::searchTextFinish(TLCommonSearchBar& bar, const std::string& text)
{
    // The search may lead the delegate to dismiss this screen, yet removeMatchView still has to
    // run on it.
    auto protectedSelf = self<TLSearchModuleVC>();
    bar.searchCancel();
    if (text.empty()) {
        // An empty field searches for the stored starting text; if that is empty too, nothing is
        // searched.
        if (!strChangeSearchBarText.empty())
            selectKeyword(strChangeSearchBarText, std::nullopt);
    } else {
        selectKeyword(text, std::nullopt);
    }
    removeMatchView();
}

void TLSearchModuleVC::matchView(TLMatchView&, const std::string& keyword, const std::optional<std::string>& catId)
{
    auto protectedSelf = self<TLSearchModuleVC>();
    if (searchBar)
        searchBar->searchCancel();
    if (!keyword.empty())
        selectKeyword(keyword, catId);
    // Comes last, because the view being released is the one whose tap is being handled.
    removeMatchView();
}

void TLSearchModuleVC::selectKeyword(const std::string& keyword, const std::optional<std::string>& catId)
{
    auto protectedSelf = self<TLSearchModuleVC>();
    // The category applies to goods only; a shop search ignores it.
    if (isBarOnGoods())
        pushGoodListWithKeyword(keyword, catId);
    else
        pushStoreWithKeyword(keyword);
    // For a blank word the push methods can end in just a toast, and this test keeps it out of the
    // history.
    if (!isOnlySpaces(keyword))
        TLSqlite::addSearchInfo(keyword);
    selectSQLToGetHistoryWord();
}

void TLSearchModuleVC::searchViewDidSelectKeyword(const std::string& keyword)
{
    auto protectedSelf = self<TLSearchModuleVC>();
    if (isBarOnGoods())
        pushGoodListWithKeyword(keyword, std::nullopt);
    else
        pushStoreWithKeyword(keyword);
    TLSqlite::addSearchInfo(keyword);
    // Reread after saving, so the tags reflect the updated store.
    selectSQLToGetHistoryWord();
}

void TLSearchModuleVC::pushGoodListWithKeyword(const std::string& keyword, const std::optional<std::string>& catId)
{
    // A blank word ends here with a toast, and the delegate hears nothing.
    if (isOnlySpaces(keyword)) {
        showToastWithMessage(std::string(blankWordToast), 1);
        return;
    }
    auto protectedSelf = self<TLSearchModuleVC>();
    // An absent category becomes an empty Value, so the argument count still matches the selector.
    Value category = catId ? Value(*catId) : Value();
    // This one word opens the air ticket pages instead of a goods list, but only while the app's
    // flag is on; otherwise it is searched like other words.
    if (keyword == "飞机票" && TLBAppInfo::shared()->isHaveFJPRuKou) {
        TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "pushJPHomeVCFromNav:pro27:",
            { Value(std::static_pointer_cast<NSObject>(navigationController())), Value(std::string()) });
        return;
    }
    // Type 1 uses a longer selector with the type as fourth argument. A delegate has to implement
    // the selector for the type in use, since callDelegate skips a missing one.
    if (searchGoodsType == 1)
        callDelegate("searchModuleFinish:keyword:withCatId:searchGoodsType:",
            { Value(protectedSelf), Value(keyword), category, Value(1) });
    else
        callDelegate("searchModuleFinish:keyword:withCatId:", { Value(protectedSelf), Value(keyword), category });
}

void TLSearchModuleVC::pushStoreWithKeyword(const std::string& keyword)
{
    std::string word = keyword;
    // An empty word is replaced by the placeholder. If that is empty too, a single space takes its
    // place and leads to the toast below.
    if (word.empty()) {
        std::string placeholder = searchBar ? searchBar->searchTextField->placeholder() : std::string();
        word = placeholder.empty() ? std::string(" ") : placeholder;
    }
    if (isOnlySpaces(word)) {
        showToastWithMessage(std::string(blankWordToast), 1);
        return;
    }
    view()->endEditing(true);
    // The shop search screen is created by its class name. If the result is null or no view
    // controller, nothing is opened.
    auto shopSearch = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFDPSearchVC"));
    if (!shopSearch)
        return;
    // Set before the push, so the keyword is in place when the screen appears.
    NamedSetters::setKey(*shopSearch, "strStoreSearchKeyword", Value(word));
    if (auto navigation = navigationController())
        navigation->pushViewController(shopSearch, true);
}

void TLSearchModuleVC::btnVoiceSearchClick(UIControl&)
{
    auto voice = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLYuYinRecognizeVC"));
    if (!voice)
        return;
    // Tells the voice screen the current mode: 1 for goods, 2 for shops.
    NamedSetters::setKey(*voice, "Frome", Value(isBarOnGoods() ? 1 : 2));
    if (auto window = UIApplication::sharedApplication()->keyWindow())
        window->endEditing(true);
    if (auto navigation = navigationController())
        navigation->pushViewController(voice, false);
}

void TLSearchModuleVC::keyboardWillShow(const NSNotification& notification)
{
    if (!viewVoiceKeyBoard)
        return;
    CGRect keyboard = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // The button starts at y 2, so the extra 4 leaves 2 above and below it. On 375 by 667 with a
    // keyboard of 258 the bar is 41.5 high at y 367.5, and its bottom at 409 touches the keyboard.
    double barHeight = keyboardBarHeight() + 4;
    viewVoiceKeyBoard->setFrame(CGRectMake(
        0, ControlStyle::screenHeight() - keyboard.size.height - barHeight, ControlStyle::screenWidth(), barHeight));
    // Brought forward so that a view added later does not cover the bar.
    view()->bringSubviewToFront(viewVoiceKeyBoard);
    viewVoiceKeyBoard->setHidden(!TLBAppInfo::shared()->isSupportedVoiceSearch());
}

void TLSearchModuleVC::keyboardWillHide(const NSNotification& notification)
{
    if (!viewVoiceKeyBoard)
        return;
    double duration = 0.25;
    // The end iterator stands in when userInfo is no object. The duration stays 0.25 seconds
    // unless a numeric value is found.
    auto seconds = notification.userInfo.is_object()
        ? notification.userInfo.find(UIKeyboardAnimationDurationUserInfoKey)
        : notification.userInfo.end();
    if (notification.userInfo.is_object() && seconds != notification.userInfo.end() && seconds->is_number())
        duration = seconds->get<double>();
    // The animation captures the bar and the frame by value and not the screen, so it does not
    // depend on the screen staying alive.
    auto bar = viewVoiceKeyBoard;
    CGRect parked = parkedKeyboardBarFrame();
    UIView::animateWithDuration(duration, [bar, parked] { bar->setFrame(parked); });
}
