#pragma once

#include "src/chat/core/TLFZXKFBaseVC.h"

#include <functional>
#include <string>
#include <vector>

class EMConversation;
class TLFZXKFGetKeFuStateRequest;
class UINavigationController;

// The base of the screens that list the user's customer-service conversations. The rows are rebuilt from the chat
// hub whenever the instant-messaging kit reports a change, but only while the list is on screen. The hub is read on
// a background queue; the rows, the table and the completion are touched on the main thread only.
class TLFZXKFBaseChatListVC : public TLFZXKFBaseVC {
    TULO_OBJECT(TLFZXKFBaseChatListVC, TLFZXKFBaseVC)
public:
    ~TLFZXKFBaseChatListVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    virtual void initVariable();
    void registerNotifications();
    void unregisterNotifications();
    // The completion (may be empty) runs on the main thread after the table has reloaded.
    void refreshDataSource(std::function<void()> completion);
    void tlnPictureDidSendFinish() { refreshDataSource(nullptr); }

    // Chat events, each a refresh.
    void didUnreadMessagesCountChanged() override { refreshDataSource(nullptr); }
    void didUpdateGroupList(const std::optional<EMError>&) override { refreshDataSource(nullptr); }
    void didUpdateConversationList(const std::vector<Ref<EMConversation>>&) override { refreshDataSource(nullptr); }
    void didFinishedReceiveOfflineMessages(const std::vector<Ref<EMMessage>>&) override { refreshDataSource(nullptr); }
    void didSendMessage(const Ref<EMMessage>&, const std::optional<EMError>&) override { refreshDataSource(nullptr); }

    // Asks for the online states of the rows (no progress view); success reloads the table, failure changes nothing.
    void req_GetKeFuState_URL();
    // "1" gives 0, "2" gives 1, any other 2.
    static unsigned long long getKeFuStyleByOpStr(const std::string& operatorType);
    // A text of the conversation's service description; "" when missing or not a text.
    static std::string conversationText(const Ref<EMConversation>& conversation, const char* key);

    // A tap on the store's own service before its chat opens: with its agents offline the agent is forgotten and the
    // robot offered (an alert with the tag, this screen its delegate); with no message and no agent yet the
    // consultation type is chosen first, pushed with the entry type. Yes when one of them took the tap.
    bool handleCallCentreTap(const Ref<EMConversation>& conversation, const Ref<UINavigationController>& navigation,
        unsigned long long choiceFrom, long robotOfferTag);

    // One row per conversation.
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    // Deleting a row removes its conversation with the messages; the row goes once the kit has removed it.
    void tableViewCommitEditingStyle(
        UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath) override;

    // The last state request; the rows read the online states from it.
    Ref<TLFZXKFGetKeFuStateRequest> reqGetKeFuState_;
    // The conversations in display order; the call centre's first.
    std::vector<Ref<EMConversation>> maryDataSource;
    // The list's page name for tracking, the referrer of every screen it opens.
    std::string strPageName;

private:
    Ref<NSObject> _observer;
};
