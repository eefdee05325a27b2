#pragma once
// What the payroll-service exports share: the timesheets of batches with their employees and
// lines, numbers written plainly, and the result file written whole beside its target and
// renamed over it, or not at all.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/decimal.h"

namespace qal::transfer {

// The timesheets ("T" headers) of each batch in turn, in the batch key's order, each with its
// employee (a blank one when the record is gone) and its lines in timesheet order. A visitor
// that answers false ends the reading. Headers of other types are counted in skipped.
using ExportVisitor = std::function<bool(const PRTimHdRecord&, const PREmpRecord&, const PRTimDetRecord&)>;
void ForEachExportedLine(std::span<const std::uint16_t> batches, const ExportVisitor& visit,
                         int* skipped = nullptr);

// The batch ids of TAGQUE (their low 16 bits), in its order.
std::vector<std::uint16_t> TaggedBatches();

// 8 for 8.00, 7.5 for 7.50, -2.25, 0.
std::string PlainNumber(const Decimal& value);
std::string PlainNumber(double value);

// Writes the lines (CR LF) into a new file beside target and renames it over target; false with
// the reason when the folder is missing or a write fails (target is left as it was).
bool WriteResultFile(const std::string& target, const std::vector<std::string>& lines, std::string& error);
// Lines without their trailing blanks, as the services read them.
std::string WithoutTrailingBlanks(std::string line);

// "Process Complete" with the folder, or "Process Failed" with the reason.
void TellExported(const std::string& folder);
void TellExportFailed(const std::string& reason);

// The file in the desktop's text viewer, without waiting.
void ShowTextFile(const std::string& file);

}  // namespace qal::transfer
