#pragma once

#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMQHDetail;
class UIScrollView;

// The SKU sheet of the QianHe detail: the product's icon, text and amount, the SKU picker of the finance plug-in
// and a deposit button. A SKU choice asks the screen to reload its detail, which comes back through
// setModQHGoodInf. Main thread.
class TLCQHPopView : public TLCActionSheet {
    TULO_OBJECT(TLCQHPopView, TLCActionSheet)
public:
    // The detail screen, kept weakly.
    void initWithSuperVC(const Ref<NSObject>& vc);
    void setModQHGoodInf(const Ref<TLMQHDetail>& detail);
    void setStrPrice(const std::string& price);
    void setMdicSku(const Json& skuDictionary);
    void btnQHSkuMoreTouZi(UIControl& sender);
    // What the picker reports: the current SKU id (nothing or empty while none is complete), the values chosen so
    // far, the attribute still to choose and its new height in points. While no SKU is complete the screen's 已选
    // shows the values chosen so far.
    void skuChosen(
        const std::optional<std::string>& skuId, const std::string& values, const std::string& missing, double height);

    Ref<TLMQHDetail> modQHGoodInf;
    std::string strPrice;
    Ref<TLBImageView> imgIcon;
    Ref<TLBLabel> labPrice;
    Ref<UIScrollView> viewScrol;
    Ref<UIView> viewSKU;
    Ref<TLBButton> btnQHBuy;
    WeakRef<NSObject> vcSuper;
    Json mdicSku;
    // Nothing until the picker first reports.
    std::optional<std::string> strMsgInf;
};
