#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMPayManagerModel;
class UITableView;

// One pay row of the cashier ("cashierPaymentCell"), or the more row that unfolds the rest ("cashierMoreCell").
// Sizes itself when given its model.
class TLCCashierPaymentCell : public SBTableViewCell {
    TULO_OBJECT(TLCCashierPaymentCell, SBTableViewCell)
public:
    // A row with a payTal and a bank code gets a pay-row cell with a disclosure indicator; anything else, nil
    // included, the more row.
    static Ref<TLCCashierPaymentCell> cashierPaymentCell(UITableView& table, const Ref<TLMPayManagerModel>& model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLMPayManagerModel>& model);
    const Ref<TLMPayManagerModel>& model() const { return _model; }
    // Shows the picture until the row's icon has loaded, and the promotion (or else the default description) in
    // the promotion colour (or else grey).
    void payIconPlaceholderImage(const Ref<UIImage>& picture, const std::string& defaultDesc);
    // The icon URL for this screen: every "VERSION" becomes "ios_2" or "ios_3" after the screen's scale (2 for a
    // scale outside 1 to 3).
    static std::string resolueImageUrlWithURL(const std::string& url);
    // Points.
    double cellHeight() const;

    Ref<TLBImageView> imgvPayHeader() const { return _imgvPayHeader.lock(); }
    Ref<TLBLabel> labPayName() const { return _labPayName.lock(); }
    Ref<TLBLabel> labPayActivityDes() const { return _labPayActivityDes.lock(); }
    Ref<TLBButton> btnMore() const { return _btnMore.lock(); }
    // The bundle picture shown for the row, "" when none.
    const std::string& placeholderName() const { return _placeholderName; }

private:
    bool isPayRow() const;
    void setCellHeight(double height);

    Ref<TLMPayManagerModel> _model;
    std::string _placeholderName;
    WeakRef<TLBImageView> _imgvPayHeader;
    WeakRef<TLBLabel> _labPayName;
    WeakRef<TLBLabel> _labPayActivityDes;
    WeakRef<TLBButton> _btnMore;
};
