#pragma once
// The company both audits run over: three employees (the third an executive), the job J100 with
// its cost code 100 L, and the fixture's lines on timesheets of 1 March, 14 and 21 June 2024
// posted by the posting controller, each line given its class and state by the audit's test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::wcaudit::testing {

// One posted line of the fixture, found again by its amount.
struct PostedLine {
    std::uint32_t employee;
    int week;  // 0: 1 March, 1: 14 June, 2: 21 June
    std::uint8_t type;
    int hours, rate, amount;
    const char* job;
    const char* cost_code;
    const char* code;  // its workers-compensation or liability class
    const char* state;
    const char* detail;  // blank: by the job
    double employer_rate;
};

class PostedAuditTest : public qal::testing::ModuleTest {
  protected:
    // codes writes the audit's class dictionary and rates; classify puts a line's class, state
    // and rate into the PRTimDet buffer.
    PostedAuditTest(std::span<const PostedLine> lines, void (*codes)(), void (*classify)(const PostedLine&))
        : lines_(lines), classify_(classify) {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        COSTCODELEN = 10;
        EXPECT_TRUE(posting::sample::write_setup());
        const char* names[] = {"Ann Able", "Bob Baker", "Cy Cole"};
        for (std::uint32_t e = 1; e <= 3; ++e)
            EXPECT_TRUE(posting::sample::write_employee({e, names[e - 1]}));
        PRE.EmployeeID = 3;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.Executive = 1;
        EXPECT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        codes();
        job();
        post();
        session.always_message("Rate not found", "Ok");
        session.always_message("Your Limits have excluded", "Ok");
    }
    ~PostedAuditTest() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PDFPATH.clear();
        RXQUEUE.free();
        POSTTYPE = 0;
    }

    // A definition of the audit's report of that type over every cost type of the first quarter.
    static std::uint32_t add_definition(const char* report, const char* title, std::uint8_t type,
                                        const std::function<void()>& change) {
        Access_PRLimits().Clear();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
        PRLIM.Report = report;
        PRLIM.ReportTitle = title;
        PRLIM.USERID = "ADM";
        PRLIM.WCREPORTTYPE = type;
        PRLIM.QUARTER = 1;
        PRLIM.ORIENTATION = "P";
        for (auto m : {&PRLimitsRecord::LABOR, &PRLimitsRecord::MATERIAL, &PRLimitsRecord::SUBCONTRACT,
                       &PRLimitsRecord::EQUIPMENT, &PRLimitsRecord::GENERAL, &PRLimitsRecord::BURDEN})
            PRLIM.*m = 1;
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
        return PRLIM.LimitID;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
        return out;
    }
    static std::vector<std::string> cells(const std::string& row) {
        std::vector<std::string> out(1);
        for (char c : row)
            if (c == '\t')
                out.emplace_back();
            else
                out.back() += c;
        return out;
    }

  private:
    static void job() {
        Access_JCHeader().Clear();
        JCH.JOBID = "J100";
        JCH.JOBNAME = "Main Street Bridge";
        EXPECT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
        Access_JCCOST().Clear();
        JCC.JobID = "J100";
        JCC.COSTCODE = "100";
        JCC.CostType = "L";
        JCC.DESCRIPTION = "Framing";
        EXPECT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);
    }
    void post() {
        using data::Level;
        const Day weeks[] = {make_date(3, 1, 2024), make_date(6, 14, 2024), make_date(6, 21, 2024)};
        std::map<std::pair<std::uint16_t, std::uint32_t>, std::vector<posting::sample::SampleLine>> sheets;
        for (const PostedLine& f : lines_) {
            posting::sample::SampleLine l;
            l.type = f.type;
            l.hours = Decimal(f.hours);
            l.rate = Decimal(f.rate);
            l.amount = Decimal(f.amount);
            l.job = f.job;
            l.cost_code = f.cost_code;
            // The salary left out is posted in a batch of its own.
            const std::uint16_t batch = f.amount == 1500 ? 4 : static_cast<std::uint16_t>(f.week + 1);
            sheets[{batch, f.employee}].push_back(l);
        }
        for (const auto& [key, lines] : sheets) {
            const int week = key.first == 4 ? 2 : key.first - 1;
            ASSERT_NE(posting::sample::write_timesheet(key.first, key.second, weeks[week], lines), 0u);
        }
        auto& td = Access_PRTimDet();
        std::vector<std::int64_t> rows;
        td.Set();
        while (td.Next() == Level::Benign) rows.push_back(td.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(td.Reget(row), Level::Benign);
            for (const PostedLine& f : lines_)
                if (PRTD.AMOUNT.value() == Decimal(f.amount)) {
                    classify_(f);
                    if (*f.detail) {
                        PRTD.DETAILTYPE = f.detail;
                        PRTD.EquipmentID = "EQ1";
                    }
                }
            ASSERT_EQ(td.Update(), Level::Benign);
        }
        posting::sample::tag_batches({1, 2, 3, 4});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        // The batch whose salary lines the audits leave out comes from an older version's
        // conversion; the fixture names one paycheck's batch so.
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        std::vector<std::int64_t> paychecks;
        while (tr.Next() == Level::Benign)
            if (PRTR.BatchID.clip() == "4") paychecks.push_back(tr.Position());
        ASSERT_EQ(paychecks.size(), 1u);
        ASSERT_EQ(tr.Reget(paychecks[0]), Level::Benign);
        PRTR.BatchID = "DO3 v12.3";
        ASSERT_EQ(tr.Update(), Level::Benign);
    }

    std::span<const PostedLine> lines_;
    void (*classify_)(const PostedLine&);
};

}  // namespace qal::reports::compliance::wcaudit::testing
