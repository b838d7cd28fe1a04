#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <string>

class FacialDownloadView;
class UIButton;
class UIControl;
class UIPageControl;

// What the emoticon pages tell their owner; each optional.
class FacialViewDelegate {
public:
    virtual ~FacialViewDelegate() = default;
    virtual void selectedFacialView(const std::string&) { }
    virtual void deleteSelected() { }
    virtual void sendFace() { }
    virtual void sendBigFaceWithFaceTitle(const std::string&, const std::string&) { }
};

// The pages of the emoticon panel: the small faces of the face table, 20 to a page with a delete key, then the big
// emoticons of the package, 10 to a page (or the download prompt while the package is missing); a tab for each
// set and a send button below. Main thread.
class FacialView final : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(FacialView, UIView)
public:
    static constexpr long long firstButtonTag = 1505141205;
    static constexpr long smallTabTag = 1000;
    static constexpr long bigTabTag = 1001;
    static constexpr int facesPerPage = 20;
    static constexpr int emoticonsPerPage = 10;

    // Pages for a count of entries.
    static long pageCount(size_t entries, int perPage);

    void initWithFrame(const CGRect& frame) override;
    void loadTigerFacialViewsWithEmotionArray(const Json& emoticons);
    // 0 the small faces, 1 the big emoticons.
    void scrollViewWithIndex(long index);
    void updatePageControlStatusWithFaceIndex(long index, long page);
    void updateBtnColorWithIndex(long index);

    void btnFaceClicked(UIControl& sender);
    void btnDeleteClicked(UIControl& sender);
    void sendAction(UIControl& sender);
    void btnBigFaceClicked(UIControl& sender);
    void changeFaceView(UIControl& sender);
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    WeakRef<FacialViewDelegate> delegate;
    Ref<UIScrollView> scrvContent;
    Ref<UIPageControl> pagecMain;
    Ref<UIView> viewBottom;
    long intFaceTotalPage { 0 };
    long intTigerTotalPage { 0 };
    Ref<FacialDownloadView> downloadView;

private:
    void loadFacialViews();
    void initBottomView();
    void loadDownloadView();
    Ref<UIButton> tabButton(long tag);

    Json _faceImageNames = Json::array();
};
