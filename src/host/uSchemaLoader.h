#pragma once
// Creates a database from the DDL files under schema/: every *.sql file, split into statements
// the way isql does (";" ends a statement; "SET TERM" changes the terminator for PSQL bodies),
// run in dependency order: domains, sequences, tables, constraints and indexes, functions,
// views and procedures (retried until those that depend on each other are in), triggers, data.
#include <string>
#include <vector>

namespace ondrel {

struct TSchemaStatement {
    std::string File;
    std::string Sql;
    int Phase = 0;
};

// Splits one file's text into statements.
std::vector<std::string> SplitSqlScript(const std::string& Text);
// Every statement of the folder, in load order.
std::vector<TSchemaStatement> ReadSchema(const std::string& SchemaDir);
// Creates the database file and applies the schema; raises with the failing statements' errors.
void CreateDatabaseFromSchema(const std::string& Database, const std::string& SchemaDir,
                              bool ForcedWrites = true);
// Applies the schema to an existing, empty database.
void ApplySchema(const std::string& Database, const std::string& SchemaDir);

}  // namespace ondrel
