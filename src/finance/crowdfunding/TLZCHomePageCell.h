#pragma once

#include "src/finance/crowdfunding/TLFZCHomePageBaseCell.h"

class TLBImageView;
class TLBLabel;
class TLFZCListMapView;
class TLZCHPPageListModel;
class TLZCHPShowMsgModel;
class UIButton;
class UIControl;
class UIImageView;

// A crowdfunding project card of the search list: the picture with the hot badge ("020") and the follower badge,
// the short name, the cities button with its bubble, and the three figures (progress, amount raised, time left)
// with their captions, all as the server words them. The bubble's state lives in the project, so a reused card
// shows it open again while it is open. Laid out for the list's width (screen width − 30). Main thread.
class TLZCHomePageCell : public TLFZCHomePageBaseCell {
    TULO_OBJECT(TLZCHomePageCell, TLFZCHomePageBaseCell)
public:
    ~TLZCHomePageCell() override;

    void initSubviews() override;
    void setModelPageList(const Ref<TLZCHPPageListModel>& model);
    void setSubViewsValue();
    void layoutSubviews() override;
    void btnMapClick(UIControl& sender);
    void showViewMap(bool show);
    // The width the card lays itself out for.
    virtual double layoutWidth() const;

    Ref<TLZCHPPageListModel> modelPageList;
    Ref<TLZCHPShowMsgModel> modelShowMsg;
    Ref<TLBImageView> imgv;
    Ref<TLBImageView> imgvHot;
    Ref<TLBLabel> labName;
    Ref<UIButton> btnMap;
    Ref<UIView> viewDivider;
    Ref<UIImageView> imgvNotice;
    Ref<TLBLabel> labNoticeNum;
    Ref<TLBLabel> labNotice;
    Ref<TLBLabel> labSupNumber;
    Ref<TLBLabel> labRaiseNumber;
    Ref<TLBLabel> labLeftDays;
    Ref<TLBLabel> labSupport;
    Ref<TLBLabel> labRaise;
    Ref<TLBLabel> labLeft;
    Ref<TLFZCListMapView> viewMap;
};

// The card of the crowdfunding home, as wide as the screen.
class TLZCNewHomePageCell : public TLZCHomePageCell {
    TULO_OBJECT(TLZCNewHomePageCell, TLZCHomePageCell)
public:
    void setContent(const Ref<NSObject>& model) override;
    double layoutWidth() const override;
};
