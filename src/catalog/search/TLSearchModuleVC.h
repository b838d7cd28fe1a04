#pragma once

#include "src/catalog/Forward.h"
#include "src/catalog/search/TLFSearchView.h"
#include "src/catalog/search/TLMatchView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

class TLBButton;
class TLBScrollView;
struct NSNotification;

// The search input screen: hot words, the search history, suggestions while typing and voice entries. A chosen
// goods word goes to the delegate (an object answering "searchModuleFinish:keyword:withCatId:", its four-argument
// overseas form and "searchModuleCancel:", each called only when answered), which owns the navigation afterwards;
// shop words and the air-ticket word are opened here.
class TLSearchModuleVC : public SBViewController,
                         public TLCommonSearchBarDelegate,
                         public TLFSearchViewDelegate,
                         public TLMatchViewDelegate {
    TULO_OBJECT(TLSearchModuleVC, SBViewController)
public:
    ~TLSearchModuleVC() override;

    // Type 0 ordinary goods search, 1 overseas-purchase goods search.
    void initWithFromHaiWaiGou(unsigned long searchGoodsType, bool isFromTableBar);
    void initWithFromTableBar(bool isFromTableBar);
    // The word shown in the field and searched when the user confirms it empty; kept until the bar exists.
    void changeSearchBarText(const std::string& text);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadData();
    void selectSQLToGetHistoryWord();
    void layout();
    void cleanBtnClicked(UIControl& sender);
    void cancelSearch(UIControl& sender);
    void btnVoiceSearchClick(UIControl& sender);
    void removeMatchView();
    void selectKeyword(const std::string& keyword, const std::optional<std::string>& catId);
    void pushGoodListWithKeyword(const std::string& keyword, const std::optional<std::string>& catId);
    void pushStoreWithKeyword(const std::string& keyword);
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);

    void searchTextChange(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextFinish(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextCancel(TLCommonSearchBar& bar) override;
    void searchBarDidSelectTypeButton(TLCommonSearchBar& bar, bool isSelectedGoods) override;
    void searchViewDidSelectKeyword(const std::string& keyword) override;
    void matchView(
        TLMatchView& matchView, const std::string& keyword, const std::optional<std::string>& catId) override;

    WeakRef<NSObject> delegate;
    bool isFromTableBar { false };
    unsigned long searchGoodsType { 0 };
    Ref<TLCommonSearchBar> searchBar;
    Ref<TLBButton> btnVoiceSearch;
    Json& maryHot() { return *_maryHot; }
    Json& maryHistory() { return *_maryHistory; }
    Json& maryMatch() { return *_maryMatch; }
    Ref<TLBScrollView> scrvMain;
    Ref<TLFSearchView> viewHotSearch;
    Ref<TLFSearchView> viewHistorySearch;
    Ref<UIView> viewLine;
    Ref<TLMatchView> viewMatch;
    Ref<TLBButton> btnCleanHistory;
    Ref<UIView> viewVoiceKeyBoard;
    Ref<TLBButton> btnVoiceKeyBoard;
    std::string strChangeSearchBarText;
    Ref<TLSearchHotRequest> requestSearchHot;
    Ref<TLSearchMatchRequest> requestMatch;

private:
    bool isBarOnGoods() const;
    void callDelegate(const char* selector, Values arguments);
    void showMatches(const Json& suggestions);
    CGRect parkedKeyboardBarFrame() const;

    std::unique_ptr<Json> _maryHot;
    std::unique_ptr<Json> _maryHistory;
    std::unique_ptr<Json> _maryMatch;
};
