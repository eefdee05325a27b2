#include "reports/listings/commission/DemoCommissions.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "core/CommissionMarks.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/GLBal.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCMANAGER.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/sample_company.h"

namespace qal::reports::listings::commission {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

constexpr std::uint32_t kSalesperson = 210;  // paid the commission on INV-9001
constexpr std::uint32_t kPaidInvoice = 9001;
constexpr std::uint32_t kPendingInvoice = 9002, kPendingCommission = 9002;
constexpr std::uint32_t kSettledInvoice = 9003, kSettledCommission = 9003;
constexpr std::uint16_t kPendingBatch = 90;
constexpr const char* kReceivable = "1200";
constexpr const char* kRevenue = "4000";
constexpr std::pair<const char*, const char*> kBillingAccounts[] = {{kReceivable, "Accounts Receivable"},
                                                                    {kRevenue, "Contract Revenue"}};

struct DemoJob {
    const char* id;
    const char* name;
    const char* contract;
    const char* billed;
    const char* classification;
};
constexpr DemoJob kDemoJobs[] = {
    {"1001", "Lakeside Clinic Renovation", "250000.00", "250000.00", "Repairs"},
    {"1002", "Harbor View Flood Response", "180000.00", "90000.00", "Emergency Services"},
};

std::string run_demo_call(const char* procedure, ScriptedSession& s) {
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string(procedure) + " is not a procedure of the module";
    } catch (const std::exception& e) {
        return e.what();
    }
    return s.problems().empty() ? std::string() : s.problems().front();
}

// The ledger's fiscal period holding the day; 0 when none does.
std::uint16_t fiscal_period_of(Day day) {
    auto& f = Access_GLFISCAL();
    for (f.Set(GLF_KEYFISCALPERIODUP); f.Next() == Level::Benign;)
        if (GLF.StartDate <= day && day <= GLF.EndDate) return GLF.FiscalPeriod;
    return 0;
}

// What receivables and job cost hold in a working company: the jobs' contracts, their project
// manager, two more invoices with their commission lines and the ledger's billings.
bool write_neighbours(std::string& problem) {
    data::UnitOfWork work(data::UnitOfWork::Quiet{},
                          {&Access_JCHeader(), &Access_JCMANAGER(), &Access_ARINV(), &Access_ARInvC(),
                           &Access_GLMaster(), &Access_GLTrans(), &Access_GLBal(), &Access_Systems()});
    if (!work) return problem = "no transaction for the jobs and invoices", false;
    const auto fail = [&](const std::string& what) {
        problem = what + ": " + data::error();
        return false;
    };
    for (const DemoJob& j : kDemoJobs) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = j.id;
        const bool found = Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign;
        if (!found) {
            JCH = JCHeaderRecord{};
            JCH.JOBID = j.id;
            JCH.JOBNAME = j.name;
            JCH.Active = 1;
        }
        JCH.ContractAmount = Decimal::from_text(j.contract);
        JCH.BilledToDate = Decimal::from_text(j.billed);
        JCH.Salesperson = "Demo Sales";
        JCH.Classification = j.classification;
        if ((found ? work.Update(Access_JCHeader()) : work.Insert(Access_JCHeader())) != Level::Benign)
            return fail(std::string("job ") + j.id);
        Access_JCMANAGER().Clear();
        if (Access_JCMANAGER().TryPrimeAutoInc() != Level::Benign) return fail("project manager");
        JCM.JOBID = j.id;
        JCM.EmployeeID = kSalesperson;
        if (work.Insert(Access_JCMANAGER()) != Level::Benign) return fail("project manager");
    }
    ARI.INVOICEID = kPaidInvoice;
    if (Access_ARINV().TryFetch(ARI_KEYINVOICEID) != Level::Benign) return fail("invoice INV-9001");
    const std::string customer = ARI.CustomerID.clip();
    struct Invoice {
        std::uint32_t id, commission;
        const char* number;
        const char* job;
        Day date;
        const char* amount;
        const char* commission_amount;
    };
    const Invoice invoices[] = {
        {kPendingInvoice, kPendingCommission, "INV-9002", "1002", make_date(12, 8, 2026), "9000.00", "90.00"},
        {kSettledInvoice, kSettledCommission, "INV-9003", "1002", make_date(11, 2, 2026), "2500.00", "25.00"},
    };
    for (const Invoice& i : invoices) {
        ARI = ARINVRecord{};
        ARI.INVOICEID = i.id;
        ARI.JOBID = i.job;
        ARI.CustomerID = customer;
        ARI.InvoiceNumber = i.number;
        ARI.InvoiceDate = i.date;
        ARI.InvoiceAmount = Decimal::from_text(i.amount);
        if (work.Insert(Access_ARINV()) != Level::Benign) return fail(i.number);
        Access_ARInvC().Clear();
        ARIC.CommissionID = i.commission;
        ARIC.EMPLOYEEID = kSalesperson;
        ARIC.JobID = i.job;
        ARIC.INVOICEID = i.id;
        ARIC.INVOICEPOSTED = 1;
        ARIC.COMMISSIONABLE = Decimal::from_text(i.amount);
        ARIC.COMMISSIONPERCENT = Decimal::from_text("1");
        ARIC.COMMISSIONAMOUNT = Decimal::from_text(i.commission_amount);
        if (work.Insert(Access_ARInvC()) != Level::Benign)
            return fail(std::string("commission of ") + i.number);
    }
    // Each invoice as receivables posts it: one journal of the receivable, charged to the
    // salesperson (whose profitability report counts it as billed), and the revenue.
    for (const auto& [number, name] : kBillingAccounts) {
        GLM = GLMasterRecord{};
        GLM.Account = number;
        if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign) continue;
        GLM = GLMasterRecord{};
        GLM.Account = number;
        GLM.Description = name;
        if (work.Insert(Access_GLMaster()) != Level::Benign) return fail(std::string("account ") + number);
    }
    const Day billed = make_date(12, 8, 2026);
    for (auto [invoice, amount] :
         {std::pair{kPaidInvoice, "15000.00"}, std::pair{kPendingInvoice, "9000.00"}}) {
        std::vector<posting::LedgerRow> rows(2);
        for (posting::LedgerRow& r : rows) {
            r.description = "Contract billing";
            r.date = billed;
            r.period = fiscal_period_of(billed);
            r.source_kind = 1;
            r.source_invoice = invoice;
        }
        rows[0].account = kReceivable;
        rows[0].amount = Decimal::from_text(amount);
        rows[0].employee = kSalesperson;
        rows[1].account = kRevenue;
        rows[1].amount = -Decimal::from_text(amount);
        if (!posting::write_journal(rows, posting::next_journal_number())) return fail("ledger billing");
    }
    if (work.Commit() != Level::Benign) return fail("the jobs and invoices");
    return true;
}

// The second commission selected for payment on a timesheet of its own, left unposted.
bool select_pending(std::string& problem) {
    Day period = 0;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = kSalesperson;
    for (tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
         tr.Next() == Level::Benign && PRTR.EmployeeID == kSalesperson;)
        period = std::max(period, PRTR.PeriodEndDate);
    if (period == 0) return problem = "employee 210 has no posted paycheck", false;
    posting::sample::SampleLine pay;
    pay.type = 3;
    pay.amount = Decimal::from_text("90.00");
    const std::uint32_t ts = posting::sample::write_timesheet(kPendingBatch, kSalesperson, period + 7, {pay});
    if (ts == 0) return problem = "the timesheet for the pending commission was not written", false;
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = ts;
    std::uint32_t line = 0;
    for (det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
         det.Next() == Level::Benign && PRTD.TIMESHEETID == ts;)
        if (PRTD.RecordType == 3) line = PRTD.DetailID;
    PRTD.DetailID = line;
    if (line == 0 || det.TryFetch(PRTD_KEYDETAILID) != Level::Benign)
        return problem = "no commission line", false;
    PRTD.COMMISSION = 1;
    if (det.TryUpdate() != Level::Benign) return problem = "the commission line was refused", false;
    if (!core::FetchCommission(kPendingCommission)) return problem = "no commission on INV-9002", false;
    core::MarkCommission(ts, line, Decimal::from_text("90.00"));
    if (Access_ARInvC().TryUpdate() != Level::Benign)
        return problem = "the commission was not selected", false;
    return true;
}

// A definition added through the list (Add, Standard) and its form, then printed to its PDF.
std::string add_and_print(const std::string& title, const std::function<void(WindowDriver&)>& fill,
                          const std::string& pdf) {
    ScriptedSession s;
    std::string failure;
    s.expect_message("Select Report Type", 1u);
    s.next_window("UpdateCommissionReportLimits", [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        fill(d);
        d.press("?OK");
        if (d.is_open()) failure = "the definition " + title + " was refused";
    });
    s.next_window("BrowseCommissionReportLimits", [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, title);
        if (row == 0) {
            if (failure.empty()) failure = "the definition " + title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row).press("?PRINT");
        }
        b.close();
    });
    for (const char* run : {"PrintCommissionReport", "PrintEmployeeProfitReport"})
        s.on_window(run, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", [](const report::PreviewRequest&) { return report::PreviewAnswer{.make_pdf = true}; });
    s.on_file_dialog("PDF", pdf);
    s.always_message("View PDF?", "No");
    const std::string problem = run_demo_call("BrowseCommissionReportLimits", s);
    return failure.empty() ? problem : failure;
}

// A profit-sharing definition through the list (Add, Profit Sharing), its form and the
// percentages of the salesperson, printed to its PDF: the report covers both jobs he manages.
std::string add_and_print_profit_share(const std::string& pdf) {
    ScriptedSession s;
    std::string failure;
    const std::string title = "Demo Profit Sharing";
    s.expect_message("Select Report Type", 2u);
    s.next_window("UpdateCommissionProfitShareDetail", [&](WindowDriver& e) {
        e.type("?JCL:MANAGERID", std::to_string(kSalesperson));
        const char* entries[] = {"?ES1", "?ES2", "?ES3", "?R1", "?R2", "?R3", "?C1", "?C2", "?C3"};
        const char* shares[] = {"1", "1.5", "2", "1", "1.5", "2", "0.5", "1", "1.5"};
        for (int i = 0; i < 9; ++i) e.type(entries[i], shares[i]);
        e.press("?OK");
        if (e.is_open()) failure = "the salesperson's percentages were refused";
    });
    s.next_window("UpdateCommissionProfitShareReport", [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        d.check("?PRLIM:INCLUDEFRINGES", true);
        d.check("?PRLIM:INCLUDEOTHER", true);
        d.press("?INSERT");
        d.press("?OK");
        if (d.is_open() && failure.empty()) failure = "the definition " + title + " was refused";
    });
    s.next_window("BrowseCommissionReportLimits", [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, title);
        if (row == 0) {
            if (failure.empty()) failure = "the definition " + title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row).press("?PRINT");
        }
        b.close();
    });
    s.on_window("PrintCommissionProfitShareReport", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [](const report::PreviewRequest&) { return report::PreviewAnswer{.make_pdf = true}; });
    s.on_file_dialog("PDF", pdf);
    s.always_message("View PDF?", "No");
    const std::string problem = run_demo_call("BrowseCommissionReportLimits", s);
    return failure.empty() ? problem : failure;
}

}  // namespace

bool DemoCommissions(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Commissions: no folder for their PDFs\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    const auto stop = [&](const std::string& what) {
        GLO.PRINTPREVIEW = preview;
        report += "Commissions: stopped: " + what + "\n";
        return false;
    };
    std::string problem;
    if (!write_neighbours(problem) || !select_pending(problem)) return stop(problem);

    struct Run {
        const char* title;
        const char* pdf;
        std::function<void(WindowDriver&)> fill;
    };
    const Run runs[] = {
        {"Demo Commissions", "Demo Commission Report.pdf",
         [](WindowDriver& d) { d.check("?PRLIM:INCLUDEFRINGES", true); }},
        {"Demo Profitability", "Demo Employee Profitability Report.pdf",
         [](WindowDriver& d) { d.choose("?PRLIM:REPORTTYPE", "Profitability Report"); }},
    };
    for (const Run& r : runs) {
        const std::string pdf = join_path(folder, r.pdf);
        (void)remove_file(pdf);
        const std::string failure = add_and_print(r.title, r.fill, pdf);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += std::string("Commissions: ") + r.title + " to " + pdf + "\n";
    }

    // The profit-sharing report over the two jobs, where this build has its forms.
    if (ProcedureTable::instance().find("UpdateCommissionProfitShareReport") &&
        ProcedureTable::instance().find("PrintCommissionProfitShareReport")) {
        const std::string pdf = join_path(folder, "Demo Profit Sharing Report.pdf");
        (void)remove_file(pdf);
        const std::string failure = add_and_print_profit_share(pdf);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += "Commissions: Demo Profit Sharing to " + pdf + "\n";
    }

    // The old commission on INV-9003, settled outside the payroll, marked paid by hand.
    {
        ScriptedSession s;
        std::string failure;
        s.next_window("BrowseARInvC", [&](WindowDriver& w) {
            const int row = w.find_row("?LIST", 3, "INV-9003");
            if (row == 0)
                failure = "the commission on INV-9003 is not listed";
            else
                w.select_row("?LIST", row).press("?CHANGEPAID");
            w.close();
        });
        const std::string p = run_demo_call("BrowseARInvC", s);
        if (!failure.empty() || !p.empty()) return stop(failure.empty() ? p : failure);
        if (!core::FetchCommission(kSettledCommission) || ARIC.Paid != 1)
            return stop("the commission on INV-9003 was not marked paid");
        report += "Commissions: the commission on INV-9003 marked paid\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::listings::commission
