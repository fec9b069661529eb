#pragma once
// Company records of the SEFIP exports (KRHF_BASE_TEMP_EXPSEFIP): the writer's statement list,
// the row-by-row append, and the reads of the rectification analysis and the screens.
#include <string>

#include "framework/Currency.h"
#include "govreports/sefip/uExpSefipDB.h"
#include "govreports/sefip/uScriptSefip.h"

namespace ondrel {

class TExpSefipMGR : public TMgrScriptSefip<TExpSefip> {
public:
    using TMgrScriptSefip::TMgrScriptSefip;
    std::string ClassName() const override { return "TExpSefipMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbExpSefip"; post mode 0.
    static TExpSefipMGR* CreateMgr(TComponent* AOwner, bool prCad);

    // Appends the insert of one company record to the list; nothing reaches the database. A zero
    // FPAS, collection code, tax code or DARF key and an empty name or taker registration are
    // stored as null; a zero modality or Simples indicator as 0.
    void PostScript(int prCodEmp, int prCompetencia, int prCodFpas, int prCodRec, int prSimples, int prCodImp,
                    int prChaveDarf, int prModalidade, const std::string& prNomEmp, const std::string& prInscTomador,
                    Currency prBase8, Currency prBase2, Currency prValorGuia);
    static std::string GetSQLInsert(int prCodEmp, int prCompetencia, int prCodFpas, int prCodRec, int prSimples,
                                    int prCodImp, int prChaveDarf, int prModalidade, const std::string& prNomEmp,
                                    const std::string& prInscTomador, Currency prBase8, Currency prBase2,
                                    Currency prValorGuia);
    void CommitScript() { ExecutaScript(false); }

    // An empty result of the table on which rows are appended and posted.
    void PrepareGravacao();
    // The company's records of the month with their DARF payment data, the rows of one service
    // taker together, newest export first.
    void Select_AnalisaRDE(int prCodEmp, int prCompetencia);
    static std::string GetSQLAnalisaRDE(int prCodEmp, int prCompetencia);
    // Without prTodos only the company's own records (no taker registration).
    void Select_Consulta(int prCodEmp, int prCompetencia, int prOrdem, bool prTodos);
    static std::string GetSQLConsulta(int prCodEmp, int prCompetencia, int prOrdem, bool prTodos);
    void Select_Edit(int prCodEmp, int prCompetencia, int prOrdem);
};

}  // namespace ondrel
