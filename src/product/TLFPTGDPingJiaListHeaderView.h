#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/Forward.h"

#include <functional>
#include <string>
#include <vector>

class TLMPTGDAppraiseGrade;

// The grade filter buttons of the review tab's header: one per filter, wrapping once to a second row when they
// do not fit beside the rate block. A tap on a filter other than the selected one selects it and reports its code.
class TLFPTGDPingJiaListHeaderBtnsView : public TLBView {
    TULO_OBJECT(TLFPTGDPingJiaListHeaderBtnsView, TLBView)
public:
    static constexpr long long buttonTagBase = 1608101618;
    using CodeHandler = std::function<void(const std::string& appGtype)>;

    // Lays the filters out (the selected code's button selected again) and answers the number of rows, which
    // never goes down once it is 2.
    long long setupBtnsWithAppraiseGradeArray(const std::vector<Ref<TLMPTGDAppraiseGrade>>& filters);
    Ref<TLBButton> createBtnWithFrame(CGRect frame, const std::string& caption, double restOfWidth);
    // The caption before the first "(" at 12 points, the rest at 11.
    static Ref<NSAttributedString> changeLabelWithText(const std::string& caption);
    void btnClick(UIControl& sender);
    void selectBtn(const Ref<TLBButton>& button, const std::string& code);
    // Selects the first filter's button with the code; nothing before any filter has arrived.
    void filteSeletedBtnWithAppGtype(const std::string& code);
    void viewBtnsSelectedHeaderSubBtnWithAppGtype(const std::string& code) { filteSeletedBtnWithAppGtype(code); }

    CodeHandler blockPingJiaListHeaderBtnClick;
    std::string appGtype { "0" };
    WeakRef<TLBButton> btnSelected;
    long long intLines { 1 };
    std::vector<Ref<TLMPTGDAppraiseGrade>> appraiseGradeArray;

private:
    // The width a caption's button takes, at least 50 points.
    static double buttonWidth(const std::string& caption);
};

// The review tab's table header: the grade filters on the left and, on the right, "好评度" over the good-review rate.
class TLFPTGDPingJiaListHeaderView : public TLBView {
    TULO_OBJECT(TLFPTGDPingJiaListHeaderView, TLBView)
public:
    static constexpr long long rateLabelTag = 1608101606;
    static constexpr double praiseWidth = 80; // Points.

    void init();
    // Answers the header's new frame: 54 high for one row of filters, 80 for two.
    CGRect setupAppraiseGradeArray(const std::vector<Ref<TLMPTGDAppraiseGrade>>& filters);
    // Shows the rate as received, "100" when it is empty.
    void setAppraiseSocg(const std::string& rate);
    void selectedHeaderSubBtnWithAppGtype(const std::string& code);
    // Everything before the first "%" at 23 points, the rest at 12.
    static Ref<NSAttributedString> changeLabelWithText(const std::string& text);

    std::vector<Ref<TLMPTGDAppraiseGrade>> appraiseGradeArray;
    std::string appraiseSocg;
    TLFPTGDPingJiaListHeaderBtnsView::CodeHandler blockPingJiaListHeaderBtnClick;
    Ref<TLFPTGDPingJiaListHeaderBtnsView> viewBtns;
    // The rate block, made on first use.
    Ref<TLBView> viewPraise();

private:
    void setupUI();
    Ref<TLBView> _viewPraise;
    Ref<TLBLabel> _labRate;
};
