#pragma once
// The employee form's actions part under test: the form opened on employee 7 (Ada Lovelace),
// pickers and sub-forms of other parts of the suite replaced for the test by windows the script
// drives, and helpers that store the dictionary rows the code entries name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "employees/UpdatePREmp.h"
#include "employees/tests/employee_form_fixture.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"

namespace qal::employees::testing {

using namespace qal::framework;

// A picker or sub-form of another part: the script puts the chosen row in its buffer and presses
// "?SELECT" (completed) or "?CLOSE" (cancelled).
class EmpActStandIn final : public WindowManager {
  public:
    explicit EmpActStandIn(std::string name) : WindowManager(std::move(name)) {
        window_.title = procedure();
        window_.add(ControlKind::Button, "?SELECT", "&Select");
        window_.add(ControlKind::Button, "?CLOSE", "Close");
    }
    int take_accepted() override {
        if (field() == window_.number("?SELECT")) close(RequestCompleted);
        if (field() == window_.number("?CLOSE")) close(RequestCancelled);
        return WindowManager::take_accepted();
    }
};

// Calls of the plain procedures replaced by EmpActFixture::count_calls.
inline std::vector<std::string>& EmpActCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class EmpActFixture : public EmpFormFixture {
  protected:
    EmpActFixture() {
        EmpActCalls().clear();
        sign_in_with_pay_data();
        store_employee(7, "Ada", "Lovelace");
    }
    // The signed-in user sees pay data and every tab.
    static void sign_in_with_pay_data() {
        auto& f = Access_UserFile();
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        const bool found = f.TryFetch(USR_KEYUSERID) == data::Level::Benign;
        USR.EmployeeAccess = 1;
        USR.ShowPayInfo = 1;
        USR.EmployeeTabAccess = "";
        ASSERT_EQ(found ? f.TryUpdate() : f.TryInsert(), data::Level::Benign);
    }
    ~EmpActFixture() override {
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) {
            ProcedureTable::instance().remove(it->first);
            if (it->second) ProcedureTable::instance().add(*it->second);
        }
        COSTCODELEN = 0;
        EXECPR = 0;
        TRACKPREMIUM = 0;
        ReportFilter = "";
        JOBFIELD = "";
    }

    // The procedure becomes a window the script drives, for this test.
    template <const char* Name>
    void stand_in() {
        replace(Name, {Name, ProcedureKind::Picker, "", [](std::span<const Value>) {
                           EmpActStandIn w(Name);
                           global_response() = w.run();
                           return Value(global_response());
                       }});
    }
    // The procedure only notes that it was called (with ReportFilter and JOBFIELD as they were).
    template <const char* Name>
    void count_calls() {
        replace(Name, {Name, ProcedureKind::Function, "", [](std::span<const Value>) {
                           EmpActCalls().push_back(std::string(Name) + " " + ReportFilter.clip() + " " +
                                                   JOBFIELD.clip());
                           return Value(0);
                       }});
    }

    // A picker that picks: sets the buffer, then Select.
    void pick(const char* picker, std::function<void()> set) {
        session.next_window(picker, [set](WindowDriver& p) {
            set();
            p.press("?SELECT");
        });
    }
    void cancel_pick(const char* picker) {
        session.next_window(picker, [](WindowDriver& p) { p.press("?CLOSE"); });
    }

    static void add_state(const char* id) {
        auto& f = Access_PRState();
        PRS = PRStateRecord{};
        (void)f.PrimeRecord();
        PRS.StateID = id;
        PRS.StateName = id;
        ASSERT_EQ(f.TryInsert(), data::Level::Benign);
    }
    static std::uint16_t add_table(const char* state, const char* name) {
        auto& t = Access_PRTaxTbl();
        EXPECT_EQ(t.PrimeRecord(), data::Level::Benign);
        PRTT.StateID = state;
        PRTT.TableName = name;
        EXPECT_EQ(t.TryInsert(), data::Level::Benign);
        return PRTT.TABLEID;
    }
    static void add_employee_state(std::uint32_t employee, const char* state) {
        auto& f = Access_PREmpS();
        (void)f.PrimeRecord();
        PRES.EmployeeID = employee;
        PRES.StateID = state;
        ASSERT_EQ(f.TryInsert(), data::Level::Benign);
    }
    // The table of the employee's row of the state; nullopt when there is no row.
    static std::optional<std::uint16_t> employee_state_table(std::uint32_t employee, const char* state) {
        PRES = PREmpSRecord{};
        PRES.EmployeeID = employee;
        PRES.StateID = state;
        if (Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) != data::Level::Benign) return std::nullopt;
        return PRES.TaxTable;
    }
    static void warn_duplicate_ssn(bool on) {
        auto& f = Access_Systems();
        f.Set();
        const bool found = f.Next() == data::Level::Benign;
        SYS.WARNDUPLICATESSN = on ? 1 : 0;
        ASSERT_EQ(found ? f.TryUpdate() : f.TryInsert(), data::Level::Benign);
    }

    // The procedure becomes fn for this test.
    void replace(const char* name, ProcedureFn fn) { replace(name, {name, ProcedureKind::Function, "", fn}); }

  private:
    void replace(const char* name, ProcedureEntry entry) {
        replaced_.emplace_back(name, ProcedureTable::instance().find(name));
        ProcedureTable::instance().remove(name);
        ProcedureTable::instance().add(std::move(entry));
    }
    std::vector<std::pair<std::string, std::optional<ProcedureEntry>>> replaced_;
};

}  // namespace qal::employees::testing
