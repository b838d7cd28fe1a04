#pragma once

#include "src/catalog/Forward.h"
#include "src/catalog/filter/TLFGLCategoryCell.h"
#include "src/ui/base/SBViewController.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The filter panel's owner of the category picker: told when the chosen category changed.
class TLFGLCategoryVCDelegate {
public:
    virtual ~TLFGLCategoryVCDelegate() = default;
    virtual void didChangeFilterCateGory() = 0;
};

// The categories of the current result as buttons, "全部类目" first, each category under a header with its count.
// A choice goes into the query, closes the picker and, when it changed, tells the delegate.
class TLFGLCategoryVC : public SBViewController, public TLFGLCategoryCellDelegate {
    TULO_OBJECT(TLFGLCategoryVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    void subFilterFinishWithCellIndexPath(const NSIndexPath& indexPath, long long buttonTag) override;
    void findSelectedCellIndexPath(const NSIndexPath& indexPath, long long buttonTag) override;
    void setDelegate(const Ref<TLFGLCategoryVCDelegate>& listener) { delegate = listener; }

    WeakRef<TLFGLCategoryVCDelegate> delegate;
    std::vector<Ref<TLMFilterCat>> filterCats;
    std::map<std::string, double> dicCellHeight;
    std::optional<NSIndexPath> selectBtnIndex;
    long long selectBtnTag { 0 };
    Ref<UITableView> tableView;

private:
    Ref<TLMFilterCat> categoryOfSection(long section) const;
};
