#pragma once
// Manager of the unemployment-insurance salaries: the greatest remuneration of each stored month
// (SP_KRHF_SEGDESEMPREGO3MESES), the row's deletion and writing, and the last salaries of the
// employees terminated in a period. The flags BDTRABULT6MESES and BDAVISOINDENIZADO are written
// by statement only: the manager's own writes leave them as they are.
#include <string>

#include "framework/Currency.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "terminations/uKRHF_EMP_TSEGURODESEMPREGODB.h"

namespace ondrel {

class TKRHF_EMP_TSEGURODESEMPREGOMGR
    : public TMgrFamiliaRH<TKRHF_EMP_TSEGURODESEMPREGOMGR, TKRHF_EMP_TSEGURODESEMPREGO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRHF_EMP_TSEGURODESEMPREGOMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TSEGURODESEMPREGO";
    static constexpr const char* kDataSet = "TBKRHF_EMP_TSEGURODESEMPREGO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    // dmRHEmpresaCadastro with post mode 3 when prCad, else dmRHEmpresaConsulta with post mode 0.
    static TKRHF_EMP_TSEGURODESEMPREGOMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The greatest remuneration of each stored month up to prRef (every month for 0; a month
    // below 1 is asked as 0) with its origin: bdcodemp, bdcodcol, bdreffn, bdmaiorremuneracao,
    // BDORIGEM.
    void Select_Valores_MaiorRemuneracao(int prEmp, int prCol, int prRef);
    void Select_Maior_Remuneracao_Rescisao(int prEmp, int prCol, int prReferencia);
    // The greatest remuneration of the latest month before prRef (of any month for 0) that has
    // one above 0; 0 when none.
    Currency GetUltimoMaiorRemuneracao(int prEmp, int prCol, int prRef);
    static std::string GetSqlDelete(int prEmp, int prCol);
    // Opens the table empty, to append a row.
    void PrepareGravacao();
    // Drops the pending writes unless a row is being edited or inserted.
    void RollbackSegDesemprego();
    bool PodeAddCampoAtu(const std::string& prCampo) override;
    // At competence prRefFim: company, employee and last salary (BDSALULT) of the employees with
    // a final termination in the months prRefIni to prRefFim, intermittent workers left out;
    // prEmp, prCol: conditions on BDCODEMP and BDCODCOL (empty: none).
    void Select_ReciboSalario(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim);
};

}  // namespace ondrel
