#pragma once

#include "platform/ui/UICollectionReusableView.h"

class MBProfressHUD_SubLoadingView;
class TLBLabel;
class UIScrollView;

// The footer under the guess-you-like goods: an invitation to pull up, a spinner while a page loads, the failure
// text, and the end-of-list mark once no page is left. Its bottom 49 points lie under the tab bar, so every part
// uses the height above them. Main thread.
class TLFSYFooterView : public UICollectionReusableView {
    TULO_OBJECT(TLFSYFooterView, UICollectionReusableView)
public:
    static constexpr double height = 89;
    static constexpr double tabBarHeight = 49;
    static constexpr const char* moreText = "上拉加载更多";
    static constexpr const char* loadingText = "加载中...";
    static constexpr const char* failedText = "数据加载失败，请稍后重试";

    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;

    // Each does nothing once no page is left.
    void beginLoadData();
    void loadDataDidSucessed(bool succeeded);
    bool isHaveMore() const { return _isHaveMore; }
    void setIsHaveMore(bool isHaveMore);

    // The parts, made on first use.
    const Ref<TLBLabel>& labTitle();
    const Ref<MBProfressHUD_SubLoadingView>& loadingView();
    const Ref<UIView>& viewNoMore();

    // Not used by the home screen.
    WeakRef<UIScrollView> scrollView;

    void updateLayoutWithIsAnimation(bool isAnimation);
    void updateLabTitleFrame(bool withSpinner);

private:
    void showTitle(const std::string& text, bool withSpinner);
    double partHeight() const;

    bool _isHaveMore { true };
    bool _withSpinner { false };
    Ref<TLBLabel> _labTitle;
    Ref<MBProfressHUD_SubLoadingView> _loadingView;
    Ref<UIView> _viewNoMore;
};
