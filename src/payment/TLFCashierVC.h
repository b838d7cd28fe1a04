#pragma once

#include "src/foundation/SBModel.h"
#include "src/payment/TLFPayManager.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <functional>
#include <map>
#include <vector>

class TLFCashierMaiMa;
class TLFCashierRequest;
class TLMCashierActivityModel;
class TLMCashierDeskModel;
class TLMCashierHeaderModel;
class TLMCashierModel;
class TLMCashierPayModel;
class TLMCashierResultModel;
class TLMPayManagerModel;
class NSTimer;

// What the caller's success and failure blocks hear of a payment.
class TLMCashierPayFinishedModel : public SBModel {
    TULO_OBJECT(TLMCashierPayFinishedModel, SBModel)
public:
    // The service name of the pay model's code and mode ("" for a code the cashier does not list).
    std::string getBankName(const Ref<TLMCashierPayModel>& model) const;

    std::string orderId;
    std::string payType;
    std::string payAmount;
    Ref<TLMCashierPayModel> modelPay;
    Ref<TLMCashierActivityModel> activityInfo;
};

// The cashier: loads the order's desk, lists its pay rows (or the instructions of an offline payment), hands the
// chosen row to the pay manager and reports the outcome through the caller's blocks, or lands the user on the
// order's result page or order list when the caller gives none. A channel's success is only its claim: nothing
// here records the order as paid. Main thread.
class TLFCashierVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFCashierVC, SBViewController)
public:
    using CloseBlock = std::function<void(TLFCashierVC& cashier)>;
    using FinishedBlock = std::function<void(TLFCashierVC& cashier, const Ref<TLMCashierPayFinishedModel>& finished)>;
    using DidAppearBlock = std::function<void(const std::string& payType)>;

    // Any block may be empty.
    static Ref<TLFCashierVC> cashierWithModel(
        const Ref<TLMCashierModel>& model, CloseBlock close, FinishedBlock paySuccess, FinishedBlock payFailed);

    // Counts only when given before the first desk reply.
    void maimaDict(const Json& dictionary) { dictMaiMa = dictionary; }
    // Replaces the cashier's own page tracking.
    void setBlockCashierDidAppearSuccess(DidAppearBlock block) { blockCashierDidAppearSuccess = std::move(block); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    void closeBtnClick(UIControl&);
    void btnCheckClick(UIControl&);
    void btnGuangGuangClick(UIControl&);
    // A closed order's way on: the caller's own way out where it gives one ("返回"), else back to the order list or
    // detail the cashier was opened from, or to the list that holds the order ("查看订单").
    void btnClosedOrderClick(UIControl&);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override;

    // The cashier's own landings.
    void close2Jump();
    void success2Jump(const Ref<TLMCashierResultModel>& result);
    void popViewController();

    // The block the pay manager hands every channel's result to; it keeps the cashier alive.
    TLFPayManager::Completion payCompletionCallBack();
    Ref<TLMCashierPayModel> getPayModelWithManagerModel(
        const Ref<TLMPayManagerModel>& row, const Ref<TLMCashierDeskModel>& desk) const;

    void req_queryCashierInfo_URL();
    // Reads the desk again and shows it, then tells `then` whether the order still asks a payment: false once the
    // store holds it paid (the desk asks nothing more, payType "3") or closed (no way to pay it left), nothing when
    // the read got no desk. What a page of the app that paid the order cannot see (a lost answer, a second submission
    // refused) is learnt so before anything is said. The indicator shows on `indicatorView`, else the cashier's view.
    enum class DeskAnswer { AsksPayment, Paid, Closed };
    void readDeskThen(std::function<void(std::optional<DeskAnswer>)> then, const Ref<UIView>& indicatorView = nullptr);
    void requestSuccess();
    void requsetFail();
    void jump2Other();

    Ref<TLMCashierModel> modelCashier;
    Ref<TLMCashierDeskModel> modelCashierDesk;
    Ref<TLFCashierMaiMa> maimaCashier;
    Ref<TLFCashierRequest> reqCashier;
    std::vector<std::vector<Ref<TLMPayManagerModel>>> aryPayManagers;
    std::map<std::string, Ref<UITableViewCell>> dictCacheCell;
    CloseBlock blockCloseCashier;
    FinishedBlock blockPaySuccess;
    FinishedBlock blockPayFailed;
    DidAppearBlock blockCashierDidAppearSuccess;
    Json dictMaiMa;

    ~TLFCashierVC() override;

private:
    // Back from the background: a desk read a minute or more ago says how long is left to pay as it was then, so it
    // is read again while the cashier is shown.
    void becameActive();
    // Whether the desk shown to pay was read more than a minute ago: its time left may be out of date.
    bool isDeskStale() const;

    std::string payType() const;
    bool isClosedOrder() const;
    std::string headerField(std::string TLMCashierHeaderModel::*field) const;
    std::string currentPageName() const;
    void pushToMyTulo(long long code, const std::string& fromType = {});
    void pushResultPage(const Ref<UIViewController>& page);
    double cellHeightAt(UITableView& table, const NSIndexPath& indexPath);

    // Leaving: asks whether to leave while the order still waits for its payment, else leaves.
    void leaveOrAsk();

    // What the desk shown says of the order's payment.
    DeskAnswer deskAnswer() const;
    // The reads' continuations, told once the read on its way ends.
    std::vector<std::function<void(std::optional<DeskAnswer>)>> _afterRead;
    void tellAfterRead(std::optional<DeskAnswer> answer);

    // A closed order's way on was taken.
    bool _hasLeftClosedOrder { false };
    // The person opened 其它支付方式: a desk read again lists every row still.
    bool _showsAllPayRows { false };
    // When the desk last came, on the app's clock.
    double _deskReadAt { 0 };
    // A close pressed over a stale desk waits for the desk read again: an order cancelled meanwhile (its time ran
    // out) is left without being offered 继续支付.
    bool _leavesOnRead { false };
    // A desk that asks a payment (online, or a transfer's account) is read again when its order's stated time runs
    // out: the store has cancelled the order by then, and the page stops offering a way to pay it.
    Ref<NSTimer> _deadlineTimer;
    void scheduleDeadlineRead();
};
