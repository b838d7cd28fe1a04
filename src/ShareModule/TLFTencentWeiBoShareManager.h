#pragma once

#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"

#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

class UIViewController;

// The share sheet's Tencent Weibo channel: a new engine for every share logs the user in, then the compose
// screen is pushed. The engine answers by the selectors "onSuccessLogin" and "onFailureLogin:". Main thread only.
class TLFTencentWeiBoShareManager final : public NSObject {
    TULO_OBJECT(TLFTencentWeiBoShareManager, NSObject)
public:
    void goTencentWithSuperDelegate(const Ref<NSObject>& delegate);
    void onSuccessLogin();
    void onFailureLogin(const Ref<TCWBError>& error);

    std::weak_ptr<UIViewController> rootViewController;
    std::string placeHolder;
    std::vector<Value> thumbImgUrlSet;
    Ref<TCWBEngine> wbEngine;
    std::weak_ptr<NSObject> shareDelegate;
};
