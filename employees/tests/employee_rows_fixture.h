#pragma once
// The employee sub-form tests: a fresh company with one employee in the PREmp buffer (as the
// employee form holds it while its sub-forms run), the sibling stand-ins and a date editor.
#include <filesystem>
#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {

using framework::WindowDriver;

class EmployeeRowsTest : public qal::testing::ModuleTest {
  protected:
    static constexpr std::uint32_t kEmployee = 7;

    EmployeeRowsTest() {
        siblings::register_stand_ins();
        // the suite's date editor: each key moves the date one day on
        ProcedureTable::instance().remove("EDITDATE");
        ProcedureTable::instance().add({"EDITDATE", ProcedureKind::Function, "(LONG,STRING)",
                                        [](std::span<const Value> a) { return Value(a[0].as_int() + 1); }});
        GLO = SuiteSettings{};
        PRE = PREmpRecord{};
        PRE.EmployeeID = kEmployee;
        PRE.FullName = "Alvarez, Maria";
        PRE.LastName = "Alvarez";
        EXPECT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    ~EmployeeRowsTest() override {
        ProcedureTable::instance().remove("EDITDATE");
        siblings::register_stand_ins();
        PRREADONLY = 0;
        GLO = SuiteSettings{};
        PRESERVEWINDOWLOCATIONS = 0;
    }

    // Every byte the company keeps in its database files (the database and its journals).
    std::string database_bytes() const {
        std::string all;
        for (const auto& e : std::filesystem::directory_iterator(company.folder()))
            if (e.path().filename().string().rfind("company.db", 0) == 0)
                all += read_binary(e.path().string()).bytes;
        return all;
    }
};

}  // namespace qal::employees::testing
