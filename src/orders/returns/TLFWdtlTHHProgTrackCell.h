#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/AttributedLinkLabel.h"

class TLBImageView;
class TLBLabel;
class TLFWdtlTHHProgressDetailVC;
class TLMWdtlTHHProgHistory;

// One step of the progress history on a time line: the first step green with a large dot, the others grey. A
// mobile number in the description is a link that dials after the system's prompt.
class TLFWdtlTHHProgTrackCell : public SBTableViewCell, public AttributedLinkLabelDelegate {
    TULO_OBJECT(TLFWdtlTHHProgTrackCell, SBTableViewCell)
public:
    static double getCellHeightWithModel(const TLMWdtlTHHProgHistory* model);
    // The width of the time column.
    static double timeWidth();
    // The description's height: within its width and 100 points, at least one 12-point line.
    static double descriptionHeight(const std::string& text);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelHistory(const Ref<TLMWdtlTHHProgHistory>& model);
    void updateViews();
    void attributedLabelDidSelectLinkWithURL(AttributedLinkLabel&, const std::string& url) override;

    Ref<TLMWdtlTHHProgHistory> modelHistory;
    bool isFirstCell { false };
    bool isHaveOneCell { false };
    bool isLastCell { false };
    WeakRef<TLFWdtlTHHProgressDetailVC> superVC;
    Ref<TLBImageView> imgvLine;
    Ref<TLBImageView> imgvCircle;
    Ref<TLBLabel> labTime;
    Ref<AttributedLinkLabel> labTrack;
};
