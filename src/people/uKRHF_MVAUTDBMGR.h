#pragma once
// Manager of the multiple-employment spans by CPF (KRHF_MVAUT): the spans that cover a month, and
// those of an employee's or an autonomous worker's CPF that overlap a span of months. An end month
// of 0 (or null) is an open span, taken as 999999.
#include <string>

#include "people/uKRHF_MVAUTDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TKRHF_MVAUTMGR : public TMgrFamiliaRH<TKRHF_MVAUTMGR, TKRHF_MVAUT> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRHF_MVAUTMGR"; }

    static constexpr const char* kTabela = "KRHF_MVAUT";
    static constexpr const char* kDataSet = "tbKRHF_MVAUT";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // Every span that covers the month.
    void Select_Ref(int prReferencia);
    // The spans of the employee's CPF (KRH_EMP_TCOLCON) that overlap prRefIni to prRefFim.
    void Select_ColCon(int prCodEmp, int prCodCol, int prRefIni, int prRefFim);
    static std::string Select_ColCon_SQL(int prCodEmp, int prCodCol, int prRefIni, int prRefFim);
    // The spans of the autonomous worker's CPF (TTERCEIRO.BDCGCTER) that overlap the months.
    void Select_Terc(int prCodTer, int prRefIni, int prRefFim);
    // Which autonomous workers (a condition on BDCODTER, possibly empty) have a span overlapping
    // the months.
    void Select_TercPossuiMVAut(const std::string& prCodTer, int prRefIni, int prRefFim);
    // The spans of a CPF that overlap the months.
    void Select_CPF(const std::string& prCPF, int prRefIni, int prRefFim);
    // The spans of a CPF, or every span for an empty one.
    void Select_Consulta(const std::string& prCPF);

    static std::string GetSQLRef(int prReferencia);
    static std::string GetSQLTerc(int prCodTer, int prRefIni, int prRefFim);
    static std::string GetSQLTercPossuiMVAut(const std::string& prCodTer, int prRefIni, int prRefFim);
    static std::string GetSQLCPF(const std::string& prCPF, int prRefIni, int prRefFim);
    static std::string GetSQLConsulta(const std::string& prCPF);
};

}  // namespace ondrel
