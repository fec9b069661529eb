#pragma once
// Manager of an autonomous worker's other employments (KRHF_BASE_TTERC_MVINC): the consultation
// and registration lists, the sums the calculation reads through the database's procedure, the
// links whose linked contract has no calculation of the month yet, the check of a link to another
// register of this database and the INSS ceiling. Conditions given as texts are SQL conditions the
// caller writes on the plain columns BDCODEMP and BDCODTER.
#include <string>

#include "framework/Currency.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "people/uTerc_MVincDB.h"

namespace ondrel {

class TTerc_MVincMGR : public TMgrFamiliaRH<TTerc_MVincMGR, TTerc_MVinc> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TTerc_MVincMGR"; }

    static constexpr const char* kTabela = "KRHF_BASE_TTERC_MVINC";
    static constexpr const char* kDataSet = "tbTerc_MVinc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFTERC";
    static constexpr bool kRefComIntegracao = false;

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrRef(prOwner, prCad): keyed by BDREFTERC.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrRef;

    // The consultation grid: every link with its company's current name and the worker's name at
    // prRef (the competence is set first), by company, worker and descending link number.
    void Select_Consulta(const std::string& prEmp, const std::string& prTerc, int prRef);
    // The links of the registration screen: a code of 0 does not filter.
    void Select_Edit(int prEmp, int prTerc, int prRef);
    // Per worker and company, the totals of the links in force at prRef (those of linked contracts
    // taken from the contract's own calculation).
    void Select_Calc(const std::string& prEmp, const std::string& prTer, int prRef);
    // The same links one row apiece.
    void Select_Calculo_Separado(const std::string& prEmp, const std::string& prTer, int prRef);
    // The links in force at prRef whose linked contract of this database has no calculation in
    // that month (the competence is set first).
    void Select_VincSemCalc(const std::string& prTerc, int prRef);

    // Whether the link of the entry (prEmp, prTer) may point to the employee (prEmpVinc,
    // prColVinc) or the register prTerVinc: nothing linked passes; the worker himself (or a
    // register containing or contained in him) is refused; otherwise both CPFs must be given and
    // equal, as stored. prIncons gets the reason of a refusal and is emptied otherwise.
    static bool PodeVincular(int prEmp, int prTer, int prEmpVinc, int prColVinc, int prTerVinc,
                             std::string& prIncons);
    // The INSS ceiling of the company at a month given as text (digits only: anything else raises
    // EConvertError); 0 when there is none.
    static Currency GetBaseTeto(int prEmp, const std::string& prRef);

    // The statements.
    static std::string GetSQLConsulta(const std::string& prEmp, const std::string& prTerc);
    static std::string GetSQLEdit(int prEmp, int prTerc, int prRef);
    static std::string GetSQLCalc(const std::string& prEmp, const std::string& prTer, int prRef);
    static std::string GetSQLCalculoSeparado(const std::string& prEmp, const std::string& prTer, int prRef);
    static std::string GetSQLVincSemCalc(const std::string& prTerc, int prRef);
    // The one select that reads the worker's CPF (BDCPF) and the linked register's (BDCPFVINC).
    static std::string GetSQLCPFs(int prTer, int prEmpVinc, int prColVinc, int prTerVinc);
};

}  // namespace ondrel
