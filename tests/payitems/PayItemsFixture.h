#pragma once
// Shared by the pay-item tests: scripts run as one unit, inserts of catalogue rows, and the
// texts of an inconsistency list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

inline void Script(const std::vector<std::string>& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

// A catalogue row: code and classification (a title when shorter than 13 characters).
inline std::string InsereVerba(int prCodVer, const std::string& prClass, const std::string& prDesc = "") {
    return "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (" + IntToStr(prCodVer) +
           ", " + QuotedStr(prClass) + ", " + QuotedStr(prDesc.empty() ? "Verba " + IntToStr(prCodVer) : prDesc) +
           ", 1)";
}

inline std::vector<std::string> Mensagens(const TInconsistencias_QEV& prLista) {
    std::vector<std::string> out;
    for (const auto& i : prLista) out.push_back(i.Mensagem);
    return out;
}

}  // namespace ondrel::test
