#pragma once
// Employee records of the SEFIP exports (KRHF_BASE_TCOLCON_EXPSEFIP): the writer's statement list
// (run as one script) and the reads of the rectification analysis and the screens.
#include <string>

#include "framework/Currency.h"
#include "govreports/sefip/uExpSefipDB.h"
#include "govreports/sefip/uScriptSefip.h"

namespace ondrel {

class TExpSefip_ColMGR : public TMgrScriptSefip<TExpSefip_Col> {
public:
    using TMgrScriptSefip::TMgrScriptSefip;
    std::string ClassName() const override { return "TExpSefip_ColMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbExpSefip_Col".
    static TExpSefip_ColMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // Appends the insert of one employee record. The dates are texts dd/mm/yyyy (empty: null),
    // all read before anything is collected: a text that is no date raises EConvertError and
    // the list is left as it was. Texts go quoted (empty: null); the house number is null when
    // empty or marked as having no number.
    void PostScript(int prCodEmp, int prCodCol, int prCompetencia, int prCategoria, int prCodUF,
                    const std::string& prCtps, const std::string& prSerie, const std::string& prDSerie,
                    const std::string& prNome, const std::string& prPis, const std::string& prContaFGTS,
                    const std::string& prDataAdm, const std::string& prDataOpcao, const std::string& prDataNasc,
                    Currency prRemuneracao, const std::string& prLogradouro, const std::string& prEndereco,
                    const std::string& prComplemento, const std::string& prBairro, const std::string& prCep,
                    const std::string& prNumero, int prCodCid);
    static std::string GetSQLInsert(int prCodEmp, int prCodCol, int prCompetencia, int prCategoria, int prCodUF,
                                    const std::string& prCtps, const std::string& prSerie,
                                    const std::string& prDSerie, const std::string& prNome,
                                    const std::string& prPis, const std::string& prContaFGTS,
                                    const std::string& prDataAdm, const std::string& prDataOpcao,
                                    const std::string& prDataNasc, Currency prRemuneracao,
                                    const std::string& prLogradouro, const std::string& prEndereco,
                                    const std::string& prComplemento, const std::string& prBairro,
                                    const std::string& prCep, const std::string& prNumero, int prCodCid);
    // The whole list as one script in one transaction (see TMgrScriptSefip).
    void CommitScript() { ExecutaScript(true); }

    // Every export's record of the employee and month, newest first.
    void Select_AnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia);
    static std::string GetSQLAnalisaRDT(int prCodEmp, int prCodCol, int prCompetencia);
    void Select_Consulta(int prCodEmp, int prCodCol, int prCompetencia);
    static std::string GetSQLConsulta(int prCodEmp, int prCodCol, int prCompetencia);
    void Select_Edit(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem);
    void Select_RDT(int prCodEmp, int prCodCol, int prCompetencia, int prOrdem);
};

}  // namespace ondrel
