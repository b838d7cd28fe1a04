/*
 * Passes a conversation's queries and changes to the account's message store, with its chatter as
 * the key. It holds the store weakly, so once the account's store is gone a conversation the app
 * still keeps answers with null, zero, false or an empty list. The ext is also kept in memory;
 * _extLock guards it together with the store pointer.
 */
#include "platform/kits/EMConversation.h"

#include "platform/core/Registration.h"
#include "platform/kits/EMChatStore.h"
#include "platform/kits/EMMessage.h"

TULO_REGISTER_CLASS(EMConversation, TULO_PROPERTY(chatter), TULO_PROPERTY(isGroup))

namespace {

// The mutex covers just the promotion of the weak pointer. The shared pointer handed back keeps
// the store alive through the caller's database work, which runs without _extLock.
std::shared_ptr<EMChatStore> storeOf(const std::weak_ptr<EMChatStore>& store, std::mutex& lock)
{
    std::lock_guard guard(lock);
    return store.lock();
}

}

void EMConversation::attach(std::weak_ptr<EMChatStore> store, Json ext)
{
    std::lock_guard lock(_extLock);
    _store = std::move(store);
    _ext = std::move(ext);
}

Json EMConversation::ext() const
{
    std::lock_guard lock(_extLock);
    return _ext;
}

void EMConversation::setExt(const Json& ext)
{
    // The store is picked up in the same locked block that sets the ext, and written to after it,
    // so a thread reading ext() does not wait for SQLite.
    std::shared_ptr<EMChatStore> store;
    {
        std::lock_guard lock(_extLock);
        _ext = ext;
        store = _store.lock();
    }
    if (store)
        store->setConversationExt(chatter, ext);
}

Ref<EMMessage> EMConversation::latestMessage() const
{
    auto store = storeOf(_store, _extLock);
    return store ? store->latestMessage(chatter) : nullptr;
}

long long EMConversation::latestMessageTimestamp() const
{
    auto latest = latestMessage();
    return latest ? latest->timestamp : 0;
}

long long EMConversation::unreadMessagesCount() const
{
    auto store = storeOf(_store, _extLock);
    return store ? store->unreadCount(chatter) : 0;
}

void EMConversation::markAllMessagesAsRead(bool isRead)
{
    if (auto store = storeOf(_store, _extLock))
        store->markAllRead(chatter, isRead);
}

bool EMConversation::removeMessageWithId(const std::string& messageId)
{
    auto store = storeOf(_store, _extLock);
    return store && store->removeMessage(chatter, messageId);
}

long long EMConversation::removeMessagesWithIds(const std::vector<std::string>& messageIds)
{
    long long removed = 0;
    // Each id is a removal of its own, so one that is not stored adds nothing and does not stop
    // the rest.
    for (auto& messageId : messageIds)
        removed += removeMessageWithId(messageId) ? 1 : 0;
    return removed;
}

bool EMConversation::removeAllMessages()
{
    auto store = storeOf(_store, _extLock);
    return store && store->removeAllMessages(chatter);
}

Ref<EMMessage> EMConversation::loadMessageWithId(const std::string& messageId) const
{
    auto store = storeOf(_store, _extLock);
    return store ? store->loadMessage(chatter, messageId) : nullptr;
}

std::vector<Ref<EMMessage>> EMConversation::loadNumbersOfMessages(int count, long long beforeMilliseconds) const
{
    auto store = storeOf(_store, _extLock);
    return store ? store->loadMessages(chatter, beforeMilliseconds, count) : std::vector<Ref<EMMessage>>();
}
