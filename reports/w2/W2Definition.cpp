#include "reports/w2/W2Definition.h"

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"

namespace qal::reports::w2 {

const core::ReportFamily kW2Family{
    .report = kW2Report,
    .favourite_name = "P/R W2 Report",
    .list_caption = "W-2 Printing",
    .help = "html/PR_W2_Forms_Year_End.htm",
    .form = "UpdateW2Limits",
    .print = "PrintW2Server",
    .refuses_read_only = true,
};

std::string ExportPath::whole() const {
    const std::string f = clip(folder);
    if (f.empty()) return clip(file);
    const char last = f.back();
    if (last == '\\' || last == '/') return f + clip(file);
    // The folder's own separator: a folder written the Windows way keeps "\", any other is a path here.
    const bool windows_style = f.find('\\') != std::string::npos && f.find('/') == std::string::npos;
    return f + (windows_style ? "\\" : "/") + clip(file);
}

ExportPath SplitExportPath(std::string_view stored) {
    const std::string s = clip(std::string(stored));
    ExportPath p;
    if (s.empty()) return p;
    if (const auto caret = s.find('^'); caret != std::string::npos) {
        p.folder = s.substr(0, caret);
        p.file = s.substr(caret + 1, 50);
        return p;
    }
    const std::string tail = s.size() > 7 ? s.substr(s.size() - 7) : s;
    if (tail.find('.') != std::string::npos) {
        const auto slash = s.find_last_of("\\/");
        if (slash == std::string::npos) return p;
        p.folder = s.substr(0, slash);
        p.file = s.substr(slash + 1, 50);
        return p;
    }
    p.folder = s;
    return p;
}

std::string JoinExportPath(const ExportPath& path, bool& fits) {
    fits = true;
    const std::string folder = clip(path.folder), file = clip(path.file);
    if (folder.empty() && file.empty()) return {};
    const std::string joined = folder + "^" + file;
    fits = joined.size() <= kExportPathWidth;
    return joined;
}

std::uint16_t FourDigitYear(std::uint16_t year) {
    return year != 0 && year < 100 ? static_cast<std::uint16_t>(2000 + year) : year;
}

std::string DefaultExportFile(std::uint16_t year) {
    return "W2Report" + std::to_string(year) + ".txt";
}

std::string PrintHeight(std::string_view stored) {
    const std::string h = clip(std::string(stored.substr(0, 7)));
    return h.empty() ? std::string("Normal") : h;
}

SpacerBands SpacersFor(std::string_view height) {
    if (height == "Highest") return {0, 0, false};
    if (height == "Higher") return {0, 1, true};
    if (height == "Normal") return {1, 0, true};
    if (height == "Lower") return {1, 1, true};
    if (height == "Lowest") return {2, 0, true};
    return {0, 0, true};
}

bool ReadW2Definition(std::uint32_t id) {
    auto& lim = Access_PRLimits();
    lim.Clear();
    PRLIM.LimitID = id;
    return id != 0 && lim.TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign && PRLIM.Report == kW2Report;
}

std::uint32_t HandedId() {
    return static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
}

}  // namespace qal::reports::w2
