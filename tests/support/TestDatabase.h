#pragma once
// Tests that touch data run on a private copy of the template database built from schema/.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace ondrel::test
