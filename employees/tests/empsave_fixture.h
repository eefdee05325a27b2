#pragma once
// The employee form's save driven through the scripted session: an employee that passes every
// check, and a helper that opens the form, lets the test change the employee, presses OK and
// cancels the form when OK left it open.
#include <functional>

#include "employees/EMPDUPQ.h"
#include "employees/UpdatePREmp.h"
#include "employees/UpdatePREmpSave.h"
#include "employees/tests/employee_form_fixture.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"

namespace qal::employees::testing {

class EmpSaveFixture : public EmpFormFixture {
  protected:
    EmpSaveFixture() {
        add_user();
        EMPDUPQ().clear();
        EXECPR = 1;
    }
    ~EmpSaveFixture() override {
        EMPDUPQ().clear();
        EXECPR = 0;
    }

    // An employee every check passes, on file and in the buffer.
    static void store_valid(std::uint32_t id) {
        PRE = PREmpRecord{};
        fill_valid(id);
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign) << data::error();
    }
    static void fill_valid(std::uint32_t id) {
        PRE.EmployeeID = id;
        PRE.FirstName = "Ann";
        PRE.LastName = "Lee";
        PRE.FullName = "Ann Lee";
        PRE.PayPeriods = 26;
        PRE.PayType = "Hourly";
        PRE.RegularRate = 20;
        PRE.TaxState = "NY";
        PRE.WCompState = "NY";
        PRE.UnempState = "NY";
        PRE.LBState = "NY";
        PRE.Status = 1;
        PRE.FICA = 1;
    }
    // The company's settings row, with the history written without asking.
    static void store_systems(const char* default_state = "") {
        SYS = SystemsRecord{};
        SYS.LOGEMPLOYEECHANGES = 1;
        SYS.DEFAULTSTATE = default_state;
        ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign) << data::error();
    }

    // Opens the form for the request, lets edit change the employee and the form, presses OK,
    // and cancels the form when it stayed open. Answers the form's response; `stayed` tells
    // whether OK left it open.
    int press_ok(int request, const std::function<void(UpdatePREmp&)>& edit, bool* stayed = nullptr) {
        return open_form(request, [&](WindowDriver& w) {
            auto* form = dynamic_cast<UpdatePREmp*>(&w.manager());
            ASSERT_NE(form, nullptr);
            edit(*form);
            w.press("?OK");
            if (stayed) *stayed = w.is_open();
            if (w.is_open()) w.press("?CANCEL");
        });
    }
};

}  // namespace qal::employees::testing
