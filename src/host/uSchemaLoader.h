#pragma once
// Creates a database from the DDL files under schema/: every *.sql file, split into statements
// the way isql does (";" ends a statement; "SET TERM" changes the terminator for PSQL bodies),
// run in dependency order: domains, sequences, tables, constraints and indexes, functions,
// views and procedures (retried until those that depend on each other are in), triggers, data.
// A complete load ends with the marker row of ONDREL_ESQUEMA, written last; a database without
// it is half-built or another system's, and the host refuses it.
#include <functional>
#include <string>
#include <vector>

namespace ondrel {

class TFBConnection;

struct TSchemaStatement {
    std::string File;
    std::string Sql;
    int Phase = 0;
};

// Splits one file's text into statements.
std::vector<std::string> SplitSqlScript(const std::string& Text);
// Every statement of the folder, in load order.
std::vector<TSchemaStatement> ReadSchema(const std::string& SchemaDir);
// The schema's version as the marker holds it: a hash (16 hex digits) of the names and contents
// of the folder's *.sql files.
std::string SchemaVersion(const std::string& SchemaDir);

// Creates the database and applies the schema; raises with the failing statements' errors.
// An embedded database is built under a temporary name in the same folder ("<path>.criando-<pid>")
// and takes its name only once complete, so an interrupted creation leaves no database at the
// path; an existing path or a missing folder is refused and nothing is touched. On a server
// ("host:path") the database is created there and the marker row is what completes it. Stopped,
// when given, is asked between the creation's steps: once it answers true, the creation ends
// there as a failed one does (an embedded database's temporary file removed) and raises.
void CreateDatabaseFromSchema(const std::string& Database, const std::string& SchemaDir,
                              bool ForcedWrites = true, const std::function<bool()>& Stopped = {});
// Applies the schema to an existing, empty database, marker row last.
void ApplySchema(const std::string& Database, const std::string& SchemaDir);

// Raises, with a message for the user, unless the database holds a complete schema of this
// version (the marker row written by ApplySchema).
void CheckSchemaMarker(const std::string& Database, const std::string& SchemaDir);
// The same on a connection (attached here when it is not yet), which stays attached.
void CheckSchemaMarker(TFBConnection& Connection, const std::string& SchemaDir);

}  // namespace ondrel
