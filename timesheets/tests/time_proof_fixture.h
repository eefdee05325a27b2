#pragma once
// A company for the proof listing: employees with pay rates, a batch with a timesheet, a
// handcheck and a void, the company options the listing reads, a signed-in user who may see
// rates, and saved definitions.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/datetime.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::timesheets::testing {

inline void run_to_end(framework::WindowDriver& d) {
    while (d.is_open()) d.tick();
}

// The texts of a page file, in drawing order.
inline std::vector<std::string> page_texts(const std::string& file) {
    std::vector<std::string> out;
    const auto page = report::WmfPage::load(file);
    if (!page) return out;
    for (const report::PageText& t : report::read_page_texts(*page)) out.push_back(t.text);
    return out;
}

struct Person {
    std::uint32_t id;
    const char* first;
    const char* last;
    double rate = 20;
    int pay_periods = 52;
    std::uint8_t status = 1;
    std::uint8_t executive = 0;
};

struct DetailLine {
    std::uint32_t timesheet;
    std::uint32_t employee;
    std::uint8_t type = 1;
    const char* detail = "Job";
    const char* where = "J-100";  // job or account
    const char* reg_hours = "0";
    double rate = 0;
    const char* amount = "0";  // earnings of an hours line, amount of the others
    Day date = 0;
    std::uint16_t order = 0;
    const char* ovt_hours = "0";
};

class TimeProofTest : public qal::testing::ModuleTest {
  protected:
    explicit TimeProofTest(const qal::testing::CompanyOptions& options = {}) : ModuleTest(options) {
        siblings::register_stand_ins();
        PDFPATH = (company.folder() / "PDF").string();
        std::filesystem::create_directories(PDFPATH);
        GLO.PRINTPREVIEW = 1;
        GLO.PREVIEWZOOM = 0;
        REPORTSHADINGCOLOR = 0xE0E0E0;
        EXPORTME = EmailMe = 0;
        PDFFILENAME.clear();
        TAGQUE.free();
        EXECPR = 1;
        USR = UserFileRecord{};
        USR.USERID = UserID.view();
        if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign) {
            USR.ViewWageRatesRight = 1;
            EXPECT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
        } else {
            USR.ViewWageRatesRight = 1;
            EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
        }
        Access_Systems().Clear();
        SYS.REGULARHOURLIMIT = Decimal(40);
        SYS.VacationPay = "6100";
        SYS.VacationTitle = "Vacation";
        EXPECT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
        Access_JCHeader().Clear();
        JCH.JOBID = "J-100";
        JCH.JOBNAME = "Main Street Bridge";
        EXPECT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    ~TimeProofTest() override {
        GLO.PRINTPREVIEW = 0;
        REPORTSHADINGCOLOR = 0;
        PDFPATH.clear();
        PDFFILENAME.clear();
        TAGQUE.free();
        EXECPR = 0;
        RXQUEUE.free();
    }

    static Day day(int d) { return make_date(3, d, 2026); }

    void add_employee(const Person& p) {
        Access_PREmp().Clear();
        PRE.EmployeeID = p.id;
        PRE.FirstName = p.first;
        PRE.LastName = p.last;
        PRE.FullName = std::string(p.first) + " " + p.last;
        PRE.RegularRate = p.rate;
        PRE.OvertimeRate = p.rate * 1.5;
        PRE.PayPeriods = Decimal(p.pay_periods);
        PRE.Status = p.status;
        PRE.Executive = p.executive;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    void add_batch(std::uint16_t id, const char* description) {
        Access_PRBatch().Clear();
        PRB.BatchID = id;
        PRB.SortID = id;
        PRB.Description = description;
        ASSERT_EQ(Access_PRBatch().TryInsert(), data::Level::Benign);
    }
    void add_header(std::uint32_t id, std::uint16_t batch, std::uint32_t employee, const char* type = "T",
                    const char* check = "") {
        Access_PRTimHd().Clear();
        PRTH.TimesheetID = id;
        PRTH.BatchID = std::to_string(batch);
        PRTH.EmployeeID = employee;
        PRTH.TYPE = type;
        PRTH.CheckNo = check;
        PRTH.ENDDATE = day(14);
        if (std::string_view(type) == "H") {
            PRTH.CHECKDATE = day(15);
            PRTH.NETPAY = Decimal::from_text("412.50");
            PRTH.FEDERAL = Decimal::from_text("40.00");
            PRTH.SOCSEC = Decimal::from_text("31.00");
            PRTH.STATE = Decimal::from_text("16.50");
        }
        ASSERT_EQ(Access_PRTimHd().TryInsert(), data::Level::Benign);
    }
    void add_line(const DetailLine& l) {
        Access_PRTimDet().Clear();
        ASSERT_EQ(Access_PRTimDet().TryPrimeAutoInc(), data::Level::Benign);
        PRTD.TIMESHEETID = l.timesheet;
        PRTD.EmployeeID = l.employee;
        PRTD.RecordType = l.type;
        PRTD.DETAILTYPE = l.detail;
        if (std::string_view(l.detail) == "Job") {
            PRTD.JobID = l.where;
            PRTD.CostCode = "100-200";
        } else {
            PRTD.GLAccount = l.where;
        }
        PRTD.REGHOURS = Decimal::from_text(l.reg_hours);
        PRTD.OVTHOURS = Decimal::from_text(l.ovt_hours);
        PRTD.REGRATE = l.rate;
        if (l.type == 1)
            PRTD.REGEARNINGS = Decimal::from_text(l.amount);
        else
            PRTD.AMOUNT = Decimal::from_text(l.amount);
        if (l.type == 5) {
            PRTD.DEDNUMBER = 7;
            PRTD.Description = "Dues";
        }
        PRTD.Date = l.date ? l.date : day(10);
        PRTD.INPUTORDER = l.order;
        ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
    }
    void add_posted_check(std::uint32_t employee, const char* check, Day end, const char* hours,
                          const char* gross) {
        Access_PRTrans().Clear();
        ASSERT_EQ(Access_PRTrans().TryPrimeAutoInc(), data::Level::Benign);
        PRTR.EmployeeID = employee;
        PRTR.CheckNo = check;
        PRTR.CheckDate = day(6);
        PRTR.PeriodEndDate = end;
        PRTR.RegHours = Decimal::from_text(hours);
        PRTR.GrossPay = Decimal::from_text(gross);
        PRTR.NetPay = Decimal::from_text(gross) - Decimal(50);
        PRTR.Federal = Decimal::from_text("30.00");
        PRTR.SSWithheld = Decimal::from_text("20.00");
        ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
        Access_PRTDed().Clear();
        PRTRD.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
        PRTRD.DEDNUMBER = 3;
        PRTRD.AMOUNT = Decimal(10);
        ASSERT_EQ(Access_PRTDed().TryInsert(), data::Level::Benign);
    }
    std::uint32_t add_definition(std::string_view title) {
        Access_PRLimits().PrimeRecord();
        PRLIM.Report = "Timesheet Proof";
        PRLIM.ReportTitle = title;
        PRLIM.USERID = UserID.view();
        PRLIM.INCLUDEGL = PRLIM.INCLUDEJOBS = PRLIM.INCLUDEEQUIPMENT = 1;
        PRLIM.PAIDEARNINGS = 1;
        PRLIM.PRINTORDER = "E";
        PRLIM.ORIENTATION = "P";
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
        return PRLIM.LimitID;
    }
    void save_definition() { ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign); }
    void tag(std::uint32_t batch) { TAGQUE.add(TagQueueRow{batch}); }

    // Batch 1: Ann's timesheet (a job line, a vacation line and a deduction), Bo's handcheck and
    // Cy's void of a posted check. Batch 2 is empty. Di has no time.
    void add_company() {
        add_employee({1, "Ann", "Lee", 25});
        add_employee({2, "Bo", "Park", 20});
        add_employee({3, "Cy", "Dunn", 18});
        add_employee({4, "Di", "Adams", 22});
        add_batch(1, "Week 11");
        add_batch(2, "Nothing yet");
        add_header(101, 1, 1);
        add_line({101, 1, 1, "Job", "J-100", "40", 25, "1000.00", day(10), 1, "2"});
        add_line({101, 1, 1, "G/L Account", "6100", "8", 25, "200.00", day(11), 2});
        add_line({101, 1, 5, "G/L Account", "", "0", 0, "25.00", day(11), 3});
        add_header(102, 1, 2, "H", "5001");
        add_line({102, 2, 1, "G/L Account", "6000", "20", 20, "400.00", day(12), 1});
        add_header(103, 1, 3, "V", "4400");
        add_posted_check(3, "4400", day(7), "30", "540.00");
    }

    // Runs the listing on the definition; answers the pages' texts (one list per page).
    std::vector<std::vector<std::string>> run_listing(std::uint32_t definition) {
        ReportFilter = std::to_string(definition);
        pages_.clear();
        if (!scripted_) {
            session.on_window("PrintTimeProof", run_to_end);
            session.on_preview("", [this](const report::PreviewRequest& r) {
                for (const std::string& p : *r.pages) pages_.push_back(page_texts(p));
                return report::PreviewAnswer{};
            });
            scripted_ = true;
        }
        EXPECT_EQ(open("PrintTimeProof"), framework::RequestCompleted);
        return pages_;
    }

    std::vector<std::string> export_rows() const {
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    static bool has(const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }

    std::vector<std::vector<std::string>> pages_;
    bool scripted_ = false;
    static bool any_page_has(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
        for (const auto& p : pages)
            for (const auto& t : p)
                if (t.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace qal::timesheets::testing
