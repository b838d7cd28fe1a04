#pragma once

#include "src/cart/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <functional>
#include <string>
#include <vector>

class SBRequest;
class UIControl;

// One warranty of the warranty sheet: tick, price with its offer tag, and name.
class TLCSCYanBaoCell : public TLBTableViewCell {
    TULO_OBJECT(TLCSCYanBaoCell, TLBTableViewCell)
public:
    static std::string identifier() { return "TLCSCYanBaoCell"; }
    static Ref<TLCSCYanBaoCell> yanbaoCell(UITableView& tableView, const Ref<TLMSCWarrantyInfosModel>& warranty);

    const Ref<TLMSCWarrantyInfosModel>& model() const { return _model; }
    void setModel(const Ref<TLMSCWarrantyInfosModel>& warranty);
    Ref<TLBImageView> imgIcon();
    Ref<TLBLabel> labPrice();
    Ref<TLBLabel> labDesc();
    Ref<TLBImageView> imgLabelTip();

private:
    Ref<TLMSCWarrantyInfosModel> _model;
    Ref<TLBImageView> _imgIcon;
    Ref<TLBLabel> _labPrice;
    Ref<TLBLabel> _labDesc;
    Ref<TLBImageView> _imgLabelTip;
};

// The sheet that puts an extended warranty on a cart goods line or takes it off: one row per warranty offered
// for the line, at most one chosen, and OK. OK sends at most one warranty change and reports whether it sent
// one; a change is reported only when its reply has come, so the cart reloads after it. Main thread.
class TLCSCHomeYanBaoView : public TLBView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCSCHomeYanBaoView, TLBView)
public:
    static constexpr const char* path = "/order/cart/cartAddWarranty.jsp";

    static Ref<TLCSCHomeYanBaoView> scHomeYanBaoView(
        const std::vector<Ref<TLMSCWarrantyInfosModel>>& warranties, const std::string& mainCommID);
    void initWithFrame(const CGRect& frame) override;

    const std::vector<Ref<TLMSCWarrantyInfosModel>>& aryWanns() const { return _aryWanns; }
    // Keeps the warranty records (the cart's own objects), marks the line's current warranty, sizes the rows.
    void setAryWanns(const std::vector<Ref<NSObject>>& warranties);
    void refreshNetData();

    void btnClickOK(UIControl& sender);
    // Works out the change and sends it; answers whether there was one to make.
    bool ok2PostData();
    void addWarranty(const Ref<TLMSCWarrantyInfosModel>& warranty);
    void canceWarranty(const std::string& commerceItemId);
    // A reply that is not a success shows its "failReason" (or the network default) on the app window.
    void postCartAddWarranty(const Json& reply);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::string strCommID;
    // YES when a change went to the server; raised after its reply, or at once when nothing was sent.
    std::function<void(bool isChanged)> blockOK2Purchase;
    WeakRef<UIView> viewSuper;
    Ref<TLBTableView> tviewContent;
    Ref<TLBButton> btnOK;
    Ref<SBRequest> reqYanBao;

private:
    void send(const Json& params);
    void finishOK(bool isChanged);

    std::vector<Ref<TLMSCWarrantyInfosModel>> _aryWanns;
    bool _isAwaitingReply { false };
};
