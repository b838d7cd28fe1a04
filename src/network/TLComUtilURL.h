#pragma once

#include <string>
#include <string_view>

// Per-environment service addresses that the features call (the utility class's URL extension). Each reads
// the user default "environment" on every call; any thread.
namespace TLComUtilURL {

// The shop search service: its host for production, pre-production or UAT followed by "/p/asynSearch"; "" in
// SIT; production for anything else.
std::string getDPSearchURL();
// The share-the-charges page of the mobile web site, ending in "memberno=" for the caller to append the
// member's profile id; production, pre-production or UAT, anything else production.
std::string getShareUrl();

// The other per-environment addresses. Each service's base is the setting "TLComUtil.host.<service>.<environment>"
// (production when the environment has none); the paths are the services' own.
// "/Messagepush/messagelist.ashx", the message list's path after its host, the same everywhere.
std::string getHouZhuiUrl();
// The top-up service's base.
std::string getDefaultPhoneChargeUrl();
// The finance advertising page: its host followed by "/digital".
std::string getDefaultJRAdUrl();
// The install-activation endpoint: its host followed by "/mobilead/active.ashx".
std::string getDefaultMobileADUrl();
// The lottery web site's base.
std::string getCaipiaoEnvironmentURL();
// Pages of the mobile web site's services: "/unionpay.html", "/warranty_active.html".
std::string getUnionpayURL();
std::string getWarrantyURL();
// The shop home page prefix: its host followed by "/shop-", for the caller to append the shop's id.
std::string getDPHomeURL();
// The search page "/p/wapSearch?from=" with the source, escaped as a query value.
std::string getKeywordSearchURL(std::string_view from);
// The lucky-draw endpoints, each ending in "?" for the caller's query.
std::string getGoodLuckNumURL();
std::string getGoodLuckURL();
std::string getGoodLuckActivityInfoURL();
// A payment partner's order endpoint ("/revOrder"), and another's ("/api/0/pay/0/wapdirect", the same everywhere).
std::string getPingAnPayURL();
std::string getBaifubaoURL();
// Service bases: crowdfunding; the finance mobile service (three names for one base); the QianHe products; the
// wallet cashier; the customer-service web host and the chat registration host; a partner service ending in
// "/api/" (the same everywhere).
std::string getDefaultZCUrl();
std::string getDefaultPJUrl();
std::string getDefaultP2PUrl();
std::string getDefaultGSUrl();
std::string getDefaultBNUrl();
std::string getDefaultYBPUrl();
std::string getDefaultZXKFUrl();
std::string getDefaultZXKFRegestUrl();
// The chat kit's application identifiers, production or test.
std::string getDefaultZXKFRegestSDK();
std::string getDefaultZXKFLoginSDK();
std::string getDefaultChaoDianUrl();
// Pages "/helpFeedBack.html" and "/housekeeper.html?from=app_more".
std::string getBangZhuFanKuiUrl();
std::string getJiaDianGuanJiaUrl();
// The cookie domain of the environment.
std::string getDomainOfEnvironment();

}
