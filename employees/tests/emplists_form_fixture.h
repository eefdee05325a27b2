#pragma once
// The employee form opened whole, with helpers that store the rows its lists show.
#include <string>

#include "employees/UpdatePREmp.h"
#include "employees/tests/employee_form_fixture.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/framework/window_driver.h"

namespace qal::employees::testing {

class EmpListsFormFixture : public EmpFormFixture {
  protected:
    using Control = framework::Control;
    using ControlKind = framework::ControlKind;
    EmpListsFormFixture() { add_user(); }
    static UpdatePREmp& form(WindowDriver& w) { return static_cast<UpdatePREmp&>(w.manager()); }

    static void add_dictionary(int number, const char* type, int accrual = 0) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRD.TYPE = type;
        PRD.Description = type;
        PRD.ACCRUAL = static_cast<std::uint8_t>(accrual);
        ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
    }
    // Rows as the lists add them: the key numbers each after the file's highest.
    static std::uint32_t add_deduction(std::uint32_t employee, int number, double rate = 0) {
        auto& f = Access_PREmpD();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRED.EmployeeID = employee;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        PRED.RATE = rate;
        PRED.DEDDESCRIPTION = "Ded " + std::to_string(number);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRED.RECORDID;
    }
    static std::uint32_t add_state(std::uint32_t employee, const char* state) {
        auto& f = Access_PREmpS();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRES.EmployeeID = employee;
        PRES.StateID = state;
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRES.RECORDID;
    }
    // The form's control, made on the tab when the layout has none.
    static Control& control_on(WindowDriver& w, ControlKind kind, const char* name, const char* tab) {
        if (auto* c = w.window().find(name)) return *c;
        return w.window().add(kind, name, "", w.window().number(tab));
    }
    // The cells of one column of a list, top to bottom.
    static std::string column(WindowDriver& w, const char* list, int col) {
        std::string out;
        for (int r = 1; r <= w.rows(list); ++r) out += (r > 1 ? "|" : "") + w.cell(list, r, col);
        return out;
    }
};

}  // namespace qal::employees::testing
