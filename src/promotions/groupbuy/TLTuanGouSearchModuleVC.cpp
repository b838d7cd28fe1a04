/*
 * Takes a keyword from the search bar or from the stored history, passes it on and records it.
 * Both inputs meet in pushGoodListWithKeyword, which pushes a goods list itself when
 * isFromTableBar is set and tells the delegate otherwise. selectSQLToGetHistoryWord then reads the
 * history again and lays out the panel. initWithFromTableBar has to come before the view loads,
 * because the layout depends on that flag.
 */
#include "src/promotions/groupbuy/TLTuanGouSearchModuleVC.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLTuanGouSearchModuleVC)

void TLTuanGouSearchModuleVC::initWithFromTableBar(bool fromTableBar)
{
    isFromTableBar = fromTableBar;
    maryHistory.clear();
}

void TLTuanGouSearchModuleVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // The views come first: the history read returns early while they are missing.
    initNecessaryViews();
    selectSQLToGetHistoryWord();
}

void TLTuanGouSearchModuleVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(isFromTableBar);
    // From the tab bar the panel can appear again long after loading, so the history is read
    // afresh on each appearance.
    if (isFromTableBar)
        selectSQLToGetHistoryWord();
}

void TLTuanGouSearchModuleVC::initNecessaryViews()
{
    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    auto self = this->self<TLTuanGouSearchModuleVC>();
    createNavBarViewWithTitle(std::string());
    if (!isFromTableBar)
        createNavRightBtnWithItem(std::string("取消"), { self, &TLTuanGouSearchModuleVC::cancelSearch });
    searchBar = std::make_shared<TLCommonSearchBar>();
    // The narrower bar leaves room at the right for "取消", which exists only outside the tab bar.
    searchBar->initWithFrame(CGRectMake(10, 25, isFromTableBar ? width - 20 : width - 60, TLCommonSearchBar::barHeight),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self));
    searchBar->searchTextField->setPlaceholder(std::string("快速查找商品"));
    if (superNavBarView)
        superNavBarView->addSubview(searchBar);

    // The area is 49 points shorter in the case where viewWillAppear asks for the bottom view to
    // be shown.
    scrvMain = TLBScrollView::getWithFrame(CGRectMake(0, 64, width, height - 64 - (isFromTableBar ? 49 : 0)), nullptr);
    scrvMain->setBackgroundColor(UIColor::whiteColor());
    scrvMain->setIsKeyBoardResponse(true);
    view()->addSubview(scrvMain);

    viewHistorySearch = std::make_shared<TLFSearchView>();
    viewHistorySearch->initWithFrame(CGRectMake(0, 0, width, 0));
    viewHistorySearch->setType(1);
    viewHistorySearch->delegate = std::static_pointer_cast<TLFSearchViewDelegate>(self);
    // The history and its button start hidden, and the first read shows them if there is a
    // keyword.
    viewHistorySearch->setHidden(true);
    scrvMain->addSubview(viewHistorySearch);

    btnCleanHistory = TLBButton::getTypeB40WithFrame(
        CGRectMake((width - 190) / 2, CGRectGetMaxY(viewHistorySearch->frame()) + 17, 190, 36),
        TLBControlAction { self, &TLTuanGouSearchModuleVC::cleanBtnClicked }, "清空搜索历史");
    btnCleanHistory->setHidden(true);
    scrvMain->addSubview(btnCleanHistory);
}

void TLTuanGouSearchModuleVC::searchTextFinish(TLCommonSearchBar& bar, const std::string& text)
{
    // The delegate may let go of this controller when it gets the keyword, yet the store and the
    // history are still used afterwards.
    auto protectedSelf = self<TLTuanGouSearchModuleVC>();
    bar.searchCancel();
    // Only the empty text is no keyword; blanks are searched for and kept as typed.
    if (text.empty())
        return;
    pushGoodListWithKeyword(text, false);
    // The keyword is a bound value of the statement, whatever characters it holds.
    TLSqlite::addSearchInfo(text);
    selectSQLToGetHistoryWord();
}

void TLTuanGouSearchModuleVC::searchViewDidSelectKeyword(const std::string& keyword)
{
    auto protectedSelf = self<TLTuanGouSearchModuleVC>();
    pushGoodListWithKeyword(keyword, true);
    // Recorded again although it came from the history, and the list is then read back from the
    // store.
    TLSqlite::addSearchInfo(keyword);
    selectSQLToGetHistoryWord();
}

void TLTuanGouSearchModuleVC::selectSQLToGetHistoryWord()
{
    maryHistory.clear();
    if (!viewHistorySearch || !btnCleanHistory || !scrvMain)
        return;
    // A failed read shows as an empty history.
    auto stored = TLSqlite::querySearchlInfo().value_or(std::vector<std::string>());
    // Takes the keywords in the order the store returns them and stops at shownKeywords: of 14
    // stored ones the first ten are shown.
    for (const auto& keyword : stored) {
        if (maryHistory.size() == shownKeywords)
            break;
        maryHistory.push_back(keyword);
    }
    bool hasHistory = !maryHistory.empty();
    // An empty history leaves the old items in the view, which is hidden just below.
    if (hasHistory)
        viewHistorySearch->setAryItem(Json(maryHistory));
    viewHistorySearch->setHidden(!hasHistory);
    btnCleanHistory->setHidden(!hasHistory);
    // The button is placed after the items are set, since the view's frame is read for it. A view
    // ending at 120 puts the button at y 137 and, with its 36 points, gives a content height of
    // 173.
    auto button = btnCleanHistory->frame();
    button.origin.y = CGRectGetMaxY(viewHistorySearch->frame()) + 17;
    btnCleanHistory->setFrame(button);
    scrvMain->setContentSize(
        CGSizeMake(GroupBuySupport::screenWidth(), hasHistory ? CGRectGetMaxY(btnCleanHistory->frame()) : 0));
}

void TLTuanGouSearchModuleVC::pushGoodListWithKeyword(const std::string& keyword, bool isFromHistory)
{
    // In this mode the delegate is not asked and isFromHistory has no effect. The keyword is
    // written into the bar so that a tapped one shows there too.
    if (isFromTableBar) {
        searchBar->searchTextField->setText(keyword);
        auto list = std::make_shared<TLGoodListVC>();
        list->initWithCatId(std::nullopt, keyword, true);
        if (auto navigation = navigationController())
            navigation->pushViewController(list, true);
        return;
    }
    // The delegate is held weakly, so it may be gone; the callers record the keyword all the same.
    auto listener = delegate.lock();
    if (listener && listener->respondsToSelector("searchModuleFinish:keyword:isFromHistory:"))
        listener->performSelector("searchModuleFinish:keyword:isFromHistory:",
            { Value(self<TLTuanGouSearchModuleVC>()), Value(keyword), Value(isFromHistory) });
}

void TLTuanGouSearchModuleVC::cleanBtnClicked(UIControl&)
{
    // If deleting fails, the list stays as it is, still matching what was last read.
    if (TLSqlite::deleteSearchHistory())
        selectSQLToGetHistoryWord();
}

void TLTuanGouSearchModuleVC::cancelSearch(UIControl&)
{
    auto protectedSelf = self<TLTuanGouSearchModuleVC>();
    auto listener = delegate.lock();
    if (listener && listener->respondsToSelector("searchModuleCancel:"))
        listener->performSelector("searchModuleCancel:", { Value(protectedSelf) });
}
