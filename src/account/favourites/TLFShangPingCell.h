#pragma once

#include "src/account/favourites/TLFShouCangCell.h"

#include <functional>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLFlagView;
class TLMShouCangShangPinModel;
class UIControl;
class UIGestureRecognizer;

// A row of the favourite goods (130 points high): picture, name with the "自营" flag for the store's own goods,
// price with a channel badge, the amount saved since it was kept, its strongest spend promotion, off-shelf and
// out-of-stock marks, "看相似" and the add-to-cart button. Outside edit mode a tap on the card opens the product;
// in edit mode every tap toggles the selection. Main thread.
class TLFShangPingCell : public TLFShouCangCell {
    TULO_OBJECT(TLFShangPingCell, TLFShouCangCell)
public:
    static constexpr double rowHeight = 130;
    // The goods picture and its centre in the list's coordinates.
    using AddToCart = std::function<void(const Ref<UIImage>& picture, CGPoint centre)>;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initMainView();
    // Keeps only a favourite goods model; anything else leaves the current one.
    void setModel(const Ref<SBModel>& newModel) override;
    Ref<TLMShouCangShangPinModel> goodsModel() const;
    void refreshData() override;

    void gestapTouchShangPing(UIGestureRecognizer& gesture);
    void gestapTouchSelect(UIGestureRecognizer& gesture);
    void btnClickSimilar(UIControl& sender);
    void btnClick(UIControl& sender);

    Ref<UIView> viewSelectBack;
    Ref<TLBImageView> imgvSelect;
    Ref<TLBImageView> imgvProductImage;
    Ref<TLBImageView> imgvNotSale;
    Ref<TLFlagView> imgZiying;
    Ref<TLBLabel> labProductName;
    Ref<TLBLabel> labProductPrice;
    Ref<TLBImageView> imgvProductType;
    Ref<TLBLabel> labReducePrice;
    Ref<TLBLabel> labPromptInfo;
    Ref<TLBButton> btnSimilar;
    Ref<TLBButton> btnAdd;
    AddToCart addToGouWuChe;

private:
    void refreshBadge(const TLMShouCangShangPinModel& goods);
    void refreshSavedAmount(const TLMShouCangShangPinModel& goods);
    void refreshPromotion(const TLMShouCangShangPinModel& goods);
    // Where the add-to-cart button stands when it is shown, left of the similar-goods button.
    CGRect addButtonFrame() const;
};
