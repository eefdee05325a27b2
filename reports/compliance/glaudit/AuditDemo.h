#pragma once
// What the demo steps of the audit families share: a definition added through a family's list
// and form, and printed from the list to a PDF.
#include <string>

namespace qal::reports::compliance::glaudit {

struct DemoAuditPrint {
    const char* list;                    // "BrowseWCAuditLimits"
    const char* form;                    // "UpdateWCAuditLimits"
    std::string title;                   // the definition's title
    const char* type;                    // the report type's radio text
    const char* detail_check = nullptr;  // a check box the definition ticks, or none
    const char* date_from;
    const char* date_to;
    std::string pdf;
};

// Empty when the definition was added and printed; pages: the pages previewed.
std::string add_and_print_demo_audit(const DemoAuditPrint& p, int& pages);

}  // namespace qal::reports::compliance::glaudit
