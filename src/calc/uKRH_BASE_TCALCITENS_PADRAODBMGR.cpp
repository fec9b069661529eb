/*
 * Lists and opens the standard calculation items and copies them over the items of the calculation
 * plan. The restore uses this manager's own dataset as its source and a pooled query for the
 * writes, so the cursor keeps its place while items are written. A call to it replaces any
 * selection opened before.
 */
#include "calc/uKRH_BASE_TCALCITENS_PADRAODBMGR.h"

#include <memory>

#include "framework/uDialogs_QEV.h"
#include "framework/uStatusProcesso.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TKRH_BASE_TCALCITENS_PADRAOMGR* TKRH_BASE_TCALCITENS_PADRAOMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_BASE_TCALCITENS_PADRAOMGR>(prOwner, familia_rh::ModuloCatalogo(prCad),
                                                               "tbKRH_BASE_TCALCITENS_PADRAO",
                                                               "KRH_BASE_TCALCITENS_PADRAO", tpTable);
}

TKRH_BASE_TCALCITENS_PADRAOMGR* TKRH_BASE_TCALCITENS_PADRAOMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_BASE_TCALCITENS_PADRAOMGR>(prOwner, familia_rh::ModuloCatalogo(prCad),
                                                               "tbKRH_BASE_TCALCITENS_PADRAO",
                                                               "KRH_BASE_TCALCITENS_PADRAO", tpFirst0);
}

// Type 0 lists the items of all types. The inner join brings the type's description and leaves out
// items whose type does not exist.
void TKRH_BASE_TCALCITENS_PADRAOMGR::Select_Consulta(int prTipoCalc) {
    CommandText("select X.*, Y.BDDESCTP from KRH_BASE_TCALCITENS_PADRAO X join KRH_BASE_TCALCTIPO Y on (Y.BDCODCTP = "
                "X.BDCODCTP) " +
                    (prTipoCalc != 0 ? "where X.BDCODCTP = " + IntToStr(prTipoCalc) : std::string()),
                0);
}

// Item 0 opens all items of the type; the type itself is always a condition, so 0 there does not
// mean all.
void TKRH_BASE_TCALCITENS_PADRAOMGR::Select_Edit(int prTipoCalc, int prItemCalc) {
    CommandText("select * from KRH_BASE_TCALCITENS_PADRAO where BDCODCTP = " + IntToStr(prTipoCalc) +
                    (prItemCalc != 0 ? " and BDCODCIT = " + IntToStr(prItemCalc) : std::string()),
                0);
}

bool TKRH_BASE_TCALCITENS_PADRAOMGR::RestauraCalcItens(int prCodCtp, const std::string& prCodCit, int prOpcao) {
    std::unique_ptr<TfrStatusProcesso> wStatus;
    // The progress window is for conditions that look like more than one item: "BDCODCIT in (3,5)"
    // opens it, "BDCODCIT = 3" does not. Later steps test wStatus because it may be null.
    if (prCodCit.find(" and ") != std::string::npos || prCodCit.find(" in ") != std::string::npos ||
        prCodCit.find(',') != std::string::npos) {
        wStatus = std::make_unique<TfrStatusProcesso>(nullptr);
        wStatus->SetCaption("Restaurando, aguarde...");
        wStatus->SetPosPrimario(0);
        wStatus->Mostra();
    }
    CommandText("select * from KRH_BASE_TCALCITENS_PADRAO where (BDCODCTP = " + IntToStr(prCodCtp) + ")" +
                    (prCodCit.empty() ? std::string() : " and (" + prCodCit + ")") + " order by BDCODCTP, BDCODCIT",
                0);
    if (wStatus) {
        // Going to the last row and back has the whole result read before RecordCount sets the
        // length of the bar.
        Last();
        First();
        wStatus->SetMaxPrimario(RecordCount());
    }
    TSQLMGRDoPool q;
    bool wAlgum = false, wFalhou = false;
    // Cancelling is looked at between items, so the item in progress is finished first.
    while (!Eof() && !(wStatus && wStatus->getCancel())) {
        wAlgum = true;
        const int wTca = FN("BDCODTCA").AsInteger();
        // A code of 0 is written as null, not as the number 0.
        const std::string wTcaSql = wTca == 0 ? std::string("null") : IntToStr(wTca);
        const std::string wItem = IntToStr(GetCODCIT());
        std::string wSql;
        // Without BDFORMCIT in the column list an existing formula is not touched, and a newly
        // inserted item gets the column's default.
        if (prOpcao != 0)
            wSql = "UPDATE OR INSERT INTO KRH_BASE_TCALCITENS (BDCODCTP, BDCODCIT, BDCLASSCIT, BDDESCCIT, BDFORMCIT, "
                   "BDCODTCA) VALUES (" +
                   IntToStr(prCodCtp) + ", " + wItem + ", " + QuotedStr(FN("BDCLASSCIT").AsString()) + ", " +
                   QuotedStr(FN("BDDESCCIT").AsString()) + ", " + QuotedStr(FN("BDFORMCIT").AsString()) + ", " +
                   wTcaSql + ")" + " MATCHING (BDCODCTP, BDCODCIT)";
        else
            wSql = "UPDATE OR INSERT INTO KRH_BASE_TCALCITENS (BDCODCTP, BDCODCIT, BDCLASSCIT, BDDESCCIT, BDCODTCA) "
                   "VALUES (" +
                   IntToStr(prCodCtp) + ", " + wItem + ", " + QuotedStr(FN("BDCLASSCIT").AsString()) + ", " +
                   QuotedStr(FN("BDDESCCIT").AsString()) + ", " + wTcaSql + ")" + " MATCHING (BDCODCTP, BDCODCIT)";
        try {
            q->CommandText(wSql, 1);
        } catch (const Exception& e) {
            DlgWarOk("Problemas com a restauração do item de cálculo " + wItem + ":" + "\r" + e.Message);
            wFalhou = true;
        }
        if (wStatus) wStatus->IncPrimario();
        Next();
    }
    // A selection without items answers false, even though nothing failed.
    bool wResult = wAlgum && !wFalhou;
    if (wStatus) {
        wResult = wResult && !wStatus->getCancel();
        wStatus->Fecha();
    }
    return wResult;
}

}  // namespace ondrel
