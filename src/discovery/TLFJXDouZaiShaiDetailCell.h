#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMJXDouZaiShaiDetailData;
class TLMJXDouZaiShaiDetailFrame;

// One reply under a shared-order post. The avatar is a picture of the app, not of the replier: its own for a
// reply written here, else one of two pictures by the row's parity. Main thread.
class TLFJXDouZaiShaiDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLFJXDouZaiShaiDetailCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "JingXiDouZaiShaiDetailCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Set the row (setIndexPath) first: the avatar follows it.
    void setModelFrame(const Ref<TLMJXDouZaiShaiDetailFrame>& frame);
    const Ref<TLMJXDouZaiShaiDetailFrame>& modelFrame() const { return _modelFrame; }

    Ref<TLMJXDouZaiShaiDetailData> modelDZSDetailData;
    std::string strImgName;
    Ref<UIImageView> imgvUser;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labTime;
    Ref<TLBLabel> labContent;

private:
    Ref<TLMJXDouZaiShaiDetailFrame> _modelFrame;
};
