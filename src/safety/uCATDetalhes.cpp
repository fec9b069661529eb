/*
 * Checks the company and employee of an accident report row against the database and gathers what
 * is wrong in the caller's list, so several errors can come out of one pass. Two small helpers
 * build the key texts that go with such errors and turn a screen edit into text.
 */
#include "safety/uCATDetalhes_Interno.h"

#include "framework/uObjectDAO.h"

namespace ondrel::cat_detalhes {

void ValidaLinhaCAT(TDAOFactory* prMgr, TInconsistencias_QEV* prLista, const std::string& prPrefixo, int prCodEmp,
                    int prCodCol, const std::vector<std::string>& prChaves) {
    if (prMgr->GetTypePost() == tpIntegracao || !prLista) return;
    auto erro = [&](const std::string& m) { prLista->Add_Erro(prPrefixo + " - " + m, prChaves); };
    try {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        if (prCodEmp == 0) {
            erro("Código da empresa não informado!");
        } else {
            q->CommandText("select * from TEMPRESAS where BDCODEMP = " + std::to_string(prCodEmp));
            if (q->IsEmpty()) erro("Empresa informada não existe na base de dados!");
        }
        // The employee is looked up only under a given company: company 0 with employee 12 reports
        // just the missing company.
        if (prCodCol == 0) {
            erro("Código do colaborador/contribuinte não informado!");
        } else if (prCodEmp != 0) {
            q->CommandText("select * from krh_emp_tcolcon where BDCODEMP = " + std::to_string(prCodEmp) +
                           " and bdcodcol = " + std::to_string(prCodCol));
            if (q->IsEmpty()) erro("Colaborador/Contribuinte não existe na base de dados!");
        }
    } catch (const std::exception& e) {
        // A failing query becomes one more entry in the list instead of an exception for the
        // caller; errors added before it stay.
        prLista->Add_Erro(prPrefixo + " - " + e.what(), prChaves);
    }
}

std::vector<std::string> ChavesCAT(int prCodEmp, int prCodCol) {
    return {"Empresa: " + std::to_string(prCodEmp), "Colaborador:" + std::to_string(prCodCol)};
}

std::string TextoEdit(const TEdit_Codigo_Search* prEdit) {
    return prEdit && prEdit->ValorInformado() ? std::to_string(prEdit->ValorInteger()) : std::string();
}

}  // namespace ondrel::cat_detalhes
