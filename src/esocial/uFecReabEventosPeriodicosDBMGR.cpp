/*
 * Builds the SQL that reads closings of the periodic events and owns the filter object behind the
 * consultation. The Select methods hand their text to CommandText, whereas GetFiltro returns its
 * text to the caller. GetFiltro needs a filter object, so Inicializa or SetFiltro must come first.
 */
#include "esocial/uFecReabEventosPeriodicosDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TFecReabEventosPeriodicosMGR* TFecReabEventosPeriodicosMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TFecReabEventosPeriodicosMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_ESOCIAL_FECHAMENTO"),
                                      std::string("KRH_ESOCIAL_FECHAMENTO"), dtFireBird, tpTable, std::string(""));
}

TFecReabEventosPeriodicosMGR::~TFecReabEventosPeriodicosMGR() { delete FFiltro; }

// Keeps a filter set earlier through SetFiltro; otherwise creates a default one, which restricts
// neither company nor month.
bool TFecReabEventosPeriodicosMGR::Inicializa() {
    if (!FFiltro) FFiltro = new TFiltroFechamento_eSocial();
    TFecReabEventosPeriodicos::Inicializa();
    return true;
}

// Takes ownership: the previous filter is deleted here and the new one by the destructor, so pass
// a heap object that nobody else frees. Without the check for the current filter, passing it again
// would delete the object still in use.
void TFecReabEventosPeriodicosMGR::SetFiltro(TFiltroFechamento_eSocial* prFiltro) {
    if (prFiltro == FFiltro) return;
    delete FFiltro;
    FFiltro = prFiltro;
}

// With closings 1, 2 and 3 for the company and month, the subquery yields 3 and that closing is
// returned; with none the result is empty.
void TFecReabEventosPeriodicosMGR::SelectDadosFecReab(int prEmpresa, int prRef) {
    CommandText("select F.* from KRH_ESOCIAL_FECHAMENTO F where F.BDCODEMP = " + IntToStr(prEmpresa) + " and " +
                    "F.BDREF = " + IntToStr(prRef) + " and " +
                    "F.BDCODIGO = (select max(BDCODIGO) from KRH_ESOCIAL_FECHAMENTO where BDCODEMP = F.BDCODEMP and "
                    "BDREF = F.BDREF) ",
                0);
}

// The subquery ignores the joins, so when the newest closing has no matching user the result is
// empty rather than an older closing.
void TFecReabEventosPeriodicosMGR::SelectFechamentoEmpresa(int prEmpresa, int prRef) {
    CommandText("select F.BDCODEMP, EMP.BDNOMEMP, F.BDREF, F.BDCODIGO, F.BDDATA, F.BDHORA, F.BDDATAREAB, F.BDHORAREAB, "
                "F.BDUSUARIO, USU.BDNOMCOMPLUSU, F.BDCODBLQS, F.BDANUAL, F.BDMENSAL, F.BDUSUARIOREAB from "
                "KRH_ESOCIAL_FECHAMENTO F join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = F.BDCODEMP) join TUSUARIO USU on "
                "(USU.BDCODUSU = F.BDUSUARIO) where F.BDCODEMP = " +
                    IntToStr(prEmpresa) + " and F.BDREF = " + IntToStr(prRef) +
                    " and F.BDCODIGO = (select max(BDCODIGO) from KRH_ESOCIAL_FECHAMENTO where BDCODEMP = F.BDCODEMP and "
                    "BDREF = F.BDREF) ",
                0);
}

void TFecReabEventosPeriodicosMGR::SelectConsulta(const std::string& prEmpresa) {
    std::string wSQL =
        "select F.BDCODEMP, EMP.BDNOMEMP, F.BDREF, F.BDCODIGO, F.BDDATA, F.BDHORA, F.BDDATAREAB, F.BDHORAREAB, "
        "F.BDUSUARIO, USU.BDNOMCOMPLUSU from KRH_ESOCIAL_FECHAMENTO F join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = "
        "F.BDCODEMP) join TUSUARIO USU on (USU.BDCODUSU = F.BDUSUARIO) ";
    // The joined view has a BDCODEMP too, so the condition is tied to F: "BDCODEMP in (1,2)"
    // becomes "F.BDCODEMP in (1,2)".
    if (!prEmpresa.empty()) wSQL += "where " + TString_QEV::GetStrTran(prEmpresa, "BDCODEMP", "F.BDCODEMP", false) + " ";
    CommandText(wSQL + "order by F.BDCODEMP, F.BDREF, F.BDCODIGO ", 0);
}

std::string TFecReabEventosPeriodicosMGR::GetFiltro() {
    // The filter of one select over alias prAlias ("F" or "C"), and whether the join with the
    // companies takes each matrix's branches too.
    bool filiais = false;
    auto filtro = [&](const std::string& prAlias) {
        std::string r;
        if (FFiltro->Empresa > 0) {
            r = "where " + prAlias + ".BDCODEMP = " + IntToStr(FFiltro->Empresa) + " ";
        } else if (!FFiltro->Empresas.empty()) {
            filiais = true;
            r = "where " + TString_QEV::GetStrTran(FFiltro->Empresas, "BDCODEMP", prAlias + ".BDCODEMP", false) + " ";
        } else {
            return r;
        }
        if (FFiltro->Referencia > 0) r += "and " + prAlias + ".BDREF = " + IntToStr(FFiltro->Referencia) + " ";
        return r;
    };
    // Both filters are built before juncoes runs, because filtro sets filiais and the join text
    // depends on it.
    const std::string filtroF = filtro("F");
    const std::string filtroC = filtro("C");
    // With filiais, a closing of matrix 1 with branches 2 and 3 joins three TEMPRESAS rows and
    // comes out for companies 1, 2 and 3.
    auto juncoes = [&](const std::string& prAlias) {
        return "left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = " + prAlias +
               ".BDCODEMP) left outer join TUSUARIO USU on (USU.BDCODUSU = " + prAlias +
               ".BDUSUARIO) left outer join TEMPRESAS EMPR on (EMPR.BDCODEMP = EMP.BDCODEMP" +
               (filiais ? " or EMPR.BDCODMATRIZ = EMP.BDCODEMP " : "") + ") ";
    };
    // The union needs both selects to keep the same columns in the same order. The sort positions
    // are company, BDCODTIPO and BDREF, so a company's closings (0) come before its contingency
    // requests (1).
    return "select EMPR.BDCODEMP, EMP.BDNOMEMP, 0 BDCODTIPO, case when F.BDSEMMOVIMENTO = 'TRUE' then "
           "'Fechamento sem movimentação' else 'Fechamento' end BDTIPO, F.BDREF, F.BDCODIGO, F.BDDATA, F.BDHORA, "
           "F.BDDATAREAB, F.BDHORAREAB, F.BDUSUARIO, USU.BDNOMCOMPLUSU, case when coalesce(F.BDANUAL, 'FALSE') = "
           "'FALSE' then 'Mensal' else 'Anual (13º salário)' end BDAPURACAO, F.BDSEMMOVIMENTO from "
           "KRH_ESOCIAL_FECHAMENTO F " +
           juncoes("F") + filtroF +
           "union all select C.BDCODEMP, EMP.BDNOMEMP, 1 BDCODTIPO, 'Solicitação de contingência' BDTIPO, C.BDREF, "
           "C.BDCODIGO, C.BDDATA, C.BDHORA, null BDDATAREAB, null BDHORAREAB, null BDUSUARIO, USU.BDNOMCOMPLUSU, '' "
           "BDAPURACAO, 'FALSE' BDSEMMOVIMENTO from KRH_ESOCIAL_SOLCONTINGENCIA C " +
           juncoes("C") + filtroC + "order by 1,3,5 ";
}

}  // namespace ondrel
