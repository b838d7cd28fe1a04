#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UITableView.h"

#include <vector>

class UIControl;

// "我的足迹": a narrow panel that slides in from the right over the whole window and lists the goods viewed most
// recently on this device, newest first; a tap on one opens its goods page. Every opening builds a new panel,
// which leaves the window when closed. Main thread.
class TLFPTGDHistoryView : public TLBView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFPTGDHistoryView, TLBView)
public:
    // Points: the width of the side panel.
    static constexpr double panelWidth = 145;

    // Builds the view over the screen, the panel just off its right edge, and puts it on the key window (or the
    // first window when none is key).
    void init();
    // Reads the 20 newest history rows and slides the panel in over 0.3 seconds.
    void show();
    // Slides the panel out and fades the view over 0.3 seconds, then leaves the window.
    void disMiss();
    void disMissClick(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLBView> viewBackground();
    Ref<TLBTableView> tabHistory();
    // The rows shown.
    std::vector<Ref<TLMPTGDHistoryModel>> mayData;

private:
    Ref<TLMPTGDHistoryModel> modelAt(long row) const;

    Ref<TLBView> _viewBackground;
    Ref<TLBTableView> _tabHistory;
};
