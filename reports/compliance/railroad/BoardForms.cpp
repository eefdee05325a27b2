#include "reports/compliance/railroad/BoardForms.h"

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::compliance::railroad {

int BoardFormReport::run() {
    if (prints_full_ssn() && !may_print_full_ssn()) {
        message(
            "This form prints employees' full Social Security numbers, as the Railroad Retirement Board "
            "requires.|Only a user allowed to view confidential information may print it.",
            "Confidential Information", Icon::Exclamation);
        framework::global_response() = framework::RequestCancelled;
        return framework::RequestCancelled;
    }
    return ReportRun::run();
}

void BoardFormReport::scan() {
    if (const std::string_view type = made_for(); !type.empty() && PRLIM.REPORTTYPE.clip() != type) {
        message("Report \"" + PRLIM.ReportTitle.clip() + "\" is not a definition of this form.",
                "Wrong Report Type", Icon::Exclamation);
        return;
    }
    print_form();
}

void add_board_columns(report::Band& band, std::span<const BoardColumn> columns, Mils top, Mils rrb_y,
                       Mils rows_end) {
    const Mils left = columns.front().x;
    const Mils right = columns.back().x + columns.back().w;
    band.box("?COLUMNS:FRAME", {left, top, right - left, rows_end - top}, report::kBlack);
    band.box("?RRBROW", {left, rrb_y, right - left, 150}, report::kBlack, kFormShade);
    band.string("?RRBROW:LABEL", {left - 560, rrb_y - 40, 540, 100}, "For RRB").with_font({"Arial", 5});
    band.string("?RRBROW:LABEL2", {left - 560, rrb_y + 60, 540, 100}, "Use Only").with_font({"Arial", 5});
    int n = 0;
    for (const BoardColumn& c : columns) {
        const std::string id = std::to_string(++n);
        if (c.x > left) band.line("?COLUMN" + id + ":RULE", {c.x, top, 0, rows_end - top});
        for (int line = 0; line < 5 && c.heading[line]; ++line)
            band.string("?COLUMN" + id + ":" + std::to_string(line),
                        {c.x + 20, top + 20 + line * 110, c.w - 40, 110}, c.heading[line])
                .with_font({"Arial", 6});
        band.string("?COLUMN" + id + ":RRB", {c.x, rrb_y + 20, c.w, 110}, c.rrb)
            .with_font({"Arial", 5})
            .aligned(report::Align::Center);
    }
    band.line("?ROWS:TOP", {left, rrb_y + 150, right - left, 0});
}

}  // namespace qal::reports::compliance::railroad
