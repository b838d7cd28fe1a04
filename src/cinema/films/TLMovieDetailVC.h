#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"

#include <functional>
#include <string>

class TLCancelFavoriteMovieRequest;
class TLMovieDetailItem;
class TLMovieDetailRequest;
class TLMultipleTextLabel;
class TLSaveFavoriteMovieRequest;
class TLShareHelper;
class UIButton;
class UIGestureRecognizer;
class UIScrollView;

// A grade out of 10 as five stars (half a point a star, the last one cut) and "%.1f分". Given its grade once.
class TLStarNumsShowView : public UIView {
    TULO_OBJECT(TLStarNumsShowView, UIView)
public:
    // The grade is held to 0-10.
    void setNums(float grade);
};

// One film: poster, grade, facts, stills strip, synopsis and a bottom bar that buys tickets or marks the film as
// wanted, as the opener (`fromVc`) decides: 0 the coming-soon list, 1 the favourite films, 2 the now-showing list or
// a web page, 3 a voucher of a cinema (no bar). A share button shares the film's web page. Main thread.
class TLMovieDetailVC : public TLBaseMovieVC, public TLFMovieRequestOwner {
    TULO_OBJECT(TLMovieDetailVC, TLBaseMovieVC)
public:
    ~TLMovieDetailVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void noNetReflash() override { initRequest(); }

    void initRequest();
    void buyTicketBtnClicked(UIControl& sender);
    void initFavoriteRequest();
    void shareBtnClicked(UIControl& sender);
    void briefImagesTap(UIGestureRecognizer& sender);
    void btnClickBack(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel() { }

    void requestFinished(const Json& result, TLFMovieBaseReq& request) override;
    void requestFail(const Json& result, TLFMovieBaseReq& request) override;

    // The film's page on the store's mobile web site.
    std::string shareLink() const;
    // What the share sheet is given.
    Json shareBody() const;

    std::string firmId;
    long long fromVc { 0 };
    std::string strPageName;
    std::string strLastVPageName;
    std::function<void()> favouriteMovieClickBlock;
    std::function<void()> favouriteMovieCancelClickBlock;
    std::function<void()> favouriteMovieClickForLoginBlock;

    Ref<TLMovieDetailItem> detailItem;
    Ref<TLShareHelper> share;
    std::string shareDesc;
    bool fromLogin { false };
    Ref<UIScrollView> scrollView;
    Ref<UIButton> wantButton;
    Ref<TLMultipleTextLabel> peopleNumberLabel;
    Ref<TLMovieDetailRequest> movieDetailRequest;
    Ref<TLSaveFavoriteMovieRequest> saveFavoriteRequest;
    Ref<TLCancelFavoriteMovieRequest> cancelFavoriteRequest;

private:
    void initNecessaryViews();
    void buildPage();
    // The poster block; answers the bottom of the facts list.
    double createUpView();
    // The stills strip at the height; answers its height, 0 without stills.
    double setPhoneImages(double top);
    void createFooterView();
    void createDetailLAbel(double top, bool hasStrip);
    void showPeopleNumber();
    void handleFavoriteReply(const Json& result, bool isSave);
};
