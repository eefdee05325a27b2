#pragma once
// The processor time a PostgreSQL server on this machine spends between two moments (a
// measurement only): the run time of its main process and of each process it started, read from
// /proc, summed over the processes still there at the second moment. A process that ended between
// them is not counted, and one that began is counted whole (a new connection's process, its start
// included). Nothing is seen of a server on another machine.
#include <dirent.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace qal::testing {

struct ServerCpu {
    std::map<long, unsigned long long> ns;  // each server process's run time so far
    bool seen() const { return !ns.empty(); }
};

// The server's main process, from its data folder's postmaster.pid; 0 when it cannot be read.
inline long server_process(const std::string& url) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PGresult* r = PQexec(c, "SELECT current_setting('data_directory')");
    long pid = 0;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
        if (FILE* f = std::fopen((std::string(PQgetvalue(r, 0, 0)) + "/postmaster.pid").c_str(), "r")) {
            if (std::fscanf(f, "%ld", &pid) != 1) pid = 0;
            std::fclose(f);
        }
    PQclear(r);
    PQfinish(c);
    return pid;
}

inline ServerCpu server_cpu_now(long server) {
    ServerCpu out;
    if (server <= 0) return out;
    DIR* proc = ::opendir("/proc");
    if (!proc) return out;
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (pid <= 0 || *end) continue;
        const std::string base = std::string("/proc/") + e->d_name;
        long parent = 0;
        if (FILE* f = std::fopen((base + "/stat").c_str(), "r")) {
            // pid (name) state ppid: the name may hold spaces, so the fields after its ')' count.
            char line[512] = {};
            if (std::fgets(line, sizeof line, f))
                if (const char* close = std::strrchr(line, ')')) std::sscanf(close + 1, " %*c %ld", &parent);
            std::fclose(f);
        }
        if (pid != server && parent != server) continue;
        unsigned long long ran = 0;
        if (FILE* f = std::fopen((base + "/schedstat").c_str(), "r")) {
            if (std::fscanf(f, "%llu", &ran) == 1) out.ns[pid] = ran;
            std::fclose(f);
        }
    }
    ::closedir(proc);
    return out;
}

// Seconds the server ran from before to after; negative when no server process is seen.
inline double server_cpu_seconds(const ServerCpu& before, const ServerCpu& after) {
    if (!after.seen()) return -1;
    unsigned long long ran = 0;
    for (const auto& [pid, ns] : after.ns) {
        const auto was = before.ns.find(pid);
        const unsigned long long from = was == before.ns.end() ? 0 : was->second;
        if (ns > from) ran += ns - from;
    }
    return static_cast<double>(ran) / 1e9;
}

}  // namespace qal::testing
