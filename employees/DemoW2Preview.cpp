#include "employees/DemoW2Preview.h"

#include <array>
#include <span>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"

namespace qal::employees {
namespace {

using data::Level;
using framework::WindowDriver;

constexpr std::uint32_t kEmployee = 208;  // the executive, paid above the Social Security wage base
constexpr const char* kYear = "2025";
constexpr std::array<const char*, 4> kQuarters{"Q1", "Q2", "Q3", "Q4"};

// The quarters of 2025 as the payroll office keeps them for a 185,000.00 salary: Social Security
// stops at the year's 176,100.00 base in the fourth quarter.
struct Figure {
    const char* stem;
    std::array<const char*, 4> quarters;
};
constexpr std::array<Figure, 6> kFederal{{
    {"FEDGROSS", {"46250", "46250", "46250", "46250"}},
    {"FEDTAX", {"9500", "9500", "9500", "9500"}},
    {"SOCIALSECURITY", {"2867.50", "2867.50", "2867.50", "2315.70"}},
    {"MEDICARE", {"670.63", "670.63", "670.63", "670.63"}},
    {"SSWAGE", {"46250", "46250", "46250", "37350"}},
    {"MCWAGE", {"46250", "46250", "46250", "46250"}},
}};
constexpr std::array<Figure, 2> kState{{
    {"STATEGROSS", {"46250", "46250", "46250", "46250"}},
    {"STATETAX", {"1150", "1150", "1150", "1150"}},
}};

bool failed(std::string& report, const std::string& what) {
    report += "W-2 preview: " + what + "\n";
    return false;
}

bool find_prior() {
    PRP = PRPriorRecord{};
    PRP.EmployeeID = kEmployee;
    PRP.EarningsYear = 2025;
    return Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign;
}

void type_quarters(WindowDriver& w, const std::string& prefix, std::span<const Figure> figures) {
    for (const Figure& f : figures)
        for (std::size_t q = 0; q < kQuarters.size(); ++q)
            w.type("?" + prefix + kQuarters[q] + f.stem + "USER", f.quarters[q]);
}

bool call(const char* procedure, int request) {
    framework::global_request() = request;
    framework::global_response() = framework::NoResponse;
    const auto r = ProcedureTable::instance().call(procedure);
    return !std::holds_alternative<CallError>(r) &&
           framework::global_response() == framework::RequestCompleted;
}

// The year's figures through the forms, as the payroll office types them.
bool type_figures(std::string& report) {
    framework::ScriptedSession session;
    session.on_window("UpdatePRPrior", [](WindowDriver& w) {
        w.type("?PRP:EARNINGSYEAR", kYear);
        type_quarters(w, "PRP:", kFederal);
        w.press("?OK");
    });
    session.on_window("UpdatePRPriorS", [](WindowDriver& w) {
        w.type("?PRPS:EARNINGSYEAR:2", kYear);
        type_quarters(w, "PRPS:", kState);
        w.press("?OK");
    });
    SessionScope scope(session);
    if (!call("UpdatePRPrior", framework::InsertRecord))
        return failed(report, "the federal figures were not saved");
    auto& es = Access_PREmpS();
    es.Clear();
    PRES.EmployeeID = kEmployee;
    es.Set(PRES_KEYEMPSORTID, PRES_KEYEMPSORTID);
    if (es.Next() != Level::Benign || PRES.EmployeeID != kEmployee)
        return failed(report, "the employee has no state");
    if (!call("UpdatePRPriorS", framework::InsertRecord))
        return failed(report, "the state figures were not saved");
    report += "W-2 preview: figures of " + std::string(kYear) + " typed for " + PRE.FullName.clip() + "\n";
    return true;
}

}  // namespace

bool DemoW2Preview(std::string& report) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = kEmployee;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) return failed(report, "no employee 208");
    if (!find_prior() && !type_figures(report)) return false;
    if (!find_prior()) return failed(report, "the federal figures are missing");

    std::vector<std::string> lines;
    framework::ScriptedSession session;
    session.on_window("UpdatePRPriorW2", [&lines](WindowDriver& w) {
        const std::string ssn = w.text("?LOC:SSN");
        lines.push_back("a " + (ssn.empty() ? std::string("(no number on file)") : ssn) + ", e " +
                        w.text("?LOC:FIRSTMIDDLE") + " " + w.text("?PRE:LASTNAME"));
        lines.push_back("1 wages " + w.text("?FEDWAGES") + ", 2 federal tax " + w.text("?PRP:YTDFEDTAXUSER"));
        lines.push_back("3 social security wages " + w.text("?SSWAGES") + ", 4 withheld " +
                        w.text("?PRP:YTDSOCIALSECURITYUSER"));
        lines.push_back("5 Medicare wages " + w.text("?MCWAGES") + ", 6 withheld " +
                        w.text("?PRP:YTDMEDICAREUSER"));
        for (int r = 1; r <= w.rows("?STATELIST"); ++r)
            lines.push_back("15 " + w.cell("?STATELIST", r, 1) + ", 16 wages " + w.cell("?STATELIST", r, 3) +
                            ", 17 tax " + w.cell("?STATELIST", r, 4));
        w.press("?CLOSE");
    });
    SessionScope scope(session);
    if (!call("UpdatePRPriorW2", framework::NoRequest)) return failed(report, "the preview did not close");
    // The caller keeps what the preview leaves in the federal record.
    if (Access_PRPrior().TryUpdate() != Level::Benign) return failed(report, data::error());
    report += "W-2 preview " + std::string(kYear) + " of " + PRE.FullName.clip() + ":\n";
    for (const auto& l : lines) report += "  box " + l + "\n";
    return true;
}

}  // namespace qal::employees
