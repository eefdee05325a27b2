#pragma once
// The host's commands that stand in for the suite's user set-up: the company's users and their
// rights (company_rights.h), changed only by a user with the right to change users.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/data/globals.h"

namespace qal::host {

// Gives a new company's first user, its administrator, every payroll right and the right to change
// users (and, when executive, the executive payroll); false, with why, when the rows cannot be
// written.
bool add_administrator(const std::string& id, const std::string& first, const std::string& last,
                       bool executive, std::string& why);

struct UserCommand {
    std::string folder;
    std::string verb;  // "add", "remove", "list"
    std::string id;
    std::string name;    // "First Last" (add)
    std::string rights;  // "read-only,ssn,executive" (add)
    std::string by;      // the user who runs it
};
// Runs the command signed in as `by`; prints what it did to out, a refusal to err. 0 on success.
int run_user_command(const UserCommand& command, std::FILE* out, std::FILE* err);

}  // namespace qal::host
