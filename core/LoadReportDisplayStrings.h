#pragma once
// The texts a report shows around its pages (progress window, cancel questions, nothing-to-print
// notes, button lists), read from section "DISPLAY STRINGS 2.0" of a settings file, each with a
// built-in default.
#include <string>
#include <string_view>

namespace qal::core {

enum class DisplayString : int {
    ProgWinTitlePrvw,
    ProgWinTitlePrnt,
    ProgWinPctText,
    ProgWinRecText,
    ProgWinUsrText,
    PrinterDlgTitle,
    AskPrvwDialogTitle,
    AskPrvwDialogText,
    CancelAreYouSureTitle,
    CancelAreYouSureText,
    CancelPrvwPartialTitle,
    CancelPrvwPartialText,
    NoDfltPrtrTitle,
    NoDfltPrtrText,
    NothingToPrvwTitle,
    NothingToPrvwText,
    NothingToPrntTitle,
    NothingToPrntText,
    AsciiOutTitle,
    AsciiOutMasks,
    DynLblErrTitle,
    DynLblErrText1,
    DynLblErrText2,
    ButtonYesNoCancel,
    ButtonYesNo,
    ButtonYes,
    ButtonYesNoIgnore,
    ButtonOk,
};
inline constexpr int kDisplayStringCount = 28;

// Reports call it first with "Do you wish to PREVIEW this Report?", "Preview", "" and
// "REDUREZU.INI"; a blank file name reads "WIN.INI".
void LoadReportDisplayStrings(std::string_view preview_text, std::string_view preview_caption,
                              std::string_view user_text, std::string_view settings_file);

// The text last loaded (the built-in default before any load).
std::string display_string(DisplayString which);
// The settings key of a text ("ProgWinPctText").
std::string_view display_string_key(DisplayString which);

}  // namespace qal::core
