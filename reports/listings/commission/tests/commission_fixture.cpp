#include "reports/listings/commission/tests/commission_fixture.h"

#include <algorithm>

#include "core/CommissionMarks.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCMANAGER.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"

namespace qal::reports::listings::commission::testing {

using data::Level;
using framework::WindowDriver;

bool Printed::shows(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

namespace {

void describe(std::uint32_t id, const char* first, const char* last, std::uint8_t executive = 0) {
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.FirstName = first;
    PRE.LastName = last;
    PRE.FullName = std::string(first) + " " + last;
    PRE.Status = 1;
    PRE.Executive = executive;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
}

void write_job(const char* id, const char* name, const char* contract, const char* billed,
               const char* salesperson, const char* classification, std::uint32_t manager) {
    JCH = JCHeaderRecord{};
    JCH.JOBID = id;
    JCH.JOBNAME = name;
    JCH.ContractAmount = D(contract);
    JCH.BilledToDate = D(billed);
    JCH.Salesperson = salesperson;
    JCH.Classification = classification;
    JCH.Active = 1;
    ASSERT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
    Access_JCMANAGER().Clear();
    ASSERT_EQ(Access_JCMANAGER().TryPrimeAutoInc(), Level::Benign);
    JCM.JOBID = id;
    JCM.EmployeeID = manager;
    ASSERT_EQ(Access_JCMANAGER().TryInsert(), Level::Benign);
}

std::vector<std::string> split_on(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s)
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

}  // namespace

void write_invoice(std::uint32_t id, bool posted, const char* customer, const char* number, Day date,
                   const char* job, const char* amount) {
    if (posted) {
        ARI = ARINVRecord{};
        ARI.INVOICEID = id;
        ARI.CustomerID = customer;
        ARI.InvoiceNumber = number;
        ARI.InvoiceDate = date;
        ARI.JOBID = job;
        ARI.InvoiceAmount = D(amount);
        ASSERT_EQ(Access_ARINV().TryInsert(), Level::Benign);
    } else {
        ARIB = ARINVBRecord{};
        ARIB.INVOICEID = id;
        ARIB.CustomerID = customer;
        ARIB.InvoiceNumber = number;
        ARIB.InvoiceDate = date;
        ARIB.JOBID = job;
        ARIB.InvoiceAmount = D(amount);
        ASSERT_EQ(Access_ARINVB().TryInsert(), Level::Benign);
    }
}

void write_billing(std::uint32_t employee, std::uint8_t kind, std::uint32_t invoice, const char* amount,
                   Day date) {
    Access_GLTrans().Clear();
    ASSERT_EQ(Access_GLTrans().TryPrimeAutoInc(), Level::Benign);
    GLT.EmployeeID = employee;
    GLT.SourceKind = kind;
    GLT.SourceInvoiceID = invoice;
    GLT.Amount = D(amount);
    GLT.Date = date;
    GLT.Account = "4000";
    GLT.Description = "Billing";
    ASSERT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
}

CommissionFixture::CommissionFixture() {
    siblings::register_stand_ins();
    posting::register_posting_control();
    EXECPR = 1;
    GLO.PRINTPREVIEW = 1;
    PDFPATH = company.folder().string();
    EXPECT_TRUE(posting::sample::write_setup());
    for (const auto& e :
         {posting::sample::SampleEmployee{1, "Ann Able"}, posting::sample::SampleEmployee{2, "Bob Baker"},
          posting::sample::SampleEmployee{3, "Cy Cole"}})
        EXPECT_TRUE(posting::sample::write_employee(e));
    describe(1, "Ann", "Able");
    describe(2, "Bob", "Baker");
    describe(3, "Cy", "Cole");

    for (auto [id, name] : {std::pair{"C1", "Acme Builders"}, std::pair{"C2", "Bay Homes"}}) {
        ARC = ARCUSTRecord{};
        ARC.CustomerID = id;
        ARC.CUSTOMERNAME = name;
        EXPECT_EQ(Access_ARCUST().TryInsert(), Level::Benign);
    }
    write_invoice(501, true, "C1", "INV-501", make_date(5, 10, kYear), "1001", "10000.00");
    write_invoice(502, true, "C2", "INV-502", make_date(5, 20, kYear), "1002", "3000.00");
    write_invoice(601, false, "C1", "INV-601", make_date(6, 1, kYear), "1001", "5000.00");
    write_commission(11, 1, 501, true, "10000.00", "2", "200.00", "1001");
    write_commission(12, 1, 601, false, "5000.00", "1", "50.00", "1001");
    write_commission(13, 1, 502, true, "3000.00", "1.5", "45.00", "1002");
    write_commission(14, 2, 501, true, "4000.00", "2.5", "100.00", "1001");
    write_billing(1, 1, 501, "10000.00", make_date(5, 10, kYear));
    write_billing(1, 2, 601, "5000.00", make_date(6, 1, kYear));
    write_billing(1, 0, 0, "999.00", make_date(6, 1, kYear));  // no source: never billed
    write_billing(2, 1, 501, "4000.00", make_date(5, 10, kYear));
    write_job("1001", "Main Street Office", "100000.00", "100000.00", "Ann Able", "Commercial", 1);
    write_job("1002", "Harbor Homes", "50000.00", "20000.00", "Bob Baker", "Residential", 1);

    // Week ending 6/14: Ann pays 120.00 of line 11, Bob all of line 14.
    commission_timesheet(1, 1, make_date(6, 14, kYear), "2000.00", {{11, "120.00"}});
    commission_timesheet(1, 2, make_date(6, 14, kYear), "1500.00", {{14, "100.00"}});
    commission_timesheet(1, 3, make_date(6, 14, kYear), "1000.00", {});
    post_batch(1);
    // Week ending 6/28: the rest of line 11.
    commission_timesheet(2, 1, make_date(6, 28, kYear), "2000.00", {{11, "80.00"}});
    post_batch(2);
    // Bob's paycheck voided (it was never paid): given back to batch 4, line 14 marked again.
    {
        std::int32_t bob = 0;
        auto& tr = Access_PRTrans();
        for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;)
            if (PRTR.EmployeeID == 2) bob = PRTR.TransID;
        EXPECT_NE(bob, 0);
        const auto v = posting::sample::write_timesheet(3, 2, make_date(6, 14, kYear), {}, "S");
        EXPECT_NE(v, 0u);
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = v;
        EXPECT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.VOIDTRANSID = static_cast<std::uint32_t>(bob);
        PRTH.VOIDBATCH = 4;
        EXPECT_EQ(hd.Update(), Level::Benign);
        post_batch(3);
    }
    // Week ending 7/12, not posted: line 12 pending.
    commission_timesheet(5, 1, make_date(7, 12, kYear), "2000.00", {{12, "50.00"}});
}

CommissionFixture::~CommissionFixture() {
    EXECPR = 0;
    POSTTYPE = 0;
    PRREADONLY = 0;
    GLO.PRINTPREVIEW = 0;
    PDFPATH.clear();
    RXQUEUE.free();
}

void CommissionFixture::write_commission(std::uint32_t id, std::uint32_t employee, std::uint32_t invoice,
                                         bool posted, const char* commissionable, const char* percent,
                                         const char* amount, const char* job) {
    Access_ARInvC().Clear();
    ARIC.CommissionID = id;
    ARIC.EMPLOYEEID = employee;
    ARIC.INVOICEID = invoice;
    ARIC.INVOICEPOSTED = posted ? 1 : 0;
    ARIC.COMMISSIONABLE = D(commissionable);
    ARIC.COMMISSIONPERCENT = D(percent);
    ARIC.COMMISSIONAMOUNT = D(amount);
    ARIC.JobID = job;
    ASSERT_EQ(Access_ARInvC().TryInsert(), Level::Benign);
}

std::uint32_t CommissionFixture::commission_timesheet(
    std::uint16_t batch, std::uint32_t employee, Day period_end, const char* salary,
    const std::vector<std::pair<std::uint32_t, const char*>>& marks) {
    std::vector<posting::sample::SampleLine> lines(1);
    lines[0].type = 6;
    lines[0].amount = D(salary);
    Decimal total;
    for (const auto& m : marks) total += D(m.second);
    if (!marks.empty()) {
        posting::sample::SampleLine c;
        c.type = 3;
        c.amount = total;
        lines.push_back(c);
    }
    const std::uint32_t ts = posting::sample::write_timesheet(batch, employee, period_end, lines);
    EXPECT_NE(ts, 0u);
    if (marks.empty()) return ts;
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = ts;
    std::uint32_t line = 0;
    for (det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
         det.Next() == Level::Benign && PRTD.TIMESHEETID == ts;)
        if (PRTD.RecordType == 3) line = PRTD.DetailID;
    PRTD.DetailID = line;
    EXPECT_EQ(det.Fetch(PRTD_KEYDETAILID), Level::Benign);
    PRTD.COMMISSION = 1;
    EXPECT_EQ(det.Update(), Level::Benign);
    // Marked as the commission window marks them.
    for (const auto& [id, amount] : marks) {
        EXPECT_TRUE(core::FetchCommission(id));
        core::MarkCommission(ts, line, D(amount));
        EXPECT_EQ(Access_ARInvC().TryUpdate(), Level::Benign);
    }
    EXPECT_EQ(core::MarkedAmount(ts, line), total);
    return ts;
}

void CommissionFixture::post_batch(std::uint16_t batch) {
    posting::sample::tag_batches({batch});
    posting::PostingControl();
    EXPECT_EQ(POSTTYPE, 99) << "posting of batch " << batch;
    POSTTYPE = 0;
}

std::uint32_t CommissionFixture::add_commission_definition(const std::function<void()>& change) {
    Access_PRLimits().UseFile();
    EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
    PRLIM.Report = "Commission Report";
    PRLIM.ReportTitle = "Commissions";
    PRLIM.USERID = UserID.clip();
    PRLIM.PRINTORDER = "A";
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.OTHERINCOME = 1;
    PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = PRLIM.INCLUDEUNIONFRINGES = 1;
    PRLIM.REPORTTYPE = "C";
    PRLIM.ORIENTATION = "P";
    if (change) change();
    EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    return PRLIM.LimitID;
}

Printed CommissionFixture::print(const std::string& procedure, std::uint32_t id, bool export_rows) {
    printed_ = {};
    export_ = export_rows;
    if (!handlers_) {
        handlers_ = true;
        for (const char* name :
             {"PrintCommissionReport", "PrintEmployeeProfitReport", "PrintCommissionProfitShareReport"})
            session.on_window(name, [this, name](WindowDriver& d) {
                printed_.procedure = name;
                while (d.is_open()) d.tick();
            });
        session.on_preview("", [this](const report::PreviewRequest& r) {
            printed_.pages = r.pages->size();
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page))
                        printed_.texts.push_back(trim(t.text));
            return report::PreviewAnswer{.export_rows = export_};
        });
        session.on_file_dialog("Export", (company.folder() / "commission.txt").string());
    }
    RXQUEUE.free();
    ReportFilter = std::to_string(id);
    const auto r = ProcedureTable::instance().call(procedure);
    EXPECT_TRUE(std::holds_alternative<Value>(r)) << procedure << " is not registered";
    return printed_;
}

std::vector<std::string> CommissionFixture::export_rows() {
    std::vector<std::string> rows;
    for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
    return rows;
}

std::vector<std::vector<std::string>> CommissionFixture::exported_file() const {
    const std::string script =
        "import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'):\n"
        "    print('\\x1f'.join(r))\n";
    std::string out;
    EXPECT_EQ(run_and_capture({"python3", "-c", script, (company.folder() / "commission.txt").string()}, out),
              0);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : split_on(out, '\n')) {
        if (line.empty() && rows.empty()) continue;
        rows.push_back(split_on(line, '\x1f'));
    }
    while (!rows.empty() && rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

std::string CommissionFixture::sql(const std::string& q) const {
    return qal::testing::company_value(company.folder(), q);
}

std::string CommissionFixture::sql_money(const std::string& expr, const std::string& from_where) const {
    return sql("SELECT printf('%.2f', COALESCE(SUM(" + expr + "), 0) / 100.0) " + from_where);
}

}  // namespace qal::reports::listings::commission::testing
