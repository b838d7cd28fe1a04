#pragma once

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <map>
#include <vector>

class TLCButtonItem;
class TLCategarySlideBar;
class TLMCommonTabTagItem;

class TLCategarySlideBarDelegate {
public:
    virtual ~TLCategarySlideBarDelegate() = default;
    // The user chose the item: by a tap, or by a drag that came to rest.
    virtual void selector(TLCategarySlideBar& bar, long long index) = 0;
};

// The strip of time-slot tabs: five items across its width on a sideways table, with a fixed marker in the
// middle under which the selected item always comes to rest. The user's choice is told to the delegate; a choice
// made in code (scrollToIndex) is only followed. Main thread.
class TLCategarySlideBar : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCategarySlideBar, UIView)
public:
    static constexpr long long itemTagBase = 1000;
    static constexpr long itemsAcross = 5;

    ~TLCategarySlideBar() override;
    void initWithFrame(const CGRect& frame) override;

    void setDataArray(std::vector<Ref<TLMCommonTabTagItem>> items);
    const std::vector<Ref<TLMCommonTabTagItem>>& dataArray() const { return _dataArray; }
    void reloadData();
    // Selects the item without telling the delegate; an index out of range changes nothing.
    void scrollToIndex(long long index);
    // Picks the item under the marker (the one overlapping it most, the later one on a tie) and tells the delegate.
    void scrollToTheSelectedCell();
    // Emphasises the title of that item and restores the one emphasised before.
    void setAnimationWithIndex(long long index);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override;

    const Ref<UITableView>& contentTableView() const { return _contentTableView; }
    CGRect selectionRect() const { return _selectionRect; }

    WeakRef<TLCategarySlideBarDelegate> delegate;
    long long intCurIndex { 0 };
    CGSize itemSize {};
    bool horizontalScrolling { true };
    long long lastIndex { 0 };

private:
    void scrollRowUnderMarker(long long index);
    Ref<TLCButtonItem> itemAtIndex(long long index);

    std::vector<Ref<TLMCommonTabTagItem>> _dataArray;
    Ref<UITableView> _contentTableView;
    CGRect _selectionRect {};
    // One item view per index, made with the selection of that moment and refreshed afterwards.
    std::map<long long, Ref<TLCButtonItem>> _itemViews;
};
