#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <optional>

class TLFSaveTuloStoreAddress;

// The store list chooser ("门店列表"): shows the pay stores handed in, saves the tapped one on the server, writes
// its name to the user default "storeName" and returns to the screen it was given. Main thread.
class TLMenDianLieBiaoVC final : public SBViewController {
    TULO_OBJECT(TLMenDianLieBiaoVC, SBViewController)
public:
    ~TLMenDianLieBiaoVC() override;

    // Either part left out keeps what the chooser had.
    void initView(const std::optional<Json>& list, const Ref<UIViewController>& controller);
    void viewDidLoad() override;
    void xuanZeMenDianDiZiBtn(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    Json storeList = Json::array();
    // The screen to return to; it lies below the chooser on the stack, which owns it.
    WeakRef<UIViewController> contoller;
    Ref<UITableView> tableView;
    Ref<TLFSaveTuloStoreAddress> reqSave;

private:
    void saved(const Json& store);
    void backTapped(UIControl&);
};
