#pragma once

#include "src/finance/crowdfunding/TLFZCSearchTitleView.h"

#include "platform/ui/UITableView.h"

#include <functional>
#include <string>
#include <vector>

class SBViewController;
class TLBTableView;
class UIGestureRecognizer;

// The crowdfunding search's filter strip: a 45-point row of columns (one per filter list); touching a column drops
// its entries down under the strip over a dimmed backdrop. Choosing an entry closes the list, shows the entry in
// its column and, when the choice changed, reports column, row and entry through blockSelect. Main thread.
class TLFZCSearchView : public UIView,
                        public TLFZCSearchTitleViewDelegate,
                        public UITableViewDataSource,
                        public UITableViewDelegate {
    TULO_OBJECT(TLFZCSearchView, UIView)
public:
    using SelectBlock = std::function<void(long column, long row, const Json& entry)>;
    static constexpr double rowHeight = 44;
    static constexpr double slideSeconds = 0.25;

    void initWithFrame(const CGRect& frame) override;
    // The lists, each of {"typeNo", "typeName"}; builds the title row.
    void setDataArray(const std::vector<Json>& lists);
    // Marks an entry as chosen without reporting it.
    void setIntmainSelectIndex(long column, long row);
    double getTableViewH() const;
    void selectForIndex(long index, bool isOpen) override;
    void tapClick(UIGestureRecognizer& recognizer);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override
    {
        return rowHeight;
    }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 0.01; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<SBViewController> vcRoot;
    std::string strSearchAllName;
    SelectBlock blockSelect;
    WeakRef<UIView> viewBack;

    std::vector<Json> aryData_;
    Json aryTabDataSourse_ = Json::array();
    Ref<TLBTableView> tabV_;
    Ref<TLFZCSearchTitleView> viewTitle_;
    long intSelectIndex_ { 0 };
    long intMainSelectIndex_ { -1 };
    long intSubSelectIndex_ { 0 };
    bool canShowSelectState_ { false };

private:
    void openDropDown();
    void closeDropDown();
    Ref<UIView> backdrop();
    Ref<UIView> rootView() const;
};
