#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLMPTGDProm;
class UITapGestureRecognizer;

// The header of one promotion in the promotion pop-up: red tag, description and, for promotions with an add-on
// goods list, an arrow.
class TLFPTGDPromDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDPromDetailCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void handleData(const Ref<TLMPTGDProm>& prom);
    // Measured in fonts a size larger than the drawing ones, so the header is never shorter than its text.
    static double cellHeightWithModel(const Ref<TLMPTGDProm>& prom);
    // Types 6, 20 and 21 with a promotion id have an add-on goods list.
    static bool hasCouDanPage(const TLMPTGDProm& prom);

    Ref<TLBLabel> labPromType_;
    Ref<TLBLabel> labPromDesc_;
    Ref<UIImageView> imgvArrow_;
};

// One gift of a promotion, lined up with the promotion's description.
class TLFPTGDPromDetailZengPinCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDPromDetailZengPinCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setPromLabel(const std::string& promLabel, const std::string& title);
    static double cellHeigthWithPromLabel(const std::string& promLabel, const std::string& title);

    Ref<TLBLabel> labName_;
};

// The promotion pop-up: one section per promotion, its header and one row per gift. A header tap on a
// promotion with an add-on goods list opens that list.
class TLFPTGDPromDetailView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFPTGDPromDetailView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Does nothing once the table exists.
    void initTableView();
    // Keeps a copy; the table is not reloaded.
    void setPromList(const std::vector<Ref<TLMPTGDProm>>& promList);
    void promDetailHeaderViewClicked(UITapGestureRecognizer& recognizer);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    Ref<TLBTableView> tabvMain;
    std::vector<Ref<TLMPTGDProm>> maryPromList;

private:
    Ref<TLMPTGDProm> promAt(long section) const;
};
