#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UITableView.h"

#include <functional>
#include <vector>

class TLMSCJieSuanSelectModel;
class UIControl;

// One part of a mixed selection in the checkout choice: title, summary and its "去结算" button.
class TLCSCJieSuanSelectCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCJieSuanSelectCell, SBTableViewCell)
public:
    static std::string identifier() { return "TLCSCJieSuanSelectCell"; }
    static Ref<TLCSCJieSuanSelectCell> scJieSuanSelectCell(UITableView& tableView);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    const Ref<TLMSCJieSuanSelectModel>& modelJieSuan() const { return _modelJieSuan; }
    void setModelJieSuan(const Ref<TLMSCJieSuanSelectModel>& model);
    void btnJieSuanClicked(UIControl& sender);

    std::function<void(bool isHaiWaiGou)> blockJieSuanBtnClick;

    Ref<TLBImageView> imgvGoonIcon();
    Ref<TLBLabel> labShopName();
    Ref<TLBLabel> labHeJi();
    Ref<TLBButton> btnJieSuan();
    Ref<TLBImageView> imgvBottomDivider;

private:
    Ref<TLMSCJieSuanSelectModel> _modelJieSuan;
    Ref<TLBImageView> _imgvGoonIcon;
    Ref<TLBLabel> _labShopName;
    Ref<TLBLabel> _labHeJi;
    Ref<TLBButton> _btnJieSuan;
};

// The checkout choice of a selection that holds overseas and other goods: one row per part, each with its own
// checkout button; the choice leaves as YES for the overseas part. Main thread.
class TLCSCJieSuanSelectView : public TLBView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCSCJieSuanSelectView, TLBView)
public:
    static Ref<TLCSCJieSuanSelectView> scJieSuanSelectView();
    void initWithFrame(const CGRect& frame) override;
    void setupSubViews();

    const std::vector<Ref<TLMSCJieSuanSelectModel>>& aryData() const { return _aryData; }
    // Fills every record's summary and height and reloads.
    void setAryData(const std::vector<Ref<TLMSCJieSuanSelectModel>>& records);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::vector<double> aryHeight;
    Ref<TLBTableView> jsTView;
    std::function<void(bool isHaiWaiGou)> blockJieSuanBtnClick;

private:
    std::vector<Ref<TLMSCJieSuanSelectModel>> _aryData;
};
