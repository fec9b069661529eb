// Undoing collective vacations: the rows of KRH_EMP_TFERIAS_COLETIVAS chosen by the calculation
// filter are deleted in passes (employees present in the month, terminated or transferred ones as
// the filter asks, employees on leave at the month's end), each row's temporary-leave event excluded
// from eSocial and its admission events sent again before the delete.
#include <memory>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uReferencia_QEV.h"
#include "vacations/uEventosESocialMirto.h"
#include "vacations/uFeriasDBMGR.h"

namespace ondrel {

namespace {

// Joins conditions with " and " and leaves out the word where, which ProcessoExclusao puts in
// front for each pass; an empty text therefore still means "no filter given". The condition goes
// in as it comes, so one holding an "or" must bring its own parentheses, because "and" binds
// tighter.
void FerColAdd(std::string& prWhere, const std::string& prCondicao) {
    prWhere += (prWhere.empty() ? "" : " and ") + prCondicao;
}

}  // namespace

// Reads the selected rows once and sends three events for each. It opens and closes no
// transaction: an exception from an event leaves through here to ProcessoExclusao, which rolls
// back.
void TFeriasMGR::pGeraExclusaoESocial(const std::string& prWhere) {
    TevtExclusaoMirto wExclusao(this);
    // On the manager's own connection: a later pass must not see the rows an earlier one deleted.
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, DataModuleName()));
    // prWhere is the whole clause, starting with the word where, and must name the table by the
    // alias FOL.
    q->CommandText("select FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDINIFER, FOL.BDFIMFER from KRH_EMP_TFERIAS_COLETIVAS FOL " +
                       prWhere,
                   0);
    // The admission events stay with the manager's owner, as the host expects; without one they
    // go when this call ends.
    std::vector<std::unique_ptr<TComponent>> wSemDono;
    // Hands back the same pointer it receives, so the casts below return to the very type just
    // constructed. The list lives outside the loop, so ownerless events stay alive until the last
    // row is done.
    auto Dono = [&](TComponent* c) {
        if (!Owner()) wSemDono.emplace_back(c);
        return c;
    };
    for (q->First(); !q->Eof(); q->Next()) {
        const int wEmp = q->FN("BDCODEMP").AsInteger();
        const int wCol = q->FN("BDCODCOL").AsInteger();
        const TDateTime wIni = q->FN("BDINIFER").AsDateTime();
        // One exclusion object serves all rows, so company, employee and leave date must be set
        // again before each Execute; a value left from the previous row would exclude another
        // employee's leave.
        wExclusao.SetCodigoEmpresa(wEmp);
        wExclusao.SetCodigoColaborador(wCol);
        wExclusao.FDataAfastamento = wIni;
        wExclusao.Execute(taesS2230AfastTemp);

        auto* wAdmissao = static_cast<TevtAdmissaoMirto*>(Dono(new TevtAdmissaoMirto(Owner())));
        wAdmissao->SetCodigoEmpresa(wEmp);
        wAdmissao->SetCodigoColaborador(wCol);
        wAdmissao->FDataEvento = wIni;
        wAdmissao->FIsAdmissaoDep = true;
        wAdmissao->ExecuteColCon_Terc(false);

        // Takes the same employee and date as the admission event above, and also clears
        // FAltPosteriores, which that event leaves as constructed.
        auto* wInicio = static_cast<TevtTSVInicioMirto*>(Dono(new TevtTSVInicioMirto(Owner())));
        wInicio->SetCodigoEmpresa(wEmp);
        wInicio->SetCodigoColaborador(wCol);
        wInicio->FDataEvento = wIni;
        wInicio->FIsAdmissaoDep = true;
        wInicio->FAltPosteriores = false;
        wInicio->ExecuteColCon_Terc(false);
    }
}

void TFeriasMGR::ProcessoExclusao(const std::string& prEmp, const std::string& prCol,
                                  const std::string& prInicioFerColetivas, int prQTD, const TParCalculo& prFiltroCalc,
                                  const std::string& /*prSind*/, const std::string& /*prClasse*/,
                                  const std::string& /*prFuncao*/) {
    // The value starts at 0 and stays there when no start is given, which the next lines test. The
    // input is day/month/year while the statements get month/day/year: "15/03/2024" gives month
    // 202403, first day '03/01/2024' and last day '03/31/2024'.
    TDateTime_QEV wData(nullptr, 0, tdDataBrasil, DDMMYYYY_SEP);
    if (!Trim(prInicioFerColetivas).empty()) wData.SetData(prInicioFerColetivas, DDMMYYYY_SEP);
    const int wRef = wData.GetData().Val > 0 ? TDateTime_QEV::GetAnoMes(wData.GetData()) : 189912;
    const TReferencia_QEV wMes(nullptr, wRef);
    const std::string wPriDia = QuotedStr(wMes.GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUltDia = QuotedStr(wMes.GetUltDiaToStr(MMDDYYYY_SEP));
    const std::string wMesTxt = IntToStr(wRef);

    std::string wWhere;
    // The caller's condition names the bare column. It is upper-cased so that the search for
    // BDCODEMP matches, then tied to FOL, because the subqueries added below have columns of the
    // same name.
    if (!Trim(prEmp).empty()) FerColAdd(wWhere, AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "FOL.BDCODEMP"));
    if (!Trim(prCol).empty()) FerColAdd(wWhere, QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "FOL.BDCODCOL"));
    if (!Trim(prInicioFerColetivas).empty())
        FerColAdd(wWhere, "FOL.BDINIFER = " + QuotedStr(wData.GetParseToStr(MMDDYYYY_SEP)));
    if (prQTD > 0) FerColAdd(wWhere, "FOL.BDQTDDIAS = " + IntToStr(prQTD));
    // The filter's text is placed inside the subquery as it stands, so its columns must resolve
    // against PREP.
    if (!Trim(prFiltroCalc.wCentrodeCusto).empty())
        FerColAdd(wWhere, std::string(" (exists (select PREP.BDCODEMP, PREP.BDCODCOL ") + " from KRHF_EMP_TPREPFN PREP " +
                              " where PREP.BDCODEMP = FOL.BDCODEMP and PREP.BDCODCOL = FOL.BDCODCOL and " +
                              prFiltroCalc.wCentrodeCusto + ")) ");
    // The inner max picks the employee's latest link up to the month before the union is compared.
    // With links at 202401 and 202406 and month 202405, only the 202401 row is tested; an older
    // link that matches the filter does not count.
    if (!Trim(prFiltroCalc.wSindicato).empty())
        FerColAdd(wWhere, std::string(" (exists (select VINC.BDCODEMP, VINC.BDCODCOL ") + " from KRH_EMP_TCOL_VINC VINC " +
                              " where VINC.BDCODEMP = FOL.BDCODEMP and VINC.BDCODCOL = FOL.BDCODCOL and " +
                              prFiltroCalc.wSindicato + " and VINC.BDREFCOL = (select max(BDREFCOL) " +
                              " from KRH_EMP_TCOL_VINC " + " where BDCODEMP = VINC.BDCODEMP and " +
                              " BDCODCOL = VINC.BDCODCOL and " + " BDREFCOL <= " + wMesTxt + "))) ");
    if (!Trim(prFiltroCalc.wClasse).empty())
        FerColAdd(wWhere, std::string(" (exists (select CLA.BDCODEMP, CLA.BDCODCOL ") + " from KRH_EMP_TCOLCON_VINC CLA " +
                              " where CLA.BDCODEMP = FOL.BDCODEMP and CLA.BDCODCOL = FOL.BDCODCOL and " +
                              prFiltroCalc.wClasse + " and CLA.BDREFCOL = (select max(BDREFCOL) " +
                              " from KRH_EMP_TCOLCON_VINC " + " where BDCODEMP = CLA.BDCODEMP and " +
                              " BDCODCOL = CLA.BDCODCOL and " + " BDREFCOL <= " + wMesTxt + "))) ");
    // Same idea by day instead of month: the row compared is the last one dated on or before the
    // first day of the month, so a function changed later in the month is not seen.
    if (!Trim(prFiltroCalc.wFuncao).empty())
        FerColAdd(wWhere, std::string(" (exists (select FUNC.BDCODEMP, FUNC.BDCODCOL ") +
                              " from KRH_EMP_TCOL_VINCDIA FUNC " +
                              " where FUNC.BDCODEMP = FOL.BDCODEMP and FUNC.BDCODCOL = FOL.BDCODCOL and " +
                              prFiltroCalc.wFuncao + " and FUNC.BDDATACOL = (select first 1 BDDATACOL " +
                              " from KRH_EMP_TCOL_VINCDIA " + " where BDCODEMP = FUNC.BDCODEMP and " +
                              " BDCODCOL = FUNC.BDCODCOL and " + " BDDATACOL <= " + wPriDia +
                              "order by BDDATACOL desc))) ");
    // Without any filter the deletion would reach every collective vacation: refused before
    // anything runs.
    if (wWhere.empty())
        throw Exception("Informe ao menos um filtro (empresa, colaborador, início, dias ou filtro do cálculo) para "
                        "excluir férias coletivas.");

    // Each entry is only the tail of a where clause, starting with " and ", so the common filter
    // must already be non-empty.
    std::vector<std::string> wPassos;
    // First pass: no termination in the month, or one dated before its first day, and no leave
    // covering the whole month. For March 2024, a leave from 02/20 to 04/05 keeps the row out; one
    // from 03/10 to 04/05 does not, since it starts after the first day.
    wPassos.push_back(std::string(" and ") + "(not exists (select RESC1.BDCODEMP, RESC1.BDCODCOL " +
                      "from KRH_EMP_TRESCISAO RESC1 " +
                      "where RESC1.BDCODEMP = FOL.BDCODEMP and RESC1.BDCODCOL = FOL.BDCODCOL and "
                      "RESC1.BDREFRESCISAO = " +
                      wMesTxt + ")" + " or " + "exists (select RESC2.BDCODEMP, RESC2.BDCODCOL " +
                      " from KRH_EMP_TRESCISAO RESC2 " +
                      " where RESC2.BDCODEMP = FOL.BDCODEMP and RESC2.BDCODCOL = FOL.BDCODCOL and " +
                      "RESC2.BDDATARESCISAO < " + wPriDia + ")) " + " and not " +
                      "exists (select W.BDCODEMP,W.BDCODCOL " + "from KRH_EMP_TSITCOL W " +
                      "where W.BDCODEMP = FOL.BDCODEMP and W.BDCODCOL = FOL.BDCODCOL and " +
                      "W.BDDATAINISIT <= " + wPriDia + " and " + "((W.BDDATAFIMSIT is null) or (W.BDDATAFIMSIT >= " +
                      wUltDia + "))) ");
    // Terminations dated up to the month's last day. An empty type accepts every termination and
    // needs no join; with a type, the where condition on TPREP also drops terminations that have
    // no matching TPREP row, despite the outer join.
    auto Rescisoes = [&](const std::string& prTipo) {
        return std::string(" and ") + "exists (select RESC.BDCODEMP, RESC.BDCODCOL " + "from KRH_EMP_TRESCISAO RESC " +
               (prTipo.empty() ? "" : "left outer join KRH_BASE_TPREPRESC TPREP on RESC.BDCODPRES = TPREP.BDCODPRES ") +
               "where RESC.BDCODEMP = FOL.BDCODEMP and RESC.BDCODCOL = FOL.BDCODCOL and " +
               "RESC.BDDATARESCISAO <= " + wUltDia + (prTipo.empty() ? ") " : " and TPREP.BDTIPOMOV = " + prTipo + ") ");
    };
    // The two filter values give four cases: 2 and 0 take any termination; 2 and non-zero take
    // BDTIPOMOV 0; another value and 0 take BDTIPOMOV 1; any other pair adds no pass.
    if (prFiltroCalc.wFiltraRescisoes == 2)
        wPassos.push_back(Rescisoes(prFiltroCalc.wFiltraTransferencias == 0 ? "" : "0"));
    else if (prFiltroCalc.wFiltraTransferencias == 0)
        wPassos.push_back(Rescisoes("1"));
    // Leaves still running on the last day of the month. This pass reaches the whole-month leaves
    // the first one left out; a leave begun mid-month may match both, but its row is then already
    // deleted.
    if (prFiltroCalc.wFiltraSituacoes == 0)
        wPassos.push_back(std::string(" and ") + "exists (select W.BDCODEMP,W.BDCODCOL " + "from KRH_EMP_TSITCOL W " +
                          "where W.BDCODEMP = FOL.BDCODEMP and W.BDCODCOL = FOL.BDCODCOL and " + "W.BDDATAINISIT <= " +
                          wUltDia + " and " + "((W.BDDATAFIMSIT is null) or (W.BDDATAFIMSIT >= " + wUltDia + "))) ");

    // Every pass, its events and its delete in one transaction, committed at the end: a failure
    // leaves the collective vacations (and whatever the events wrote on this connection) as they
    // were.
    TFBConnection& wConexao = Connection();
    try {
        // The order within a pass matters: the events read the rows from the table, so they must
        // run before the delete. Both use the same clause, so the rows announced are the rows
        // removed.
        for (const std::string& wAux : wPassos) {
            const std::string wClausula = " where " + wWhere + wAux;
            pGeraExclusaoESocial(wClausula);
            SetCompentencia(wRef);
            wConexao.Execute("delete from KRH_EMP_TFERIAS_COLETIVAS FOL " + wClausula);
        }
        // Reached only after the last pass; committing inside the loop would make earlier passes
        // permanent when a later one fails.
        wConexao.CommitRetaining();
    } catch (...) {
        // The rollback is skipped when no transaction is open any more, and the original exception
        // goes on to the caller in either case.
        if (wConexao.InTransaction()) wConexao.Rollback();
        throw;
    }
}

}  // namespace ondrel
