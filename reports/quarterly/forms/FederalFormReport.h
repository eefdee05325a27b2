#pragma once
// What the federal form printings share: the report run that steps through the saved definitions
// and prints its form once at their end, from the figures the set-ups left; whole pages as detail
// bands; labelled amount lines and one-character boxes drawn from tables.
#include <span>
#include <string>

#include "core/ReportRun.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

inline constexpr report::Mils kFormPageHeight = 10250;
inline constexpr report::Mils kFormPageWidth = 7500;

class FederalFormReport : public core::ReportRun {
  public:
    using ReportRun::ReportRun;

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
    std::string report_title() override { return procedure(); }
    // PDFPATH + "\" + name; no e-mail and no PDF unless the previewer asks for them.
    void pdf_name(const std::string& name);
};

// A page band with its heading drawn.
report::Band& FormPage(report::ReportLayout& l, std::string_view band, std::string_view heading);

// A labelled line: its number and text at the left, its field at the right.
struct FormLine {
    const char* number;
    const char* label;
    const char* control;
};
// The lines from top, one every step; the fields take the picture.
void AddFormLines(report::Band& band, std::span<const FormLine> lines, report::Mils top, report::Mils step,
                  const char* picture);
// Boxes of one character each from x, named stem + 1.. (stem "?TAXID" gives "?TAXID1" ...).
void AddCharacterBoxes(report::Band& band, std::string_view stem, int count, report::Mils x, report::Mils y,
                       std::string_view suffix = {});
// The signer's block: name and title on the row at y, date and phone on the next, each captioned
// at its left; answers where the four fields go.
struct SignerPlaces {
    report::Rect name, title, date, phone;
};
SignerPlaces AddSignerCaptions(report::Band& band, report::Mils y);
// A labelled one-character box; the label takes label_width, or else what is left of the line.
void AddMarkBox(report::Band& band, std::string_view control, report::Mils x, report::Mils y,
                std::string_view label, report::Mils label_width = 0);

}  // namespace qal::reports::quarterly::forms
