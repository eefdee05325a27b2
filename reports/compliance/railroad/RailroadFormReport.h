#pragma once
// What the railroad forms share: a report run whose pages carry only the government form, drawn
// whole from a table of its edition (core/DrawnForm.h), with none of the standard header and
// footer, no export rows, and "Nothing to Print..." counted on the company file.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/DrawnForm.h"
#include "core/ReportRun.h"
#include "platform/report/report.h"

namespace qal::reports::compliance::railroad {

using report::Mils;

using core::draw_form;
using core::FormItem;
using core::FormKind;
using core::kFormShade;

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

}  // namespace qal::reports::compliance::railroad
