#include "core/ReportLimitLines.h"

#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/UserDef.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {
using data::Level;

std::string user_caption(int n) {
    const FixedString<40>* const captions[] = {&USD.U1,  &USD.U2,  &USD.U3,  &USD.U4,  &USD.U5,
                                               &USD.U6,  &USD.U7,  &USD.U8,  &USD.U9,  &USD.U10,
                                               &USD.U11, &USD.U12, &USD.U13, &USD.U14, &USD.U15};
    return n >= 1 && n <= 15 ? captions[n - 1]->clip() : std::string();
}
}  // namespace

std::string fiscal_period_label(std::uint16_t period) {
    auto& f = Access_GLFISCAL();
    const GLFISCALRecord saved = GLF;
    f.Clear();
    GLF.FiscalPeriod = period;
    std::string label;
    if (f.TryFetch(GLF_KEYFISCALPERIODUP) == Level::Benign) label = clip(GLF.Description.clip().substr(0, 5));
    GLF = saved;
    return label;
}

std::string fiscal_period_line(std::string_view lead, std::uint16_t from, std::uint16_t to) {
    if (from != to)
        return std::string(lead) + "Fiscal Periods from (" + std::to_string(from) + ")" +
               fiscal_period_label(from) + " to (" + std::to_string(to) + ")" + fiscal_period_label(to);
    return std::string(lead) + "Fiscal Period (" + std::to_string(from) + ")" + fiscal_period_label(from);
}

std::string state_line(std::string_view caption, std::string_view state) {
    const PRStateRecord saved = PRS;
    Access_PRState().Clear();
    PRS.StateID = clip(state);
    const std::string name =
        Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign ? PRS.StateName.clip() : std::string();
    PRS = saved;
    return std::string(caption) + clip(state) + " - " + name;
}

std::string cut_limit_line(std::string text) {
    if (text.size() <= kLimitLineWidth) return text;
    // Before the last blank at positions 90 to 97, so that "..." still fits the line.
    const std::size_t last = kLimitLineWidth - 3;
    std::size_t at = last;
    for (std::size_t i = last; i-- > 89;)
        if (text[i] == ' ') {
            at = i;
            break;
        }
    return text.substr(0, at) + "...";
}

std::vector<std::string> employee_selection_lines(const EmployeeSelection& s, EmployeeLineStyle style) {
    std::vector<std::string> lines;
    const auto sort_line = [&] {
        if (style.sort_line) lines.push_back(s.by_id ? "Sort by Employee ID" : "Sort by Employee Name");
    };
    if (s.mode == EmployeeSelection::Mode::Range) {
        if (style.range_as_ids) {
            lines.push_back("Employees: " + std::to_string(s.from_id) + std::string(style.range_joiner) +
                            std::to_string(s.to_id));
        } else if (s.by_id) {
            const auto name = [&](std::uint32_t id) {
                std::string n = employee_full_name(id);
                return style.range_name_width ? clip(cut(n, style.range_name_width)) : n;
            };
            if (s.from_id != s.to_id || !style.single_employee_line) {
                sort_line();
                lines.push_back("Employees: (" + std::to_string(s.from_id) + ") " + name(s.from_id) +
                                std::string(style.range_joiner) + "(" + std::to_string(s.to_id) + ") " +
                                name(s.to_id));
            } else {
                lines.push_back("Employee: (" + std::to_string(s.from_id) + ") " + name(s.from_id));
            }
        } else {
            // A family that keeps no names of the range's ends is named from its ids.
            const auto stored_or_named = [](const std::string& stored, std::uint32_t id) {
                return clip(stored).empty() && id != 0 ? employee_full_name(id) : clip(stored);
            };
            const std::string from = stored_or_named(s.stored_name_from, s.from_id);
            const std::string to = stored_or_named(s.stored_name_to, s.to_id);
            if (!text_equal(from, to) || !style.single_employee_line) {
                sort_line();
                lines.push_back("Employees: " + from + std::string(style.range_joiner) + to);
            } else {
                lines.push_back("Employee: " + from);
            }
        }
    } else if (s.mode == EmployeeSelection::Mode::List) {
        sort_line();
        std::string text = "Employees:";
        auto& ll = Access_LimList();
        const LimListRecord saved_ll = LL;
        const PREmpRecord saved_emp = PRE;
        ll.Clear();
        LL.LimitsFile = s.limits_file;
        LL.LimitID = s.limit_id;
        LL.ListName = s.list_name;
        ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
        while (ll.Next() == Level::Benign && text_equal(LL.LimitsFile.view(), s.limits_file) &&
               LL.LimitID == s.limit_id && text_equal(LL.ListName.view(), s.list_name)) {
            PRE.EmployeeID = LL.Numeric;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) Access_PREmp().Clear();
            text +=
                " (" + std::to_string(LL.Numeric) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
            if (!PRE.Suffix.clip().empty()) text += ", " + PRE.Suffix.clip();
            if (text.size() > kLimitLineWidth) break;
        }
        LL = saved_ll;
        PRE = saved_emp;
        lines.push_back(cut_limit_line(std::move(text)));
    }
    return lines;
}

std::vector<std::string> user_defined_lines(const EmployeeSelection& s) {
    std::vector<std::string> lines;
    const UserDefRecord saved_ud = USD;
    Access_UserDef().Clear();
    USD.File = "PREmp";
    const bool captions = Access_UserDef().TryFetch(USD_KEYFILE) == Level::Benign;
    auto& ll = Access_LimList();
    const LimListRecord saved_ll = LL;
    ll.Clear();
    LL.LimitsFile = s.limits_file;
    LL.LimitID = s.limit_id;
    LL.ListName = s.user_defined_list;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && text_equal(LL.LimitsFile.view(), s.limits_file) &&
           LL.LimitID == s.limit_id && text_equal(LL.ListName.view(), s.user_defined_list)) {
        const int n = static_cast<int>(LL.Numeric);
        if (n < 1 || n > 15)
            lines.push_back("Employee User Defined:");
        else
            lines.push_back("Employee User Defined: " + (captions ? user_caption(n) : std::string()) + " = " +
                            LL.String.clip());
    }
    LL = saved_ll;
    USD = saved_ud;
    return lines;
}

}  // namespace qal::core
