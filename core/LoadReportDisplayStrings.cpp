#include "core/LoadReportDisplayStrings.h"

#include <array>
#include <cstddef>
#include <mutex>

#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::string_view kSection = "DISPLAY STRINGS 2.0";
constexpr std::size_t kFileNameMax = 62;

// Where a text's default comes from when the file has no entry.
enum class Source { Builtin, PreviewText, PreviewCaption, UserText };

struct Entry {
    DisplayString id;
    std::string_view key;
    std::string_view fallback;
    std::size_t size;
    Source source = Source::Builtin;
};

constexpr std::array<Entry, kDisplayStringCount> kEntries{{
    {DisplayString::ProgWinTitlePrvw, "ProgWinTitlePrvw", "Generating Report", 63},
    {DisplayString::ProgWinTitlePrnt, "ProgWinTitlePrnt", "Printing Report", 63},
    {DisplayString::ProgWinPctText, "ProgWinPctText", "% Completed", 63},
    {DisplayString::ProgWinRecText, "ProgWinRecText", "Records Read", 63},
    {DisplayString::ProgWinUsrText, "ProgWinUsrText", "", 63, Source::UserText},
    {DisplayString::PrinterDlgTitle, "PrinterDlgTitle", "Report Destination", 63},
    {DisplayString::AskPrvwDialogTitle, "AskPrvwDialogTitle", "", 63, Source::PreviewCaption},
    {DisplayString::AskPrvwDialogText, "AskPrvwDialogText", "", 63, Source::PreviewText},
    {DisplayString::CancelAreYouSureTitle, "CancelAreYouSureTitle", "Question", 63},
    {DisplayString::CancelAreYouSureText, "CancelAreYouSureText",
     "Are you sure you want to CANCEL this Report?", 63},
    {DisplayString::CancelPrvwPartialTitle, "CancelPrvwPartialTitle", "Question", 63},
    {DisplayString::CancelPrvwPartialText, "CancelPrvwPartialText",
     "Report Cancellation Requested!||Preview Report generated so far?", 127},
    {DisplayString::NoDfltPrtrTitle, "NoDfltPrtrTitle", "WARNING!", 63},
    {DisplayString::NoDfltPrtrText, "NoDfltPrtrText",
     "Warning:  No DEFAULT Printer Driver Found!||Printing may not occur correctly (or at all)|without a "
     "Default "
     "printer assigned.||Use CONTROL PANEL (PRINTERS) to set a|printer as your Default.||Continue with "
     "report "
     "anyway?",
     254},
    {DisplayString::NothingToPrvwTitle, "NothingToPrvwTitle", "NOTE...", 63},
    {DisplayString::NothingToPrvwText, "NothingToPrvwText", "Nothing to Preview.", 63},
    {DisplayString::NothingToPrntTitle, "NothingToPrntTitle", "NOTE...", 63},
    {DisplayString::NothingToPrntText, "NothingToPrntText", "Nothing to Print.", 63},
    {DisplayString::AsciiOutTitle, "AsciiOutTitle", "Save to what Filename?", 63},
    {DisplayString::AsciiOutMasks, "AsciiOutMasks", "Text|*.TXT|All Files|*.*", 63},
    {DisplayString::DynLblErrTitle, "DynLblErrTitle", "Problem!", 63},
    {DisplayString::DynLblErrText1, "DynLblErrText1", "Sorry!||", 63},
    {DisplayString::DynLblErrText2, "DynLblErrText2", "||Does not support paper type:", 63},
    {DisplayString::ButtonYesNoCancel, "ButtonYesNoCancel", "&Yes|&No|&Cancel", 63},
    {DisplayString::ButtonYesNo, "ButtonYesNo", "&Yes|&No", 63},
    {DisplayString::ButtonYes, "ButtonYes", "&Yes", 63},
    {DisplayString::ButtonYesNoIgnore, "ButtonYesNoIgnore", "&Yes|&No|&Ignore", 63},
    {DisplayString::ButtonOk, "ButtonOk", "&Ok", 63},
}};

constexpr bool table_in_order() {
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        if (static_cast<std::size_t>(kEntries[i].id) != i) return false;
    return true;
}
static_assert(table_in_order(), "display strings listed in enum order");

struct Table {
    std::mutex mutex;
    std::array<std::string, kDisplayStringCount> texts;
    Table() {
        for (std::size_t i = 0; i < kEntries.size(); ++i) texts[i] = std::string(kEntries[i].fallback);
    }
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

void LoadReportDisplayStrings(std::string_view preview_text, std::string_view preview_caption,
                              std::string_view user_text, std::string_view settings_file) {
    std::string file = clip(settings_file);
    if (file.size() > kFileNameMax) file.resize(kFileNameMax);
    if (file.empty()) file = "WIN.INI";
    IniFile ini(file);

    std::array<std::string, kDisplayStringCount> loaded;
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry& e = kEntries[i];
        std::string_view fallback = e.fallback;
        switch (e.source) {
            case Source::PreviewText:
                fallback = preview_text;
                break;
            case Source::PreviewCaption:
                fallback = preview_caption;
                break;
            case Source::UserText:
                fallback = user_text;
                break;
            case Source::Builtin:
                break;
        }
        loaded[i] = cut(ini.read(kSection, e.key, fallback), e.size);
    }
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.texts = std::move(loaded);
}

std::string display_string(DisplayString which) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.texts[static_cast<std::size_t>(which)];
}

std::string_view display_string_key(DisplayString which) {
    return kEntries[static_cast<std::size_t>(which)].key;
}

}  // namespace qal::core
