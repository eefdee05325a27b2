#pragma once
// The check-format dispatch: prints one printing's checks and vouchers on the format of the
// company or the bank account, then cuts the pass's PDF into one file per check and voucher.
#include <string>
#include <string_view>
#include <vector>

#include "core/CheckFileFolder.h"
#include "platform/runtime/decimal.h"

namespace qal::paychecks {

// The user's check folder, where the formats write "Paychecks.pdf" and "Vouchers.pdf" and the
// dispatch the files of single checks.
using core::CheckFileFolder;
inline constexpr const char* kChecksPdf = "Paychecks.pdf";
inline constexpr const char* kVouchersPdf = "Vouchers.pdf";
// The PDF of the pass CheckPrintMode names: the voucher pass writes "Vouchers.pdf", any other
// "Paychecks.pdf". Every format names its PDF through this, so the dispatch finds it.
std::string PassPdfFile();

// "TarnockSetup.ini" beside the module's settings (INIPATH names a folder or a file in it).
std::string CheckSetupIni();
inline constexpr const char* kSetupSection = "Dornvale Tarnock";

// What prints a format code: the report procedure, "" when the code matches nothing. The
// designed layout answers "PrintPRCheckVL" (the dispatch builds its rows first).
std::string CheckFormatProcedure(std::string_view code);
inline constexpr const char* kDesignedLayoutCode = "Vellumark";

// The dispatch itself (also callable by name as PRINTCHECKSERVER).
void PrintCheckServer();

// The voucher paper of a printing, asked before the run takes the company's lock so that no
// other station waits while the clerk answers. The next dispatch on this thread takes the answer
// instead of asking (once: a reprint asks again); a run that ends first forgets it.
struct VoucherPaper {
    bool cancelled = false;
    bool blank = false;  // vouchers on blank paper, numbered from their own first number
    std::string prefix;
    Decimal first;  // the first voucher number on blank paper
};
// Asks when the pay list holds a direct deposit; nothing when it holds none. The answer stays for
// the next dispatch, where the run may still move its first number (VoucherPaperAhead).
VoucherPaper AskVoucherPaperAhead();
VoucherPaper* VoucherPaperAhead();
void ForgetVoucherPaper();

// The stock formats the dispatch prints: one per entry of its table (its first code and report
// procedure, in the table's order), the custom format's second variant after the first.
struct StockFormat {
    std::string name;  // the stock as the user knows it: the code, or the variant's name
    std::string code;
    std::string procedure;
};
std::vector<StockFormat> StockFormats();

// One sample (alignment) check on a stock format, made into the PDF `pdf` and nothing else: the
// format's sample build, no printer and no preview, no check number used, no paycheck stamped,
// no single-check files cut. The designed layout prints `layout_file`. The module's run settings
// and an earlier printing's pass PDF are as before afterwards. True when `pdf` was written.
bool PrintSampleCheckPdf(const StockFormat& format, const std::string& layout_file, const std::string& pdf);

}  // namespace qal::paychecks
