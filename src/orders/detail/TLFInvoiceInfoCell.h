#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include <string>

// The invoice card: the short layout of an ordinary invoice with the button that opens the electronic
// invoice (DDXQBlock with nothing), or the long layout of a VAT special invoice. Tax and bank details are
// personal data: never logged.
class TLFInvoiceInfoCell : public TLFTableViewCell {
    TULO_OBJECT(TLFInvoiceInfoCell, TLFTableViewCell)
public:
    // Points; 0 for anything but a basic-info model and for an overseas-purchase order.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    void initInvoicePT(const TLDDXQ_JBXX_InvoiceInfoModel& invoice);
    void initInvoiceZP(const TLDDXQ_JBXX_InvoiceInfoModel& invoice);
    // A grey title at the frame and its dark content beside it; answers the content label.
    Ref<TLBLabel> getLabelWithTitleFrame(const CGRect& frame, const std::string& title, const std::string& content);
    void actionCopy(TLBButton& sender);

    Ref<TLBLabel> labInvoiceType;
    Ref<TLBLabel> labInvoiceTitle;
    Ref<TLBLabel> labInvoiceContent;
    Ref<TLBButton> btnCheck;
    Ref<TLBLabel> labCompany;
    Ref<TLBLabel> labTaxpayerNo;
    Ref<TLBLabel> labRegAddress;
    Ref<TLBLabel> labRegTel;
    Ref<TLBLabel> labRegBank;
    Ref<TLBLabel> labBankAccount;
    Ref<TLBLabel> labRecAddress;
    Ref<TLBLabel> labRecName;
    Ref<TLBLabel> labRecMobile;
};
