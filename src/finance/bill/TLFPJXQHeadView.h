#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBLabel;
class TLFPJXQYanZhengModel;
class TLFPJXiangQingModel;
class UIImageView;
class UILabel;

// The red head of a bill product's detail: yield with the product's tags, the amount open for investment and the
// term, over a white strip with the share sold and the issue total. 211 high.
class TLFPJXQHeadView : public UIView {
    TULO_OBJECT(TLFPJXQHeadView, UIView)
public:
    static double getHeadViewH() { return 211; }

    void initHeadView();
    void setViewContent(const Ref<TLFPJXiangQingModel>& model);
    // The amount open and the share sold after a verification; nothing for no answer.
    void setPartContentValue(const Ref<TLFPJXQYanZhengModel>& answer);
    // Every tag that still fits the strip, in order; one too wide is skipped and a later narrower one shown.
    void setPJTagViewWithArray(const Json& tags);

    Ref<UIView> viewPJTag;
    Ref<TLBLabel> labShouYiLv;
    Ref<TLBLabel> labKeGouJinE;
    Ref<TLBLabel> labQiXian;
    Ref<UIView> viewHeadFooter;
    Ref<UIImageView> imgvLabelLine;
    Ref<TLBLabel> labShouYiLvValue;
    Ref<TLBLabel> labKeGouJinEValue;
    Ref<TLBLabel> labQiXianValue;
    Ref<TLBLabel> labYiShou;
    Ref<TLBLabel> labZongE;
    Ref<UIView> viewLine;

private:
    void showAmount(const std::string& amount, const std::string& unit);
    void showSold(const std::string& sold, const std::string& unit, double x);
};
