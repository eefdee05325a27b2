#include "reports/compliance/union/tests/union_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"

namespace qal::reports::compliance::unions::testing {

using data::Level;

namespace {

const std::vector<UnionLine> kUnionLines = {
    // employee, week, table, craft, reg h, rate, ovt h, rate, prem h, rate, salary, job
    {1, 0, kTableJourneyman, "CARP", 40, 42.50, 0, 0, 0, 0, 0, ""},
    {1, 1, kTableJourneyman, "CARP", 32, 42.50, 4, 63.75, 0, 0, 0, ""},
    {2, 1, kTableJourneyman, "CARP", 20, 42.50, 0, 0, 0, 0, 0, ""},
    {2, 1, kTableLaborers, "LAB", 20, 30.00, 0, 0, 0, 0, 0, ""},
    {3, 1, kTableLaborers, "LAB", 40, 30.00, 0, 0, 2, 60.00, 0, ""},
    {4, 1, kTableBridge, "CARP", 36, 45.00, 4, 67.50, 2, 90.00, 0, "J100"},
    {4, 1, kTableJourneyman, "CARP", 4, 42.75, 0, 0, 0, 0, 0, ""},
    {5, 1, 0, "", 0, 0, 0, 0, 0, 0, 1500, ""},
    {6, 1, kTableLaborers, "LAB", 8, 30.00, 0, 0, 0, 0, 0, ""},
};

struct FixtureEmployee {
    std::uint32_t id;
    const char *first, *last;
    std::int32_t ssn;
    bool k401, executive;
};
const FixtureEmployee kEmployees[] = {
    {1, "Ann", "Able", 12345678, true, false},    {2, "Bob", "Baker", 1234567, false, false},
    {3, "Cy", "Cole", 123456789, false, true},    {4, "Dee", "Smith Jr.", 123456, true, false},
    {5, "Eve", "Evans", 987654321, false, false}, {6, "Sam", "Smith", 45678901, false, false},
};

Decimal money(double v) {
    return Decimal::from_double(v, 2);
}

template <class M>
void put(M& m) {
    ASSERT_EQ(m.TryInsert(), Level::Benign);
}

}  // namespace

UnionTest::UnionTest() {
    siblings::register_stand_ins();
    posting::register_posting_control();
    PDFPATH = company.folder().string();
    GLO.PRINTPREVIEW = 1;
    EXECPR = 1;
    COSTCODELEN = 10;
    JOBIDLEN = 10;
    EXPECT_TRUE(posting::sample::write_setup());
    dictionaries();
    employees();
    post();
}

UnionTest::~UnionTest() {
    GLO.PRINTPREVIEW = 0;
    EXECPR = 0;
    PRREADONLY = 0;
    PDFPATH.clear();
    RXQUEUE.free();
    POSTTYPE = 0;
}

const std::vector<UnionLine>& UnionTest::lines() {
    return kUnionLines;
}

Day UnionTest::week_end(int week) {
    return week == 0 ? make_date(6, 7, 2024) : make_date(6, 14, 2024);
}

void UnionTest::track_premium(bool on) {
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.TRACKPREMIUM = on ? 1 : 0;
    ASSERT_EQ(sys.Update(), Level::Benign);
}

void UnionTest::dictionaries() {
    track_premium(true);
    // Deductions of the employee-paid fringes; the 401(k) counts by its W-2 box 12 code.
    auto& ded = Access_PRDed();
    PRD.DEDNUMBER = 1;
    ASSERT_EQ(ded.TryFetch(PRD_KEYDEDNUMBER), Level::Benign);
    PRD.BOX12CODE = "D";
    ASSERT_EQ(ded.Update(), Level::Benign);
    for (auto [number, description] : {std::pair{3, "Work Dues"}, std::pair{4, "Vacation Savings"}}) {
        ded.Clear();
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRD.Description = description;
        PRD.TYPE = "Flat Amount";
        PRD.GLAccount = "2180";
        put(ded);
    }
    for (auto [id, name] : {std::pair{kUnionCarpenters, "Carpenters Local 101"},
                            std::pair{kUnionLaborers, "Laborers Local 205"}}) {
        Access_PRUnHd().Clear();
        PRUH.UNIONID = id;
        PRUH.Description = name;
        put(Access_PRUnHd());
    }
    struct Table {
        std::uint16_t id;
        const char *union_id, *name, *job;
        double reg, ovt, prem;
    };
    for (const Table& t : {Table{kTableJourneyman, "101", "Carpenters Journeyman", "", 42.50, 63.75, 85.00},
                           Table{kTableLaborers, "205", "Laborers", "", 30.00, 45.00, 60.00},
                           Table{kTableBridge, "101", "Bridge Carpenters", "J100", 45.00, 67.50, 90.00}}) {
        Access_PRUnTabl().Clear();
        PRUT.TABLEID = t.id;
        PRUT.UNIONID = t.union_id;
        PRUT.Description = t.name;
        PRUT.JobID = t.job;
        PRUT.REGULARRATE = t.reg;
        PRUT.OVERTIMERATE = t.ovt;
        PRUT.PREMIUMRATE = t.prem;
        put(Access_PRUnTabl());
    }
    struct Fringe {
        std::uint16_t id;
        const char *name, *abbreviation, *paid_by;
        std::uint16_t deduction;
    };
    for (const Fringe& f :
         {Fringe{1, "Health & Welfare", "H&W", "Employer", 0}, Fringe{2, "Pension", "PENS", "Employer", 0},
          Fringe{3, "Work Dues", "DUES", "Employee", 3}, Fringe{5, "Vacation Savings", "VAC", "Employee", 4},
          Fringe{7, "Training Fund", "TRAIN", "Employer", 0}}) {
        Access_PRFringe().Clear();
        PRF.FRINGEID = f.id;
        PRF.Description = f.name;
        PRF.Abbreviation = f.abbreviation;
        PRF.PAIDBY = f.paid_by;
        PRF.DEDNUMBER = f.deduction;
        PRF.Account = "2180";  // the liability of employer-paid fringes
        put(Access_PRFringe());
    }
    // The wage tables' fringe lines, in file order.
    struct Line {
        std::uint16_t table, fringe;
        const char *type, *paid_by;
        double rate, ovt, prem;
        std::uint16_t deduction;
    };
    for (const Line& l : {Line{kTableJourneyman, 1, "W", "Employer", 6.25, 6.25, 6.25, 0},
                          Line{kTableJourneyman, 2, "H", "Employer", 4.10, 0, 0, 0},
                          Line{kTableJourneyman, 3, "F", "Employee", 18.00, 0, 0, 3},
                          Line{kTableLaborers, 3, "F", "Employee", 12.50, 0, 0, 3},
                          Line{kTableLaborers, 1, "W", "Employer", 5.15, 5.15, 0, 0},
                          Line{kTableLaborers, 7, "R", "Employer", 2.5, 0, 0, 0},
                          Line{kTableLaborers, 5, "P", "Employee", 4, 0, 0, 4},
                          Line{kTableLaborers, 2, "H", "Employer", 2.35, 0, 0, 0},
                          Line{kTableBridge, 7, "R", "Employer", 3, 0, 0, 0},
                          Line{kTableBridge, 5, "P", "Employee", 5.5, 0, 0, 4}}) {
        auto& ud = Access_PRUnDet();
        ud.Clear();
        ASSERT_EQ(ud.TryPrimeAutoInc(), Level::Benign);
        PRUD.TABLEID = l.table;
        PRUD.FRINGEID = l.fringe;
        PRUD.TYPE = l.type;
        PRUD.PAIDBY = l.paid_by;
        PRUD.RATE = l.rate;
        PRUD.OVERTIMERATE = l.ovt;
        PRUD.PREMIUMRATE = l.prem;
        PRUD.DEDNUMBER = l.deduction;
        put(ud);
    }
    for (auto [id, name] : {std::pair{"CARP", "Carpenter"}, std::pair{"LAB", "Laborer"}}) {
        Access_PRCert().Clear();
        PRC.CertifiedID = id;
        PRC.Description = name;
        put(Access_PRCert());
    }
    Access_JCHeader().Clear();
    JCH.JOBID = "J100";
    JCH.JOBNAME = "Main Street Bridge";
    JCH.Active = 1;
    put(Access_JCHeader());
}

void UnionTest::employees() {
    for (const FixtureEmployee& e : kEmployees) {
        posting::sample::SampleEmployee s;
        s.id = e.id;
        s.name = std::string(e.first) + " " + e.last;
        s.k401 = e.k401;
        ASSERT_TRUE(posting::sample::write_employee(s));
        PRE.EmployeeID = e.id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.FirstName = e.first;
        PRE.LastName = e.last;
        PRE.SSN = e.ssn;
        PRE.Executive = e.executive ? 1 : 0;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
}

void UnionTest::post() {
    // One timesheet per employee and week (batch 1 the first week, batch 2 the second), then the
    // lines given their wage table, overtime and premium as the timesheet lines keep them.
    std::map<std::pair<int, std::uint32_t>, std::vector<posting::sample::SampleLine>> sheets;
    for (const UnionLine& u : kUnionLines) {
        posting::sample::SampleLine l;
        if (u.salary != 0) {
            l.type = 6;
            l.amount = money(u.salary);
        } else {
            l.type = 1;
            l.hours = money(u.reg_hours);
            l.rate = money(u.reg_rate);
            l.amount = money(u.reg_hours) * money(u.reg_rate) + money(u.ovt_hours) * money(u.ovt_rate) +
                       money(u.prem_hours) * money(u.prem_rate);
        }
        l.craft = u.craft;
        l.job = u.job;
        if (*u.job) l.cost_code = "100       L";
        sheets[{u.week, u.employee}].push_back(l);
    }
    for (const auto& [key, sheet] : sheets)
        ASSERT_NE(posting::sample::write_timesheet(static_cast<std::uint16_t>(key.first + 1), key.second,
                                                   week_end(key.first), sheet),
                  0u);
    auto& td = Access_PRTimDet();
    std::vector<std::int64_t> rows;
    td.Set();
    while (td.Next() == Level::Benign) rows.push_back(td.Position());
    for (std::int64_t row : rows) {
        ASSERT_EQ(td.Reget(row), Level::Benign);
        for (const UnionLine& u : kUnionLines)
            if (PRTD.EmployeeID == u.employee && PRTD.BATCHID == u.week + 1 && u.salary == 0 &&
                PRTD.REGRATE == u.reg_rate && PRTD.REGHOURS.value() == money(u.reg_hours)) {
                PRTD.FRTable = u.table;
                PRTD.OVTHOURS = money(u.ovt_hours);
                PRTD.OVTRATE = u.ovt_rate;
                PRTD.PREMIUMHOURS = money(u.prem_hours);
                PRTD.PREMIUMRATE = u.prem_rate;
            }
        ASSERT_EQ(td.Update(), Level::Benign);
    }
    posting::sample::tag_batches({1, 2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
}

std::uint32_t UnionTest::paycheck(std::uint32_t employee, int week) {
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign)
        if (PRTR.EmployeeID == employee && PRTR.PeriodEndDate == week_end(week))
            return static_cast<std::uint32_t>(PRTR.TransID);
    return 0;
}

Decimal UnionTest::union_amount(std::uint16_t table, std::uint16_t fringe) {
    Decimal sum;
    auto& un = Access_PRUnTran();
    un.Set(PRUNTR_KEYRECORDID);
    while (un.Next() == Level::Benign)
        if (PRUNTR.UnionID == table && PRUNTR.FringeID == fringe) sum += PRUNTR.AMOUNT.value();
    return sum;
}

std::uint32_t UnionTest::write_definition(const char* family, const std::function<void()>& change) {
    Access_PRLimits().Clear();
    EXPECT_EQ(Access_PRLimits().TryPrimeAutoInc(), Level::Benign);
    PRLIM.Report = family;
    PRLIM.ReportTitle = "Union Listing";
    PRLIM.USERID = "ADM";
    PRLIM.ORIENTATION = "P";
    PRLIM.BarColor = 14155735;
    if (change) change();
    EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    return PRLIM.LimitID;
}

std::vector<std::string> UnionTest::run_report(const char* procedure, std::uint32_t id) {
    std::vector<std::string> texts;
    placed.clear();
    RXQUEUE.free();
    session.on_preview("", [this, &texts](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) {
                    texts.push_back(t.text);
                    placed.push_back(t);
                }
        return report::PreviewAnswer{};
    });
    ReportFilter = std::to_string(id);
    ProcedureTable::instance().call(procedure);
    return texts;
}

std::vector<std::string> UnionTest::exported() {
    std::vector<std::string> out;
    for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
    return out;
}

std::vector<std::string> UnionTest::cells(const std::string& row) {
    std::vector<std::string> out(1);
    for (char c : row)
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

int UnionTest::union_rows() {
    int n = 0;
    auto& un = Access_PRUnTran();
    un.Set(PRUNTR_KEYRECORDID);
    while (un.Next() == Level::Benign) ++n;
    return n;
}

}  // namespace qal::reports::compliance::unions::testing
