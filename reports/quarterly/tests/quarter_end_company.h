#pragma once
// A company for the quarter-end reports: the sample set-up with a fiscal period for each month of
// 2024, three employees and handchecks posted by the posting controller in February, April, May
// and June. Ann (female, weekly) is paid 3,000.00 a check in Texas with 100.00 federal tax, so
// she passes the FUTA limit in May; Bob (bi-weekly) 1,000.00 in California and the Los Angeles
// locality with 10.00 local tax; Cy, without Social Security and Medicare, 500.00 in Texas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/quarterly/QuarterEndModule.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::quarterly::testing {

inline Decimal D(const char* s) {
    return Decimal::from_text(s);
}

struct Pay {
    std::uint32_t employee;
    int month, day;
    const char* amount;
    const char *federal = "0", *local = "0";
};

// The ledger's periods: one a month of 2024.
inline void set_fiscal_months() {
    auto& fp = Access_GLFISCAL();
    for (std::uint16_t p = 1; p <= 12; ++p) {
        GLF.FiscalPeriod = p;
        ASSERT_EQ(fp.TryFetch(GLF_KEYFISCALPERIODUP), data::Level::Benign);
        GLF.StartDate = make_date(p, 1, 2024);
        GLF.EndDate = last_day_of_month(p, 2024);
        GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
        ASSERT_EQ(fp.Update(), data::Level::Benign);
    }
}

// Handchecks of one month each go in a batch of their own, posted to that month's period. Employee 2
// is paid in California and Los Angeles, the others in Texas.
inline void post_handchecks(const std::vector<Pay>& pays) {
    static int check = 5000;
    for (int month = 1; month <= 12; ++month) {
        bool any = false;
        for (const Pay& p : pays) {
            if (p.month != month) continue;
            posting::sample::SampleLine l;
            l.type = 2;
            l.hours = Decimal(40);
            l.rate = D(p.amount) / 40;
            l.state = p.employee == 2 ? "CA" : "TX";
            l.locality = p.employee == 2 ? "LA" : "";
            const Day date = make_date(month, p.day, 2024);
            const auto id = posting::sample::write_timesheet(static_cast<std::uint16_t>(month), p.employee,
                                                             date, {l}, "H");
            ASSERT_NE(id, 0u);
            auto& hd = Access_PRTimHd();
            hd.Clear();
            PRTH.TimesheetID = id;
            ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
            PRTH.CheckNo = std::to_string(++check);
            PRTH.CHECKDATE = date;
            PRTH.FEDERAL = D(p.federal);
            PRTH.LOCAL = D(p.local);
            PRTH.NETPAY = D(p.amount) - D(p.federal) - D(p.local);
            ASSERT_EQ(hd.Update(), data::Level::Benign);
            any = true;
        }
        if (!any) continue;
        posting::sample::tag_batches({static_cast<std::uint16_t>(month)});
        CURRENTFISCALPERIOD = month;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99) << "posting of month " << month;
        POSTTYPE = 0;
    }
    CURRENTFISCALPERIOD = 6;
}

class QuarterEndCompany : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        ASSERT_TRUE(posting::sample::write_setup());
        ASSERT_NO_FATAL_FAILURE(set_fiscal_months());
        struct Person {
            std::uint32_t id;
            const char *last, *first, *sex;
            int pay_periods;
            std::uint8_t fica;
        };
        for (const Person& p :
             {Person{1, "Able", "Ann", "Female", 52, 1}, Person{2, "Baker", "Bob", "Male", 26, 1},
              Person{3, "Cole", "Cy", "Male", 52, 0}}) {
            ASSERT_TRUE(posting::sample::write_employee({p.id, p.last, "Single", p.pay_periods}));
            PRE.EmployeeID = p.id;
            ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
            PRE.FirstName = p.first;
            PRE.Sex = p.sex;
            PRE.Status = 1;
            PRE.FICA = p.fica;
            PRE.SSN = static_cast<std::int32_t>(123450000 + p.id);
            ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
        }
        Access_PREmpL().UseFile();
        (void)Access_PREmpL().PrimeRecord();
        PREL.EmployeeID = 2;
        PREL.LocalityID = "LA";
        ASSERT_EQ(Access_PREmpL().TryInsert(), data::Level::Benign);

        std::vector<Pay> pays;
        for (auto [month, day] : {std::pair{2, 16}, std::pair{4, 12}, std::pair{5, 10}, std::pair{6, 14}}) {
            pays.push_back({1, month, day, "3000.00", "100.00"});
            pays.push_back({2, month, day, "1000.00", "0", "10.00"});
            pays.push_back({3, month, day, "500.00"});
        }
        ASSERT_NO_FATAL_FAILURE(post_handchecks(pays));
    }
    void TearDown() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PRREADONLY = 0;
        CURRENTFISCALPERIOD = 0;
        PDFPATH.clear();
        RXQUEUE.free();
        POSTTYPE = 0;
        ModuleTest::TearDown();
    }

    static std::uint32_t add_definition(const char* type, const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
        PRLIM.Report = "Quarter End";
        PRLIM.ReportTitle = "Second quarter";
        PRLIM.USERID = "ADM";
        PRLIM.STATEFEDERAL = type;
        PRLIM.QUARTER = 2;
        PRLIM.W2YEAR = 2024;
        PRLIM.PRINTORDER = "N";
        PRLIM.DEFERREDCOMPENSATION = 1;
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
        return PRLIM.LimitID;
    }

    // Runs a report by name as the dispatcher would; answers the texts of the pages previewed.
    std::vector<std::string> print(const std::string& procedure, std::uint32_t id,
                                   report::PreviewAnswer answer = {}) {
        texts_.clear();
        RXQUEUE.free();
        session.on_window(procedure, [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        answer_ = answer;
        if (!preview_scripted_) {
            // One handler for every run: the first handler that matches answers.
            session.on_preview("", [this](const report::PreviewRequest& r) {
                for (const std::string& p : *r.pages)
                    if (const auto page = report::WmfPage::load(p))
                        for (const report::PageText& t : report::read_page_texts(*page))
                            texts_.push_back(t.text);
                return answer_;
            });
            preview_scripted_ = true;
        }
        if (answer.export_rows)
            session.on_file_dialog("Export Report", (company.folder() / "report.txt").string());
        ReportFilter = std::to_string(id);
        PDFFILENAME = join_path(PDFPATH, "Quarter End Report.pdf");
        EmailMe = 0;
        const auto r = ProcedureTable::instance().call(procedure);
        EXPECT_TRUE(std::holds_alternative<Value>(r)) << procedure << " is not registered";
        return texts_;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        for (const auto& t : texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
        return out;
    }
    // Writes the export rows and has the Python script check them against the database.
    void cross_foot(const char* script, const std::vector<std::string>& exported,
                    const std::vector<std::string>& args) {
        const std::string txt = (company.folder() / "export.txt").string();
        ASSERT_TRUE(write_lines(txt, exported, LineEnding::Lf).ok());
        std::vector<std::string> command = {"python3", std::string(QALPR_QUARTERLY_TESTS_DIR) + "/" + script,
                                            join_path(DATAPATH, data::kDatabaseFileName), txt};
        command.insert(command.end(), args.begin(), args.end());
        std::string out;
        EXPECT_EQ(run_and_capture(command, out, true), 0) << out;
    }

    std::vector<std::string> texts_;
    report::PreviewAnswer answer_;
    bool preview_scripted_ = false;
};

}  // namespace qal::reports::quarterly::testing
