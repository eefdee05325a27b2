#pragma once
// The check-format dispatch: prints one printing's checks and vouchers on the format of the
// company or the bank account, then cuts the pass's PDF into one file per check and voucher.
#include <string>
#include <string_view>


namespace qal::paychecks {

// The user's check folder: the application-data folder + "Dornvale/", where the formats write
// "Paychecks.pdf" and "Vouchers.pdf" and the dispatch the files of single checks.
std::string CheckFileFolder();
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

}  // namespace qal::paychecks
