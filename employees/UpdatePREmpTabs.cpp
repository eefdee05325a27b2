#include "employees/UpdatePREmpTabs.h"

#include <algorithm>

namespace qal::employees {
namespace {

// The topics as the help file has them: the later tabs' anchors are named after older tabs.
constexpr std::array<std::string_view, kEmployeeTabs> kHelpTopics = {
    "html/PR_Employees.htm#pr_general_tab",   "html/PR_Employees.htm#pr_personal_tab",
    "html/PR_Employees.htm#pr_rates_tab",     "html/PR_Employees.htm#pr_deductions_tab",
    "html/PR_Employees.htm#pr_federal_tab",   "html/PR_Employees.htm#pr_state_tab",
    "html/PR_Employees.htm#pr_local_tab",     "html/PR_Employees.htm#pr_expirations_user_tab",
    "html/PR_Employees.htm#pr_dependents_tab", "html/PR_Employees.htm#pr_history_notes_tab",
};

struct TypeIcon {
    std::string_view type;
    std::string_view icon;
};
constexpr TypeIcon kTypeIcons[] = {
    {"PDF", "~pdf.png"},       {"DOC", "~worddoc.png"}, {"XL", "~xldoc.png"},       {"PPT", "~ppdoc.png"},
    {"TXT", "~textfile.png"}, {"WebPage", "~web.png"}, {"Other", "~OtherFile.png"},
};

}  // namespace

std::string_view EmployeeTabHelpTopic(int tab) {
    if (tab < 1 || tab > kEmployeeTabs) return {};
    return kHelpTopics[static_cast<std::size_t>(tab - 1)];
}

WizardStep WizardBack(int current, const std::function<bool(int)>& hidden) {
    for (int n = current - 1; n >= 1; --n) {
        if (!hidden(n)) return {n, false};
        if (n == 1) return {current, true};
    }
    return {current, false};
}

WizardStep WizardNext(int current, int last, const std::function<bool(int)>& hidden) {
    for (int n = current + 1; n <= last; ++n) {
        if (!hidden(n)) return {n, false};
        if (n == last) return {current, true};
    }
    return {current, false};
}

std::string_view AttachmentTypeIcon(std::string_view image_type) {
    while (!image_type.empty() && image_type.back() == ' ') image_type.remove_suffix(1);
    for (const auto& t : kTypeIcons)
        if (t.type == image_type) return t.icon;
    return {};
}

framework::Rect FitPicture(int width, int height, const framework::Rect& frame) {
    framework::Rect r{frame.x, frame.y, std::max(width, 0), std::max(height, 0)};
    if (r.w == 0 || r.h == 0) return r;
    const double ratio = static_cast<double>(width) / height;
    if (r.h > frame.h) {
        r.h = frame.h;
        r.w = static_cast<int>(r.h * ratio);
    }
    if (r.w > frame.w) {
        r.w = frame.w;
        r.h = static_cast<int>(r.w / ratio);
    }
    if (r.w < frame.w) r.x = frame.x + frame.w / 2 - r.w / 2;
    if (r.h < frame.h) r.y = frame.y + frame.h / 2 - r.h / 2;
    return r;
}

}  // namespace qal::employees
