#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

class TLDDXQ_DingdanShuJuXGRequest;

// The older delivery-time change of an unshipped order: the store's options as a radio list, the current one
// marked. Leaving saves the choice (with the rest of the order's edit information as the store gave it) and the
// screen goes a second later, whatever the store answers. Opened by the older order detail. Main thread.
class TLDDXQ_PeiSongFangShiVC : public SBViewController {
    TULO_OBJECT(TLDDXQ_PeiSongFangShiVC, SBViewController)
public:
    static constexpr long radioTagBase = 222222;
    // How long the screen stays after a save was sent.
    static constexpr double leaveSeconds = 1;

    void viewDidLoad() override;
    void initNecessaryViews();
    void drawTableView();
    // The back button: sends the save, then leaves.
    void backAndRequestBtn(TLBButton& sender);
    void req_orderModify_URL();
    void popVC();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The whole query reply and its "orderEditInfo", set by the opener.
    Json dictQueryOrderForModify = Json::object();
    Json dictFromDiangDanXiangQing = Json::object();

    Json ary_DeliverTimeOptions = Json::array();
    long btn_flag { 0 };
    Ref<UITableView> tabv_DDXQPSFS;
    Ref<TLDDXQ_DingdanShuJuXGRequest> requestDingdanShuJuXG;
};
