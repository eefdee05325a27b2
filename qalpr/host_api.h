#pragma once
// The C entries the payroll module exports to its host. Everything else in the library is hidden.
#ifdef __cplusplus
extern "C" {
#endif

// The interface these entries make: a host built against another refuses the module.
#define QALPR_INTERFACE_VERSION 2
typedef int (*qalpr_interface_version_fn)(void);
// The module's release ("1.0.0").
typedef const char* (*qalpr_version_fn)(void);

// Start-up: once per process. The host may pass its own error manager and INI manager (or null).
// Answers 0 on success.
typedef int (*qalpr_init_fn)(void* errors, void* ini);
// Shut-down: once per process.
typedef void (*qalpr_kill_fn)(void);
// The exported procedures, in name order.
typedef int (*qalpr_procedure_count_fn)(void);
typedef void (*qalpr_procedure_info_fn)(int index, const char** name, const char** kind);
// Calls an exported procedure by name on the company in folder, signed in as user; windows and
// messages are answered from the script file (null: any question fails the call). Prints what
// the procedure asked and wrote. Answers 0 on success.
typedef int (*qalpr_call_fn)(const char* folder, const char* procedure, int argc, const char* const* argv,
                             const char* script, const char* user);
// Runs the demo payroll on a fresh company in folder, printing where its outputs went.
typedef int (*qalpr_demo_fn)(const char* folder);
// The demo on a company kept on the PostgreSQL server at url (no password in it).
typedef int (*qalpr_demo_postgres_fn)(const char* folder, const char* url);
// Makes an empty company in folder (a new or empty one), its data on the PostgreSQL server at url
// when url is not null; its administrator ADM signs in first. Answers 0 on success.
typedef int (*qalpr_new_company_fn)(const char* folder, const char* url);
// The company's users: verb "add" (id, name "First Last", rights "read-only,ssn,..." or null),
// "remove" (id) or "list", run signed in as user. Answers 0 on success.
typedef int (*qalpr_user_fn)(const char* verb, const char* folder, const char* id, const char* name,
                             const char* rights, const char* user);
// Copies the company in folder from into the empty company in folder to, each on the backend its
// folder's INI names, and compares every row. Prints what it did. Answers 0 on success.
typedef int (*qalpr_copy_company_fn)(const char* from, const char* to);
// Shows the procedure's window (null: a main window with a menu of the window procedures) on the
// desktop, on the company in folder signed in as user, until it is closed. Answers 0 on success.
typedef int (*qalpr_gui_fn)(const char* folder, const char* procedure, const char* user);

int qalpr_interface_version(void);
const char* qalpr_version(void);
int QALPR_INIT(void* errors, void* ini);
void QALPR_KILL(void);
int qalpr_procedure_count(void);
void qalpr_procedure_info(int index, const char** name, const char** kind);
int qalpr_call(const char* folder, const char* procedure, int argc, const char* const* argv,
               const char* script, const char* user);
int qalpr_demo(const char* folder);
int qalpr_demo_postgres(const char* folder, const char* url);
int qalpr_copy_company(const char* from, const char* to);
int qalpr_new_company(const char* folder, const char* url);
int qalpr_user(const char* verb, const char* folder, const char* id, const char* name, const char* rights,
               const char* user);
int qalpr_gui(const char* folder, const char* procedure, const char* user);

#ifdef __cplusplus
}
#endif
