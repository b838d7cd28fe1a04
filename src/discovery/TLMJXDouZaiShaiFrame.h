#pragma once

#include "src/foundation/SBModel.h"

#include "platform/ui/Geometry.h"

class TLMJXDouZaiShaiData;

// The layout of one shared-order post, computed once when the record is set (on the pipeline's worker queue for
// a reply): the feed's variant with the text cut to five lines and the detail's with the whole text. Rectangles
// of the avatar, name, time, divider, text and pictures are in the post's content area, those of the three
// buttons in its action bar; points.
class TLMJXDouZaiShaiFrame : public SBModel {
    TULO_OBJECT(TLMJXDouZaiShaiFrame, SBModel)
public:
    // The feed shows at most this many lines of a post's text.
    static constexpr int feedLines = 5;

    const Ref<TLMJXDouZaiShaiData>& modelData() const { return _modelData; }
    void setModelData(const Ref<TLMJXDouZaiShaiData>& record);

    CGRect rectView;
    CGRect rectToolBar;
    CGRect rectImgvUser;
    CGRect rectLabName;
    CGRect rectLabTime;
    CGRect rectViewDivider;
    CGRect rectLabContent;
    CGRect rectViewPics;
    CGRect rectDetailContent;
    CGRect rectDetailPics;
    CGRect rectBtnZan;
    CGRect rectBtnReply;
    CGRect rectBtnBuy;
    double fltCellH { 0 };
    double fltDetailCellH { 0 };

private:
    Ref<TLMJXDouZaiShaiData> _modelData;
};
