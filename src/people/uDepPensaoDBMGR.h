#pragma once
// Manager of the alimony per beneficiary (KRH_EMP_TDEP_PENSAO): the rows the calculation reads for
// a month or a period, the consultation screen's list, the income statement's yearly totals per
// beneficiary and the row of the date-search edit.
#include <string>

#include "core/uRHTypes.h"
#include "people/uDepPensaoDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TDepPensaoMGR : public TMgrFamiliaRH<TDepPensaoMGR, TDepPensao> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TDepPensaoMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TDEP_PENSAO";
    static constexpr const char* kDataSet = "tbDepPensao";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad): editing or consulting module, tpTable.
    using TMgrFamiliaRH::CreateMgr;

    // The calculation types of a set as a list of BDCODCTP codes ("1,3,4"): empty when the set
    // holds tcalcTodos or nothing that has a code (the salary advance and averages have none).
    static std::string GetListaTiposCalculo(const TTipoCalculosRH& prTiposCalculos);

    // The alimony rows in force at a competence month (the latest row per beneficiary, type and
    // pay item) of beneficiaries whose benefit has not ended, with the total share per employee
    // and type (BDPERCDEPPTOT) and, with prTotCalc13, the pending 13th-salary alimony (BDVALPEND).
    // prEmp and prCol are conditions on BDCODEMP and BDCODCOL ("" for none).
    void Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef,
                     const TTipoCalculosRH& prTiposCalculos, bool prTotCalc13);
    // The alimony rows that overlap the months prRefIni to prRefFim.
    void Select_Calc(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                     const TTipoCalculosRH& prTiposCalculos);
    // Every row with the pay item's and the calculation type's descriptions; 0 arguments do not
    // restrict. Newest first within a beneficiary.
    void Select_Consulta(int prEmp, int prCol, int prDep);
    // The alimony paid per beneficiary in the calendar year prAno, for the income statement.
    void Select_DeclaracaoRendimentos(const std::string& prEmp, const std::string& prCol, int prAno);
    // The row of the date-search edit; 0 arguments do not restrict.
    void Seletc_Edit(int prCodEmp, int prCodCol, int prCodDep, int prCodCtp, int prRef);
};

}  // namespace ondrel
