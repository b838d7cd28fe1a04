#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class UIColor;
class UIView;

// What the balance, withdrawal and points screens share. Main thread.
namespace FundsSupport {

// The mobile API host followed by "/mobile".
std::string mobileAPIBase();
// Whether the withdrawal's secret-carrying requests go over HTTPS: always, whatever the global configuration's
// switch says, except to a loopback host (a test's or a local store's), which speaks plain HTTP.
bool isSecureTransport();
// The URL with its scheme moved to https when the transport is secure.
std::string secureURL(const std::string& url);

// The text read as an integer (its leading number, as the platform's intValue does); 0 when there is none.
long long integerOf(const std::string& text);

Ref<UIColor> rgb(int red, int green, int blue);
// The customer-service hotline of the help texts, a setting.
std::string hotline();

}
