#include "qalpr/company_users.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/records/UserRights.h"
#include "platform/data/records/UserSecret.h"
#include "platform/data/transaction.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "qalpr/company_rights.h"
#include "qalpr/host_script.h"

namespace qal::host {

namespace {

std::string rights_text(const UserFileRecord& user, const UserRightsRecord& suite) {
    std::string text;
    for (const Right& r : rights())
        if ((r.row && suite.*r.row) || (r.user && user.*r.user))
            text += std::string(text.empty() ? "" : ",") + r.name;
    return text.empty() ? "-" : text;
}

struct Name {
    std::string first, last;
};

// "First Last": the last word the last name, the rest the first; each within its field.
std::optional<Name> read_name(const std::string& given, std::string& why) {
    const std::string name = clip(given);
    const auto space = name.find_last_of(' ');
    Name n;
    if (space != std::string::npos) {
        n.first = clip(name.substr(0, space));
        n.last = name.substr(space + 1);
    }
    if (n.first.empty() || n.last.empty()) {
        why = "the user's name '" + given + "' is not \"First Last\"";
        return std::nullopt;
    }
    constexpr std::size_t first_width = decltype(UserFileRecord::FirstName)::width;
    constexpr std::size_t last_width = decltype(UserFileRecord::LastName)::width;
    if (n.first.size() > first_width || n.last.size() > last_width) {
        why = "the user's name '" + name + "' is longer than the " + std::to_string(first_width) +
              " characters of a first name and the " + std::to_string(last_width) + " of a last name";
        return std::nullopt;
    }
    return n;
}

// A new user's id: letters and digits, at most the field's width, no other user's (ids are
// case-free).
bool valid_new_id(const std::string& id, std::string& why) {
    constexpr std::size_t width = decltype(UserFileRecord::USERID)::width;
    const bool plain = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (!plain || id.size() > width) {
        why = "the user id '" + id + "' is not 1 to " + std::to_string(width) + " letters or digits";
        return false;
    }
    if (const auto taken = company_user_id(id)) {
        why = "the company already has a user " + *taken;
        return false;
    }
    return true;
}

// The rights `--rights` names, into the two rows; why names one that is not a right.
bool read_rights(const std::string& list, UserFileRecord& user, UserRightsRecord& rights, std::string& why) {
    std::size_t at = 0;
    while (at <= list.size() && !list.empty()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string name = clip(list.substr(at, comma - at));
        const auto known = host::rights();
        const auto r =
            std::find_if(known.begin(), known.end(), [&](const Right& k) { return iequal(name, k.name); });
        if (r == known.end()) {
            why = "'" + name + "' is not a right (the rights: " + rights_names() + ")";
            return false;
        }
        if (r->row) rights.*r->row = 1;
        if (r->user) user.*r->user = 1;
        at = comma + 1;
    }
    return true;
}

int list_users(std::FILE* out) {
    std::vector<std::pair<UserFileRecord, UserRightsRecord>> users;
    auto& file = Access_UserFile();
    file.Set(USR_KEYUSERID);
    while (file.Next() == data::Level::Benign) users.push_back({USR, {}});
    for (auto& [user, rights] : users) {
        if (fetch_rights(user.USERID.clip())) rights = URGT;
        std::fprintf(out, "%s\t%s %s\t%s\n", user.USERID.clip().c_str(), user.FirstName.clip().c_str(),
                     user.LastName.clip().c_str(), rights_text(user, rights).c_str());
    }
    return 0;
}

int add_user(const UserCommand& c, std::FILE* out, std::FILE* err) {
    std::string why;
    const auto name = read_name(c.name, why);
    UserFileRecord user;
    UserRightsRecord rights;
    if (!valid_new_id(c.id, why) || !name || !read_rights(c.rights, user, rights, why)) {
        std::fprintf(err, "qalpr: the user was not added: %s\n", why.c_str());
        return 1;
    }
    // A clerk does the payroll; whether they see social security numbers is the ssn right.
    const std::uint8_t ssn = user.ViewConfidential;
    core::GrantEveryPayrollRight(user);
    user.ViewConfidential = ssn;
    user.USERID = c.id;
    user.FirstName = name->first;
    user.LastName = name->last;
    user.UserName = name->first + " " + name->last;
    rights.UserID = c.id;
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_UserFile(), &Access_UserRights()});
    if (work) {
        USR = user;
        (void)work.Insert(Access_UserFile());
        URGT = rights;
        (void)work.Insert(Access_UserRights());
    }
    if (!work || work.Commit() != data::Level::Benign) {
        std::fprintf(err, "qalpr: the user was not added: %s\n", data::warning_error_text().c_str());
        return 1;
    }
    std::fprintf(out, "added user %s (%s %s): %s\n", c.id.c_str(), name->first.c_str(), name->last.c_str(),
                 rights_text(user, rights).c_str());
    return 0;
}

int remove_user(const UserCommand& c, std::FILE* out, std::FILE* err) {
    const auto id = company_user_id(c.id);
    const auto refuse = [&](const std::string& why) {
        std::fprintf(err, "qalpr: the user was not removed: %s\n", why.c_str());
        return 1;
    };
    if (!id) return refuse("the company has no user " + c.id);
    if (iequal(*id, UserID.str())) return refuse("a user cannot remove themselves");
    // A user never removes themselves, so one who may change users always stays.
    data::UnitOfWork work(data::UnitOfWork::Quiet{},
                          {&Access_UserFile(), &Access_UserRights(), &Access_UserSecret()});
    if (work) {
        USR = UserFileRecord{};
        USR.USERID = *id;
        if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign)
            (void)work.Delete(Access_UserFile());
        if (fetch_rights(*id)) (void)work.Delete(Access_UserRights());
        USEC = UserSecretRecord{};
        USEC.UserID = *id;
        if (Access_UserSecret().TryFetch(USEC_KEYUSERID) == data::Level::Benign)
            (void)work.Delete(Access_UserSecret());
    }
    if (!work || work.Commit() != data::Level::Benign) return refuse(data::warning_error_text());
    std::fprintf(out, "removed user %s\n", id->c_str());
    return 0;
}

}  // namespace

bool add_administrator(const std::string& id, const std::string& first, const std::string& last,
                       bool executive, std::string& why) {
    USR = UserFileRecord{};
    USR.USERID = id;
    USR.UserName = "Payroll Administrator";
    USR.FirstName = first;  // the company's payroll contact on its filings
    USR.LastName = last;
    core::GrantEveryPayrollRight(USR);
    URGT = UserRightsRecord{};
    URGT.UserID = id;
    URGT.ChangeUsers = 1;
    URGT.ExecutivePayroll = executive ? 1 : 0;
    if (Access_UserFile().TryInsert() != data::Level::Benign ||
        Access_UserRights().TryInsert() != data::Level::Benign) {
        why = data::warning_error_text();
        return false;
    }
    return true;
}

int run_user_command(const UserCommand& c, std::FILE* out, std::FILE* err) {
    if (c.folder.empty() || !folder_exists(c.folder)) {
        std::fprintf(err, "qalpr: there is no company data folder '%s'\n", c.folder.c_str());
        return 1;
    }
    if (const int rc = open_company(c.folder, c.by, err); rc != 0) return rc;
    struct Closer {
        ~Closer() { data::close_thread_connection(); }
    } closer;
    if (c.verb == "list") return list_users(out);
    if (!fetch_rights(UserID.str()) || !URGT.ChangeUsers) {
        std::fprintf(err, "qalpr: user %s may not change the company's users\n", UserID.str().c_str());
        return 1;
    }
    return c.verb == "add" ? add_user(c, out, err) : remove_user(c, out, err);
}

}  // namespace qal::host
