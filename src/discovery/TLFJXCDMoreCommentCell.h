#pragma once

#include "src/discovery/TLFJXCDBaseCell.h"

#include "platform/ui/NSIndexPath.h"

class TLBButton;
class TLFJXChaoDianVC;
class TLMJXCDContentRect;
class TLMJXChaoDianData;
class TLRJXCDGetComment;
class UIActivityIndicatorView;
class UIControl;

// The row that closes a trend-shop post's card. While the server holds more comments than are shown it offers
// a button that loads up to 20 more, spinning while they come; the page is added to its post, found again by
// its id, so a row reused meanwhile for another post changes nothing of the first. Main thread.
class TLFJXCDMoreCommentCell : public TLFJXCDBaseCell {
    TULO_OBJECT(TLFJXCDMoreCommentCell, TLFJXCDBaseCell)
public:
    static constexpr const char* reuseIdentifier = "TLFJXCDMoreCommentCell";
    static constexpr const char* pageSize = "20";

    ~TLFJXCDMoreCommentCell() override;

    void createView() override;
    // Set before the record: the request's tag is the section.
    void setIndexPath(const NSIndexPath& indexPath) { _indexPath = indexPath; }
    const NSIndexPath& indexPath() const { return _indexPath; }
    void setModelJXCDRect(const Ref<TLMJXCDContentRect>& layout);
    const Ref<TLMJXCDContentRect>& modelJXCDRect() const { return _modelJXCDRect; }
    void btnMoreCommentClick(UIControl& sender);
    void req_commentGetList_URL();

    WeakRef<TLFJXChaoDianVC> vcJXCD;
    Ref<TLBButton> btnMoreComment;
    Ref<TLRJXCDGetComment> reqGetComment;
    Ref<UIActivityIndicatorView> activityindv;

private:
    void pageArrived(const Ref<TLMJXChaoDianData>& post, TLRJXCDGetComment& request);
    void pageFailed(const Ref<TLMJXChaoDianData>& post);
    bool showsPost(const Ref<TLMJXChaoDianData>& post) const;

    Ref<TLMJXCDContentRect> _modelJXCDRect;
    NSIndexPath _indexPath;
    // The post whose page the cell's request is loading; its flag is cleared if the cell goes first.
    WeakRef<TLMJXChaoDianData> _loadingPost;
};
