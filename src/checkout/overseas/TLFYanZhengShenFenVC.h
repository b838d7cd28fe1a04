#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <string>

class SBRequest;
class TLBTextField;

// The buyer's identity for customs ("身份验证"): the name on the identity card and its number, saved on the server
// for the overseas checkout in progress (opened from the fill order, vcFromType 0; it pops back) or for an unpaid
// overseas order (from the order lists and details, vcFromType 1; it opens the order's pay page). Nothing is kept
// on the device. A number the server holds is shown masked and sent again only once the person has replaced it.
// Main thread.
class TLFYanZhengShenFenVC : public SBViewController, public UITextFieldDelegate {
    TULO_OBJECT(TLFYanZhengShenFenVC, SBViewController)
public:
    ~TLFYanZhengShenFenVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The first appearance focuses the name unless the fill order gave the values.
    void viewDidAppear(bool animated) override;

    void btnSureClick(UIControl& sender);
    void req_URL_saveUserIdentification();
    void reqSucc_URL_saveUserIdentification(const Json& reply);
    Json appCountSendState_HWG() const;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 2; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 44; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 80; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    // Beginning to edit a number the server holds clears it for a new one.
    void textFieldDidBeginEditing(UITextField& field) override;

    long vcFromType { 0 };
    long vcMaiMaType { 0 };
    Json dictInfo;
    std::string strOrderID;
    std::string strStrProp27;
    Ref<TLBTextField> textfName;
    Ref<TLBTextField> textfIdentityNum;
    Ref<SBRequest> reqYanZheng;

private:
    void backTapped(UIControl& sender);
    bool hasAppeared { false };
    bool isPrefilled() const { return vcFromType == 0 && dictInfo.is_object(); }
    // The number field still shows the held number, masked, as it was prefilled.
    bool showsStoredNumber() const;
};
