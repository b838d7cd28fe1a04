#pragma once

#include "src/catalog/search/TLFSearchView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include <string>
#include <vector>

class TLBButton;
class TLBScrollView;

// The group-buy search's keyword panel: a search bar with "取消" in its own navigation bar and the ten most
// recent keywords of the store's search history with "清空搜索历史". It searches nothing itself: a typed or
// tapped keyword is stored and handed to the delegate ("searchModuleFinish:keyword:isFromHistory:", and
// "searchModuleCancel:" for "取消", each only when the delegate answers it). Main thread.
class TLTuanGouSearchModuleVC : public SBViewController,
                                public TLCommonSearchBarDelegate,
                                public TLFSearchViewDelegate {
    TULO_OBJECT(TLTuanGouSearchModuleVC, SBViewController)
public:
    static constexpr size_t shownKeywords = 10;

    void initWithFromTableBar(bool fromTableBar);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNecessaryViews();
    void searchTextFinish(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextCancel(TLCommonSearchBar& bar) override { }
    void searchViewDidSelectKeyword(const std::string& keyword) override;
    void selectSQLToGetHistoryWord();
    void pushGoodListWithKeyword(const std::string& keyword, bool isFromHistory);
    void cleanBtnClicked(UIControl& sender);
    void cancelSearch(UIControl& sender);

    bool isFromTableBar { false };
    WeakRef<NSObject> delegate;
    Ref<TLCommonSearchBar> searchBar;
    std::vector<std::string> maryHistory;
    Ref<TLBScrollView> scrvMain;
    Ref<TLFSearchView> viewHistorySearch;
    Ref<TLBButton> btnCleanHistory;
};
