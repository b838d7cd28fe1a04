#pragma once

#include <string>

// The fixed texts of the help topic pages: the use-help topics ("货到付款", "邮局汇款", "配送范围及时间", "商品签收",
// "退换货说明") and the pick-up topics ("自提流程", "注意事项", "特殊说明", "友好提示"). Empty for another title.
namespace HelpTopics {

std::string bodyOf(const std::string& topic);

}
