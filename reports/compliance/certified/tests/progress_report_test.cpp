// The monthly progress report over lines the posting controller posted: a page per certified
// job, an employee's crafts and address rows, hours summed from the posted lines, the marks, and
// the definition's selections (craft list, open-ended employee range) applied.
#include <numeric>

#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/compliance/certified/tests/certified_fixture.h"

namespace qal::reports::compliance::certified::testing {
namespace {

using posting::sample::SampleLine;

const Day kWeek = make_date(6, 14, 2024);

class ProgressReportTest : public CertifiedTest {
  protected:
    ProgressReportTest() {
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
        EXPECT_TRUE(posting::sample::write_employee({2, "Bob Baker"}));
        describe(1, "Male", "Hispanic", "12 Elm St", "Unit 4", "Fresno", "CA", "93701");
        describe(2, "", "Martian", "", "", "", "TX", "75001");
        add_job({"1000", "Harbor Pier"});
        add_job({"2000", "Shop Work", 0});
        Access_PRCert().Clear();
        PRC.CertifiedID = "CARP";
        PRC.Description = "Carpenter";
        EXPECT_EQ(Access_PRCert().TryInsert(), data::Level::Benign);
        const auto hours = [](int h, const char* job, const char* craft) {
            SampleLine l;
            l.type = 1;
            l.hours = Decimal(h);
            l.rate = Decimal(30);
            l.amount = Decimal(h * 30);
            l.job = job;
            l.craft = craft;
            return l;
        };
        EXPECT_NE(
            posting::sample::write_timesheet(
                1, 1, kWeek, {hours(8, "1000", "CARP"), hours(4, "1000", "LAB"), hours(5, "2000", "CARP")}),
            0u);
        EXPECT_NE(posting::sample::write_timesheet(1, 2, kWeek, {hours(10, "1000", "LAB")}), 0u);
        posting::sample::tag_batches({1});
        posting::PostingControl();
        session.on_window("PrintMonthlyProgressReport", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            texts_.clear();
            pages_ = r.pages->size();
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page))
                        texts_.push_back(trim(t.text));
            return report::PreviewAnswer{};
        });
    }
    ~ProgressReportTest() override {
        EXECPR = 0;
        PDFPATH.clear();
        POSTTYPE = 0;
    }

    static void describe(std::uint32_t id, const char* sex, const char* race, const char* a1, const char* a2,
                         const char* city, const char* state, const char* zip) {
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.Sex = sex;
        PRE.EthnicCode = race;
        PRE.Address1 = a1;
        PRE.Address2 = a2;
        PRE.City = city;
        PRE.State = state;
        PRE.Zip = zip;
        PRE.SSN = 123456789;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }

    // Hours the controller posted to certified job 1000, by the test's own sum.
    static Decimal posted_hours(const char* craft = nullptr, std::uint32_t employee = 0) {
        Decimal sum;
        Access_PRDetail().Set(PRDET_KEYDETAILID);
        while (Access_PRDetail().Next() == data::Level::Benign)
            if (PRDET.JobID == "1000" && (!craft || PRDET.CertID == craft) &&
                (!employee || PRDET.EmployeeID == employee))
                sum += PRDET.RegHours.value() + PRDET.OvtHours.value();
        return sum;
    }

    void print(std::uint32_t id) {
        ReportFilter = std::to_string(id);
        ASSERT_TRUE(load(id));
        (void)ProcedureTable::instance().call("PRINTCERTSERVER");
    }
    bool shows(const std::string& text) const {
        return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
    }
    std::size_t at(const std::string& text) const {
        return static_cast<std::size_t>(std::find(texts_.begin(), texts_.end(), text) - texts_.begin());
    }

    std::vector<std::string> texts_;
    std::size_t pages_ = 0;
};

std::string hours_text(const Decimal& d) {
    return d.to_string(2);
}

TEST_F(ProgressReportTest, ACertifiedJobsWorkersPrintWithTheirCraftsAddressesAndHours) {
    const std::uint32_t id = add_definition("Progress", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Monthly Progress Report");
        d.check("?PRLIM:INCLUDEPERSONALDATA", true);
        d.check("?PRLIM:INCLUDEEARNINGSSUMMARY", true);
        d.type("?PRLIM:DATEFROM", "6/1/2024");
        d.type("?PRLIM:DATETO", "6/30/2024");
    });
    print(id);
    ASSERT_EQ(pages_, 1u);  // job 2000 is not certified: no page
    EXPECT_TRUE(shows("Monthly Progress Report"));
    EXPECT_TRUE(shows("06/01/24 - 06/30/24"));
    EXPECT_TRUE(shows("Project Name:  (1000)  Harbor Pier"));
    EXPECT_FALSE(shows("Project Name:  (2000)  Shop Work"));
    // Ann: her first craft on the name row, the second beside address line one, then the rest.
    const std::size_t ann = at("Ann Able  (1)");
    ASSERT_LT(ann, texts_.size());
    EXPECT_LT(ann, at("12 Elm St"));
    EXPECT_LT(at("12 Elm St"), at("Unit 4"));
    EXPECT_LT(at("Unit 4"), at("Fresno, CA  93701"));
    EXPECT_TRUE(shows("123-45-6789") || shows("000-00-0000"));
    EXPECT_TRUE(shows("Carpenter"));
    EXPECT_TRUE(shows("Not Found"));  // LAB is no craft of the set-up
    EXPECT_TRUE(shows(hours_text(posted_hours("CARP", 1))));
    EXPECT_TRUE(shows(hours_text(posted_hours("LAB", 2))));
    EXPECT_TRUE(shows("Job (1000) Totals:"));
    EXPECT_EQ(std::count(texts_.begin(), texts_.end(), hours_text(posted_hours())), 2);  // job and grand
    EXPECT_TRUE(shows("Grand Total"));
    EXPECT_TRUE(shows("?"));  // Bob's sex and race are none of the known texts
}

TEST_F(ProgressReportTest, TheCraftListAndAnOpenEmployeeRangeApply) {
    struct Case {
        const char* name;
        framework::ScriptedSession::Handler script;
        Decimal hours;
    };
    const Case cases[] = {
        {"craft list", [](WindowDriver& d) { d.choose("?PRLIM:SELECTEDCERTID", "List"); },
         posted_hours("CARP")},
        {"employees from 2",
         [](WindowDriver& d) {
             d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
             d.type("?PRLIM:EMPLOYEEFROM", "2");
         },
         posted_hours(nullptr, 2)},
    };
    for (const Case& c : cases) {
        const std::uint32_t id = add_definition(c.name, [&c](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "Monthly Progress Report");
            d.type("?PRLIM:DATEFROM", "6/1/2024");
            d.type("?PRLIM:DATETO", "6/30/2024");
            c.script(d);
        });
        add_list_row(id, "CertifiedCraft", "CARP");
        print(id);
        // One worker's row, the job total and the grand total; nothing of the others.
        EXPECT_EQ(std::count(texts_.begin(), texts_.end(), hours_text(c.hours)), 3) << c.name;
        EXPECT_FALSE(shows(hours_text(posted_hours()))) << c.name;
    }
}

TEST_F(ProgressReportTest, BothPeriodEndsAreNeeded) {
    const std::uint32_t id = add_definition(
        "No end", [](WindowDriver& d) { d.choose("?PRLIM:REPORTTYPE", "Monthly Progress Report"); });
    ASSERT_TRUE(load(id));
    PRLIM.DATETO = 0;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session.expect_message("Monthly Progress Report", "OK");
    print(id);
    EXPECT_EQ(pages_, 0u);
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing
