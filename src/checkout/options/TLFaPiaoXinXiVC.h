#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <string>

class TLFSaveUnionInvoiceRequest;
class UIButton;
class UILabel;
class UITableViewCell;

// The older invoice screen ("发票信息") of the presale fill order. It works on the invoice information the fill order
// hands it (no invoice, an ordinary invoice, electronic or paper, with title and contents, or a VAT invoice with its
// mailing data) and saves the choice when the buyer leaves by the back button; it closes once the save has
// answered. Main thread.
class TLFaPiaoXinXiVC final : public SBViewController, public UITextFieldDelegate, public CustomPickerViewDelegate {
    TULO_OBJECT(TLFaPiaoXinXiVC, SBViewController)
public:
    // The sections of the table.
    enum Section : long {
        sectionNeed = 0,
        sectionType,
        sectionTitle,
        sectionMobile,
        sectionAptitude,
        sectionMailing,
        sectionContent,
        sectionVATContent,
        sectionCount
    };
    static constexpr double bubbleRoom = 184;

    TLFaPiaoXinXiVC();
    ~TLFaPiaoXinXiVC() override;

    void setInvoiceInfo(const Json& info) { invoiceInfo = info; }
    void setShouPiaoRenDianHuaStr(const std::string& mobile) { shouPiaoRenDianHuaStr = mobile; }
    void setIsFromYuShouTianXieDingDan(bool value) { isFromYuShouTianXieDingDan = value; }

    void viewDidLoad() override;
    // Reads the screen state from invoiceInfo.
    void readInvoiceInfo();
    bool isSectionShown(long section) const;
    bool isElectronic() const { return isSupportElecInvoice && isCheckedElecInvoice == 2; }
    std::string statementText() const;

    // Choices, by section and row.
    void chooseRow(long section, long row);
    void showContentPicker(long classIndex);
    void contentDropDown(UIControl& sender) { showContentPicker(static_cast<long>(sender.tag)); }
    void showElecInvoiceTip(UIControl& sender);
    void closeElecInvoiceTip(UIControl& sender);
    void btnBackClick(UIControl& sender);
    // The save's parameters; nothing, after the check's toast, when a check fails.
    std::optional<Json> saveParams();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return sectionCount; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 1; }
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& text) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    Json invoiceInfo = Json::object();
    std::string shouPiaoRenDianHuaStr;
    bool isFromYuShouTianXieDingDan { false };

    bool isAllowBuKaiFaPiao { false };
    bool isSupportVAT { false };
    bool isSupportElecInvoice { false };
    long isCheckedElecInvoice { -1 };
    long curPuTongFaPiaoTaiTouType { 0 };
    std::string geRenFaPiaoTaiTouStr;
    std::string gongSiFaPiaoTaiTouStr;
    std::string shouJianRenXingMingStr;
    std::string shouJianRenDianHuaStr;
    std::string shouJianRenDiZhiStr;
    long selectedInvoiceType { 0 };
    long lastSaveInvoiceType { 0 };
    bool isNeedFaPiao { true };
    Json puTongFaPiaoNeiRongArray = Json::array();
    Json zengZhiShuiFaPiaoNeiRongArray = Json::array();
    Json curPuTongFaPiaoNeiRongMArray = Json::array();
    long curPuTongFaPiaoNeiRongType { -1 };
    bool isOnlyShopInvoice { false };

    Ref<UILabel> statementLabel;
    Ref<CustomPickerView> pickerView;
    // The explanation of the electronic invoice, made at its first opening.
    Ref<UIView> tipView;
    Ref<UIView> tipBubble;
    Ref<UIButton> elecInvoiceLink;
    Ref<TLFSaveUnionInvoiceRequest> requestSave_;

private:
    void reload();
    void openTip(double linkLeft, double linkTop);
    void updateStatement();
    // The text field of a row: its field tag names what it edits.
    Ref<UITextField> rowField(UIView& host, long tag, const std::string& placeholder, const std::string& value);
};
