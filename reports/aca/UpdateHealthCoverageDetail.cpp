// The health-coverage months of one covered individual and the plan start month. The employee form
// hands them over in ReportFilter (coverage, start month, name) and takes them back there; the
// reporting window fills the module's values and the current covered-individual row and reads
// them back when DETAILACCEPTED is 1. No file is written here.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using namespace framework;

constexpr const char* kDetailMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDetailMonthStems[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

class UpdateHealthCoverageDetail final : public WindowManager {
  public:
    UpdateHealthCoverageDetail() : WindowManager("UpdateHealthCoverageDetail", "P308$WINDOW") {
        auto& s = HealthCoverage();
        window_.title = "Coverage Detail";
        take_hand_over();
        window_.add(ControlKind::Prompt, "?PROMPT:INDIVIDUAL", "Covered Individual:")
            .properties["PromptFor"] = Value(std::string("?MOD:COVEREDINDIVIDUAL:2"));
        window_.add(ControlKind::String, "?MOD:COVEREDINDIVIDUAL:2").bind(bind(s.COVEREDINDIVIDUAL));
        window_.add(ControlKind::Prompt, "?PROMPT:COVERAGE", "Health Care Coverage").properties["PromptFor"] =
            Value(std::string("?MOD:COVERAGEDESCRIPTION"));
        auto& coverage = window_.add(ControlKind::DropList, "?MOD:COVERAGEDESCRIPTION");
        for (const char* text : {kNoCoverage, kCoveredAllYear, kCoveredPartYear})
            coverage.items.push_back({text, Value(text)});
        coverage.bind(bind(s.COVERAGEDESCRIPTION));
        window_.add(ControlKind::Prompt, "?PROMPT:STARTMONTH", "Plan Start Month").properties["PromptFor"] =
            Value(std::string("?LOC:STARTMONTH"));
        auto& month = window_.add(ControlKind::DropList, "?LOC:STARTMONTH");
        for (const char* name : kMonthNames) month.items.push_back({name, Value(name)});
        month.bind(bind(start_month_));
        const int group = window_.add(ControlKind::Group, "?MONTHGROUP").number();
        auto& row = s.CoveredIndividualQueue.buffer();
        for (std::size_t m = 0; m < 12; ++m) {
            auto& box = window_.add(ControlKind::Check, std::string("?CIQ:") + kDetailMonthStems[m],
                                    kDetailMonths[m], group);
            box.true_value = Value("X");
            box.false_value = Value("");
            box.bind(bind(row.MONTHS[m]));
        }
        window_.add(ControlKind::Button, "?OKBUTTON", "&OK");
        window_.add(ControlKind::Button, "?CANCELBUTTON", "&Cancel");
        set_ok("?OKBUTTON");
        set_cancel("?CANCELBUTTON");
    }

    int init() override {
        take_request();
        const int rc = WindowManager::init();
        enable_months();
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?MOD:COVERAGEDESCRIPTION")) enable_months();
        if (field() == window_.number("?OKBUTTON")) {
            if (core::RefusePayrollReadOnly()) return Notify;
            window_.update();
            answer();
            close(RequestCompleted);
            return Notify;
        }
        if (field() == window_.number("?CANCELBUTTON")) {
            close(RequestCancelled);
            return Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    // The employee form's text, when it brought one: it is cleared once read, so that a blank
    // ReportFilter on return means the window was cancelled.
    void take_hand_over() {
        auto& s = HealthCoverage();
        const std::string given = ReportFilter.str();
        if (!clip(given).empty()) {
            auto& row = s.CoveredIndividualQueue.buffer();
            s.COVEREDINDIVIDUAL = clip(Chars(given, 16, 50));
            const std::string code = Chars(given, 1, 13);
            s.PLANSTARTMONTH = clip(Chars(given, 14, 2));
            if (clip(code) == "X") {
                s.COVERAGEDESCRIPTION = kCoveredAllYear;
                row.ALLMONTHS = "X";
            } else if (!clip(code).empty()) {
                s.COVERAGEDESCRIPTION = kCoveredPartYear;
                for (std::size_t m = 0; m < 12; ++m) row.MONTHS[m] = code.substr(m + 1, 1) == "X" ? "X" : "";
            } else {
                s.COVERAGEDESCRIPTION = kNoCoverage;
            }
            ReportFilter = "";
        }
        if (clip(s.PLANSTARTMONTH).empty()) s.PLANSTARTMONTH = "01";
        const int m = std::atoi(s.PLANSTARTMONTH.c_str());
        start_month_ = kMonthNames[m >= 1 && m <= 12 ? m - 1 : 0];
    }

    void enable_months() {
        control("?MONTHGROUP").disabled = HealthCoverage().COVERAGEDESCRIPTION != kCoveredPartYear;
    }

    void answer() {
        auto& s = HealthCoverage();
        for (int m = 0; m < 12; ++m)
            if (start_month_ == kMonthNames[m]) s.PLANSTARTMONTH = (m < 9 ? "0" : "") + std::to_string(m + 1);
        std::string code;
        if (s.COVERAGEDESCRIPTION == kCoveredAllYear) {
            code = "X";
        } else if (s.COVERAGEDESCRIPTION == kNoCoverage) {
            code = "None";
        } else {
            code = " ";
            for (const auto& month : s.CoveredIndividualQueue.buffer().MONTHS)
                code += month == "X" ? "X" : " ";
        }
        ReportFilter = Chars(code, 1, 13) + Chars(s.PLANSTARTMONTH, 1, 2);
        s.DETAILACCEPTED = 1;
    }

    std::string start_month_;
};

}  // namespace

QALPR_WINDOW(UpdateHealthCoverageDetail, Window);

}  // namespace qal::reports::aca
