#pragma once
// The key that seals what the module must read back: the voucher (PDF) passwords, the users'
// mail-server passwords, and the account numbers and PINs of the federal forms' saved figures.
// Every reader and writer seals and opens through here, so all of them share one key per company.
//
// A company in a folder seals under its key file (voucher_password::KeyFile: the user's own, or
// the shared file the company names), never in the folder. A server company keeps one key on its
// server, kept with the company's files (file_bodies.h) under a name that is no file of a folder,
// so every station of the company opens what any of them sealed; the first station that seals
// makes it, under the company's lock. A text a station sealed before under its key file is opened
// with that file, and the caller seals it again under the company's key (Opened::again), so the
// station that can open it takes it over once.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/secrets.h"

namespace qal::core::company_key {

// The name the server keeps the key under; never written as a file of a folder.
inline constexpr const char* kServerKeyName = "/company sealing key";

std::optional<std::string> Seal(std::string_view clear, std::string_view context,
                                secrets::KeyError* error = nullptr);

struct Opened {
    std::string clear;
    // Opened with this station's own key file on a server company: seal it again with Seal and
    // keep that in its place.
    bool again = false;
};
// nullopt when the text opens with neither key (why in error).
std::optional<Opened> Open(std::string_view sealed, std::string_view context,
                           secrets::KeyError* error = nullptr);

}  // namespace qal::core::company_key
