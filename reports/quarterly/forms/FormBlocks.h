#pragma once
// The blocks Forms 940, 941 and 944 share, each stated once and drawn where a form has it: a block's
// places are from its own top, which the form gives as the FormPlace's dy. The three forms are set
// in Arial 8 throughout.
#include <span>
#include <string_view>

#include "core/DrawnForm.h"

namespace qal::reports::quarterly::forms {

inline constexpr core::FormFont kFederalFormFace{"Arial", 8};

namespace blocks {

using core::form_box;
using core::form_field;
using core::form_text;
using core::FormItem;
using report::Align;
inline constexpr core::FormFont kFace = kFederalFormFace;

// The EIN's caption, then its nine boxes (a page that repeats the EIN without a caption draws
// from the second item on); top: the boxes' top.
inline constexpr FormItem kEin[] = {
    form_text("?EIN:LABEL", {100, 20, 1900, 170}, "Employer identification number (EIN)", kFace),
    form_box("?TAXID1:BOX", {2100, 0, 180, 200}),
    form_field("?TAXID1", {2100, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID2:BOX", {2300, 0, 180, 200}),
    form_field("?TAXID2", {2300, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID3:BOX", {2500, 0, 180, 200}),
    form_field("?TAXID3", {2500, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID4:BOX", {2700, 0, 180, 200}),
    form_field("?TAXID4", {2700, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID5:BOX", {2900, 0, 180, 200}),
    form_field("?TAXID5", {2900, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID6:BOX", {3100, 0, 180, 200}),
    form_field("?TAXID6", {3100, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID7:BOX", {3300, 0, 180, 200}),
    form_field("?TAXID7", {3300, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID8:BOX", {3500, 0, 180, 200}),
    form_field("?TAXID8", {3500, 10, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?TAXID9:BOX", {3700, 0, 180, 200}),
    form_field("?TAXID9", {3700, 10, 180, 180}, "@s1", kFace, Align::Center),
};

// The employer's name, trade name, address and city, state and ZIP; the city line's caption is the
// form's own. Top: the name's line.
inline constexpr FormItem kEmployer[] = {
    form_field("?MODCOMPANYNAME", {1700, 0, 3500, 170}, "@s40", kFace),
    form_field("?MODTRADENAME", {1700, 200, 3500, 170}, "@s40", kFace),
    form_field("?MODADDRESS", {1700, 400, 3000, 170}, "@s50", kFace),
    form_field("?MODADDRESS2", {4800, 400, 2500, 170}, "@s50", kFace),
    form_field("?MODCITY", {1700, 600, 2500, 170}, "@s30", kFace),
    form_field("?MODSTATE", {4300, 600, 300, 170}, "@s2", kFace),
    form_field("?MODZIP", {4700, 600, 1000, 170}, "@s10", kFace),
    form_text("?NAME:LABEL", {100, 0, 1500, 170}, "Name (not your trade name)", kFace),
    form_text("?TRADE:LABEL", {100, 200, 1500, 170}, "Trade name (if any)", kFace),
    form_text("?ADDRESS:LABEL", {100, 400, 1500, 170}, "Address", kFace),
};
// The third-party designee's answer: Yes's box; the form's own captions with No's box and the
// designee's lines (kDesigneeWithPhone on Forms 940 and 941, kDesigneeNameOnly on Form 944); then the
// designee's PIN in five boxes. Top: Yes's line.
inline constexpr FormItem kDesigneeYes[] = {
    form_box("?THIRDPARTYYES:BOX", {200, 0, 160, 160}),
    form_field("?THIRDPARTYYES", {200, 0, 160, 160}, "@s1", kFace, Align::Center),
};
inline constexpr FormItem kDesigneeWithPhone[] = {
    form_text("?THIRDPARTYYES:LABEL", {420, 0, 6000, 170}, "Yes. Designee's name and phone number", kFace),
    form_box("?DESIGNEENO:BOX", {200, 250, 160, 160}),
    form_field("?DESIGNEENO", {200, 250, 160, 160}, "@s1", kFace, Align::Center),
    form_text("?DESIGNEENO:LABEL", {420, 250, 1000, 170}, "No.", kFace),
    form_field("?DESIGNEENAME", {3200, 0, 2500, 170}, "@s50", kFace),
    form_field("?DESIGNEEPHONE", {5800, 0, 1500, 170}, "@s14", kFace),
};
inline constexpr FormItem kDesigneeNameOnly[] = {
    form_text("?THIRDPARTYYES:LABEL", {420, 0, 6000, 170}, "Yes. Designee's name", kFace),
    form_box("?DESIGNEENO:BOX", {200, 250, 160, 160}),
    form_field("?DESIGNEENO", {200, 250, 160, 160}, "@s1", kFace, Align::Center),
    form_text("?DESIGNEENO:LABEL", {420, 250, 1000, 170}, "No.", kFace),
    form_field("?DESIGNEENAME", {2500, 0, 3000, 170}, "@s50", kFace),
};
inline constexpr FormItem kDesigneePin[] = {
    form_text("?DP:LABEL", {1500, 250, 1600, 170}, "Personal Identification Number", kFace),
    form_box("?DP1:BOX", {3200, 230, 180, 200}),
    form_field("?DP1", {3200, 240, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?DP2:BOX", {3400, 230, 180, 200}),
    form_field("?DP2", {3400, 240, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?DP3:BOX", {3600, 230, 180, 200}),
    form_field("?DP3", {3600, 240, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?DP4:BOX", {3800, 230, 180, 200}),
    form_field("?DP4", {3800, 240, 180, 180}, "@s1", kFace, Align::Center),
    form_box("?DP5:BOX", {4000, 230, 180, 200}),
    form_field("?DP5", {4000, 240, 180, 180}, "@s1", kFace, Align::Center),
};

// The signer's name, title, date and daytime phone. Top: the name's line.
inline constexpr FormItem kSigner[] = {
    form_text("?SIGNER:NAMELABEL", {200, 0, 1300, 170}, "Print your name here", kFace),
    form_text("?SIGNER:TITLELABEL", {4300, 0, 1200, 170}, "Print your title here", kFace),
    form_text("?SIGNER:DATELABEL", {200, 250, 1300, 170}, "Date", kFace),
    form_text("?SIGNER:PHONELABEL", {4300, 250, 1200, 170}, "Best daytime phone", kFace),
    form_field("?SIGNER:NAME", {1550, 0, 2650, 170}, "@s100", kFace),
    form_field("?SIGNER:TITLE", {5550, 0, 1850, 170}, "@s100", kFace),
    form_field("?SIGNER:DATE", {1550, 250, 1500, 170}, "@d1b", kFace),
    form_field("?SIGNER:PHONE", {5550, 250, 1500, 170}, "@s20", kFace),
};

}  // namespace blocks

// A table drawn at its place on a page: a shared block at its top (dy), or a form's own items at 0;
// the suffix tells a block's second copy on a form apart.
struct PlacedItems {
    constexpr PlacedItems(std::span<const core::FormItem> items, core::Mils dy = 0,
                          std::string_view suffix = {})
        : items(items), place{0, dy, 1.0, 1.0, suffix} {}
    std::span<const core::FormItem> items;
    core::FormPlace place;
};

// A form's own items from the one named first up to the one named last, not including it (nullptr:
// the table's start, its end): the page's table cut where a block goes between, so that the page is
// drawn in the order its table gives.
constexpr std::span<const core::FormItem> Between(std::span<const core::FormItem> table, const char* first,
                                                  const char* last) {
    const auto at = [table](const char* name, std::size_t none) {
        if (!name) return none;
        for (std::size_t n = 0; n < table.size(); ++n) {
            const core::FormItem& it = table[n];
            if (std::string_view(it.name ? it.name : it.text) == name) return n;
        }
        throw "no item of that name";  // a constant expression that names a missing item fails to build
    };
    const std::size_t from = at(first, 0), to = at(last, table.size());
    return table.subspan(from, to - from);
}

// Draws each table at its place, in order.
inline void DrawPlaced(report::Band& band, std::span<const PlacedItems> parts) {
    for (const PlacedItems& p : parts) core::draw_form(band, p.items, p.place);
}

}  // namespace qal::reports::quarterly::forms
