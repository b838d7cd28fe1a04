#pragma once

// Declarations of platform/net's types, for headers that only name them.

#include "platform/core/Forward.h"

// Values and the engine.
class HTTPHeaders;
class HTTPTransferEngine;
struct HTTPTransfer;
struct HTTPTransferHandlers;
struct HTTPTransferResult;
struct NSCachedURLResponse;
struct NSHTTPURLResponse;
struct NSURLRequest;
struct ParsedURL;

// Cookies, cache, reachability.
class NSHTTPCookie;
class NSHTTPCookieStorage;
class NSURLCache;
class NSURLConnection;
class RedirectCookies;
class SCNetworkReachability;

// The request-queue client.
class HTTPRequest;
class HTTPRequestDelegate;

// The operation-style client.
class HTTPOperationManager;
class HTTPRequestOperation;
class HTTPRequestSerializer;
class JSONRequestSerializer;
class JSONResponseSerializer;
class MultipartFormData;
