#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <string>

class SBRequest;

// The URL-redirect configuration of a test server: loads the list from an address (by default a setting),
// shows each redirect and keeps the last list in the documents file "cacheFileProxyConfig". Main thread.
class TLFPGViewController final : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFPGViewController, SBViewController)
public:
    static constexpr const char* cacheFileName = "cacheFileProxyConfig";
    static constexpr const char* failureText = "- 失败 -\n没拿到转发配置，检查一下地址和网络再试试";

    ~TLFPGViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadData();
    // Asks for an address.
    void reloadData(UIControl&);
    void clearData(UIControl&);
    // Deletes the cached list; the table is reloaded when asked.
    void clearData2Reload(bool reload);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void back2N(UIControl&);

    static std::string cacheFilePath();
    // The default address, a setting.
    static std::string defaultAddress();

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 50; }

    Ref<SBRequest> requestProxy;
    Json aryIP = Json::array();
    std::string address;
    std::string originAddress;

private:
    void showMessage(const std::string& message);
    void handleReply(const Json& reply, const std::string& successText);
};
