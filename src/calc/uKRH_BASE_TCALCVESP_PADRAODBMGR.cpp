/*
 * Lists the standard mirror items and brings them back into the calculation plan in two ways. One
 * deletes the plan items of the chosen types and copies the standard ones with their codes; the
 * other adds just the mirrors the plan lacks, keeping the plan's own item codes. In both, an empty
 * list of types means every type. Items come before mirrors, because a mirror row carries the code
 * of its item.
 */
#include "calc/uKRH_BASE_TCALCVESP_PADRAODBMGR.h"

#include <memory>

#include "framework/FBClient.h"
#include "framework/uStatusProcesso.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {
// Types 3 and 7 give "3,7". An empty list gives an empty text, so callers drop the whole condition
// in that case and avoid an invalid "in ()".
std::string VespPadraoCodigos(const std::vector<int>& prTipos) {
    std::string s;
    for (size_t i = 0; i < prTipos.size(); ++i) s += (i ? "," : "") + IntToStr(prTipos[i]);
    return s;
}
}  // namespace

TKRH_BASE_TCALCVESP_PADRAOMGR* TKRH_BASE_TCALCVESP_PADRAOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_BASE_TCALCVESP_PADRAOMGR>(prOwner, familia_rh::ModuloCatalogo(prCad),
                                                              "tbKRH_BASE_TCALCVESP_PADRAO",
                                                              "KRH_BASE_TCALCVESP_PADRAO", tpTable);
}

TKRH_BASE_TCALCVESP_PADRAOMGR* TKRH_BASE_TCALCVESP_PADRAOMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_BASE_TCALCVESP_PADRAOMGR>(prOwner, familia_rh::ModuloCatalogo(prCad),
                                                              "tbKRH_BASE_TCALCVESP_PADRAO",
                                                              "KRH_BASE_TCALCVESP_PADRAO", tpFirst0);
}

// A filter of 0 is left out. The two pay item names come from subselects, so a mirror whose pay
// item is missing is still listed, with a null name; a missing type or item drops the row through
// the joins.
void TKRH_BASE_TCALCVESP_PADRAOMGR::Select_Consulta(int prTipoCalc, int prItemCalc, int prVerbaBase) {
    std::string c;
    // Type 2 with base item 9 and no calculation item gives "X.BDCODCTP = 2 and X.BDCODVER = 9".
    auto add = [&](const std::string& s) { c += (c.empty() ? "" : " and ") + s; };
    if (prTipoCalc != 0) add("X.BDCODCTP = " + IntToStr(prTipoCalc));
    if (prItemCalc != 0) add("X.BDCODCIT = " + IntToStr(prItemCalc));
    if (prVerbaBase != 0) add("X.BDCODVER = " + IntToStr(prVerbaBase));
    CommandText("select X.*, Y.BDDESCTP, Z.BDDESCCIT, (select first 1 V1.BDDESCVERPD from KRH_BASE_TVERBAS_PADRAO V1 "
                "where V1.BDCODVERPD = X.BDCODVER) as BDVERBABASE, (select first 1 V2.BDDESCVERPD from "
                "KRH_BASE_TVERBAS_PADRAO V2 where V2.BDCODVERPD = X.BDCODVERCVE) as BDVERBAESPELHO from "
                "KRH_BASE_TCALCVESP_PADRAO X join KRH_BASE_TCALCTIPO Y on (Y.BDCODCTP = X.BDCODCTP) join "
                "KRH_BASE_TCALCITENS_PADRAO Z on (Z.BDCODCTP = X.BDCODCTP and Z.BDCODCIT = X.BDCODCIT) " +
                    (c.empty() ? std::string() : " where " + c),
                0);
}

// Type, item and base pay item are always conditions; only the mirror code may be 0, which opens
// all mirrors of that base.
void TKRH_BASE_TCALCVESP_PADRAOMGR::Select_Edit(int prTipoCalc, int prItemCalc, int prCodItem, int prVerbaBase) {
    CommandText("select * from KRH_BASE_TCALCVESP_PADRAO where BDCODCTP = " + IntToStr(prTipoCalc) +
                    " and BDCODCIT = " + IntToStr(prItemCalc) + " and BDCODVER = " + IntToStr(prVerbaBase) +
                    (prCodItem != 0 ? " and BDCODCVE = " + IntToStr(prCodItem) : std::string()),
                0);
}

// The delete also removes plan items that have no standard counterpart, and with an empty list it
// covers the whole table. The same filter goes into all three statements, so what is copied back
// belongs to the types that were deleted.
void TKRH_BASE_TCALCVESP_PADRAOMGR::RestauraEspelhosTipoCalculo(const std::vector<int>& prTipoCalc) {
    const std::string wFiltro =
        prTipoCalc.empty() ? std::string() : " where BDCODCTP in (" + VespPadraoCodigos(prTipoCalc) + ")";
    const std::vector<std::string> wScript = {
        "delete from KRH_BASE_TCALCITENS" + wFiltro,
        "insert into KRH_BASE_TCALCITENS(BDCODCTP,BDCODCIT,BDCLASSCIT,BDDESCCIT,BDFORMCIT,BDCODTCA) select "
        "BDCODCTP,BDCODCIT,BDCLASSCIT,BDDESCCIT,BDFORMCIT,BDCODTCA from KRH_BASE_TCALCITENS_PADRAO " + wFiltro,
        "insert into KRH_BASE_TCALCVESP(BDCODCTP,BDCODCIT,BDCODCVE, BDCODVERCVE,BDCODVER,BDFORMULABASECVE) select "
        "BDCODCTP,BDCODCIT,BDCODCVE,BDCODVERCVE,BDCODVER,BDFORMULABASECVE from KRH_BASE_TCALCVESP_PADRAO " + wFiltro};
    const std::string wErro = Executa_Script(wScript, DataModuleName());
    // The script reports failure as a text; it becomes an exception here because the method
    // returns nothing.
    if (!wErro.empty()) throw Exception(wErro);
}

void TKRH_BASE_TCALCVESP_PADRAOMGR::RestauraSomenteEspelhosNaoExistentes(const std::vector<int>& prTipoCalc,
                                                                         TfrStatusProcesso* prStatusProcesso) {
    // Look-ups and writes share the connection's open transaction, so a plan item created here is
    // found by the next mirror and nothing stays when a statement fails.
    std::unique_ptr<TSQLMGR> wBusca(TDAOFactory::Create<TSQLMGR>(nullptr, DataModuleName()));
    TFBConnection& wConexao = wBusca->Connection();
    const std::string wFiltro =
        prTipoCalc.empty() ? std::string() : " where X.BDCODCTP in (" + VespPadraoCodigos(prTipoCalc) + ")";
    const std::string wSql =
        "select X.*, Y.BDCLASSCIT, Y.BDDESCCIT, Y.BDFORMCIT, Y.BDCODTCA from KRH_BASE_TCALCVESP_PADRAO X join "
        "KRH_BASE_TCALCITENS_PADRAO Y on (Y.BDCODCTP = X.BDCODCTP and Y.BDCODCIT = X.BDCODCIT) " +
        wFiltro;
    // The destructor fills the progress bar on each way out, an exception included.
    struct TFimVesp {
        TfrStatusProcesso* Status;
        ~TFimVesp() {
            if (Status) Status->SetPosPrimario(Status->MaxPrimario());
        }
    } wFim{prStatusProcesso};
    if (prStatusProcesso) {
        // Counts the same select that the loop reads, so the bar's maximum equals the number of
        // standard mirrors, those already present included.
        wBusca->CommandText("Select COUNT(*) BDTOT from (" + wSql + ")", 0);
        prStatusProcesso->SetMaxPrimario(wBusca->FN("BDTOT").AsInteger());
    }
    CommandText(wSql, 0);
    wConexao.StartTransaction();
    try {
        for (First(); !Eof(); Next()) {
            const std::string wTipo = IntToStr(GetCODCTP());
            // A mirror counts as present when type, base pay item and mirror pay item agree. Its
            // calculation item and formula are not compared, so a mirror the plan has changed
            // there is left as it is.
            const std::string wLookup = "select * from KRH_BASE_TCALCVESP where BDCODCTP = " + wTipo +
                                        " and BDCODVER = " + IntToStr(GetCODVER()) +
                                        " and BDCODVERCVE = " + IntToStr(GetCODVERCVE());
            wConexao.Query(wLookup, {}, *wBusca->GetInstanceFactory());
            if (!wBusca->IsEmpty()) {
                if (prStatusProcesso) prStatusProcesso->IncPrimario();
                continue;
            }
            // The plan item is matched by class and description, the latter without regard to
            // case, because its code may differ from the standard one.
            const std::string wItem = "select * from KRH_BASE_TCALCITENS where BDCODCTP = " + wTipo +
                                      " and BDCLASSCIT = " + QuotedStr(FN("BDCLASSCIT").AsString()) +
                                      " and UPPER(BDDESCCIT) = " + QuotedStr(AnsiUpperCase(FN("BDDESCCIT").AsString()));
            wConexao.Query(wItem, {}, *wBusca->GetInstanceFactory());
            if (wBusca->IsEmpty()) {
                const int wTca = FN("BDCODTCA").AsInteger();
                // BDCODCIT is left out of the insert, so the standard code is not imposed on the
                // plan.
                wConexao.Execute("insert into KRH_BASE_TCALCITENS(BDCODCTP, BDCLASSCIT, BDDESCCIT, BDFORMCIT, BDCODTCA) "
                                 "values (" +
                                 wTipo + "," + QuotedStr(FN("BDCLASSCIT").AsString()) + "," +
                                 QuotedStr(FN("BDDESCCIT").AsString()) + "," + QuotedStr(FN("BDFORMCIT").AsString()) +
                                 "," + (wTca == 0 ? std::string("null") : IntToStr(wTca)) + ")");
                // The same look-up runs again to learn the code that the new item received.
                wConexao.Query(wItem, {}, *wBusca->GetInstanceFactory());
            }
            // The item code comes from wBusca, the plan's row, and the other values from the
            // standard row: if standard item 12 is item 40 in the plan, the mirror is written with
            // 40.
            wConexao.Execute("insert into KRH_BASE_TCALCVESP(BDCODCTP,BDCODCIT,BDCODVERCVE,BDCODVER,BDFORMULABASECVE) "
                             "values (" +
                             wTipo + "," + IntToStr(wBusca->FN("BDCODCIT").AsInteger()) + "," +
                             IntToStr(GetCODVERCVE()) + "," + IntToStr(GetCODVER()) + "," +
                             QuotedStr(FN("BDFORMULABASECVE").AsString()) + ")");
            if (prStatusProcesso) prStatusProcesso->IncPrimario();
        }
        wConexao.Commit();
    } catch (...) {
        // One failing statement undoes the items and mirrors added for all types in this call, and
        // the error goes on to the caller.
        wConexao.Rollback();
        throw;
    }
}

}  // namespace ondrel
