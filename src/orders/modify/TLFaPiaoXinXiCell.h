#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class UIView;

// The invoice row of the modify-order form, from the query reply's "invoiceUnionInfo". A normal invoice
// ("invoiceType" 0) offers "需要发票" or "暂不需要发票" and, while one is wanted, its type and a personal or company
// head to type; a VAT invoice (1) shows the company's invoice data, read only. Filled once, so typed heads survive
// reloads. Tax and bank data are never logged.
class TLFaPiaoXinXiCell : public TLFTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFaPiaoXinXiCell, TLFTableViewCell)
public:
    using NeedBlock = std::function<void(bool isNeedInvoice)>;
    static constexpr double wantedHeight = 280;
    static constexpr double notWantedHeight = 107;

    // 0 unless "invoice" is a non-empty dictionary with a non-empty "invoiceType" text; type 0 the normal
    // invoice's height for the need flag (1 wanted), type 1 the VAT height, any other type 0.
    static double getCellHeight(const Json& unionInfo, long isNeed);
    static double getPTFaPiaoHeight(const Json& invoice, long isNeed);
    static double getZengPiaoHeight(const Json& invoice);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setIsNeedInvoice(bool isNeed) { isNeedInvoice = isNeed; }
    using TLFTableViewCell::setupCell;
    void setupCell(const Json& unionInfo, double height) override;
    void setNeedBlock(NeedBlock block) { needBlock = std::move(block); }
    // The text of the head whose radio is selected, the personal one first; "" when neither is.
    std::string getInvoiceHead() const;
    // "0" personal, "1" company, "" none.
    std::string getInvoiceHeadType() const;

    void btnNeedClicked(TLBButton& sender);
    void btnRadioClicked(TLBButton& sender);
    void textFieldDidBeginEditing(UITextField& textField) override;

    bool isNeedInvoice { false };
    NeedBlock needBlock;
    Ref<TLBLabel> labTitle;
    Ref<UIView> viewContent;
    Ref<UIView> viewContentPT;
    Ref<TLBButton> btnInvoceNeed;
    Ref<TLBButton> btnInvoceNo;
    unsigned long invoiceType { 0 };
    Json dicInvoice = Json::object();
    Ref<TLBTextField> tfTaiTouGeRen;
    Ref<TLBTextField> tfTaiTouDanWei;
    Json dicCellHeight = Json::object();
    Ref<UIView> viewHui;

private:
    void buildNormalInvoice();
    void buildVATInvoice();
    Ref<TLBTextField> headRow(double y, const std::string& radioTitle, const std::string& placeholder);
    void selectRadio(TLBButton* radio);
    TLBButton* radioOf(const Ref<TLBTextField>& field) const;
    double heightForNeed(bool isNeed) const;
};
