#pragma once
// Routines of the timesheet form's commands that stand on their own: attachments of a timesheet
// and the delete of a stored line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qal::timesheets {

// The file's name, or "Timesheet for Emp. (7) A. Smith" when the set-up asks for the employee
// (the employee in the PREmp buffer).
std::string TimesheetAttachmentCaption(std::string_view path);
// Documents and pictures open without a question; anything else may be a program.
bool OpensWithoutQuestion(std::string_view path);
// The files attached to the timesheet in the PRTimHd buffer: every row and its stored content, or
// none of them.
bool AttachTimesheetFiles(const std::vector<std::string>& files);
// Deletes a stored line of the timesheet in the PRTimHd buffer; a commission line first frees the
// invoice commissions it paid. All of it or nothing.
bool DeleteTimesheetLine(std::uint32_t detail_id);

}  // namespace qal::timesheets
