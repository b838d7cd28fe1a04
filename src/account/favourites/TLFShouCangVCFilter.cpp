// The favourites screen's goods filter: the category list, the two toggles and the totals that tell when a
// filtered list is complete.

#include "src/account/favourites/TLFShouCangVC.h"

#include "src/account/favourites/TLFNoShouCangView.h"
#include "src/account/favourites/TLMShouCangShaiXuanModel.h"
#include "src/account/favourites/TLRShouCangShangPingRequest.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/filter/TLMSpecialFilter.h"
#include "src/catalog/goodslist/TLFGLQuickFilterConListSingleView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterPullDownBtn.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"

#include <nlohmann/json.hpp>

namespace {

// Matches the reply entry that counts all goods and the text the category panel hands back;
// elsewhere in the screen that choice is held as empty text.
constexpr const char* allCategoriesId = "sum";

long long totalOf(const std::string& text) { return JsonDescription::intValue(Json(text)); }

// False also when the button is gone, so after a true result callers lock the weak reference again
// without a null check.
bool hasTitle(const WeakRef<UIButton>& button, const char* title)
{
    auto strong = button.lock();
    return strong && strong->titleForState(UIControlState::Normal) == title;
}

// The key is what quickFilterHeaderView compares to decide which query field the toggle changes.
Ref<TLMSpecialFilter> makeToggle(const char* text, const char* key)
{
    auto toggle = std::make_shared<TLMSpecialFilter>();
    toggle->text = text;
    toggle->key = key;
    toggle->isOuter = 1;
    return toggle;
}

}

// Builds the bar from the first reply that has categories; later replies leave bar and totals
// alone unless isDeleSucc is set, which forces a rebuild with fresh totals. A reply without
// categories returns before the clearing, so the old bar stays.
void TLFShouCangVC::buildFilter(TLRShouCangShangPingRequest& request)
{
    if (request.maryShaiXuan.empty())
        return;
    if (isDeleSucc) {
        maryFilterConList.clear();
        maryShaiXuanInfo.clear();
    }
    if (!maryFilterConList.empty())
        return;
    maryShaiXuanInfo.insert(maryShaiXuanInfo.end(), request.maryShaiXuan.begin(), request.maryShaiXuan.end());
    maryTemp.clear();
    long long position = 0;
    for (auto& entry : request.maryShaiXuan) {
        auto value = std::make_shared<TLMFilterVal>();
        value->isSelected = entry->isSelected == "Y";
        value->filterValName = entry->name == "总数" ? std::string("全部") : entry->name;
        value->filterVal = entry->id;
        value->count = 275;
        value->pinyin = entry->id;
        // Positions start at 1: three categories get 1, 2 and 3.
        value->index = ++position;
        value->isHot = 1;
        maryTemp.push_back(value);
    }
    auto category = std::make_shared<TLMFilterCon>();
    category->filterValList = maryTemp;
    category->filterConId = "pinlei";
    category->filterType = 1;
    category->filterModel = 2;
    category->sortByPinyin = "Y";
    category->filterConName = "品类";
    category->index = 1;
    category->isHot = 1;
    // The order matters: quickFilterHeaderView uses the index of the pressed button to look up
    // this list, so 0 is the category and 1 and 2 are the toggles.
    maryFilterConList = { category, makeToggle("途洛自营", "deliveryType"), makeToggle("仅看有货", "stockState") };
    auto frame = viewQuickFilter->frame();
    frame.size.height = 42;
    viewQuickFilter->setFrame(frame);
    viewQuickFilter->setAryFilterData(maryFilterConList);
}

// Without an "all" entry interAll keeps its earlier value.
void TLFShouCangVC::takeTotals()
{
    for (auto& entry : maryShaiXuanInfo) {
        if (entry && entry->id == allCategoriesId)
            interAll = totalOf(entry->total);
    }
}

// An active toggle takes the count from the reply itself, no category choice takes interAll, and
// otherwise the chosen category's own total is used. With strShaiXuan "12" and an entry of id "12"
// and total "7", interCount becomes 7; if no entry matches, it keeps its old value.
void TLFShouCangVC::countMatches(TLRShouCangShangPingRequest& request)
{
    if (isZiYingAndYouHuo) {
        interCount = totalOf(request.strTotalCount);
        return;
    }
    if (!isShaiXuan) {
        interCount = interAll;
        return;
    }
    for (auto& entry : maryShaiXuanInfo) {
        // The "all" choice is stored as empty text, so its entry's id is turned into the same form
        // before comparing.
        auto id = entry->id == allCategoriesId ? std::string() : entry->id;
        if (id == strShaiXuan)
            interCount = totalOf(entry->total);
    }
}

void TLFShouCangVC::showFilterButtonWithGoods()
{
    // Any reply with goods gives "完成" back, so that edit mode can end once a filter is turned off again.
    if (hasTitle(btnNavRight, "完成"))
        btnNavRight.lock()->setHidden(false);
}

// The view is hidden only when interAll is 0 and no filter is active; with 0 favourites but a
// filter on, it still shows. The "完成" button hidden here comes back through
// showFilterButtonWithGoods.
void TLFShouCangVC::applyNoMatchRules()
{
    viewOfNoShaiXuan->setHidden(!(interAll != 0 || isFilterActive()));
    if (isFilterActive() && hasTitle(btnNavRight, "完成"))
        btnNavRight.lock()->setHidden(true);
}

// A toggle requests goods at once, while the category button only opens or closes the panel; its
// request follows from filterMakeSureClicked once a choice is confirmed.
void TLFShouCangVC::quickFilterHeaderView(TLFGLQuickFilterHeaderView& bar, UIView& button, long index)
{
    // Keeps the screen alive to the end of the call, whatever the calls below release.
    auto protectedSelf = self<TLFShouCangVC>();
    sbTableView->setContentOffset(CGPointZero, false);
    if (isEditing)
        maryDelete.clear();
    if (index < 0 || static_cast<size_t>(index) >= maryFilterConList.size())
        return;
    auto entry = maryFilterConList[static_cast<size_t>(index)];
    bool isSelected = false;
    // A button of neither type counts as not selected, which turns a toggle off or closes the
    // panel.
    if (auto* control = dynamic_cast<UIControl*>(&button))
        isSelected = control->isSelected();
    else if (auto* pullDown = dynamic_cast<TLFGLQuickFilterPullDownBtn*>(&button))
        isSelected = pullDown->selected;

    if (auto toggle = std::dynamic_pointer_cast<TLMSpecialFilter>(entry)) {
        auto query = TLGLParameterModel::shared();
        if (toggle->key == "deliveryType") {
            query->deliveryType = isSelected ? 1 : 0;
            strZiYing = isSelected ? "Y" : "N";
        } else if (toggle->key == "stockState") {
            query->stockState = isSelected ? 1 : 0;
            strYouHuo = isSelected ? "Y" : "N";
        }
        // Despite the name, one toggle is enough: "Y" and "N" give true, only "N" and "N" give
        // false.
        isZiYingAndYouHuo = !(strZiYing == "N" && strYouHuo == "N");
        // Reset before the request starts, because the page reached under the old filter means
        // nothing under the new one.
        intCurrentPageProduct = 0;
        req_URL_Shangping();
        bar.deSelectCurrentSelectBtn();
        if (viewFilterConList)
            viewFilterConList->removeFromSuperview();
        viewFilterConList = nullptr;
        return;
    }
    auto category = std::dynamic_pointer_cast<TLMFilterCon>(entry);
    if (!category)
        return;
    if (!isSelected) {
        if (viewFilterConList)
            viewFilterConList->removeFromSuperview();
        viewFilterConList = nullptr;
        return;
    }
    // An open panel is reused. A new one starts 106 below the top and reaches the bottom edge: on
    // a screen 667 high it is 561 high.
    if (!viewFilterConList) {
        double width = ControlStyle::screenWidth();
        double height = ControlStyle::screenHeight();
        viewFilterConList = std::make_shared<TLFGLQuickFilterConListSingleView>();
        viewFilterConList->initWithFrame(CGRectMake(0, 106, width, height - 106));
        // The screen owns the panel and the panel owns these blocks, so a strong capture would
        // form a cycle.
        WeakRef<TLFShouCangVC> weakSelf = self<TLFShouCangVC>();
        viewFilterConList->filterMakeSureSingleBlock = [weakSelf](const std::string& text) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Text "12" gives true and "12"; "sum" gives true and empty text, which countMatches
            // resolves to the "all" entry; empty text gives false and drops the category filter.
            strongSelf->isShaiXuan = !text.empty();
            strongSelf->strShaiXuan = text == allCategoriesId ? std::string() : text;
            strongSelf->filterMakeSureClicked();
        };
        // Dismissing leaves the category choice as it was and requests nothing.
        viewFilterConList->filterDismissSingleBlock = [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->viewFilterConList = nullptr;
            strongSelf->viewQuickFilter->deSelectCurrentSelectBtn();
        };
        view()->addSubview(viewFilterConList);
    }
    if (!maryFilterConList.empty())
        viewFilterConList->setFilterModel(category->copy());
}

// Runs inside the panel's block, after isShaiXuan and strShaiXuan are set, so restartGoods comes
// last and finds the new choice in place.
void TLFShouCangVC::filterMakeSureClicked()
{
    auto protectedSelf = self<TLFShouCangVC>();
    viewFilterConList = nullptr;
    viewQuickFilter->deSelectCurrentSelectBtn();
    viewQuickFilter->updateSubViews();
    restartGoods();
}

// Works with the panel, the bar or both absent, and leaves the chosen filter values untouched.
void TLFShouCangVC::removeFilterConList()
{
    if (viewFilterConList)
        viewFilterConList->removeFromSuperview();
    viewFilterConList = nullptr;
    if (viewQuickFilter)
        viewQuickFilter->deSelectCurrentSelectBtn();
}
