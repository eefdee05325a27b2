#include "timesheets/transfer/export/ExportBatches.h"

#include <filesystem>
#include <fstream>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::transfer {

void ForEachExportedLine(std::span<const std::uint16_t> batches, const ExportVisitor& visit, int* skipped) {
    auto& headers = Access_PRTimHd();
    auto& lines = Access_PRTimDet();
    for (const std::uint16_t batch : batches) {
        // the batch's headers read first, so the lines' reading does not disturb the order
        std::vector<PRTimHdRecord> timesheets;
        const std::string text = timesheets::BatchText(batch);
        PRTH = PRTimHdRecord{};
        PRTH.BatchID = text;
        headers.Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
        while (headers.Next() == data::Level::Benign &&
               timesheets::BatchNumber(PRTH.BatchID.clip()) == batch) {
            if (PRTH.TYPE == "T")
                timesheets.push_back(PRTH);
            else if (skipped)
                ++*skipped;
        }
        for (const auto& h : timesheets) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = h.EmployeeID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) {
                PRE = PREmpRecord{};
                PRE.EmployeeID = h.EmployeeID;
            }
            const PREmpRecord employee = PRE;
            PRTD = PRTimDetRecord{};
            PRTD.TIMESHEETID = h.TimesheetID;
            lines.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
            while (lines.Next() == data::Level::Benign && PRTD.TIMESHEETID == h.TimesheetID)
                if (!visit(h, employee, PRTD)) return;
        }
    }
}

std::vector<std::uint16_t> TaggedBatches() {
    std::vector<std::uint16_t> out;
    for (std::size_t i = 1; i <= TAGQUE.records(); ++i)
        out.push_back(static_cast<std::uint16_t>(TAGQUE.at(i).RecordID & 0xFFFF));
    return out;
}

std::string PlainNumber(const Decimal& value) {
    return value.to_string();
}

std::string PlainNumber(double value) {
    return Decimal::from_double(value, 6).to_string();
}

std::string WithoutTrailingBlanks(std::string line) {
    return clip(line);
}

bool WriteResultFile(const std::string& target, const std::vector<std::string>& lines, std::string& error) {
    const std::string folder = split_path(native_path(target)).folder;
    if (!folder.empty() && !folder_exists(folder)) {
        error = "The folder " + folder.substr(0, folder.size() - 1) + " does not exist.";
        return false;
    }
    std::string text;
    for (const auto& l : lines) text += WithoutTrailingBlanks(l) + "\r\n";
    if (const FileResult r = write_whole_file(target, text); !r.ok()) {
        error = "The file " + native_path(target) + " could not be written: " + r.message;
        return false;
    }
    return true;
}

void TellExported(const std::string& folder) {
    message("Timesheets have been exported to |the " + folder + " folder.", "Process Complete",
            Icon::Information);
}

void TellExportFailed(const std::string& reason) {
    message(reason, "Process Failed", Icon::Hand);
}

void ShowTextFile(const std::string& file) {
    (void)open_document(file);
}

}  // namespace qal::transfer
