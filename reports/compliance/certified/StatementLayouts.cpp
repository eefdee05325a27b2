// The pages of the statement of compliance forms: each form's blocks laid out down the page's
// columns by a builder of its own, over the parts the forms share.
#include <algorithm>
#include <functional>

#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/UserFile.h"
#include "platform/report/font_faces.h"
#include "platform/report/text_wrap.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/Statements.h"

namespace qal::reports::compliance::certified {

namespace {

using report::Align;
using report::Font;
using report::Mils;

constexpr const char* kParagraph2 =
    "     (2) That any payrolls otherwise under this contract required to be submitted for the above period "
    "are correct and complete; that the wage rates for laborers or mechanics contained therein are not less "
    "than the applicable wage rates contained in any wage determination incorporated into the contract; that "
    "the classifications set forth therein for each laborer or mechanic conform with the work he performed.";
constexpr const char* kParagraph3 =
    "     (3) That any apprentices employed in the above period are duly registered in a bona fide "
    "apprenticeship program registered with a State apprenticeship agency recognized by the Bureau of "
    "Apprenticeship and Training, United States Department of Labor, or if no such recognized agency exists "
    "in a State, are registered with the Bureau of Apprenticeship and Training, United States Department of "
    "Labor.";
constexpr const char* kParagraph4a =
    "in addition to the basic hourly wage rates paid to each laborer or mechanic listed in the above "
    "referenced payroll, payments of fringe benefits as listed in the contract have been or will be made to "
    "appropriate programs for the benefit of such employees, except as noted in section 4(c) below.";
constexpr const char* kParagraph4b =
    "Each laborer or mechanic listed in the above referenced payroll has been paid, as indicated on the "
    "payroll, an amount not less than the sum of the applicable basic hourly wage rate plus the amount of "
    "the required fringe benefits as listed in the contract, except as noted in section 4(c) below.";

constexpr const char* kFinePrint =
    "The public reporting burden for this collection of information is estimated to average 16 minutes per "
    "response, including the time for reviewing instructions, searching existing data sources, gathering and "
    "maintaining the data needed, and completing and reviewing the collection of information. Send comments "
    "regarding this burden estimate or any other aspect of this collection of information, including "
    "suggestions for reducing the burden, to the Department of Defense. Respondents should be aware that "
    "notwithstanding any other provision of law, no person shall be subject to any penalty for failing to "
    "comply with a collection of information if it does not display a currently valid OMB control number.";

// Paragraphs (2) and (3) and the fringe paragraphs of the traditional statement in its own words.
constexpr const char* kTraditionalParagraphs[] = {
    "(2)  That any payrolls otherwise under this contract required to be submitted for the above period are "
    "correct and complete; that the wage rates for laborers or mechanics contained therein are not less than "
    "the applicable wage rates contained in any wage determination incorporated into the contract; that the "
    "classifications set forth therein for each laborer or mechanic conform with the work he performed.",
    "(3)  That any apprentices employed in the above period are duly registered in a bona fide "
    "apprenticeship program registered with a State apprenticeship agency recognized by the Bureau of "
    "Apprenticeship and Training, United States Department of Labor, or if no such recognized agency exists "
    "in a State, are registered with the Bureau of Apprenticeship and Training, United States Department of "
    "Labor.",
};
constexpr const char* kTraditionalFringeA =
    "In addition to the basic hourly wage rates paid to each laborer or mechanic listed in the above "
    "referenced payroll, payments of fringe benefits as listed in the contract have been or will be made to "
    "appropriate programs for the benefit of such employees, except as noted in Section 4(c) below.";
constexpr const char* kTraditionalFringeB =
    "Each laborer or mechanic listed in the above referenced payroll has been paid, as indicated on the "
    "payroll, an amount not less than the sum of the applicable basic hourly wage rate plus the amount of "
    "the required fringe benefits as listed in the contract, except as noted in Section 4(c) below.";

constexpr const char* kTraditionalWarning[] = {
    "THE WILLFUL FALSIFICATION OF ANY OF THE ABOVE STATEMENTS",
    "MAY SUBJECT THE CONTRACTOR OR SUBCONTRACTOR TO CIVIL OR",
    "CRIMINAL PROSECUTION. SEE SECTION 1001 OF TITLE 18 AND",
    "SECTION 3729 OF TITLE 31 OF THE UNITED STATES CODE.",
};
constexpr const char* kWh347Warning =
    "THE WILLFUL FALSIFICATION OF ANY OF THE ABOVE STATEMENTS MAY SUBJECT THE CONTRACTOR OR SUBCONTRACTOR TO "
    "CIVIL OR CRIMINAL PROSECUTION. SEE SECTION 1001 OF TITLE 18 AND SECTION 231 OF TITLE 31 OF THE UNITED "
    "STATES CODE.";
constexpr const char* kFloridaWarning[] = {
    "THE WILLFUL FALSIFICATION OF ANY OF THE ABOVE",
    "STATEMENTS MAY SUBJECT THE CONTRACTOR OR",
    "SUBCONTRACTOR TO CIVIL OR CRIMINAL PROSECUTION.",
    "SEE SECTION 1001 OF TITLE 18 AND SECTION 231 OF",
    "TITLE 31 OF THE UNITED STATES CODE.",
};

constexpr const char* kWithholdingLabels[2][3] = {
    {"FEDERAL WH", "FICA WH", "STATE WH"},
    {"Federal Withholding", "FICA Withholding", "State Withholding"},
};

// The room the remarks take: the job's 300 characters and a no-work week's note before them.
const std::string kLongestRemarks = "NO WORK PERFORMED.\r\n\r\n" + std::string(300, 'N');

const Font kSheetFont{"Arial", 8};
const Font kBold{"Arial", 8, report::kBlack, report::FONT_BOLD};
const Font kSmall{"Arial", 6};
const Font kSmallBold{"Arial", 6, report::kBlack, report::FONT_BOLD};
const Font kHeading{"Arial", 10, report::kBlack, report::FONT_BOLD};
const Font kFloridaFont{"Arial", 7};

std::string ordinal_day(Day d) {
    const std::string words = day_in_words(d);
    return words.substr(0, words.find(' '));
}
std::string month_name(Day d) {
    const std::string words = day_in_words(d);
    const std::size_t of = words.find(" day of ") + 8;
    return words.substr(of, words.find(',', of) - of);
}

}  // namespace

// The blocks of a statement page stacked down its columns, each as tall as its text needs in the
// page's fonts; a block that would pass the foot of its column moves whole to the next one.
class StatementSheet::Flow {
  public:
    // user: the user's report font the page will print in (blank name, size 0: the page's own).
    Flow(report::Band& b, report::Rect area, int columns, const Font& user)
        : b_(b),
          area_(area),
          columns_(std::max(columns, 1)),
          width_((area.w - (columns_ - 1) * kGap) / columns_),
          user_(user) {}
    static constexpr Mils kGap = 300;

    Mils x() const { return column_ * (width_ + kGap); }
    Mils w() const { return width_; }
    Mils y = 0;
    report::Band& band() { return b_; }

    template <class Place>
    void block(Place&& place) {
        const std::size_t first = b_.controls.size();
        const Mils top = y;
        place();
        if (y > area_.h && column_ + 1 < columns_ && top > 0) {
            for (std::size_t n = first; n < b_.controls.size(); ++n) {
                b_.controls[n].at.x += width_ + kGap;
                b_.controls[n].at.y -= top;
            }
            ++column_;
            y -= top;
        }
    }
    void next_column() {
        if (column_ + 1 >= columns_) return;
        ++column_;
        y = 0;
    }

    // The height a text takes wrapped in a width, in a font as it will print (measured in the
    // user's report font when the page takes it, so that a larger one still fits).
    Mils height(std::string_view text, const Font& font, Mils width) const {
        const report::WrappedText t =
            report::wrap_text(report::FontFaces::of_this_thread(), text, as_printed(font), width, 1 << 24);
        return static_cast<Mils>(std::max<std::size_t>(t.lines.size(), 1)) * t.line_height + 20;
    }
    Mils width(std::string_view text, const Font& font) const {
        return static_cast<Mils>(
            report::FontFaces::width_utf8(report::FontFaces::of_this_thread().get(as_printed(font)), text));
    }
    Mils line(const Font& font) const { return height("X", font, 10000); }
    // A blank to write on: as many underscores as fill a width.
    std::string blank(Mils w, const Font& font) const {
        const double one =
            report::FontFaces::width_utf8(report::FontFaces::of_this_thread().get(as_printed(font)), "_");
        return std::string(one > 0 ? static_cast<std::size_t>(w / one) : 0, '_');
    }

    // A fixed text on its own lines, wrapped in the column (or from dx on).
    report::Control& text(std::string_view name, std::string_view text, const Font& font = kSheetFont,
                          Mils dx = 0, Align align = Align::Left) {
        const Mils h = height(text, font, w() - dx);
        report::Control& c = b_.string(name, {x() + dx, y, w() - dx, h}, text).with_font(font).wrapped();
        c.align = align;
        y += h;
        return c;
    }
    // A variable text wrapped in the column, given the room of the longest text it is laid out for.
    report::Control& wrapped(std::string_view name, std::function<Value()> use, std::string_view longest,
                             const Font& font = kSheetFont, Mils dx = 0) {
        const Mils h = height(longest, font, w() - dx);
        report::Control& c =
            b_.field(name, {x() + dx, y, w() - dx, h}, "", std::move(use)).with_font(font).wrapped();
        y += h;
        return c;
    }
    // A field on the current line; the line is not ended.
    report::Control& field(std::string_view name, Mils dx, Mils fw, std::string_view picture,
                           std::function<Value()> use, const Font& font = kSheetFont) {
        return b_.field(name, {x() + dx, y, fw, line(font)}, picture, std::move(use)).with_font(font);
    }
    // A fixed line whose runs of underscores are blanks: each blank is a drawn line with its
    // value centred on it, the words between them where the line has them.
    void over_blanks(std::string_view name, std::string_view text, std::vector<std::function<Value()>> values,
                     const Font& font = kFloridaFont) {
        const Mils h = line(font);
        const auto baseline =
            static_cast<Mils>(report::FontFaces::of_this_thread().get(as_printed(font)).ascent);
        std::size_t value = 0, words = 0, at = 0;
        while (at < text.size()) {
            const bool blank = text[at] == '_';
            const std::size_t end =
                std::min(blank ? text.find_first_not_of('_', at) : text.find('_', at), text.size());
            const Mils left = width(text.substr(0, at), font), run = width(text.substr(at, end - at), font);
            if (!blank) {
                const std::string part_name =
                    words++ == 0 ? std::string(name) : std::string(name) + ":" + std::to_string(words);
                b_.string(part_name, {x() + left, y, run + 20, h}, text.substr(at, end - at)).with_font(font);
            } else {
                b_.line(std::string(name) + "LINE" + std::to_string(value + 1),
                        {x() + left, y + baseline + 15, run, 0});
                if (value < values.size())
                    b_.field(std::string(name) + "VALUE" + std::to_string(value + 1),
                             {x() + left, y - 40, run, h}, "", std::move(values[value]))
                        .with_font(font)
                        .aligned(Align::Center);
                ++value;
            }
            at = end;
        }
        y += h;
    }
    // A caption under the line before, small, from dx on.
    void caption(std::string_view name, std::string_view text, Mils dx = 0) {
        b_.string(name, {x() + dx, y - 30, w() - dx, line(kSmall)}, text).with_font(kSmall);
        y += line(kSmall) - 30;
    }
    // A frame around the part of the column from top down to here.
    void frame(std::string_view name, Mils top, Mils dx = 0, Mils fw = 0) {
        b_.box(name, {x() + dx, top, fw ? fw : w() - dx, y - top}, report::kBlack);
    }

  private:
    // As core's report run gives the user's font to every control.
    Font as_printed(Font f) const {
        if (!user_.name.empty()) f.name = user_.name;
        if (user_.size != 0 && f.size == 8) f.size = user_.size;
        return f;
    }
    report::Band& b_;
    report::Rect area_;
    int columns_;
    Mils width_;
    Font user_;
    int column_ = 0;
};

// The signed-in user's report font as the run will apply it (a name other than blank or "Arial
// Narrow", a size other than 0 or 8); none for DD Form 879 on its own, which keeps its fonts.
report::Font StatementSheet::user_font() const {
    Font font{"", 0};
    if (on_its_own_ && page_->layout == StatementLayout::Dd879) return font;
    const UserFileRecord saved = USR;
    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign) {
        const std::string name = USR.ReportFontName.clip();
        if (!name.empty() && upper(name) != "ARIAL NARROW") font.name = name;
        if (USR.ReportFontSize != 0 && USR.ReportFontSize != 8) font.size = USR.ReportFontSize;
    }
    USR = saved;
    return font;
}

void StatementSheet::add_band(report::Band& b) {
    b.font = kSheetFont;
    // A layout of two halves keeps them on a portrait page too; the others take two columns on
    // a landscape page, so that nothing reaches past its foot.
    const bool halves = page_->layout != StatementLayout::Dd879 && page_->layout != StatementLayout::Plain;
    Flow f(b, area_, halves || area_.w > area_.h ? 2 : 1, user_font());
    switch (page_->layout) {
        case StatementLayout::Dd879:
            lay_out_879(f);
            break;
        case StatementLayout::Traditional:
            lay_out_traditional(f);
            break;
        case StatementLayout::Wh347:
            lay_out_347(f);
            break;
        case StatementLayout::Florida:
            lay_out_florida(f);
            break;
        case StatementLayout::Plain:
            lay_out_plain(f);
            break;
    }
}

// The week's withholdings, then its deduction lines, in columns side by side: column_ends the
// last line of each column (the withholdings head the first).
void StatementSheet::withholdings(Flow& f, std::initializer_list<std::size_t> column_ends, bool long_labels) {
    f.block([&] {
        const Mils row = f.line(kSheetFont);
        const Mils columns = static_cast<Mils>(column_ends.size());
        const Mils cw = f.w() / columns;
        const Mils amount_w = std::min<Mils>(1000, cw / 3);
        const Mils top = f.y;
        Mils deepest = top;
        std::size_t line = 0;
        Mils col = 0;
        const std::function<Value()> taxes[3] = {[this] { return Value(fed_); },
                                                 [this] { return Value(fica_); },
                                                 [this] { return Value(state_); }};
        const char* tax_names[3] = {"?SCQ:FED", "?SCQ:FICA", "?SCQ:STATE"};
        for (const std::size_t end : column_ends) {
            Mils y = top;
            const Mils x = f.x() + col * cw;
            if (col == 0)
                for (int t = 0; t < 3; ++t, y += row) {
                    f.band().string(std::string("?WITHHOLDING") + std::to_string(t + 1),
                                    {x, y, cw - amount_w - 100, row},
                                    kWithholdingLabels[long_labels ? 1 : 0][t]);
                    f.band()
                        .field(tax_names[t], {x + cw - amount_w - 100, y, amount_w, row}, "@n-12.2", taxes[t])
                        .aligned(Align::Right);
                }
            for (; line < end && line < page_->lines; ++line, y += row) {
                const std::size_t n = line;
                std::string blank = f.blank(cw - amount_w - 100, kSheetFont);
                if (blank.size() > blank_.size()) blank = blank_;
                f.band().field(
                    "?DEDUCTION" + std::to_string(n + 1), {x, y, cw - amount_w - 100, row}, "@s40",
                    [this, n, blank] {
                        return Value(n < lines_.size() && !lines_[n].text.empty() ? lines_[n].text : blank);
                    });
                f.band()
                    .field("?AMOUNT" + std::to_string(n + 1), {x + cw - amount_w - 100, y, amount_w, row},
                           "@n-12.2b",
                           [this, n] { return Value(n < lines_.size() ? lines_[n].amount : Decimal()); })
                    .aligned(Align::Right);
            }
            deepest = std::max(deepest, y);
            ++col;
        }
        f.y = deepest + 60;
    });
}

// "(4) That:" and the two fringe paragraphs, each with its mark in a box (or over "___").
void StatementSheet::fringe_paragraphs(Flow& f, bool boxed, bool split) {
    const auto mark = [&f, boxed](const char* name, bool (*on)()) {
        const Mils row = f.line(kSheetFont);
        // The mark stands in its box or on its line, never over a text.
        if (boxed)
            f.band().box(std::string(name) + "BOX", {f.x() + 60, f.y, 220, row}, report::kBlack);
        else
            f.band().line(std::string(name) + "LINE", {f.x() + 110, f.y + row - 10, 200, 0});
        f.band()
            .field(name, {f.x() + 60, f.y, boxed ? 220 : 300, row}, "",
                   [on] { return Value(std::string(on() ? "X" : "")); })
            .aligned(Align::Center);
    };
    const bool wh347 = page_->layout == StatementLayout::Wh347 || page_->layout == StatementLayout::Florida;
    f.block([&] { f.text("?PARAGRAPH4", wh347 ? "(4) That " : "(4) That:"); });
    f.block([&] {
        mark("?PROGYES", [] { return JCH.FringesToPlans == 1; });
        f.text("?PARAGRAPH4AHEAD", "(a) WHERE FRINGE BENEFITS ARE PAID TO APPROVED PLANS, FUNDS, OR PROGRAMS",
               kBold, 400);
        f.text("?PARAGRAPH4A", kParagraph4a, kSheetFont, 400);
        f.y += 60;
    });
    if (split) f.next_column();
    f.block([&] {
        mark("?CASHYES", [] { return JCH.FringesInCash == 1; });
        f.text("?PARAGRAPH4BHEAD", "(b) WHERE FRINGE BENEFITS ARE PAID IN CASH", kBold, 400);
        f.text("?PARAGRAPH4B", kParagraph4b, kSheetFont, 400);
        f.y += 60;
    });
}

// "(c) EXCEPTIONS" and the form's rows of exception crafts beside their explanations, in one or
// two column pairs; a ruled table draws its frame and a line under every row.
void StatementSheet::exceptions(Flow& f, const char* craft_head, std::size_t pairs, bool ruled) {
    f.block([&] {
        f.text("?EXCEPTIONSHEAD", "(c) EXCEPTIONS", kBold);
        const Mils row = f.line(kSheetFont) + (ruled ? 30 : 0);
        const Mils pair_w = f.w() / static_cast<Mils>(pairs);
        const Mils craft_w = std::max(pair_w * 2 / 5, f.width(craft_head, kBold) + 120);
        const std::size_t rows = page_->exceptions / pairs;
        const Mils top = f.y;
        const bool blanks = page_->layout == StatementLayout::Traditional;
        const std::size_t shown = page_->layout == StatementLayout::Dd879 || blanks ? 30 : 40;
        for (std::size_t p = 0; p < pairs; ++p) {
            const Mils x = f.x() + static_cast<Mils>(p) * pair_w;
            f.band()
                .string(p ? "?EXCEPTIONCRAFTHEAD2" : "?EXCEPTIONCRAFTHEAD", {x + 40, top, craft_w - 80, row},
                        craft_head)
                .with_font(kBold);
            f.band()
                .string(p ? "?EXCEPTIONEXPLANATIONHEAD2" : "?EXCEPTIONEXPLANATIONHEAD",
                        {x + craft_w + 40, top, pair_w - craft_w - 80, row}, "EXPLANATION")
                .with_font(kBold);
            for (std::size_t r = 0; r < rows; ++r) {
                const std::size_t n = p * rows + r;
                const Mils y = top + static_cast<Mils>(r + 1) * row;
                const auto shown_text = [blanks, shown](const std::string& v, const std::string& blank) {
                    return Value(blanks && v.empty() ? blank : v.substr(0, shown));
                };
                f.band().field("?CRAFT" + std::to_string(n + 1), {x + 40, y, craft_w - 80, row}, "@s40",
                               [this, n, shown_text, blank = f.blank(craft_w - 80, kSheetFont)] {
                                   return shown_text(crafts_[n], blank);
                               });
                f.band().field("?EXPCRAFT" + std::to_string(n + 1),
                               {x + craft_w + 40, y, pair_w - craft_w - 80, row}, "@s40",
                               [this, n, shown_text, blank = f.blank(pair_w - craft_w - 80, kSheetFont)] {
                                   return shown_text(explanations_[n], blank);
                               });
                if (ruled) f.band().line("?EXCEPTIONRULE" + std::to_string(n + 1), {x, y, pair_w, 0});
            }
            if (ruled) {
                f.band().box(p ? "?EXCEPTIONTABLE2" : "?EXCEPTIONTABLE",
                             {x, top, pair_w, static_cast<Mils>(rows + 1) * row}, report::kBlack);
                f.band().line(p ? "?EXCEPTIONDIVIDER2" : "?EXCEPTIONDIVIDER",
                              {x + craft_w, top, 0, static_cast<Mils>(rows + 1) * row});
            }
        }
        f.y = top + static_cast<Mils>(rows + 1) * row + 60;
    });
}

// The signature: the job's picture or typed signature beside "SIGNATURE" (in box 8 of DD Form
// 879, above the "(Signature)" line of the traditional statement).
void StatementSheet::signature_area(Flow& f, Mils dx, Mils h) {
    const Mils row = f.line(kSheetFont);
    const Mils sw = f.w() - dx - 40;
    if (page_->signature)
        f.band().image(page_->signature, {f.x() + dx, f.y, sw, h}, "").fitted().aligned(Align::Center);
    f.band().field(page_->signature_text, {f.x() + dx, f.y + h - row - 20, sw, row}, "@s50",
                   [this] { return Value(signature_text_); });
}

void StatementSheet::submitter_and_paragraph1(Flow& f) {
    f.wrapped(
        "?SUBMITTERLINE", [this] { return Value(submitter_line_); }, std::string(120, 'W'));
    f.wrapped(
        "?PARAGRAPH1", [this] { return Value(paragraph1_); },
        longest_statement_paragraph(*page_, on_its_own_));
}

void StatementSheet::paragraphs_2_and_3(Flow& f) {
    f.block([&] {
        f.text("?PARAGRAPH2AND3", std::string(kParagraph2) + "   \r\n\r\n" + kParagraph3);
        f.y += 40;
    });
}

void StatementSheet::remarks(Flow& f) {
    f.block([&] {
        f.text("?REMARKSHEAD", "REMARKS:", kBold);
        f.wrapped(
            "?REMARKS", [this] { return Value(remarks_); }, kLongestRemarks);
        f.y += 60;
    });
}

void StatementSheet::lay_out_879(Flow& f) {
    const Mils row = f.line(kSheetFont), small = f.line(kSmall);
    f.block([&] {
        f.band()
            .string("?FORMAPPROVED", {f.x() + f.w() - 1800, f.y, 1800, small}, "Form Approved")
            .with_font(kSmall)
            .aligned(Align::Right);
        f.band()
            .string("?OMBNUMBER", {f.x() + f.w() - 1800, f.y + small, 1800, small}, "OMB No 1215-0149")
            .with_font(kSmall)
            .aligned(Align::Right);
        f.band()
            .string("?OMBEXPIRES", {f.x() + f.w() - 1800, f.y + 2 * small, 1800, small},
                    "Expires June 30, 2000")
            .with_font(kSmall)
            .aligned(Align::Right);
        f.band()
            .string("?STATEMENTTITLE", {f.x(), f.y + small / 2, f.w(), f.line(kHeading)}, page_->title)
            .with_font(kHeading)
            .aligned(Align::Center);
        f.y += 3 * small + 40;
    });
    f.block([&] {
        f.text("?FINEPRINT", kFinePrint, kSmall);
        f.text("?DONOTRETURN",
               "PLEASE DO NOT RETURN YOUR COMPLETED FORM TO THE ABOVE ORGANIZATION. RETURN THE COMPLETED "
               "FORM TO THE "
               "CONTRACTING OFFICER.",
               Font{"Arial", 6, report::kBlack, report::FONT_BOLD});
        f.y += 40;
    });
    // The numbered boxes, framed side by side: a caption above, the value below.
    f.block([&] {
        struct Box {
            const char* name;
            const char* caption;
            int share;  // of 20
            const char* picture;
            std::function<Value()> use;
        };
        const Box boxes[] = {
            {"?LOC:PAYROLLNUMBER", "1. Payroll Number", 3, "@s6",
             [this] { return Value(payroll_number_ ? std::to_string(*payroll_number_) : std::string()); }},
            {"?MOD:PAYMENTDATE", "2. Payroll Payment Date", 4, "@s10",
             [] {
                 const Day d = CertifiedModule().PAYMENTDATE;
                 return Value(d ? trim(format_date(d, "@d1")) : std::string());
             }},
            {"?JCH:CONTRACTNO", "3. Contract Number", 5, "@s30", [] { return Value(JCH.CONTRACTNO.clip()); }},
            {"?STATEMENTDATE", "4. Date", 3, "@s10",
             [this] { return Value(date_ ? trim(format_date(date_, "@d1")) : std::string()); }},
            {"?JCH:WAGEDECISIONNO", "5. Wage Decision Number", 5, "@s30",
             [] { return Value(JCH.WAGEDECISIONNO.clip()); }},
        };
        const Mils top = f.y, h = small + row + 60;
        Mils x = 0;
        for (const Box& box : boxes) {
            const Mils bw = f.w() * box.share / 20;
            f.band().box(std::string(box.name) + "BOX", {f.x() + x, top, bw, h}, report::kBlack);
            f.band()
                .string(std::string(box.name) + "CAPTION", {f.x() + x + 40, top + 20, bw - 80, small},
                        box.caption)
                .with_font(kSmall);
            f.band().field(box.name, {f.x() + x + 40, top + small + 30, bw - 80, row}, box.picture, box.use);
            x += bw;
        }
        f.y = top + h + 60;
    });
    f.block([&] { submitter_and_paragraph1(f); });
    withholdings(f, {4, 11, 17}, false);
    f.block([&] {
        f.text("?PARAGRAPH2", kParagraph2);
        f.y += 40;
        f.text("?PARAGRAPH3", kParagraph3);
        f.y += 40;
    });
    fringe_paragraphs(f, true, false);
    exceptions(f, "EXCEPTION (Craft)", 2, false);
    f.block([&] {
        const Mils top = f.y;
        f.band().string("?REMARKSHEAD", {f.x() + 40, f.y + 20, 1500, small}, "5. REMARKS").with_font(kSmall);
        f.y += small + 20;
        f.wrapped(
            "?REMARKS", [this] { return Value(remarks_); }, kLongestRemarks, kSheetFont, 40);
        f.frame("?REMARKSBOX", top);
        // 6. NAME, 7. TITLE and 8. SIGNATURE, framed.
        const Mils boxes_top = f.y, h = small + 460;
        const Mils third = f.w() / 3;
        const char* captions[] = {"6. NAME", "7. TITLE", "8. SIGNATURE"};
        for (int n = 0; n < 3; ++n) {
            f.band().box(std::string("?SIGNATORYBOX") + std::to_string(n + 6),
                         {f.x() + n * third, boxes_top, third, h}, report::kBlack);
            f.band()
                .string(std::string("?SIGNATORYCAPTION") + std::to_string(n + 6),
                        {f.x() + n * third + 40, boxes_top + 20, third - 80, small}, captions[n])
                .with_font(kSmall);
        }
        f.band().field("?JCH:SUBMITTERNAME", {f.x() + 40, boxes_top + small + 100, third - 80, row}, "@s40",
                       [] { return Value(JCH.SUBMITTERNAME.clip()); });
        f.band().field("?JCH:SUBMITTERTITLE", {f.x() + third + 40, boxes_top + small + 100, third - 80, row},
                       "@s30", [] { return Value(JCH.SUBMITTERTITLE.clip()); });
        if (page_->signature)
            f.band()
                .image(page_->signature,
                       {f.x() + 2 * third + 40, boxes_top + small + 20, third - 80, h - small - 40}, "")
                .fitted()
                .aligned(Align::Center);
        f.band().field(page_->signature_text,
                       {f.x() + 2 * third + 40, boxes_top + small + 100, third - 80, row}, "@s50",
                       [this] { return Value(signature_text_); });
        f.y = boxes_top + h + 60;
    });
    f.block([&] {
        f.text("?FALSIFICATION",
               "The willful falsification of any of the above statements may subject the contractor or "
               "subcontractor to civil or criminal prosecution.");
        f.text("?FALSIFICATION2",
               "See Section 1001 of Title 18 and Section 3729 of Title 31 of the United States Code.");
        f.band()
            .string("?FORMEDITION", {f.x(), f.y, f.w() / 3, row}, "DD FORM 879, APR 1998")
            .with_font(kBold);
        f.band()
            .string("?PREVIOUSEDITION", {f.x() + f.w() / 3, f.y, f.w() / 3, row},
                    "PREVIOUS EDITION MAY BE USED.")
            .with_font(kSmall)
            .aligned(Align::Center);
        f.band()
            .field("?FORMFOOTERMESSAGE", {f.x() + 2 * f.w() / 3, f.y, f.w() / 3, row}, "",
                   [] { return Value(clip(REPORTFOOTERMESSAGE)); })
            .aligned(Align::Right);
        f.y += row;
    });
}

void StatementSheet::lay_out_traditional(Flow& f) {
    const Mils row = f.line(kSheetFont);
    f.block([&] {
        // On its own the page header carries the title; the run's page has none.
        if (!on_its_own_) {
            f.band()
                .string("?STATEMENTTITLE", {f.x(), f.y, f.w(), f.line(kHeading)}, page_->title)
                .with_font(kHeading);
            f.y += f.line(kHeading) + 40;
        }
        f.field("?STATEMENTDATE", 0, f.w(), "@s20",
                [this] { return Value("DATE:  " + trim(format_date(date_, "@d1"))); });
        f.y += row;
        f.field("?JCH:WAGEDECISIONNO", 0, f.w(), "@s50",
                [] { return Value("WAGE DECISION #:  " + JCH.WAGEDECISIONNO.clip()); });
        f.y += row + 40;
        f.field("?CONYES", 0, 300, "", [this] {
             return Value(std::string(prime_ ? "X" : ""));
         }).aligned(Align::Center);
        f.band().line("?CONTRACTORLINE", {f.x() + 50, f.y + row - 10, 200, 0});
        f.band().string("?CONTRACTORCAPTION", {f.x() + 300, f.y, 1700, row}, "CONTRACTOR");
        f.field("?SUBYES", 2000, 300, "", [this] {
             return Value(std::string(prime_ ? "" : "X"));
         }).aligned(Align::Center);
        f.band().line("?SUBCONTRACTORLINE", {f.x() + 2050, f.y + row - 10, 200, 0});
        f.band().string("?SUBCONTRACTORCAPTION", {f.x() + 2300, f.y, 1700, row}, "SUBCONTRACTOR");
        f.y += row + 60;
        f.field("?SUBMITTERLINE", 0, f.w(), "@s110", [this] { return Value(submitter_line_); });
        f.y += row + 20;
        f.band()
            .field("?SIGNATORYCAPTION", {f.x(), f.y - 20, f.w(), f.line(kSmall)}, "@s40",
                   [this] {
                       return Value(std::string(signatory_named_ ? "" : "(Name of signatory party),(Title)"));
                   })
            .with_font(kSmall);
        f.y += f.line(kSmall);
        f.text("?CERTIFYLINE", "do hereby certify under penalty of perjury:");
        f.y += 40;
    });
    f.block([&] {
        f.wrapped(
            "?PARAGRAPH1", [this] { return Value(paragraph1_); },
            longest_statement_paragraph(*page_, on_its_own_));
        f.y += 40;
    });
    withholdings(f, {7, 17}, false);
    f.block([&] {
        f.text("?PARAGRAPH2", kTraditionalParagraphs[0]);
        f.y += 60;
        f.text("?PARAGRAPH3", kTraditionalParagraphs[1]);
    });
    f.next_column();
    f.block([&] {
        f.field("?LOC:PAYROLLNUMBER", 0, f.w(), "@s40", [this] {
            return Value("PAYROLL NUMBER:  " +
                         (payroll_number_ ? std::to_string(*payroll_number_) : std::string()));
        });
        f.y += row + 60;
        f.text("?PARAGRAPH4", "(4)  That:");
    });
    const auto fringe = [&](const char* mark, bool (*on)(), std::initializer_list<const char*> head,
                            const char* paragraph, const char* name) {
        f.block([&] {
            f.band().line(std::string(mark) + "LINE", {f.x() + 50, f.y + row - 10, 200, 0});
            f.field(mark, 0, 300, "", [on] {
                 return Value(std::string(on() ? "X" : ""));
             }).aligned(Align::Center);
            int n = 0;
            for (const char* h : head)
                f.text(std::string(name) + "HEAD" + std::to_string(++n), h, kSheetFont, 400);
            f.text(name, paragraph, kSheetFont, 400);
            f.y += 60;
        });
    };
    fringe(
        "?PROGYES", [] { return JCH.FringesToPlans == 1; },
        {"(a)  WHERE FRINGE BENEFITS ARE PAID TO APPROVED PLANS,", "FUNDS, OR PROGRAMS"}, kTraditionalFringeA,
        "?PARAGRAPH4A");
    fringe(
        "?CASHYES", [] { return JCH.FringesInCash == 1; }, {"(b)  WHERE FRINGE BENEFITS ARE PAID IN CASH"},
        kTraditionalFringeB, "?PARAGRAPH4B");
    exceptions(f, "EXCEPTION (CRAFT)", 1, false);
    remarks(f);
    f.block([&] {
        f.field("?SUBMITTERNAMETITLE", 0, f.w(), "@s80", [] {
            std::string s = JCH.SUBMITTERNAME.clip();
            if (!JCH.SUBMITTERTITLE.clip().empty()) s += ", " + JCH.SUBMITTERTITLE.clip();
            return Value(s);
        });
        f.y += row;
        f.band().line("?NAMETITLELINE", {f.x(), f.y, f.w(), 0});
        f.y += 40;
        f.caption("?NAMETITLECAPTION", "(Name & Title)");
        f.y += 60;
        signature_area(f, 0, 420);
        f.y += 420;
        f.band().line("?SIGNATURELINE", {f.x(), f.y, f.w(), 0});
        f.y += 40;
        f.caption("?SIGNATURECAPTION", "(Signature)");
        f.y += 60;
        for (std::size_t n = 0; n < std::size(kTraditionalWarning); ++n)
            f.text("?FALSIFICATION" + std::to_string(n + 1), kTraditionalWarning[n], kSmallBold);
        f.y += 60;
        f.field("?JOBATFOOT", 0, f.w(), "@s20", [] { return Value("Job " + JCH.JOBID.clip()); });
        f.y += row;
    });
}

void StatementSheet::lay_out_347(Flow& f) {
    const Mils row = f.line(kSheetFont);
    f.block([&] {
        f.band()
            .string("?STATEMENTTITLE", {f.x(), f.y, f.w(), f.line(kHeading)}, page_->title)
            .with_font(kHeading)
            .aligned(Align::Center);
        f.y += f.line(kHeading) + 40;
        f.field("?STATEMENTDATE", 0, f.w(), "@s20",
                [this] { return Value("Date: " + trim(format_date(date_, "@d2"))); });
        f.y += row + 40;
        submitter_and_paragraph1(f);
        f.y += 40;
    });
    withholdings(f, {4, 11, 17}, false);
    paragraphs_2_and_3(f);
    fringe_paragraphs(f, true, true);
    exceptions(f, "EXCEPTION (Craft)", 1, true);
    remarks(f);
    f.block([&] {
        const Mils top = f.y;
        f.text("?NAMETITLEHEAD", "NAME AND TITLE", kBold);
        f.field("?SUBMITTERNAMETITLE", 0, f.w() / 2, "@s80", [this] { return Value(submitter_); });
        f.band()
            .string("?SIGNATUREHEAD", {f.x() + f.w() / 2 + 40, top, 1400, row}, "SIGNATURE")
            .with_font(kBold);
        f.y = top;
        f.band().line("?NAMETITLEDIVIDER", {f.x() + f.w() / 2, top, 0, 460});
        f.y = top + row;
        signature_area(f, f.w() / 2 + 40, 460 - row - 20);
        f.y = top + 460;
        f.frame("?SIGNATUREBOX", top);
        f.y += 60;
        f.text("?FALSIFICATION", kWh347Warning, kBold);
    });
}

void StatementSheet::lay_out_florida(Flow& f) {
    const auto value = [](auto get) { return std::function<Value()>([get] { return Value(get()); }); };
    f.block([&] {
        const Mils top = f.y;
        f.text("?FLORIDAHEAD1", "STATE OF FLORIDA DEPARTMENT OF TRANSPORTATION", kBold);
        f.text("?FLORIDAHEAD2", "WAGE AND HOUR RECORD", kBold);
        f.text("?STATEMENTTITLE", page_->title, kBold);
        const char* form[] = {"700-010-69", "Construction", "02/11"};
        for (int n = 0; n < 3; ++n)
            f.band()
                .string("?FLORIDAFORM" + std::to_string(n + 1),
                        {f.x() + f.w() - 1500, top + n * f.line(kSmall), 1500, f.line(kSmall)}, form[n])
                .with_font(kSmall)
                .aligned(Align::Right);
        f.y += 60;
        f.over_blanks("?FLORIDADATE", "Date ______________________",
                      {value([this] { return trim(format_date(date_, "@d2")); })});
        f.y += 40;
        f.over_blanks("?FLORIDASIGNATORY",
                      "I, ____________________________________   ______________________________",
                      {value([] { return JCH.SUBMITTERNAME.clip(); }),
                       value([] { return JCH.SUBMITTERTITLE.clip(); })});
        f.caption("?FLORIDASIGNATORYCAPTION", "(Name of Signatory Party)", 900);
        f.y -= f.line(kSmall) - 30;
        f.caption("?FLORIDATITLECAPTION", "(Title)",
                  f.width("I, ____________________________________   ______", kFloridaFont));
        f.text("?FLORIDASTATE", "do hereby state:", kFloridaFont);
        f.text("?FLORIDA1", "(1) That I pay or supervise the payment of the persons employed by",
               kFloridaFont);
        f.over_blanks("?FLORIDACONTRACTOR", "_______________________________________________________ on the",
                      {value([this] { return company_name_; })});
        f.caption("?FLORIDACONTRACTORCAPTION", "(Contractor or Subcontractor)", 900);
        f.over_blanks("?FLORIDAWORK", "_______________________________________________________;",
                      {value([this] { return job_name_; })});
        f.caption("?FLORIDAWORKCAPTION", "(Building or work)", 900);
        f.text("?FLORIDA2", "that during the payroll period commencing on the", kFloridaFont);
        f.over_blanks("?FLORIDAFROM", "________ day of ______________, ________,",
                      {value([this] { return ordinal_day(first_day_); }),
                       value([this] { return month_name(first_day_); }),
                       value([this] { return std::to_string(year_of(first_day_)); })});
        f.over_blanks("?FLORIDATO",
                      "and ending the _______ day of _______________, _______, all persons employed",
                      {value([this] { return ordinal_day(last_day_); }),
                       value([this] { return month_name(last_day_); }),
                       value([this] { return std::to_string(year_of(last_day_)); })});
        f.text(
            "?FLORIDA3",
            "on said project have been paid the full weekly wages earned, that no rebates have been or will",
            kFloridaFont);
        f.text("?FLORIDA4", "be made either directly or indirectly to or on behalf of said", kFloridaFont);
        f.over_blanks("?FLORIDACONTRACTOR2", "_______________________________________________________",
                      {value([this] { return company_name_; })});
        f.caption("?FLORIDACONTRACTOR2CAPTION", "(Contractor or Subcontractor)", 900);
        f.text("?FLORIDA5",
               "from the full weekly wages earned by any person and that no deductions have been made either",
               kFloridaFont);
        f.text("?FLORIDA6",
               "directly or indirectly from the full wage earned by any person, other than permissible "
               "deductions",
               kFloridaFont);
        f.text("?FLORIDA7",
               "as defined in Regulations, Part 3 (29 C.F.R. Subtitle A), issued by the Secretary of Labor "
               "under",
               kFloridaFont);
        f.text("?FLORIDA8", "the Copeland Act, as amended", kFloridaFont);
        f.text(
            "?FLORIDA9",
            "(48 Stat. 948, 63 Stat. 108, 72 Stat. 967; 76 Stat. 357; 40 U.S.C. 3145), and described below:",
            kFloridaFont);
        f.y += 40;
    });
    withholdings(f, {3, 9, 15}, true);
    f.block([&] {
        f.text("?PARAGRAPH2", kParagraph2, kFloridaFont);
        f.y += 30;
        f.text("?PARAGRAPH3", kParagraph3, kFloridaFont);
        f.y += 30;
    });
    fringe_paragraphs(f, true, false);
    f.next_column();
    exceptions(f, "EXCEPTION (Craft)", 1, true);
    remarks(f);
    f.block([&] {
        const Mils row = f.line(kSheetFont), top = f.y;
        f.text("?NAMETITLEHEAD", "NAME AND TITLE", kBold);
        f.field("?SUBMITTERNAMETITLE", 0, f.w() / 2, "@s80", [this] { return Value(submitter_); });
        f.band()
            .string("?SIGNATUREHEAD", {f.x() + f.w() / 2 + 40, top, 1400, row}, "SIGNATURE")
            .with_font(kBold);
        f.band().line("?NAMETITLEDIVIDER", {f.x() + f.w() / 2, top, 0, 460});
        f.y = top + row;
        signature_area(f, f.w() / 2 + 40, 460 - row - 20);
        f.y = top + 460;
        f.frame("?SIGNATUREBOX", top);
        f.y += 60;
        for (std::size_t n = 0; n < std::size(kFloridaWarning); ++n)
            f.text("?FALSIFICATION" + std::to_string(n + 1), kFloridaWarning[n], kBold);
    });
}

void StatementSheet::lay_out_plain(Flow& f) {
    const Mils row = f.line(kSheetFont);
    f.block([&] {
        if (*page_->title)
            f.band()
                .string("?STATEMENTTITLE", {f.x(), f.y, f.w(), row}, page_->title)
                .with_font(kBold)
                .aligned(Align::Center);
        f.y += row;
        f.field("?STATEMENTDATE", 0, 2000, "@s30",
                [this] { return Value("Date: " + trim(format_date(date_, "@d1"))); });
        f.field("?LOC:PAYROLLNUMBER", f.w() - 2000, 2000, "", [this] {
             return Value(payroll_number_ ? "Payroll No. " + std::to_string(*payroll_number_)
                                          : std::string());
         }).aligned(Align::Right);
        f.y += row + 40;
        f.field("?CONYES", 0, 250, "@s3", [this] { return Value(std::string(prime_ ? "X" : "")); });
        f.band().string("?CONYESCAPTION", {f.x() + 300, f.y, 1500, row}, "Prime Contractor");
        f.field("?SUBYES", 2000, 250, "@s3", [this] { return Value(std::string(prime_ ? "" : "X")); });
        f.band().string("?SUBYESCAPTION", {f.x() + 2300, f.y, 1400, row}, "Subcontractor");
        f.y += row + 40;
        submitter_and_paragraph1(f);
        f.y += 40;
    });
    withholdings(f, {4, 11, 17}, false);
    paragraphs_2_and_3(f);
    fringe_paragraphs(f, false, false);
    exceptions(f, "EXCEPTION (CRAFT)", 2, false);
    remarks(f);
    f.block([&] {
        const Mils top = f.y;
        f.text("?NAMETITLEHEAD", "NAME AND TITLE", kBold);
        f.field("?SUBMITTERNAMETITLE", 0, f.w() / 2, "@s80", [this] { return Value(submitter_); });
        f.band()
            .string("?SIGNATUREHEAD", {f.x() + f.w() / 2 + 40, top, 1400, row}, "SIGNATURE")
            .with_font(kBold);
        f.y = top + row;
        signature_area(f, f.w() / 2 + 40, 420 - row);
        f.y = top + 420;
        f.band().line("?SIGNATURELINE", {f.x() + f.w() / 2, f.y, f.w() / 2, 0});
        f.y += 60;
    });
}

}  // namespace qal::reports::compliance::certified
