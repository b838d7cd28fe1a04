#pragma once

#include "tests/orders/OrderDetailSamples.h"

#include "src/orders/detail/TLFDingDanXiangQingVC.h"

#include "platform/testing/FakeBackEnd.h"

#include <string>
#include <vector>

class UINavigationController;
class UIWindow;

// An order detail on the loopback back end: the basic, shipping and recommendation replies it is given, recording
// stand-ins for the screens it opens by name and a scripted chat service.
class OrderDetailScreenFixture {
public:
    static constexpr const char* basicPath = "/mobile/profile/order/mainOrderViewBasic.jsp";
    static constexpr const char* shippingPath = "/mobile/profile/order/mainOrderViewShipping.jsp";
    static constexpr const char* recPath = "/tulo/rec";

    void setUp();
    void tearDown();

    // The sample reply with every head flag of the bottom bar off and the status code given.
    static Json bareReply(const std::string& statusCode = "state_send");
    static Json events(int count);
    // A recommendation page of `count` items out of `totalPage` pages.
    static Json recPage(int count, int totalPage, int firstIndex = 0);

    void basic(const Json& reply);
    void shipping(FakeReply reply);
    void recommendations(std::vector<Json> pages);

    Ref<TLFDingDanXiangQingVC> open(const std::string& orderId = "O1", const std::string& groupId = "S1");
    // Waits for the back end to have seen the requests and the replies to be handled.
    void settle(size_t requests);
    std::vector<Json> bodies(const std::string& path) const;
    std::vector<std::string> rowNames(const Ref<TLFDingDanXiangQingVC>& screen) const;
    bool showsText(const std::string& text) const;

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
    // What the scripted chat service was asked for, and the state callback it was given.
    static std::vector<std::string>& chatLog();
    static Value::Callback& chatState();
};
