#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include <functional>
#include <string>

class UIControl;
class UIGestureRecognizer;

// The section header of one shop of the cart: the shop's tick, its name with a link arrow, the coupon button
// and, above the first shop of a guest, the login banner; an empty cart of a guest shows the banner alone.
// Every tap leaves as an event. Main thread.
class TLCSCHomeCellHeaderView : public TLBView {
    TULO_OBJECT(TLCSCHomeCellHeaderView, TLBView)
public:
    static constexpr long shopBarTagBase = 22222;
    static constexpr long fullSeparatorTag = 101010;
    static constexpr long shortSeparatorTag = 101011;

    // Points: 50 high for section 0, 60 (with a 10-point gap above) for the others.
    void initHeaderView(unsigned long section);
    void setupPuTongShoppingCartCellHeaderViewWithStatus(
        bool isCartEmpty, bool isLoggedIn, long section, bool isEditing, bool isAllSelected, bool isManualChoice);
    void imageViewBackgroundAccrodingStatus();
    bool isKdpPromotion() const;

    void allSelectedBtn(UIControl& sender);
    void tapGestureGoToShop(UIGestureRecognizer& recognizer);
    void btnClickLingQuan(UIControl& sender);
    void loginBtnClicked(UIControl& sender);

    Ref<TLMSCShopInfoModel> modelSCShopInfo;
    long section { 0 };
    bool isEditing { false };
    bool isManualChoice { false };

    // Events; an unset block does nothing. Kind 1 opens the web page given as target, kind 0 the shop's home.
    std::function<void(long kind, const std::string& target, const std::string& shopName)> blockTapGestureGoToShop;
    std::function<void(const std::string& shopId)> blockLingQuan;
    std::function<void(const std::string& paramsJson, long section, bool isSelected, bool isHaiWaiGou)>
        blockAllSelected;
    std::function<void(long section, bool isSelected, bool isHaiWaiGou)> blockAllSelectedForEditing;
    std::function<void()> blockPushLoginView;

    Ref<TLBButton> btnLingQuan;
    Ref<TLBImageView> imgvSelectedBg;
    Ref<TLBButton> btnSelectedAll;
    Ref<TLBLabel> labShopName;
    Ref<TLBImageView> imgvArrow;

    const Ref<TLBView>& viewBg() const { return viewBg_; }
    const Ref<TLBView>& viewWeiDengLu() const { return viewWeiDengLu_; }

private:
    void addLoginButtonInView(const Ref<UIView>& view);
    void addSelectedButtonOfAllProductOfDianPuInView(const Ref<UIView>& view);
    void addDianPuNameAndTotalAmountInView(const Ref<UIView>& view);
    void addSeparator();

    Ref<TLBView> viewBg_;
    Ref<TLBView> viewWeiDengLu_;
};
