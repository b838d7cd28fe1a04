#pragma once

#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeibo.h"
#include "src/ShareModule/TLFWeiBoComposeVC.h"

// The Sina Weibo compose screen: posts through the client, with the picture when it can be downloaded, follows
// the store's account and lists the user's mutual friends.
class TLFSinaWeiBoVC final : public TLFWeiBoComposeVC, public SinaWeiboRequestDelegate {
    TULO_OBJECT(TLFSinaWeiBoVC, TLFWeiBoComposeVC)
public:
    ~TLFSinaWeiBoVC() override;

    // An avatar address of seven "/"-separated parts with its size part (the fifth) made 50; others as they are.
    static std::string smallAvatarURL(const std::string& url);

    void requestDidFinishLoadingWithResult(SinaWeiboRequest* request, const Json& result) override;
    void requestDidFailWithError(SinaWeiboRequest* request, const SinaWeiboError& error) override;

    Ref<SinaWeibo> sinaWeiBo;
    Ref<SinaWeiboRequest> reqUpdate, reqUpload, reqFriendshipsShow, reqCreat, reqBilateral;

protected:
    std::string composeTitle() const override { return "分享至新浪微博"; }
    TLShareAppType appType() const override { return TLShareAppType::SinaWeibo; }
    int friendListType() const override { return 0; }
    void postText(const std::string& text, const std::string& pictureURL) override;
    void followOfficialAccount() override;
    void requestFriends() override;

private:
    Ref<SinaWeiboRequest> request(const std::string& path, SinaWeiboParams& params, const std::string& method);
};
