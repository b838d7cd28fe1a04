#pragma once

#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"
#include "src/ShareModule/TLFWeiBoComposeVC.h"

// The Tencent Weibo compose screen: posts through the engine (with the picture's address when there is one),
// follows the store's account and lists the accounts the user follows. The engine answers by selector.
class TLFTencentWeiBoVC final : public TLFWeiBoComposeVC {
    TULO_OBJECT(TLFTencentWeiBoVC, TLFWeiBoComposeVC)
public:
    ~TLFTencentWeiBoVC() override;

    void successCallBack(const Value& reply);
    void failureCallBack(const Value& error);
    void getRelationShipSuccess(const Value& reply);
    void getRelationShipFail(const Value& error);
    void successCallBackFriendList(const Value& reply);
    void failureCallBackFriendList(const Value& error);

    Ref<TCWBEngine> wbEngine;

protected:
    std::string composeTitle() const override { return "分享至腾讯微博"; }
    TLShareAppType appType() const override { return TLShareAppType::TencentWeibo; }
    int friendListType() const override { return 2; }
    void postText(const std::string& text, const std::string& pictureURL) override;
    void followOfficialAccount() override;
    void requestFriends() override;
};
