#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

class TLBImageView;
class TLFQueryPrepaidCardList;
class TLFUsePrePaidCardRequest;

// The checkout's prepaid cards ("使用星点卡"): the member's cards that can pay for the current order, each tap
// applying a card to the order or taking it off. The server keeps the choice with the checkout, so nothing is
// handed back: the fill order reads it again when it shows. The list reloads every time the screen comes into view
// (after binding a new card, too) and after every change.
class TLFUseXDKVC : public SBViewController {
    TULO_OBJECT(TLFUseXDKVC, SBViewController)
public:
    // The ordinary fill order's kind when the opener set none.
    static constexpr unsigned long defaultBusinessType = 10;

    ~TLFUseXDKVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The opener's business type; 0 (never set) becomes defaultBusinessType.
    unsigned long getBusinessType();

    void reqQueryPrepaidCardList();
    // Applies or takes off the card of the row; a row outside the list sends nothing.
    void reqUsePrepaidCard(long row);
    void bindXDK(UIControl& sender);
    void checkInfo(UIControl& sender);
    void btnConfirm(UIControl& sender);
    void btnBackClick(UIControl& sender);
    // The empty state, built once while the list is empty.
    void initEmptyView();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    unsigned long businessType { 0 };
    // The cards shown, one row each.
    Json mArrInfo = Json::array();
    Ref<TLFQueryPrepaidCardList> reqCardList;
    Ref<TLFUsePrePaidCardRequest> reqUseCard;
    Ref<UIView> empView;
    Ref<TLBImageView> bottomView;

private:
    void cardsArrived(const Json& reply);
    void showCardViews(bool show);
    void makeBottomView();
};
