#pragma once
// What the three OSHA forms share: their run's settings, the agency's logo picture, the forms'
// PDF names, and a form's items stated once with a table of their places for each paper.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DrawnForm.h"
#include "core/ReportRun.h"
#include "platform/report/band.h"

namespace qal::reports::compliance::eeo {

// A form's run: the form on portrait pages without the definition's bar, no export heading or
// limit lines, nothing to print counted on the employees' history.
class OSHAFormRun : public core::ReportRun {
  public:
    using ReportRun::ReportRun;

  protected:
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    bool export_heading_rows() const override { return false; }
    int exported_limit_lines() const override { return 0; }
    std::int64_t primary_records() override;
};

// The logo, a picture the module writes once per process into a folder of its own ("oshalogo.bmp").
std::string osha_logo_file();
void add_osha_logo(report::Band& band, report::Rect at);
// The folder of report PDFs + "\" + name + ".pdf".
std::string report_pdf_name(std::string_view name);

// An item's place on one paper: a paper's table lists every item of its form, in the form's order,
// each by its control's name, which keeps the two in step.
struct PaperPlace {
    const char* name;
    report::Rect at;
    int size = 0;  // the item's size in points on this paper; 0: the form's own
};

// The form's items at a paper's places, each item's caption, face and picture as the form states
// them once. A place out of step with its item fails the build.
template <std::size_t N>
constexpr std::array<core::FormItem, N> OnPaper(const core::FormItem (&items)[N],
                                                const PaperPlace (&places)[N]) {
    std::array<core::FormItem, N> out{};
    for (std::size_t n = 0; n < N; ++n) {
        const core::FormItem& it = items[n];
        if (std::string_view(it.name ? it.name : it.text) != places[n].name)
            throw "a paper's place is out of step with the form's items";
        out[n] = it;
        out[n].at = places[n].at;
        if (places[n].size != 0) out[n].size = places[n].size;
    }
    return out;
}

}  // namespace qal::reports::compliance::eeo
