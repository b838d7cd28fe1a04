#pragma once

#include "src/account/favourites/TLFShouCangCell.h"

class TLBImageView;
class TLBLabel;
class TLBView;
class TLMShouCangDianPuModel;
class UIGestureRecognizer;

// A row of the favourite shops ((W − 62) / 3 + 70 points high): a header with logo, name and arrow that opens the
// shop, and up to three of its goods with their prices. A shop that is not open is grey, stamped closed and opens
// nothing. In edit mode every tap toggles the selection. Main thread.
class TLFDianPuCell : public TLFShouCangCell {
    TULO_OBJECT(TLFDianPuCell, TLFShouCangCell)
public:
    static constexpr long long firstGoodsPictureTag = 11111120;
    static constexpr long long firstGoodsPriceTag = 22221120;
    static constexpr const char* noGoodsText = "暂无推荐商品";

    // The side of a goods picture and the row's height, in points, for the screen's width.
    static double goodsSide();
    static double rowHeight();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initMainViews();
    // Keeps only a favourite shop model; anything else leaves the current one.
    void setModel(const Ref<SBModel>& newModel) override;
    Ref<TLMShouCangDianPuModel> shopModel() const;
    void refreshData() override;
    void refreshGood();
    void setEnableByIsEditing(bool editing, bool isOn);
    // A grey copy of the image; nullptr when none can be made.
    static Ref<UIImage> grayscale(const Ref<UIImage>& image);

    void gestapTouchSelect(UIGestureRecognizer& gesture);
    void gestapTouchDianPu(UIGestureRecognizer& gesture);
    void gestapTouchShangPing1(UIGestureRecognizer& gesture);
    void gestapTouchShangPing2(UIGestureRecognizer& gesture);
    void gestapTouchShangPing3(UIGestureRecognizer& gesture);

    Ref<UIView> viewSelectBack;
    Ref<TLBImageView> imgvSelect;
    Ref<TLBView> viewOfDianPu;
    Ref<TLBImageView> imgvDianPuLogo;
    Ref<TLBLabel> labDianPuName;
    Ref<TLBImageView> imgvJiantou;
    Ref<TLBImageView> imgvGood1;
    Ref<TLBImageView> imgvGood2;
    Ref<TLBImageView> imgvGood3;
    Ref<TLBLabel> labPrice1;
    Ref<TLBLabel> labPrice2;
    Ref<TLBLabel> labPrice3;
    Ref<TLBImageView> imgvDianPuClose;
    Ref<TLBView> viewNoRecommend;

private:
    // Loads the picture; once it arrives it turns grey when the shop shown then is not open.
    void loadPicture(const Ref<TLBImageView>& view, const std::string& url);
    bool isShopOpen() const;
    void openGoods(size_t slot);
    Ref<TLBImageView> goodsPicture(size_t slot) const;
    Ref<TLBLabel> goodsPrice(size_t slot) const;
};
