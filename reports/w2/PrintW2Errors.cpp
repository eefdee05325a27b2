// The report of an electronic file's errors: a band per record found wrong and one per error,
// with the file, the records tested and the counts in the limit lines. It prints for the caller's
// definition (the W-2 run's, or a state wage file's).
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/W2ErrorQ.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/text_wrap.h"
#include "platform/runtime/picture.h"

namespace qal::reports::w2 {

class PrintW2Errors final : public core::ReportRun {
  public:
    PrintW2Errors() : ReportRun("PrintW2Errors") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Magnetic Media Reporting Errors";
        l.font = {"Arial Narrow", 8};
        add_standard_bands(l);
        report::Band* header = l.band("?HEADER");
        const report::Mils y = header ? header->at.h - 220 : 800;
        if (header) {
            header->string("?CAPTION:NUMBER", {0, y, 700, 170}, "Error Number");
            header->string("?CAPTION:REFERENCE", {800, y, 2500, 170}, "Reference");
            header->string("?CAPTION:USERENTRY", {3400, y, 1700, 170}, "User Entry");
            header->string("?CAPTION:DESCRIPTION", {5200, y, 2300, 170}, "Error Description");
        }
        report::Band& record = l.detail("?RECORDBAND", 300);
        record.box("?RECORDBOX", {0, 20, 7500, 250}, report::kBlack);
        record.field("?RECORDTEXT", {100, 60, 2500, 170}, "", [this] { return Value(record_text_); });
        record.string("?CODE:CAPTION", {2700, 60, 500, 170}, "Code");
        record.field("?RECORDINDICATORCODE", {3200, 60, 400, 170}, "",
                     [this] { return Value(row_.RECORDINDICATORCODE.clip()); });
        record.field("?IDENTITY", {4000, 60, 3000, 170}, "", [this] { return Value(identity_); });
        report::Band& error = l.detail("?ERRORBAND", 400);
        error.field("?ERRNUM", {0, 20, 700, 170}, "@n_13",
                    [this] { return Value(static_cast<long long>(row_.ERRNUM)); });
        error.field("?REFERENCE", {800, 20, 2500, 370}, "", [this] { return Value(row_.REFERENCE.clip()); })
            .wrapped();
        error.field("?USERENTRY", {3400, 20, 1700, 170}, "", [this] { return Value(row_.USERENTRY.clip()); });
        error
            .field("?ERRORDESCRIPTION", {5200, 20, 2300, 370}, "",
                   [this] { return Value(row_.ERRORDESCRIPTION.clip()); })
            .wrapped();
        return l;
    }

    void add_limits() override {
        const auto rows = core::W2ErrorQ::Rows();
        std::size_t records = 0;
        std::uint32_t last = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (i == 0 || rows[i].ERRRECORDNUMBER != last) {
                ++records;
                last = rows[i].ERRRECORDNUMBER;
            }
        const core::W2ErrorQ::Source source = core::W2ErrorQ::Written();
        add_limit_line("Generated From: " + source.file);
        if (!source.definition.empty()) add_limit_line("Report Title: " + source.definition);
        add_limit_line(std::to_string(core::W2ErrorQ::RecordsTested()) + " Record(s) tested");
        add_limit_line(std::to_string(records) + " Record(s) with Error(s)");
        add_limit_line(std::to_string(rows.size()) + " Record(s) found");
    }

    void scan() override {
        bool first = true;
        std::uint32_t last = 0;
        for (const core::W2ErrorQRow& r : core::W2ErrorQ::Rows()) {
            row_ = r;
            const std::string code = r.RECORDINDICATORCODE.clip();
            const std::string shown = core::W2ErrorIdText(r);
            identity_ = code == "RW"                     ? "SSN:  " + shown
                        : (code == "RA" || code == "RE") ? "EIN:  " + shown
                                                         : "";
            record_text_ = "Record Number:  " + std::to_string(r.ERRRECORDNUMBER);
            if (first || r.ERRRECORDNUMBER != last) print("?RECORDBAND");
            fit_error_band();
            print("?ERRORBAND");
            first = false;
            last = r.ERRRECORDNUMBER;
        }
    }

    std::int64_t primary_records() override { return Access_PREmp().Records(); }
    std::string report_title() override { return "Magnetic Media Reporting Errors"; }
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }

  private:
    // The error's band as tall as its wrapped reference and description need.
    void fit_error_band() {
        report::Band* band = report().band("?ERRORBAND");
        if (!band) return;
        report::Mils need = 370;
        for (const char* name : {"?REFERENCE", "?ERRORDESCRIPTION"}) {
            report::Control* c = band->control(name);
            if (!c) continue;
            const std::string text = name[1] == 'R' ? row_.REFERENCE.clip() : row_.ERRORDESCRIPTION.clip();
            const report::WrappedText w =
                report::wrap_text(report::FontFaces::of_this_thread(), text, c->font, c->at.w, 1 << 20);
            need =
                std::max<report::Mils>(need, static_cast<report::Mils>(w.lines.size()) * w.line_height + 60);
        }
        for (const char* name : {"?REFERENCE", "?ERRORDESCRIPTION"})
            if (report::Control* c = band->control(name)) c->at.h = need;
        band->at.h = need + 30;
    }

    core::W2ErrorQRow row_;
    std::string identity_, record_text_;
};

QALPR_WINDOW(PrintW2Errors, Report);

}  // namespace qal::reports::w2
