// The record generator on a schema of its own: every header names the schema file it came from,
// and the header of a table that left the schema goes at the next run, so that no code keeps
// compiling against a table the database no longer has.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

void Grava(const fs::path& prArquivo, const std::string& prTexto) {
    fs::create_directories(prArquivo.parent_path());
    std::ofstream(prArquivo) << prTexto;
}

std::string SegundaLinha(const fs::path& prArquivo) {
    std::ifstream in(prArquivo);
    std::string linha;
    std::getline(in, linha);
    std::getline(in, linha);
    return linha;
}

int Gera(const fs::path& prSchema, const fs::path& prSaida) {
    const fs::path script = fs::path(ONDREL_TOOLS_DIR) / "gen_records.py";
    const std::string cmd = "python3 '" + script.string() + "' '" + prSchema.string() + "' '" + prSaida.string() + "'";
    return std::system(cmd.c_str());
}

}  // namespace

TEST(GeradorRegistros, HeadersNameTheirSchemaFileAndTablesThatLeftTheSchemaLoseTheirHeader) {
    const fs::path dir = fs::temp_directory_path() / ("ondrel-gen-records-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path schema = dir / "schema", saida = dir / "records";
    Grava(schema / "area" / "T_UM.sql", "CREATE TABLE T_UM (BDCODIGO INTEGER NOT NULL, BDATIVO DM_BOOL);\n");
    Grava(schema / "T_DOIS.sql", "CREATE TABLE T_DOIS (BDCODIGO INTEGER NOT NULL);\n");
    // Left by an earlier run for a table that is gone; and a file the generator did not write.
    Grava(saida / "T_VELHA.h", "#pragma once\n// Generated from schema/x/T_VELHA.sql by tools/gen_records.py: do not edit.\n");
    Grava(saida / "Manual.h", "#pragma once\n// Written by hand.\n");

    ASSERT_EQ(Gera(schema, saida), 0);
    EXPECT_EQ(SegundaLinha(saida / "T_UM.h"), "// Generated from schema/area/T_UM.sql by tools/gen_records.py: do not edit.");
    EXPECT_EQ(SegundaLinha(saida / "T_DOIS.h"), "// Generated from schema/T_DOIS.sql by tools/gen_records.py: do not edit.");
    EXPECT_FALSE(fs::exists(saida / "T_VELHA.h"));
    EXPECT_TRUE(fs::exists(saida / "Manual.h"));

    fs::remove(schema / "area" / "T_UM.sql");
    ASSERT_EQ(Gera(schema, saida), 0);
    EXPECT_FALSE(fs::exists(saida / "T_UM.h"));
    EXPECT_TRUE(fs::exists(saida / "T_DOIS.h"));
    std::stringstream indice;
    indice << std::ifstream(saida / "AllRecords.h").rdbuf();
    EXPECT_EQ(indice.str().find("T_UM"), std::string::npos);
    fs::remove_all(dir);
}
