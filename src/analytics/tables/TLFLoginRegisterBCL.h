#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the login and registration flow: the login page, password, outside-account and member-card logins,
// the member-card account verification, password recovery, quick and ordinary registration and the
// member-card password reset. Every row sends one page state; prop27 (the previous page) is always present,
// empty when null.
class TLFLoginRegisterBCL final : public NSObject {
    TULO_OBJECT(TLFLoginRegisterBCL, NSObject)
public:
    // A null or empty service name is the ordinary login page opened from home; any other is the login
    // through that outside service.
    static void sendMaiMaYiBanDengLuWithProp27(const Json& prop27, const Json& diSanFang);
    static void sendMaiMaDengLuChengGongWithProp27(const Json& prop27, bool diSanFang);
    static void sendMaiMaMenDianShouYeWithProp27(const Json& prop27);
    static void sendMaiMaMenDianDengLuChengGongWithProp27(const Json& prop27);
    static void sendMaiMaMenDianDengLuYanZhengWithProp27(const Json& prop27);
    static void sendMaiMaMenDianDengLuYanZhengChengGongWithProp27(const Json& prop27);
    static void sendMaiMaZhaoHuiMiMaWithProp27(const Json& prop27);
    static void sendMaiMaKuaiSuZhuCeWithProp27(const Json& prop27);
    static void sendMaiMaPuTongZhuCeWithProp27(const Json& prop27);
    static void sendMaiMaZhuCeChengGongWithProp27(const Json& prop27, bool shiFouPuTongZhuCe);
    static void sendMaiSettingMengDianWithProp27(const Json& prop27);
};
