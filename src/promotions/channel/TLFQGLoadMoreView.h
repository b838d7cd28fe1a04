#pragma once

#include "platform/ui/UIView.h"

class MBProfressHUD_SubLoadingView;
class TLBLabel;

// The footer of the channel's paged lists: it shows whether more goods can be pulled up, are loading, failed to
// load or have all been shown. The owner decides when to load and reports each state. Main thread.
class TLFQGLoadMoreView : public UIView {
    TULO_OBJECT(TLFQGLoadMoreView, UIView)
public:
    static constexpr const char* textMore = "上拉加载更多";
    static constexpr const char* textLoading = "加载中...";
    static constexpr const char* textFailed = "数据加载失败，请稍后重试";
    static constexpr const char* textNoMore = "没有更多了";

    void initWithFrame(const CGRect& frame) override;

    bool hasMore() const { return _hasMore; }
    // A value it already has changes nothing.
    void setHasMore(bool hasMore);
    // Nothing while no more can be loaded.
    void beginLoadData();
    void loadDataSucessed(bool success);
    void updateLayoutWithIsAnimation(bool isAnimation);
    void updateLabTitleFrame(bool isAnimation);

    // Made on first access.
    Ref<TLBLabel> labTitle();
    Ref<MBProfressHUD_SubLoadingView> loadingView();

private:
    void showText(const std::string& text);

    bool _hasMore { true };
    Ref<TLBLabel> _labTitle;
    Ref<MBProfressHUD_SubLoadingView> _loadingView;
};
