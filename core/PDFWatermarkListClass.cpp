#include "core/PDFWatermarkListClass.h"

#include <array>
#include <string_view>

#include "core/PDFToolsClass.h"
#include "platform/components/pdf_tools_lib.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::array<std::string_view, 13> kStandardFonts{
    "Courier New Bold",     "Courier New Italic",     "Courier New Bold Italic",     "Helvetica",
    "Helvetica Bold",       "Helvetica Italic",       "Helvetica Bold Italic",       "Times New Roman",
    "Times New Roman Bold", "Times New Roman Italic", "Times New Roman Bold Italic", "Symbol",
    "Zapf Dingbats"};

}  // namespace

std::string PDFWatermarkListClass::FontName(const std::string& font) {
    const std::string f = clip(font);
    if (f.empty() || !is_numeric(f)) return f;
    const long n = static_cast<long>(text_number(f).to_int64());
    if (n >= 1 && n <= static_cast<long>(kStandardFonts.size()))
        return std::string(kStandardFonts[static_cast<std::size_t>(n - 1)]);
    return "Arial";
}

void PDFWatermarkListClass::Place(int number, std::int32_t page) {
    if (number < 1 || number > Count()) return;
    const Definition& d = definitions_[static_cast<std::size_t>(number - 1)];
    if (d.mode != kOnePage) return;
    Definition copy = d;
    copy.page = page;
    placements_.push_back(copy);
}

void PDFWatermarkListClass::ApplyOne(PDFToolsClass& document, const Definition& d) const {
    if (d.mode == kOnePage && d.page == 0) return;
    components::PXCp_WatermarkRecord r;
    r.kind = d.kind;
    r.font = FontName(d.font);
    r.text = d.text.substr(0, 255);
    r.x = d.x;
    r.y = d.y;
    r.font_size = d.font_size;
    r.angle = d.angle;
    r.width = d.width;
    r.height = d.height;
    r.color = d.color;
    r.opacity = d.opacity;
    r.behind = d.behind;
    if (d.mode == kOnePage) {
        const std::int32_t page = d.page == -1 ? document.PageCount() : d.page;
        r.first_page = r.last_page = page - 1;
    }
    (void)document.AddWatermark(r);
}

void PDFWatermarkListClass::Apply(PDFToolsClass& document) const {
    for (const Definition& d : definitions_) ApplyOne(document, d);
    for (const Definition& d : placements_) ApplyOne(document, d);
}

void PDFWatermarkListClass::Dispose() {
    definitions_.clear();
    placements_.clear();
}

}  // namespace qal::core
