#pragma once

class UIWebView;
class UIWebViewDelegate;
class WebViewScriptBridge;
struct UIWebViewError;
struct UIWebViewLink;
