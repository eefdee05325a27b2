#pragma once
// A company for the W-2 run: the sample set-up with a fiscal period for each month of 2024 and
// three employees paid by handchecks the posting controller posted in February, April, May and
// June. Ann is paid 3,000.00 a check in Texas with 100.00 federal tax; Bob 1,000.00 in California
// and Los Angeles with 10.00 local tax; Cy, without Social Security and Medicare, 500.00 in Texas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/w2/W2Records.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::w2::testing {

inline Decimal D(const char* s) {
    return Decimal::from_text(s);
}

inline Value WageBase(std::span<const Value> args) {
    const long long year = args.empty() ? 0 : args[0].as_int();
    return Value(year == 2024 ? 168600LL : year == 2025 ? 176100LL : 0LL);
}

class W2Company : public qal::testing::ModuleTest {
  protected:
    W2Company()
        : launches_([this](const LaunchRequest& r) {
              opened.push_back(r.argv.empty() ? "" : r.argv[0]);
              return LaunchResult{};
          }) {}

    void SetUp() override {
        siblings::register_stand_ins();
        posting::register_posting_control();
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &WageBase});
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        ASSERT_TRUE(posting::sample::write_setup());
        auto& fp = Access_GLFISCAL();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF.FiscalPeriod = p;
            ASSERT_EQ(fp.TryFetch(GLF_KEYFISCALPERIODUP), data::Level::Benign);
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            ASSERT_EQ(fp.Update(), data::Level::Benign);
        }
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
        SYS.FedTaxID = "12-3456789";
        SYS.ADDRESS1 = "100 Quarry Road";
        SYS.CITY = "Austin";
        SYS.STATE = "TX";
        SYS.ZIP = "78701";
        SYS.PHONE = "(512) 555-0100";
        ASSERT_EQ(Access_Systems().Update(), data::Level::Benign);
        set_user(true);
        struct Person {
            std::uint32_t id;
            const char *last, *first;
            int pay_periods;
            std::uint8_t fica;
        };
        for (const Person& p : {Person{1, "Able", "Ann", 52, 1}, Person{2, "Baker", "Bob", 26, 1},
                                Person{3, "Cole", "Cy", 52, 0}}) {
            ASSERT_TRUE(posting::sample::write_employee({p.id, p.last, "Single", p.pay_periods}));
            PRE.EmployeeID = p.id;
            ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
            PRE.FirstName = p.first;
            PRE.Status = 1;
            PRE.FICA = p.fica;
            PRE.SSN = static_cast<std::int32_t>(123450000 + p.id);
            PRE.Address1 = std::to_string(p.id) + " Main St";
            PRE.City = "Austin";
            PRE.State = "TX";
            PRE.Zip = "78701";
            ASSERT_EQ(Access_PREmp().Update(), data::Level::Benign);
        }
        Access_PREmpL().UseFile();
        (void)Access_PREmpL().PrimeRecord();
        PREL.EmployeeID = 2;
        PREL.LocalityID = "LA";
        ASSERT_EQ(Access_PREmpL().TryInsert(), data::Level::Benign);
        struct Pay {
            std::uint32_t employee;
            const char *amount, *federal, *local;
        };
        int check = 5000;
        for (const auto& [month, day] :
             {std::pair{2, 16}, std::pair{4, 12}, std::pair{5, 10}, std::pair{6, 14}}) {
            for (const Pay& p : {Pay{1, "3000.00", "100.00", "0"}, Pay{2, "1000.00", "0", "10.00"},
                                 Pay{3, "500.00", "0", "0"}}) {
                posting::sample::SampleLine l;
                l.type = 2;
                l.hours = Decimal(40);
                l.rate = D(p.amount) / 40;
                l.state = p.employee == 2 ? "CA" : "TX";
                l.locality = p.employee == 2 ? "LA" : "";
                const Day date = make_date(month, day, 2024);
                const auto id = posting::sample::write_timesheet(static_cast<std::uint16_t>(month),
                                                                 p.employee, date, {l}, "H");
                ASSERT_NE(id, 0u);
                PRTH.TimesheetID = id;
                ASSERT_EQ(Access_PRTimHd().Fetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
                PRTH.CheckNo = std::to_string(++check);
                PRTH.CHECKDATE = date;
                PRTH.FEDERAL = D(p.federal);
                PRTH.LOCAL = D(p.local);
                PRTH.NETPAY = D(p.amount) - D(p.federal) - D(p.local);
                ASSERT_EQ(Access_PRTimHd().Update(), data::Level::Benign);
            }
            posting::sample::tag_batches({static_cast<std::uint16_t>(month)});
            CURRENTFISCALPERIOD = month;
            posting::PostingControl();
            ASSERT_EQ(POSTTYPE, 99) << "posting of month " << month;
            POSTTYPE = 0;
        }
        CURRENTFISCALPERIOD = 6;
        folder_ = (company.folder() / "export").string();
        ASSERT_TRUE(make_folder(folder_).ok());
    }

    void TearDown() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PRREADONLY = 0;
        CURRENTFISCALPERIOD = 0;
        PDFPATH.clear();
        POSTTYPE = 0;
        ProcedureTable::instance().remove("GETSSLIMIT");
        ModuleTest::TearDown();
    }

    // The signed-in user, with or without the right to see social security numbers.
    static void set_user(bool confidential) {
        USR = UserFileRecord{};
        USR.USERID = UserID;
        const bool exists = Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign;
        USR.LastName = "Adams";
        USR.FirstName = "Dana";
        USR.ViewConfidential = confidential ? 1 : 0;
        USR.ShowPayInfo = 1;
        ASSERT_EQ(exists ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(),
                  data::Level::Benign);
    }

    // A W-2 definition of 2024 with the defaults of a new one and the changes asked for.
    std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
        PRLIM.Report = "W2";
        PRLIM.ReportTitle = "Year 2024";
        PRLIM.USERID = "ADM";
        PRLIM.W2YEAR = 2024;
        PRLIM.REPORTTYPE = "A";
        PRLIM.REPORTBASEDON = "A";
        PRLIM.STATEFEDERAL = "A";
        PRLIM.NONTAXDEDUCTIONS = 1;
        PRLIM.JobTo = "Normal";
        PRLIM.ORIENTATION = "R";
        PRLIM.PRINTORDER = "N";
        PRLIM.QUARTER = 1;
        PRLIM.LABELFORMAT = "AB12CD34";
        PRLIM.Filename = "Dana Adams";
        PRLIM.FieldList = "dana@example.com";
        PRLIM.W2Filename = folder_ + "^w2.txt";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
        return PRLIM.LimitID;
    }

    // Runs the definition as the list's Print does, every report previewed; answers the texts
    // of the pages previewed.
    std::vector<std::string> run(std::uint32_t id) {
        texts_.clear();
        for (const char* w :
             {"PrintW2Server", "PrintW2", "PrintW3", "PrintW24Up", "PrintW2DoubleWide", "PrintW2SelfMailer"})
            if (scripted_.insert(w).second)
                session.on_window(w, [](framework::WindowDriver& d) {
                    while (d.is_open()) d.tick();
                });
        if (!preview_scripted_) {
            session.on_preview("", [this](const report::PreviewRequest& r) {
                previews.push_back(r.title + ": " + std::to_string(r.pages->size()));
                for (const std::string& p : *r.pages)
                    if (const auto page = report::WmfPage::load(p))
                        for (const report::PageText& t : report::read_page_texts(*page))
                            texts_.push_back(t.text);
                return report::PreviewAnswer{.make_pdf = r.title == pdf_of};
            });
            preview_scripted_ = true;
        }
        ReportFilter = std::to_string(id);
        const auto r = ProcedureTable::instance().call("PrintW2Server");
        EXPECT_TRUE(std::holds_alternative<Value>(r));
        return texts_;
    }

    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        for (const std::string& t : texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> opened, previews;
    std::string folder_;
    std::string pdf_of;  // the report whose preview asks for its PDF

  private:
    LauncherScope launches_;
    std::vector<std::string> texts_;
    std::set<std::string> scripted_;
    bool preview_scripted_ = false;
};

}  // namespace qal::reports::w2::testing
