#pragma once

#include "src/payment/TLCCashierGSYJCell.h"
#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLLsitLabel;
class TLSYTOrderSuccessModel;
class TLSYTPayListModel;
class UIImageView;
class UILabel;

// The cells of the order success and pay list page. Each sizes itself when given its model (its frame's height);
// the same model again changes nothing. Main thread.

// The server's messages, the amount and, for a pick-up order, the pay way.
class TLSYTOrderHeaderCell : public SBTableViewCell {
    TULO_OBJECT(TLSYTOrderHeaderCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLSYTOrderSuccessModel>& model);
    const Ref<TLSYTOrderSuccessModel>& model() const { return _model; }

    Ref<UILabel> labOrderSubmitMes() const { return _labOrderSubmitMes.lock(); }
    Ref<UILabel> labPayOrderMes() const { return _labPayOrderMes.lock(); }
    Ref<UILabel> labPayAmount() const { return _labPayAmount.lock(); }
    Ref<UILabel> labPayWayDesc() const { return _labPayWayDesc.lock(); }
    Ref<UIView> viewPayAmount() const { return _viewPayAmount.lock(); }
    Ref<UIView> viewPayWayDesc() const { return _viewPayWayDesc.lock(); }
    // The order's picture: a tick, or a cancelled order's cross once the store closed it.
    Ref<UIImageView> imgvOrder() const { return _imgvOrder.lock(); }
    // The height of one 15-point line.
    double fltHeigth { 0 };

private:
    Ref<TLSYTOrderSuccessModel> _model;
    bool _hasModel { false };
    WeakRef<UIImageView> _imgvOrder;
    WeakRef<UILabel> _labOrderSubmitMes;
    WeakRef<UILabel> _labPayOrderMes;
    WeakRef<UILabel> _labPayAmount;
    WeakRef<UILabel> _labPayWayDesc;
    WeakRef<UIView> _viewPayAmount;
    WeakRef<UIView> _viewPayWayDesc;
};

// One pay channel: its icon, name and the server's description or the channel's default text; 55 points high.
class TLSYTOrderPayListCell : public SBTableViewCell {
    TULO_OBJECT(TLSYTOrderPayListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLSYTPayListModel>& model);
    const Ref<TLSYTPayListModel>& model() const { return _model; }

    Ref<UIImageView> imgvPayHeader() const { return _imgvPayHeader.lock(); }
    Ref<UILabel> labPayName() const { return _labPayName.lock(); }
    Ref<UILabel> labPayActivityDes() const { return _labPayActivityDes.lock(); }

private:
    Ref<TLSYTPayListModel> _model;
    bool _hasModel { false };
    WeakRef<UIImageView> _imgvPayHeader;
    WeakRef<UILabel> _labPayName;
    WeakRef<UILabel> _labPayActivityDes;
};

// How to pay by bank counter transfer or post-office remittance, with the reply's account lines.
class TLFSYTHuiKuanCell : public TLCCashierGSYJCell {
    TULO_OBJECT(TLFSYTHuiKuanCell, TLCCashierGSYJCell)
public:
    void setModel(const Ref<TLSYTOrderSuccessModel>& model);

private:
    Ref<TLSYTOrderSuccessModel> _replyModel;
    bool _hasReplyModel { false };
};

// Pay type "4": a transfer to the company account at a bank counter.
class TLFSYTGongSiHuiKuanCell : public TLFSYTHuiKuanCell {
    TULO_OBJECT(TLFSYTGongSiHuiKuanCell, TLFSYTHuiKuanCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
};

// Pay type "5": a post-office remittance.
class TLFSYTYouJuHuiKuanCell : public TLFSYTHuiKuanCell {
    TULO_OBJECT(TLFSYTYouJuHuiKuanCell, TLFSYTHuiKuanCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
};

// The pick-up store of a pay type "3" order, or the reply's note when it has none.
class TLSYTStroeTakeselfCell : public SBTableViewCell {
    TULO_OBJECT(TLSYTStroeTakeselfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLSYTOrderSuccessModel>& model);

    Ref<TLLsitLabel> labStoreList() const { return _labStoreList.lock(); }
    Ref<UILabel> labBottomMes() const { return _labBottomMes.lock(); }

private:
    Ref<TLSYTOrderSuccessModel> _model;
    bool _hasModel { false };
    WeakRef<TLLsitLabel> _labStoreList;
    WeakRef<UILabel> _labBottomMes;
};
