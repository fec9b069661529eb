#pragma once
// Catalogue changes as a database written before the catalogue kept what stored months read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/uObjectDAO.h"

namespace ondrel::test {

// Runs the statements with the check of the pay items' dated rows off (it is on again after): a
// kind or reference type changed under stored months, as an older database may hold them. For
// the readers' tests of the rule in force at a month; new changes never need it.
inline void ScriptCatalogoAntigo(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"alter trigger TRG_KRH_BASE_TVERBAS_REF_USO inactive"}),
              "");
    const std::string erro = TDAOFactory::Executa_Script(prLinhas);
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"alter trigger TRG_KRH_BASE_TVERBAS_REF_USO active"}),
              "");
    ASSERT_EQ(erro, "");
}

}  // namespace ondrel::test
