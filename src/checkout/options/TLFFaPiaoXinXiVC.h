#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

#include <optional>
#include <string>

class TLBLabel;
class TLBTextField;
class TLBTextView;
class TLFQueryUnionInvoiceV2Model;
class TLFQueryUnionInvoiceV2Request;
class TLFSaveUnionInvoiceV2Request;
class UIButton;
class UITableViewCell;

// The invoice screen ("发票信息") of the checkout: whether the order gets an invoice, its type, title, content and,
// by type, the recipient's mobile, the VAT mailing data or the invoice delivery address. Every choice lives in the
// records of the query's reply, which the table is rebuilt from; "确定" saves it in one request and pops. It hands
// nothing back: the fill order re-reads its checkout detail. Main thread.
class TLFFaPiaoXinXiVC final : public SBViewController, public UITextFieldDelegate, public UITextViewDelegate {
    TULO_OBJECT(TLFFaPiaoXinXiVC, SBViewController)
public:
    TLFFaPiaoXinXiVC();
    ~TLFFaPiaoXinXiVC() override;

    void setBusinessType(unsigned long type) { businessType = type; }
    unsigned long businessType { 0 };

    void viewDidLoad() override;
    void req_queryUnionInvoiceV2_URL();
    void initTableView();
    void initDiBuView();

    // The code of the selected invoice type; "N" when none is.
    std::string selectedType() const;
    bool isNoInvoiceChosen() const;
    bool isShopInvoice() const;

    // Choices.
    void faPiaoBtn(UIControl& sender);
    void faPiaoLeiXingBtn(UIControl& sender);
    void selectFPTaiTouBtn(UIControl& sender);
    void selectFPDZTaiTouBtn(UIControl& sender);
    void faPiaoNeiRongBtn(UIControl& sender);
    void modifyAddress(UIControl& sender);
    void submitOrderBtnClick(UIControl& sender);
    void btnBackClick(UIControl& sender);
    // The save's parameters; nothing, after the check's toast, when a check fails.
    std::optional<Json> saveParams();
    void req_saveUnionInvoiceV2_URL();

    std::optional<bool> textFieldShouldBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& text) override;
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    std::optional<bool> textView(UITextView&, NSRange, const std::string&) override { return true; }
    std::optional<bool> textViewShouldEndEditing(UITextView& textView) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Section drawers: each paints one row into the fresh cell for the row's height (points).
    void faPiaoXinXiView(UITableViewCell& cell, double height);
    void faPiaoLeiXingView(UITableViewCell& cell, double height);
    void faPiaoTaiTouView(UITableViewCell& cell, double height);
    void faPiaoZiZhiView(UITableViewCell& cell, double height);
    void shouPiaoPhoneView(UITableViewCell& cell, double height);
    void zengPiaoJiSongView(UITableViewCell& cell, double height);
    void faPiaoPeiSongView(UITableViewCell& cell, double height);
    void faPiaoNeiRongFirstView(UITableViewCell& cell, long row, double height);
    void faPiaoNeiRongSecondView(UITableViewCell& cell, long row, double height);
    void faPiaoShengMingView(UITableViewCell& cell, double height);
    double faPiaoLeiXingViewHeight() const;
    double faPiaoNeiRongViewHeight(long row) const;
    double faPiaoShengMingCellHeight() const;
    double faPiaoPeiSongCellHeight() const;
    std::string DZMTKAddressString() const;
    static CGSize sizeWithString(const std::string& text, double fontSize, double width);
    // The consignee's name as the delivery-address row shows it: cut with "..." when wider than "占位字符串...".
    static std::string shortenedName(const std::string& name, double fontSize);

    Ref<TLFQueryUnionInvoiceV2Model> modelQueryUnionInvoiceV2;
    // The invoice delivery address (business type 10); null when there is none.
    Json _dicAddress;
    Ref<TLFQueryUnionInvoiceV2Request> requestQueryUnionInvoiceV2_;
    Ref<TLFSaveUnionInvoiceV2Request> requestSaveUnionInvoiceV2_;
    Ref<TLBTextField> textfGeRen_, textfDanWei_, textfDZGeRen_, textfDZDanWei_, textfDZPhone_, textfSJName_,
        textfSJPhone_;
    Ref<TLBTextView> textfSJAddress_;
    Ref<UIButton> btnGeRen_, btnDanWei_, btnDZGeRen_, btnDZDanWei_;
    Ref<TLBLabel> _labName, _labMobile, _labAddress;

private:
    void reload();
    // The first invoice-type record of the code; nullptr without one.
    Json* typeRecord(std::string_view code, bool selectedOnly = false);
    const Json* selectedTypeRecord() const;
    void selectTitle(std::string_view typeCode, long long tag);
    std::string statementText() const;
    std::string typeNote() const;
    Ref<UIView> sectionFrame(UITableViewCell& cell, double height, const std::string& title);
    void optionButtons(UIView& host, const Json& records, double top, void (TLFFaPiaoXinXiVC::*action)(UIControl&),
        const std::function<Json(const Json&)>& parameters);
    void titleRecords(UIView& host, Json& type, bool isElectronic);
};
