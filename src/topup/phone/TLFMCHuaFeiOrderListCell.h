#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMMCHuaFeiOrderListArrayModel;
class UIControl;

// Hears the card's button ("立即支付" or "再次购买"), with the card's index path.
class TLDMCHuaFeiOrderlistDelegate {
public:
    virtual ~TLDMCHuaFeiOrderlistDelegate() = default;
    virtual void tldReHuaFeiDelegate(const NSIndexPath&) { }
};

class TLDMCLiuLiangOrderlistDelegate {
public:
    virtual ~TLDMCLiuLiangOrderlistDelegate() = default;
    virtual void tldReLiuLiangDelegate(const NSIndexPath&) { }
};

// The card of one phone-credit order: title and state, the icon, what was topped up and for which number, the
// amount, and the state's button. A card shows only what its own order gives.
class TLFMCHuaFeiOrderListCell : public SBTableViewCell {
    TULO_OBJECT(TLFMCHuaFeiOrderListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLMMCHuaFeiOrderListArrayModel>& model);
    void btnClick(UIControl& sender);

    // The order's "osum" read: "bandnm" followed by "catenm", and "pn"; text that is no JSON object gives "".
    static std::string descriptionOf(const std::string& osum);
    static std::string phoneOf(const std::string& osum);

    Ref<TLMMCHuaFeiOrderListArrayModel> model;
    WeakRef<TLDMCHuaFeiOrderlistDelegate> delegate;
    Ref<TLBLabel> labHuaFei;
    Ref<TLBLabel> labStatus;
    Ref<TLBLabel> labDesc;
    Ref<TLBLabel> labTelNum;
    Ref<TLBLabel> labMoney;
    Ref<TLBButton> btnHuaFei;
    Ref<TLBImageView> imgVTuPian;

protected:
    virtual std::string cardTitle() const { return "话费充值"; }
    virtual void tellDelegate();
};

// The data orders' card: titled "流量充值", it tells its own delegate.
class TLFMCLiuLiangOrderListCell final : public TLFMCHuaFeiOrderListCell {
    TULO_OBJECT(TLFMCLiuLiangOrderListCell, TLFMCHuaFeiOrderListCell)
public:
    WeakRef<TLDMCLiuLiangOrderlistDelegate> liuLiangDelegate;

protected:
    std::string cardTitle() const override { return "流量充值"; }
    void tellDelegate() override;
};
