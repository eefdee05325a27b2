#pragma once
// What the railroad forms share: a report run whose pages carry only the government form, drawn
// whole from a table of its edition (texts, rules, boxes, shaded boxes, arrows and the figures'
// places), with none of the standard header and footer, no export rows, and "Nothing to Print..."
// counted on the company file. A newer edition of a form is a new table.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/ReportRun.h"
#include "platform/report/report.h"

namespace qal::reports::railroad {

using report::Mils;

enum class FormKind : std::uint8_t {
    Text,    // fixed text, one line
    Bold,    // fixed text in bold
    Wrap,    // fixed text wrapped in its box
    Rule,    // a line from (x, y) over (w, h)
    Box,     // a framed box
    Shade,   // a box filled light grey
    Field,   // a figure: text names the control, picture its picture
    Arrow,   // an arrow pointing right, drawn as lines
    Circle,  // a small circle
};

struct FormItem {
    FormKind kind;
    report::Rect at;
    const char* text = "";
    const char* picture = "";
    int size = 7;  // points
    report::Align align = report::Align::Left;
};

inline constexpr report::Color kFormShade = report::rgb(238, 238, 238);

// Draws the items into the band, moved by (dx, dy); fields print in 8-point Arial.
void draw_form(report::Band& band, std::span<const FormItem> items, Mils dx = 0, Mils dy = 0);

class RailroadFormReport : public core::ReportRun {
  public:
    using ReportRun::ReportRun;

  protected:
    // The form's bands; the layout adds no standard ones.
    virtual void add_form(report::ReportLayout& l) = 0;
    virtual bool landscape() const { return false; }

    report::ReportLayout layout() final;
    std::int64_t primary_records() final;
    bool writes_export() const final { return false; }
    bool definition_landscape() const final { return false; }
    std::int32_t definition_bar_colour() const final { return 0; }
    std::string report_title() override { return procedure(); }
    // PDFPATH + "\" + name; no e-mail and no PDF unless the previewer asks for them.
    void pdf_name(const std::string& name);
    // A control bound to a value.
    void show(std::string_view control, std::function<Value()> value);
};

}  // namespace qal::reports::railroad
