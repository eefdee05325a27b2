#pragma once
// The files the imports have taken, each by the digest of its bytes (SHA-256) with the
// definition, the batch and the date, so the same file is not taken twice without the person's
// word: a clock that sends its week again, or a file picked a second time, would pay it twice.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/records/PRImpDig.h"
#include "platform/data/transaction.h"

namespace qal::transfer {

// The SHA-256 of the bytes, in lowercase hexadecimal.
std::string FileDigest(std::string_view bytes);

// The import that took a file of this digest before; nullopt for none.
std::optional<PRImpDigRecord> FindImportedFile(std::string_view digest);

// True to go on with the file: it was not imported before, or the person answered Yes to
// "Import it again?" after "This file was imported into batch 96 on 12/21/2026.".
bool ConfirmFileNotTaken(std::string_view digest);

// The file noted as taken, in the import's unit of work (which holds PRImpDig).
data::Level KeepImportedFile(std::string_view digest, std::uint32_t definition, std::uint16_t batch,
                             data::UnitOfWork& work);

}  // namespace qal::transfer
