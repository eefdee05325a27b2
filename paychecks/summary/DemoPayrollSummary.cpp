#include "paychecks/summary/DemoPayrollSummary.h"

#include <exception>

#include "core/ReportServer.h"
#include "paychecks/summary/PayFederalTaxes.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::paychecks::summary {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

struct DemoDefinition {
    const char* title;
    const char* format;  // the Report Format radio
    const char* pdf;
};
constexpr DemoDefinition kDemoDefinitions[] = {
    {"Demo Payroll Summary (Detail)", "Detail", kDemoDetailPdf},
    {"Demo Payroll Summary (Summary)", "Summary", kDemoSummaryPdf},
};

// Runs a window of the module under the session; what it refused or left unscripted is the failure.
std::string run_window(const char* procedure, ScriptedSession& session) {
    SessionScope scope(session);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

// Adds the definition through the list's form, then prints it from the list to its PDF.
std::string print_definition(const DemoDefinition& def, const std::string& pdf, int& pages) {
    ScriptedSession s;
    std::string failure;
    s.next_window("UpdatePayrollSummaryLimits", [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", def.title);
        d.choose("?PRLIM:GENERAL", def.format);
        d.press("?OK");
        if (d.is_open()) failure = std::string("the definition ") + def.title + " was refused";
    });
    s.next_window("BrowsePRSummaryLimits", [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, def.title);
        if (row == 0) {
            if (failure.empty()) failure = std::string("the definition ") + def.title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
        }
        b.close();
    });
    s.on_window("PrintPayrollSummaryReport", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [&](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    const std::string problem = run_window("BrowsePRSummaryLimits", s);
    return failure.empty() ? problem : failure;
}

}  // namespace

bool DemoPayrollSummary(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Payroll summary: no folder for its PDFs\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    for (const DemoDefinition& def : kDemoDefinitions) {
        const std::string pdf = join_path(folder, def.pdf);
        (void)remove_file(pdf);
        int pages = 0;
        const std::string failure = print_definition(def, pdf, pages);
        if (!failure.empty() || !file_exists(pdf)) {
            GLO.PRINTPREVIEW = preview;
            report += "Payroll summary: stopped: " + (failure.empty() ? "no PDF at " + pdf : failure) + "\n";
            return false;
        }
        report += "Payroll summary: \"" + std::string(def.title) + "\", " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;

    // The posted paychecks the window lists, their columns summed here on their own (not through
    // the window's routines, which are what is checked): income tax withheld, both shares of
    // Social Security and of Medicare, and federal unemployment.
    const auto [low, high] = federal_tax_periods(CURRENTFISCALPERIOD);
    Decimal withholding, social_security, medicare, unemployment;
    int listed = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
        if (PRTR.FPPosted >= low && PRTR.FPPosted <= high) {
            withholding += PRTR.Federal;
            social_security += Decimal(PRTR.SSAccrued) + Decimal(PRTR.SSWithheld);
            medicare += Decimal(PRTR.MCAccrued) + Decimal(PRTR.MCWithheld);
            unemployment += PRTR.FedUnemp;
            ++listed;
        }
    ScriptedSession s;
    std::string shown[5], failure;
    s.next_window("PayFederalTaxes", [&](WindowDriver& d) {
        if (d.rows("?PAYPERIODLIST") != listed)
            failure = "Pay Federal Taxes lists another number of paychecks";
        d.press("?TAGALL");
        const char* totals[] = {"?TOTALWITHHOLDINGTAX", "?TOTALSOCIALSECURITY", "?TOTALMEDICARE",
                                "?TOTALTAXES", "?TOTALUNEMPLOYMENT"};
        for (int i = 0; i < 5; ++i) shown[i] = clip(d.text(totals[i]));
        d.press("?CLOSE");
    });
    const std::string problem = run_window("PayFederalTaxes", s);
    if (!problem.empty() || !failure.empty()) {
        report += "Pay Federal Taxes: stopped: " + (failure.empty() ? problem : failure) + "\n";
        return false;
    }
    const Decimal expected[] = {withholding, social_security, medicare,
                                withholding + social_security + medicare, unemployment};
    const char* labels[] = {"Withholding Tax", "Social Security", "Medicare", "Total for Payment (Form 941)",
                            "Unemployment (Form 940)"};
    report += "Pay Federal Taxes: " + std::to_string(listed) + " posted paychecks of fiscal periods " +
              std::to_string(low) + " to " + std::to_string(high) + " tagged\n";
    bool agree = true;
    for (int i = 0; i < 5; ++i) {
        const bool same = shown[i] == clip(left_justify(format(expected[i], "@n-15.2")));
        agree = agree && same;
        report += "Pay Federal Taxes: " + std::string(labels[i]) + " " + shown[i] + ", posted " +
                  expected[i].to_string(2) + (same ? "" : " (differs)") + "\n";
    }
    if (!agree) report += "Pay Federal Taxes: the tagged totals differ from the posted paychecks\n";
    return agree;
}

}  // namespace qal::paychecks::summary
