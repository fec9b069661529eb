/*
 * Rebuilds the installment rows of a deduction and composes the SELECTs that read them back for
 * the grid, the payslip, the summary and plain lookups. The generation first reads what it needs
 * through a separate query object, then queues new rows in this manager's own dataset, and only at
 * the end runs the delete and the inserts on one connection. The queries share one pattern:
 * AddChave collects the optional key filters, the fragments of the parcelamentos namespace supply
 * the joins, and CommandText opens the result in this manager, replacing the statement it held
 * before.
 */
#include "payitems/uKRH_EMP_TPARCELAMENTOS_ITENSDBMGR.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/FBClient.h"
#include "framework/uQevLink.h"
#include "payitems/uListaCodigos.h"
#include "payitems/uParcelamentos_Interno.h"

namespace ondrel {

using namespace parcelamentos;

namespace {
// The next competence month (yyyymm).
int ParcelamentoProximoMes(int prRef) { return prRef % 100 >= 12 ? (prRef / 100 + 1) * 100 + 1 : prRef + 1; }

// True for the columns that the generation fills itself: the keys, the installment number, the
// competence and the value. The others count as results and are copied from the old row. A new
// column that the generation sets must be added here, or the old value would overwrite it. The
// comparison is exact, so field names must arrive in capitals.
bool ParcelamentoChaveOuResultado(const std::string& prCampo) {
    static const char* const kChaves[] = {"BDCODEMP", "BDCODCOL", "BDCODPARC", "BDPARCELAPI", "BDREFPI", "BDVALORPI"};
    for (const char* c : kChaves)
        if (prCampo == c) return true;
    return false;
}
}  // namespace

// Works in stages: resolve the deduction number, save old results in memory, prepare the delete as
// text, queue the new rows, then write. With prRefUnica above 0, prQtdParcelas and prRefFinal play
// no part, since exactly one row is queued.
void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::GravaParcelamentos(int prEmpresa, int prColaborador, int prRefIni,
                                                          int prQtdParcelas, int prParcelamento, Currency prValor,
                                                          int prRefUnica, int prRefParcela1, bool prManterResultados,
                                                          int prRefFinal) {
    const std::string wEmpCol = " where BDCODEMP = " + IntToStr(prEmpresa) + " and BDCODCOL = " + IntToStr(prColaborador);
    // A separate query object, so that these reads do not disturb the dataset in which the new
    // rows are queued.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));

    // 1. The deduction, and the results of its installments by competence.
    std::map<int, std::vector<std::pair<std::string, Variant>>> wResultados;
    int wParc = prParcelamento;
    if (wParc <= 0) {
        // MAX over no rows still returns one row, holding null, which COALESCE turns into 1; the
        // field can therefore be read without an emptiness test.
        q->CommandText("select COALESCE(MAX(BDCODPARC), 1) BDMAX from KRH_EMP_TPARCELAMENTOS" + wEmpCol, 0);
        wParc = q->FN("BDMAX").AsInteger();
    } else if (prManterResultados) {
        q->CommandText("select * from KRH_EMP_TPARCELAMENTOS_ITENS" + wEmpCol + " and BDCODPARC = " + IntToStr(wParc), 0);
        TClientDataSet* ds = q->GetInstanceFactory();
        for (q->First(); !q->Eof(); q->Next()) {
            // Results are keyed by competence and not by installment number, so they stay with
            // their month when the numbering shifts. If two old rows share a month, the clear
            // below leaves only the values of the last one read.
            auto& wLinha = wResultados[q->FN("BDREFPI").AsInteger()];
            wLinha.clear();
            for (int i = 0; i < ds->FieldCount(); ++i) {
                TField& f = ds->Fields(i);
                if (!ParcelamentoChaveOuResultado(f.FieldName())) wLinha.emplace_back(f.FieldName(), f.Value());
            }
        }
    }
    const std::string wChave = wEmpCol + " and BDCODPARC = " + IntToStr(wParc);

    // 2. What goes: every installment, or the one of the single competence.
    std::string wExclusao;
    // Number for the single-month case: taken from the row being replaced, or computed from the
    // start month when that month has no row yet.
    int wNumeroUnico = 0;
    if (prRefUnica <= 0) {
        wExclusao = "delete from KRH_EMP_TPARCELAMENTOS_ITENS" + wChave;
    } else {
        q->CommandText("select BDPARCELAPI from KRH_EMP_TPARCELAMENTOS_ITENS" + wChave + " and BDREFPI = " +
                           IntToStr(prRefUnica),
                       0);
        // Replacing keeps the existing number, and the delete is limited to that month. The delete
        // is only prepared here; it runs in the transaction at the end.
        if (!q->IsEmpty()) {
            wNumeroUnico = q->FN("BDPARCELAPI").AsInteger();
            wExclusao = "delete from KRH_EMP_TPARCELAMENTOS_ITENS" + wChave + " and BDREFPI = " + IntToStr(prRefUnica);
        } else {
            const int wInicio = prRefParcela1 != 0 ? prRefParcela1 : prRefIni;
            // Months elapsed since the first installment, plus one. With a start of 202411 and a
            // single month of 202502: (2025 - 2024) * 12 + (2 - 11) + 1 = 4, as November is 1,
            // December 2, January 3 and February 4. No delete text is set, because there is
            // nothing to remove.
            wNumeroUnico = (prRefUnica / 100 - wInicio / 100) * 12 + (prRefUnica % 100 - wInicio % 100) + 1;
        }
    }

    // 3.-6. The new rows, with the results of their competence carried over.
    CommandText("select * from KRH_EMP_TPARCELAMENTOS_ITENS where BDCODEMP is null ", 0);
    // Queues one row. The saved results of the same month go in after the keys and the value; they
    // cannot overwrite these, because ParcelamentoChaveOuResultado kept those columns out of the
    // map. A month without saved results gets just the six fields set here.
    auto wAcrescenta = [&](int prNumero, int prRef) {
        Append();
        SetCODEMP(prEmpresa);
        SetCODCOL(prColaborador);
        SetCODPARC(wParc);
        SetPARCELAPI(prNumero);
        SetREFPI(prRef);
        SetVALORPI(prValor.ToDouble());
        auto it = wResultados.find(prRef);
        if (it != wResultados.end())
            for (const auto& [campo, valor] : it->second) FN(campo).SetValue(valor);
        Post();
    };
    if (prRefUnica > 0) {
        wAcrescenta(wNumeroUnico, prRefUnica);
    } else {
        int wRef = prRefIni;
        // The final month is inclusive and may end the loop before the quantity does. From 202411
        // with 6 installments and a final month of 202501, rows 1 to 3 are queued; the next month,
        // 202502, exceeds the limit and stops it. The month step crosses the year, from 202412 to
        // 202501.
        for (int n = 1; n <= prQtdParcelas; ++n) {
            wAcrescenta(n, wRef);
            wRef = ParcelamentoProximoMes(wRef);
            if (prRefFinal > 0 && wRef > prRefFinal) break;
        }
    }

    // 7. The removal and the new rows hold together.
    TFBConnection& wConn = Connection();
    try {
        // The delete must come before the pending rows are written: its condition also matches the
        // new rows and would remove them if it ran afterwards. The text is empty when a single
        // month is added that had no row.
        if (!wExclusao.empty()) wConn.Execute(wExclusao);
        GravaPendentes();
        wConn.Commit();
    } catch (...) {
        // The failure may come when no transaction is open, hence the test. The manager's own
        // RollBack follows, and the original exception goes on to the caller.
        if (wConn.InTransaction()) wConn.Rollback();
        RollBack();
        throw;
    }
}

// The same filter text serves both halves of the union. The second half puts BDCODVERCVE in the
// pay-item column; its inner join gives no row for a pay item without an entry in
// KRH_BASE_TCALCVESP. DISTINCT acts within each half, while UNION ALL keeps equal rows from both.
void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::SelectStringGrid(int prEmpresa, int prColaborador, int prCompetencia) {
    std::string wWhere;
    AddChave(wWhere, "PARCI.BDCODEMP", prEmpresa);
    AddChave(wWhere, "PARCI.BDCODCOL", prColaborador);
    AddChave(wWhere, "PARCI.BDREFPI", prCompetencia);
    // This text opens with "and", so it can only follow a where clause that AddChave has already
    // started.
    if (!wWhere.empty()) wWhere += " and UPPER(COALESCE(PARC.BDECONSIGNADO, 'FALSE')) <> 'TRUE' ";
    const std::string wFrom = " from KRH_EMP_TPARCELAMENTOS_ITENS PARCI " + std::string(kJoinItens);
    CommandText("select distinct PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARC.BDCODVER, PARC.BDQTDMESESPAR, "
                "PARC.BDCONTRATOPAR, PARC.BDECONSIGNADO" +
                    wFrom + wWhere +
                    " union all select distinct PARCI.BDPARCELAPI, PARCI.BDVALORPI, ESP.BDCODVERCVE, "
                    "PARC.BDQTDMESESPAR, PARC.BDCONTRATOPAR, PARC.BDECONSIGNADO" +
                    wFrom + "join KRH_BASE_TCALCVESP ESP on (ESP.BDCODVER = PARC.BDCODVER) " + wWhere,
                0);
}

// The total of installments comes from the import row of the same contract and month when there is
// one, else from the deduction's BDQTDMESESPAR. The left join keeps installments that were never
// imported.
void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::Select_ReciboSalario(int prEmpresa, int prColaborador, int prVerba,
                                                            int prCompetencia) {
    std::string wWhere = " where UPPER(COALESCE(PARC.BDECONSIGNADO, 'FALSE')) <> 'TRUE'";
    AddChave(wWhere, "PARCI.BDCODEMP", prEmpresa);
    AddChave(wWhere, "PARCI.BDCODCOL", prColaborador);
    AddChave(wWhere, "PARC.BDCODVER", prVerba);
    AddChave(wWhere, "PARCI.BDREFPI", prCompetencia);
    CommandText("select PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARC.BDCODVER, COALESCE(IMP.BDTOTALPAR, "
                "PARC.BDQTDMESESPAR) BDQTDMESESPAR, PARC.BDCONTRATOPAR, COALESCE(PARC.BDECONSIGNADO, 'FALSE') "
                "BDECONSIGNADO, PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDVALORDESC "
                "from KRH_EMP_TPARCELAMENTOS_ITENS PARCI " +
                    std::string(kJoinItens) +
                    "left join KRH_IMP_ECONSIGNADO IMP on (IMP.BDCODEMP = PARC.BDCODEMP and IMP.BDCODCOL = "
                    "PARC.BDCODCOL and IMP.BDCONTRATOPAR = PARC.BDCONTRATOPAR and IMP.BDREF = PARCI.BDREFPI)" +
                    wWhere + " order by PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDCODPARC, PARCI.BDPARCELAPI",
                0);
}

void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::Select_ReciboSalarioConsignado(int prEmpresa, int prColaborador,
                                                                      int prCompetencia) {
    // A null discounted value counts as zero. An installment of 100.00 with 40.00 discounted still
    // qualifies; with 100.00 discounted it does not.
    std::string wWhere = " where " + std::string(kCreditoTrabalhador) +
                         " and PARCI.BDVALORPI > COALESCE(PARCI.BDVALORDESC, 0.00)";
    AddChave(wWhere, "PARCI.BDCODEMP", prEmpresa);
    AddChave(wWhere, "PARCI.BDCODCOL", prColaborador);
    AddChave(wWhere, "PARCI.BDREFPI", prCompetencia);
    // "first 1" makes the order decide the answer: the oldest competence, then the deduction that
    // started earliest, then the lowest deduction and installment numbers.
    CommandText("select first 1 PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARC.BDCODVER, COALESCE(IMP.BDTOTALPAR, "
                "PARC.BDQTDMESESPAR) BDQTDMESESPAR, PARC.BDCONTRATOPAR, COALESCE(PARC.BDECONSIGNADO, 'FALSE') "
                "BDECONSIGNADO, PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDVALORDESC "
                "from KRH_EMP_TPARCELAMENTOS_ITENS PARCI " +
                    std::string(kJoinItens) +
                    "left join KRH_IMP_ECONSIGNADO IMP on (IMP.BDCODEMP = PARC.BDCODEMP and IMP.BDCODCOL = "
                    "PARC.BDCODCOL and IMP.BDCONTRATOPAR = PARC.BDCONTRATOPAR and IMP.BDREF = PARCI.BDREFPI)" +
                    wWhere + " order by PARCI.BDREFPI, PARC.BDREFINIPAR, PARCI.BDCODPARC, PARCI.BDPARCELAPI",
                0);
}

void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::Select_Resumo(const std::string& prEmpresas, const std::string& prColaboradores,
                                                     int prRefIni, int prRefFin, int prTipo) {
    std::string wSQL = "select PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDPARCELAPI, PARCI.BDVALORPI, PARC.BDCODVER, "
                       "COALESCE(IMP.BDTOTALPAR, PARC.BDQTDMESESPAR) BDQTDMESESPAR, PARC.BDCONTRATOPAR "
                       "from KRH_EMP_TPARCELAMENTOS_ITENS PARCI " +
                       std::string(kJoinItens) +
                       "left join KRH_IMP_ECONSIGNADO IMP on (IMP.BDCODEMP = PARC.BDCODEMP and IMP.BDCODCOL = "
                       "PARC.BDCODCOL and IMP.BDCONTRATOPAR = PARC.BDCONTRATOPAR and IMP.BDREF = PARCI.BDREFPI)";
    std::string wWhere;
    // Kind 0 still opens the statement, so the caller gets the full set of columns to bind to, and
    // the other filters are ignored.
    if (prTipo == 0) {
        wWhere = " where PARCI.BDCODEMP is null";
    } else {
        // A blank list means no filter. Verificada raises before CommandText is reached, so a
        // refused list leaves the current dataset as it was.
        if (!Trim(prEmpresas).empty())
            AddCondWhere(wWhere, "PARCI.BDCODEMP in (" + lista_codigos::Verificada(prEmpresas, "empresas") + ")");
        if (!Trim(prColaboradores).empty())
            AddCondWhere(wWhere,
                         "PARCI.BDCODCOL in (" + lista_codigos::Verificada(prColaboradores, "colaboradores") + ")");
        // The period needs both bounds; with either at 0, no competence is filtered out.
        if (prRefIni != 0 && prRefFin != 0)
            AddCondWhere(wWhere, "PARCI.BDREFPI between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFin));
        wWhere = " " + wWhere + " order by PARCI.BDCODEMP, PARCI.BDCODCOL, PARCI.BDCODPARC, PARCI.BDPARCELAPI";
    }
    CommandText(wSQL + wWhere, 0);
}

void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::CarregarRegistrosEmpCol(int prEmpresa, int prColaborador, int prCompetencia,
                                                               bool prExato) {
    std::string wWhere;
    AddChave(wWhere, "BDCODEMP", prEmpresa);
    AddChave(wWhere, "BDCODCOL", prColaborador);
    // For 202405 the condition is "BDREFPI = 202405" when prExato is set, otherwise "BDREFPI >=
    // 202405". A competence of 0 adds no condition.
    if (prCompetencia != 0)
        AddCondWhere(wWhere, "BDREFPI " + std::string(prExato ? "= " : ">= ") + IntToStr(prCompetencia));
    const std::string wSQL =
        "select * from KRH_EMP_TPARCELAMENTOS_ITENS " + wWhere + " order by BDCODEMP, BDCODCOL, BDREFPI";
    SalvaTextoArquivoProjeto("KRH_EMP_TPARCELAMENTOS_ITENS_CarregarRegistrosEmpCol.sql", wSQL);
    CommandText(wSQL, 0);
}

// Unlike CarregarRegistrosEmpCol, this takes just the exact month and also orders by deduction and
// installment number, so rows within a month come in a fixed sequence.
void TKRH_EMP_TPARCELAMENTOS_ITENSMGR::SelectConsultaRef(int prEmpresa, int prColaborador, int prCompetencia) {
    std::string wWhere;
    AddChave(wWhere, "BDCODEMP", prEmpresa);
    AddChave(wWhere, "BDCODCOL", prColaborador);
    AddChave(wWhere, "BDREFPI", prCompetencia);
    CommandText("select * from KRH_EMP_TPARCELAMENTOS_ITENS " + wWhere +
                    " order by BDCODEMP, BDCODCOL, BDREFPI, BDCODPARC, BDPARCELAPI",
                0);
}

}  // namespace ondrel
