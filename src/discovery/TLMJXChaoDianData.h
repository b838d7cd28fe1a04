#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMJXCDCommentRect;

// A user of the trend-shop content service: a post's author, a commenter or the author a reply answers.
class TLMJXCDUserInfo : public SBModel {
    TULO_OBJECT(TLMJXCDUserInfo, SBModel)
public:
    // Compared with the logged-in user's profile id.
    std::string uid;
    std::string uname;
    // The avatar's address (the service spells the key so).
    std::string avater;
};

// One comment on a photo post.
class TLMJXCDCommment : public SBModel {
    TULO_OBJECT(TLMJXCDCommment, SBModel)
public:
    TLMJXCDCommment();

    // The cursor of the comment list and the key of deletion.
    std::string commentId;
    Ref<TLMJXCDUserInfo> postUser;
    std::string content;
    // "Y" when it answers another comment.
    std::string isReply;
    Ref<TLMJXCDUserInfo> replyUser;
    std::string replyId;
    // The page's "hasNext", copied into every comment of the page.
    std::string hasNext;
};

// One tag placed on a photo: a keyword ("text") or goods ("product").
class TLMJXCDTagData : public SBModel {
    TULO_OBJECT(TLMJXCDTagData, SBModel)
public:
    std::string tagId;
    std::string tagType;
    // The text shown; the search keyword of a keyword tag.
    std::string tagTitle;
    std::string skuId;
    std::string productId;
    // Percentages of the photo's width and height, as decimal texts.
    std::string tagX;
    std::string tagY;
};

// One photo post of the trend-shop feed.
class TLMJXChaoDianData : public SBModel {
    TULO_OBJECT(TLMJXChaoDianData, SBModel)
public:
    TLMJXChaoDianData();

    // The cursor of the photo list and the key of likes and comments.
    std::string photoId;
    std::string intro;
    std::string photoUrl;
    long long likeCount { 0 };
    // "Y" when the current user likes the post.
    std::string isLike;
    std::string width;
    std::string height;
    // A hexadecimal colour shown behind the photo while it loads.
    std::string color;
    Ref<TLMJXCDUserInfo> postUser;
    std::string timeCreated;
    long long commentCount { 0 };
    // The first comments, as delivered.
    std::vector<Ref<TLMJXCDCommment>> comments;
    long long tagCount { 0 };
    std::vector<Ref<TLMJXCDTagData>> tags;
    // The page's "hasNext", copied into every post of the page.
    std::string hasNext;

    // Not delivered: the comments shown, each wrapped in its layout record, in order. The content layout record
    // fills it from `comments` once; paging, sending and deleting change only this list afterwards.
    std::vector<Ref<TLMJXCDCommentRect>> commentRects;
    // Not delivered: a page of further comments of this post is on its way.
    bool isLoadingMoreComment { false };
};
