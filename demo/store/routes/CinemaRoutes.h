#pragma once

#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DemoState;

// The demo cinema API: one endpoint, the operation chosen by "method". Each cinema feature adds its methods with
// one registration in its own route file:
//     DEMO_CINEMA_METHOD(film_getList) { ... return DemoCinema::Answer { .data = payload }; }
namespace DemoCinema {

// What a method answers: the payload sent as the "data" text, or the reason of a refusal.
struct Answer {
    Json data = Json::object();
    std::string failReason {};
};
// The method's parameters as the app sent them (the signature already checked) and the store's state.
using Method = std::function<Answer(const Json& params, DemoState& state)>;

bool registerMethod(const std::string& name, Method method);
// The one cinema that sells the vouchers of the voucher panel; every cinema sells its showtimes' seats.
constexpr const char* voucherCinema = "C201";
// The most vouchers and the most seats one order takes, as the site's configuration tells the app; an order takes
// at least one of either.
constexpr long long vouchersMostPerOrder = 10;
constexpr long long seatsMostPerOrder = 4;
// The profile id of the member whose session the call being answered carries; "" without one. A method that acts
// for a member compares it with the "userID" the app sent.
std::string callerProfileID();
// The profile id of a member by the login name; "" for none.
std::string profileIDOf(const std::string& user);
// The login name of that member, whose funds record the cinema's balance is; "" without a session.
std::string callerUser();
// The amount still to pay of a seat order the user made in the run, by its site order number; nothing for one that
// is paid, cancelled, unknown or another member's.
std::optional<std::string> seatOrderAmount(DemoState& state, const std::string& siteOrderNo, const std::string& user);
// Whether the user's seat order of that site order number is cancelled: by the member, or unpaid past its time.
bool isSeatOrderCancelled(DemoState& state, const std::string& siteOrderNo, const std::string& user);
// The price in yuan of a voucher of the demo cinema's voucher panel ("T101" on), and its name; nothing for an
// unknown id.
std::optional<double> voucherPrice(const std::string& ticketID);
std::string voucherName(const std::string& ticketID);

// A showtime of the showtime list by its id, as every route of the cinema reads it (the seat map, the price, the
// order and its list): "foretellID", "cinemaID", "cinemaName", "filmID", "filmName", "hallID", "hallName",
// "foretellShowDate", "foretellSaleEndDate", "foretellPrice", "foretellMallPrice", "foretellMarketPrice" and
// "isPromotion"; nothing for an id the list does not give.
std::optional<Json> showtime(DemoState& state, const std::string& foretellID);
// What a seat of the programme's showtimes in hall `hall` (from 1) costs, in yuan: the programme puts a day's
// showtimes in the halls one after another, each at its place's price.
double programmePrice(int hall);
// When the programme's showtime in hall `hall` starts on the day of `after`, or on the next day when that one starts
// before `after`: the time of day every cinema's showtime in that hall keeps, whichever day it is.
double programmeStart(DemoState& state, double after, int hall);
// The cinema's one activity: each ticket of a showtime marked "降" (its "isPromotion") costs this much less on the
// fill order and the order; the adverts and the activity's page word it with promotionRule(), so that what they
// promise is what the order takes.
constexpr const char* promotionCut = "2.00";
// "每天标“降”的场次每张票立减2元": the rule in the words of a page.
std::string promotionRule();
// The name of a film of the demo cinema; "" for an unknown id.
std::string filmName(const std::string& filmID);
// How long the film runs, in minutes, as its page says; two hours for a film whose page gives no running time.
int filmMinutes(const std::string& filmID);
// The formats a showtime of the film is shown in, as its film lists mark them ("3" 3D, "4" IMAX; none for 2D), and
// the showtime's name for them ("国语3D", "国语IMAX 3D", "国语2D"). Without a film (a list not asked for one) the
// hall's own 3D.
Json showFormats(const std::string& filmID);
std::string showFormatName(const Json& formats);
// The place of a film among the films now showing in the city (0 for the first); nothing for a film the city does
// not show now (another city's, a coming one, an unknown id).
std::optional<size_t> nowShowingIndex(const std::string& cityID, const std::string& filmID);
// Whether the cinema shows the film: every list of cinemas asked for a film, the cinema's own films and its
// showtimes read this one rule.
bool cinemaShowsFilm(const std::string& cinemaID, const std::string& filmID);
// What the cinemas showing the film sell of it, as its film lists mark it: "1" seats, "2" vouchers; none for a film
// no cinema shows (a coming one).
Json filmServices(const std::string& filmID);
// The distance between two points in kilometres, as the crow flies: the cinema lists' distances and the map
// service's route page read this one figure, so that the route says what the list said.
double distanceKm(double latitude, double longitude, double toLatitude, double toLongitude);
// A distance as the lists write it: one decimal ("3.5"), "0.1" at the least (a row shows nothing for "0").
std::string distanceText(double kilometres);
// The cinemas of the member's seat and voucher orders, the latest first, each once: the cinemas it goes to.
std::vector<std::string> cinemasOfOrders(DemoState& state, const std::string& member);

}

#define DEMO_CINEMA_METHOD(name)                                                                                       \
    static DemoCinema::Answer demoCinemaMethod_##name(const Json& params, DemoState& state);                           \
    [[maybe_unused]] static const bool demoCinemaMethodRegistered_##name                                               \
        = DemoCinema::registerMethod(#name, &demoCinemaMethod_##name);                                                 \
    static DemoCinema::Answer demoCinemaMethod_##name(                                                                 \
        [[maybe_unused]] const Json& params, [[maybe_unused]] DemoState& state)
