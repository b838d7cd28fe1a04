#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

class TLStarView;

// The tariff row of overseas goods: the tariff text and a "more" icon after it. Height 36.
class TLFPTGDShuiFeiCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDShuiFeiCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDHWGShuiFei.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override;

    Ref<TLBLabel> labShuiFei_;
    Ref<UIImageView> imgvDetail_;
};

// The smart-buy row: one line naming the cheaper offers elsewhere. Height 36.
class TLFPTGDCongMingGouCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDCongMingGouCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDSmartBuyList.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override;

    Ref<TLBLabel> labCongMingGouDes_;
};

// The "送至" row: the preferred delivery area, then the stock state (red), shipping and freight.
class TLFPTGDSongZhiCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDSongZhiCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDSongZhiData; the area and the login state are read again on every call.
    void handleData(const Ref<NSObject>& data) override;
    // The delivery text's height + 45.
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    // The same height from the data alone, so that the page can size the row before it makes the cell.
    static double heightWithModel(const Ref<NSObject>& data);
    static std::string strPeiSongInfoWithModel(const TLMPTGDSongZhiData& data);

    Ref<TLBLabel> labAddress_;
    Ref<TLBLabel> labPeiSong_;
};

// The shop row of a marketplace seller: logo, name, stars, "进店逛逛" (tap 0), heat, goods count and scores.
class TLFPTGDShopInfoCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDShopInfoCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGDBbcShopInfo; the object already shown is not laid out again.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // rowHeight, whatever the data.
    static constexpr double rowHeight = 121;
    void btnJinDianClicked(UIControl& sender);

    Ref<TLBImageView> imgvShopLogo_;
    Ref<TLBLabel> labShopName_;
    Ref<TLStarView> starView_;
    Ref<TLBButton> btnJinDian_;
    Ref<TLBLabel> labHot_;
    Ref<TLBLabel> labTotalNum_;
    Ref<TLBLabel> labGoodsDesc_;
    Ref<TLBLabel> labFuWu_;
    Ref<TLBLabel> labSendSpeed_;
};
