#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// Told of the selections of a tab strip.
class TLSegmentControlViewDelegate {
public:
    virtual ~TLSegmentControlViewDelegate() = default;
    // The index of a newly selected segment, or 2 for a tap on the drop-down arrow.
    virtual void btnClick(int index) = 0;
};

// A full-width tab strip of equal segments (a table turned a quarter, its rows running left to right) with coloured
// titles, a red indicator line that follows a pager, and a hairline along the bottom. In style 0 the second segment
// carries a drop-down arrow that reports 2. The default segment is selected, and reported, while the strip is
// being created. Indexes outside the titles are ignored. Main thread only.
class TLSegmentControlView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLSegmentControlView, UIView)
public:
    static constexpr long long titleLabelTag = 2015416731;
    static constexpr long long arrowButtonTag = 10001;

    TLSegmentControlView();
    ~TLSegmentControlView() override;

    // Titles in RGB 51/51/51, the selected one in RGB 199/0/0, system 14, a line 50 points narrower than a segment.
    void initWithFrame(const CGRect& frame, long style, const std::vector<std::string>& titles,
        const WeakRef<TLSegmentControlViewDelegate>& delegate, int defautSelectIndex);
    void initWithFrame(const CGRect& frame, long style, const std::vector<std::string>& titles,
        const WeakRef<TLSegmentControlViewDelegate>& delegate, int defautSelectIndex, const Ref<UIColor>& nomalColor,
        const Ref<UIColor>& selectColor, const Ref<UIFont>& titleFont, CGSize lineSize);

    // Places the indicator for the horizontal offset of a pager whose pages are one screen wide.
    void resetLine(double offset);
    // Selects a segment from code, without the delegate.
    void resetSelectIndex(int index);
    // Replaces one title; the table then shows the second segment selected.
    void resetTitle(const std::string& title, int index);
    const std::vector<std::string>& getTitleArray() const { return titleArray; }
    void createView();
    // The arrow's action: 2 to the delegate while the second segment is selected.
    void mingXiBtnClick(UIControl& button);

    Ref<UITableView> tabView;
    int defautIndex { 0 };
    int selectIndex { -1 };
    WeakRef<TLSegmentControlViewDelegate> delegate;
    long style { 0 };
    std::vector<std::string> titleArray;
    Ref<UIImageView> lineImageView;
    Ref<UIColor> nomalColor;
    Ref<UIColor> selectColor;
    Ref<UIFont> titleFont;
    CGSize lineSize;

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidDeselectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

private:
    // Points: the width of one segment.
    double segmentWidth() const;
    bool isTitleIndex(long index) const;
    void colourRow(const NSIndexPath& indexPath, const Ref<UIColor>& color);
};
