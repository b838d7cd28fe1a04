#include "demo/store/DemoStore.h"

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoPasswords.h"
#include "demo/store/DemoStateFile.h"


#include "platform/core/CryptoLibrary.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PacedWork.h"
#include "platform/core/Regex.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/ParsedURL.h"
#include "platform/testing/FakeBackEnd.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <tuple>

namespace {

constexpr const char* demoSessionCookie = "SCN";
// The login confirmation that the app hands its web views in place of the session: it carries the session's value,
// URL-encoded, so a store web page knows the person as the mobile API does.
constexpr const char* demoWebLoginCookie = "DYN_USER_CONFIRM";
constexpr const char* demoMaskedValue = "***";
// Larger bodies are answered 413 before any route sees them.
constexpr size_t demoMaximumBodyBytes = 16 * 1024 * 1024;
// The store serves one app, whose bursts (a screen's requests and pictures at once) wait a moment for a thread
// rather than each keeping one: a pool sized by the machine's cores (14 threads each for HTTP and HTTPS here) held
// some 5 MB of stacks and allocator pages after a walk to a paid order. No route waits for another request.
constexpr size_t demoServerThreads = 2;
// The list of received calls keeps the latest ones, each cut to a readable length.
constexpr size_t demoMaximumLines = 500;
constexpr size_t demoMaximumLineBytes = 4096;

std::vector<std::pair<std::string, DemoStore::RouteSet>>& demoRouteSets()
{
    static std::vector<std::pair<std::string, DemoStore::RouteSet>> sets;
    return sets;
}

std::string demoLowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether `lowercase` is `text` in lower case, without making the lowered copy: every call asks it of each host.
bool isLowercaseOf(std::string_view text, std::string_view lowercase)
{
    return text.size() == lowercase.size()
        && std::equal(text.begin(), text.end(), lowercase.begin(),
            [](unsigned char c, char lower) { return std::tolower(c) == static_cast<unsigned char>(lower); });
}

// Field names whose values are never shown: the signature, passwords, tokens and codes sent to the user, the
// user's, member grade's and device's ids that the recommendation service is sent, the push token the message
// history is sent under another name, the invoice's phones and mailing address, the consignee's mobile number of an
// order change, the after-sales contact phones, the signed pay parameters and wallet signatures of the pay services,
// the device's hardware ids, the device report (the device's facts, its ids among them, encoded) and the digests
// made of them (the report's, the scratch card's check), the earner's id, people's names, the chat's service
// session, the order number a message to the customer service names, the air passengers' names, certificates,
// birthdays, phones and mail addresses, and the login name an account is recovered by. The device's own ids are
// masked by their values besides, under any name (demoDeviceIds).
bool isDemoSecretName(const std::string& name)
{
    // The Tencent Weibo account's open id and key, written in lower case; an "openId" elsewhere is a device id.
    if (name == "openid" || name == "openkey")
        return true;
    auto lower = demoLowercase(name);
    static const std::set<std::string> exact { "sn", "sign", "captcha", "code", "smscode", "verifycode", "checkcode",
        "mobilecode", "paycode", "uid", "mg", "cid", "devicesoleid", "elecmobile", "shippingphone", "shippingaddress",
        "mobile", "username", "mobilenumber", "reqinfo", "confirmword", "key", "mobilenum", "idcardrealname",
        "idcardnumber", "identificationnum", "paytal", "encryptorderid", "cardno", "validatecode", "sdkinfo",
        "prepayid", "packagevalue", "remittername", "serialnumber", "transactionbankname", "paramsstr", "signature",
        "viraccountpw", "activecode", "userid", "returnprodphone", "replshipphone", "phonemac", "phoneimei", "suuid",
        "earnerinfoid", "name", "idcardno", "othercardno", "jid", "pn", "vcode", "cseq", "coord", "sessionid", "mac",
        "uuid", "userno", "reservemobile", "certname", "certnum", "birthday", "phone", "detail", "postcode", "orderno",
        "acco", "pass", "gcn", "gcp", "recodeno", "consignernm", "consignermobile", "consignereamil", "consigneraddr",
        "invoicetitle", "content", "bankcardno", "certificateno", "username", "telephone", "command", "clientip",
        "messagenum", "loginid", "loginin", "tradeno", "bankcardid", "cardid", "tuloaccount", "mobilephone",
        "invoicehead", "loginname", "address", "certificatename", "certid", "idcard", "regaddress", "regtel", "attr",
        "sha1", "crystr" };
    if (exact.contains(lower))
        return true;
    for (auto* part : { "password", "passwd", "pwd", "token", "secret" }) {
        if (lower.find(part) != std::string::npos)
            return true;
    }
    // A member's or profile's id names the person's account, however it is written ("profileID", "memberId",
    // "custNum", "memberNo"), as the app's own log keeps it out.
    for (auto* account : { "profile", "member", "cust" }) {
        if (lower.starts_with(account)
            && (lower.ends_with("id") || lower.ends_with("no") || lower.ends_with("num") || lower.ends_with("number")))
            return true;
    }
    // Names of people and their streets under any field that says so ("returnProdConsignee",
    // "replShipDetailAddress"), and identity and card numbers; the ids and codes that only point at such a record
    // ("consigneeId", "addressCode") stay readable.
    for (auto* pointer : { "id", "code", "type", "url", "addressno" }) {
        if (lower.ends_with(pointer))
            return false;
    }
    for (auto* part : { "consignee", "realname", "linkman", "street", "detailaddress", "idcard", "cardno", "cardnum",
             "certnum", "certificate" }) {
        if (lower.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Phone fields of any name ("contactPhone", "storeTelephone"), when they hold a number rather than a flag or a kind,
// and a contact given as one text (a person's name); a contact given as a record has its own fields masked.
bool isDemoPhoneField(const std::string& name, const Json& value)
{
    auto lower = demoLowercase(name);
    if (lower == "contact")
        return value.is_string();
    if (lower.find("phone") == std::string::npos && lower.find("mobile") == std::string::npos
        && lower.find("tel") == std::string::npos)
        return false;
    if (!value.is_string())
        return false;
    const auto& text = value.get_ref<const std::string&>();
    return std::count_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) >= 7;
}

// A position written "latitude,longitude": the device's whereabouts are never shown (a city name is).
bool isDemoPosition(const std::string& name, const Json& value)
{
    static const Regex position(R"(\s*-?\d+(\.\d+)?\s*,\s*-?\d+(\.\d+)?\s*)");
    return demoLowercase(name) == "location" && value.is_string()
        && position.matchesWhole(value.get_ref<const std::string&>());
}

Json demoMasked(const Json& value)
{
    if (value.is_object()) {
        Json masked = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool isSecret = isDemoSecretName(it.key()) || isDemoPosition(it.key(), it.value())
                || isDemoPhoneField(it.key(), it.value());
            masked[it.key()] = isSecret ? Json(demoMaskedValue) : demoMasked(it.value());
        }
        return masked;
    }
    // Parameters that travel as one JSON text inside the body (the air-ticket envelope's "data") are masked inside.
    if (value.is_string() && !value.get_ref<const std::string&>().empty()
        && value.get_ref<const std::string&>().front() == '{') {
        if (auto parsed = JsonDescription::parse(value.get<std::string>()); parsed && parsed->is_object())
            return Json(JsonDescription::jsonText(demoMasked(*parsed)));
    }
    if (value.is_array()) {
        Json masked = Json::array();
        for (auto& element : value)
            masked.push_back(demoMasked(element));
        return masked;
    }
    if (value.is_string())
        return Json(DemoMasking::numbersMasked(value.get_ref<const std::string&>()));
    return value;
}

// The profile ids of the accounts file's members. A registered account's id is "R" and its phone number, which the
// numbers' mask covers.
std::vector<std::string> demoMemberIds(const std::string& dataFolder)
{
    std::vector<std::string> ids;
    auto bytes = dataFolder.empty() ? std::nullopt : FileIO::readFile(dataFolder + "/account/demoAccount.json");
    auto data = bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
    auto accounts = data.is_object() ? data.value("accounts", Json()) : Json();
    if (!accounts.is_array())
        return ids;
    for (const auto& account : accounts) {
        auto profile = account.is_object() ? account.value("profile", Json()) : Json();
        auto id = profile.is_object() ? profile.value("profileID", Json()) : Json();
        // An id of fewer than 4 characters would mask unrelated text too.
        if (id.is_string() && id.get<std::string>().size() >= 4)
            ids.push_back(id.get<std::string>());
    }
    return ids;
}

// The device's ids, in every form the app may send them: its advertising and vendor ids as the platform writes them,
// in lower and upper case and without their "-"; its interfaces' hardware addresses with and without their ":", in
// either case. Read once, on the thread that makes the store, as the device's facts are read.
std::vector<std::string> demoDeviceIds()
{
    std::vector<std::string> ids;
    auto add = [&ids](const std::string& id) {
        // A shorter text would mask unrelated text too.
        if (id.size() >= 8 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    };
    auto addForms = [&add](const std::string& id, char separator) {
        auto joined = id;
        std::erase(joined, separator);
        for (const auto& form : { id, joined }) {
            add(form);
            add(Text::lowercase(form));
            add(Text::uppercase(form));
        }
    };
    const auto& device = DeviceProfile::shared();
    addForms(device.advertisingIdentifier, '-');
    addForms(device.identifierForVendor, '-');
    for (const auto& interface : device.networkInterfaces)
        addForms(interface.hardwareAddress, ':');
    return ids;
}

// The ids no shown call gives away: the members' and the device's.
std::vector<std::string> demoMaskedIds(const std::string& dataFolder)
{
    auto ids = demoMemberIds(dataFolder);
    for (auto& id : demoDeviceIds())
        ids.push_back(std::move(id));
    return ids;
}

// The mobile API's signature: 40 lower-case hex digits of the HMAC-SHA1 of the Base64 text of
// D' "@" SCN "@" TSP "@" PATH, D' being the data when longer than 7 characters, SCN the session cookie's first 32
// characters when it is longer than 7, PATH the text after the URL's last "/".
std::string demoSignature(const std::string& key, const std::string& data, const std::string& sessionCookie,
    const std::string& tsp, const std::string& url)
{
    auto scn = sessionCookie.size() > 7 ? sessionCookie.substr(0, 32) : std::string();
    auto slash = url.rfind('/');
    auto path = slash == std::string::npos ? url : url.substr(slash + 1);
    auto text = Encoding::base64Encode((data.size() > 7 ? data : "") + "@" + scn + "@" + tsp + "@" + path);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
        text.size(), digest, &length);
    return Encoding::hexEncode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

// The mobile API's interfaces (its ".jsp" paths; not its pictures): every call to one is signed, whatever host,
// method or content type it comes with.
bool isDemoMobileAPIPath(const std::string& path)
{
    return Text::hasPrefix(path, "/mobile/") && Text::hasSuffix(path, ".jsp");
}

// The query without its "sn" fields: a multipart call carries "sn" in the query of the URL it signed.
std::string demoQueryWithoutSignature(const std::string& query)
{
    std::string kept;
    for (const auto& field : Text::componentsSeparatedByString(query, "&")) {
        if (Text::hasPrefix(field, "sn=") || field == "sn")
            continue;
        kept += (kept.empty() ? "" : "&") + field;
    }
    return kept;
}

bool demoSameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The data folder with its links resolved, kept for the folder last asked about: every file reply needs it, and
// resolving it walked the whole path each time. The folder's identity on disk is part of the key, so a folder
// moved or replaced under the same name resolves again.
std::optional<std::filesystem::path> demoResolvedFolder(const std::string& dataFolder)
{
    namespace fs = std::filesystem;
    static std::mutex mutex;
    static std::string folder;
    static std::optional<FileIO::FileStamp> stamp;
    static fs::path resolved;
    auto current = FileIO::fileStamp(dataFolder);
    if (!current)
        return std::nullopt;
    std::lock_guard lock(mutex);
    if (folder != dataFolder || !stamp || !(*stamp == *current)) {
        std::error_code error;
        auto root = fs::weakly_canonical(fs::path(dataFolder), error);
        if (error)
            return std::nullopt;
        folder = dataFolder;
        stamp = current;
        resolved = root;
    }
    return resolved;
}

// The file under the data folder that a request path names, with `suffix` added to its last segment: nothing
// for an empty, "." or ".." segment, an escape or a backslash, or a file that a symbolic link places outside the
// folder.
std::optional<std::filesystem::path> demoDataFile(
    const std::string& dataFolder, const std::string& urlPath, const std::string& suffix)
{
    namespace fs = std::filesystem;
    if (dataFolder.empty() || urlPath.size() < 2 || urlPath.front() != '/')
        return std::nullopt;
    fs::path file(dataFolder);
    auto segments = Text::componentsSeparatedByString(std::string_view(urlPath).substr(1), "/");
    for (size_t index = 0; index < segments.size(); ++index) {
        const auto& segment = segments[index];
        if (segment.empty() || segment == "." || segment == ".."
            || segment.find_first_of(std::string_view("%\\\0", 3)) != std::string::npos)
            return std::nullopt;
        file /= index + 1 == segments.size() ? segment + suffix : segment;
    }
    auto root = demoResolvedFolder(dataFolder);
    if (!root)
        return std::nullopt;
    // Only a file that exists is served, so the whole path resolves at once.
    std::error_code error;
    auto resolved = fs::canonical(file, error);
    if (error)
        return std::nullopt;
    auto [rootEnd, resolvedEnd] = std::mismatch(root->begin(), root->end(), resolved.begin(), resolved.end());
    if (rootEnd != root->end() || resolvedEnd == resolved.end())
        return std::nullopt;
    if (!fs::is_regular_file(resolved, error))
        return std::nullopt;
    return resolved;
}

std::string demoContentType(const std::filesystem::path& file)
{
    static const std::map<std::string, std::string> types { { ".png", "image/png" }, { ".jpg", "image/jpeg" },
        { ".jpeg", "image/jpeg" }, { ".gif", "image/gif" }, { ".html", "text/html; charset=utf-8" },
        { ".js", "application/javascript" }, { ".css", "text/css" }, { ".json", "application/json" },
        { ".txt", "text/plain; charset=utf-8" } };
    auto found = types.find(demoLowercase(file.extension().string()));
    return found != types.end() ? found->second : "application/octet-stream";
}

std::string demoSettingText(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A finance or crowdfunding envelope with its "encReqInfo" opened with that service's key, so that the log shows
// what was asked; the envelope as it came when it does not open.
Json demoOpenedFinanceEnvelope(const Json& envelope, const std::string& path)
{
    auto sealed = envelope.value("encReqInfo", Json());
    auto key = path == "/gfsz/services.json" ? DemoCrypto::key("keyOfZC.AES")
        : path == "/zerobuy/api.do"          ? demoSettingText("TLMQHPublic.aesKey")
                                             : DemoCrypto::key("keyOfJR.AES.Pro");
    if (!sealed.is_string() || key.size() < 16)
        return envelope;
    auto plain = DemoCrypto::aesOpen(sealed.get<std::string>(), key, 16);
    auto params = plain ? JsonDescription::parse(*plain) : std::nullopt;
    if (!params || !params->is_object())
        return envelope;
    auto opened = envelope;
    opened["encReqInfo"] = *params;
    return opened;
}

}

// MARK: - Calls and replies

std::optional<std::string> DemoCall::field(const std::string& name) const
{
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            return value;
    }
    return std::nullopt;
}

Json DemoCall::body() const
{
    auto text = field("body");
    if (!text)
        return nullptr;
    return JsonDescription::parse(*text).value_or(Json());
}

std::string DemoCall::shown() const
{
    auto shown = method + " " + host + DemoMasking::numbersMasked(path);
    return maskedIds ? DemoMasking::idsMasked(std::move(shown), *maskedIds) : shown;
}

namespace {

bool isDemoIdentityNumber(std::string_view run)
{
    // 18 characters: a region of 6 digits, a birth date of 8 ("19800101"), 3 more digits and a digit or "X".
    if (run.size() != 18
        || !std::all_of(run.begin(), run.begin() + 17, [](unsigned char c) { return std::isdigit(c); }))
        return false;
    auto number = [&](size_t from, size_t count) { return std::stoi(std::string(run.substr(from, count))); };
    int year = number(6, 4), month = number(10, 2), day = number(12, 2);
    return year >= 1900 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool isDemoCardNumber(std::string_view run)
{
    // A bank card of 16 to 19 digits whose last one is its Luhn check digit.
    if (run.size() < 16 || run.size() > 19)
        return false;
    int sum = 0;
    for (size_t i = 0; i < run.size(); ++i) {
        int digit = run[run.size() - 1 - i] - '0';
        if (digit < 0 || digit > 9)
            return false;
        if (i % 2 == 1)
            digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
        sum += digit;
    }
    return sum % 10 == 0;
}

bool isDemoPhoneNumber(std::string_view run)
{
    return run.size() == 11 && run[0] == '1' && run[1] >= '3' && run[1] <= '9'
        && std::all_of(run.begin(), run.end(), [](unsigned char c) { return std::isdigit(c); });
}

}

std::string DemoMasking::numbersMasked(std::string_view text)
{
    std::string masked;
    size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            masked += text[i++];
            continue;
        }
        // A run of digits, with the letter an identity number may end in.
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end < text.size() && (text[end] == 'X' || text[end] == 'x') && end - i == 17)
            ++end;
        auto run = text.substr(i, end - i);
        masked += isDemoPhoneNumber(run) || isDemoIdentityNumber(run) || isDemoCardNumber(run) ? std::string_view("***")
                                                                                               : run;
        i = end;
    }
    return masked;
}

std::string DemoMasking::fingerprintsMasked(std::string text)
{
    static constexpr std::string_view prefix = "demo-";
    static constexpr size_t digits = 24;
    auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        auto end = at + prefix.size() + digits;
        if (end > text.size()
            || !std::all_of(text.begin() + static_cast<long>(at + prefix.size()), text.begin() + static_cast<long>(end),
                isHexDigit))
            continue;
        text.replace(at, end - at, demoMaskedValue);
    }
    return text;
}

std::string DemoMasking::idsMasked(std::string text, const std::vector<std::string>& ids)
{
    for (const auto& id : ids) {
        if (id.empty())
            continue;
        for (auto at = text.find(id); at != std::string::npos; at = text.find(id, at + 3))
            text.replace(at, id.size(), demoMaskedValue);
    }
    return text;
}

namespace DemoJson {

Json keptUpload(const std::string& bytes) { return Encoding::base64Encode(bytes); }

std::optional<std::string> uploadBytes(const Json& kept)
{
    if (kept.is_string())
        return Encoding::base64Decode(kept.get<std::string>());
    if (kept.is_binary())
        return std::string(kept.get_binary().begin(), kept.get_binary().end());
    auto values = kept.is_object() ? kept.value("bytes", Json()) : Json();
    if (!values.is_array())
        return std::nullopt;
    std::string bytes;
    for (const auto& value : values) {
        auto byte = JsonNumber::integer<int>(value);
        if (!byte || *byte < 0 || *byte > 255)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::string string(const Json& value, const char* key)
{
    if (!value.is_object())
        return {};
    auto found = value.find(key);
    return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string text(const Json& value, const char* key)
{
    if (!value.is_object())
        return {};
    auto found = value.find(key);
    if (found == value.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    return found->is_number() ? JsonDescription::jsonText(*found) : std::string();
}

long long number(const Json& value, const char* key, long long fallback)
{
    auto written = text(value, key);
    return written.empty() ? fallback : std::atoll(written.c_str());
}

namespace {

    template <std::integral T> T memberInteger(const Json& value, const char* key, T fallback)
    {
        if (!value.is_object())
            return fallback;
        auto found = value.find(key);
        return found == value.end() ? fallback : JsonNumber::integerOr<T>(*found, fallback);
    }

}

long long integer(const Json& value, const char* key, long long fallback)
{
    return memberInteger(value, key, fallback);
}

int integer(const Json& value, const char* key, int fallback) { return memberInteger(value, key, fallback); }

std::optional<long long> wholeCount(const Json& value, const char* key)
{
    if (!value.is_object())
        return std::nullopt;
    auto found = value.find(key);
    if (found == value.end())
        return std::nullopt;
    // An unsigned number is an integer too: asked first, one beyond the signed range is no count (not a negative one).
    if (found->is_number_unsigned())
        return found->get<unsigned long long>()
                <= static_cast<unsigned long long>(std::numeric_limits<long long>::max())
            ? std::optional<long long>(static_cast<long long>(found->get<unsigned long long>()))
            : std::nullopt;
    if (found->is_number_integer())
        return found->get<long long>();
    if (!found->is_string())
        return std::nullopt;
    return wholeCount(found->get_ref<const std::string&>());
}

std::optional<long long> wholeCount(std::string_view digits)
{
    // 18 digits always fit in 64 bits.
    if (digits.empty() || digits.size() > 18
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(digits));
}

bool isMobileNumber(std::string_view text)
{
    return text.size() == 11 && text.front() == '1' && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<long long> piecesAsked(const Json& value, const char* key)
{
    if (!value.is_object() || !value.contains(key))
        return 1;
    auto count = wholeCount(value, key);
    return count && *count >= 1 ? count : std::nullopt;
}

std::optional<long long> piecesAsked(const Json& value, const char* key, long long most)
{
    auto count = piecesAsked(value, key);
    return count && *count <= most ? count : std::nullopt;
}

const Json& dataFile(const std::string& path)
{
    // A screen's replies read the same files on every visit, and parsing them costs more than the rest of the
    // route: each file's value is kept while the file is the same one, of the same size and time, and read where it
    // is kept rather than copied. A value the file's change replaces stays too, for a caller still reading it.
    struct Parsed {
        ino_t inode;
        off_t size;
        timespec modified;
        std::unique_ptr<const Json> value;
    };
    struct Kept {
        std::mutex mutex;
        std::map<std::string, Parsed> files; // Guarded by mutex.
        std::vector<std::unique_ptr<const Json>> replaced; // Guarded by mutex.
    };
    static auto* kept = new Kept;
    static const Json none;
    auto file = DemoStore::dataFolderFromSettings() + path;
    struct stat status { };
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return none;
    auto isSame = [&](const Parsed& parsed) {
        return parsed.inode == status.st_ino && parsed.size == status.st_size
            && parsed.modified.tv_sec == status.st_mtim.tv_sec && parsed.modified.tv_nsec == status.st_mtim.tv_nsec;
    };
    {
        std::lock_guard lock(kept->mutex);
        if (auto found = kept->files.find(file); found != kept->files.end() && isSame(found->second))
            return *found->second.value;
    }
    auto bytes = FileIO::readFile(file);
    auto value = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    if (value.is_discarded())
        value = Json();
    std::lock_guard lock(kept->mutex);
    auto& parsed = kept->files[file];
    if (parsed.value)
        kept->replaced.push_back(std::move(parsed.value));
    parsed = Parsed { status.st_ino, status.st_size, status.st_mtim, std::make_unique<const Json>(std::move(value)) };
    return *parsed.value;
}

}

DemoReply DemoReply::json(const Json& value) { return DemoReply { .body = JsonDescription::jsonText(value) }; }

DemoReply DemoReply::failure(const std::string& reason, const std::string& failCode)
{
    Json reply { { "isSuccess", "N" }, { "failReason", reason } };
    if (!failCode.empty())
        reply["failCode"] = failCode;
    return json(reply);
}

DemoReply DemoReply::sessionExpired()
{
    return json({ { "isSuccess", "N" }, { "failReason", "请先登录" }, { "isSessionExpired", "Y" } });
}

bool DemoReply::isRefusal() const
{
    if (status >= 400)
        return true;
    // Only a JSON object's own "isSuccess" says so; a page or picture is never a refusal.
    if (body.empty() || body.front() != '{' || contentType.rfind("application/json", 0) != 0)
        return false;
    // Most replies succeed, and parsing a large one again would cost more than its route: only a body that names
    // the refusal at all is read.
    if (body.find("\"isSuccess\":\"N\"") == std::string::npos && body.find("\"isSuccess\": \"N\"") == std::string::npos)
        return false;
    auto value = JsonDescription::parse(body);
    return value && value->is_object() && DemoJson::string(*value, "isSuccess") == "N";
}

// MARK: - State

struct DemoState::Impl {
    std::string cookieDomain;
    std::map<std::string, Json> sections;
    std::string sessionValue;
    std::string sessionUser;

    std::unique_ptr<DemoStateFile> file;
    // The version of the records' shape the file was written in; the state is brought to the current one before the
    // first call.
    int fileVersion { 0 };
    // Sections as the last call left them (null: absent), kept for those a call touched since: a call compares what
    // it touched with these and copies only what it changed, rather than copying each section it reads. A section
    // reached other than by a call (a migration's step, a change outside a call) is no longer known to be as kept.
    std::map<std::string, Json> sectionsKept;
    // During a call: the sections it touched, and the session as it was before.
    bool isChanging { false };
    std::set<std::string> sectionsTouched;
    DemoStateFile::Session sessionBefore;
    // During a call: the sections the clock's settlement changed, as it left them.
    std::map<std::string, Json> sectionsAsSettled;
    std::vector<std::string> sectionsLastChanged;
    std::vector<std::string> sectionsLastChangedByCall;
};

DemoState::DemoState(std::string cookieDomain)
    : _impl(std::make_unique<Impl>())
{
    _impl->cookieDomain = std::move(cookieDomain);
}

DemoState::~DemoState() = default;

Json& DemoState::section(const std::string& name)
{
    if (!_impl->isChanging)
        _impl->sectionsKept.erase(name);
    else if (_impl->sectionsTouched.insert(name).second && !_impl->sectionsKept.contains(name)) {
        auto found = _impl->sections.find(name);
        _impl->sectionsKept[name] = found == _impl->sections.end() ? Json() : found->second;
    }
    auto& section = _impl->sections[name];
    if (!section.is_object())
        section = Json::object();
    return section;
}

std::string DemoState::logIn(const std::string& user)
{
    static const char digits[] = "0123456789abcdef";
    std::random_device device;
    std::string value;
    for (int index = 0; index < 40; ++index)
        value += digits[device() % 16];
    _impl->sessionValue = value;
    _impl->sessionUser = user;
    auto cookie = std::string(demoSessionCookie) + "=" + value + "; Path=/";
    if (!_impl->cookieDomain.empty())
        cookie += "; Domain=" + _impl->cookieDomain;
    return cookie;
}

void DemoState::logOut()
{
    _impl->sessionValue.clear();
    _impl->sessionUser.clear();
}

std::optional<std::string> DemoState::userOfSession(const std::string& cookieValue) const
{
    if (_impl->sessionValue.empty() || cookieValue != _impl->sessionValue)
        return std::nullopt;
    return _impl->sessionUser;
}

namespace {

// What the route files register at load, one list of each kind (mends, settlements): built on first use, so that
// the order in which the files load does not matter.
template <class Entry> std::vector<Entry>& demoRegistered()
{
    static std::vector<Entry> entries;
    return entries;
}

}

namespace {

struct DemoMigrationStep {
    int version;
    std::string name;
    DemoState::Migration migration;
};

}

bool DemoState::registerMigration(int version, const char* name, Migration migration)
{
    demoRegistered<DemoMigrationStep>().push_back({ version, name, migration });
    return true;
}

int DemoState::currentVersion()
{
    int version = 1;
    for (const auto& step : demoRegistered<DemoMigrationStep>())
        version = std::max(version, step.version);
    return version;
}

std::map<std::string, Json>& DemoState::keptSections()
{
    _impl->sectionsKept.clear();
    return _impl->sections;
}

Json* DemoState::keptObject(const std::string& name)
{
    _impl->sectionsKept.erase(name);
    auto found = _impl->sections.find(name);
    return found != _impl->sections.end() && found->second.is_object() ? &found->second : nullptr;
}

bool DemoState::registerSettlement(Settlement settlement)
{
    demoRegistered<Settlement>().push_back(settlement);
    return true;
}

void DemoState::settle(const std::string& user)
{
    if (user.empty())
        return;
    for (auto settlement : demoRegistered<Settlement>())
        settlement(*this, user);
}

bool DemoState::keepIn(const std::string& path)
{
    auto file = DemoStateFile::open(path);
    if (!file)
        return false;
    _impl->sections = file->sections();
    _impl->sectionsKept.clear();
    // A file of an earlier run may keep passwords in the clear: they are kept hashed from now on, whatever the file's
    // version says, so that no clear password outlives a load.
    std::map<std::string, Json> hashed;
    for (const auto& name : DemoPasswords::hashClearPasswords(_impl->sections))
        hashed[name] = _impl->sections[name];
    if (!hashed.empty() && !file->save(hashed, std::nullopt))
        Log::warning("Demo store: the clear passwords of the state file could not be hashed in it");
    auto session = file->session().value_or(DemoStateFile::Session {});
    _impl->sessionValue = session.value;
    _impl->sessionUser = session.user;
    _impl->fileVersion = file->version();
    _impl->file = std::move(file);
    return true;
}

void DemoState::migrate()
{
    auto& impl = *_impl;
    auto current = currentVersion();
    if (!impl.file || impl.fileVersion >= current)
        return;
    impl.sectionsKept.clear();
    auto before = impl.sections;
    auto steps = demoRegistered<DemoMigrationStep>();
    std::stable_sort(steps.begin(), steps.end(), [](const auto& one, const auto& other) {
        return std::tie(one.version, one.name) < std::tie(other.version, other.name);
    });
    auto from = std::exchange(impl.fileVersion, current);
    // A step that breaks off on a record it cannot read (a hand-edited file) leaves the whole state as the file kept
    // it, for this run: the file is not written, and the next run tries again.
    try {
        for (const auto& step : steps)
            if (step.version > from)
                step.migration(*this);
    } catch (const std::exception& error) {
        impl.sections = std::move(before);
        Log::warning(
            std::string("Demo store: the state file could not be brought to the current version: ") + error.what());
        return;
    }
    // A step that looked for a section the file did not keep leaves none behind.
    std::map<std::string, Json> changed;
    for (auto it = impl.sections.begin(); it != impl.sections.end();) {
        auto found = before.find(it->first);
        if (found == before.end() && it->second == Json::object()) {
            it = impl.sections.erase(it);
            continue;
        }
        if (found == before.end() || found->second != it->second)
            changed[it->first] = it->second;
        ++it;
    }
    for (const auto& [name, value] : before)
        if (!impl.sections.contains(name))
            changed[name] = Json();
    if (!impl.file->save(changed, std::nullopt, current))
        Log::warning("Demo store: the state file could not be brought to the current version");
}

void DemoState::beginChange()
{
    migrate();
    _impl->isChanging = true;
    _impl->sectionsTouched.clear();
    _impl->sectionsAsSettled.clear();
    _impl->sessionBefore = { _impl->sessionValue, _impl->sessionUser };
}

const std::vector<std::string>& DemoState::sectionsLastChanged() const { return _impl->sectionsLastChanged; }

const std::vector<std::string>& DemoState::sectionsTheCallChanged() const { return _impl->sectionsLastChangedByCall; }

Json DemoState::partsOf(const std::vector<std::string>& names, const std::string& user) const
{
    Json parts = Json::object();
    for (const auto& name : names) {
        auto found = _impl->sections.find(name);
        if (found == _impl->sections.end())
            parts[name] = nullptr;
        else if (found->second.is_object())
            parts[name] = found->second.value(user, Json());
        else
            parts[name] = found->second;
    }
    return parts;
}

void DemoState::markSettled()
{
    auto& impl = *_impl;
    impl.sectionsAsSettled.clear();
    static const Json absent;
    // Only what the settlement changed is copied: it changes something only when a time ran out.
    for (const auto& name : impl.sectionsTouched) {
        auto found = impl.sections.find(name);
        const auto& now = found == impl.sections.end() ? absent : found->second;
        if (now != impl.sectionsKept.at(name))
            impl.sectionsAsSettled[name] = now;
    }
}

void DemoState::endChange(bool isComplete)
{
    auto& impl = *_impl;
    impl.isChanging = false;
    impl.sectionsLastChanged.clear();
    impl.sectionsLastChangedByCall.clear();
    auto touched = std::exchange(impl.sectionsTouched, {});
    auto settled = std::exchange(impl.sectionsAsSettled, {});
    bool isSessionChanged
        = impl.sessionBefore.value != impl.sessionValue || impl.sessionBefore.user != impl.sessionUser;
    if (!isComplete) {
        for (const auto& name : touched) {
            const auto& kept = impl.sectionsKept.at(name);
            if (kept.is_null())
                impl.sections.erase(name);
            else
                impl.sections[name] = kept;
        }
        impl.sessionValue = impl.sessionBefore.value;
        impl.sessionUser = impl.sessionBefore.user;
        return;
    }
    // A call reads far more sections than it changes: each is compared where it lies, and only a changed one copied
    // (into what is kept of it, which the state file then writes).
    std::map<std::string, const Json*> changed;
    static const Json absent;
    for (const auto& name : touched) {
        auto& kept = impl.sectionsKept.at(name);
        auto found = impl.sections.find(name);
        const auto& now = found == impl.sections.end() ? absent : found->second;
        if (now != kept) {
            impl.sectionsLastChanged.push_back(name);
            if (auto asSettled = settled.find(name); asSettled == settled.end() || asSettled->second != now)
                impl.sectionsLastChangedByCall.push_back(name);
            kept = now;
            changed[name] = &kept;
        }
    }
    if (!impl.file)
        return;
    std::optional<DemoStateFile::Session> session;
    if (isSessionChanged)
        session = DemoStateFile::Session { impl.sessionValue, impl.sessionUser };
    // A failed write is logged; the run goes on in memory, and the file keeps the last state it took whole.
    if ((!changed.empty() || session) && !impl.file->saveKept(changed, session))
        Log::warning("Demo store: the state of this call was not kept in the state file");
}

// MARK: - Store

struct DemoStore::Impl {
    struct Route {
        Access access { Access::Anyone };
        Handler handler;
    };

    explicit Impl(Options givenOptions)
        : options(std::move(givenOptions))
        , state(options.cookieDomain)
        , http(FakeBackEnd::Options { .maximumBodyBytes = demoMaximumBodyBytes,
              .maximumRecordedRequests = 0,
              .maximumServerThreads = demoServerThreads })
        , https(FakeBackEnd::Options { .transport = FakeBackEnd::Transport::HTTPS,
              .certificateHostNames = certificateNames(options.hostNames),
              .maximumBodyBytes = demoMaximumBodyBytes,
              .maximumRecordedRequests = 0,
              .maximumServerThreads = demoServerThreads })
        , maskedIds(std::make_shared<const std::vector<std::string>>(demoMaskedIds(options.dataFolder)))
    {
    }

    static std::vector<std::string> certificateNames(std::vector<std::string> names)
    {
        names.push_back("127.0.0.1");
        names.push_back("localhost");
        return names;
    }

    FakeReply serve(const RecordedRequest& request);
    DemoReply runRoute(const Handler& handler, const DemoCall& call);
    // A call the store already carried out, tried again with the same intention after its answer was lost, is
    // answered as the first was; the first call's changes are made once.
    DemoReply runRouteOnce(const Handler& handler, const DemoCall& call);
    DemoCall callOf(const RecordedRequest& request) const;
    bool isServedHost(const std::string& host) const;
    std::optional<std::string> envelopeProblem(const RecordedRequest& request, const DemoCall& call) const;
    DemoReply fileReply(const DemoCall& call) const;
    // The call's line in the list of received calls, at its place among the app's sends when the call carries it.
    void note(const DemoCall& call, std::optional<PacedWork::Order> sendOrder);
    // The call as the list shows it: method, host and path, then its parameters with secrets masked.
    std::string lineOf(const DemoCall& call) const;
    // The page in the store's look: its one stylesheet ("css/tulo.css" of the data folder) set first in its head,
    // so that a page's own styles still win. Pages of other hosts (a payment provider's) keep theirs.
    void styleStorePage(const DemoCall& call, DemoReply& reply);

    const Options options;
    std::mutex serveMutex; // Routes and state run under it, one call at a time.
    DemoState state; // guarded by serveMutex
    std::map<std::pair<std::string, std::string>, Route> routes; // guarded by serveMutex
    std::map<std::pair<std::string, std::string>, Route> folderRoutes; // guarded by serveMutex
    FakeBackEnd http;
    FakeBackEnd https;

    bool hasRouteSets { false };
    // While the route sets are added: the set adding now, the methods and sets of each path, and every path that
    // two sets (or one set twice) added without the later one asking for the route it replaces. A later route() (a
    // test's, a payment provider's) replaces freely.
    std::string addingRouteSet; // guarded by serveMutex
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> routeSetsOfPath; // guarded by serveMutex
    // Each (set, method and path) whose route the set asked for before it replaced it: a wrapper, not a conflict.
    std::set<std::pair<std::string, std::string>> takenOverPaths; // guarded by serveMutex
    std::vector<std::string> routeConflicts; // guarded by serveMutex

    std::optional<std::string> storeStyleSheet; // guarded by serveMutex; read on the first page
    struct CarriedOut {
        std::string user;
        std::string method;
        std::string path;
        std::string intention;
        DemoReply reply;
        // The member's part of each section the call changed, as it left them.
        std::vector<std::string> sections;
        Json leftAs;
    };
    // The answers of the latest calls that changed the state and carried an intention, oldest first.
    std::deque<CarriedOut> carriedOut; // guarded by serveMutex
    BookingObserver bookingObserver; // guarded by serveMutex

    // The store's member and profile ids and the device's ids. Read once at the start; never changed after, so calls
    // share it across threads.
    std::shared_ptr<const std::vector<std::string>> maskedIds;

    struct Line {
        std::optional<PacedWork::Order> sendOrder;
        std::string text;
    };
    std::mutex linesMutex;
    std::deque<Line> lines; // guarded by linesMutex; in the order the calls came
};

// A route that breaks off half-way (a malformed record it did not expect) changes nothing: its changes are put
// back and the app gets a failure. A route that refuses the call changes nothing either (one transaction per call),
// unless its refusal is the change.
DemoReply DemoStore::Impl::runRoute(const Handler& handler, const DemoCall& call)
{
    state.beginChange();
    try {
        state.settle(call.user);
        state.markSettled();
        auto reply = handler(call, state);
        state.endChange(reply.keepsChangesOfRefusal || !reply.isRefusal());
        if (bookingObserver && !state.sectionsLastChanged().empty())
            bookingObserver(lineOf(call), state.sectionsLastChanged());
        return reply;
    } catch (const std::exception& error) {
        state.endChange(false);
        Log::warning("Demo store: " + call.shown() + " broke off: " + error.what());
        auto reply = DemoReply::failure("系统繁忙，请稍后再试");
        reply.status = 500;
        return reply;
    }
}

DemoReply DemoStore::Impl::runRouteOnce(const Handler& handler, const DemoCall& call)
{
    // As many as a person could try again; a retry comes within the minutes of a time-out.
    constexpr size_t mostCarriedOut = 256;
    auto isSame = [&call](const CarriedOut& done) {
        return done.intention == call.intention && done.user == call.user && done.method == call.method
            && done.path == call.path;
    };
    if (!call.intention.empty()) {
        if (auto done = std::find_if(carriedOut.begin(), carriedOut.end(), isSame); done != carriedOut.end()) {
            // Only while what it changed stands as it left it: a submit after the checkout changed (another count,
            // goods bought at once again) orders that checkout, whatever id it carries.
            if (state.partsOf(done->sections, call.user) == done->leftAs) {
                Log::info("Demo store: " + call.shown() + " tried again; answered as its first try");
                return done->reply;
            }
            Log::info("Demo store: " + call.shown() + " tried again after what it changed was changed; carried out");
            carriedOut.erase(done);
        }
    }
    auto reply = runRoute(handler, call);
    // Only a call that changed what the store holds is kept (not what the clock brought about as it came): a page read
    // again is read afresh.
    if (!call.intention.empty() && !state.sectionsTheCallChanged().empty() && reply.status >= 200
        && reply.status <= 299) {
        if (carriedOut.size() >= mostCarriedOut)
            carriedOut.pop_front();
        const auto& sections = state.sectionsTheCallChanged();
        carriedOut.push_back(
            { call.user, call.method, call.path, call.intention, reply, sections, state.partsOf(sections, call.user) });
    }
    return reply;
}

DemoCall DemoStore::Impl::callOf(const RecordedRequest& request) const
{
    DemoCall call;
    call.method = request.method;
    call.path = request.path;
    auto host = request.header("Host").value_or("");
    if (auto colon = host.rfind(':'); colon != std::string::npos && host.find(']', colon) == std::string::npos)
        host.erase(colon);
    call.host = demoLowercase(host);
    // "host." names the same host as "host".
    if (!call.host.empty() && call.host.back() == '.')
        call.host.pop_back();
    call.query = request.query;
    call.fields = request.queryFields;
    call.fields.insert(call.fields.end(), request.formFields.begin(), request.formFields.end());
    for (const auto& file : request.files)
        call.files.emplace_back(file.name, file.data);
    if (request.header("Content-Type").value_or("").rfind("application/json", 0) == 0)
        call.rawJSON = JsonDescription::parse(request.body).value_or(Json());
    if (auto session = request.cookie(demoSessionCookie))
        call.user = state.userOfSession(*session).value_or("");
    else if (auto confirmation = request.cookie(demoWebLoginCookie))
        call.user = state.userOfSession(Text::percentUnescape(*confirmation).value_or(*confirmation)).value_or("");
    call.range = request.header("Range");
    call.cookies = request.cookies;
    call.rawBody = request.body;
    call.intention = request.header("Idempotency-Key").value_or("");
    call.maskedIds = maskedIds;
    return call;
}

void DemoStore::Impl::note(const DemoCall& call, std::optional<PacedWork::Order> sendOrder)
{
    auto line = lineOf(call);
    std::lock_guard lock(linesMutex);
    if (lines.size() >= demoMaximumLines)
        lines.pop_front();
    lines.push_back({ std::move(sendOrder), std::move(line) });
}

std::string DemoStore::Impl::lineOf(const DemoCall& call) const
{
    auto line = call.shown();
    for (const auto& [name, value] : call.fields) {
        std::string shown = DemoMasking::numbersMasked(value);
        if (isDemoSecretName(name) || isDemoPhoneField(name, Json(value))) {
            shown = demoMaskedValue;
        } else if (name == "body") {
            if (auto parsed = JsonDescription::parse(value))
                shown = JsonDescription::jsonText(demoMasked(*parsed));
        }
        line += " " + name + "=" + shown;
    }
    if (call.rawJSON.is_object())
        line += " json=" + JsonDescription::jsonText(demoMasked(demoOpenedFinanceEnvelope(call.rawJSON, call.path)));
    // A member's or the device's id stands under any name, in the path, the query and the body alike; so does the
    // device fingerprint the store gave out.
    line = DemoMasking::fingerprintsMasked(DemoMasking::idsMasked(std::move(line), *maskedIds));
    if (line.size() > demoMaximumLineBytes) {
        line.resize(demoMaximumLineBytes);
        line += " ...";
    }
    return line;
}

bool DemoStore::Impl::isServedHost(const std::string& host) const
{
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]" || isLowercaseOf(options.mobileAPIHost, host))
        return true;
    return std::any_of(options.hostNames.begin(), options.hostNames.end(),
        [&host](const std::string& name) { return isLowercaseOf(name, host); });
}

namespace {

// What a strict server finds wrong with a body before it reads it: one its declared type does not describe is refused
// rather than read by guesswork, so that a request only the demo store could read does not pass. Types it does not
// know are taken as they are.
std::optional<std::string> demoBodyProblem(const RecordedRequest& request)
{
    if (request.body.empty())
        return std::nullopt;
    auto type = demoLowercase(request.header("Content-Type").value_or(""));
    if (type.empty())
        return "a body without a Content-Type";
    const auto& body = request.body;
    if (type.starts_with("multipart/form-data")) {
        auto original = request.header("Content-Type").value_or("");
        auto at = type.find("boundary=");
        auto boundary = at == std::string::npos ? std::string() : original.substr(at + 9);
        boundary = boundary.substr(0, boundary.find(';'));
        if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
            boundary = boundary.substr(1, boundary.size() - 2);
        auto delimiter = "--" + boundary;
        if (boundary.empty() || !body.starts_with(delimiter)
            || (body.find("\r\n" + delimiter + "--") == std::string::npos && !body.starts_with(delimiter + "--")))
            return "a multipart body its boundary does not frame";
    } else if (type.starts_with("application/x-www-form-urlencoded")) {
        for (size_t index = 0; index < body.size(); ++index) {
            if (body[index] == '%'
                && (index + 2 >= body.size() || !std::isxdigit(static_cast<unsigned char>(body[index + 1]))
                    || !std::isxdigit(static_cast<unsigned char>(body[index + 2]))))
                return "a form body with a broken escape";
        }
    } else if (type.starts_with("application/json")) {
        if (!JsonDescription::parse(body))
            return "a JSON body that does not parse";
    }
    return std::nullopt;
}

}

std::optional<std::string> DemoStore::Impl::envelopeProblem(const RecordedRequest& request, const DemoCall& call) const
{
    // A store without a signing key (a test of routes alone) checks no signature.
    if (options.signingKey.empty() || !isDemoMobileAPIPath(call.path))
        return std::nullopt;
    auto sn = call.field("sn");
    if (!sn)
        return "the call carries no \"sn\"";
    auto cookie = request.cookie(demoSessionCookie).value_or("");
    auto tsp = request.header("tsp").value_or("");
    auto signs = [&](const std::string& data, const std::string& url) {
        return demoSameText(*sn, demoSignature(options.signingKey, data, cookie, tsp, url));
    };
    // A GET signs the last segment of its path or its query (before "sn" joined it); any other call its "body"
    // field under its URL (for a multipart call, the URL before "sn" joined its query).
    auto query = demoQueryWithoutSignature(request.query);
    bool isSigned = false;
    if (call.method == "GET" || call.method == "HEAD") {
        auto slash = request.path.rfind('/');
        isSigned = signs(request.path.substr(slash + 1), request.path) || signs(query, request.path);
    } else {
        auto body = call.field("body").value_or("");
        isSigned = signs(body, request.path + (request.query.empty() ? "" : "?" + request.query))
            || signs(body, request.path + (query.empty() ? "" : "?" + query));
    }
    if (!isSigned)
        return "\"sn\" does not match the signing key";
    return std::nullopt;
}

DemoReply DemoStore::Impl::fileReply(const DemoCall& call) const
{
    for (auto* suffix : { ".json", "" }) {
        auto file = demoDataFile(options.dataFolder, call.path, suffix);
        if (!file)
            continue;
        if (auto bytes = FileIO::readFile(file->string()))
            return DemoReply { .contentType = demoContentType(*file), .body = *bytes };
    }
    Log::warning("Demo store: no reply for " + call.shown());
    auto reply = DemoReply::failure("演示商店没有这个接口的回复");
    reply.status = 404;
    return reply;
}

void DemoStore::Impl::styleStorePage(const DemoCall& call, DemoReply& reply)
{
    if (reply.status != 200 || !reply.contentType.starts_with("text/html") || options.cookieDomain.empty()
        || !("." + call.host).ends_with(options.cookieDomain))
        return;
    if (!storeStyleSheet) {
        auto file = demoDataFile(options.dataFolder, "/css/tulo.css", "");
        storeStyleSheet = file ? FileIO::readFile(file->string()).value_or("") : "";
    }
    if (storeStyleSheet->empty())
        return;
    auto style = "<style>" + *storeStyleSheet + "</style>";
    auto lowered = demoLowercase(reply.body.substr(0, std::min<size_t>(reply.body.size(), 4096)));
    auto head = lowered.find("<head");
    auto at = head != std::string::npos ? lowered.find('>', head) : std::string::npos;
    if (at != std::string::npos) {
        reply.body.insert(at + 1, style);
        return;
    }
    // A page without a head gets one, after its doctype and <html> where it has them.
    auto html = lowered.find("<html");
    at = html != std::string::npos ? lowered.find('>', html) : std::string::npos;
    reply.body.insert(at != std::string::npos ? at + 1 : 0, "<head>" + style + "</head>");
}

FakeReply DemoStore::Impl::serve(const RecordedRequest& request)
{
    DemoReply reply;
    {
        std::lock_guard lock(serveMutex);
        auto call = callOf(request);
        auto sendField = request.header(HTTPTransferEngine::pacedSendOrderField);
        auto sendOrder = sendField ? PacedWork::parse(*sendField) : std::nullopt;
        // A paced send is answered at the moment it was made, whatever the app's clock reads meanwhile.
        std::optional<PacedWork::MomentScope> moment;
        if (sendOrder && PacedWork::isOn())
            moment.emplace(sendOrder->stamp);
        note(call, sendOrder);
        if (!isServedHost(call.host)) {
            Log::warning("Demo store refused " + call.shown() + ": a host it does not serve");
            reply = DemoReply::failure("演示商店不服务这个主机");
            reply.status = 421;
        } else if (auto problem = demoBodyProblem(request)) {
            Log::warning("Demo store refused " + call.shown() + ": " + *problem);
            reply = DemoReply::failure("请求格式错误");
            reply.status = 400;
        } else if (auto problem = envelopeProblem(request, call)) {
            Log::warning("Demo store refused " + call.shown() + ": " + *problem);
            reply = DemoReply::failure("签名错误", "sign_error");
        } else {
            const Route* found = nullptr;
            for (auto& method : { call.method, std::string("*") }) {
                if (auto exact = routes.find({ method, call.path }); !found && exact != routes.end())
                    found = &exact->second;
            }
            if (auto slash = call.path.rfind('/'); !found && slash != std::string::npos) {
                if (auto below = folderRoutes.find({ call.method, call.path.substr(0, slash + 1) });
                    below != folderRoutes.end())
                    found = &below->second;
            }
            if (!found) {
                reply = fileReply(call);
            } else if (found->access == Access::LoggedIn && call.user.empty()) {
                Log::warning("Demo store refused " + call.shown() + ": no login session");
                reply = DemoReply::sessionExpired();
            } else {
                reply = runRouteOnce(found->handler, call);
            }
            styleStorePage(call, reply);
        }
    }
    return FakeReply { .status = reply.status,
        .headers = reply.headers,
        .setCookies = reply.setCookies,
        .contentType = reply.contentType,
        .body = reply.body };
}

std::string DemoStore::dataFolderFromSettings()
{
    if (const char* folder = std::getenv("TULO_DEMO_DATA"); folder && *folder)
        return folder;
    std::filesystem::path resources(NSBundle::mainBundle()->resourcePath());
    if (!resources.has_filename())
        resources = resources.parent_path();
    return (resources.parent_path() / "demo" / "data").string();
}

DemoStore::Options DemoStore::optionsFromSettings()
{
    Options options;
    options.dataFolder = dataFolderFromSettings();
    options.hostNames = hostsOfSettings();
    if (auto mobile = ParsedURL::parse(demoSettingText("TLBAppInfo.host.production")))
        options.mobileAPIHost = mobile->host;
    options.signingKey = demoSettingText("TLBCommonCrypto.keyOfPublicYQ");
    options.cookieDomain = demoSettingText("TLBTool.cookieDomain");
    return options;
}

namespace {

// The hosts named by the http and https URLs of a settings text, sorted, each once, and those of their hosts and ports
// that are on neither of the usual ports.
struct DemoSettingsHosts {
    std::vector<std::string> hosts;
    std::vector<DemoStore::HostPort> otherPorts;
};

DemoSettingsHosts demoHostsOfSettingsText(const std::optional<std::string>& text)
{
    std::set<std::string> hosts;
    std::set<DemoStore::HostPort> otherPorts;
    auto settings = text ? JsonDescription::parse(*text) : std::nullopt;
    if (settings && settings->is_object()) {
        for (auto& value : *settings) {
            if (!value.is_string())
                continue;
            auto url = ParsedURL::parse(value.get<std::string>());
            if (!url || !url->isHTTP() || url->hostIsIPAddress())
                continue;
            hosts.insert(url->host);
            if (url->port != 80 && url->port != 443)
                otherPorts.insert({ url->host, url->port, url->isHTTPS() });
        }
    }
    return { { hosts.begin(), hosts.end() }, { otherPorts.begin(), otherPorts.end() } };
}

// Routes ask for the options on every call (for the data folder), and each test's store for the ports, and reading
// the hosts out of the settings costs far more than the call itself: those of the last settings text read are kept.
DemoSettingsHosts demoHostsOfSettings()
{
    struct Read {
        std::mutex mutex;
        std::optional<std::string> text; // Guarded by mutex.
        DemoSettingsHosts hosts; // Guarded by mutex.
    };
    static Read read;
    auto path = NSBundle::mainBundle()->pathForResource("settings", "json");
    auto text = path.empty() ? std::nullopt : FileIO::readFile(path);
    std::lock_guard lock(read.mutex);
    if (read.text != text) {
        read.hosts = demoHostsOfSettingsText(text);
        read.text = std::move(text);
    }
    return read.hosts;
}
}

std::vector<std::string> DemoStore::hostsOfSettings() { return demoHostsOfSettings().hosts; }

std::vector<DemoStore::HostPort> DemoStore::otherPortsOfSettings() { return demoHostsOfSettings().otherPorts; }

DemoStore::DemoStore(Options options)
    : _impl(std::make_unique<Impl>(std::move(options)))
{
    const auto& file = _impl->options.stateFile;
    if (!file.empty() && !_impl->state.keepIn(file))
        Log::warning("Demo store: " + file + " cannot keep the state; it lasts this run only");
}

DemoStore::~DemoStore() { stop(); }

bool DemoStore::addRouteSets()
{
    if (!std::exchange(_impl->hasRouteSets, true)) {
        for (auto& [name, routes] : demoRouteSets()) {
            {
                std::lock_guard lock(_impl->serveMutex);
                _impl->addingRouteSet = name;
            }
            routes(*this);
        }
        std::lock_guard lock(_impl->serveMutex);
        _impl->addingRouteSet.clear();
        _impl->routeSetsOfPath.clear();
        _impl->takenOverPaths.clear();
        for (auto& conflict : _impl->routeConflicts)
            Log::error("Demo store: " + conflict);
    }
    std::lock_guard lock(_impl->serveMutex);
    return _impl->routeConflicts.empty();
}

std::string DemoStore::startProblem() const
{
    std::lock_guard lock(_impl->serveMutex);
    std::string problem;
    for (auto& conflict : _impl->routeConflicts)
        problem += (problem.empty() ? "" : "; ") + conflict;
    return problem;
}

bool DemoStore::start()
{
    // Two routes on one path would leave one of them silently unreachable: the store does not start.
    if (!addRouteSets())
        return false;
    auto serve = [impl = _impl.get()](const RecordedRequest& request) { return impl->serve(request); };
    _impl->http.routeOthers(serve);
    _impl->https.routeOthers(serve);
    return _impl->http.start() && _impl->https.start();
}

void DemoStore::stop()
{
    _impl->http.stop();
    _impl->https.stop();
}

int DemoStore::httpPort() const { return _impl->http.port(); }

int DemoStore::httpsPort() const { return _impl->https.port(); }

double DemoStore::servingCpuSeconds() const
{
    return _impl->http.servingCpuSeconds() + _impl->https.servingCpuSeconds();
}

std::string DemoStore::certificateAuthorityFile() const { return _impl->https.certificateAuthorityFile(); }

void DemoStore::installInTransferEngine() const
{
    std::vector<HTTPResolveEntry> table;
    for (auto& host : _impl->options.hostNames) {
        table.push_back({ host, 80, "127.0.0.1", httpPort() });
        table.push_back({ host, 443, "127.0.0.1", httpsPort() });
    }
    for (auto& other : otherPortsOfSettings())
        table.push_back({ other.host, other.port, "127.0.0.1", other.isHTTPS ? httpsPort() : httpPort() });
    auto& engine = HTTPTransferEngine::shared();
    engine.setResolveTable(std::move(table));
    engine.setCertificateAuthorityFile(certificateAuthorityFile());
}

void DemoStore::installInProcess()
{
    if (!addRouteSets())
        return;
    std::set<std::string> hosts(_impl->options.hostNames.begin(), _impl->options.hostNames.end());
    HTTPTransferEngine::shared().setLocalResponder(
        [impl = _impl.get(), hosts = std::move(hosts)](
            const HTTPTransfer& transfer) -> std::optional<HTTPTransferResult> {
            auto url = ParsedURL::parse(transfer.URL);
            if (!url || !hosts.contains(url->host))
                return std::nullopt;
            RecordedRequest::Fields headers(transfer.headers.begin(), transfer.headers.end());
            bool isDefaultPort = url->port == (url->scheme == "https" ? 443 : 80);
            headers.emplace_back("Host", isDefaultPort ? url->host : url->host + ":" + std::to_string(url->port));
            std::stable_sort(headers.begin(), headers.end(),
                [](const auto& a, const auto& b) { return demoLowercase(a.first) < demoLowercase(b.first); });
            auto target = url->path + (url->query ? "?" + *url->query : "");
            auto reply = impl->serve(FakeBackEnd::recordedRequest(transfer.method, target, std::move(headers),
                transfer.body, url->scheme == "https" ? FakeBackEnd::Transport::HTTPS : FakeBackEnd::Transport::HTTP));
            HTTPTransferResult result;
            result.response.URL = transfer.URL;
            result.response.statusCode = reply.status;
            for (const auto& [name, value] : reply.headers)
                result.response.allHeaderFields.add(name, value);
            for (const auto& cookie : reply.setCookies)
                result.response.allHeaderFields.add("Set-Cookie", cookie);
            if (!reply.contentType.empty())
                result.response.allHeaderFields.add("Content-Type", reply.contentType);
            result.response.allHeaderFields.add("Content-Length", std::to_string(reply.body.size()));
            result.bytesReceived = static_cast<long long>(reply.body.size());
            result.body = std::move(reply.body);
            return result;
        });
}

void DemoStore::route(const std::string& method, const std::string& path, Access access, Handler handler)
{
    std::lock_guard lock(_impl->serveMutex);
    if (!_impl->addingRouteSet.empty()) {
        // A route for any method ("*") shares its path with every method's.
        auto& registered = _impl->routeSetsOfPath[path];
        bool isTakingOver = _impl->takenOverPaths.contains({ _impl->addingRouteSet, method + " " + path });
        for (auto& [otherMethod, otherSet] : registered) {
            if (!isTakingOver && (otherMethod == method || otherMethod == "*" || method == "*"))
                _impl->routeConflicts.push_back("two routes on " + path + ": " + otherMethod + " of " + otherSet
                    + " and " + method + " of " + _impl->addingRouteSet);
        }
        registered.emplace_back(method, _impl->addingRouteSet);
    }
    _impl->routes[{ method, path }] = Impl::Route { access, std::move(handler) };
}

void DemoStore::routeBelow(const std::string& method, const std::string& folder, Access access, Handler handler)
{
    std::lock_guard lock(_impl->serveMutex);
    _impl->folderRoutes[{ method, folder }] = Impl::Route { access, std::move(handler) };
}

DemoStore::Handler DemoStore::routeHandler(const std::string& method, const std::string& path)
{
    std::lock_guard lock(_impl->serveMutex);
    // A set that asks for the route it then replaces wraps it on purpose.
    if (!_impl->addingRouteSet.empty())
        _impl->takenOverPaths.insert({ _impl->addingRouteSet, method + " " + path });
    auto found = _impl->routes.find({ method, path });
    return found == _impl->routes.end() ? Handler() : found->second.handler;
}

void DemoStore::changeState(const std::function<void(DemoState&)>& change)
{
    std::lock_guard lock(_impl->serveMutex);
    _impl->state.beginChange();
    change(_impl->state);
    _impl->state.endChange(true);
}

void DemoStore::setBookingObserver(BookingObserver observer)
{
    std::lock_guard lock(_impl->serveMutex);
    _impl->bookingObserver = std::move(observer);
}

std::vector<std::string> DemoStore::takeReceivedLines()
{
    std::deque<Impl::Line> lines;
    {
        std::lock_guard lock(_impl->linesMutex);
        lines = std::exchange(_impl->lines, {});
    }
    // A call that says nothing of its place goes with the one that came before it, so that the order stays one order.
    std::optional<PacedWork::Order> place;
    for (auto& line : lines) {
        if (line.sendOrder)
            place = line.sendOrder;
        else
            line.sendOrder = place;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Impl::Line& first, const Impl::Line& second) {
        if (!first.sendOrder || !second.sendOrder)
            return first.sendOrder.has_value() < second.sendOrder.has_value();
        return PacedWork::comesBefore(*first.sendOrder, *second.sendOrder);
    });
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (auto& line : lines)
        texts.push_back(std::move(line.text));
    return texts;
}

bool DemoStore::registerRouteSet(const char* name, RouteSet routes)
{
    demoRouteSets().emplace_back(name, routes);
    return true;
}
