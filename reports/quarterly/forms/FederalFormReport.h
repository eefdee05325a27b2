#pragma once
// What the federal form printings share: the report run that steps through the saved definitions
// and prints its form once at their end, from the figures the set-ups left; whole pages as detail
// bands, each drawn from a table of the form's page (core/DrawnForm.h).
#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "core/ReportRun.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

inline constexpr report::Mils kFormPageHeight = 10250;
inline constexpr report::Mils kFormPageWidth = 7500;

class FederalFormReport : public core::ReportRun {
  public:
    // form: the form's own name ("Form 941"), the title its preview and print job carry.
    FederalFormReport(std::string procedure, std::string form)
        : ReportRun(std::move(procedure)), form_(std::move(form)) {}

  protected:
    // The form's bands; each is one page.
    virtual void add_pages(report::ReportLayout& l) = 0;
    // Prints the form (the PDF name is set through pdf_name).
    virtual void print_form() = 0;

    report::ReportLayout layout() final;
    void scan() final { print_form(); }
    std::int64_t primary_records() final;
    bool after_definitions() const final { return true; }
    bool definition_landscape() const final { return false; }
    std::int32_t definition_bar_colour() const final { return 0; }
    std::string report_title() override { return form_; }
    // PDFPATH + "\" + name; no e-mail and no PDF unless the previewer asks for them.
    void pdf_name(const std::string& name);

  private:
    std::string form_;
};

// The figures of the blocks the three forms share (FormBlocks.h), bound by BindBlocks: the EIN's
// boxes, the employer, the designee's answer and PIN, and the form's own signer.
struct BlockFigures {
    const std::array<Mark, 5>& pin;
    const std::string& designee_no;  // "X" when the form names no designee
    std::function<Value()> signer_name, signer_title, signer_date, signer_phone;
};
void BindBlocks(report::ReportLayout& l, const BlockFigures& b);

// A page band with its heading drawn.
report::Band& FormPage(report::ReportLayout& l, std::string_view band, std::string_view heading);

}  // namespace qal::reports::quarterly::forms
