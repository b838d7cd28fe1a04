#include "tests/home/HomeTestSupport.h"

#include "demo/store/DemoZip.h"

#include "src/foundation/TLBCommonTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

#include "platform/core/NSFileManager.h"

namespace homeBusStandIns {

class HomeBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(HomeBusDelegate, NSObject)
public:
    // Expects the class name, the selector and, optionally, the wrapped parameters, in that order.
    // Without parameters the class call gets an empty list.
    static Value route(const Values& arguments)
    {
        auto manager = busText(arguments, 0);
        auto method = busText(arguments, 1);
        auto parameters = arguments.size() > 2 ? arguments[2].objectAs<TLBPluginArguments>() : nullptr;
        auto& registry = ClassRegistry::shared();
        // The registry is asked first, so a class or selector it does not know ends in an empty
        // value and no call is made.
        if (!registry.respondsToClassCall(manager, method))
            return Value();
        return registry.perform(manager, method, parameters ? parameters->values : Values {});
    }

private:
    // A missing argument or one that is no string gives an empty text, so route needs no checks of
    // its own.
    static std::string busText(const Values& arguments, size_t index)
    {
        auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
        return json && json->is_string() ? json->get<std::string>() : std::string();
    }
};

}

// Both selectors lead to the same route, so a sender gets the same answer through either.
TULO_REGISTER_CLASS(homeBusStandIns::HomeBusDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](homeBusStandIns::HomeBusDelegate&, const Values& arguments) {
            return homeBusStandIns::HomeBusDelegate::route(arguments);
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](homeBusStandIns::HomeBusDelegate&, const Values& arguments) {
            return homeBusStandIns::HomeBusDelegate::route(arguments);
        }))

namespace HomeTestSupport {

namespace {

    // Holds a reference of its own, so the delegate lives until removeBusDelegate whatever the
    // application keeps.
    Ref<NSObject>& installedBusDelegate()
    {
        static Ref<NSObject> delegate;
        return delegate;
    }

}

void installBusDelegate()
{
    auto delegate = std::make_shared<homeBusStandIns::HomeBusDelegate>();
    installedBusDelegate() = delegate;
    UIApplication::sharedApplication()->setDelegate(delegate);
}

void removeBusDelegate()
{
    // The application lets go of the delegate before the last reference here is dropped.
    UIApplication::sharedApplication()->setDelegate(nullptr);
    installedBusDelegate().reset();
}

void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files)
{
    auto archive = DemoZip::archiveOf(files);
    // A failed ASSERT leaves this function alone; the calling test is marked as failed but runs
    // on.
    ASSERT_FALSE(archive.empty());
    ASSERT_TRUE(FileIO::writeFileAtomically(path, archive));
}

std::string onePixelPNG()
{
    static const unsigned char bytes[] = { 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
        0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15,
        0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f,
        0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae,
        0x42, 0x60, 0x82 };
    // The length is given because the bytes contain zeros, at which a string made from the pointer
    // alone would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}
