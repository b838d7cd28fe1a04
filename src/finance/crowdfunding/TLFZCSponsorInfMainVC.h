#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBScrollView.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMZCSponsorInfModel;
class TLRZCSponsorInfRequest;

// One count of the sponsor page: the number above its caption. Display only.
class TLCZCSponsorInfButton : public TLBButton {
    TULO_OBJECT(TLCZCSponsorInfButton, TLBButton)
public:
    void initWithFrame(const CGRect& frame, double topOrDownInterval, double middleInterval);

    Ref<UILabel> labNum;
    Ref<UILabel> labName;
    long enumBtnIndex { 0 }; // 0 launched, 1 supports, 2 follows.
};

// The sponsor page's content: the red header with logo and name, the three counts and the description with the
// contact lines.
class TLCZCSponsorInfCustomView : public TLBScrollView {
    TULO_OBJECT(TLCZCSponsorInfCustomView, TLBScrollView)
public:
    void initWithFrame(const CGRect& frame) override;
    static Ref<UIView> backCustomViewWithframe(const CGRect& frame, const Ref<UIColor>& color);
    void zcsponsorInfoReloadDataWithModel(const Ref<TLMZCSponsorInfModel>& model);

    Ref<TLBImageView> imgvFqrHead_;
    Ref<TLBLabel> labFqrHeadName_;
    Ref<TLBLabel> labFqrDetail_;
    Ref<TLCZCSponsorInfButton> btnFaQ_;
    Ref<TLCZCSponsorInfButton> btnZhiC_;
    Ref<TLCZCSponsorInfButton> btnGuanZ_;

private:
    void createZCSponsorInfHeaderView();
    void createZCSponsorInfThreeItems();
};

// "发起人": a crowdfunding project's sponsor, loaded by its company number. Main thread.
class TLFZCSponsorInfMainVC : public SBViewController {
    TULO_OBJECT(TLFZCSponsorInfMainVC, SBViewController)
public:
    ~TLFZCSponsorInfMainVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void req_ZCSponsorInfo_URL();
    void reqSucc_URL_ZCSponsorInfo();
    void reqFail_URL_ZCSponsorInfo();
    void btnClickBack(UIControl& sender);

    std::string strCompanyNo;
    Ref<TLCZCSponsorInfCustomView> scrvMain;
    Ref<TLRZCSponsorInfRequest> reqZCSponsorInfo;
};
