#pragma once
// Tests that touch data run on a private copy of the template database built from schema/.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/BuildPaths.h"

namespace ondrel::test {

// Path of the template database; built from schema/ when a test binary runs on its own.
std::string TemplatePath();
// A fresh copy of the template under the temporary folder; removed by RemoveCopy.
std::string NewDatabaseCopy(const std::string& prNome);
void RemoveCopy(const std::string& prPath);

// Fixture: every suite opens the host's data modules on its own copy; dialogs are recorded.
class DbTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static std::string DbPath;
};

// The statements that put pay items prCodigos in the catalogue where they are not there yet (a
// description "VERBA n" and nothing more): every stored pay item names a pay item of the catalogue.
inline std::vector<std::string> VerbasNoCatalogo(std::initializer_list<int> prCodigos) {
    std::vector<std::string> s;
    for (int c : prCodigos) {
        const std::string n = std::to_string(c);
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) select " + n + ", 'VERBA " + n +
                    "' from RDB$DATABASE where not exists (select 1 from KRH_BASE_TVERBAS where BDCODVER = " + n + ")");
    }
    return s;
}

}  // namespace ondrel::test
