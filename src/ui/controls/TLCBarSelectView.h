#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

// Told of the choices made in a bar select view.
class TLCBarSelectViewDelegate {
public:
    virtual ~TLCBarSelectViewDelegate() = default;
    // The chosen option of every filter, in filter order.
    virtual void selectViewSelectIndex(TLCBarSelectView&, const std::vector<long>& selectIndexes) { }
};

// A filter bar with drop-down lists: one title per filter across the screen, each showing its chosen option and an
// arrow. Tapping a title opens its option list under the bar over a half-transparent backdrop; choosing an option
// marks it, retitles the filter, reports all choices at once and closes the list 0.2 seconds later. Tapping the
// backdrop or the open title closes the list. The list and backdrop lie below the bar's own frame: the bar does
// not clip, takes touches there while a list is open, and comes to the front of its superview meanwhile. A
// missing choice counts as option 0; a choice beyond its options shows an empty title. Main thread only.
class TLCBarSelectView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCBarSelectView, UIView)
public:
    // intLastSelectButtonTag while no list is open.
    static constexpr long noListOpen = 55555;
    static constexpr long long titleButtonTagBase = 11111;
    static constexpr long long checkImageTag = 88888;
    static constexpr long long optionLabelTag = 99999;
    // Points.
    static constexpr double optionRowHeight = 44;
    // Seconds from a choice to the list's close.
    static constexpr double closeDelay = 0.2;

    TLCBarSelectView();
    ~TLCBarSelectView() override;

    void initWithFrame(const CGRect& frame) override;

    // One entry per filter: its option titles.
    void setMaryTitle(const std::vector<std::vector<std::string>>& titles);
    const std::vector<std::vector<std::string>>& maryTitle() const { return _maryTitle; }
    void setMarySelecIndex(const std::vector<long>& indexes);
    // Nothing until set, or until the filters are set.
    const std::optional<std::vector<long>>& marySelecIndex() const { return _marySelecIndex; }
    void setDelegate(const WeakRef<TLCBarSelectViewDelegate>& listener) { delegate = listener; }
    // Enables or disables the title buttons that exist now.
    void setBTitleViewCanClicked(bool canClick);
    bool bTitleViewCanClicked() const { return _bTitleViewCanClicked; }

    void createMainView();
    void createTitileView();
    void createSelectView();
    // Opens the title's list, switches to it or closes it; nullptr (the backdrop) closes.
    void titleBtnClicked(const Ref<UIButton>& button);
    void controlClicked(UIControl& control);
    void setbtnColorAndImage(long tag, bool isShowSelectView);
    // The open filter's options; nothing while no list is open.
    std::optional<std::vector<std::string>> dataSourceOfSelectTablView() const;
    // The open filter's chosen option; 0 while no list is open.
    long selectIndexOfSelectTablView() const;
    void setSelectIndexOfSelectTablView(long index);
    Ref<UITableViewCell> titleTableView(UITableView& table, const NSIndexPath& indexPath);
    Ref<UITableViewCell> selectTablView(UITableView& table, const NSIndexPath& indexPath);

    Ref<UIView> hitTest(CGPoint point, const UIEvent* event) override;

    int intCellWidth { 0 };
    long intLastSelectButtonTag { noListOpen };
    WeakRef<TLCBarSelectViewDelegate> delegate;
    Ref<TLBTableView> tabvTitle;
    Ref<TLBTableView> tabvSelect;
    Ref<UIView> viewBack;
    Ref<UIControl> control;

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<long> numberOfSectionsInTableView(UITableView& table) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

private:
    // The open filter, or nothing.
    std::optional<size_t> openFilter() const;
    // The chosen option of the filter (0 when missing) and the title it shows (empty beyond the options).
    long chosenIndex(size_t filter) const;
    std::string chosenTitle(size_t filter) const;
    Ref<UIButton> titleButton(long tag) const;
    void titleButtonTapped(UIControl& button);
    void openList(long optionsBefore);
    void closeList(long optionsBefore);

    std::vector<std::vector<std::string>> _maryTitle;
    std::optional<std::vector<long>> _marySelecIndex;
    bool _bTitleViewCanClicked { true };
};
