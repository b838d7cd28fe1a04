#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLLsitLabel;
class TLMCashierDeskModel;
class UILabel;
class UITableView;

// The information row of an order without online payment: the pick-up store, or else the desk's bottom message.
class TLCCashierOtherCell : public SBTableViewCell {
    TULO_OBJECT(TLCCashierOtherCell, SBTableViewCell)
public:
    static Ref<TLCCashierOtherCell> cashierPaymentCell(UITableView& table, const Ref<TLMCashierDeskModel>& model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The same desk again changes nothing.
    void setModel(const Ref<TLMCashierDeskModel>& model);
    // Points.
    double cellHeight() const { return frame().size.height; }

    Ref<TLLsitLabel> labStoreList() const { return _labStoreList.lock(); }
    Ref<UILabel> labBottomMes() const { return _labBottomMes.lock(); }

private:
    Ref<TLMCashierDeskModel> _model;
    WeakRef<TLLsitLabel> _labStoreList;
    WeakRef<UILabel> _labBottomMes;
};
