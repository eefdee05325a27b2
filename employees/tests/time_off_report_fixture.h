#pragma once
// A company with time-off pay posted: vacation and sick pay charged to ledger accounts, pension
// to a job cost code, one paycheck not yet paid, and an inactive employee.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::test {

inline void run_to_end(framework::WindowDriver& d) {
    while (d.is_open()) d.tick();
}

class TimeOffReportTest : public qal::testing::ModuleTest {
  protected:
    TimeOffReportTest() {
        COSTCODELEN = 7;
        PDFPATH = (company.folder() / "PDF").string();
        std::filesystem::create_directories(PDFPATH);
        GLO.PRINTPREVIEW = 1;
        GLO.PREVIEWZOOM = 0;
        REPORTSHADINGCOLOR = 0xE0E0E0;
        EXECPR = 1;  // a user who sees every employee; the executive right's own test turns it off
        EXPORTME = EmailMe = 0;
        PDFFILENAME.clear();
        Access_Systems().Clear();
        SYS.VacationPay = "6100";
        SYS.SICKPAY = "6110";
        SYS.PENSIONPAYCOSTCODE = "900-100L";
        SYS.VacationTitle = "Vacation";
        SYS.SickTitle = "Sick Leave";
        SYS.PensionTitle = "Pension";
        EXPECT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    }
    ~TimeOffReportTest() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        COSTCODELEN = 0;
        REPORTSHADINGCOLOR = 0;
        PDFPATH.clear();
        PDFFILENAME.clear();
    }

    struct Person {
        std::uint32_t id;
        const char* first;
        const char* last;
        std::uint8_t status = 1;
        const char* suffix = "";
    };
    void add_employee(const Person& p) {
        Access_PREmp().Clear();
        PRE.EmployeeID = p.id;
        PRE.FirstName = p.first;
        PRE.LastName = p.last;
        PRE.FullName = std::string(p.first) + " " + p.last + (*p.suffix ? std::string(" ") + p.suffix : "");
        PRE.Suffix = p.suffix;
        PRE.Status = p.status;
        PRE.VacType = "H";
        PRE.VacRate = 3.0769;
        PRE.VacFrequency = Decimal(1);
        PRE.VacInterval = "Pay Period";
        PRE.VacEarned = 40.125;
        PRE.SickType = "D";
        PRE.SickRate = 8;
        PRE.SickFrequency = Decimal(2);
        PRE.SickInterval = "Month";
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    std::int32_t add_check(std::uint32_t employee, const char* check_no, Day date) {
        Access_PRTrans().Clear();
        EXPECT_EQ(Access_PRTrans().TryPrimeAutoInc(), data::Level::Benign);
        PRTR.EmployeeID = employee;
        PRTR.CheckNo = check_no;
        PRTR.CheckDate = *check_no ? date : 0;
        EXPECT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
        return PRTR.TransID;
    }
    void add_line(std::int32_t trans, std::uint32_t employee, Day date, const char* type, const char* where,
                  int hours, const char* amount) {
        Access_PRDetail().Clear();
        EXPECT_EQ(Access_PRDetail().TryPrimeAutoInc(), data::Level::Benign);
        PRDET.TransID = trans;
        PRDET.EmployeeID = employee;
        PRDET.Date = date;
        PRDET.DetailType = type;
        if (std::string_view(type) == "Job") {
            PRDET.JobID = "J-100";
            PRDET.CostCode = where;
        } else {
            PRDET.GLAccount = where;
        }
        PRDET.RegHours = Decimal(hours);
        PRDET.Amount = Decimal::from_text(amount);
        EXPECT_EQ(Access_PRDetail().TryInsert(), data::Level::Benign);
    }
    // Ann took vacation (paid) and had ordinary wages; Bo took sick pay and pension time on an
    // unpaid check; Cy (inactive) took vacation; Di took nothing.
    void add_company() {
        add_employee({1, "Ann", "Lee"});
        add_employee({2, "Bo", "Park", 1, "Jr."});
        add_employee({3, "Cy", "Dunn", 2});
        add_employee({4, "Di", "Adams"});
        const Day d1 = make_date(3, 6, 2026);
        const Day d2 = make_date(3, 13, 2026);
        const auto ann = add_check(1, "1001", d2);
        add_line(ann, 1, d1, "G/L Account", "6100", 8, "200.00");
        add_line(ann, 1, d1, "G/L Account", "6000", 32, "800.00");
        const auto bo = add_check(2, "", d2);
        add_line(bo, 2, d2, "G/L Account", "6110", 4, "80.00");
        add_line(bo, 2, d1, "Job", "900-100   L", 2, "50.25");
        const auto cy = add_check(3, "1003", d2);
        add_line(cy, 3, d1, "G/L Account", "6100", 8, "160.00");
    }

    std::uint32_t add_definition(std::string_view title) {
        Access_PRLimits().PrimeRecord();
        PRLIM.Report = "Vacation Report";
        PRLIM.ReportTitle = title;
        PRLIM.USERID = UserID.view();
        PRLIM.INCLUDEFRINGES = PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = 1;
        PRLIM.ORIENTATION = "P";
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
        return PRLIM.LimitID;
    }
    void save_definition() { ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign); }

    std::vector<std::string> export_rows() const {
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
};

}  // namespace qal::employees::test
