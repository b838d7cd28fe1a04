#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the online customer-service chat: opening a chat from a product page, a shop, an order detail or the
// account centre; the consultation type, conversation list, chat and settings pages; the taps inside the chat
// and the emoticon download. Null texts are written as empty texts.
class TLFZXKFMaiMa final : public NSObject {
    TULO_OBJECT(TLFZXKFMaiMa, NSObject)
public:
    // Entry types: 5 a group-buy product page, 6 a flash-sale one, any other an ordinary product page.
    static void trackActionGoodsDetailKeFuTypeName(const Json& typeName, unsigned long enumFromVCType);
    static void trackActionDianPuKeFuTypeName(const Json& typeName);
    static void trackActionMyTuloKeFuTypeName(const Json& typeName);
    // Entry types: 2 an order detail, 3 a phone top-up order detail; any other sends nothing.
    static void trackActionKeFu(unsigned long enumFromVCType);

    static void trackStateZiXunType(const Json& typeName, const Json& lastPageName);
    static void trackStateKeFuLieBiaoLastPageName(const Json& lastPageName);
    // The service word: "呼叫中心", "供应商", "店铺" or "机器人".
    static void trackStateKeFuChat(const Json& typeName, const Json& lastPageName);
    static void trackStateKeFuSet(const Json& lastPageName);

    // Element codes 0 to 11; any other records an empty path.
    static void trackActionKeFuChat(long type);
    static void trackActionKeFuChatOperatorBusyIsReconnect(bool isReconnect);
    // Setting codes 0 to 2; any other records an empty path.
    static void trackActionMyTuloKeSet(long type);
    // Emoticon codes 0 to 2; any other sends nothing.
    static void trackActionEmotion(long type);
};
