// The demo store keeps the passwords accounts set as salted hashes only, in a state file for the owner alone; a file
// of an earlier run that kept them in the clear is hashed on load, and the same passwords keep logging in.

#include "demo/store/DemoPasswords.h"
#include "demo/store/DemoSealedNumbers.h"
#include "demo/store/DemoStateFile.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace {

// Checks how the demo store keeps and takes passwords, first on the hash functions alone and then
// through a store running on a state file. The fixture restarts that store on one path, sends
// logins in the encrypted form the store's pages take, and reads the saved sections back from
// disk. Most expectations pair the two sides: what the file holds after a load or change, and
// which logins the store then answers with "Y" or "N". The session a login opens carries into the
// calls after it, so the order of calls within a test matters.
TEST(DemoPasswords, AHashTakesItsOwnPasswordAndNothingElse)
{
    auto kept = DemoPasswords::hash("Tulo2026");
    ASSERT_TRUE(DemoPasswords::isHash(kept));
    EXPECT_EQ(kept.find("Tulo2026"), std::string::npos);
    EXPECT_NE(DemoPasswords::hash("Tulo2026"), kept) << "each hash has a salt of its own";
    EXPECT_TRUE(DemoPasswords::matches(kept, "Tulo2026"));
    // The match is exact: other case, a trailing space and an empty password are all refused, so
    // nothing is trimmed or folded before hashing.
    for (const char* other : { "tulo2026", "Tulo2026 ", "" })
        EXPECT_FALSE(DemoPasswords::matches(kept, other)) << other;

    // A real digest, the part after the last '$', goes into the malformed strings below, so that
    // each is refused for the part it gets wrong and not for a made-up digest.
    auto digest = kept.substr(kept.rfind('$') + 1);
    const std::string salt = "00112233445566778899aabbccddeeff";
    // After the clear and the empty string, each entry spoils one part: the scheme's name, a
    // second field of 0 or one too large for 32 bits, a salt that is empty or not hex, a digest
    // two characters short, and a '$' too many at the end.
    for (const std::string& notAHash :
        { std::string("Tulo2026"), std::string(), "pbkdf2-sha1$600000$" + salt + "$" + digest,
            "pbkdf2-sha256$0$" + salt + "$" + digest, "pbkdf2-sha256$99999999999$" + salt + "$" + digest,
            "pbkdf2-sha256$600000$$" + digest, "pbkdf2-sha256$600000$" + salt + "$" + digest.substr(2),
            "pbkdf2-sha256$600000$zz$" + digest, "pbkdf2-sha256$600000$" + salt + "$" + digest + "$" }) {
        SCOPED_TRACE(notAHash);
        EXPECT_FALSE(DemoPasswords::isHash(notAHash));
        // The first entry is the very password asked for, so this also shows that a value kept in
        // the clear never matches by plain comparison.
        EXPECT_FALSE(DemoPasswords::matches(notAHash, "Tulo2026"));
    }
}

// Runs a store on a state file that the test can fill beforehand and inspect afterwards.
class DemoPasswordsTest : public DemoStoreRunTest {
protected:
    // Starts a new store on the same file, as a new run of the program would; whatever the next
    // store knows of the last one's changes comes from that file.
    void restartOnStateFile()
    {
        HTTPTransferEngine::shared().resetForTesting();
        // The old store goes before the new one is built. Assigning over it would construct the
        // second while the first still lived, with both on one file.
        store.reset();
        auto options = DemoStore::optionsFromSettings();
        options.stateFile = stateFile;
        store = std::make_unique<DemoStore>(options);
        // A failed assertion here leaves this helper only, not the test that called it; the store
        // is then not installed.
        ASSERT_TRUE(store->start());
        store->installInTransferEngine();
    }

    // The password login as the login sheet sends it; answers the store's "isSuccess".
    static std::string logInWith(const std::string& name, const std::string& password, const std::string& captcha = "")
    {
        auto key = TLBCommonCrypto::keyOfLogin();
        // Name and password travel encrypted, while the sign is the MD5 of both in clear followed
        // by two key parts. An encryption that fails sends an empty field.
        Json fields = { { "loginName", TLBCommonCrypto::desEncrypt(name, key).value_or("") },
            { "passWord", TLBCommonCrypto::desEncrypt(password, key).value_or("") },
            { "sign",
                TLBCommonCrypto::md5Encrypt(
                    name + password + TLBCommonCrypto::keyOfLoginSign() + TLBCommonCrypto::keyOfLoginSignSuffix())
                    .value_or("") } };
        // The field is left out altogether when no captcha is given, so an empty argument means a
        // login without one.
        if (!captcha.empty())
            fields["captcha"] = captcha;
        // A reply without "isSuccess" gives "", which equals neither "Y" nor "N", so a broken call
        // is not taken for a refusal.
        return call("/profile/userLogin.jsp", fields).value("isSuccess", "");
    }

    // Opens the file anew instead of asking the running store, so it shows what has really been
    // saved. It uses EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    std::map<std::string, Json> keptSections()
    {
        auto file = DemoStateFile::open(stateFile);
        EXPECT_TRUE(file);
        return file ? file->sections() : std::map<std::string, Json> {};
    }

    std::string stateFile = (TestSupport::sandboxRoot() / "demo-store.sqlite3").string();
};

TEST_F(DemoPasswordsTest, AnEarlierRunsClearPasswordsAreHashedOnLoadAndStillLogIn)
{
    {
        // The block ends this handle's life before the store opens the same file.
        auto file = DemoStateFile::open(stateFile);
        ASSERT_TRUE(file);
        // Passwords live in two sections: under "registration" by the phone of a new account, and
        // under "accountSecurity" by the login name of a seeded one. Both have to be hashed on
        // load.
        ASSERT_TRUE(file->save(
            { { "registration", { { "accounts", { { "13700002468", { { "password", "abc123" } } } } } } },
                { "accountSecurity", { { "users", { { "tulo_demo", { { "password", "Tulo2027" } } } } } } } },
            std::nullopt));
    }
    // Opens the file to other readers on purpose, so that the 0600 found below can only come from
    // the store's load.
    ASSERT_EQ(::chmod(stateFile.c_str(), 0644), 0);

    restartOnStateFile();
    // Searches the raw bytes, not the parsed sections, so that clear text left anywhere in the
    // file is found. The check for an empty read keeps the searches from passing on nothing.
    auto bytes = FileIO::readFile(stateFile).value_or("");
    ASSERT_FALSE(bytes.empty());
    for (const char* clear : { "abc123", "Tulo2027" })
        EXPECT_EQ(bytes.find(clear), std::string::npos) << clear << " is still in the file";
    struct stat status { };
    ASSERT_EQ(::stat(stateFile.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    auto sections = keptSections();
    // A salted hash differs each time it is made, so the kept value is checked with matches() and
    // not against an expected string.
    EXPECT_TRUE(
        DemoPasswords::matches(sections["registration"]["accounts"]["13700002468"].value("password", ""), "abc123"));
    EXPECT_TRUE(
        DemoPasswords::matches(sections["accountSecurity"]["users"]["tulo_demo"].value("password", ""), "Tulo2027"));

    EXPECT_EQ(logInWith("tulo_demo", "Tulo2027"), "Y");
    EXPECT_EQ(logInWith("tulo_demo", "Tulo2026"), "N") << "the seed's password was changed";
    EXPECT_EQ(logInWith("13700002468", "abc123"), "Y");
    EXPECT_EQ(logInWith("13700002468", "abc124"), "N");
    EXPECT_EQ(logInWith("tulo_fresh", "Tulo2026"), "Y") << "an account the run never changed keeps its seed";
}

TEST_F(DemoPasswordsTest, IdentityAndCardNumbersAreKeptSealedInTheFile)
{
    // The numbers sit at different depths, in an object under a member and in lists of cards and
    // passengers, each beside or among values that need no sealing.
    const Json state = {
        { "overseas",
            { { "tulo_demo",
                { { "identity", { { "name", "李四" }, { "identificationNum", "110101199003071234" } } } } } } },
        { "wallet",
            { { "cards", Json::array({ { { "cardNo", "6222021234567890128" }, { "bankName", "演示银行" } } }) } } },
        { "air", { { "passengers", Json::array({ { { "certNum", "E12345678" }, { "certType", 2 } } }) } } }
    };
    {
        auto file = DemoStateFile::open(stateFile);
        ASSERT_TRUE(file);
        std::map<std::string, Json> changed;
        for (const auto& [name, section] : state.items())
            changed[name] = section;
        // No store is started on this file: save() itself has to seal the numbers, and sections()
        // has to open them again.
        ASSERT_TRUE(file->save(changed, std::nullopt));
    }
    auto bytes = FileIO::readFile(stateFile).value_or("");
    ASSERT_FALSE(bytes.empty());
    for (const char* number : { "110101199003071234", "6222021234567890128", "E12345678" })
        EXPECT_EQ(bytes.find(number), std::string::npos) << number << " is in the file in plain text";
    // This also shows that plain text in the file can be found by such a search, which gives the
    // searches above their weight.
    EXPECT_NE(bytes.find("演示银行"), std::string::npos) << "only the numbers are sealed";
    auto kept = keptSections();
    // Compares the whole state, so the sealed numbers come back exactly and neighbours such as the
    // numeric "certType" keep their type.
    EXPECT_EQ(Json(kept), state);

    // What an earlier run kept in plain text opens as it is, and is sealed at the next save.
    EXPECT_EQ(DemoSealedNumbers::opened(state), state);
}

TEST_F(DemoPasswordsTest, APasswordChangedInTheRunIsKeptHashedAndTakesTheNextLogin)
{
    restartOnStateFile();
    auto key = TLBCommonCrypto::keyOfLogin();
    // The request names no account, only the old and the new password: the change applies to the
    // member logged in, so a login has to come first.
    auto change = [&](const std::string& old, const std::string& next) {
        return call("/profile/wap/changePassword.jsp",
            { { "oldPassword", TLBCommonCrypto::desEncrypt(old, key).value_or("") },
                { "newPassword", TLBCommonCrypto::desEncrypt(next, key).value_or("") } })
            .value("isSuccess", "");
    };
    ASSERT_EQ(logInWith("tulo_demo", "Tulo2026"), "Y");
    // The refused change must leave the password alone, since the next one still gives "Tulo2026"
    // as the old password.
    EXPECT_EQ(change("wrong", "Tulo2028"), "N");
    EXPECT_EQ(change("Tulo2026", "Tulo2028"), "Y");
    EXPECT_EQ(change("Tulo2028", "Tulo2029"), "Y") << "the changed password is the old one of the next change";
    EXPECT_EQ(FileIO::readFile(stateFile).value_or("").find("Tulo2029"), std::string::npos);
    // The file is read while the store still runs, so a change has to be saved by the time its
    // call is answered, not at shutdown.
    EXPECT_TRUE(DemoPasswords::isHash(keptSections()["accountSecurity"]["users"]["tulo_demo"].value("password", "")));
    EXPECT_EQ(logInWith("tulo_demo", "Tulo2028"), "N");
    EXPECT_EQ(logInWith("tulo_demo", "Tulo2029"), "Y");
}

// The captcha check, which the registration and the password reset ask before they start, answers what the next
// password login will ask: the picture captcha once the account tried last has failed three times, kept over a
// restart, and no longer once it logged in.
TEST_F(DemoPasswordsTest, TheCaptchaCheckAnswersWhatTheNextLoginAsks)
{
    // The request carries a device and no account name, so the answer can only follow from the
    // logins tried before it.
    auto needsCaptcha = [] {
        auto reply = call("/profile/checkIsNeedCaptcha.jsp",
            { { "c", TLBCommonCrypto::desEncrypt("DEVICE-1", TLBCommonCrypto::keyOfMDYZM()).value_or("") } });
        return reply.value("isNeedCaptcha", "");
    };
    struct Step {
        const char* name;
        const char* password;
        const char* captcha;
        const char* loggedIn;
        const char* checkAfter;
    };
    // The rows build on each other and cannot be reordered. Three failures bring tulo_demo to "Y";
    // the one failure of tulo_fresh answers "N" because it was tried last; the next try of
    // tulo_demo answers "Y" again, so its count was not lost in between.
    const Step steps[] = {
        { "tulo_demo", "wrong1", "", "N", "N" },
        { "tulo_demo", "wrong2", "", "N", "N" },
        { "tulo_demo", "wrong3", "", "N", "Y" },
        { "tulo_demo", "Tulo2026", "", "N", "Y" }, // the login itself asks for the captcha now
        { "tulo_fresh", "wrong1", "", "N", "N" }, // another account's count is its own
        { "tulo_demo", "wrong4", "7364", "N", "Y" },
        { "tulo_demo", "Tulo2026", "7364", "Y", "N" },
    };
    restartOnStateFile();
    EXPECT_EQ(needsCaptcha(), "N");
    for (size_t index = 0; index < std::size(steps); ++index) {
        const auto& step = steps[index];
        SCOPED_TRACE(std::to_string(index) + " " + step.name + " " + step.password);
        EXPECT_EQ(logInWith(step.name, step.password, step.captcha), step.loggedIn);
        EXPECT_EQ(needsCaptcha(), step.checkAfter);
        // Restarts right after the third failure, so the remaining rows run on the count read from
        // the file: the right password without a captcha is still refused in the next row.
        if (index == 2) {
            restartOnStateFile();
            EXPECT_EQ(needsCaptcha(), "Y") << "the count is kept in the state";
        }
    }
}

}

// Every member a person can try logs in with its password through the login sheet's call and is its own member:
// its profile's name and phone, and money only for a member given the demo's history.
TEST_F(DemoPasswordsTest, EachDemoMemberLogsInWithItsPasswordAsItsOwnMember)
{
    struct Row {
        const char* name;
        const char* password;
        const char* isSuccess;
        const char* nickName;
        const char* mobile;
        bool hasMoney;
    };
    // A frozen account given its right password answers "F", apart from the "N" of a wrong
    // password or an unknown name.
    const Row rows[] = {
        { "tulo_demo", "Tulo2026", "Y", "途洛小演", "13800001234", true },
        { "buyer01", "Tulo2026", "Y", "途洛买家", "13800002345", true },
        { "tulo_fresh", "Tulo2026", "Y", "途洛新人", "13800005678", false },
        { "tulo_frozen", "Tulo2026", "F", "", "", false },
        { "buyer01", "tulo2026", "N", "", "", false },
        { "buyer02", "Tulo2026", "N", "", "", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " / " + row.password);
        // Drops the cookie of the row before, so that one member's session cannot answer for the
        // next.
        TLFNetCookie::resetForTesting();
        ASSERT_EQ(logInWith(row.name, row.password), row.isSuccess);
        if (std::string(row.isSuccess) != "Y")
            continue;
        auto profile = call("/profile/userAutoLogin.jsp", Json::object());
        EXPECT_EQ(profile.value("loginName", ""), row.name);
        EXPECT_EQ(profile.value("userNikeName", ""), row.nickName);
        EXPECT_EQ(profile.value("mobile", ""), row.mobile);
        auto figures = call("/profile/userProfileA.jsp", Json::object());
        // For tulo_fresh the balance has to be exactly "0.00"; a reply without one fails too.
        EXPECT_EQ(figures.value("balance", "") != "0.00", row.hasMoney) << figures.value("balance", "");
    }
}

TEST_F(DemoPasswordsTest, AnAccountLogsInByThePhoneItIsBoundToNowWithItsOwnPassword)
{
    restartOnStateFile();
    // Asks by the session alone, so it names the account the last login really opened, whatever
    // name was typed.
    auto whoIsIn = [] {
        auto profile = call("/profile/userAutoLogin.jsp", Json::object());
        return profile.value("loginName", "") + " " + profile.value("mobile", "");
    };
    auto bindCard = [] {
        auto key = TLBCommonCrypto::keyOf3DES();
        // The card login signs its clear number and password with another ending than the password
        // login, and encrypts its fields under the 3DES key.
        auto sign = TLBCommonCrypto::md5Encrypt(
            std::string("8800123") + "246800" + TLBCommonCrypto::keyOfLoginSign() + "k7Q");
        return call("/profile/hqmMobileBind.jsp",
            { { "loginName", TLBCommonCrypto::desEncrypt("8800123", key).value_or("") },
                { "passWord", TLBCommonCrypto::desEncrypt("246800", key).value_or("") },
                { "sign", sign.value_or("") } })
            .value("isSuccess", "");
    };
    // Before its binding the card's phone is nobody's login.
    EXPECT_EQ(logInWith("13900005678", "246800"), "N");
    ASSERT_EQ(bindCard(), "Y");
    auto code = call("/profile/generateMobileVerifictioncode.jsp",
        { { "mobile", "13900005678" }, { "operateType", "11" }, { "c", "" } });
    EXPECT_EQ(code.value("failCode", ""), "E0002") << "the bound phone is no longer free to register";
    struct Case {
        const char* name;
        const char* password;
        const char* outcome;
        const char* member;
    };
    // Covers the seeded members' phones and the newly bound one, then a phone with another
    // account's password and a phone bound to nobody.
    for (const auto& row : { Case { "13800001234", "Tulo2026", "Y", "tulo_demo 13800001234" },
             Case { "13800002345", "Tulo2026", "Y", "buyer01 13800002345" },
             Case { "13900005678", "246800", "Y", "hqm_8800123 13900005678" },
             Case { "13800001234", "246800", "N", nullptr }, Case { "13900009999", "Tulo2026", "N", nullptr } }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(logInWith(row.name, row.password), row.outcome);
        // Refused rows name no member, and the session is not looked at for them.
        if (row.member) {
            EXPECT_EQ(whoIsIn(), row.member);
        }
    }

    // The card's account changes its password from the card's, and its phone logs in with the new one.
    ASSERT_EQ(logInWith("13900005678", "246800"), "Y");
    auto key = TLBCommonCrypto::keyOfLogin();
    // The change goes to the account of the session, opened by phone just above, and its old
    // password is the one the card came with.
    EXPECT_EQ(call("/profile/wap/changePassword.jsp",
                  { { "oldPassword", TLBCommonCrypto::desEncrypt("246800", key).value_or("") },
                      { "newPassword", TLBCommonCrypto::desEncrypt("Card2027", key).value_or("") } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(logInWith("13900005678", "246800"), "N");
    EXPECT_EQ(logInWith("13900005678", "Card2027"), "Y");
    EXPECT_EQ(whoIsIn(), "hqm_8800123 13900005678");
}

TEST_F(DemoPasswordsTest, AMemberCardsAccountIsOneAccountWhicheverLoginItComesBy)
{
    restartOnStateFile();
    // Returns the whole reply, because the rows below also compare the name, nickname and password
    // strength it brings.
    auto cardLogin = [](const std::string& name, const std::string& password) {
        auto key = TLBCommonCrypto::keyOf3DES();
        auto sign = TLBCommonCrypto::md5Encrypt(name + password + TLBCommonCrypto::keyOfLoginSign() + "k7Q");
        return call("/profile/hqmMobileBind.jsp",
            { { "loginName", TLBCommonCrypto::desEncrypt(name, key).value_or("") },
                { "passWord", TLBCommonCrypto::desEncrypt(password, key).value_or("") }, { "sign", sign.value_or("") },
                { "autoLoginMode", "" } });
    };
    ASSERT_EQ(cardLogin("8800123", "246800").value("isSuccess", ""), "Y");
    // The card login's own reply keeps no phone for the app: the account tab's profile brings the phone its
    // security level counts, which 账户安全 shows verified.
    auto figures = call("/profile/userProfileA.jsp", Json::object());
    EXPECT_EQ(figures.value("mobile", ""), "13900005678");
    EXPECT_EQ(figures.value("profileCecurityLevel", ""), "2");

    // What the member changes is the account's, whichever login it comes back by.
    ASSERT_EQ(
        call("/profile/modifyUserInfo.jsp", { { "fieldFlag", "1" }, { "fieldValue", "卡友" } }).value("isSuccess", ""),
        "Y");
    auto key = TLBCommonCrypto::keyOfLogin();
    // This runs in the session the card login opened, yet encrypts under the password login's key,
    // as every change of password here does.
    ASSERT_EQ(call("/profile/wap/changePassword.jsp",
                  { { "oldPassword", TLBCommonCrypto::desEncrypt("246800", key).value_or("") },
                      { "newPassword", TLBCommonCrypto::desEncrypt("Card2027", key).value_or("") } })
                  .value("isSuccess", ""),
        "Y");
    struct Case {
        bool byCard;
        const char* name;
        const char* password;
        const char* outcome;
    };
    // The old password is tried by card number, by phone through the card login and by phone
    // through the password login, then the new one by the same three ways: a password kept
    // separately for one way would show up as a wrong outcome.
    for (const auto& row : { Case { true, "8800123", "246800", "N" }, Case { true, "13900005678", "246800", "N" },
             Case { false, "13900005678", "246800", "N" }, Case { true, "8800123", "Card2027", "Y" },
             Case { true, "13900005678", "Card2027", "Y" }, Case { false, "13900005678", "Card2027", "Y" } }) {
        SCOPED_TRACE(std::string(row.byCard ? "card " : "password ") + row.name + " " + row.password);
        if (!row.byCard) {
            EXPECT_EQ(logInWith(row.name, row.password), row.outcome);
            continue;
        }
        auto reply = cardLogin(row.name, row.password);
        EXPECT_EQ(reply.value("isSuccess", ""), row.outcome) << reply.dump();
        if (std::string(row.outcome) == "Y") {
            // The account's own name comes back whether the card number or the phone was typed.
            EXPECT_EQ(reply.value("loginName", ""), "hqm_8800123");
            EXPECT_EQ(reply.value("userNikeName", ""), "卡友") << reply.dump();
            // The expected strength is asked from the profile in the session just opened, so the
            // two replies have to agree with each other and not with a fixed value.
            EXPECT_EQ(reply.value("passwordStrength", ""),
                call("/profile/userProfileA.jsp", Json::object()).value("passwordStrength", ""));
        }
    }
}
