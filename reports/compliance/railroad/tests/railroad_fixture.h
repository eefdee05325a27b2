#pragma once
// A railroad company posted through the posting controller: Tier I in the Social Security and
// Medicare fields, Tier II withheld and accrued, 2024 figures. Ann is paid over the Tier I and Tier
// II limits, Bob has sick pay among his year-to-date figures, Cy has paid checks and no prior
// figures for the year, Dee was hired and Eve rehired in the year; Ann's and Bob's social security
// numbers end in 30 (Bob's with a leading zero); Bob's first check is voided in the quarter; one
// fiscal period of the second quarter is marked.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal {
inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.to_string();
}
}  // namespace qal

namespace qal::reports::compliance::railroad::testing {

using framework::WindowDriver;

inline Decimal D(const char* s) {
    return Decimal::from_text(s);
}

struct RailroadPerson {
    std::uint32_t id;
    const char* last;
    const char* first;
    const char* middle;
    std::int32_t ssn;
    Day hired;
    Day rehired;
};

inline const RailroadPerson kPeople[] = {
    {1, "Able", "Ann", "Marie", 123456730, make_date(5, 1, 2019), 0},
    {2, "Baker", "Bob", "", 12345630, make_date(2, 1, 2020), 0},
    {3, "Cole", "Cy", "", 234567801, make_date(3, 1, 2021), 0},
    {4, "Dunn", "Dee", "", 345678902, make_date(3, 7, 2024), 0},
    {5, "Egan", "Eve", "", 456789003, make_date(6, 1, 2015), make_date(4, 2, 2024)},
};

class RailroadTest : public qal::testing::ModuleTest {
  protected:
    RailroadTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        GLO.PRINTPREVIEW = 1;
        PDFPATH = company.folder().string();
        EXPECT_TRUE(posting::sample::write_setup());
        railroad_setup();
    }
    ~RailroadTest() override {
        PDFPATH.clear();
        POSTTYPE = 0;
        PRREADONLY = 0;
    }

    std::string sql(const std::string& q) const { return qal::testing::company_value(company.folder(), q); }

    // Posts the company's year: two quarters of checks, Bob's first voided in the quarter.
    void post_year() {
        for (const RailroadPerson& p : kPeople) add_person(p);
        // First quarter: everybody paid in March; Ann's salary takes her past both limits by June.
        post_batch(1, make_date(3, 15, 2024), make_date(3, 20, 2024),
                   {{1, "90000.00"}, {2, "3000.00"}, {3, "1500.00"}, {4, "2000.00"}, {5, "2500.00"}}, 4);
        post_batch(2, make_date(5, 10, 2024), make_date(5, 14, 2024), {{1, "90000.00"}, {2, "3200.00"}}, 5);
        void_check(2, make_date(5, 14, 2024), 5);
        post_batch(3, make_date(6, 14, 2024), make_date(6, 18, 2024),
                   {{2, "3100.00"}, {3, "1500.00"}, {4, "2100.00"}, {5, "2600.00"}}, 6);
        // Cy's figures for the year are gone; Bob's sick pay is his override of the year.
        ASSERT_TRUE(set_prior(3, [](bool&) { return false; }));
        ASSERT_TRUE(set_prior(2, [](bool&) {
            PRP.YTDSickDollarsUser = D("400.00");
            return true;
        }));
    }

    // One more salary check of the employee, posted and paid as the year's are.
    void pay_salary(std::uint16_t batch, std::uint32_t employee, const char* salary, Day period_end,
                    Day check_date, std::uint16_t period) {
        post_batch(batch, period_end, check_date, {{employee, salary}}, period);
    }

    // A definition added through the form: the script fills it, then OK.
    std::uint32_t add_definition(const std::string& title, const char* type,
                                 framework::ScriptedSession::Handler more = {}) {
        session.next_window("UpdateRRLimits", [title, type, more](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            d.type("?PRLIM:W2YEAR", "2024");
            d.press(std::string("?PRLIM:REPORTTYPE:RADIO") + radio_of(type));
            if (more) more(d);
            d.press("?OK");
        });
        EXPECT_EQ(open("UpdateRRLimits", framework::InsertRecord), framework::RequestCompleted);
        return stored(title).LimitID;
    }
    static PRLimitsRecord stored(const std::string& title) {
        auto& f = Access_PRLimits();
        f.Set(PRLIM_KEYLIMITID);
        while (f.Next() == data::Level::Benign)
            if (PRLIM.ReportTitle.clip() == title) return PRLIM;
        return {};
    }
    static char radio_of(const char* type) {
        const std::string t = type;
        return t == "CT1" ? '1' : t == "DC1" ? '2' : t == "BA3" ? '3' : t == "BA6" ? '4' : '5';
    }

    static void grant_confidential(bool on) {
        Access_UserFile().Clear();
        USR.USERID = UserID.view();
        if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) {
            Access_UserFile().Clear();
            USR.USERID = UserID.view();
            USR.ViewConfidential = on ? 1 : 0;
            ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
            return;
        }
        USR.ViewConfidential = on ? 1 : 0;
        ASSERT_EQ(Access_UserFile().TryUpdate(), data::Level::Benign);
    }

    // Each preview's page files read back: texts with their places.
    void capture_previews() {
        session.on_preview("", [this](const report::PreviewRequest& r) {
            std::vector<std::vector<report::PageText>> pages;
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    pages.push_back(report::read_page_texts(*page));
            previewed.push_back({r.title, std::move(pages)});
            return report::PreviewAnswer{.make_pdf = r.title == make_pdf_of};
        });
    }
    std::string make_pdf_of;  // the report whose preview asks for its PDF
    struct Previewed {
        std::string title;
        std::vector<std::vector<report::PageText>> pages;
    };
    std::vector<Previewed> previewed;

    static bool has_text(const std::vector<report::PageText>& page, std::string_view text) {
        for (const auto& t : page)
            if (trim(t.text) == text) return true;
        return false;
    }

  private:
    static void railroad_setup() {
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), data::Level::Benign);
        SYS.PAYROLLTYPE = 1;
        SYS.T2Deduct = "2110";
        SYS.T2Accrual = "2110";
        SYS.COMPANYNAME = "Prairie Short Line";
        SYS.ADDRESS1 = "1 Depot Road";
        SYS.CITY = "Emporia";
        SYS.STATE = "KS";
        SYS.ZIP = "66801";
        SYS.FedTaxID = "48-1234567";
        SYS.PHONE = "620-555-0100";
        ASSERT_EQ(sys.Update(), data::Level::Benign);
        auto& y = Access_PRTAXYR();
        y.Set();
        ASSERT_EQ(y.Next(), data::Level::Benign);
        PRTY.T2EMPLERATE = D("4.9");
        PRTY.T2EMPLRRATE = D("13.1");
        PRTY.T2EMPLELIMIT = D("125100");
        PRTY.T2EMPLRLIMIT = D("125100");
        PRTY.MCLIMIT = D("0");
        ASSERT_EQ(y.Update(), data::Level::Benign);
        // The ledger's periods of 2024, a month each, their quarters; period 5 is marked.
        auto& fp = Access_GLFISCAL();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF.FiscalPeriod = p;
            ASSERT_EQ(fp.TryFetch(GLF_KEYFISCALPERIODUP), data::Level::Benign);
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p - 1) / 3 + 1);
            GLF.Marker = p == 5 ? 1 : 0;
            ASSERT_EQ(fp.TryUpdate(), data::Level::Benign);
        }
    }

    static void add_person(const RailroadPerson& p) {
        ASSERT_TRUE(posting::sample::write_employee({.id = p.id, .name = p.last}));
        Access_PREmp().Clear();
        PRE.EmployeeID = p.id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.LastName = p.last;
        PRE.FirstName = p.first;
        PRE.Middle = p.middle;
        PRE.FullName = std::string(p.first) + " " + p.last;
        PRE.SSN = p.ssn;
        PRE.HireDate = p.hired;
        PRE.ReHireDate = p.rehired;
        PRE.RegularRate = 25.5;
        PRE.Address1 = "12 Rail Street";
        PRE.City = "Emporia";
        PRE.State = "KS";
        PRE.Zip = "668011234";
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }

    struct Pay {
        std::uint32_t employee;
        const char* salary;
    };
    // A batch of salary timesheets posted, then its checks paid on the check date in the period.
    static void post_batch(std::uint16_t batch, Day period_end, Day check_date, std::vector<Pay> pays,
                           std::uint16_t period) {
        for (const Pay& p : pays) {
            posting::sample::SampleLine l;
            l.type = 6;
            l.amount = D(p.salary);
            ASSERT_NE(posting::sample::write_timesheet(batch, p.employee, period_end, {l}), 0u);
        }
        posting::sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        pay_checks(check_date, period);
    }
    static void pay_checks(Day date, std::uint16_t period) {
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == data::Level::Benign)
            if (PRTR.Paid == 0) rows.push_back(tr.Position());
        static int check = 7001;
        for (auto row : rows) {
            ASSERT_EQ(tr.Reget(row), data::Level::Benign);
            PRTR.Paid = 2;
            PRTR.CheckNo = std::to_string(check++);
            PRTR.CheckDate = date;
            ASSERT_EQ(tr.Update(), data::Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = period;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = date;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
    // A void of the employee's first paid check, posted as the batch window hands it over.
    static void void_check(std::uint32_t employee, Day date, std::uint16_t period) {
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = employee;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        ASSERT_EQ(tr.Next(), data::Level::Benign);
        const std::string check = PRTR.CheckNo.clip();
        const auto id = posting::sample::write_timesheet(9, employee, date, {}, "V");
        ASSERT_NE(id, 0u);
        // The void names the check it voids, and gives no timesheet back.
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = id;
        ASSERT_EQ(hd.TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        PRTH.CheckNo = check;
        PRTH.VOIDTYPE = "C";
        ASSERT_EQ(hd.TryUpdate(), data::Level::Benign);
        posting::sample::tag_batches({9});
        SELECTEDFISCALPERIOD = period;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
    template <class F>
    static bool set_prior(std::uint32_t employee, F&& change) {
        auto& pr = Access_PRPrior();
        pr.Clear();
        PRP.EmployeeID = employee;
        PRP.EarningsYear = 2024;
        if (pr.TryFetch(PRP_KEYEMPLOYEEYEAR) != data::Level::Benign) return false;
        bool unused = false;
        if (!change(unused)) return pr.TryDelete() == data::Level::Benign;
        return pr.TryUpdate() == data::Level::Benign;
    }
};

}  // namespace qal::reports::compliance::railroad::testing
