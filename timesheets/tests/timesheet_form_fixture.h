#pragma once
// The timesheet form's tests: a fresh company with user ADM signed in, batch 1 "Week 12", employee
// 7 Anna Smith (active, hourly) and her timesheet 100 in batch 1 with one line of 8 hours; the
// form itself runs, the windows it opens of other subsystems are recording stand-ins (each test
// says what a stand-in does and reads which were called with which request).
//
//   session.next_window("UpdatePRTimHd", [](WindowDriver& w) { w.press("?OK"); });
//   EXPECT_EQ(open_form(ChangeRecord), RequestCompleted);
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {

// Windows of other subsystems the form opens, answered by the tests.
inline constexpr const char* kFormStandIns[] = {
    "BrowsePREmp",          "SetPayPeriod",         "SelectPayPak",
    "UpdatePRTimDetDaily",  "UpdatePRTimDetSalary", "UpdatePRTimDetOther",
    "UpdatePRTimDetDeduct", "UPDATENOTES",          "UPDATEIMAGES",
};

inline constexpr Day kPeriodEnd = 80000;
inline constexpr std::uint32_t kTimesheet = 100;
inline constexpr std::uint32_t kEmployee = 7;

class TimesheetFormFixture : public BatchFixture {
  protected:
    TimesheetFormFixture() {
        ResetTimesheetModule();
        auto& table = ProcedureTable::instance();
        table.remove("UpdatePRTimHd");
        table.add({"UpdatePRTimHd", ProcedureKind::Form, "", &core::RunWindow<UpdatePRTimHd>});
        for (const char* name : kFormStandIns) {
            if (auto saved = table.find(name)) saved_forms_.push_back(*saved);
            table.remove(name);
        }
        add_form_stand_ins(std::make_index_sequence<std::size(kFormStandIns)>{});
        add_batch({.id = 1, .description = "Week 12"});
        add_employee(kEmployee, "Smith", "Anna");
        add_timesheet(kTimesheet, 1, kEmployee);
        add_hours(kTimesheet, kPeriodEnd, "8");
        PayPeriodEndDate = kPeriodEnd;
    }
    ~TimesheetFormFixture() override {
        auto& table = ProcedureTable::instance();
        for (const char* name : kFormStandIns) table.remove(name);
        for (const auto& e : saved_forms_) table.add(e);
        ResetTimesheetModule();
        EmployeeNameList.free();
    }

    // A type 1 line of the timesheet, dated, with regular hours.
    static std::uint32_t add_hours(std::uint32_t timesheet, Day date, const char* reg,
                                   const char* earnings = "0") {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = timesheet;
        PRTD.EmployeeID = kEmployee;
        PRTD.RecordType = 1;
        PRTD.DETAILTYPE = "G/L Account";
        PRTD.Date = date;
        PRTD.REGHOURS = Decimal::from_text(reg);
        PRTD.REGEARNINGS = Decimal::from_text(earnings);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRTD.DetailID;
    }

    // Opens the form on batch 1 (and, for a change, on timesheet 100) as the batch window would.
    int open_form(int request, framework::ScriptedSession::Handler handler) {
        (void)batch(1);
        if (request != framework::InsertRecord) {
            PRTH.TimesheetID = kTimesheet;
            EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        }
        session.next_window("UpdatePRTimHd", std::move(handler));
        return open("UpdatePRTimHd", request);
    }

    static std::optional<PRTimHdRecord> header(std::uint32_t id) {
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = id;
        if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != data::Level::Benign) return std::nullopt;
        return PRTH;
    }
    static long lines_of(std::uint32_t timesheet) {
        long n = 0;
        auto& f = Access_PRTimDet();
        f.Set();
        while (f.Next() == data::Level::Benign)
            if (PRTD.TIMESHEETID == timesheet) ++n;
        return n;
    }
    // What a stand-in does when called (by name); none answers cancelled.
    static std::map<std::string, std::function<int(int)>>& form_answers() { return answers(); }

  private:
    template <std::size_t... N>
    void add_form_stand_ins(std::index_sequence<N...>) {
        (ProcedureTable::instance().add({kFormStandIns[N], ProcedureKind::Window, "", &form_stand_in<N>}),
         ...);
    }
    template <std::size_t N>
    static Value form_stand_in(std::span<const Value>) {
        const std::string name = kFormStandIns[N];
        const int request = framework::global_request();
        calls().push_back({name, request, PRB.INUSE.clip()});
        const auto it = answers().find(name);
        framework::global_response() =
            it != answers().end() ? it->second(request) : framework::RequestCancelled;
        return Value(framework::global_response());
    }
    std::vector<ProcedureEntry> saved_forms_;
};

}  // namespace qal::timesheets::testing
