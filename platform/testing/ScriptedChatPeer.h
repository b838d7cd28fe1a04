#pragma once

#include "platform/kits/EaseMob.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A chat service for tests: the accounts that may log in (with the one password they share), messages kept for an
// account while it is offline, the answer to each sent message, and a record of sends and read receipts. Main
// thread.
class ScriptedChatPeer final : public EaseMobPeer {
public:
    explicit ScriptedChatPeer(std::string password);

    std::optional<EMError> loginWithUsername(const std::string& username, const std::string& password) override;
    std::vector<Ref<EMMessage>> takeOfflineMessages(const std::string& username) override;
    std::optional<EMError> sendMessage(const EMMessage& message) override;
    void sendReadAck(const EMMessage& message) override;
    std::optional<EMError> fetchAttachment(const EMMessage& message, bool isThumbnail) override;

    // A message from `from` to `to` with one body, stamped now (or at the given milliseconds).
    static Ref<EMMessage> message(const std::string& from, const std::string& to, const Ref<IEMMessageBody>& body,
        const Json& ext = nullptr, std::optional<long long> timestamp = std::nullopt);
    // Hands the message to the kit when its receiver is the logged-in account, else keeps it for the receiver's
    // next login.
    void deliver(const Ref<EMMessage>& message);
    // The account logs in on another device: the kit loses its login.
    void loginElsewhere();

    // Accounts that may not log in; every other one may.
    std::set<std::string> refusedAccounts;
    // The failure the next sends answer, when set.
    std::optional<EMError> sendFailure;
    // The failure the next fetches of files and thumbnails answer, when set.
    std::optional<EMError> fetchFailure;
    // "file:<id>" and "thumbnail:<id>" in order.
    std::vector<std::string> fetches;
    // "text:<to>:<text>", "cmd:<to>:<action>", "picture:<to>:<name>", ... in order; and the ids of read receipts.
    std::vector<std::string> sent;
    std::vector<std::string> readAcks;
    std::vector<std::string> logins;

private:
    std::string _password;
    std::map<std::string, std::vector<Ref<EMMessage>>> _offline;
};
