#pragma once

#include "tests/finance/FinanceRecordingBus.h"
#include "tests/finance/FinanceStandIns.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <string>

// The bill screens in the finance fixture the P2P tests made (the demo store, or a loopback finance service that
// answers as the test says), with the bus recorded and the bill screens' neighbours as stand-ins.
class BillTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        FinanceStandIns::registerNeighbours();
        UIApplication::sharedApplication()->setDelegate(bus);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        P2PTest::TearDown();
    }
    // The finance calls the demo store received of one request type, each as its decrypted line.
    std::vector<std::string> financeCalls(const char* reqType)
    {
        std::vector<std::string> found;
        for (auto& line : store->takeReceivedLines())
            if (line.find(std::string("\"reqType\":\"") + reqType + "\"") != std::string::npos)
                found.push_back(line);
        return found;
    }

    Ref<FinanceRecordingBus> bus { std::make_shared<FinanceRecordingBus>() };
};

inline bool sameColor(const Ref<UIColor>& color, int red, int green, int blue)
{
    return color && color->isEqual(*ControlStyle::rgbColor(red, green, blue));
}

// The colour the label's character at the UTF-16 index is drawn in: its own, else the label's.
inline Ref<UIColor> colorAt(const TLBLabel& label, size_t index)
{
    auto text = label.attributedText();
    auto own = text ? text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>() : nullptr;
    return own ? own : label.textColor();
}

// The point size of the label's character at the UTF-16 index; 0 without one.
inline double sizeAt(const TLBLabel& label, size_t index)
{
    auto text = label.attributedText();
    auto font = text ? text->attributeAtIndex(NSFontAttributeName, index).objectAs<UIFont>() : nullptr;
    return font ? font->pointSize() : 0;
}
