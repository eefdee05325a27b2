#include "timesheets/transfer/import/ImportedFiles.h"

#include <openssl/evp.h>

#include "platform/data/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::transfer {

std::string FileDigest(std::string_view bytes) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), hash, &size, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += kHex[hash[i] >> 4];
        text += kHex[hash[i] & 0xF];
    }
    return text;
}

std::optional<PRImpDigRecord> FindImportedFile(std::string_view digest) {
    if (digest.empty()) return std::nullopt;
    const PRImpDigRecord saved = PRID;
    PRID = PRImpDigRecord{};
    PRID.DIGEST = digest;
    std::optional<PRImpDigRecord> found;
    if (Access_PRImpDig().TryFetch(PRID_KEYDIGEST) == data::Level::Benign) found = PRID;
    PRID = saved;
    return found;
}

bool ConfirmFileNotTaken(std::string_view digest) {
    const auto earlier = FindImportedFile(digest);
    if (!earlier) return true;
    return message("This file was imported into batch " + std::to_string(earlier->BATCHID) + " on " +
                       clip(format_date(earlier->IMPORTDATE, "@d2")) + ".|Import it again?",
                   "File Already Imported", Icon::Question, "&Yes|&No") == 1;
}

data::Level KeepImportedFile(std::string_view digest, std::uint32_t definition, std::uint16_t batch,
                             data::UnitOfWork& work) {
    if (digest.empty()) return data::Level::Benign;
    PRID = PRImpDigRecord{};
    if (Access_PRImpDig().PrimeRecord() != data::Level::Benign) return data::Level::Notify;
    PRID.DIGEST = digest;
    PRID.LIMITID = definition;
    PRID.BATCHID = batch;
    PRID.IMPORTDATE = today();
    return work.Insert(Access_PRImpDig()) == data::Level::Benign ? data::Level::Benign : data::Level::Notify;
}

}  // namespace qal::transfer
