#include "core/ReportRunValues.h"

#include <mutex>
#include <utility>

namespace qal::core {

namespace {

// Runs on two threads take and hand back at the same moment without tearing a string.
std::mutex& values_mutex() {
    static std::mutex m;
    return m;
}

bool same_mail(const MailFields& a, const MailFields& b) {
    return a.TOADDRESS == b.TOADDRESS && a.TONAME == b.TONAME && a.SUBJECT == b.SUBJECT;
}

}  // namespace

ReportColours ReportColours::current() {
    return {REPORTTITLECOLOR, REPORTSHADINGCOLOR, REPORTFOOTERCOLOR};
}

ReportRunValues ReportRunValues::take() {
    const std::lock_guard lock(values_mutex());
    ReportRunValues v;
    v.filter = ReportFilter.str();
    v.pdf_file = PDFFILENAME;
    v.email = EmailMe;
    v.make_pdf = MAKEPDF;
    v.view_pdf = VIEWPDF;
    v.export_rows = EXPORTME;
    v.mail = MM;
    v.footer_message = REPORTFOOTERMESSAGE;
    v.colours = ReportColours::current();
    return v;
}

void ReportRunValues::hand_back(const ReportRunValues& taken, SpilledQueue<ExportRow>* export_rows) const {
    const std::lock_guard lock(values_mutex());
    if (pdf_file != taken.pdf_file) PDFFILENAME = pdf_file;
    if (!same_mail(mail, taken.mail)) MM = mail;
    if (!export_rows) return;
    RXQUEUE.adopt(std::move(*export_rows));
}

}  // namespace qal::core
