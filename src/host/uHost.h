#pragma once
// The host layer: opens the database the way a host program does, creating its named data
// modules, and keeps the session's settings.
#include <functional>
#include <string>
#include <vector>

#include "framework/FBClient.h"

namespace ondrel {

// The data modules the host creates, editing module first in each pair.
const std::vector<std::string>& HostDataModuleNames();

// Connection settings for a database path: user and password come from the environment
// (ONDREL_DB_USER, default "SYSDBA"; ONDREL_DB_PASSWORD, default empty, which an embedded
// database does not need), never from code.
TFBConnectionParams HostConnectionParams(const std::string& prDatabase);

// Checks that the database holds a complete Ondrel schema (raises with a message for the user
// when not), then registers every data module over it (they attach on first use), then runs the
// steps the upper layers registered for an opened database (their executors of the lower
// layers' hooks; a host replaces one after the opening).
void OpenHostDatabase(const std::string& prDatabase);
// Registers a step of OpenHostDatabase (at load time); answers true.
bool RegistraPassoAberturaBanco(std::function<void()> prPasso);
// The warnings of the last opening: what the database holds that its rules refuse today (rows
// written before a rule existed), one line each for the user, with how to correct it. A step of
// the opening adds them; OpenHostDatabase starts the list anew.
const std::vector<std::string>& AvisosAberturaBanco();
void AdicionaAvisoAberturaBanco(const std::string& prAviso);
void CloseHostDatabase();

// "host:path" or "host/port:path": a database on a server.
bool IsRemoteDatabasePath(const std::string& prDatabase);

// Creates the database from the schema folder when the file does not exist yet (embedded paths
// only; its folder must exist); answers true when it was created.
bool EnsureDatabase(const std::string& prDatabase, const std::string& prSchemaDir);

// The schema folder: ONDREL_SCHEMA_DIR when set; else the one installed with the library
// (share/ondrel/schema of its prefix) when this is an installed copy; else the source tree's.
std::string DefaultSchemaDir();
// The installed schema folder beside the library, or "" when there is none.
std::string InstalledSchemaDir();

}  // namespace ondrel
