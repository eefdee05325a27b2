// The row writer: one check image becomes one PRCPrint row and its PRCHist copy.
#include <algorithm>
#include <array>
#include <string>

#include "core/AmountInWords.h"
#include "core/AttachmentFiles.h"
#include "core/NUM2WORDSFRENCH.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintFields.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::paychecks {

namespace {

using data::Level;
using R = PRCPrintRecord;

using namespace check_print_fields;

constexpr const char* kTotalsLine = "------------------------TOTALS------------------------";
constexpr const char* kVoucherHeading = "Non-Negotiable Direct Deposit Voucher For:";
constexpr const char* kNonNegotiable = "**** Non-Negotiable ****";

// Mode 1 gets made-up bank details in FillBankLines and no time-off text in vacation_sick_message.
// WriteCheckPrintRow, in contrast, tests for any nonzero mode when it picks the row type.
bool sample_mode() {
    return CheckRowsModule().BuildMode == 1;
}

// Strips spaces only, and an all-blank text comes back empty. The message builders join their
// parts with leading spaces and rely on this to tidy the front.
std::string ltrim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

// A figure as a plain number: no separators, no trailing zeros.
std::string plain(const Decimal& v) {
    return v.to_string();
}

// Sorts the queue, adds to the check's deduction totals and fills the numbered slots, with the
// overflow going to the "Other" fields. The totals are added to, not reset, so a second run on the
// same image would count the deductions twice. The slots themselves are not cleared here either.
void deduction_slots(CheckImage& image) {
    image.DeductionNameOther = "";
    image.OtherDeductionsWTD = Decimal();
    image.OtherDeductionsYTD = Decimal();
    // The order decides which deductions get a slot of their own and which fall into "MORE.": by
    // type first, then by id within a type.
    std::stable_sort(image.DeductionQueue.begin(), image.DeductionQueue.end(),
                     [](const DeductionEntry& a, const DeductionEntry& b) {
                         const int t = text_compare(a.DEDUCTIONTYPE.view(), b.DEDUCTIONTYPE.view());
                         return t != 0 ? t < 0 : a.DEDUCTIONID < b.DEDUCTIONID;
                     });
    int count = 0;
    for (const DeductionEntry& d : image.DeductionQueue) {
        // Skipped before the count goes up, so an entry with no figures takes no slot. An entry
        // with only a year figure still takes one.
        if (d.DEDUCTIONWTD.is_zero() && d.DEDUCTIONYTD.is_zero()) continue;
        ++count;
        const std::string name = d.DEDUCTIONNAME.str();
        // Non-taxable union fringes ("^") and cash fringes are shown, not deducted.
        if (name.rfind('^', 0) != 0 && name.substr(0, 5) != "*Cash") {
            image.WTD[TotalDeductions] += d.DEDUCTIONWTD;
            image.YTD[TotalDeductions] += d.DEDUCTIONWTD;
        }
        if (count <= kDeductionSlots) {
            const auto i = static_cast<std::size_t>(count - 1);
            image.DeductionName[i] = d.DEDUCTIONNAME.view();
            image.DeductionWTD[i] = d.DEDUCTIONWTD;
            // DEDUCTIONYTD is the year before this check, so the current amount is added for
            // print: 200 before and 50 now shows 250. ExcludeCurrentFromYearToDate relies on the
            // current amount being in here.
            image.DeductionYTD[i] = d.DEDUCTIONYTD + d.DEDUCTIONWTD;
        } else {
            image.DeductionNameOther = "MORE.";
            image.OtherDeductionsWTD += d.DEDUCTIONWTD;
            image.OtherDeductionsYTD += d.DEDUCTIONYTD + d.DEDUCTIONWTD;
        }
    }
    if (!image.MicrStock) return;
    // The magnetic stub has eight deduction places: the eighth shows the rest.
    bool beyond_eight = !image.OtherDeductionsWTD.is_zero();
    for (std::size_t i = 8; i < kDeductionSlots; ++i)
        beyond_eight = beyond_eight || !image.DeductionWTD[i].is_zero();
    if (beyond_eight) {
        // Starts from the overflow already summed and adds the slots from index 7 up, so the
        // eighth deduction is part of the sum. With 10 in slot 7, 5 in slot 8 and no overflow, the
        // "Other" amount becomes 15. The slots keep their own figures.
        Decimal wtd = image.OtherDeductionsWTD, ytd = image.OtherDeductionsYTD;
        for (std::size_t i = 7; i < kDeductionSlots; ++i) {
            wtd += image.DeductionWTD[i];
            ytd += image.DeductionYTD[i];
        }
        image.DeductionNameOther = "MORE.";
        image.OtherDeductionsWTD = wtd;
        image.OtherDeductionsYTD = ytd;
    } else if (!image.DeductionWTD[7].is_zero()) {
        // Exactly eight deductions are in play, so the last place can carry the real name, cut to
        // five characters, instead of "MORE.".
        image.DeductionNameOther = image.DeductionName[7].view().substr(0, 5);
        image.OtherDeductionsWTD = image.DeductionWTD[7];
        image.OtherDeductionsYTD = image.DeductionYTD[7];
    }
}

// Fills the fringe slots in queue order. Unlike deductions, fringes beyond kFringeSlots are
// dropped without a "MORE." line. The year figure is copied as it stands, and
// ExcludeCurrentFromYearToDate subtracts the current amount from it, so FRINGEYTD is expected to
// include this check already.
void fringe_slots(CheckImage& image) {
    std::size_t slot = 0;
    for (const FringeEntry& f : image.FringeQueue) {
        if (f.FRINGEWTD.is_zero() && f.FRINGEYTD.is_zero()) continue;
        if (slot >= kFringeSlots) break;
        image.FringeName[slot] = f.DESCRIPTION.view();
        image.FringeWTD[slot] = f.FRINGEWTD;
        image.FringeYTD[slot] = f.FRINGEYTD;
        ++slot;
    }
}

// Overwrites the whole line and zeroes the rate, since the summary lines have no single rate to
// show.
void set_line(PayLine& line, std::string_view text, const Decimal& hours = {}, const Decimal& pay = {}) {
    line.RATEDEF = text;
    line.BRKHOURS = hours;
    line.BRKRATE = Decimal();
    line.BRKPAY = pay;
}

// The vacation or sick part of the stub's time-off text.
struct TimeOffText {
    std::uint8_t on_stub;
    std::uint8_t show_negative;
    std::string label;
    Decimal earned, this_check, year_limit, taken_hours, taken_amount;
};

std::string time_off_text(const TimeOffText& t) {
    std::string text;
    if (t.on_stub != 1 && t.on_stub != 2) return text;
    Decimal remaining = (t.earned - t.this_check).rounded(2);
    if (!t.year_limit.is_zero()) {
        // The yearly cap can lower the balance but never raise it. With 40 earned and 8 on this
        // check, 32 remain; with a limit of 50 and 24 taken, 50 - (24 + 8) leaves 18, so 18 is
        // shown.
        const Decimal left = (t.year_limit - (t.taken_hours + t.this_check)).rounded(2);
        if (left < remaining) remaining = left;
    }
    // Without the flag a negative balance becomes zero, and the next test then drops it from the
    // text altogether. With the flag both zero and negative balances are printed.
    if (remaining.sign() < 0 && !t.show_negative) remaining = Decimal();
    if (!remaining.is_zero() || t.show_negative)
        text += "   " + t.label + " Hours Remaining: " + plain(remaining);
    if (t.on_stub == 2 && !t.taken_hours.is_zero())
        text += "   " + t.label + " Taken YTD: " + plain(t.taken_hours) + " Hours (" +
                ltrim(clip(format(t.taken_amount, "@n$-15.2"))) + ")";
    return text;
}

// Reads the balances from the global employee record PRE, which must hold this check's employee by
// now. WriteCheckPrintRow fetches it only when BuildMode is 0. The result is empty when time off
// is kept by type, because the figures then come from the queue in time_off_figures.
std::string vacation_sick_message(const CheckImage& image) {
    if (TimeOffByType() || sample_mode()) return {};
    const SystemsRecord& sys = SYS;
    std::string text =
        time_off_text({sys.PRVACATIONONSTUB, sys.SHOWZEROVACATIONONSTUB, sys.VacationTitle.clip(),
                       Decimal::from_double(PRE.VacEarned, 4), PRE.WTDVacHours, PRE.VacAnnualMax,
                       image.VacationTakenHours, image.VacationTakenAmount});
    text += time_off_text({sys.PRSICKPAYONSTUB, sys.SHOWZEROSICKPAYONSTUB, sys.SickTitle.clip(),
                           Decimal::from_double(PRE.SickEarned, 4), PRE.WTDSickHours, PRE.SickAnnualMax,
                           image.SickTakenHours, image.SickTakenAmount});
    return ltrim(text);
}

// Builds the legend for the marks in front of fringe names. Each later part brings its own leading
// space, which the final ltrim removes when nothing precedes it.
std::string fringe_message(const CheckImage& image) {
    std::string text;
    if (image.TaxableFringeShown) text = "*Taxable Fringe";
    if (image.NonTaxableFringeShown) text = clip(text) + " ^Non-Taxable Fringe";
    if (image.EmployerAccrualShown) text = clip(text) + " \u2020Employer Accrual";
    return ltrim(text);
}

// The row's vacation, sick and pension figures: by time-off type when time off is kept by type.
void time_off_figures(const CheckImage& image, R& row) {
    if (!TimeOffByType()) {
        row.VacationWTD = image.VacationWTD;
        row.VacationHrsWTD = image.VacationHrsWTD;
        row.SickWTD = image.SickWTD;
        row.SickHrsWTD = image.SickHrsWTD;
        row.PensionWTD = image.PensionWTD;
        row.PensionHrsWTD = image.PensionHrsWTD;
        return;
    }
    // Ids 1, 2 and 3 map to vacation, sick and pension; other ids are passed over. If an id occurs
    // twice, the later entry wins, and a missing id leaves the row's figures untouched.
    for (const TimeOffEntry& t : image.TimeOffQueue) {
        if (t.TIMEOFFID == 1) {
            row.VacationWTD = t.WK;
            row.VacationHrsWTD = t.HRWK;
        } else if (t.TIMEOFFID == 2) {
            row.SickWTD = t.WK;
            row.SickHrsWTD = t.HRWK;
        } else if (t.TIMEOFFID == 3) {
            row.PensionWTD = t.WK;
            row.PensionHrsWTD = t.HRWK;
        }
    }
}

// The action text is appended directly to the error text, so callers pass it with a leading space.
void show_file_error(std::string_view action) {
    data::ShowFailure(data::error() + std::string(action));
}

// PRCHist takes the row field for field, under its own row id.
void copy_to_history() {
    auto& hist = Access_PRCHist();
    hist.Clear();
    if (hist.TryPrimeAutoInc() != Level::Benign) return;
    const auto& from = PRCPrint_fields;
    const auto& to = PRCHist_fields;
    // This checks the number of fields only. The loop pairs fields by index and uses the source's
    // dimension for both sides, so the two tables must also keep the same order and array sizes.
    static_assert(std::size(PRCPrint_fields) == std::size(PRCHist_fields));
    // Starts at 1 to leave out the first field, the row id: copying it would overwrite the id just
    // primed for the history row.
    for (std::size_t i = 1; i < std::size(from); ++i) {
        for (int e = 0; e < from[i].dim; ++e) {
            data::Cell cell;
            from[i].codec->to_cell(from[i].element(&PRCP, e), from[i], cell);
            to[i].codec->from_cell(to[i].element(&PRCH, e), to[i], cell);
        }
    }
    PRCH.Reserved = 0;
    hist.TryInsert();
}

}  // namespace

// The order of the steps matters. The stock test steers the deduction slots, the slots supply the
// deduction total for the yearly net, and the rate total must be queued before the pay grid is
// built. A nonzero result from a step ends the work before a row is inserted.
std::uint8_t WriteCheckPrintRow(CheckImage& image) {
    auto& run = PaycheckModule();
    auto& mod = CheckRowsModule();
    image.MicrStock = IsMicrStock(run.CheckFormat.view(), run.CheckLayoutFile.view());
    deduction_slots(image);
    fringe_slots(image);

    // Needs the deduction total that deduction_slots has just updated. The current net,
    // WTD[NetPay], is not worked out here and must arrive filled in.
    image.YTD[NetPay] = image.YTD[Taxable] + image.YTD[NonTaxable] - image.YTD[TotalDeductions];
    mod.CheckGross = image.WTD[Taxable] + image.WTD[NonTaxable];
    if (const auto r = LoadAmountInWords(image)) return r;

    std::stable_sort(mod.RateQueue.begin(), mod.RateQueue.end(),
                     [](const RateEntry& a, const RateEntry& b) { return a.RATE.value() < b.RATE.value(); });
    // Sums pay and rates over all entries, but leaves out the hours of "Cash Fringe". The queue
    // must come in without a total entry, otherwise that entry's pay and hours would be counted
    // again.
    RateEntry total;
    for (const RateEntry& e : mod.RateQueue) {
        total.PAY += e.PAY;
        total.RATE = total.RATE.value() + e.RATE.value();
        if (!text_equal(e.TYPE.view(), "Cash Fringe")) total.HOURS += e.HOURS;
    }
    // The flag keeps this entry out of the printed pay lines and lets BuildPayLineGrid find it for
    // the summary block.
    total.TOTALFLAG = 1;
    mod.RateQueue.push_back(total);
    if (const auto r = BuildPayLineGrid(image)) return r;
    if (!image.PrevailingWageQueue.empty())
        if (const auto r = AddPrevailingWageLines(image)) return r;

    // Any nonzero mode prints as "P". Otherwise an employee paid by voucher gets "D", and the rest
    // get "P" for a positive net or "V" for zero or below. A failed fetch clears PRE, so the
    // voucher test does not see the previous employee's data.
    if (mod.BuildMode != 0) {
        image.RowType = "P";
    } else {
        PRE.EmployeeID = image.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) Access_PREmp().Clear();
        if (PaidByVoucher(PRE))
            image.RowType = "D";
        else
            image.RowType = image.WTD[NetPay].sign() > 0 ? "P" : "V";
    }
    // Must come last before the insert, once all year figures include the current check; the steps
    // above still build on those figures.
    if (run.ReplacementPDFRun)
        if (const auto r = ExcludeCurrentFromYearToDate(image)) return r;
    return InsertCheckPrintRow(image);
}

// "Vellumark" takes its answer from the layout file name instead of the format. Where the text
// contains "61", the character four places after the start of the first such match must be M or m:
// "6100M" passes and "6100" does not. The three fixed names count only when there is no "61" at
// all.
bool IsMicrStock(std::string_view check_format, std::string_view layout_file) {
    const std::string text = text_equal(check_format, "Vellumark") ? clip(layout_file) : clip(check_format);
    const auto at = text.find("61");
    if (at == std::string::npos) return text == "Magnetic-M" || text == "MagneticMC" || text == "MagneticMB";
    return at + 4 < text.size() && (text[at + 4] == 'M' || text[at + 4] == 'm');
}

namespace {
// The language of the build under way, read once for all its checks.
thread_local const std::string* t_build_language = nullptr;
}  // namespace

std::string CompanyCheckLanguage() {
    return core::CompanySetupIni().read("Dornvale Tarnock", "Check Language", "English");
}

// Reads the setting once and publishes a pointer to its own copy for this thread. The former
// pointer is kept so that scopes can nest. The object must therefore stay alive and in place while
// checks are built, and end on the same thread in reverse order.
CheckLanguageOfBuild::CheckLanguageOfBuild() : language_(CompanyCheckLanguage()), outer_(t_build_language) {
    t_build_language = &language_;
}

CheckLanguageOfBuild::~CheckLanguageOfBuild() {
    t_build_language = outer_;
}

// Outside a CheckLanguageOfBuild scope the setting is read again for each check. The words are cut
// to 120 characters and wait in the module until InsertCheckPrintRow puts them in the row.
std::uint8_t LoadAmountInWords(CheckImage& image) {
    auto& mod = CheckRowsModule();
    mod.CheckLanguage = t_build_language ? *t_build_language : CompanyCheckLanguage();
    const std::string language = mod.CheckLanguage.clip();
    if (language == "English") {
        mod.AmountWords = core::AmountInWords(image.WTD[NetPay], true).substr(0, 120);
    } else if (language == "French") {
        // The French routine works through globals: the amount goes in by DECIMALVARIABLE and the
        // words come back in ReportFilter. Afterwards DECIMALVARIABLE is set to the build mode, so
        // the pay amount does not linger there.
        DECIMALVARIABLE = image.WTD[NetPay];
        core::NUM2WORDSFRENCH();
        mod.AmountWords = ReportFilter.view().substr(0, 120);
        DECIMALVARIABLE = Decimal(mod.BuildMode);
    }
    return 0;
}

// Writes up to ten pay lines and, if fewer than ten were used, a summary block below them. It
// expects the flagged total that WriteCheckPrintRow queues; without one, the pay lines stand
// alone.
std::uint8_t BuildPayLineGrid(CheckImage& image) {
    auto& mod = CheckRowsModule();
    image.PayLineGrid = {};
    // Puts the flagged total last, then orders by hours, rate and pay, each from high to low. When
    // there are more than ten entries, those with the fewest hours are therefore the ones left
    // out.
    std::stable_sort(mod.RateQueue.begin(), mod.RateQueue.end(), [](const RateEntry& a, const RateEntry& b) {
        if (a.TOTALFLAG != b.TOTALFLAG) return a.TOTALFLAG < b.TOTALFLAG;
        if (a.HOURS != b.HOURS) return a.HOURS > b.HOURS;
        if (a.RATE.value() != b.RATE.value()) return a.RATE.value() > b.RATE.value();
        return a.PAY > b.PAY;
    });
    constexpr std::size_t kRegularLines = 10;
    std::size_t line = 0;  // the next free line, 0-based
    bool full = false;
    for (const RateEntry& e : mod.RateQueue) {
        if (e.TOTALFLAG) continue;
        if (line >= kRegularLines) {
            full = true;
            continue;
        }
        PayLine& p = image.PayLineGrid[line++];
        p.BRKHOURS = e.HOURS;
        p.BRKRATE = e.RATE;
        p.BRKPAY = e.PAY;
        p.RATEDEF = e.MATCH == 1 ? e.TYPE.clip() + " (Match)" : e.TYPE.str();
    }
    const auto total = std::find_if(mod.RateQueue.begin(), mod.RateQueue.end(),
                                    [](const RateEntry& e) { return e.TOTALFLAG != 0; });
    if (full || line >= kRegularLines || total == mod.RateQueue.end()) return 0;

    const Decimal H = total->HOURS, G = total->PAY, C = mod.CheckGross, N = image.WTD[NetPay];
    const Decimal T = image.TotalHours;
    auto& grid = image.PayLineGrid;
    std::size_t k = line;
    // The gross differs from the sum of the rate lines when some pay has no rate line. With 40
    // hours and 800 in the lines but 42 hours and 850 gross, "Other Pay:" shows 2 hours and 50.
    if (C != G) {
        set_line(grid[k++], "Other Pay:", T - H, C - G);
        set_line(grid[k++], kTotalsLine);
        // The long form needs five lines here, so with five pay lines it ends at the tenth. From
        // six pay lines on, a single unlabelled line carries hours and gross. With nine pay lines
        // this branch writes to index 11, so the grid must hold at least twelve lines.
        if (line < 6) {
            set_line(grid[k++], "Gross Earnings", T, C);
            set_line(grid[k++], "Total Deducted", {}, C - N);
            set_line(grid[k], "Net Earnings", {}, N);
        } else {
            set_line(grid[k], "", T, C);
        }
    } else {
        set_line(grid[k++], kTotalsLine);
        if (line < 6) {
            set_line(grid[k++], "Gross Earnings", H, G);
            set_line(grid[k++], "Total Deducted", {}, G - N);
            set_line(grid[k], "Net Earnings", {}, N);
        } else {
            set_line(grid[k], "", H, G);
        }
    }
    return 0;
}

// Runs after BuildPayLineGrid and uses whatever lines are left; wages that no longer fit are
// dropped.
std::uint8_t AddPrevailingWageLines(CheckImage& image) {
    auto& grid = image.PayLineGrid;
    std::size_t line = 0;
    while (line < grid.size() && !grid[line].RATEDEF.empty()) ++line;
    if (line >= grid.size()) return 0;
    // In the short summary form the first line without text is the one holding the total hours and
    // gross. Stepping past it keeps the first wage heading from landing on those figures.
    if (line != 0) ++line;  // one blank line under the pay lines
    auto& wages = image.PrevailingWageQueue;
    // Keeps each job's entries together, which the heading logic needs. Type sorts downwards, so
    // "Reg" comes before "Prem" and "Prem" before "Ovt".
    std::stable_sort(wages.begin(), wages.end(),
                     [](const PrevailingWageEntry& a, const PrevailingWageEntry& b) {
                         if (a.JOBID != b.JOBID) return a.JOBID < b.JOBID;
                         if (const int c = text_compare(a.CERTID.view(), b.CERTID.view())) return c < 0;
                         return text_compare(a.TYPE.view(), b.TYPE.view()) > 0;
                     });
    // A separate flag is needed because heading_job starts at 0: a first job numbered 0 would
    // otherwise get no heading.
    bool headed = false;
    std::uint32_t heading_job = 0;
    for (const PrevailingWageEntry& w : wages) {
        if (line >= grid.size()) break;
        if (!headed || w.JOBID != heading_job) {
            grid[line++].RATEDEF = "Job " + std::to_string(w.JOBID) + " Prevailing Wage Rates:";
            headed = true;
            heading_job = w.JOBID;
            if (line >= grid.size()) break;
        }
        std::string text = "- " + w.DESCRIPTION.clip() + " " + w.TYPE.clip() + " " +
                           ltrim(clip(format(w.RATE.value(), "@n7.2")));
        if (!w.FRINGE.is_zero()) text += " +" + ltrim(clip(format(w.FRINGE.value(), "@n7.2"))) + " FR";
        grid[line++].RATEDEF = text;
    }
    return 0;
}

// Works from the current PRDET and JCW records, so both must be positioned on the matching detail
// and wage before the call. The entry is completed as a copy and queued for
// AddPrevailingWageLines. If the certificate cannot be read, its id serves as the description.
std::uint8_t CompletePrevailingWageEntry(CheckImage& image, PrevailingWageEntry entry) {
    PRC.CertifiedID = PRDET.CertID.view();
    entry.DESCRIPTION = Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == Level::Benign ? PRC.Description.view()
                                                                                      : PRDET.CertID.view();
    Decimal fringe;
    if (JCW.FRTable != 0) {
        PRUT.TABLEID = JCW.FRTable;
        if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign) {
            auto& lines = Access_PRUnDet();
            const auto table = PRUT.TABLEID;
            PRUD.TABLEID = table;
            // Starts the read at the primed table id. Next can run on into the following table, so
            // the loop also compares the id with the saved one.
            lines.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
            while (lines.Next() == Level::Benign && PRUD.TABLEID == table) {
                if (!text_equal(PRUD.PAIDBY.view(), "Employer")) continue;
                // Type "P" lines count at their plain rate whatever the pay type, while "W" lines
                // follow the entry's type. For an "Ovt" entry, a P line of 1.50 and a W line with
                // an overtime rate of 6.00 add up to 7.50. Other types add nothing.
                double rate = 0;
                if (text_equal(PRUD.TYPE.view(), "P"))
                    rate = PRUD.RATE;
                else if (text_equal(PRUD.TYPE.view(), "W"))
                    rate = text_equal(entry.TYPE.view(), "Reg")    ? PRUD.RATE
                           : text_equal(entry.TYPE.view(), "Ovt")  ? PRUD.OVERTIMERATE
                           : text_equal(entry.TYPE.view(), "Prem") ? PRUD.PREMIUMRATE
                                                                   : 0.0;
                fringe += Decimal::from_double(rate, 4);
            }
        }
    }
    entry.FRINGE = fringe;
    image.PrevailingWageQueue.push_back(entry);
    return 0;
}

// Takes this check back out of every year figure, so 250 to date with 50 current becomes 200. It
// is not repeatable: a second call would subtract the check again.
std::uint8_t ExcludeCurrentFromYearToDate(CheckImage& image) {
    for (int t = 0; t < kCheckTotals; ++t)
        image.YTD[static_cast<std::size_t>(t)] -= image.WTD[static_cast<std::size_t>(t)];
    for (std::size_t i = 0; i < kDeductionSlots; ++i) image.DeductionYTD[i] -= image.DeductionWTD[i];
    image.OtherDeductionsYTD -= image.OtherDeductionsWTD;
    for (std::size_t i = 0; i < kFringeSlots; ++i) image.FringeYTD[i] -= image.FringeWTD[i];
    return 0;
}

std::uint8_t FillBankLines() {
    R& row = PRCP;
    if (sample_mode()) {
        row.BankLine1 = "First Bogus Bank";
        row.BankLine2 = "123 Testcheck Lane";
        row.BankLine3 = "City, ST  99999";
        row.BankLine4 = "";
        row.ABARouting = "123456780";
        row.BankAccount = "9999999";
        return 0;
    }
    // The account comes from the global ACCOUNTFIELD, not from the check image. If the bank is not
    // found, the lines and both numbers are blanked, and the MICR line is then built from empty
    // numbers.
    GLBK.Account = ACCOUNTFIELD.view();
    if (Access_GLBank().TryFetch(GLBK_KEYACCOUNT) != Level::Benign) {
        row.BankLine1 = row.BankLine2 = row.BankLine3 = row.BankLine4 = "";
        row.ABARouting = row.BankAccount = "";
        return 0;
    }
    std::array<std::string, 4> lines{
        GLBK.BankLine1.str(), GLBK.BankLine2.str(), GLBK.BankLine3.str(),
        GLBK.City.empty() ? GLBK.State.str() + "  " + GLBK.ZIP.str()
                          : GLBK.City.clip() + ", " + GLBK.State.str() + "  " + GLBK.ZIP.str()};
    auto blank = [](const std::string& s) { return clip(s).empty(); };
    // Works from the top down so that later lines move up: a blank, "X", a blank and the city line
    // end as "X", the city line and two blanks. Each right-hand side is built in full before it is
    // assigned, so reading and writing the same array does not mix old and new lines.
    if (blank(lines[0])) lines = {lines[1], lines[2], lines[3], ""};
    if (blank(lines[1])) lines = {lines[0], lines[2], lines[3], ""};
    if (blank(lines[2])) lines = {lines[0], lines[1], lines[3], ""};
    row.BankLine1 = lines[0];
    row.BankLine2 = lines[1];
    row.BankLine3 = lines[2];
    row.BankLine4 = lines[3];
    row.ABARouting = GLBK.RoutingNumber.view();
    row.BankAccount = GLBK.BankAccount.view();
    return 0;
}

// Fills the shared PRCP buffer, inserts it and then copies it to history. Clearing comes before
// priming, because clearing afterwards would wipe the new row id.
std::uint8_t InsertCheckPrintRow(CheckImage& image) {
    auto& run = PaycheckModule();
    auto& mod = CheckRowsModule();
    auto& rows = Access_PRCPrint();
    rows.Clear();
    if (rows.TryPrimeAutoInc() != Level::Benign) show_file_error(" Autoincrementing PRCPrint");
    R& row = PRCP;
    row.Type = image.RowType.view();
    row.CheckNumber = image.CheckNumber.view();
    row.LongCheckNumber = LongCheckNumber(row.CheckNumber.view());
    // Has to run before the MICR line is built, since it supplies the routing and account numbers
    // for it.
    FillBankLines();
    image.Deposits.write(row);
    row.FringeMessage = fringe_message(image);
    row.VacationSickMessage = vacation_sick_message(image);

    // Joins the run's message, the time-off text and the fringe legend, followed by the
    // tagged-check message and the entry's own message where they exist. Both parts read from the
    // row must already be set.
    std::string stub = ltrim(run.USERMESSAGE.clip() + "     " + row.VacationSickMessage.clip() + "     " +
                             row.FringeMessage.str());
    if (image.Tagged && !run.TAGGEDPAYCHECKMESSAGE.empty())
        stub = clip(stub) + "  " + run.TAGGEDPAYCHECKMESSAGE.clip();
    if (!image.EntryMessage.empty()) stub = clip(stub) + "  " + image.EntryMessage.clip();
    row.PaycheckMessage = ltrim(stub);

    row.MICRLine = MicrLine(row.LongCheckNumber.view(), row.ABARouting.view(), row.BankAccount.view());
    row.CheckDate = run.CHECKDATE;
    row.PeriodEndDate = image.PeriodEndDate;
    row.NetAmountInWords = mod.AmountWords.view();
    row.EmployeeID = image.EmployeeID;

    // Pairs row fields with totals by position, so kTotals must follow the same order as the
    // indexes used for WTD and YTD.
    for (std::size_t t = 0; t < kTotals.size(); ++t) {
        row.*kTotals[t].wtd = image.WTD[t];
        row.*kTotals[t].ytd = image.YTD[t];
    }
    for (std::size_t i = 0; i < kDeductionSlots; ++i) {
        row.*kDeductionName[i] = image.DeductionName[i].view();
        row.*kDeductionWTD[i] = image.DeductionWTD[i];
        row.*kDeductionYTD[i] = image.DeductionYTD[i];
    }
    row.DeductionNameOther = image.DeductionNameOther.view();
    row.OtherDeductionsWTD = image.OtherDeductionsWTD;
    row.OtherDeductionsYTD = image.OtherDeductionsYTD;
    row.EmpNameNumberSSN = image.EmpNameNumberSSN.view();
    for (std::size_t i = 0; i < kPayLines; ++i) {
        const PayLine& p = image.PayLineGrid[i];
        row.*kHours[i] = p.BRKHOURS;
        row.*kRate[i] = p.BRKRATE;
        row.*kPay[i] = p.BRKPAY;
        row.*kRateDefinition[i] = p.RATEDEF.view();
    }
    row.FullName = image.FullName.view();
    row.Address1 = image.Address1.view();
    row.Address2 = image.Address2.view();
    row.Address3 = image.Address3.view();
    for (std::size_t i = 0; i < kFringeSlots; ++i) {
        row.*kFringeName[i] = image.FringeName[i].view();
        row.*kFringeWTD[i] = image.FringeWTD[i];
        row.*kFringeYTD[i] = image.FringeYTD[i];
    }
    time_off_figures(image, row);

    // Comes after the amount in words was stored, because a voucher replaces that text with its
    // heading.
    if (text_equal(image.RowType.view(), "D")) {
        row.NetAmountInWords = kVoucherHeading;
        row.NonNegotiable = kNonNegotiable;
    } else {
        row.NonNegotiable = "";
    }
    row.Reserved = 0;
    // The row belongs to its run and its user: other runs' readers and builds pass it by.
    row.RunID = mod.CheckPrintRunID;
    row.UserID = UserID.view();
    if (rows.TryInsert() != Level::Benign) show_file_error(" Inserting PRCPrint");
    copy_to_history();
    return 0;
}

// Pads short numbers with zeros to six characters: "1234" becomes "001234" and an empty number
// becomes "000000". Numbers of six or more characters are kept, up to the first 15.
std::string LongCheckNumber(std::string_view check_number) {
    const std::string number = clip(check_number);
    if (number.size() > 5)
        return std::string(check_number.substr(0, std::min<std::size_t>(check_number.size(), 15)));
    return std::string(6 - number.size(), '0') + number;
}

// The account is right-aligned in 14 columns, so a seven-digit account gets seven spaces in front;
// one of 14 or more characters gets none and is not cut. Number "001234", routing "123456780" and
// account "9999999" give "C001234C A123456780A", the seven spaces, then "9999999C".
std::string MicrLine(std::string_view long_check_number, std::string_view routing, std::string_view account) {
    const std::string acct = clip(account);
    const std::string pad = acct.size() < 14 ? std::string(14 - acct.size(), ' ') : std::string();
    return "C" + clip(long_check_number) + "C A" + clip(routing) + "A" + pad + acct + "C";
}

}  // namespace qal::paychecks
