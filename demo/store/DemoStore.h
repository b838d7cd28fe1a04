#pragma once

#include "platform/core/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The demo store: the store's back end as `make run` meets it, an HTTP and an HTTPS server on loopback in the app's
// own process. It checks the envelope as the real one does ("sn" of every mobile-API call, a ".jsp" path under
// "/mobile/", against the signing key of the settings, whatever its host, method or content type; the session cookie
// "SCN" on calls that need a login) and answers a failed check with a failure reply and a warning in the log, never
// with a silent success. It serves only its own hosts and loopback names (421 for any other "Host"), files only from
// inside its data folder, and bodies up to 16 MiB (413 beyond).
//
// How a feature adds its replies, without touching anyone else's:
// - A fixed reply is a file under demo/data at the request's path plus ".json": a call of
//   "/mobile/supplement/upGrade.jsp" is answered by demo/data/mobile/supplement/upGrade.jsp.json, whatever the
//   host and method. Pictures and pages are the file at the path itself (demo/data/pictures/a.png).
// - A reply that depends on the call, or on what the user changed during the run (login, cart, addresses,
//   orders), is a route in a source file of the feature's own under demo/store/routes/, registered once:
//       DEMO_STORE_ROUTES(cart)
//       {
//           store.route("POST", "/mobile/order/cart/add.jsp", DemoStore::Access::LoggedIn,
//               [](const DemoCall& call, DemoState& state) { ... return DemoReply::json(reply); });
//       }
//   A route wins over a file. The feature keeps its state in `state.section("cart")`, amounts as the text of the
//   platform's Decimal (never floating point); the store keeps the sections in its state file, if it has one. A
//   login route answers with the cookie of `state.logIn(user)`; a LoggedIn route is refused without that cookie (or,
//   from a web view, without the login confirmation "DYN_USER_CONFIRM" that carries its value).
// Routes run one at a time (the store serialises them), so they need no locks of their own.

// Fields of the app's parameters and of the store's records, which carry numbers as text or as numbers alike.
namespace DemoJson {
// The text at `key` of an object; "" when the value is no object or the field is absent or not text.
std::string string(const Json& value, const char* key);
// The text at `key`, or the number there written out ("12" for 12); "" otherwise.
std::string text(const Json& value, const char* key);
// That text read as a whole number (its leading digits); `fallback` when it is empty.
long long number(const Json& value, const char* key, long long fallback);
// The number at `key` of an object as a whole number of the fallback's type, read as JsonNumber reads it (a
// fraction cut toward zero, a value beyond the type's range as its limit); `fallback` when the value is no object or
// the field is absent or no number. Records of the state file, of the data folder and the app's parameters are
// read through it, so a hand-edited or odd number (1e30) never reaches a cast.
long long integer(const Json& value, const char* key, long long fallback);
int integer(const Json& value, const char* key, int fallback);
// A count at `key` as a person's app sends it: a JSON integer, or text of decimal digits alone; nothing for a fraction
// ("1.5"), an exponent ("1e30"), a sign, other text or a value beyond the 64-bit range ("99999999999999999999").
// Whether the count is one the goods may be bought in is the route's to say.
std::optional<long long> wholeCount(const Json& value, const char* key);
// The same of a count sent as a query or form field's text.
std::optional<long long> wholeCount(std::string_view digits);
// The pieces a buying call asks for at `key`: 1 when the key is absent; nothing unless it is a whole count of at least
// one, and, with `most`, of at most that many.
std::optional<long long> piecesAsked(const Json& value, const char* key);
std::optional<long long> piecesAsked(const Json& value, const char* key, long long most);
// Whether the text is a mobile number of the country: eleven digits, the first a 1.
bool isMobileNumber(std::string_view text);
// The JSON value of a file of the data folder, by its path below it ("/home/promscms.json"); null when the file is
// missing or holds no JSON. The value lives as long as the program: read it in place.
const Json& dataFile(const std::string& path);
// An upload's bytes as the state file keeps them: base64 text, which reads back after a restart (JSON binary does
// not: the file writes it out as an object of byte values).
Json keptUpload(const std::string& bytes);
// The bytes of an upload kept so; also of one an earlier run kept as JSON binary, still in memory or as the state
// file wrote it out ({"bytes": [...]}); nothing for any other value.
std::optional<std::string> uploadBytes(const Json& kept);
}

// One call as a route sees it.
struct DemoCall {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string method {};
    std::string host {}; // Of the "Host" field, without the port.
    std::string path {}; // Without the query.
    Fields fields {}; // The query's fields, then the form's, decoded.
    std::string query {}; // As sent, escapes kept, without "?".
    Json rawJSON {}; // The body of a raw-JSON call ("Content-Type" application/json); null otherwise.
    Fields files {}; // The files of a multipart call: field name and content.
    std::string user {}; // The logged-in user's name; empty when the call carries no live session.
    std::optional<std::string> range {}; // The "Range" field of a download that resumes.
    Fields cookies {}; // Of the "Cookie" field, in order.
    std::string rawBody {}; // The body's bytes as sent.
    // The "Idempotency-Key" field: the id of the person's one intention, the same on a retry after a lost answer.
    std::string intention {};
    // The store's member and profile ids and the device's ids, which no shown call gives away wherever they stand (a
    // chat user's path).
    std::shared_ptr<const std::vector<std::string>> maskedIds {};

    std::optional<std::string> field(const std::string& name) const;
    // The form field "body" parsed as JSON (the mobile API's parameters); null when absent or not JSON.
    Json body() const;
    // Method, host and path as logs and the list of received calls show them: personal numbers, member ids and the
    // device's ids in the path (a chat user id made of either) masked.
    std::string shown() const;
};

namespace DemoMasking {
// The text with every phone, identity and bank card number in it replaced by "***", wherever it stands.
std::string numbersMasked(std::string_view text);
// The text with every occurrence of each of the ids (none of them empty) replaced by "***".
std::string idsMasked(std::string text, const std::vector<std::string>& ids);
// The text with every device fingerprint the store gives out ("demo-" and 24 lower-case hex digits) replaced by "***".
std::string fingerprintsMasked(std::string text);
}

struct DemoReply {
    int status { 200 };
    std::string contentType { "application/json" };
    std::string body {};
    std::vector<std::string> setCookies {}; // One "Set-Cookie" field each.
    std::vector<std::pair<std::string, std::string>> headers {}; // Further fields ("Content-Range").
    // A refusal (a status of 400 or above, or "isSuccess" "N") leaves the state as it was before the call, unless
    // the refusal is itself what changes the state (a failed-login counter, a captcha's turn): such a route sets this.
    bool keepsChangesOfRefusal { false };

    static DemoReply json(const Json& value);
    // The mobile API's failure: "isSuccess" "N" with the reason the app shows.
    static DemoReply failure(const std::string& reason, const std::string& failCode = "");
    // The failure of a call that needs a login and carries no live session: "请先登录", the session expired.
    static DemoReply sessionExpired();
    // Whether the reply refuses the call: its changes of the state are then put back.
    bool isRefusal() const;
};

// The store's state, shared by the routes: the sections of the route sets and the one live session.
class DemoState {
public:
    explicit DemoState(std::string cookieDomain);
    ~DemoState();
    DemoState(const DemoState&) = delete;
    DemoState& operator=(const DemoState&) = delete;

    // A feature's own part of the state, a JSON object made empty on first use.
    Json& section(const std::string& name);
    // Opens a session for the user (ending any other) and answers the "Set-Cookie" field that carries it.
    std::string logIn(const std::string& user);
    void logOut();
    // The user whose session the cookie value is; nothing for any other value.
    std::optional<std::string> userOfSession(const std::string& cookieValue) const;

    // Keeps the state in that SQLite file from now on, continuing from what it holds (created when missing); false,
    // with the state kept for the run only, when the file cannot be used.
    bool keepIn(const std::string& path);
    // The state file keeps the version of the records' shape it was written in. A file of an older version is brought
    // to the current one once, before the store's first call of the run (so on the app's clock), by the steps of each
    // later version in turn, and saved with the current version; the routes read the current shape alone. A step is
    // registered at load, by DEMO_STATE_MIGRATION in the route file of the records it changes; the steps of one
    // version run in the order of their names, and the current version is the highest a step is registered for.
    using Migration = void (*)(DemoState& state);
    static bool registerMigration(int version, const char* name, Migration migration);
    static int currentVersion();
    // Every section as the state holds it, by name, for a step of the migration that walks them or must not make one.
    std::map<std::string, Json>& keptSections();
    // The kept section of that name when it is an object, else null: a step never makes a section it reads.
    Json* keptObject(const std::string& name);
    // What the app's clock brings about by itself for a member (an order whose time ran out is cancelled and what it
    // took from the member given back), done at the start of each of that member's calls and within its change, so
    // that every page of the call sees it done. Registered at load, by DEMO_CLOCK_SETTLEMENT.
    using Settlement = void (*)(DemoState& state, const std::string& user);
    static bool registerSettlement(Settlement settlement);
    // Runs every settlement for the user; nothing for the guest.
    void settle(const std::string& user);

    // One call's changes (the store brackets every route with these): what the call changed is written to the file
    // at its end in one transaction, or, when the call broke off half-way, put back as it was before.
    void beginChange();
    void endChange(bool isComplete);
    // The sections the last complete call changed, by name; empty after a call that changed none or was put back.
    const std::vector<std::string>& sectionsLastChanged() const;
    // Within a call, after the settlements: what they changed is the clock's doing, not the call's...
    void markSettled();
    // ...so these are the sections of the last complete call that the call itself changed, beyond its settlement.
    const std::vector<std::string>& sectionsTheCallChanged() const;
    // The user's part of each of those sections as the state holds it now (the whole section where it is no object),
    // by name: what a call left them as, to be compared when it is tried again.
    Json partsOf(const std::vector<std::string>& names, const std::string& user) const;

private:
    // Brings the records of an older file to the current version, once; nothing for a file already there or none.
    void migrate();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

class DemoStore {
public:
    enum class Access { Anyone, LoggedIn };
    using Handler = std::function<DemoReply(const DemoCall&, DemoState&)>;
    using RouteSet = void (*)(DemoStore&);

    struct Options {
        std::string dataFolder {}; // The reply files (demo/data).
        // The names the HTTPS certificate is valid for (the store hosts of the settings); loopback is added.
        std::vector<std::string> hostNames {};
        std::string mobileAPIHost {}; // Served besides hostNames.
        std::string signingKey {}; // The key "sn" is checked with; no check when empty (tests of routes alone).
        std::string cookieDomain {}; // Of the session cookie; host-only when empty.
        // The SQLite file the state is kept in, so that the next start continues where this one ended (`make run`
        // keeps it under the app's root); for the run only when empty.
        std::string stateFile {};
    };

    // The options of a run of the app: demo/data beside the bundle's resources folder (or `TULO_DEMO_DATA`), every
    // host of
    // resources/settings.json, the production mobile API host and the settings' signing key and cookie domain.
    static Options optionsFromSettings();
    // Its data folder alone, which the routes read their files from at every call: the rest takes reading the settings.
    static std::string dataFolderFromSettings();
    // Every host named by an http or https URL in resources/settings.json, sorted, each once.
    static std::vector<std::string> hostsOfSettings();
    // The store hosts that the settings name with a port of their own ("http://im.tulo.example:88"), each with
    // that port and whether it speaks https, sorted, each once.
    struct HostPort {
        std::string host;
        int port { 0 };
        bool isHTTPS { false };
        auto operator<=>(const HostPort&) const = default;
    };
    static std::vector<HostPort> otherPortsOfSettings();

    explicit DemoStore(Options options);
    ~DemoStore();
    DemoStore(const DemoStore&) = delete;
    DemoStore& operator=(const DemoStore&) = delete;

    // Adds the registered route sets, then starts both servers; false when either could not start, or when two route
    // sets (or one set twice) register one method and path, or "*" and a method on one path.
    bool start();
    // Why start() failed for the route sets, naming each doubly registered path and both sets; empty otherwise.
    std::string startProblem() const;
    void stop();
    int httpPort() const;
    int httpsPort() const;
    // The CPU time both servers' threads have spent serving (TLS and answers), in seconds.
    double servingCpuSeconds() const;
    // The PEM file of the authority made at start that signed the HTTPS certificate.
    std::string certificateAuthorityFile() const;

    // Points every store host at this store for the app's HTTP client (port 80 to the HTTP server, 443 to the
    // HTTPS one, and a port a setting names to the server of its scheme) and trusts the store's authority in place
    // of the system's, for this run only: every host the app reaches then is the store, and reading the system's
    // whole list of authorities cost the start more than anything the app does.
    void installInTransferEngine() const;

    // Answers the store hosts' transfers of the app's HTTP client in this process instead (its local responder), as
    // the servers would, for benchmarks that measure the app without the network. The store need not be started.
    void installInProcess();

    // Replaces the route of that method and path (without the query); "*" as the method takes any.
    void route(const std::string& method, const std::string& path, Access access, Handler handler);
    // A route of every path below that folder ("/api/rest/users/KEY/"), for paths named by what the run creates (a
    // registered account's id); a route of the whole path wins over it.
    void routeBelow(const std::string& method, const std::string& folder, Access access, Handler handler);
    // The handler of that method and path; empty when none is routed there yet.
    Handler routeHandler(const std::string& method, const std::string& path);

    // Runs the change on the store's state between two calls, as a route would (the demo's payment provider).
    void changeState(const std::function<void(DemoState&)>& change);

    // The calls received since the last call of this (the latest 500), one line each: method, host and path, then
    // the decoded parameters with secrets masked. In the order the app sent them where its calls say so (paced work,
    // HTTPTransferEngine::pacedSendOrderField), else in the order they came.
    std::vector<std::string> takeReceivedLines();
    // Told of every call that changed the store's records (what it booked), with the call's line as the received list
    // shows it and the sections it changed; on the store's thread, under its lock. For the list of what the walks book.
    using BookingObserver = std::function<void(const std::string& call, const std::vector<std::string>& sections)>;
    void setBookingObserver(BookingObserver observer);

    // Called by DEMO_STORE_ROUTES at load; every store started afterwards adds the set.
    static bool registerRouteSet(const char* name, RouteSet routes);

private:
    // True unless two routes were registered on one path.
    bool addRouteSets();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

#define DEMO_STORE_ROUTES(name)                                                                                        \
    static void demoStoreRoutes_##name(DemoStore& store);                                                              \
    [[maybe_unused]] static const bool demoStoreRoutesRegistered_##name                                                \
        = DemoStore::registerRouteSet(#name, &demoStoreRoutes_##name);                                                 \
    static void demoStoreRoutes_##name(DemoStore& store)

// A step that brings the records of a state file of an earlier version to `version` (see DemoState::Migration), in
// the route file of the records it changes:
//     DEMO_STATE_MIGRATION(gifts, 1) { ... state.section("gifts") ... }
#define DEMO_STATE_MIGRATION(name, version)                                                                            \
    static void demoStateMigration_##name(DemoState& state);                                                           \
    [[maybe_unused]] static const bool demoStateMigrationRegistered_##name                                             \
        = DemoState::registerMigration(version, #name, &demoStateMigration_##name);                                    \
    static void demoStateMigration_##name(DemoState& state)

// A settlement of what the clock brings about (see DemoState::Settlement), in the route file of the records it moves:
//     DEMO_CLOCK_SETTLEMENT(orders) { ... }
#define DEMO_CLOCK_SETTLEMENT(name)                                                                                    \
    static void demoClockSettlement_##name(DemoState& state, const std::string& user);                                 \
    [[maybe_unused]] static const bool demoClockSettlementRegistered_##name                                            \
        = DemoState::registerSettlement(&demoClockSettlement_##name);                                                  \
    static void demoClockSettlement_##name(DemoState& state, const std::string& user)
