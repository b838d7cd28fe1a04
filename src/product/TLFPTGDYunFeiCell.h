#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

// The "运费" row: the freight text with a detail icon, unless the goods ship free.
class TLFPTGDYunFeiCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDYunFeiCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDYunFeiData; written on every call.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // rowHeight, whatever the data.
    static constexpr double rowHeight = 40;

    Ref<TLBLabel> labFee_;
    Ref<TLBImageView> imgvDetail_;
};

// The body of the freight pop-up: where the goods go ("送至: …") and the freight explanation.
class TLFPTGDYunFeiDetailView : public UIView {
    TULO_OBJECT(TLFPTGDYunFeiDetailView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLAddressModel>& addressModel,
        const Ref<TLMPTGDYunFeiData>& yunFeiModel);

    // The address line: the level names joined by "＞", a municipality's repeated city left out; "暂无地址"
    // without an address.
    static std::string addressText(const TLAddressModel* address);
};
