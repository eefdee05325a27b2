#pragma once
// A company filing Forms 1095-C: its company record and contact, the filer row, employees with
// their offer codes stored as the reporting window stores them, dependents, group members, and
// the signed-in user with or without the right to see social security numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/FormFiguresFile.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRALE.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRInsure.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/launch.h"
#include "reports/aca/HealthCoverageModule.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::aca::testing {

inline void RunToEnd(framework::WindowDriver& d) {
    while (d.is_open()) d.tick();
}

struct CoveredEmployee {
    std::uint32_t id = 0;
    const char* first = "";
    const char* middle = "";
    const char* last = "";
    std::int32_t ssn = 0;
    const char* line14 =
        "";  // an all-year choice as the window offers it ("1E all year", "Different by month")
    std::array<std::string, 12> months14{};
    const char* line16 = "";
    std::array<std::string, 12> months16{};
    const char* start_month = "";
    const char* coverage = "";  // months string
    bool self_insured = false;
    const char* premium_all = "0";
};

class AcaCompanyTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        PDFPATH = (company.folder() / "PDF").string();
        std::filesystem::create_directories(PDFPATH);
        GLO.PRINTPREVIEW = 1;
        HealthCoverage() = HealthCoverageState{};
        HealthCoverage().REPORTYEAR = 2025;
        COMPANYNAME = "Smith & Sons, Inc.";
        auto& sys = Access_Systems();
        sys.Set();
        const bool found = sys.Next() == data::Level::Benign;
        SYS.COMPANYNAME = COMPANYNAME;
        SYS.FedTaxID = "12-3456789";
        SYS.ADDRESS1 = "12 Main St., Suite #4";
        SYS.ADDRESS2 = "Building B";
        SYS.CITY = "Salt Lake City";
        SYS.STATE = "UT";
        SYS.ZIP = "84101-1234";
        SYS.PHONE = "(801) 555-0100";
        SYS.ACAContactFirst = "Pat";
        SYS.ACAContactLast = "O'Brien";
        ASSERT_EQ(found ? sys.TryUpdate() : sys.TryInsert(), data::Level::Benign);
        ssn_right(true);
        ASSERT_TRUE(FetchFilerRow());
        launch_.emplace([this](const LaunchRequest& r) {
            launched.push_back(r.argv.empty() ? std::string() : r.argv.front());
            return LaunchResult{};
        });
    }
    void TearDown() override {
        launch_.reset();
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }

    static void ssn_right(bool on) {
        auto& f = Access_UserFile();
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        const bool found = f.TryFetch(USR_KEYUSERID) == data::Level::Benign;
        USR.ViewConfidential = on ? 1 : 0;
        ASSERT_EQ(found ? f.TryUpdate() : f.TryInsert(), data::Level::Benign);
    }

    static void add_employee(const CoveredEmployee& e) {
        ASSERT_EQ(Access_PREmp().PrimeRecord(), data::Level::Benign);
        PRE.EmployeeID = e.id;
        PRE.FirstName = e.first;
        PRE.Middle = e.middle;
        PRE.LastName = e.last;
        PRE.FullName = std::string(e.first) + " " + e.last;
        PRE.SSN = e.ssn;
        PRE.Status = 1;
        PRE.Address1 = "7 Elm St.";
        PRE.City = "Provo";
        PRE.State = "UT";
        PRE.Zip = "84601";
        PRE.BirthDate = make_date(6, 15, 1980);
        PRE.Line14Codes = StoreCodes(e.line14, e.months14, e.start_month);
        PRE.Line16Codes = StoreCodes(e.line16, e.months16);
        PRE.CoverageMonths = e.coverage;
        PRE.SELFINSUREDCOVERAGE = e.self_insured ? 1 : 0;
        PRE.LOWPREMIUMALL = Decimal::from_text(e.premium_all);
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static void add_dependent(std::uint32_t employee, const std::string& first, const char* last,
                              const std::string& ssn, const char* months) {
        ASSERT_EQ(Access_PREmpDep().PrimeRecord(), data::Level::Benign);
        PREP.EMPLOYEEID = employee;
        PREP.FirstName = first;
        PREP.LastName = last;
        PREP.SSN = ssn;
        PREP.CoverageMonths = months;
        PREP.BIRTHDATE = make_date(3, 1, 2010);
        ASSERT_EQ(Access_PREmpDep().TryInsert(), data::Level::Benign);
    }
    static void add_member(const std::string& name, const char* ein) {
        ASSERT_EQ(Access_PRALE().PrimeRecord(), data::Level::Benign);
        PRA.Name = name;
        PRA.EIN = ein;
        ASSERT_EQ(Access_PRALE().TryInsert(), data::Level::Benign);
    }
    static void tag(std::initializer_list<std::uint32_t> ids,
                    std::initializer_list<std::uint32_t> untagged = {}) {
        auto& q = HealthCoverage().EmployeeTagQueue;
        q.free();
        for (auto id : ids) q.add(EmployeeTagRow{.TAG = 1, .TAGICON = 2, .EMPLOYEEID = id});
        for (auto id : untagged) q.add(EmployeeTagRow{.TAG = 0, .TAGICON = 1, .EMPLOYEEID = id});
    }

    std::vector<std::string> launched;

  private:
    std::optional<LauncherScope> launch_;
};

}  // namespace qal::reports::aca::testing
