// The store's mobile web site at its root: the page that shared texts and the share sheet's default link lead to.

#include "demo/store/DemoStore.h"

DEMO_STORE_ROUTES(mobileWebHome)
{
    store.route("GET", "/", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply { .contentType = "text/html; charset=utf-8",
            .body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>途洛在线</title></head><body>"
                    "<h1>途洛在线</h1><p>手机、家电、服饰、美食，正品低价，送货上门。</p>"
                    "<p>下载途洛在线iPhone客户端，随时随地逛途洛。</p></body></html>" };
    });
}
