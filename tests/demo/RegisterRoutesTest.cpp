/*
 * Walks a new phone number through registration (send a code, check it, submit the encrypted
 * envelope, log in with the password) and then logs a demo card in. The steps of the first test
 * depend on each other: each code sent counts towards the captcha limit, and the number is free
 * only until the genuine envelope is accepted.
 */
#include "src/account/TLFLoginRegisterCommon.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

class RegisterRoutesTest : public DemoStoreRunTest {
protected:
    // Without a captcha the field is left out altogether, which the store answers differently from
    // a wrong one: E003 against E000 once a captcha is required.
    static Json sendCode(const std::string& mobile, std::optional<std::string> captcha = std::nullopt)
    {
        Json params = { { "mobile", mobile }, { "operateType", "11" }, { "c", "" } };
        if (captcha)
            params["captcha"] = *captcha;
        return call("/profile/generateMobileVerifictioncode.jsp", params);
    }
};

TEST_F(RegisterRoutesTest, ANewNumberRegistersWithTheCodeAndTheEnvelope)
{
    EXPECT_EQ(sendCode("13800001234").value("failCode", ""), "E0002");
    EXPECT_EQ(sendCode("13700002468").value("isSuccess", ""), "Y");
    EXPECT_EQ(sendCode("13700002468").value("isSuccess", ""), "Y");
    // From the third send on the store asks for the picture captcha.
    EXPECT_EQ(sendCode("13700002468").value("failCode", ""), "E003");
    EXPECT_EQ(sendCode("13700002468", "0000").value("failCode", ""), "E000");
    EXPECT_EQ(sendCode("13700002468", "7364").value("isSuccess", ""), "Y");
    auto check = [](const std::string& code) {
        return call("/profile/common/validateMobileVerifyCode.jsp",
            { { "mobile", "13700002468" }, { "operateType", "11" }, { "verifyCode", code } });
    };
    // A wrong try does not use up the code: the right one is still accepted after it.
    EXPECT_EQ(check("000000").value("isSuccess", ""), "N");
    EXPECT_EQ(check("246810").value("isSuccess", ""), "Y");
    auto envelope = TLFLoginRegisterCommon::encryptZhuCeDict({ { "mobile", "13700002468" }, { "passWord", "abc123" } });
    // Sent before the genuine envelope, while the number is still free, so the refusal cannot come
    // from an account that already exists.
    auto tampered = envelope;
    tampered["sign"] = "x";
    EXPECT_EQ(call("/profile/profileNewRequire/userNewRegister.jsp", tampered).value("isSuccess", ""), "N");
    auto created = call("/profile/profileNewRequire/userNewRegister.jsp", envelope);
    EXPECT_EQ(created.value("isSuccess", ""), "Y");
    EXPECT_EQ(created.value("loginName", ""), "13700002468");
    // The number now has an account, which the password login takes.
    EXPECT_EQ(sendCode("13700002468").value("failCode", ""), "E0002");
    // Name and password are encrypted one by one, but the sign is a digest of their plain text
    // followed by two key strings.
    auto key = TLBCommonCrypto::keyOfLogin();
    auto login = call("/profile/userLogin.jsp",
        { { "loginName", TLBCommonCrypto::desEncrypt("13700002468", key).value_or("") },
            { "passWord", TLBCommonCrypto::desEncrypt("abc123", key).value_or("") },
            { "sign",
                TLBCommonCrypto::md5Encrypt(
                    "13700002468abc123" + TLBCommonCrypto::keyOfLoginSign() + TLBCommonCrypto::keyOfLoginSignSuffix())
                    .value_or("") } });
    EXPECT_EQ(login.value("isSuccess", ""), "Y");
    // No earlier step of this test takes the lines, so the registration and the login are both
    // covered. Even the encrypted reqInfo must not appear.
    for (auto& line : store->takeReceivedLines()) {
        for (auto& secret :
            std::vector<std::string> { "246810", "7364", "abc123", envelope["reqInfo"].get<std::string>() })
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(RegisterRoutesTest, ADemoCardLogsInWithASignedLogin)
{
    // The card login encrypts with another key than the phone login, and its sign ends
    // differently.
    auto key = TLBCommonCrypto::keyOf3DES();
    auto login = [&](const std::string& password, const std::string& sign) {
        return call("/profile/hqmMobileBind.jsp",
            { { "loginName", TLBCommonCrypto::desEncrypt("8800123", key).value_or("") },
                { "passWord", TLBCommonCrypto::desEncrypt(password, key).value_or("") }, { "sign", sign },
                { "autoLoginMode", "" } });
    };
    auto signOf = [](const std::string& password) {
        return TLBCommonCrypto::md5Encrypt("8800123" + password + TLBCommonCrypto::keyOfLoginSign() + "k7Q")
            .value_or("");
    };
    // The right password with a wrong sign, then a wrong password with its matching sign: each
    // refusal has one cause.
    EXPECT_EQ(login("246800", "wrong").value("isSuccess", ""), "N");
    EXPECT_EQ(login("111111", signOf("111111")).value("failCode", ""), "E001");
    auto bound = login("246800", signOf("246800"));
    EXPECT_EQ(bound.value("isSuccess", ""), "Y");
    EXPECT_EQ(bound.value("isActivated", ""), "Y");
}

}
