#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <optional>
#include <vector>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLCLoopPageScrollView;
class TLFZCListMapView;
class TLProgressView;
class TLZCXQGradeInfo;
class TLZCXQInfoModel;
class UIButton;
class UIGestureRecognizer;
class UIImage;
class UIImageView;

class TLDGradeImgClickDelegate {
public:
    virtual ~TLDGradeImgClickDelegate() = default;
    virtual void tldReZCGradeReturnImgClick(const Ref<UIImage>& image) = 0;
};

// The project detail's focus pictures, with the hot badge ("020") and the follower bubble. Main thread.
class TLZCXQJiaoDianTuCell : public UITableViewCell {
    TULO_OBJECT(TLZCXQJiaoDianTuCell, UITableViewCell)
public:
    static double getCellHeight();

    void initView(std::function<void(long index)> pictureTapped);
    void refresh(const Json& pictures);
    void setCellContent(const Ref<TLZCXQInfoModel>& project);

    Ref<TLCLoopPageScrollView> loopScrollView;
    Ref<TLBImageView> imgvHot;
    Ref<UIImageView> imgvAttentionBg;
    Ref<TLBLabel> labAttentionValue;
    Ref<TLBLabel> labAttention;
};

// The project detail's description: name, description, state badge, progress, the three figures and the follow
// and like buttons, with the cities bubble under the location button. Main thread.
class TLZCXQMiaoShuCell : public UITableViewCell {
    TULO_OBJECT(TLZCXQMiaoShuCell, UITableViewCell)
public:
    static double getCellHeight(const Ref<TLZCXQInfoModel>& project);

    void initView(const TLBControlAction& attention, const TLBControlAction& zan);
    void setCellContent(const Ref<TLZCXQInfoModel>& project);
    void btnMapClick(UIControl& sender);

    Ref<TLBLabel> labName;
    Ref<UIButton> btnMap;
    Ref<UIImageView> imgvMore;
    Ref<TLBLabel> labMiaoShu;
    Ref<TLBLabel> labState;
    Ref<UIImageView> imgvStateFoot;
    Ref<TLBLabel> labFinishValue;
    Ref<TLProgressView> progressView;
    Ref<TLBLabel> labRenShuValue;
    Ref<TLBLabel> labRenshu;
    Ref<TLBLabel> labJineValue;
    Ref<TLBLabel> labJine;
    Ref<TLBLabel> labTimeValue;
    Ref<TLBLabel> labTime;
    Ref<UIButton> btnAttention;
    Ref<UIButton> btnDianZan;
    Ref<UIView> viewZCLine;
    Ref<UIView> viewCellFoot;
    Ref<UIView> imgvBtnLine;
    WeakRef<TLFZCListMapView> viewMap;
    std::string strSupportCity;
};

// One reward tier: title, quota, the support button by the project's state, the reward, its pictures and count,
// the sending time and the supporters line. Main thread.
class TLZCXQDangWeiCell : public UITableViewCell {
    TULO_OBJECT(TLZCXQDangWeiCell, UITableViewCell)
public:
    static double getCellHeight(const Ref<TLZCXQGradeInfo>& tier);
    // Full: no place left, or as many supporters as the quota.
    static bool isFull(const TLZCXQGradeInfo& tier);

    void initView(const TLBControlAction& support);
    void setDelegate(const WeakRef<TLDGradeImgClickDelegate>& delegate) { _delegate = delegate; }
    void setIndexPath(const NSIndexPath& path) { indexPath = path; }
    void setCellContent(const Ref<TLZCXQGradeInfo>& tier, const std::string& packageStat);
    void pictureTapped(UIGestureRecognizer& recognizer);

    std::optional<NSIndexPath> indexPath;
    Ref<TLBLabel> labDWName;
    Ref<TLBLabel> labDWLimitNum;
    Ref<TLBButton> btnDWZhiChi;
    Ref<TLBLabel> labDWMiaoShu;
    Ref<TLBImageView> imgvDWImg1;
    Ref<TLBImageView> imgvDWImg2;
    Ref<TLBLabel> labDWProductNum;
    Ref<TLBLabel> labDWYunSong;
    Ref<TLBLabel> labDWHuiBao;
    Ref<TLBLabel> labDWZhiChi;
    Ref<UIView> viewZCLine;

private:
    WeakRef<TLDGradeImgClickDelegate> _delegate;
};
