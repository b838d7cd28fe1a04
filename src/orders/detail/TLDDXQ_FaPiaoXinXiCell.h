#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

// What the invoice row of the older order detail tells its screen.
class TLDDXQ_FaPiaoXinXiCellDelegate {
public:
    virtual ~TLDDXQ_FaPiaoXinXiCellDelegate() = default;
    // Change the invoice.
    virtual void enterFaPiaoXinXi() = 0;
    // Show the electronic invoice of the state dictionary the row was given.
    virtual void faPiaoXinXiCell(TLDDXQ_FaPiaoXinXiCell& cell, UIControl& sender) = 0;
};

// The invoice row of the older order detail: type, head, content (at most two lines high, holding the whole
// text) and mailing address, and "查看发票" for an order whose electronic invoice can be shown. Keeps its views
// and lays them out again at each configuration; lines that do not apply get empty frames. The modify control
// is never placed, so it stays unseen.
class TLDDXQ_FaPiaoXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_FaPiaoXinXiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; the state dictionary ({"state", "invoiceUrl"}) is null when the invoice cannot be shown.
    void faPiaoXinXiCell(double height, const Ref<TLDDXQ_JBXX_InvoiceInfoModel>& model, const Json& stateDict);
    void xiuGaiBtn(TLBButton& sender);
    void btnClickShowInvoice(TLBButton& sender);

    Ref<UIView> view_Bg;
    Ref<UIView> view_HuiSe;
    Ref<UIImageView> imgv_Shang;
    Ref<UIImageView> imgv_Xia;
    Ref<TLBButton> btn_XiuGai;
    Ref<TLBLabel> lab_XiuGai;
    Ref<TLBLabel> lab_Type;
    Ref<TLBLabel> lab_TypeBT;
    Ref<TLBLabel> lab_Head;
    Ref<TLBLabel> lab_HeadBT;
    Ref<TLBLabel> lab_Content;
    Ref<TLBLabel> lab_ContentBT;
    Ref<TLBLabel> lab_ShippingAddress;
    Ref<TLBLabel> lab_ShippingAddressBT;
    Ref<TLBButton> btnShowInvoice;
    WeakRef<TLDDXQ_FaPiaoXinXiCellDelegate> delegate;
    // "Y" when the order may still be modified; the row shows nothing for it.
    std::string strShowXiuGaiBtn;
};
