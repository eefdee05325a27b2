#pragma once
// A company whose payroll is posted and paid through the posting controller, for the payroll
// summary and the federal tax payment window: three employees, two posting journals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {

class PostedPayrollTest : public qal::testing::ModuleTest {
  protected:
    PostedPayrollTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
        posting::sample::SampleEmployee bob{2, "Bob Baker"};
        bob.k401 = true;
        bob.union_dues = true;
        EXPECT_TRUE(posting::sample::write_employee(bob));
        EXPECT_TRUE(posting::sample::write_employee({3, "Cy Cole"}));
        PRD.DEDNUMBER = 1;
        EXPECT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
        PRD.Abbreviation = "401K";
        EXPECT_EQ(Access_PRDed().TryUpdate(), data::Level::Benign);
    }
    ~PostedPayrollTest() override {
        GLO.PRINTPREVIEW = 0;
        PDFPATH.clear();
        RXQUEUE.free();
        POSTTYPE = 0;
        PRREADONLY = 0;
    }

    static posting::sample::SampleLine salary(const char* amount, const char* state = "CA",
                                              const char* locality = "") {
        posting::sample::SampleLine l;
        l.amount = Decimal::from_text(amount);
        l.state = state;
        l.locality = locality;
        return l;
    }
    // Posts one batch of salary timesheets (one journal) and pays it.
    void post_batch(std::uint16_t batch, Day period_end, Day paid) {
        for (std::uint32_t emp = 1; emp <= 3; ++emp)
            ASSERT_NE(posting::sample::write_timesheet(
                          batch, emp, period_end, {salary(emp == 2 ? "1500.00" : "2000.00", "CA", "LA")}),
                      0u);
        posting::sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == data::Level::Benign)
            if (PRTR.Paid == 0) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), data::Level::Benign);
            PRTR.Paid = 1;
            PRTR.CheckNo = std::to_string(1000 + PRTR.TransID);
            PRTR.CheckDate = paid;
            PRTR.FPPaid = posting::sample::kPeriod;
            ASSERT_EQ(tr.Update(), data::Level::Benign);
        }
    }
    // Two journals: the weeks ending 6/14 and 6/21/2024, paid 6/20 and 6/27.
    void post_two_weeks() {
        post_batch(1, make_date(6, 14, 2024), make_date(6, 20, 2024));
        post_batch(2, make_date(6, 21, 2024), make_date(6, 27, 2024));
    }

  public:
    // Every posted paycheck, in stored order.
    static std::vector<PRTransRecord> paychecks() {
        std::vector<PRTransRecord> out;
        Access_PRTrans().Set();
        while (Access_PRTrans().Next() == data::Level::Benign) out.push_back(PRTR);
        return out;
    }
    // Changes every distribution line of a paycheck.
    template <class F>
    static void change_lines(std::int32_t trans, F change) {
        auto& det = Access_PRDetail();
        std::vector<std::int64_t> rows;
        det.Set();
        while (det.Next() == data::Level::Benign)
            if (PRDET.TransID == trans) rows.push_back(det.Position());
        for (std::int64_t r : rows) {
            ASSERT_EQ(det.Reget(r), data::Level::Benign);
            change();
            ASSERT_EQ(det.Update(), data::Level::Benign);
        }
    }
    template <class F>
    static void change_paycheck(std::int32_t trans, F change) {
        auto& tr = Access_PRTrans();
        tr.Set();
        while (tr.Next() == data::Level::Benign)
            if (PRTR.TransID == trans) {
                change();
                ASSERT_EQ(tr.Update(), data::Level::Benign);
                return;
            }
    }

  protected:
    static std::vector<std::string> export_rows() {
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    static std::vector<report::PageText> page_texts(const std::string& file) {
        const auto page = report::WmfPage::load(file);
        return page ? report::read_page_texts(*page) : std::vector<report::PageText>{};
    }
};

}  // namespace qal::paychecks::testing
