#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <array>
#include <string>

class TLBLabel;
class TLBTableView;
class TLCActionSheet;
class TLCategaryScrollBar;
class UIControl;

// "金融交易单": the user's orders of four finance families (bill, P2P, fixed income, QianHe), each shown by its
// family's own trade list under a category bar. "筛选" lists the order states of the family on show, which that
// family's list reported, and a choice asks that list to reload with the state. Back stops the four lists' payment
// countdowns first. A family list not in the program is an empty page. Main thread.
class TLFJRMineJiaoYiDanVC : public SBViewController {
    TULO_OBJECT(TLFJRMineJiaoYiDanVC, SBViewController)
public:
    static constexpr double stateRowHeight = 45;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // A family list reports that it is on show (or received its states): 0 bill, 1 P2P, 2 fixed income, any
    // other value QianHe. The states are a copy of that list's "maryOrderState" ({stat, statNm} entries).
    void tldOpCategaryScrollBarCurrentIndex(long index);
    void btnRightClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLCategaryScrollBar> viewScrollBar;
    Ref<TLCActionSheet> viewActionSheet;
    Ref<TLBLabel> labTopActionSheet;
    Ref<TLBTableView> tabvActionSheet;
    Json maryOrderState = Json::array();
    long intBarIndex { 0 };
    Ref<UIViewController> vcPJ;
    Ref<UIViewController> vcP2P;
    Ref<UIViewController> vcGuShou;
    Ref<UIViewController> vcQHList;

private:
    Ref<UIViewController> listOf(long index) const;
};
