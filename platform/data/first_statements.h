#pragma once
// The statements a company's session on a database server began with, kept for its next session
// in the user's own state folder (one owner-only file a server, database, user and schema). The
// sign-in does not prepare them ahead: each statement is prepared in the exchange that first runs
// it, which costs the window no extra exchange, while preparing a list at the sign-in made the
// clerk wait for texts the session may never run.
// Only statement texts are kept, never a value (values always go as parameters).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qal::data {

// At most so many texts are kept, each a query (SELECT or WITH) of one line at most so long: what
// a window waits for as it opens.
inline constexpr std::size_t kFirstStatementsKept = 48;
inline constexpr std::size_t kFirstStatementBytes = 16384;

// The file kept for the connection whose key is given; "" when the user has no state folder.
std::string first_statements_path(std::uint64_t connection_key);
// Whether the text may be kept.
bool keepable_statement(const std::string& text);
// The texts kept there, in the order the session first used them; none when the file is
// missing, or is not this user's own plain file, or others may read or write it.
std::vector<std::string> read_first_statements(const std::string& path);
// Keeps texts there, owner-only, replacing what was; false when it could not (nothing else is
// lost: the next session prepares its statements as it goes).
bool write_first_statements(const std::string& path, const std::vector<std::string>& texts);

}  // namespace qal::data
