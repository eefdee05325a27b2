// The demo company's staff: written once, step by step, and their time-off report printed.
#include "employees/DemoEmployees.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/module_entry.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::test {
namespace {

namespace fs = std::filesystem;

class DemoEmployeesTest : public ::testing::Test {
  protected:
    DemoEmployeesTest() {
        core::register_core_procedures();
        PDFPATH = (company.folder() / "PDF").string();
        fs::create_directories(PDFPATH);
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        USR.SetupChangeRight = 1;
        USR.EmployeeAccess = 1;  // the staff is typed into the employee form
        USR.ShowPayInfo = 1;
        EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
    ~DemoEmployeesTest() override { PDFPATH.clear(); }

    // What the set-up steps of the demo leave for this one: payroll options, the state with a
    // tax table, the city locality, the union's wage table, the deduction dictionary and the
    // wages account.
    void set_up_company() {
        Access_GLMaster().Clear();
        GLM.Account = "6000";
        ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        Access_PRState().Clear();
        PRS.StateID = "OH";
        PRS.StateName = "Ohio";
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
        Access_PRTaxTbl().Clear();
        ASSERT_EQ(Access_PRTaxTbl().TryPrimeAutoInc(), data::Level::Benign);
        PRTT.StateID = "OH";
        PRTT.TableName = "Ohio Single";
        ASSERT_EQ(Access_PRTaxTbl().TryInsert(), data::Level::Benign);
        Access_PRUnTabl().Clear();
        PRUT.TABLEID = 1;
        PRUT.UNIONID = "101";
        PRUT.Description = "Journeyman Carpenter";
        ASSERT_EQ(Access_PRUnTabl().TryInsert(), data::Level::Benign);
        Access_Systems().Clear();
        SYS.VacationTitle = "Vacation";
        ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
        Access_PRLocal().Clear();
        PRLO.LocalID = "CLE";
        PRLO.StateID = "OH";
        ASSERT_EQ(Access_PRLocal().TryInsert(), data::Level::Benign);
        for (const auto& [number, name] :
             {std::pair{10, "401(k)"}, {20, "Union Dues"}, {30, "Health Insurance"}}) {
            Access_PRDed().Clear();
            PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
            PRD.Description = name;
            ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        }
    }
    static std::int64_t rows(data::FileManager& f) { return f.Records(); }

    qal::testing::FreshCompany company;
    ScriptedMessages nobody;  // anything the demo does not answer itself fails
    SessionScope scope{nobody};
};

TEST_F(DemoEmployeesTest, WritesTheStaffOnceAndPrintsTheirTimeOff) {
    ASSERT_TRUE(company.ok());
    set_up_company();
    std::string report;
    ASSERT_TRUE(DemoEmployees(report)) << report;

    EXPECT_EQ(rows(Access_PREmp()), 12);
    EXPECT_EQ(rows(Access_PREmpS()), 12);
    EXPECT_EQ(rows(Access_PREmpL()), 5);
    EXPECT_EQ(rows(Access_PREmpD()), 5 + 4 + 9);  // 401(k), union dues, health
    EXPECT_EQ(rows(Access_PRDDep()), 7);
    EXPECT_EQ(rows(Access_PRTimeOff()), 3);
    EXPECT_EQ(rows(Access_PREmpTO()), 12 * 2 + 5);
    EXPECT_EQ(rows(Access_PRLimits()), 1);
    PRE.EmployeeID = 208;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_EQ(PRE.DefaultAccount.clip(), "6000");  // time entered without an account
    EXPECT_EQ(PRE.Executive, 1);
    EXPECT_EQ(PRE.DirectDeposit, 1);
    EXPECT_FALSE(PRE.DirectDepAccountNumber.clip().empty());
    EXPECT_EQ(PRE.VacRate, 13.3333);
    const fs::path pdf = fs::path(PDFPATH) / "Time Off Report.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << report;
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_NE(report.find("(4 union, 3 hourly, 3 salaried, 2 executive) in OH, 5 of them also in CLE"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("written to"), std::string::npos) << report;

    // A second run adds nothing and prints the same definition again.
    report.clear();
    ASSERT_TRUE(DemoEmployees(report)) << report;
    for (const char* what : {"records", "deductions", "bank accounts", "time-off plans"})
        EXPECT_NE(report.find(std::string("staff's ") + what + " are on file already"), std::string::npos)
            << report;
    EXPECT_EQ(rows(Access_PREmp()), 12);
    EXPECT_EQ(rows(Access_PREmpD()), 18);
    EXPECT_EQ(rows(Access_PRLimits()), 1);
}

}  // namespace
}  // namespace qal::employees::test
