#pragma once

#include "src/chat/screens/TLFBZXKFRightVertorView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <string>

class TLBTableView;

// The side panel "最近浏览": the 20 goods viewed last, newest first, read from the browsing history once when the
// panel is made. A card's "发送链接" sends the goods' link into the chat that holds the panel; a row opens the goods.
class TLFZXKFChatBroseView final : public TLFBZXKFRightVertorView,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate {
    TULO_OBJECT(TLFZXKFChatBroseView, TLFBZXKFRightVertorView)
public:
    static constexpr long historyLimit = 20;

    void initWithFrameContentWidth(const CGRect& frame, double contentWidth) override;
    void sendMessageToRootVC(const std::string& text) { sendTextToOwningScreen(text); }

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLBTableView> tabvGoodsList;
    // History entries ("GOODSID", "SKUID", "GOODSNAME", "SALEPRICE", "GOODSIMGURL", "GOODSSHAREURL").
    Json aryData = Json::array();

private:
    bool hasHistory() const { return !aryData.empty(); }
};
