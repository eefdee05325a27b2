#pragma once
// Keeps the printed image of every paycheck and direct-deposit voucher of a posting with the
// ledger row of its payment: one Images row ("GLTrans", the ledger row's record id, "PDF") per
// payment whose per-check file is in the user's check folder, the file taken into the image store,
// and then the paycheck files of the folder removed. A file is removed only once it is stored;
// a row whose file could not be stored is taken back and the file stays, so a replacement PDF can
// be made for that payment later.
#include <cstdint>
#include <string>

namespace qal::paychecks {

// The caption of a kept image: "Check #" or "Voucher #" + number + ", Employee (id) " + name,
// cut at 50 characters.
std::string PaycheckImageCaption(bool voucher, const std::string& check_no, std::uint32_t employee,
                                 const std::string& full_name);

// The whole run, without its window.
void AttachPaycheckPdfs();
// The window "Storing Check Images ..." that does the run as it opens (registered as
// AttachPaycheckPDFs); answers the response.
int RunAttachPaycheckPDFs();

}  // namespace qal::paychecks
