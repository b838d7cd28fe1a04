#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMCashierDeskModel;
class UIImageView;
class UITableView;

// The cashier's first row: the amount and the order's messages, compact for the online pay list
// ("OrderHeaderCellNew") or the older, fuller layout ("OrderHeaderCellOld"). Sizes itself when given its model.
class TLCCashierHeaderCell : public SBTableViewCell {
    TULO_OBJECT(TLCCashierHeaderCell, SBTableViewCell)
public:
    static Ref<TLCCashierHeaderCell> cashierHeaderCell(UITableView& table, const Ref<TLMCashierDeskModel>& model);
    static Ref<TLCCashierHeaderCell> instalmentsHeaderCell(UITableView& table, const Ref<TLMCashierDeskModel>& model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The same model again changes nothing.
    void setModel(const Ref<TLMCashierDeskModel>& model);
    const Ref<TLMCashierDeskModel>& model() const { return _model; }
    // Points.
    double cellHeight() const;

    Ref<TLBLabel> labPayTitle() const { return _labPayTitle.lock(); }
    Ref<TLBLabel> labPayDesc() const { return _labPayDesc.lock(); }
    // Compact layout, a closed order's: the picture and the headline of what became of it.
    Ref<UIImageView> imgvClosed() const { return _imgvClosed.lock(); }
    Ref<TLBLabel> labClosedState() const { return _labClosedState.lock(); }
    Ref<TLBLabel> labOrderSubmitMes() const { return _labOrderSubmitMes.lock(); }
    Ref<TLBLabel> labPayOrderMes() const { return _labPayOrderMes.lock(); }
    Ref<TLBLabel> labPayAmount() const { return _labPayAmount.lock(); }
    Ref<TLBLabel> labPayWayDesc() const { return _labPayWayDesc.lock(); }
    Ref<UIView> viewPayAmount() const { return _viewPayAmount.lock(); }
    Ref<UIView> viewPayWayDesc() const { return _viewPayWayDesc.lock(); }

    // Height of one 15-point line, measured on "应付金额".
    double fltHeigth { 0 };

private:
    bool isOldLayout() const;
    void setUpNewLayout();
    void setUpOldLayout();
    void configNewLayout();
    // A closed order's compact header; answers its height.
    double configClosedLayout();
    void configOldLayout();
    void setCellHeight(double height);

    Ref<TLMCashierDeskModel> _model;
    WeakRef<TLBLabel> _labPayTitle;
    WeakRef<TLBLabel> _labPayDesc;
    WeakRef<UIImageView> _imgvClosed;
    WeakRef<TLBLabel> _labClosedState;
    WeakRef<TLBLabel> _labOrderSubmitMes;
    WeakRef<TLBLabel> _labPayOrderMes;
    WeakRef<TLBLabel> _labPayAmount;
    WeakRef<TLBLabel> _labPayWayDesc;
    WeakRef<UIView> _viewPayAmount;
    WeakRef<UIView> _viewPayWayDesc;
};
