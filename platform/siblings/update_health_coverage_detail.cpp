// UpdateHealthCoverageDetail of the health-coverage module: one employee's coverage as a covered
// individual. ReportFilter brings the 13-character coverage (a whole-year mark, then one mark per
// month), the plan start month and the employee's name; OK hands back the coverage and the month,
// Cancel leaves ReportFilter as it came. No file is written.
#include <array>
#include <utility>
#include <string>

#include "platform/data/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

using namespace framework;

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr char kMark = 'X';

class UpdateHealthCoverageDetail final : public WindowManager {
  public:
    UpdateHealthCoverageDetail() : WindowManager("UpdateHealthCoverageDetail", "P308$WINDOW") {
        window_.title = "Health Coverage";
        const std::string full = ReportFilter.str();
        std::string given = full.substr(0, 15);
        given.resize(15, ' ');
        const std::string coverage = given.substr(0, 13);
        if (clip(coverage).empty() || coverage.substr(0, 4) == "None") {
            kind_ = "N";
        } else if (coverage[0] != ' ') {
            kind_ = "A";
        } else {
            kind_ = "P";
            for (std::size_t m = 0; m < 12; ++m) months_[m] = coverage[m + 1] != ' ' ? 1 : 0;
        }
        start_month_ = given.substr(13, 2);
        window_.add(ControlKind::String, "?COVEREDINDIVIDUAL", full.size() > 15 ? clip(full.substr(15)) : "");
        auto& option = window_.add(ControlKind::Option, "?COVERAGE", "Coverage");
        option.bind(bind(kind_));
        constexpr std::pair<const char*, const char*> kKinds[] = {
            {"No coverage", "N"}, {"Covered all 12 months", "A"}, {"Covered part of year", "P"}};
        for (const auto& [text, value] : kKinds)
            window_.add(ControlKind::Radio, std::string("?COVERAGE:") + value, text, option.number()).radio_value =
                Value(value);
        auto& month = window_.add(ControlKind::DropList, "?STARTMONTH");
        for (int m = 1; m <= 12; ++m) {
            const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
            month.items.push_back({mm, Value(mm)});
        }
        month.bind(bind(start_month_));
        for (std::size_t m = 0; m < 12; ++m)
            window_.add(ControlKind::Check, "?MONTH" + std::to_string(m + 1), kMonths[m]).bind(bind(months_[m]));
        window_.add(ControlKind::Button, "?OK", "&OK");
        window_.add(ControlKind::Button, "?CANCEL", "&Cancel");
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        const int rc = WindowManager::init();
        show_months();
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?COVERAGE")) show_months();
        if (field() == window_.number("?OK")) {
            if (PRREADONLY) {
                message("User " + UserID.clip() + " has read only privileges|in the Payroll module.",
                        "Insufficient Access", Icon::Exclamation);
                return Notify;
            }
            window_.update();
            ReportFilter = answer();
            close(RequestCompleted);
            return Notify;
        }
        if (field() == window_.number("?CANCEL")) {
            close(RequestCancelled);
            return Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    // The month boxes count only for part of the year.
    void show_months() {
        for (int m = 1; m <= 12; ++m) control("?MONTH" + std::to_string(m)).disabled = kind_ != "P";
    }

    std::string answer() const {
        std::string coverage;
        if (kind_ == "A") {
            coverage = std::string(1, kMark);
        } else if (kind_ == "P") {
            coverage = " ";
            for (int covered : months_) coverage += covered ? kMark : ' ';
        } else {
            coverage = "None";
        }
        coverage.resize(13, ' ');
        std::string month = start_month_;
        month.resize(2, ' ');
        return coverage + month;
    }

    std::string kind_;
    std::string start_month_;
    std::array<int, 12> months_{};
};

}  // namespace

void register_update_health_coverage_detail() {
    ProcedureTable::instance().add({"UpdateHealthCoverageDetail", ProcedureKind::Window, "",
                                    &run_stand_in<UpdateHealthCoverageDetail>});
}

}  // namespace qal::siblings
