#pragma once
// Manager of the account a contract's net pay goes to, by competence month
// (KRHF_EMP_TCOLCON_BANCO): the account in force at a month, and the correction of imported rows
// that carry the bank's FEBRABAN number instead of the suite's bank code.
#include <string>

#include "people/uRHF_COLCON_BANCODB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_COLCON_BANCOMGR : public TMgrFamiliaRH<TRHF_COLCON_BANCOMGR, TRHF_COLCON_BANCO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRHF_COLCON_BANCOMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCOLCON_BANCO";
    static constexpr const char* kDataSet = "tbColCon_RHF_Banco";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrFirst0: tpFirst0 editing, tpTable on the query
    // module. CreateMgrRef loads the structure when integrating (the importers' form).
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The account in force at a month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);

    // Adds no message. A row whose bank and branch are not a registered pair is taken to carry
    // the bank's FEBRABAN number: when a bank enabled for the web HR product has that number and
    // the branch, the row's bank becomes that bank's code (the row is posted again).
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;

    static std::string GetSQLAgencia(int prBanco, int prAgencia);
    static std::string GetSQLAgenciaFebraban(int prBanco, int prAgencia);
};

}  // namespace ondrel
