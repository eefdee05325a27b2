// The quarter-end dispatcher: hands the quarter-end reports their PDF name and the texts they
// print, runs the report or federal form set-up the definition's type names, and afterwards puts
// back any state setting the run lost.
#include <array>
#include <string>

#include "core/AttachmentFiles.h"
#include "core/OpenDataFile.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRunValues.h"
#include "core/ReportServer.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/transaction.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndModule.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/QuarterEndSetup.h"

namespace qal::reports::quarterly {

namespace {

struct QuarterEndRouteRow {
    const char* type;
    const char* format;  // state formats only
    const char* procedure;
    const char* report_name;
    const char* pdf_name;  // "" leaves PDFFILENAME and the output flags alone
};

// The federal forms are set-up windows that name their own output.
constexpr QuarterEndRouteRow kQuarterEndRoutes[] = {
    {"F", "", "PrintFedEndOfQuarter", "Federal End of Quarter Reports", "Federal Quarter End Report"},
    {"S", "1", "PrintStateEndofQuarter", "Standard Format State End of Quarter Report",
     "State Quarter End Report"},
    {"S", "2", "PrintStateEndofQuarter2", "Earnings Register for State Tax Withholdings",
     "State Quarter End Report"},
    {"S", "3", "PrintStateEndofQuarter3", "State Unemployment Quarterly Tax Report",
     "State Quarter End Report"},
    {"S", "4", "PrintStateEndofQuarter4", "Employer's Quarterly Wage Report", "State Quarter End Report"},
    {"S", "5", "PrintStateEndofQuarter5", "Health Insurance Contribution Report", "State Quarter End Report"},
    {"L", "", "PrintLocalEndOfQuarter", "Local End of Quarter Report", "Local Quarter End Report"},
    {"1", "", "Update941Limits", "Form 941", ""},
    {"4", "", "Update944Limits", "Form 944", ""},
    {"0", "", "Update940Limits", "Form 940", ""},
};

// The support line the repair message asks the user to call; a setting, so a reseller can give
// its own.
constexpr const char* kSupportSection = "Dornvale Tarnock";
constexpr const char* kSupportPhoneKey = "Support Phone";
constexpr const char* kDefaultSupportPhone = "(800) 555-0142";

std::string support_phone() {
    return clip(
        get_ini(kSupportSection, kSupportPhoneKey, kDefaultSupportPhone, core::TarnockSetupIniFile()));
}

void tell_state_file_repaired(const std::string& report_name) {
    message("It has been determined that the State Settings file was damaged by|the printing of the " +
                clip(report_name) + ".|" +
                "The State Settings file has been repaired, but Dornvale would like|" +
                "to know about this so we can find and fix the underlying problem.|" +
                "Please call Dornvale Support at " + support_phone() + " and report the problem|" +
                "at this time. If you are not able to do so now, please make a print|" +
                "screen copy of this message and report it when convenient.",
            "Damaged File Repaired, Please Report to Dornvale", Icon::Exclamation);
}

// A definition whose type or state format names no report would otherwise print nothing silently.
void tell_nothing_routed(const std::string& type) {
    const std::string why = type.empty()  ? "no report type (Federal, State or Local)"
                            : type == "S" ? "no state report format that can be printed"
                                          : "no report type that can be printed";
    message("The definition \"" + PRLIM.ReportTitle.clip() + "\" names " + why +
                ", so nothing was printed.|Change the definition and print it again.",
            "Nothing Printed", Icon::Exclamation);
}

// The state title the state reports start from, when the definition names a state on file.
void set_state_title() {
    auto& states = Access_PRState();
    states.Clear();
    PRS.StateID = PRLIM.StateID;
    if (states.TryFetch(PRS_KEYSTATEID) == data::Level::Benign)
        QuarterEndDispatch().state_title =
            cut("State(" + PRS.StateName.clip() + ") End-of-Quarter Report", 100);
}

}  // namespace

std::string employee_count_label(int day) {
    if (day == 0) day = 12;
    if (day < 1 || day > 31) return {};
    const int last = day % 10;
    const char* suffix = (day >= 11 && day <= 13) || last == 0 || last > 3 ? "th"
                         : last == 1                                       ? "st"
                         : last == 2                                       ? "nd"
                                                                           : "rd";
    return "Number of Employees Working on the " + std::to_string(day) + suffix + " of the Month";
}

QuarterEndRoute quarter_end_route(std::string_view type, std::string_view format) {
    const std::string t = clip(type);
    const std::string f = trim(format);
    for (const QuarterEndRouteRow& r : kQuarterEndRoutes)
        if (t == r.type && (t != "S" || f == r.format)) return {r.procedure, r.report_name, r.pdf_name};
    return {};
}

std::vector<PRStateRecord> take_state_snapshot() {
    std::vector<PRStateRecord> rows;
    auto& states = Access_PRState();
    states.UseFile();
    states.Set();
    while (states.Next() == data::Level::Benign) rows.push_back(PRS);
    return rows;
}

int restore_missing_states(const std::vector<PRStateRecord>& snapshot) {
    auto& states = Access_PRState();
    std::vector<const PRStateRecord*> missing;
    for (const PRStateRecord& row : snapshot) {
        states.Clear();
        PRS.StateID = row.StateID;
        if (states.TryFetch(PRS_KEYSTATEID) != data::Level::Benign) missing.push_back(&row);
    }
    if (missing.empty()) return 0;
    // All put back or none: a repair cut short leaves the file as the run left it.
    data::UnitOfWork unit({&states}, data::UnitOfWork::kWaitSeconds, "Repair");
    if (!unit) return 0;
    int restored = 0;
    for (const PRStateRecord* row : missing) {
        PRS = *row;  // the record id too, so each state keeps its id
        if (states.TryInsert() == data::Level::Benign)
            ++restored;
        else
            data::ShowFailure(data::error() + " Adding PRState");
    }
    if (unit.Commit() != data::Level::Benign) {
        data::ShowFailure(data::error() + " Adding PRState");
        return 0;
    }
    return restored;
}

void after_quarter_end_print() {
    if (!GLO.PRINTPREVIEW) GLO.PRINTPREVIEW = 1;
    if (!FUTAOverLimitQ().empty()) ProcedureTable::instance().call("AdjustFUTA");
}

Value PRINTENDOFQUARTERSERVEREntry(std::span<const Value>) {
    auto& states = Access_PRState();
    const bool opened_here = !states.IsOpen();
    core::OpenDataFile(states, 1, false, core::kSharedOpenMode, true);

    const std::string label = employee_count_label(PRLIM.NONTAXDEDUCTIONS);
    if (!label.empty()) QuarterEndDispatch().day_prompt = label;

    const std::string type = PRLIM.STATEFEDERAL.clip();
    const QuarterEndRoute route = quarter_end_route(type, PRLIM.REPORTTYPE.view());
    // Taken just before the run: changes other users made since the list opened are no damage.
    const std::vector<PRStateRecord> snapshot = take_state_snapshot();
    if (!route.pdf_name.empty()) {
        PDFFILENAME = core::report_pdf_file(route.pdf_name);
        EmailMe = 0;
        core::MAKEPDF = 0;
    }
    if (type == "S") set_state_title();
    if (!route.procedure.empty())
        ProcedureTable::instance().call(route.procedure);
    else
        tell_nothing_routed(type);

    if (restore_missing_states(snapshot) > 0) tell_state_file_repaired(route.report_name);
    if (opened_here) states.Close();
    return Value();
}

QALPR_PROCEDURE(PRINTENDOFQUARTERSERVER, Server, "", &PRINTENDOFQUARTERSERVEREntry);

}  // namespace qal::reports::quarterly
