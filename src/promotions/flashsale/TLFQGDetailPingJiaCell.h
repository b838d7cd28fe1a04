#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMQGDetailFrame;
class TLMQGDetailPingJiaData;

// Row 3 of the rush-buy goods page: the review count, the good-review rate and the newest good review (always
// with the default avatar). Frames come from the page model. Main thread.
class TLFQGDetailPingJiaCell : public SBTableViewCell {
    TULO_OBJECT(TLFQGDetailPingJiaCell, SBTableViewCell)
public:
    static Ref<TLFQGDetailPingJiaCell> qgDetailPingJiaCellInTableView(UITableView& tableView);
    static std::string identifier() { return staticClassName(); }

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initSubViews();
    void setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame);
    void setSubViewsValue();

    Ref<TLMQGDetailFrame> modelDetailFrame;
    Ref<TLMQGDetailPingJiaData> modelPingJia;
    Ref<TLBLabel> labPingJiaNum;
    Ref<TLBLabel> labHaoPingDu;
    Ref<TLBImageView> imgvJianTou;
    Ref<UIView> viewContent;
    Ref<TLBImageView> imgvDiv;
    Ref<TLBImageView> imgvUser;
    Ref<TLBLabel> labUserName;
    Ref<TLBImageView> imgvUserGrade;
    Ref<TLBLabel> labUserContent;
};
