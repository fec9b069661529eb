#pragma once
// Manager of a contract's documents (KRH_EMP_TCOLCON_DOC): the employee of a CPF, the refusal of a
// CPF or PIS already used by another contract, and the SUS card that an import never writes.
#include <string>

#include "people/uRH_COLCON_DOCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_DOCMGR : public TMgrFamiliaRH<TRH_COLCON_DOCMGR, TRH_COLCON_DOC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_DOCMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_DOC";
    static constexpr const char* kDataSet = "tbColCon_RH_Doc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // False for BDSUS on a manager built for integration: an import never writes the SUS card.
    bool PodeAddCampoAtu(const std::string& prCampo) override;

    // The employee code of the company that has this CPF (the first found), 0 when none; read on
    // a query manager of its own.
    int getCodColaborador(int prCodEmp, const std::string& prCPF);

    // Uniqueness of the CPF and the PIS on the employee screen. prEditColCon is the employee code
    // as typed: digits only, else EConvertError is raised and nothing runs. prEditsMaster is the
    // tail the screen's master edits give (" and BDCODEMP = 1"), added as it stands. With prIgual
    // the rows of that employee code; otherwise the rows of another contract with that CPF or PIS.
    void Select_Edit_CPF(const std::string& prCPF, const std::string& prEditColCon, const std::string& prEditsMaster,
                         bool prIgual);
    void Select_Edit_PIS(const std::string& prPIS, const std::string& prEditColCon, const std::string& prEditsMaster,
                         bool prIgual);
    static std::string GetSQLEdit_CPF(const std::string& prCPF, const std::string& prEditColCon,
                                      const std::string& prEditsMaster, bool prIgual);
    static std::string GetSQLEdit_PIS(const std::string& prPIS, const std::string& prEditColCon,
                                      const std::string& prEditsMaster, bool prIgual);
};

}  // namespace ondrel
