// The federal quarter-end report over handchecks the posting controller posted: its two sections
// and FUTA summary to pages, the export cross-footed in Python with the posted paychecks, the FUTA
// repair of stored wages, and its periods.
#include "reports/quarterly/tests/quarter_end_company.h"

#include <atomic>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"

namespace qal::reports::quarterly::testing {
namespace {

using data::Level;

class FederalReportTest : public QuarterEndCompany {
  protected:
    // Sets every stored FUTA wage of a paycheck and its lines, as an older posting might have left.
    static void spoil_futa(std::uint32_t employee, int month, const char* wages) {
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set();
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID == employee && month_of(PRTR.CheckDate) == month)
                rows.push_back(tr.Position());
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(tr.Reget(rows[0]), Level::Benign);
        const auto id = PRTR.TransID;
        PRTR.FUTAWages = D(wages);
        ASSERT_EQ(tr.Update(), Level::Benign);
        auto& det = Access_PRDetail();
        std::vector<std::int64_t> lines;
        det.Set();
        while (det.Next() == Level::Benign)
            if (PRDET.TransID == id) lines.push_back(det.Position());
        for (auto row : lines) {
            ASSERT_EQ(det.Reget(row), Level::Benign);
            PRDET.FUTAWages = D(wages);
            ASSERT_EQ(det.Update(), Level::Benign);
        }
    }
    static Decimal stored_futa(std::uint32_t employee, int month) {
        Decimal sum;
        auto& tr = Access_PRTrans();
        tr.Set();
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID == employee && month_of(PRTR.CheckDate) == month) sum += PRTR.FUTAWages;
        return sum;
    }
};

TEST_F(FederalReportTest, BothSectionsPrintAndTheExportFootsToThePostedPaychecks) {
    const auto id = add_definition("F", [] { PRLIM.NONTAXDEDUCTIONS = 12; });
    QuarterEndDispatch().day_prompt = "Number of Employees Working on the 12th of the Month";
    const auto texts = print("PrintFedEndOfQuarter", id, {.export_rows = true});
    for (const char* t : {"Federal End-Of-Quarter Report - Second Quarter - 2024",
                          "FICA End-Of-Quarter Report - Second Quarter - 2024",
                          "Federal Unemployment (FUTA) Summary", "Able, Ann", "Limit:  7,000.00",
                          "Limit: $168,600.00", "Number of Employees Working on the 12th of the Month",
                          "April", "Months: April to June", "Report Title: Second quarter"})
        EXPECT_TRUE(has(texts, t)) << t;
    const auto exported = rows();
    ASSERT_GE(exported.size(), 6u);
    EXPECT_EQ(exported[1], "Federal End-Of-Quarter Report - Second Quarter - 2024");
    EXPECT_EQ(exported[5], "\t\t\t\t\t\t\t\t\tLimit:  7,000.00");
    cross_foot("federal_crossfoot.py", exported, {"2024", "2"});
    // The controller accrued FUTA up to the limit only: nobody is over it.
    EXPECT_TRUE(FUTAOverLimitQ().empty());
    // A June line of Ann's that an older posting accrued on wages past the limit.
    auto& det = Access_PRDetail();
    std::vector<std::int64_t> june;
    det.Set();
    while (det.Next() == Level::Benign)
        if (PRDET.EmployeeID == 1 && month_of(PRDET.PeriodEndDate) == 6) june.push_back(det.Position());
    ASSERT_EQ(june.size(), 1u);
    ASSERT_EQ(det.Reget(june[0]), Level::Benign);
    PRDET.FedUnempAccr = D("18.00");
    ASSERT_EQ(det.Update(), Level::Benign);
    print("PrintFedEndOfQuarter", id);
    ASSERT_EQ(FUTAOverLimitQ().size(), 1u);
    EXPECT_EQ(FUTAOverLimitQ()[0].FOQEMPLOYEEID, 1u);
    EXPECT_EQ(FUTAOverLimitQ()[0].FOQYTDFUTA, D("7000"));
    EXPECT_EQ(FUTAOverLimitQ()[0].FOQFUTAABLE, D("12000"));
    EXPECT_EQ(FUTAOverLimitQ()[0].FOQAMOUNTOVER, D("3000"));
    EXPECT_EQ(FUTAOverLimitQ()[0].FOQEMPLOYEENAME, "Able, Ann");
}

// Bob's further 10.10 in May makes the quarter's Medicare wages 9,000.00 + 3,010.10 = 12,010.10:
// Form 941 line 5c takes 2.9 % of them, 348.2929, so 348.29 (twice the rounded 1.45 % would be
// 348.30).
TEST_F(FederalReportTest, TheMedicare941AmountIsWorkedAsTheFormWorksIt) {
    ASSERT_NO_FATAL_FAILURE(post_handchecks({{2, 5, 20, "10.10"}}));
    (void)print("PrintFedEndOfQuarter", add_definition("F"), {.export_rows = true});
    const auto exported = rows();
    const auto medicare = std::find_if(exported.begin(), exported.end(),
                                       [](const std::string& r) { return r.starts_with("\t\tMedicare:"); });
    ASSERT_NE(medicare, exported.end());
    EXPECT_TRUE(medicare->ends_with("\t348.29")) << *medicare;
    EXPECT_NE(medicare->find("12,010.10"), std::string::npos) << *medicare;
}

TEST_F(FederalReportTest, StoredFutaWagesOfHandchecksAreRepairedAndAReadOnlyUserChangesNothing) {
    spoil_futa(2, 5, "1.00");
    const auto id = add_definition("F");
    PRREADONLY = 1;
    print("PrintFedEndOfQuarter", id);
    EXPECT_EQ(stored_futa(2, 5), D("1.00"));
    PRREADONLY = 0;
    print("PrintFedEndOfQuarter", id, {.export_rows = true});
    EXPECT_EQ(stored_futa(2, 5), D("1000.00"));
    auto& det = Access_PRDetail();
    det.Set();
    while (det.Next() == Level::Benign)
        if (PRDET.EmployeeID == 2) {
            EXPECT_EQ(PRDET.FUTAWages, D("1000.00"));
        }
    cross_foot("federal_crossfoot.py", rows(), {"2024", "2"});
}

// Bob's May paycheck (1,000.00) carries two deductions exempt from FUTA (123.45 and 10.00) and one
// that is not (999.99): its repaired FUTA wages are 1,000.00 - 133.45 = 866.55. Ann's April
// paycheck carries an exempt one of 0.00 and keeps what it holds.
TEST_F(FederalReportTest, RepairedFutaWagesLeaveOutTheDeductionsExemptFromFuta) {
    for (auto [number, exempt] : {std::pair{701, 1}, std::pair{702, 0}, std::pair{703, 1}}) {
        (void)Access_PRDed().PrimeRecord();
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRD.EXEMPTFEDUNEMP = static_cast<std::uint8_t>(exempt);
        ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    }
    const auto trans_of = [](std::uint32_t employee, int month) {
        std::uint32_t id = 0;
        auto& tr = Access_PRTrans();
        tr.Set();
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID == employee && month_of(PRTR.CheckDate) == month) id = PRTR.TransID;
        return id;
    };
    const std::uint32_t bob_may = trans_of(2, 5), ann_april = trans_of(1, 4);
    ASSERT_NE(bob_may, 0u);
    ASSERT_NE(ann_april, 0u);
    const Decimal ann_before = stored_futa(1, 4);
    for (auto [trans, number, amount] :
         {std::tuple{bob_may, 701, "123.45"}, std::tuple{bob_may, 702, "999.99"},
          std::tuple{bob_may, 703, "10.00"}, std::tuple{ann_april, 701, "0.00"}}) {
        (void)Access_PRTDed().PrimeRecord();
        PRTRD.TRANSID = trans;
        PRTRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRTRD.AMOUNT = D(amount);
        ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    }
    spoil_futa(2, 5, "1.00");
    print("PrintFedEndOfQuarter", add_definition("F"));
    EXPECT_EQ(stored_futa(2, 5), D("866.55"));
    EXPECT_EQ(stored_futa(1, 4), ann_before);
}

TEST_F(FederalReportTest, TwoRunsOnTwoThreadsKeepTheirPdfsAndListsApart) {
    // Ann's June line accrued past the limit, so the second quarter lists her; the first does not.
    auto& det = Access_PRDetail();
    std::vector<std::int64_t> june;
    for (det.Set(); det.Next() == Level::Benign;)
        if (PRDET.EmployeeID == 1 && month_of(PRDET.PeriodEndDate) == 6) june.push_back(det.Position());
    ASSERT_EQ(june.size(), 1u);
    ASSERT_EQ(det.Reget(june[0]), Level::Benign);
    PRDET.FedUnempAccr = D("18.00");
    ASSERT_EQ(det.Update(), Level::Benign);
    const auto second = add_definition("F");
    const auto first = add_definition("F", [] { PRLIM.QUARTER = 1; });
    const std::string pdf_a = (company.folder() / "second.pdf").string(),
                      pdf_b = (company.folder() / "first.pdf").string();

    // The second run starts once the first has taken its values, and the first goes on once both run.
    std::atomic<bool> a_running = false, b_running = false;
    std::vector<std::string> b_texts, b_problems;
    std::size_t b_over_limit = 99;
    std::thread other([&] {
        while (!a_running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        framework::ScriptedSession s;
        s.on_window("PrintFedEndOfQuarter", [&](framework::WindowDriver& d) {
            b_running = true;
            while (d.is_open()) d.tick();
        });
        s.on_preview("", [&](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page))
                        b_texts.push_back(t.text);
            return report::PreviewAnswer{.make_pdf = true};
        });
        s.on_file_dialog("PDF File Name and Location", pdf_b);
        s.always_message("View PDF?", "No");
        SessionScope scope(s);
        ReportFilter = std::to_string(first);
        PDFFILENAME = pdf_b;
        ProcedureTable::instance().call("PrintFedEndOfQuarter");
        b_over_limit = FUTAOverLimitQ().size();
        b_problems = s.problems();
        data::close_thread_connection();
    });
    session.on_window("PrintFedEndOfQuarter", [&](framework::WindowDriver& d) {
        a_running = true;
        while (!b_running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        while (d.is_open()) d.tick();
    });
    session.on_file_dialog("PDF File Name and Location", pdf_a);
    session.always_message("View PDF?", "No");
    const auto texts = print("PrintFedEndOfQuarter", second, {.make_pdf = true});
    other.join();
    EXPECT_TRUE(b_problems.empty()) << b_problems.front();
    EXPECT_TRUE(has(texts, "Second Quarter - 2024"));
    EXPECT_FALSE(has(texts, "First Quarter - 2024"));
    EXPECT_TRUE(has(b_texts, "First Quarter - 2024"));
    EXPECT_FALSE(has(b_texts, "Second Quarter - 2024"));
    EXPECT_TRUE(read_binary(pdf_a).bytes.starts_with("%PDF-"));
    EXPECT_TRUE(read_binary(pdf_b).bytes.starts_with("%PDF-"));
    ASSERT_EQ(FUTAOverLimitQ().size(), 1u);
    EXPECT_EQ(FUTAOverLimitQ()[0].FOQEMPLOYEEID, 1u);
    EXPECT_EQ(b_over_limit, 0u);
}

TEST_F(FederalReportTest, PeriodTextsOfMonthAndFiscalRanges) {
    struct Case {
        const char* what;
        std::uint8_t kind;
        std::uint16_t from, to;
        const char *title, *line, *prompt;
    };
    const Case cases[] = {
        {"a range that is a quarter", 6, 1, 3, "Federal End-Of-Quarter Report - First Quarter - 2024",
         "Months: January to March", "Quarter"},
        {"a range across quarters", 6, 2, 4, "Federal End-Of-Quarter Report - February to April - 2024",
         "Months: February to April", "Period"},
    };
    // Month to date: this month, in the year of the current fiscal period (June of 2024).
    {
        static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
        const std::string month = kMonths[month_of(today()) - 1];
        const auto id = add_definition("F", [] { PRLIM.QUARTER = 5; });
        const auto texts = print("PrintFedEndOfQuarter", id);
        EXPECT_TRUE(has(texts, "Federal End-Of-Quarter Report - " + month + " - 2024"));
        EXPECT_TRUE(has(texts, "Month: " + month));
        EXPECT_TRUE(has(texts, "Month"));
    }
    for (const Case& c : cases) {
        const auto id = add_definition("F", [&] {
            PRLIM.QUARTER = c.kind;
            PRLIM.FPFROM = c.from;
            PRLIM.FPTO = c.to;
        });
        const auto texts = print("PrintFedEndOfQuarter", id);
        EXPECT_TRUE(has(texts, c.title)) << c.what;
        EXPECT_TRUE(has(texts, c.line)) << c.what;
        EXPECT_TRUE(has(texts, c.prompt)) << c.what;
    }
}

TEST_F(FederalReportTest, AYearWithoutFederalFiguresStopsWithAMessage) {
    const auto id = add_definition("F", [] { PRLIM.W2YEAR = 2019; });
    session.expect_message("Federal Tax Figures Missing", "Ok");
    session.expect_message("NOTE...", "Ok");
    const auto texts = print("PrintFedEndOfQuarter", id);
    EXPECT_TRUE(texts.empty());
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
