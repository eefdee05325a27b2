// "Standard Deductions": the employee's standard deductions with their rates and what each took
// this month and this year, beside the timesheet being entered. Users with the rights add or
// change one through the employee deduction form.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::List, "?LIST"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
};

constexpr int kDesignedFormHeight = 205;
constexpr std::size_t kRecordIdColumn = 5;

using Month = DecimalField<15, 2> PRPriorDRecord::*;
constexpr Month kMonths[] = {&PRPriorDRecord::JAN, &PRPriorDRecord::FEB, &PRPriorDRecord::MAR,
                             &PRPriorDRecord::APR, &PRPriorDRecord::MAY, &PRPriorDRecord::JUN,
                             &PRPriorDRecord::JUL, &PRPriorDRecord::AUG, &PRPriorDRecord::SEP,
                             &PRPriorDRecord::OCT, &PRPriorDRecord::NOV, &PRPriorDRecord::DEC};

std::string rate_text() {
    PRD.DEDNUMBER = PRED.DedNumber;
    (void)Access_PRDed().TryFetch(PRD_KEYDEDNUMBER);
    if (PRD.TYPE.str().substr(0, 7) == "Percent") return format(PRED.RATE, "@n14.2~%~");
    auto& table = ProcedureTable::instance();
    if (table.find("EDITCURRENCY")) {
        const std::vector<Value> args{Value(PRED.RATE), Value("Amount"), Value("")};
        const auto r = table.call("EDITCURRENCY", args);
        if (std::holds_alternative<Value>(r)) return std::get<Value>(r).as_text();
    }
    return format(PRED.RATE, "@n-14.2");
}

}  // namespace

class StDedPopup final : public WindowManager {
  public:
    StDedPopup() : WindowManager("StDedPopup", "P175$QUICKWINDOW") {
        window_.title = "Standard Deductions";
        window_.add_controls(kControls);
        control("?LIST").columns = {
            {.heading = "#", .width = 14, .picture = "@n2", .colours = true},
            {.heading = "Description", .width = 80, .picture = "@s20", .colours = true},
            {.heading = "Rate", .width = 60, .picture = "@s20", .align = Align::Right, .colours = true},
            {.heading = "Month to Date",
             .width = 50,
             .picture = "@n12.2",
             .align = Align::Right,
             .colours = true},
            {.heading = "Year to Date",
             .width = 50,
             .picture = "@n12.2",
             .align = Align::Right,
             .colours = true}};
        rows_ = std::make_unique<QueueList>(*this, "?LIST");
        set_close_control("?CLOSE");
        press_on_key(key::F10, "?CLOSE");
        set_help("?HELP", "html/PR_Timesheets_By_Employees.htm#pr_view_standard_deductions_button");
    }

    int init() override {
        take_request();
        employee_ = PRE.EmployeeID;
        window_.at.x = STARTX + 5;
        window_.at.y = STARTY + 44;
        if (BatchWindowHeight != kDesignedFormHeight) window_.at.y += BatchWindowHeight - kDesignedFormHeight;
        keeps_place = true;
        JOBFIELD = "Timesheets";
        fill();
        const int rc = WindowManager::init();
        const bool may_change = may_change_deductions();
        control("?INSERT").hidden = !may_change;
        control("?CHANGE").hidden = !may_change;
        window_.display();
        return rc;
    }

    int kill() override {
        JOBFIELD = "";
        return WindowManager::kill();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?INSERT") || f == window_.number("?CHANGE")) {
            if (!core::RefusePayrollReadOnly()) edit(f == window_.number("?INSERT"));
            return Benign;
        }
        if (f == window_.number("?CLOSE")) {
            close(original_request == SelectRecord ? RequestCancelled : RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    // The user may change the employee file and see rates, and may see this employee when an
    // executive.
    bool may_change_deductions() const {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        if (Access_UserFile().TryFetch(USR_KEYUSERID) != Level::Benign) return false;
        return USR.EmployeeAccess != 0 && USR.ViewWageRatesRight != 0 && (PRE.Executive == 0 || EXECPR != 0);
    }

    void fill() {
        rows_->clear();
        std::vector<PREmpDRecord> deductions;
        auto& f = Access_PREmpD();
        PRED = PREmpDRecord{};
        PRED.EmployeeID = employee_;
        f.Set(PRED_KEYEMPLOYEEDED, PRED_KEYEMPLOYEEDED);
        while (f.Next() == Level::Benign && PRED.EmployeeID == employee_) deductions.push_back(PRED);
        const Day now = today();
        const auto year = static_cast<std::uint16_t>(year_of(now));
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        for (const auto& d : deductions) {
            PRED = d;
            const std::string rate = rate_text();
            PRPD = PRPriorDRecord{};
            PRPD.EmployeeID = employee_;
            PRPD.DedNumber = d.DedNumber;
            PRPD.EARNINGSYEAR = year;
            if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) PRPD = PRPriorDRecord{};
            const Decimal month = PRPD.*kMonths[static_cast<std::size_t>(month_of(now) - 1)];
            const long bg = rows_->size() % 2 == 0 ? stripe : -1;
            std::vector<CellLook> looks(5, CellLook{.bg = bg});
            rows_->add(
                {{Value(static_cast<long long>(d.DedNumber)), Value(d.DEDDESCRIPTION.str()), Value(rate),
                  Value(month), Value(PRPD.YEARUSER.value()), Value(static_cast<long long>(d.RECORDID))},
                 looks});
        }
        rows_->select(rows_->size() ? 1 : 0);
    }

    void edit(bool add) {
        if (add) {
            PRED = PREmpDRecord{};
            PRED.EmployeeID = employee_;
        } else {
            const int p = rows_->selected();
            if (p == 0) return;
            PRED.RECORDID = static_cast<std::uint32_t>(rows_->at(p).values[kRecordIdColumn].as_int());
            if (Access_PREmpD().TryFetch(PRED_KEYRECORDID) != Level::Benign) return;
        }
        global_request() = add ? InsertRecord : ChangeRecord;
        (void)ProcedureTable::instance().call("UpdatePREmployeeDeduction");
        fill();
        window_.display();
    }

    std::uint32_t employee_ = 0;
    std::unique_ptr<QueueList> rows_;
};

QALPR_WINDOW(StDedPopup, Window);

}  // namespace qal::timesheets
