#pragma once

#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/foundation/SBModel.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;

// One bank the cashier accepts debit cards of.
class TLMBankOptionModel : public SBModel {
    TULO_OBJECT(TLMBankOptionModel, SBModel)
public:
    std::string bankCode;
    std::string bankName;
    std::string logoBigUrl;
    std::string logoSmallUrl;
};

// The banks, in display order.
class TLMSupportBankModel : public SBModel {
    TULO_OBJECT(TLMSupportBankModel, SBModel)
public:
    TLMSupportBankModel();
    std::vector<Ref<TLMBankOptionModel>> bankList;
};

// The cashier's list of the banks whose debit cards it takes. A reply whose signature does not hold keeps the
// earlier model and says "网络请求异常" in strFailReason.
class TLFSupportBankRequest : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLFSupportBankRequest, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strCashierCode;
    std::string strPayModel;
    Ref<TLMSupportBankModel> modelBanks;

protected:
    std::string path() const override;
    std::vector<std::string> pairs() const override;
};

// A bank's small logo and name.
class TLFYBPBankCardTypeCell : public SBTableViewCell {
    TULO_OBJECT(TLFYBPBankCardTypeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelBank(const Ref<TLMBankOptionModel>& bank);

    Ref<TLMBankOptionModel> modelBank;
    Ref<TLBImageView> imgvBankIcon;
    Ref<TLBLabel> labBankName;
};

// "支持储蓄卡类型": the banks the cashier takes debit cards of, for information only. Main thread.
class TLFYBPBankCardTypeVC : public SBViewController {
    TULO_OBJECT(TLFYBPBankCardTypeVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void req_URL_SupportBanks();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    std::string strCashierCode;
    std::string strOrderType;
    std::string strSiteAccount;
    std::string strPayModel;
    Ref<TLFSupportBankRequest> reqSupportBank;

private:
    std::vector<Ref<TLMBankOptionModel>> banks() const;
};
