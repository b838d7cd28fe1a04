#pragma once

#include "platform/ui/UIControl.h"
#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

// A tap-to-dismiss pop-over listing short texts (the coupons an order used) next to a control: a white bordered
// list, 30 points a text, that widens to fit its longest text (at most 180 + 20), anchored at its end or its start.
// A tap outside the list closes it; a tap on the list does not.
class TLMFXYHQFPopView : public UIControl, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLMFXYHQFPopView, UIControl)
public:
    static constexpr double rowHeight = 30;

    // An empty list shows nothing. The rectangle is in the view's coordinates; only its origin and width are used.
    void showInfEndWithInf(
        const std::vector<std::string>& texts, const CGRect& rect, bool isEndPosition, const Ref<UIView>& onView);
    void createTabvWithFrame(const CGRect& frame, const Ref<UIView>& onView);
    void hiddenAllFloatView();
    void hiddenClicked(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    Ref<UITableView> tabvList;
    std::vector<std::string> aryList;
    bool isEndPosition { false };

private:
    // Widens the list to fit a label of that width, keeping its end or start on the screen.
    void fitLabelWidth(double labelWidth);
};
