#pragma once

#include "src/foundation/SBModel.h"

#include "platform/ui/Geometry.h"

#include <string>

class TLMJXCDCommment;
class TLMJXChaoDianData;

// The finished layout of one comment row of the trend-shop feed, computed once when the comment is assigned:
// the display text and the frames in the cell's content view (points), from the screen width at that moment.
// Built on the request pipeline's worker queue for replies and on the main thread for a comment just sent; it
// touches no view.
class TLMJXCDCommentRect : public SBModel {
    TULO_OBJECT(TLMJXCDCommentRect, SBModel)
public:
    CGRect rectCommentHeader;
    CGRect rectLabComment;
    // The commenter's name, the reply word and target for a reply, the colon and the content.
    std::string strLabComment;
    double fltCommentCellH { 0 };

    const Ref<TLMJXCDCommment>& modelJXCDComment() const { return _modelJXCDComment; }
    // Stores the comment and computes the rest; the same comment again changes nothing. May write "匿名用户"
    // into the comment's empty names, the name that was measured.
    void setModelJXCDComment(const Ref<TLMJXCDCommment>& comment);

private:
    Ref<TLMJXCDCommment> _modelJXCDComment;
};

// The finished layout of one photo post's row, computed once when the post is assigned (see
// TLMJXCDCommentRect); it also wraps the post's delivered comments into the post's commentRects.
class TLMJXCDContentRect : public SBModel {
    TULO_OBJECT(TLMJXCDContentRect, SBModel)
public:
    CGRect rectImgvHeader;
    CGRect rectLabName;
    CGRect rectLabPublicDate;
    CGRect rectImgvGoods;
    CGRect rectLabDescription;
    CGRect rectBtnPraise;
    CGRect rectBtnComment;
    // The post row with the band below the separator when the post carries comments.
    double fltCellH { 0 };
    CGRect rectSeparation;
    // The post row cut at the bottom of the buttons.
    double fltNoSepCellH { 0 };

    const Ref<TLMJXChaoDianData>& modelJXCDData() const { return _modelJXCDData; }
    // Stores the post and computes every frame and height; the same post again changes nothing.
    void setModelJXCDData(const Ref<TLMJXChaoDianData>& post);

private:
    Ref<TLMJXChaoDianData> _modelJXCDData;
};
