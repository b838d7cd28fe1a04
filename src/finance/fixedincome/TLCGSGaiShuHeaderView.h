#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBLabel;
class TLMGSTouZiInfoModel;
class TLMGuShouGaiShuModel;
class UIImageView;

// The red head of a product overview: yield, amount and term with up to two tags, and in the sale phase a white
// footer with the amount sold and the total. The bill family's head differs only in its states and captions.
class TLCGSGaiShuHeaderView : public UIView {
    TULO_OBJECT(TLCGSGaiShuHeaderView, UIView)
public:
    static constexpr double bodyHeight = 166;
    static constexpr double footerHeight = 45;

    // The states in which the head shows its sold/total footer (and the table hides its count rows).
    static bool isSalePhase(const std::string& packageStat);
    // The states whose amount caption reads "可投金额" with the amount left; others show "项目总额".
    static bool showsAmountLeft(const std::string& packageStat);

    void initHeadViewWithModel(const Ref<TLMGuShouGaiShuModel>& model);
    void initHeadViewWithFooter();
    void setViewContent(const Ref<TLMGuShouGaiShuModel>& model);
    // At most two tags, stopping at the first empty one and at the first that no longer fits.
    void setPJTagViewWithArray(const Json& tags);
    // The amounts after a buy check; nothing for no answer.
    void setPartContentValue(const Ref<TLMGSTouZiInfoModel>& answer);

    Ref<UIView> viewP2PTag;
    Ref<TLBLabel> labShouYiLv;
    Ref<TLBLabel> labKeTouJinE;
    Ref<TLBLabel> labQiXian;
    Ref<UIView> viewHeadFooter;
    Ref<UIImageView> imgvLabelLine;
    Ref<TLBLabel> labShouYiLvValue;
    Ref<TLBLabel> labKeTouJinEValue;
    Ref<TLBLabel> labQiXianValue;
    Ref<TLBLabel> labJinDu;
    Ref<TLBLabel> labZongE;
    Ref<UIView> viewLine;

private:
    void showSold(const std::string& sold, const std::string& unit);
    void showAmount(const std::string& amount, const std::string& unit);
};
