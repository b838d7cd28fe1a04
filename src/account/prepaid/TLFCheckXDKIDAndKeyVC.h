#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <string>
#include <vector>

class NSTimer;
class TLBButton;
class TLBImageView;
class TLBLabel;
class TLBTextField;
class TLFXDKAndPassRequest;
class TLFXDKBindRequest;
class TLFXDKPhoneCaptchaRequest;
class TLFXDKProgressRequest;

// The electronic prepaid cards of an order: the steps of fetching them, a code texted to the order's verified
// phone, then the cards page by page (amount, number, password to copy, status, validity) and, when the store
// allows it, binding them all to the member in one step. Opened from the order detail with dicOrderInfo
// ("orderId", "shippingGroupId", "tuloECardValidateMobileNumber"; empty without a shipping group).
//
// The card numbers and passwords of the replies are secrets: they are shown, never logged.
class TLFCheckXDKIDAndKeyVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFCheckXDKIDAndKeyVC, SBViewController)
public:
    // Seconds before the code can be asked for again.
    static constexpr long countdownSeconds = 120;

    // Stops the countdown.
    ~TLFCheckXDKIDAndKeyVC() override;

    void viewDidLoad() override;

    void req_progress();
    void req_getVeri(UIControl& sender);
    void bottomBtnClick(UIControl& sender);
    void req_list();
    void req_bind();
    void didBeginLoadData(PullRefreshView& view) override;
    void btnBackClick(UIControl& sender);
    void startTimer();
    void stopTimer();
    void timerAction(NSTimer& timer);

    // The order info's "orderId" as given; empty text without one.
    Json orderId() const;
    // The progress request's parameters: the order info without the phone number.
    Json progressParams() const;
    // The non-empty passwords of the cards loaded, in order, joined with ",".
    std::string cardPasswordArrays() const;
    // The step items of the progress bar from the nodes of a reply.
    static Json progressItems(const Json& nodes);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    Json dicOrderInfo = Json::object();
    Json mDicInfo = Json::object();
    Json mArrInfo = Json::array();
    long long pageNo { 1 };
    bool isList { false };
    Ref<NSTimer> timerVeri;
    long countdown { countdownSeconds };
    Ref<TLFXDKProgressRequest> XDKProgressRequest;
    Ref<TLFXDKPhoneCaptchaRequest> XDKCaptchaRequest;
    Ref<TLFXDKAndPassRequest> XDKListRequest;
    Ref<TLFXDKBindRequest> XDKBingRequest;
    Ref<TLBLabel> lblPhone;
    Ref<TLBTextField> tfVeri;
    Ref<TLBButton> btnVeri;
    Ref<TLBButton> btnBottom;
    Ref<TLBImageView> bottomBar;
    std::vector<std::string> arrIdentifiers { "identifierState", "identifierVeri", "identifierXDK" };

private:
    void progressArrived(const Json& reply);
    void listReplied(const Json& reply);
    void buildTableAndBar();
    void showContent(bool show);
    Ref<UIView> progressStateView() const;
    Ref<UIView> phonePanel();
    void sendPageState(const std::string& name, const std::string& prop6, const std::string& prop27) const;

    Ref<UIView> _phonePanel;
};
