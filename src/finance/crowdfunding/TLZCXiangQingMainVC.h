#pragma once

#include "src/finance/crowdfunding/TLZCXQDetailCells.h"
#include "src/ui/base/SBViewController.h"

#include <optional>
#include <string>

class TLFZCCheckGradeRequest;
class TLShareHelper;
class TLZCXQAttentionRequest;
class TLZCXQInfoModel;
class TLZCXQInfoRequest;
class TLZCXQZanRequest;
class UIControl;

// One crowdfunding project ("途洛众筹"): its pictures, description, state and figures, the follow and like counts,
// and its reward tiers with their support buttons. A support goes through the tier check to the fill order; a
// follow or a support asked by a visitor is resumed after the login, and forgotten when it is cancelled. Main
// thread.
class TLZCXiangQingMainVC : public SBViewController, public TLDGradeImgClickDelegate {
    TULO_OBJECT(TLZCXiangQingMainVC, SBViewController)
public:
    static constexpr const char* shareText
        = "为您推荐一个非常好玩的众筹项目《%@》%@，下载途洛在线 APP获取众筹大趴，更多新奇好玩等你来哦~~";

    ~TLZCXiangQingMainVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNavView();
    void initTableView();

    void req_ZCXQInfo_URL();
    void attentionBtnClick(UIControl& sender);
    void zanBtnClick(UIControl& sender);
    void zhichiBtnClick(UIControl& sender);
    void shareBtnClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void req_checkGradeWithGradebtnBuy();
    void loopScrollViewDidSelectIndex(long index);
    void openDescription();
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    void tldReZCGradeReturnImgClick(const Ref<UIImage>& image) override;
    void closeShowImg(UIControl& sender);
    // The share sheet's body for the project as loaded ("" for what is missing).
    Json shareBody() const;
    // The share body of a project's name and page address, shared with the description page.
    static Json shareBodyFor(const std::string& name, const std::string& address);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    Ref<TLZCXQInfoModel> modelZCXQInfo;
    Ref<TLZCXQInfoRequest> requestZCXQInfo;
    Ref<TLZCXQAttentionRequest> requestAttention;
    Ref<TLZCXQZanRequest> requestZan;
    Ref<TLFZCCheckGradeRequest> reqCheckGrade;
    Ref<TLShareHelper> shareHelper;
    std::string strCurrentGradeNo;
    std::optional<long> indexPath; // The tier row of the last support tap.
    long loginSuccessType { 0 }; // What a login resumes: 1 the follow, 2 the support.
    Ref<UIView> viewShowImg;

private:
    void track(long clickType);
    void askToLogIn(long resume);
    void showCountFailure(const Json& reply);
    void attentionDone();
    void zanDone();
    // Sends a follow or like in place of the one of its kind in flight; `done` on success, the toast on failure.
    template <class Request>
    void sendCount(
        Ref<Request> TLZCXiangQingMainVC::*slot, const Ref<Request>& request, void (TLZCXiangQingMainVC::*done)());
    void gradeRefused();
};
