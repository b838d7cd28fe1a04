#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLMMCHuaFeiOrderDetaiGIItemlModel;
class TLMMCHuaFeiOrderDetailModel;
class UIImageView;

// One of the three information sections of a phone-credit order detail, by the index path's section: 0 the order
// and what was topped up, 1 the pay type, 2 the amounts and the order time. Labels a section does not use keep a
// zero frame.
class TLFMCHuaFeiOrderDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLFMCHuaFeiOrderDetailCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLMMCHuaFeiOrderDetailModel>& model);
    // "yyyy-MM-dd HH:mm:ss" of the whole second, in the device's time zone.
    static std::string orderTimeText(long long milliseconds);

    Ref<TLMMCHuaFeiOrderDetailModel> model;
    Ref<TLBLabel> labBianHao;
    Ref<TLBLabel> labStatus;
    Ref<TLBLabel> labTel;
    Ref<TLBLabel> labGuiShuDi;
    Ref<TLBLabel> labMoney;
    Ref<TLBLabel> labPayType;
    Ref<TLBLabel> labPayTypeName;
    Ref<TLBLabel> labFukuan;
    Ref<TLBLabel> labZongEr;
    Ref<TLBLabel> labZongErZhi;
    Ref<TLBLabel> labYouHuiQuan;
    Ref<TLBLabel> labYouHuiQuanZhi;
    Ref<TLBLabel> labActivity;
    Ref<TLBLabel> labActivityV;
    Ref<TLBLabel> labShiFu;
    Ref<TLBLabel> labTime;

protected:
    // Section 0's three goods lines and the height of the separator above them.
    struct GoodsLines {
        std::string number;
        std::string second;
        std::string third;
        double separatorHeight;
    };
    virtual GoodsLines goodsLines(const TLMMCHuaFeiOrderDetaiGIItemlModel& goods) const;

private:
    void addSeparator(double y, double height);
    void layOutGoods(const TLMMCHuaFeiOrderDetailModel& detail);
    void layOutOrder(const TLMMCHuaFeiOrderDetailModel& detail);
    void layOutPayType(const TLMMCHuaFeiOrderDetailModel& detail);
    void layOutPayment(const TLMMCHuaFeiOrderDetailModel& detail);
    std::vector<Ref<UIView>> _separators;
};

// The data order's twin: the number, "流量面值" and "有效时间" in section 0.
class TLFMCLiuLiangOrderDetailCell final : public TLFMCHuaFeiOrderDetailCell {
    TULO_OBJECT(TLFMCLiuLiangOrderDetailCell, TLFMCHuaFeiOrderDetailCell)
public:
    Ref<TLBLabel> labMianZhi() const { return labGuiShuDi; }
    Ref<TLBLabel> labYouXiao() const { return labMoney; }

protected:
    GoodsLines goodsLines(const TLMMCHuaFeiOrderDetaiGIItemlModel& goods) const override;
};

// Hears the pay bar's button.
class TLDMCHuaFeiPayOrderDetailDelegate {
public:
    virtual ~TLDMCHuaFeiPayOrderDetailDelegate() = default;
    virtual void tldOpMCHuaFeiPayOrderDetailDelegate(UIControl&) { }
};

class TLDMCLiuLiangPayOrderDetailDelegate {
public:
    virtual ~TLDMCLiuLiangPayOrderDetailDelegate() = default;
    virtual void tldOpMCLiuLiangPayOrderDetailDelegate(UIControl&) { }
};

// The order detail's bottom bar with its one action: "立即支付" (state 1), "再次购买" (2, 3, 4, 6), nothing at all
// (5), or an untitled button (any other state).
class TLFMCHuaFeiOrderDetailPayView : public UIView {
    TULO_OBJECT(TLFMCHuaFeiOrderDetailPayView, UIView)
public:
    void initView();
    void setModel(const Ref<TLMMCHuaFeiOrderDetailModel>& model);
    void btnClickPay(UIControl& sender);

    Ref<TLMMCHuaFeiOrderDetailModel> model;
    WeakRef<TLDMCHuaFeiPayOrderDetailDelegate> delegate;
    Ref<UIImageView> imgvPay;
    Ref<TLBButton> btnPay;

protected:
    virtual void tellDelegate(UIControl& sender);
};

class TLFMCLiuLiangOrderDetailPayView final : public TLFMCHuaFeiOrderDetailPayView {
    TULO_OBJECT(TLFMCLiuLiangOrderDetailPayView, TLFMCHuaFeiOrderDetailPayView)
public:
    WeakRef<TLDMCLiuLiangPayOrderDetailDelegate> liuLiangDelegate;

protected:
    void tellDelegate(UIControl& sender) override;
};

// "联系客服" under a phone-credit order detail; the button can be switched off or hidden once the service's
// state is known.
class TLCMCOnlineCallCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCOnlineCallCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void btnCallClick(UIControl& sender);
    void setIsEnable(bool enable);
    void setIsHidden(bool hidden);

    Ref<TLBButton> btnCall;
    std::function<void(UIControl&)> blockBtnCallClick;
    bool isEnable { true };
    bool isHidden { false };
};
