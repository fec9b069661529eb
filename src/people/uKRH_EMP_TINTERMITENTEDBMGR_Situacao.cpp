// Convocations of intermittent employees on leave: one per competence month, flagged
// BDLANCSITUACAO and accepted at birth, and the tests of intermittent payroll results.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

namespace ondrel {

namespace {

// The writes of one employee in a transaction of their own on the manager's connection: what the
// connection read before ends first; without Confirma the writes are undone.
class TTransacaoSituacaoInterm {
public:
    // Commits whatever is already open on the connection, pending writes of other code included,
    // so that a later rollback reaches only the statements run through this object.
    explicit TTransacaoSituacaoInterm(TFBConnection& prCon) : FCon(prCon) {
        if (FCon.InTransaction()) FCon.Commit();
    }
    // Every way out other than a completed Confirma rolls back, including an exception thrown
    // between two statements. A failure of the rollback itself is swallowed, because an exception
    // leaving a destructor during unwinding would end the program.
    ~TTransacaoSituacaoInterm() {
        if (FFim) return;
        try {
            FCon.Rollback();
        } catch (...) {
        }
    }
    TTransacaoSituacaoInterm(const TTransacaoSituacaoInterm&) = delete;
    TTransacaoSituacaoInterm& operator=(const TTransacaoSituacaoInterm&) = delete;
    void Executa(const std::string& prSQL, const std::vector<Variant>& prParams = {}) {
        FCon.Execute(prSQL, prParams);
    }
    Variant Valor(const std::string& prSQL, const std::vector<Variant>& prParams) {
        return FCon.QueryValue(prSQL, prParams);
    }
    // The flag is raised only after the commit returns, so a commit that throws still ends in the
    // destructor's rollback.
    void Confirma() {
        FCon.Commit();
        FFim = true;
    }

private:
    TFBConnection& FCon;
    bool FFim = false;
};

// yyyymm of a date field (0 when null).
int AnoMesSituacaoInterm(TField& prCampo) {
    // The 0 of a null date can't equal a real competence month, so a convocation without a start
    // date is not taken for the month's one. A date of 15/03/2024 gives 202403.
    return prCampo.IsNull() ? 0 : TDateTime_QEV::GetAnoMes(DateOf(prCampo.AsDateTime()));
}

// The quotes are part of the result, so it goes straight into an SQL text; the time of day is cut
// first.
std::string IsoSituacaoInterm(TDateTime d) { return QuotedStr(FormatDateTime("yyyy-mm-dd", DateOf(d))); }

// A caller's condition on BDCODEMP / BDCODCOL upper-cased onto the alias I.
std::string CondAliasSituacaoInterm(const std::string& prCond, const std::string& prCampo) {
    // The whole condition is upper-cased so that the field name is found in whatever case the
    // caller wrote it. Quoted values inside the condition are upper-cased with it.
    return QualificaCampoExterno(UpperCase(prCond), prCampo, "I." + prCampo);
}

}  // namespace

TDateTime TKRH_EMP_TINTERMITENTEMGR::DataPagamentoSituacao(int prCodEmp, int prPagEmp, int prRef) {
    // The search starts from the last calendar day of the month itself; the other branch works on
    // the month after prRef.
    if (prPagEmp != 0) {
        TDateTime_QEV d(nullptr, TDateTime_QEV::GetDataUltimoDia(nullptr, prRef).Val);
        return d.GetUltimoDiaUtil(prCodEmp);
    }
    // The fifth day of the next month that passes the working-day test (Saturdays count).
    const int wProx = TDateTime_QEV::GetAddMesRef(prRef, 1);
    // With prRef 202412 the count starts on 01/01/2025, since the month step carries over the
    // year.
    TDateTime_QEV d(nullptr, TDateTime_QEV::GetDataPrimeiroDia(nullptr, wProx).Val);
    int wDia = d.GetXDiaUtil(prCodEmp, 5, true);
    TDateTime wData = TDateTime_QEV::GetDataPrimeiroDia(nullptr, wProx);
    // The count answers a day of the month, so one is taken off before adding it to the first day:
    // 7 gives the first plus 6, the 7th. When no fifth working day is found (0 or less), the last
    // day of that month is the payment date.
    return wDia > 0 ? IncDay(wData, wDia - 1) : TDateTime_QEV::GetDataUltimoDia(nullptr, wProx);
}

// Works in two passes over one ordered result: the select pairs leave-generated convocations with
// leaves, then each employee's block of rows is read whole before deciding whether to adjust,
// reuse or create. An employee with no leave-generated convocation is not in the result, so the
// first one has to come from elsewhere. The last parameter is not read. The manager's own rows are
// replaced by the select.
int TKRH_EMP_TINTERMITENTEMGR::GerenciaContratosNaReferencia(const std::string& prEmps, const std::string& prCols,
                                                             int prRef, bool /*prCalcGeral*/) {
    const std::string wRef = IntToStr(prRef);
    const TDateTime wPriDia = TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef);
    const TDateTime wUltDia = TDateTime_QEV::GetDataUltimoDia(nullptr, prRef);
    // An employee condition counts only together with a company one; alone it is ignored and the
    // run covers every company.
    const bool wTemEmp = !Trim(prEmps).empty(), wTemCol = wTemEmp && !Trim(prCols).empty();

    // 1. Each leave-generated convocation paired with a leave of its employee in force in the month.
    SetCompentencia(prRef);
    // Leaves are compared by month, not by day: for 202403 a leave from 20/02 to 05/03 is in
    // force, as 202402 <= 202403 and 202403 >= 202403. A null end date is a leave still open,
    // which stays in force in every month from its start.
    std::string s = "select I.BDCODEMP, I.BDCODCOL, S.BDDATAINISEFIP, S.BDDATAFIMSIT, EMP.BDPAGEMP, I.BDCODCONTTI, "
                    "I.BDDATAINISERVTI, I.BDDATAFIMSERVTI "
                    "from KRH_EMP_TINTERMITENTE I "
                    "join(select * from KRH_EMP_TSITCOL "
                    "     where (select cast(BDDATA as integer) "
                    "            from SP_PARSE_DATE(BDDATAINISEFIP, 'YYYYMM')) <= " +
                    wRef + " and " + "           (((select cast(BDDATA as integer) " +
                    "              from SP_PARSE_DATE(BDDATAFIMSIT, 'YYYYMM')) >= " + wRef +
                    ") or (BDDATAFIMSIT is null)) ";
    if (wTemEmp) {
        s += " and " + prEmps;
        if (wTemCol) s += " and " + prCols;
    }
    s += "           ) S on (S.BDCODEMP = I.BDCODEMP and S.BDCODCOL = I.BDCODCOL) "
         "left outer join VW_KRHF_BASE_TEMPCALC EMP on (EMP.BDCODEMP = I.BDCODEMP) "
         "where I.BDLANCSITUACAO = 'TRUE' ";
    if (wTemEmp) {
        s += " and " + CondAliasSituacaoInterm(prEmps, "BDCODEMP");
        if (wTemCol) s += " and " + CondAliasSituacaoInterm(prCols, "BDCODCOL");
    }
    // Drops the convocations that had ended before the leave began: one from 01/01 to 31/01 does
    // not pair with a leave starting on 10/02. The order by is required by the loop below, which
    // takes equal company and employee codes as one contiguous block.
    s += "     and ((S.BDDATAINISEFIP >= BDDATAINISERVTI and S.BDDATAINISEFIP <= BDDATAFIMSERVTI) or "
         "(S.BDDATAINISEFIP <= BDDATAINISERVTI)) "
         "order by BDCODEMP, BDCODCOL, I.BDCODCONTTI ";
    CommandText(s, 0);

    // 2-3. Each employee's rows, in contract order (the main query's order groups them).
    std::map<std::pair<int, int>, TDateTime> wPagamentos;   // by company and payment rule
    // Checks and updates go through a second manager, since this one's cursor is still walking the
    // main result.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Taken once, so all the convocations and acceptances of one run carry the same time.
    const std::string wAgora = FormatDateTime("hh:nn:ss", Now());
    int wResultado = 0;
    First();
    while (!Eof()) {
        // The inner loop moves the cursor past the whole block, so the outer loop has no Next of
        // its own.
        const int wEmp = FieldByName("BDCODEMP").AsInteger(), wCol = FieldByName("BDCODCOL").AsInteger();
        bool wFeito = false;
        TDateTime wFimSit;
        bool wSitAberta = true;
        int wPagEmp = 0;
        for (; !Eof() && FieldByName("BDCODEMP").AsInteger() == wEmp && FieldByName("BDCODCOL").AsInteger() == wCol;
             Next()) {
            TField& fimSit = FieldByName("BDDATAFIMSIT");
            // The leave's end, the open flag and the payment rule are refreshed on each row,
            // before the test that may skip it. After the block they hold the values of the
            // employee's last row, which step 3.2 relies on.
            wSitAberta = fimSit.IsNull();
            wFimSit = wSitAberta ? TDateTime() : DateOf(fimSit.AsDateTime());
            wPagEmp = FieldByName("BDPAGEMP").AsInteger();
            // Only the first convocation starting in the month is handled. The remaining rows are
            // still walked, because leaving the loop early would make the outer loop take them for
            // a new block.
            if (wFeito || AnoMesSituacaoInterm(FieldByName("BDDATAINISERVTI")) != prRef) continue;
            // 3.1 The month's convocation: its end follows a leave that ends in the month.
            const int wContrato = FieldByName("BDCODCONTTI").AsInteger();
            // The update is spared when the end already matches. With month 202403, a convocation
            // ending on 31/03 and a leave ending on 12/03, the end becomes 12/03; a leave that is
            // open or ends in a later month leaves it untouched.
            if (!wSitAberta && TDateTime_QEV::GetAnoMes(wFimSit) == prRef &&
                DateOf(FieldByName("BDDATAFIMSERVTI").AsDateTime()).Val != wFimSit.Val)
                q->CommandText("update KRH_EMP_TINTERMITENTE set BDDATAFIMSERVTI = " + IsoSituacaoInterm(wFimSit) +
                                   " " + "where BDCODEMP = " + IntToStr(wEmp) + " and " + "      BDCODCOL = " +
                                   IntToStr(wCol) + " and " + "      BDCODCONTTI = " + IntToStr(wContrato),
                               1);
            wResultado = wContrato;
            wFeito = true;
        }
        // The cursor already stands on the next employee, so nothing needs to be advanced here.
        if (wFeito) continue;

        // 3.2 A new convocation from the employee's last row (its leave and payment rule).
        auto it = wPagamentos.find({wEmp, wPagEmp});
        // The date depends only on company, payment rule and month, so the working-day search runs
        // once for each pair and not for each employee.
        if (it == wPagamentos.end())
            it = wPagamentos.emplace(std::make_pair(wEmp, wPagEmp), DataPagamentoSituacao(wEmp, wPagEmp, prRef)).first;
        const TDateTime wPagamento = it->second;
        // A leave ending on 12/03 gives a convocation from 01/03 to 12/03; one that is open or
        // runs into April gives 01/03 to 31/03.
        const TDateTime wFimServ =
            (!wSitAberta && TDateTime_QEV::GetAnoMes(wFimSit) == prRef) ? wFimSit : wUltDia;
        // The month's row may exist already (bound values: one prepared form for every employee).
        q->Open("select * from KRH_EMP_TINTERMITENTE where BDCODEMP = ? and BDCODCOL = ? and BDDATAINISERVTI = ? and "
                "BDDATAFIMSERVTI = ? and BDLANCSITUACAO = 'TRUE'",
                {Variant(wEmp), Variant(wCol), Variant(wPriDia), Variant(wFimServ)});
        // A row with exactly these dates is left as it is and only its number is answered, so
        // repeating the run does not add a second one.
        if (!q->IsEmpty()) {
            wResultado = q->FieldByName("BDCODCONTTI").AsInteger();
            continue;
        }
        // The convocation, numbered by the database, and its acceptance land together.
        TTransacaoSituacaoInterm tr(Connection());
        // The number is passed as null and read back from the same insert, since the acceptance
        // below needs it as part of its key. The first day of the month serves both as the
        // convocation's date and as the start of the service.
        const int wNovo =
            tr.Valor("insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDESCCONTRATOTI, "
                     "BDDATACONVTI, BDHORACONVTI, BDCOMUNICCONVTI, BDDATAINISERVTI, BDDATAFIMSERVTI, BDDATAPAGTI, "
                     "BDLANCSITUACAO) values (?, ?, null, 'SITUAÇÃO INTERMITENTE', ?, ?, "
                     "'Gerado automaticamente por motivo de afastamento', ?, ?, ?, 'TRUE') returning BDCODCONTTI",
                     {Variant(wEmp), Variant(wCol), Variant(wPriDia), Variant(wAgora), Variant(wPriDia),
                      Variant(wFimServ), Variant(wPagamento)})
                .AsInteger();
        // Status 2 is accepted; with a lower status the calculation's selectors would pass over
        // the new convocation. If this insert fails, the convocation above is undone with it.
        tr.Executa("insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAACEITETI, "
                   "BDHORAACEITETI, BDCOMUNICACEITETI, BDSTATUSACEITETI) values (?, ?, ?, ?, ?, "
                   "'SITUAÇÃO INTERMITENTE', 2)",
                   {Variant(wEmp), Variant(wCol), Variant(wNovo), Variant(wPriDia), Variant(wAgora)});
        // Each employee is committed separately: an error at a later one reaches the caller but
        // keeps the convocations already confirmed.
        tr.Confirma();
        wResultado = wNovo;
    }
    // With several employees in the run, this is the number belonging to the last one handled that
    // had or received a convocation, so it is meaningful mainly for a call on a single employee.
    return wResultado;
}

void TKRH_EMP_TINTERMITENTEMGR::ExcluiContratoFolhaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIni,
                                                            TDateTime prDataFim) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The numbers are collected before anything is deleted, and the BDLANCSITUACAO condition keeps
    // ordinary convocations of the same period out of the list.
    std::string s = "select BDCODCONTTI from KRH_EMP_TINTERMITENTE where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol) + " and " +
                    "BDLANCSITUACAO = 'TRUE' and BDDATAINISERVTI >= " + GetDBDataQuoted(DateOf(prDataIni));
    // A zero end date sets no upper limit: every leave-generated convocation from prDataIni
    // onwards is taken.
    if (DateOf(prDataFim).Val > 0) s += " and BDDATAFIMSERVTI <= " + GetDBDataQuoted(DateOf(prDataFim));
    q->CommandText(s, 0);
    std::vector<int> wContratos;
    for (q->First(); !q->Eof(); q->Next()) wContratos.push_back(q->FieldByName("BDCODCONTTI").AsInteger());
    // Leaving here, before the transaction object exists, spares the commit its constructor would
    // do on the connection.
    if (wContratos.empty()) return;
    // Payroll results, work days, acceptance and the convocation go together: a freed number
    // must not find an orphan acceptance when it is given again.
    TTransacaoSituacaoInterm tr(Connection());
    // The convocation's own row is deleted last, after the rows that carry its number. Three
    // convocations make fifteen deletes, and an error in any of them restores all three.
    for (int c : wContratos)
        for (const char* t : {"KRHF_EMP_TFOLHAINT", "KRHF_EMP_TFOLHATOMINT", "KRH_EMP_TINTERMITENTE_QHDIAS",
                              "KRH_EMP_TINTERMITENTE_ACEI", "KRH_EMP_TINTERMITENTE"})
            tr.Executa("delete from " + std::string(t) + " " + "where BDCODEMP = " + IntToStr(prCodEmp) + " and " +
                       "      BDCODCOL = " + IntToStr(prCodCol) + " and " + "      BDCODCONTTI = " + IntToStr(c));
    tr.Confirma();
}

bool TKRH_EMP_TINTERMITENTEMGR::TemFolha(int prEmp, int prCol, int prContrato) {
    // The effective date is the termination's payment date for a convocation flagged BDCONVRESCTI,
    // falling back to the payroll's date when the termination has none; other convocations take
    // the payroll's date. The termination is outer joined so that an employee without one still
    // gets a row.
    CommandText("select FN.BDCODEMP, case when upper(coalesce(I.BDCONVRESCTI, 'FALSE')) = 'TRUE' then "
                "coalesce(RESC.BDDATAPAGRESCISAO, FN.BDDATAPGTOFN) else FN.BDDATAPGTOFN end BDDATAPAGTI from "
                "VW_FOLHA_INT_MES FN join KRH_EMP_TINTERMITENTE I on (I.BDCODEMP = FN.BDCODEMP and I.BDCODCOL = "
                "FN.BDCODCOL and I.BDCODCONTTI = FN.BDCODCONTTI) left outer join KRH_EMP_TRESCISAO RESC on "
                "(RESC.BDCODEMP = FN.BDCODEMP and RESC.BDCODCOL = FN.BDCODCOL) where FN.BDCODEMP = " +
                    IntToStr(prEmp) + " and FN.BDCODCOL = " + IntToStr(prCol) +
                    " and FN.BDCODCONTTI = " + IntToStr(prContrato),
                0);
    return !IsEmpty();
}

bool TKRH_EMP_TINTERMITENTEMGR::TemFolhaSituacaoNaCompetencia(int prCodEmp, int prCodCol, int prRef) {
    TSQLMGRDoPool q;
    // One text serves both payroll tables, which name their month field differently: %A stands for
    // the table's alias and %R for that field. With F and BDREFFN, the month test becomes
    // F.BDREFFN = 202403. The query runs on a pooled manager, so this manager's rows stay as they
    // were.
    const std::string wResto = "join KRH_EMP_TINTERMITENTE I on (I.BDCODEMP = %A.BDCODEMP and I.BDCODCOL = "
                               "%A.BDCODCOL and I.BDCODCONTTI = %A.BDCODCONTTI) "
                               "where %A.BDCODEMP = " +
                               IntToStr(prCodEmp) + " and " + "      %A.BDCODCOL = " + IntToStr(prCodCol) + " and " +
                               "      %A.%R = " + IntToStr(prRef) + " and " + "      I.BDLANCSITUACAO = 'TRUE' ";
    auto texto = [&](const std::string& a, const std::string& r) {
        return StrTran(StrTran(wResto, "%A", a), "%R", r);
    };
    q->CommandText("select first 1 F.BDCODEMP from KRHF_EMP_TFOLHAINT F " + texto("F", "BDREFFN"), 0);
    // The second table is queried only when the first has no row.
    if (!q->IsEmpty()) return true;
    q->CommandText("select first 1 FT.BDCODEMP from KRHF_EMP_TFOLHATOMINT FT " + texto("FT", "BDREFTOMADOR"), 0);
    return !q->IsEmpty();
}

bool TKRH_EMP_TINTERMITENTEMGR::TemFolhaNoPeriodo(int prCodEmp, int prCodCol, TDateTime prDataIni,
                                                  TDateTime prDataFim) {
    auto texto = [&](const std::string& t, const std::string& r) {
        // Results are stored by month, so both dates are reduced to yyyymm and whole months are
        // compared: 10/02/2024 to 05/04/2024 covers 202402 to 202404. Leave-generated and ordinary
        // convocations both count.
        std::string s = "select first 1 BDCODEMP from " + t + " " + "where BDCODEMP = " + IntToStr(prCodEmp) +
                        " and BDCODCOL = " + IntToStr(prCodCol) + " and " + "      " + r +
                        " >= (select cast(BDDATA as integer) " + "                  from SP_PARSE_DATE(" +
                        GetDBDataQuoted(DateOf(prDataIni)) + ", 'YYYYMM')) ";
        // Without an end date the period stays open and any later month counts.
        if (DateOf(prDataFim).Val > 0)
            s += "and " + r + " <= (select cast(BDDATA as integer) " + "                from SP_PARSE_DATE(" +
                 GetDBDataQuoted(DateOf(prDataFim)) + ", 'YYYYMM')) ";
        return s;
    };
    // Both checks run on this manager's own dataset, so the rows it held before are lost to the
    // caller.
    CommandText(texto("KRHF_EMP_TFOLHAINT", "BDREFFN"), 0);
    if (!IsEmpty()) return true;
    CommandText(texto("KRHF_EMP_TFOLHATOMINT", "BDREFTOMADOR"), 0);
    return !IsEmpty();
}

}  // namespace ondrel
