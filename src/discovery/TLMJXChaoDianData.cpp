/*
 * Registers the feed's users, comments, tags and posts with their property names, and gives new
 * posts and comments empty user records, so that their user pointers start out non-null.
 */
#include "src/discovery/TLMJXChaoDianData.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJXCDUserInfo, TULO_PROPERTY(uid), TULO_PROPERTY(uname), TULO_PROPERTY(avater))

TLMJXCDCommment::TLMJXCDCommment()
    : postUser(std::make_shared<TLMJXCDUserInfo>())
    , replyUser(std::make_shared<TLMJXCDUserInfo>())
{
}

TULO_REGISTER_CLASS(TLMJXCDCommment, TULO_PROPERTY(commentId), TULO_PROPERTY(postUser), TULO_PROPERTY(content),
    TULO_PROPERTY(isReply), TULO_PROPERTY(replyUser), TULO_PROPERTY(replyId), TULO_PROPERTY(hasNext))

TULO_REGISTER_CLASS(TLMJXCDTagData, TULO_PROPERTY(tagId), TULO_PROPERTY(tagType), TULO_PROPERTY(tagTitle),
    TULO_PROPERTY(skuId), TULO_PROPERTY(productId), TULO_PROPERTY(tagX), TULO_PROPERTY(tagY))

TLMJXChaoDianData::TLMJXChaoDianData()
    : postUser(std::make_shared<TLMJXCDUserInfo>())
{
}

// commentRects and isLoadingMoreComment are left out of this list because they hold state built in
// the app, not values the service delivers.
TULO_REGISTER_CLASS(TLMJXChaoDianData, TULO_PROPERTY(photoId), TULO_PROPERTY(intro), TULO_PROPERTY(photoUrl),
    TULO_PROPERTY(likeCount), TULO_PROPERTY(isLike), TULO_PROPERTY(width), TULO_PROPERTY(height), TULO_PROPERTY(color),
    TULO_PROPERTY(postUser), TULO_PROPERTY(timeCreated), TULO_PROPERTY(commentCount), TULO_PROPERTY(comments),
    TULO_PROPERTY(tagCount), TULO_PROPERTY(tags), TULO_PROPERTY(hasNext))
