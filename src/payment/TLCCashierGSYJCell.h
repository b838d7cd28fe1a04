#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <utility>
#include <vector>

class TLBLabel;
class TLLsitLabel;
class TLMCashierDeskModel;
class UITableView;

// How to pay an order by bank counter transfer ("cashierGSCell") or post-office remittance ("cashierYJCell"):
// the two steps, the account lines of the desk and the notes. Filled once; its height is where the layout ended.
class TLCCashierGSYJCell : public SBTableViewCell {
    TULO_OBJECT(TLCCashierGSYJCell, SBTableViewCell)
public:
    // Nothing for a pay type other than "4" and "5".
    static Ref<TLCCashierGSYJCell> cashierPaymentCell(UITableView& table, const Ref<TLMCashierDeskModel>& model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The same desk again changes nothing.
    void setModel(const Ref<TLMCashierDeskModel>& model);
    // Points.
    double cellHeight() const { return frame().size.height; }

    Ref<UIView> viewOrangeBg() const { return _viewOrangeBg.lock(); }
    Ref<TLLsitLabel> labInfoDetail() const { return _labInfoDetail.lock(); }
    Ref<TLBLabel> labContent() const { return _labContent.lock(); }
    Ref<TLBLabel> labPeiSongNotes() const { return _labPeiSongNotes.lock(); }

    // The running vertical position of the layout, in points; only grows.
    double fltOriginY { 15 };
    std::string strContent;
    std::string strPeiSongNotes;

protected:
    enum class Kind { None, Transfer, Remittance };
    // Builds the steps, the heading and the notes of that kind, once; a cell of no kind has none.
    void setUpKind(Kind kind);
    // Lays out the account lines whose name and value are both non-empty, and the notes below; sets the height.
    void layOutAccounts(const std::vector<std::pair<std::string, std::string>>& accounts);

private:
    bool isTransfer() const { return _kind == Kind::Transfer; }
    bool isRemittance() const { return _kind == Kind::Remittance; }
    void setUpSteps(const std::string& accountHeading);
    void configAccounts(const std::vector<std::pair<std::string, std::string>>& accounts);

    Kind _kind { Kind::None };

    Ref<TLMCashierDeskModel> _model;
    WeakRef<UIView> _viewOrangeBg;
    WeakRef<TLBLabel> _labNotes;
    WeakRef<TLBLabel> _labContent;
    WeakRef<TLLsitLabel> _labInfoDetail;
    WeakRef<TLBLabel> _labPeiSongNotes;
};
