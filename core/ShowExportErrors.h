#pragma once
// What a clerk is told when a wage file's check finds errors: the same words from every writer.

namespace qal::core {

// "File Export found N Error(s).", then the error list window over the rows W2ErrorQ holds.
void ShowExportErrors();
// The file was not written for the errors listed.
void SayExportHalted();

}  // namespace qal::core
