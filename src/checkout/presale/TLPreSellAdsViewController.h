#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ActivityRulesPanel.h"

#include "platform/core/Json.h"
#include "platform/ui/UIActionSheet.h"

#include <string>

class SBRequest;
class TLActivityMaiMa;
class UIControl;
class UIImage;
class UIImageView;
class UILabel;
class UIScrollView;

// One presale activity (type 2 or 3): its name as title, its rules in a panel that expands and collapses (or,
// when long, behind the bar's "活动规则" button) and its poster below, in one scrolling area. Type 3 adds a bar
// that calls the customer-service hotline. A new day while the page is on top fetches the activity again; when
// that fails the page closes and asks its opener to `update`. All of its state lives on the main thread.
class TLPreSellAdsViewController : public SBViewController, public UIActionSheetDelegate {
    TULO_OBJECT(TLPreSellAdsViewController, SBViewController)
public:
    // The placeholder's tag, removed when the poster's outcome is known.
    static constexpr long placeholderTag = 1;

    ~TLPreSellAdsViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void initNecessaryViews();
    void btnClickBack(UIControl&);
    void saveBtnClick(UIControl&);
    void requestData();
    void updateData();
    void drawView();
    // The first outcome of the poster: a picture, or none when its fetch failed.
    void showContentView(const Ref<UIImage>& image);
    // A refreshed poster replacing the shown one.
    void updateContentView(const Ref<UIImage>& image);
    void zhanKaiBtnClick(UIControl&);
    void shouQiBtnClick(UIControl&);
    void makeCall(UIControl&);
    void call();
    void handleNotify();
    void sendBCL();
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;

    // The customer-service hotline the call bar offers (a setting).
    static std::string hotline();
    // How rules of that measured height show: whole, folded with the expand button, or behind "活动规则".
    enum class RulesLayout { Whole, Folded, Button };
    static RulesLayout rulesLayoutForHeight(double height);
    // The rules text's size in the panel's font and width.
    static CGSize ruleTextSize(const std::string& text);

    // Set by the opener.
    std::string activityId;
    std::string activityType;
    WeakRef<NSObject> superViewController;

    Ref<UIActionSheet> shareSheet;
    Ref<UIScrollView> scrollV;
    Ref<UIImageView> preSellImgView;
    Ref<UIView> huoDongView;
    Ref<UILabel> huoDongGuiZe;
    Ref<UILabel> huoDongTitle;
    Ref<UIControl> zhanKaiBtn;
    Ref<UIControl> shouQiBtn;
    CGSize contentHeight { 0, 0 };
    double guangGaoTuHeight { 0 };
    Json dataDict;
    Ref<SBRequest> reqPresellActivityGoods;
    Ref<TLActivityMaiMa> activityMaiMa;

private:
    enum class Load { First, Refresh };
    void send(Load load);
    void takeFirst(const Json& reply);
    void takeRefresh(const Json& reply, bool succeeded);
    // Fetches the poster of the activity; `first` says whether the outcome goes to showContentView.
    void fetchPoster(bool first);
    // The panel's height when one is shown, else 0.
    double panelHeight() const;
    void placePoster(const Ref<UIImage>& image);
    void fold(bool expanded);

    ActivityRulesPanel _rulesPanel;
};
