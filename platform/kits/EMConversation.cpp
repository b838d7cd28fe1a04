#include "platform/kits/EMConversation.h"

#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(EMConversation, TULO_PROPERTY(chatter))

void EMConversation::markAllMessagesAsRead(bool isRead)
{
    if (isRead)
        _unread = 0;
}

void EMConversation::noteMessage(long long timestampMilliseconds, bool isRead)
{
    _latest = std::max(_latest, timestampMilliseconds);
    if (!isRead)
        ++_unread;
}
