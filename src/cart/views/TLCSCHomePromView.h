#pragma once

#include "src/cart/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Json.h"

#include <functional>
#include <map>
#include <string>

class UIControl;

// The event of a promotion choice: {"promotionId": the promotion's "promId"}.
using TLCSCPromChoiceBlock = std::function<void(const Json& params)>;

// One promotion of a promotion list: its red tag and its description, and in a choice list a choice button.
class TLCSCHomePromViewCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCHomePromViewCell, SBTableViewCell)
public:
    static std::string identifier() { return "TLCSCHomePromViewCell"; }
    static Ref<TLCSCHomePromViewCell> scHomePromViewCellInTableView(UITableView& tableView, long promViewType);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    const Json& dictModel() const { return _dictModel; }
    // Fills and lays the row out for its list type and position.
    void setDictModel(const Json& promotion);
    // Points: the row's height for the promotion, laid out as shown.
    double calculateHeigthWithData(const Json& promotion);
    void btnClickSelectedProm(UIControl& sender);

    unsigned long intIndex { 0 }; // Counted from 1.
    unsigned long intDataSource { 0 };
    unsigned long enumModelType { 0 };
    long enumPromViewType { 0 }; // 0 plain list, 1 choice list.
    TLCSCPromChoiceBlock blockBtnClickSelectedProm;

    Ref<TLBButton> btnChoice;
    Ref<TLBImageView> imgvChoice;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labContent;

private:
    Json _dictModel;
};

// A list of promotions inside a promotion row: the plain list (type 0) or the choice list (type 1). Its own
// delegate and data source; row heights are cached by section and row.
class TLCSCHomePromView : public TLBTableView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCSCHomePromView, TLBTableView)
public:
    static Ref<TLCSCHomePromView> scHomePromViewWithType(long promViewType);

    const Ref<TLFSCGoodsPlugModel>& modelGoodsPlug() const { return _modelGoodsPlug; }
    // Picks the promotions for the row kind and list type, forgets the cached heights and reloads.
    void setModelGoodsPlug(const Ref<TLFSCGoodsPlugModel>& model);
    // Points: the height of all rows.
    double calculateHeigth();

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    TLCSCPromChoiceBlock blockBtnClickSelectedProm;
    long enumPromViewType { 0 };
    Json aryData;
    std::map<std::string, double> dictCacheForCell;

private:
    void configure(TLCSCHomePromViewCell& cell, long row);

    Ref<TLFSCGoodsPlugModel> _modelGoodsPlug;
    // Measures rows that are not on screen.
    Ref<TLCSCHomePromViewCell> _measuringCell;
};
