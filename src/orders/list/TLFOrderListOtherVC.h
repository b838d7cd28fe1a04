#pragma once

#include "src/orders/list/TLROrderOther.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include <string>
#include <vector>

class UIGestureRecognizer;

// What the entries of the other-orders menu tell the screen: an entry was tapped.
class TLDOrderOtherDelegate {
public:
    virtual ~TLDOrderOtherDelegate() = default;
    virtual void didClickedCellWithModel(const Ref<TLMOrderOtherUnit>& unit) = 0;
};

// One entry of the menu: icon, name and a red dot while the server counts orders of the kind.
class TLFOrderOtherUnitCell : public TLBView {
    TULO_OBJECT(TLFOrderOtherUnitCell, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Nothing hides the entry.
    void setModelUnit(const Ref<TLMOrderOtherUnit>& unit);
    void gestTapUnit(UIGestureRecognizer& sender);

    Ref<TLMOrderOtherUnit> modelUnit;
    WeakRef<TLDOrderOtherDelegate> delegateOtherOrder;
    Ref<TLBView> viewBack;
    Ref<TLBImageView> imgvIcon;
    Ref<TLBLabel> labTitle;
    Ref<TLBView> viewCircle;
};

// A row of two entries: row r shows entries 2r and 2r + 1 of its group.
class TLFOrderOtherMainCell : public SBTableViewCell {
    TULO_OBJECT(TLFOrderOtherMainCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelItem(const Ref<TLMAllOrderOtherItem>& item);

    Ref<TLMAllOrderOtherItem> modelItem;
    WeakRef<TLDOrderOtherDelegate> delegateOtherOrder;
    Ref<TLFOrderOtherUnitCell> cellFirst;
    Ref<TLFOrderOtherUnitCell> cellSecond;
};

// The recycle bin's row: one entry across the width with an arrow and never a dot.
class TLFOrderOtherRecycleCell : public SBTableViewCell {
    TULO_OBJECT(TLFOrderOtherRecycleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void prepareForReuse() override;
    void setModelItem(const Ref<TLMAllOrderOtherItem>& item);
    void gestTapUnit(UIGestureRecognizer& sender);

    Ref<TLMAllOrderOtherItem> modelItem;
    Ref<TLMOrderOtherUnit> modelUnit;
    WeakRef<TLDOrderOtherDelegate> delegateOtherOrder;
    Ref<TLBImageView> imgvIcon;
    Ref<TLBLabel> labTitle;
    Ref<TLBImageView> imgvArraw;
};

// The other orders of the order list: a fixed menu of order kinds in titled groups, two to a row, the recycle
// bin last; the server adds the prepaid-card count and one web entry. Each entry opens its own list. Main thread.
class TLFOrderListOtherVC : public SBViewController, public TLDOrderOtherDelegate {
    TULO_OBJECT(TLFOrderListOtherVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    void initVariable();
    void didClickedCellWithModel(const Ref<TLMOrderOtherUnit>& unit) override;
    void changeXDKNum(long long count);
    void req_URL_CaiPiaoUrl();
    void pushVCWithModel(const Ref<TLMOrderOtherUnit>& unit);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    WeakRef<SBViewController> superVC;
    Ref<TLROrderOther> reqCaiPiaoDingDan;
    std::vector<Ref<TLMAllOrderOtherItem>> maryAllOrderOther;
    std::string strPageName;

private:
    void menuArrived(TLROrderOther& request);
};
