#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Told which item of a status chooser was chosen.
class TLChooseViewDelegate {
public:
    virtual ~TLChooseViewDelegate() = default;
    // The 1-based number of the chosen item.
    virtual void ChooseStatuesViewDidChooseIndex(long index) { }
};

// A bottom list for choosing one of a few names: it covers the screen with half-transparent black and shows a
// 300-point white panel with a close button and a table of the names, the current item in red. Choosing reports
// the item's 1-based number and hides the chooser (it stays in the key window). Which item is current is one
// value for the whole process, shared by all choosers. Main thread only.
class TLChooseStatuesVIew : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLChooseStatuesVIew, UIView)
public:
    // Points.
    static constexpr double panelHeight = 300;
    static constexpr double rowHeight = 50;

    TLChooseStatuesVIew();
    ~TLChooseStatuesVIew() override;

    // Ignores the frame: the chooser covers the main screen.
    void initWithFrame(const CGRect& frame) override;
    void initViews();

    // Also sets dataArray; the table shows them from its next load.
    void setArrDataSource(const std::vector<std::string>& names);
    const std::vector<std::string>& arrDataSource() const { return _arrDataSource; }
    std::vector<std::string> dataArray;
    WeakRef<TLChooseViewDelegate> delegate;
    Ref<UITableView> chooseTableView;

    // Adds the chooser to the key window as its topmost subview; it leaves the window when the screen in front goes.
    void show();
    // Hides the chooser without taking it out of the window.
    void dismiss();
    void closeSelf(UIControl& button);
    // The current item: row − 1 (so 0 makes none current), or the first; both reload the table.
    void setRow(unsigned long row);
    void chooseFirstRow();

    // The process-wide current item, 0-based; −1 for none.
    static long currentRow();
    // Back to the first item.
    static void resetForTesting();

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<long> numberOfSectionsInTableView(UITableView& table) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

private:
    std::vector<std::string> _arrDataSource;
};
