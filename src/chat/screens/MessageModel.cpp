/*
 * Supplies the parts of a chat message model that need code: an id that can be read without a
 * message, and the choice of the avatar image from the kind, the direction and the online flag.
 */
#include "src/chat/screens/MessageModel.h"

#include "src/account/TLFUserInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(MessageModel, TULO_PROPERTY(type), TULO_PROPERTY(isSender), TULO_PROPERTY(isRead),
    TULO_PROPERTY(isChatGroup), TULO_PROPERTY(headImageURL), TULO_PROPERTY(nickName), TULO_PROPERTY(username),
    TULO_PROPERTY(content), TULO_PROPERTY(imageRemoteURL), TULO_PROPERTY(thumbnailRemoteURL), TULO_PROPERTY(localPath),
    TULO_PROPERTY(remotePath), TULO_PROPERTY(time), TULO_PROPERTY(isPlaying), TULO_PROPERTY(isPlayed),
    TULO_PROPERTY(address), TULO_PROPERTY(latitude), TULO_PROPERTY(longitude), TULO_PROPERTY(viewClassStr),
    TULO_PROPERTY(isEvaluated), TULO_PROPERTY(score), TULO_PROPERTY(isOnline), TULO_PROPERTY(headImageName),
    TULO_PROPERTY(viewType))

const std::string& MessageModel::messageId() const
{
    // Returned by reference, so the fallback must outlive the call; a local string would leave the
    // caller with a dangling reference.
    static const std::string none;
    return message ? message->messageId : none;
}

void MessageModel::setEnumKefuStyle(unsigned long long kind)
{
    // Set isSender and isOnline first: the image is chosen here once and does not follow later
    // changes to them. A kind above 3 is stored but leaves headImageName as it was.
    _enumKefuStyle = kind;
    if (kind > 3)
        return;
    if (isSender) {
        // A sent message takes the user's own icon whatever the kind, or an empty name when there
        // is no user.
        auto user = TLFUserInfo::shared();
        headImageName = user ? user->memberIcon : std::string();
        return;
    }
    // Kinds 0, 1 and 2 depend on isOnline, with 1 and 2 sharing the last branch; kind 3 has one
    // image for both states.
    if (kind == 0)
        headImageName = isOnline ? "ZXKF_ziyingkefu_zaixian82" : "ZXKF_ziyingkefu_lixian82";
    else if (kind == 3)
        headImageName = "ZXKF_jiqirenkefu_82";
    else
        headImageName = isOnline ? "ZXKF_lianyingkefu_zaixian82" : "ZXKF_lianyingkefu_lixian82";
}
