#pragma once
// The network library's debug trace and its call-back window. Trace lines are appended to a log
// file; there is no call-back window here.
#include <string>
#include <string_view>

namespace qal::components {

// Where trace lines go; empty drops them.
void set_net_trace_file(std::string path);
std::string net_trace_file();
void NetDebugTrace(std::string_view text);
void NetCloseCallBackWindow();

}  // namespace qal::components
