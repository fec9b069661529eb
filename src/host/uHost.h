#pragma once
// The host stand-in: opens the database the way the suite's host does, creating its named data
// modules, and keeps the session's settings.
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

// Registers every data module over the database (nothing attaches until first use).
void OpenHostDatabase(const std::string& prDatabase);
void CloseHostDatabase();

// Creates the database from the schema folder when the file does not exist yet (embedded paths
// only); answers true when it was created.
bool EnsureDatabase(const std::string& prDatabase, const std::string& prSchemaDir);

// The schema folder the build was made from.
std::string DefaultSchemaDir();

}  // namespace ondrel
