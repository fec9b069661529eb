/*
 * Builds the SQL that lists, inserts and deletes the mirror pay items, and looks one up in the
 * rows already opened. The two SelectConsulta methods join descriptions to the table, while
 * SelectCalc and SelectCalc_FA read a view and share CalcVEspCondicao for their filter, which
 * splits the rows by whether BDCODTCA is null. GetVerbaPorClassificacao and the column getters
 * work on the current result, so a select that brings their column must run first.
 */
#include "payitems/uCalcVEspDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// The calculation-type numbers of the set, "1, 9", in the types' order; empty when the set holds
// none of the nine numbered types.
std::string CalcVEspListaTipos(const TTipoCalculosRH& prTipos) {
    // The position plus one is the number compared with BDCODCTP, so reordering this array changes
    // which rows are selected.
    static const TTipoCalculoRH kNumerados[] = {tcalcFolhaNormal,    tcalcAdiantaSalario, tcalcAdianta13,
                                                 tcalc13Salario,      tcalcComplemento13,  tcalcFerias,
                                                 tcalcPLR,            tcalcFolhaComplementar, tcalcRescisao};
    std::string wLista;
    for (int i = 0; i < 9; ++i)
        if (prTipos.Contains(kNumerados[i])) wLista += (wLista.empty() ? "" : ", ") + IntToStr(i + 1);
    return wLista;
}

std::string CalcVEspCondicao(const TTipoCalculosRH& prTipos, const char* prAvulso) {
    std::string wLista = CalcVEspListaTipos(prTipos);
    std::string wCond = std::string(" where BDCODTCA ") + prAvulso;
    // Normal payroll and vacation (positions 0 and 5) with "is null" give " where BDCODTCA is null
    // and BDCODCTP in (1, 6) ". An empty list drops the type filter, so rows of every type come
    // back.
    return wLista.empty() ? wCond + " " : wCond + " and BDCODCTP in (" + wLista + ") ";
}

}  // namespace

TCalcVEspMGR* TCalcVEspMGR::CreateMgr2(TComponent* prOwner) {
    return familia_rh::CriaMgr<TCalcVEspMGR>(prOwner, familia_rh::ModuloCatalogo(false), "tbCalcVEsp2", kTabela,
                                             tpTable);
}

void TCalcVEspMGR::SelectConsulta(int prCodCTP, int prCodVer) {
    // A code of 0 leaves its filter out, and " and " is written only when both are given. The left
    // join keeps a row whose mirror is not in the catalogue, with a null description; the inner
    // join drops a row without its calculation item.
    std::string wWhere;
    if (prCodCTP != 0) wWhere = "X.BDCODCTP = " + IntToStr(prCodCTP);
    if (prCodVer != 0) wWhere += (wWhere.empty() ? "" : " and ") + std::string("X.BDCODVER = ") + IntToStr(prCodVer);
    CommandText("select X.BDCODCTP, X.BDCODCIT, X.BDCODVER, X.BDCODCVE, X.BDCODVERCVE, X.BDFORMULABASECVE, "
                "V.BDDESCVER, I.BDDESCCIT from KRH_BASE_TCALCVESP X "
                "left outer join KRH_BASE_TVERBAS V on (V.BDCODVER = X.BDCODVERCVE) "
                "inner join KRH_BASE_TCALCITENS I on (I.BDCODCTP = X.BDCODCTP and I.BDCODCIT = X.BDCODCIT)" +
                    (wWhere.empty() ? std::string() : " where " + wWhere) +
                    " order by X.BDCODCTP, X.BDCODCIT, X.BDCODVER, X.BDCODVERCVE",
                0);
}

void TCalcVEspMGR::SelectConsulta2(int prCodCTP) {
    // The pay item table is joined twice, once for the base and once for the mirror. The item code
    // is not selected, so a pair used in several items of a type repeats.
    CommandText("select X.BDCODCTP, X.BDCODVER, X.BDCODVERCVE, T.BDDESCTP, VB.BDDESCVER BDDESCVERBASE, "
                "VE.BDDESCVER BDDESCVERESP from KRH_BASE_TCALCVESP X "
                "inner join KRH_BASE_TCALCTIPO T on (T.BDCODCTP = X.BDCODCTP) "
                "inner join KRH_BASE_TVERBAS VB on (VB.BDCODVER = X.BDCODVER) "
                "inner join KRH_BASE_TVERBAS VE on (VE.BDCODVER = X.BDCODVERCVE)" +
                    (prCodCTP != 0 ? " where X.BDCODCTP = " + IntToStr(prCodCTP) : std::string()) +
                    " order by X.BDCODCTP, X.BDCODVER, X.BDCODVERCVE",
                0);
}

void TCalcVEspMGR::SelectCalc(const TTipoCalculosRH& prTipoCalculos) {
    // BDCODCVE is left out so that distinct can merge rows that differ only in it.
    CommandText("select distinct BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE, BDFORMULABASECVE, BDFORMCIT, BDCLASSCIT "
                "from vw_calcvesp " +
                    CalcVEspCondicao(prTipoCalculos, "is null"),
                0);
}

void TCalcVEspMGR::SelectCalc_FA(const TTipoCalculosRH& prTipoCalculos) {
    // Keeps BDCODCVE and has no distinct, so such rows stay separate.
    CommandText("select BDCODCTP, BDCODCIT, BDCODVER, BDCODCVE, BDCODVERCVE, BDFORMULABASECVE, BDFORMCIT, BDCLASSCIT "
                "from vw_calcvesp " +
                    CalcVEspCondicao(prTipoCalculos, "is not null"),
                0);
}

void TCalcVEspMGR::InsertVEsp(int prCodCtp, int prCodCit, int prCodVer, int prCodVerEsp,
                              const std::string& prFormulaBase) {
    CommandText("insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE, BDFORMULABASECVE) "
                "values (" +
                    IntToStr(prCodCtp) + ", " + IntToStr(prCodCit) + ", " + IntToStr(prCodVer) + ", " +
                    IntToStr(prCodVerEsp) + "," + QuotedStr(prFormulaBase) + ")",
                1);
}

void TCalcVEspMGR::DeleteVEsp(int prCodVer, int prCodCtp) {
    // Matches the base pay item, not the mirror; with prCodCtp 0 its mirrors go in every
    // calculation type.
    CommandText("delete from KRH_BASE_TCALCVESP where BDCODVER = " + IntToStr(prCodVer) +
                    (prCodCtp != 0 ? " and BDCODCTP = " + IntToStr(prCodCtp) : std::string()),
                1);
}

int TCalcVEspMGR::GetVerbaPorClassificacao(const std::string& prClassificacao) {
    int wResult = 0;
    if (IsEmpty()) return wResult;
    // Moves the cursor, which stays on the row found.
    SearchNearest("BDCLASSCIT", {Variant(prClassificacao)});
    if (Eof()) return wResult;
    std::string wClasse = FN("BDCLASSCIT").AsString();
    // The nearest row may belong to another class, so its class must begin with the one asked: for
    // "1.2", a row "1.2.01" gives its mirror and a row "1.3" gives 0.
    if (wClasse.compare(0, prClassificacao.size(), prClassificacao) == 0) wResult = GetBDCODVERCVE();
    return wResult;
}

// Of the selects here, only SelectConsulta brings this column, and it describes the mirror.
std::string TCalcVEspMGR::GetDESCVER() { return FN("BDDESCVER").AsString(); }

// Brought by SelectCalc and SelectCalc_FA, not by the SelectConsulta pair.
std::string TCalcVEspMGR::GetFORMCIT() { return FN("BDFORMCIT").AsString(); }

}  // namespace ondrel
