/*
 * Reads, records and deletes the age bands of agreements, with SQL assembled as text for each
 * call. Bands are tied to their agreement by plan, operator and agreement code together, and BDREF
 * tells which band table they belong to. Selects go to CommandText with 0 and leave their result
 * in the manager; the insert and the delete go with 1. GravaValMensalidade does both, querying in
 * its own object and inserting through a second one made by CreateMgr.
 */
#include "unions_benefits/uKRH_BASE_FAIXAS_CONVENIOSDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
// Shared by both factory methods, so that they choose the same data module for the same prCad.
std::string ModuloFaixasConvenios(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }
}  // namespace

TKRH_BASE_FAIXAS_CONVENIOSMGR* TKRH_BASE_FAIXAS_CONVENIOSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_FAIXAS_CONVENIOSMGR>(prOwner, ModuloFaixasConvenios(prCad),
                                                              std::string("tbKRH_BASE_FAIXAS_CONVENIOS"),
                                                              std::string("KRH_BASE_FAIXAS_CONVENIOS"), dtFireBird,
                                                              tpTable, std::string());
}

TKRH_BASE_FAIXAS_CONVENIOSMGR* TKRH_BASE_FAIXAS_CONVENIOSMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_FAIXAS_CONVENIOSMGR>(prOwner, ModuloFaixasConvenios(prCad),
                                                              std::string("tbKRH_BASE_FAIXAS_CONVENIOS"),
                                                              std::string("KRH_BASE_FAIXAS_CONVENIOS"), dtFireBird,
                                                              tpFirst0, std::string());
}

void TKRH_BASE_FAIXAS_CONVENIOSMGR::SelectFaixas(int prPlano, int prOperadora, int prConvenio, int prReferencia,
                                                 bool prFiltrarTipoFaixa) {
    // The inner select finds the latest BDREF not after prReferencia: with tables at 10 and 20, a
    // request for 15 returns the bands of 10. If every table is later, max gives null, the
    // comparison fails and no row comes back. The outer join keeps bands without an agreement row,
    // their bdmensformula being null.
    std::string wSQL =
        "select x.BDCODCONVENIO, x.BDCODOPERADORA, x.BDCODPLACONVSAU, x.BDORDEM, x.BDREF, coalesce(x.bdtipo, 0) "
        "bdtipo, x.BDIDADE, x.BDVALOR, y.bdmensformula from KRH_BASE_FAIXAS_CONVENIOS x left outer join "
        "KRH_BASE_CONVENIO_OPERADORAS y on (y.BDCODPLACONVSAU = x.BDCODPLACONVSAU and y.BDCODOPERADORA = "
        "x.BDCODOPERADORA and y.BDCODCONVENIO = x.BDCODCONVENIO) where x.BDCODPLACONVSAU = " +
        IntToStr(prPlano) + " and x.BDCODOPERADORA = " + IntToStr(prOperadora) + " and x.BDCODCONVENIO = " +
        IntToStr(prConvenio) +
        " and x.BDREF = (select max(z.BDREF) from KRH_BASE_FAIXAS_CONVENIOS z where z.BDCODPLACONVSAU = "
        "x.BDCODPLACONVSAU and z.BDCODOPERADORA = x.BDCODOPERADORA and z.BDCODCONVENIO = x.BDCODCONVENIO and "
        "z.BDREF <= " +
        IntToStr(prReferencia) + ")";
    // A null type counts as 0 and stays. The filter is outside the inner select, so when the
    // latest table has only bands of type 1 the result is empty; it does not fall back to an older
    // table.
    if (prFiltrarTipoFaixa) wSQL += " and coalesce(x.bdtipo, 0) <> 1";
    CommandText(wSQL + " order by x.BDCODCONVENIO, x.BDCODOPERADORA, x.BDCODPLACONVSAU, x.BDREF, x.BDIDADE", 0);
}

void TKRH_BASE_FAIXAS_CONVENIOSMGR::SelectConsultaFaixas(int prPlano, int prOperadora, int prConvenio,
                                                         int prReferencia) {
    // bddesctipo is not read from the table; the cast gives the result a text field of up to 100
    // characters.
    std::string wSQL = "select x.BDCODCONVENIO, x.BDCODOPERADORA, x.BDCODPLACONVSAU, x.BDORDEM, x.BDREF, x.BDIDADE, "
                       "x.BDVALOR, coalesce(x.bdtipo, 0) bdtipo, cast('' as varchar(100)) bddesctipo from "
                       "KRH_BASE_FAIXAS_CONVENIOS x where x.BDCODPLACONVSAU = " +
                       IntToStr(prPlano) + " and x.BDCODOPERADORA = " + IntToStr(prOperadora) +
                       " and x.BDCODCONVENIO = " + IntToStr(prConvenio);
    // Unlike SelectFaixas, this keeps earlier tables as well: with tables at 10 and 20, a request
    // for 25 returns both.
    if (prReferencia != 0)
        wSQL += " and x.BDREF <= " + IntToStr(prReferencia);
    else
        wSQL += " order by x.BDREF";
    CommandText(wSQL, 0);
}

void TKRH_BASE_FAIXAS_CONVENIOSMGR::Select_Calculo(const std::string& prEmp, int prRef) {
    // The stored procedure works out the bands; its rows are read like those of a table.
    CommandText("select * from SP_KRH_FAIXAS_PLANO_SAUDE(" + StrNull(prEmp) + ", " + IntToStr(prRef) + ")", 0);
}

void TKRH_BASE_FAIXAS_CONVENIOSMGR::SelectAumentoFaixas(int prPlano, const std::string& prOper,
                                                        const std::string& prConv, int prTipoConv, int prRef) {
    std::string wCond;
    auto add = [&](const std::string& c) { wCond += (wCond.empty() ? "" : " and ") + c; };
    if (prPlano != 0) add("X.BDCODPLACONVSAU = " + IntToStr(prPlano));
    // The subqueries below use the same column names, so the caller's column gets the alias X.
    // Upper-casing first lets the replacement find the name in any case: "bdcodoperadora in (1,2)"
    // becomes "X.BDCODOPERADORA IN (1,2)". The condition must therefore come without an alias of
    // its own.
    if (!prOper.empty()) add(StrTran(UpperCase(prOper), "BDCODOPERADORA", "X.BDCODOPERADORA"));
    if (!prConv.empty()) add(StrTran(UpperCase(prConv), "BDCODCONVENIO", "X.BDCODCONVENIO"));
    // An exists test rather than a join, so a band comes back once however many rows of the view
    // match it.
    if (prRef != 0)
        add("exists (select A.BDORDEM from VW_KRH_BASE_AUMENTOFAIXASCONV A where A.BDCODPLACONVSAU = "
            "X.BDCODPLACONVSAU and A.BDCODOPERADORA = X.BDCODOPERADORA and A.BDCODCONVENIO = X.BDCODCONVENIO and "
            "A.BDORDEM = X.BDORDEM and A.BDREF = X.BDREF)");
    if (prTipoConv != 0)
        add("exists (select Y.BDCODCONVENIO from KRH_BASE_CONVENIO_OPERADORAS Y where Y.BDCODPLACONVSAU = "
            "X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = X.BDCODCONVENIO and "
            "Y.BDCODTIPOCONV = " +
            IntToStr(prTipoConv) + ")");
    // The value of prRef is not in the SQL text, where it merely switches the view's condition on.
    // It is handed over here, before the select runs.
    SetCompentencia(prRef);
    CommandText("select X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO, X.BDORDEM, X.BDREF, X.BDIDADE, X.BDVALOR "
                "from KRH_BASE_FAIXAS_CONVENIOS X" +
                    (wCond.empty() ? std::string() : " where " + wCond) +
                    " order by X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO, X.BDREF, X.BDORDEM",
                0);
}

int TKRH_BASE_FAIXAS_CONVENIOSMGR::GravaValMensalidade(int prTipo, int prCodEmp, int prCodCol, int prCodDep,
                                                       int prConvenio, int prOperadora, int prConvPlanoSaude,
                                                       int prReferencia, Currency prValMensalidade) {
    // Other types and fees of zero or less leave before any SQL is run.
    if (prTipo != 1 || prValMensalidade <= Currency()) return 0;
    // The same literal serves the comparison and the insert, so the fee searched for is exactly
    // the fee recorded.
    const std::string wValor = SQLLiteral(Variant(prValMensalidade));
    // The procedure gives the agreements of the member, and the join finds the bands of the same
    // plan, operator, agreement and month. BDTIPO is 0 for the member and 1 for a dependent:
    // prCodDep 7 asks for BDTIPO = 1 and BDCODDPN = 7. BDQTD is not read; what counts is whether a
    // row exists.
    std::string wSQL = "select F2.BDIDADE, F2.BDVALOR, count(*) BDQTD from SP_KRHM_EMP_VAL_TOD_OP_ATU(" +
                       IntToStr(prCodEmp) + ", " + IntToStr(prCodCol) + ", " + IntToStr(prReferencia) + ", " +
                       IntToStr(prConvPlanoSaude) + ", " + IntToStr(prOperadora) + ", " + IntToStr(prConvenio) +
                       ") F1 join KRH_BASE_FAIXAS_CONVENIOS F2 on (F2.BDCODPLACONVSAU = F1.BDCODPLACONVSAU and "
                       "F2.BDCODOPERADORA = F1.BDCODOPERADORA and F2.BDCODCONVENIO = F1.BDCODCONVENIO and F2.BDREF = "
                       "F1.BDREF) where F1.BDTIPO = " +
                       std::string(prCodDep == 0 ? "0" : "1");
    if (prCodDep != 0) wSQL += " and F1.BDCODDPN = " + IntToStr(prCodDep);
    // A band of the month itself counts whatever its fee, one of another month only with an equal
    // fee. For a fee of 150 at 20, a band of 180 at 20 or of 150 at 10 gives 1, while 180 at 10
    // alone leads to the insert. Rows with neither an age nor a fee above 0 are ignored.
    wSQL += " and (F1.BDREF = " + IntToStr(prReferencia) + " or F2.BDVALOR = " + wValor +
            ") and (coalesce(F2.BDIDADE, 0) > 0 or coalesce(F2.BDVALOR, 0) > 0) group by F2.BDIDADE, F2.BDVALOR";
    SetCompentencia(prReferencia);
    CommandText(wSQL, 0);
    if (!IsEmpty()) return 1;
    // The insert uses a manager of the dmRHCadastro module, whatever module this object has. It is
    // created without an owner, so the unique_ptr must free it.
    std::unique_ptr<TKRH_BASE_FAIXAS_CONVENIOSMGR> wGrava(CreateMgr(nullptr, true));
    // Order 0 and a null age mark a band without age. BDTIPO is 1 here, the type that SelectFaixas
    // leaves out when prFiltrarTipoFaixa is set.
    wGrava->CommandText("insert into KRH_BASE_FAIXAS_CONVENIOS(BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDORDEM, "
                        "BDREF, BDIDADE, BDVALOR, BDTIPO)  values (" +
                            IntToStr(prConvenio) + ", " + IntToStr(prOperadora) + ", " + IntToStr(prConvPlanoSaude) +
                            ", 0, " + IntToStr(prReferencia) + ", null, " + wValor + ", " + IntToStr(prTipo) + ")",
                        1);
    return 2;
}

void TKRH_BASE_FAIXAS_CONVENIOSMGR::DeleteFaixasConveniosRef(int prPlaOper, int prOper, int prConv, int prTipoConv,
                                                             int prRef) {
    // Without any code the statement would empty the whole band table.
    if (prPlaOper == 0 && prOper == 0 && prConv == 0 && prTipoConv == 0 && prRef == 0)
        throw Exception("Informe o plano, a operadora, o convênio, o tipo de convênio ou a referência das faixas "
                        "etárias a excluir.");
    std::string wCond;
    auto add = [&](const std::string& c) { wCond += (wCond.empty() ? "" : " and ") + c; };
    // Codes left at 0 widen the deletion: plan 3 with month 10 removes that month's bands of every
    // operator and agreement in the plan.
    if (prPlaOper != 0) add("X.BDCODPLACONVSAU = " + IntToStr(prPlaOper));
    if (prOper != 0) add("X.BDCODOPERADORA = " + IntToStr(prOper));
    if (prConv != 0) add("X.BDCODCONVENIO = " + IntToStr(prConv));
    // Matches this month exactly; earlier tables stay.
    if (prRef != 0) add("X.BDREF = " + IntToStr(prRef));
    // The type is looked up in the agreements table, so when it is given, bands whose agreement
    // row no longer exists are not deleted.
    if (prTipoConv != 0)
        add("exists (select Y.BDCODCONVENIO from KRH_BASE_CONVENIO_OPERADORAS Y where Y.BDCODPLACONVSAU = "
            "X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = X.BDCODCONVENIO and "
            "Y.BDCODTIPOCONV = " +
            IntToStr(prTipoConv) + ")");
    // The conditions name the operator and the agreement types of the band table: the bands are
    // deleted from it.
    CommandText("delete from KRH_BASE_FAIXAS_CONVENIOS X" + (wCond.empty() ? std::string() : " where " + wCond), 1);
}

}  // namespace ondrel
