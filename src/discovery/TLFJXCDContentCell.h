#pragma once

#include "src/discovery/TLFJXCDBaseCell.h"

#include <functional>
#include <string>
#include <vector>

class SBRequest;
class TLBButton;
class TLBImageView;
class TLBLabel;
class TLFJXCDCircleView;
class TLFJXChaoDianVC;
class TLHeartFavoriteView;
class TLMJXCDContentRect;
class TLMJXCDTagData;
class UIControl;
class UIImage;

// The post row of the trend-shop feed: avatar, name, time, the square photo with up to seven tags, the text, a
// like button and a comment button. It sends likes itself and reports every other touch through its blocks.
// Every frame comes from the post's layout record; the tags are laid out and an uncached photo is loaded only
// when the table has come to rest. Main thread.
class TLFJXCDContentCell : public TLFJXCDBaseCell {
    TULO_OBJECT(TLFJXCDContentCell, TLFJXCDBaseCell)
public:
    static constexpr const char* reuseIdentifier = "TLFJXCDContentCell";
    static constexpr size_t maximumTags = 7;

    void createView() override;
    void setModelJXCDRect(const Ref<TLMJXCDContentRect>& layout);
    const Ref<TLMJXCDContentRect>& modelJXCDRect() const { return _modelJXCDRect; }
    // Every subview of the photo collapses; the markers stop.
    void hiddenAllTags();
    void handleTagsLayout();
    void loadImgvGoods();
    void drawRect(const CGRect& rect) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    void imgvGoodsClick(UIControl& sender);
    void btnPraiseClick(UIControl& sender);
    void btnCommentClick(UIControl& sender);
    void btnTagClick(UIControl& sender);
    // The title a like count shows: "赞" for none.
    static std::string likeTitle(long long count);
    // The title a comment count shows: "评论" for none.
    static std::string commentTitle(long long count);
    // The longest prefix of the title whose width in the font fits in `room` points; "" when none does.
    static std::string shortenedTitle(const std::string& title, const Ref<UIFont>& font, double room);

    std::function<void()> blockTouchContent;
    std::function<void(const Ref<TLMJXCDTagData>&)> blockTouchTag;
    std::function<void(const std::string&)> blockBtnComment;
    WeakRef<TLFJXChaoDianVC> vcJXCD;

    Ref<TLBButton> btnComment;
    Ref<TLBImageView> imgvHeader;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPublicDate;
    Ref<TLBImageView> imgvGoods;
    Ref<TLBLabel> labDescription;
    Ref<TLBButton> btnPraise;
    WeakRef<TLHeartFavoriteView> viewHeartFavorite;
    Ref<UIImage> imgGoods;
    Ref<TLBImageView> imgvSeparation;
    Ref<SBRequest> reqPhotoLike;
    Ref<SBRequest> reqPhotoUnlike;
    std::vector<Ref<TLBButton>> maryBtnTag;
    std::vector<Ref<TLFJXCDCircleView>> maryCircleView;

private:
    // Sends the like or unlike of the post; a failure puts back the state this tap changed.
    void sendLike(bool isLike, const std::string& previousIsLike, long long previousCount);
    void showLikeState();

    Ref<TLMJXCDContentRect> _modelJXCDRect;
};
