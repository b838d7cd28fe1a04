#pragma once

#include "src/ui/base/SBViewController.h"

#include <vector>

class TLFHYMTXXYouHuiRequest;
class TLFMTXiaoXiRequest;
class TLMHYMTXXYouHuiListModel;
class TLMMTXiaoXiModel;

// The message centre ("消息中心"): a row per message kind (customer-service chat while it is open, logistics,
// promotions, store notices, consultation replies), each with its latest state and an unread dot, each opening
// its own list. It refreshes every time it comes into view. Main thread.
class TLFMTXiaoXiVC : public SBViewController {
    TULO_OBJECT(TLFMTXiaoXiVC, SBViewController)
public:
    static constexpr const char* listSource = "我的途洛:消息中心";

    ~TLFMTXiaoXiVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initZXKF();
    void req_URL_MTXiaoXi();
    void req_URL_MTCuxiao();
    void didBeginLoadData(PullRefreshView& view) override;
    void btnClickBack(UIControl& sender);
    // Opens the message settings; no control calls it.
    void btnClickSetting();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLMMTXiaoXiModel> modelXiaoXi;
    Ref<TLFMTXiaoXiRequest> reqXiaoxiTishi;
    Ref<TLFHYMTXXYouHuiRequest> reqCuxiao;
    std::vector<Ref<TLMHYMTXXYouHuiListModel>> maryCuxiao;
    Ref<TLMHYMTXXYouHuiListModel> modelCuxiaoList;
    // The customer-service chat's entry object.
    Ref<NSObject> method;
    bool isKefu { false };
    long long intKeFuNum { 0 };
    bool isOK { false };

private:
    void openList(const char* className);
    void kefuChanged(long long unread, bool isOpen);
};
