// Storing, posting and deleting an evaluated month, and the absences it registers. Each operation
// runs in one transaction of the time-sheet data module.
#include <algorithm>
#include <cmath>
#include <map>

#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "payitems/uPlanLancDBMGR.h"
#include "time/uApuracaoPontoMirto.h"
#include "time/uApuracaoPontoMirto_Interno.h"
#include "time/uKRHP_EMP_PONTODBMgr.h"

namespace ondrel {

namespace {

// Keeps the stored rows of one employee's month in step with the days evaluated in memory: sheet,
// punches, pay items, manual corrections, entry-sheet postings, contract plans and absences. The
// writing operations first mark the employee as changed for the batch, then send their statements
// through a local TTransacaoPonto and end with Confirma. Storing with overwrite runs the deletion
// step inside its own transaction, and that step leaves migration origins in FSLPontoOrigem for
// the new punch rows. Storing also fills FCodPonto of each day, which the pay items, punches and
// manual corrections need as their key.
int DataInt(TDateTime d) { return int(std::floor(d.Val)); }
TDateTime DeInt(int d) { return TDateTime(double(d)); }
int AnoMes(TDateTime d) { return YearOf(d) * 100 + MonthOf(d); }
std::string ChaveDia(TDateTime d) { return FormatDateTime("yyyymmdd", d); }
std::string DataSQL(TDateTime d) { return SQLLiteral(Variant(DateOf(d))); }
std::string NumSQL(Currency v) { return CurrToStrDot(v); }

// The sheet rows of a month as the transaction sees them.
void LeFolhaNaTransacao(TTransacaoPonto& prTr, int prEmp, int prCol, int prRef, TFolhaPonto& prFolha) {
    TSQLMGR& q = prTr.Leitor();
    q.CommandText(TKRHP_EMP_PONTOMGR::GetSQLRefPonto(prEmp, prCol, prRef), 0);
    LeFolhaPonto(q, prFolha);
}

}  // namespace

// ====================================================================== transaction

TTransacaoPonto::TTransacaoPonto() : FCon(GetDataModule(C_DMPONTO_EMPRESA_CADASTRO).Connection()) {}

TTransacaoPonto::~TTransacaoPonto() = default;

// The statement is announced before it runs, so one that fails has already been reported.
// Parameters fill the question marks in the order given.
void TTransacaoPonto::Executa(const std::string& prSQL, const std::vector<Variant>& prParams) {
    NotificaComando(prSQL);
    FCon.Execute(prSQL, prParams);
}

// The reader is created on first use and then shared by the whole transaction. A caller must
// finish with its rows, or copy them, before another CommandText is issued on it.
TSQLMGR& TTransacaoPonto::Leitor() {
    if (!FLeitor) FLeitor.reset(TDAOFactory::Create<TSQLMGR>(nullptr, std::string(C_DMPONTO_EMPRESA_CADASTRO)));
    return *FLeitor;
}

void TTransacaoPonto::Confirma() { FGravacao.Confirma(); }

// ====================================================================== deleting

void TApuracaoPontoMirto::ExcluiPontoNaTransacao(TTransacaoPonto& prTr, TOrigemPonto, bool prFaltas, bool prLog) {
    // The month text becomes a number such as 202403, the form in which the sheet and the entry
    // sheet are queried.
    const int ref = std::atoi(wAAAAMM.c_str());
    TFolhaPonto folha;
    LeFolhaNaTransacao(prTr, wEmpresa, wFuncionario, ref, folha);
    // A month without rows has no codes, and the IN lists below cannot be built from an empty
    // list. Absences and postings are still handled further down.
    if (!folha.Vazia()) {
        // Punches of the migration origins keep their origin when the month is stored again.
        std::map<int64_t, int> dataDoCodigo;
        // Punch rows carry only BDCODPONTO, so the date map is turned round to find the day of
        // each code.
        for (const auto& [d, l] : folha.PorData) dataDoCodigo[l.Codigo] = d;
        TSQLMGR& q = prTr.Leitor();
        q.CommandText("SELECT * FROM KRHP_EMP_PONTO_HORA WHERE (BDCODPONTO IN (" + folha.Codigos + "))", 0);
        // This has to run before the deletes below, because the origin of a punch is stored
        // nowhere but in its row.
        for (; !q.Eof(); q.Next()) {
            const TOrigemPonto o = IntToOrigemPonto(q.FieldByName("BDORIGEM").AsInteger());
            if (!C_ORIGEM_PONTO_MIGRACAO.count(o)) continue;
            const std::string k = ChaveDia(DeInt(dataDoCodigo[q.FieldByName("BDCODPONTO").AsLargeInt()]));
            // The key is the day, for example 20240315, and the value is the origin as a number.
            // Punches of one day share that key, so the day ends up with a single origin.
            // GravaPonto looks it up with the same ChaveDia key.
            FSLPontoOrigem.SetValues(k, IntToStr(int(o)));
        }
        // The codes were collected beforehand, so the dependent rows can still be addressed after
        // their sheet rows are gone.
        prTr.Executa(TKRHP_EMP_PONTOMGR::GetSQLDelete_CodPonto(folha.Codigos));
        prTr.Executa(TKRHP_EMP_PONTO_HORAMGR::GetSQLDelete_Dias(folha.Codigos, 0));
        prTr.Executa(TKRHP_EMP_PONTO_MANUALMGR::GetSQLDelete_Dias(folha.Codigos));
        prTr.Executa(TKRHP_EMP_PONTO_VERBAMGR::GetSQLDelete_Dias(folha.Codigos, 0));
    }
    // Absences go only on request: ExcluiPonto asks for it, while an overwrite in GravaPonto
    // leaves them in place.
    if (prFaltas) {
        if (prLog && FLogEvent) {
            // The absences are listed for the log while they still exist; the delete follows after
            // the loop.
            FDAOFaltasItens->SelectFaltasPeriodoAquisitivo(wEmpresa, wFuncionario, wDataInicial, wDataFinal, false);
            bool primeiro = true;
            for (FDAOFaltasItens->First(); !FDAOFaltasItens->Eof(); FDAOFaltasItens->Next()) {
                // The same type restricts the delete below, so the log names just the items that
                // are about to go.
                if (FDAOFaltasItens->FieldByName("BDCODTIPO").AsInteger() != C_CODTIPO_PONTO) continue;
                if (primeiro) {
                    FLogEvent->AddAcao("");
                    FLogEvent->AddAcao("Faltas:");
                    primeiro = false;
                }
                const int tipo = FDAOFaltasItens->FieldByName("BDTIPOFAL").AsInteger();
                // A value of 1 means the amount is in hours, otherwise in days. It decides which
                // pay item formats the amount in the log.
                const bool horas = FDAOFaltasItens->FieldByName("BDTIPODESCFAL").AsInteger() == 1;
                const Currency qtd = FDAOFaltasItens->FieldByName("BDHORASFAL").AsCurrency();
                auto* cfg = wConfigPonto;
                std::string linha = "- " + DateToStr(FDAOFaltasItens->FieldByName("BDDATAFAL").AsDateTime()) + ":";
                // Types 1 and 2 are logged as unjustified together with their DSR type, and type 0
                // as justified. For other types the line holds only the date.
                if (tipo == 1 || tipo == 2)
                    linha += " " + ValorFormatado(horas ? cfg->wVerbaFalNJustHor : cfg->wVerbaFalNJustDia, qtd) +
                             " (não justificada, DSR: " +
                             TPreencheCombosRH::GetDescTipoDSRFalta(FDAOFaltasItens->FieldByName("BDTIPODSRFAL").AsInteger()) +
                             ")";
                else if (tipo == 0)
                    linha += " " + ValorFormatado(horas ? cfg->wVerbaFalJustHor : cfg->wVerbaFalJustDia, qtd) +
                             " (justificada)";
                FLogEvent->AddAcao(linha);
            }
        }
        prTr.Executa("delete from KRH_EMP_TFALTAS_ITENS where BDCODEMP = " + IntToStr(wEmpresa) +
                     " and BDCODCOL = " + IntToStr(wFuncionario) + " and (BDDATAFAL between " + DataSQL(wDataInicial) +
                     " and " + DataSQL(wDataFinal) + ") and BDCODTIPO = " + IntToStr(C_CODTIPO_PONTO));
    }
    // The month's postings of this origin leave the entry sheet.
    std::unique_ptr<TPlanLancMGR> plan(TPlanLancMGR::CreateMgr(nullptr, false));
    // Postings are removed on every call, whatever prFaltas says, so storing with overwrite also
    // empties this type's rows from the entry sheet until LancaPonto runs again.
    plan->SelectConsultaPlanLanc("BDCODEMP = " + IntToStr(wEmpresa), "BDCODCOL = " + IntToStr(wFuncionario), ref, 0);
    bool primeiro = true;
    for (plan->First(); !plan->Eof(); plan->Next()) {
        // Rows of other types stay in the entry sheet and are not logged.
        if (plan->FieldByName("BDCODTIPO").AsInteger() != C_CODTIPO_PONTO) continue;
        const int verba = plan->FieldByName("BDCODVER").AsInteger();
        if (prLog && FLogEvent) {
            if (primeiro) {
                FLogEvent->AddAcao("");
                FLogEvent->AddAcao("Verbas:");
                primeiro = false;
            }
            FLogEvent->AddAcao("- " + IntToStr(verba) + ": " +
                               ValorFormatado(verba, plan->FieldByName("BDREFLANC").AsCurrency()));
        }
        // The row is addressed by employee, pay item and its own posting date, not by the month as
        // a whole.
        prTr.Executa("delete from KRHF_EMP_TPLANLANC where BDCODEMP = " + IntToStr(wEmpresa) + " and BDCODCOL = " +
                     IntToStr(wFuncionario) + " and BDCODVER = " + IntToStr(verba) + " and BDDATALANC = " +
                     DataSQL(plan->FieldByName("BDDATALANC").AsDateTime()));
    }
}

void TApuracaoPontoMirto::InternalExcluiPonto(TOrigemPonto prOrigem, bool prFaltas, bool prLog) {
    // A batch alive reads this employee's rows again from now on.
    MarcaAlteradoNoLote(wEmpresa, wFuncionario);
    {
        // The inner block ends the transaction object before pLimpaCache runs. The cache is
        // therefore dropped only after the deletion was confirmed, and stays as it was if a
        // statement throws.
        TTransacaoPonto tr;
        ExcluiPontoNaTransacao(tr, prOrigem, prFaltas, prLog);
        tr.Confirma();
    }
    pLimpaCache();
}

// The public deletion takes the absences along and writes the log, whereas GravaPonto calls the
// shared step with both switched off.
void TApuracaoPontoMirto::ExcluiPonto(TOrigemPonto prOrigem) { InternalExcluiPonto(prOrigem, true, true); }

// ====================================================================== storing

namespace {
// One accumulated line of a contract's plan. The pair of pay item and contract identifies it, and
// the references of equal pairs are added together.
struct TPlanContrato {
    int FVerba = 0;
    int FContrato = 0;
    Currency FReferencia;
    int FTipo = 0;
};
}  // namespace

// Stores the evaluated days and, with prSobrepor, replaces the whole month including its manual
// corrections. The result is true only if at least one punch row was inserted, so a month whose
// days have no punch columns gives false even though its sheet rows were written.
bool TApuracaoPontoMirto::GravaPonto(TOrigemPonto prOrigem, bool prSobrepor) {
    MarcaAlteradoNoLote(wEmpresa, wFuncionario);
    const int ref = std::atoi(wAAAAMM.c_str());
    bool gravou = false;
    std::unique_ptr<TUploadApuracaoPonto> upload;
    {
        TTransacaoPonto tr;
        // The two false arguments keep the absences and suppress the log. The entry-sheet postings
        // of this type are removed all the same.
        if (prSobrepor) ExcluiPontoNaTransacao(tr, prOrigem, false, false);
        TFolhaPonto folha;
        // The sheet is read after the optional deletion and through the same transaction, so a day
        // whose row was just removed finds none here and gets a new key.
        LeFolhaNaTransacao(tr, wEmpresa, wFuncionario, ref, folha);
        if (!folha.Vazia()) {
            // Corrections are cleared only on overwrite, because only then are they written again
            // from FListPontoManual further down. Otherwise the stored ones remain.
            if (prSobrepor) tr.Executa(TKRHP_EMP_PONTO_MANUALMGR::GetSQLDelete_Dias(folha.Codigos));
            tr.Executa(TKRHP_EMP_PONTO_HORAMGR::GetSQLDelete_Dias(folha.Codigos, 0));
            tr.Executa(TKRHP_EMP_PONTO_VERBAMGR::GetSQLDelete_Dias(folha.Codigos, 0));
        }
        if (fDataPontoCount() > 0) {
            // The uploader may be absent, either because none is created or because the month has
            // no days, so every use is guarded.
            upload = CriaUploadApuracaoPonto(this);
            if (upload) upload->SetOrigem(OrigemPontoToStr(prOrigem));
            // The days to store, and a block of new keys for those without a stored row.
            std::vector<TDataPontoMirto*> dias;
            int novos = 0;
            for (int i = 0; i < fDataPontoCount(); ++i) {
                // Every evaluated day is stored again: the hour and pay-item rows of the month's days
                // were just deleted, so a day left out would lose its punches.
                auto* dia = static_cast<TDataPontoMirto*>(fGetDataPonto(i));
                dias.push_back(dia);
                // A day needs a new key if it has no code or if its date has no row in this
                // transaction. The storing loop repeats this condition to choose between update
                // and insert. Both must agree, or the reserved block would not match the number of
                // inserts.
                if (dia->FCodPonto == 0 || !folha.Linha(dia->wData)) ++novos;
            }
            int64_t proximo = 0;
            if (novos > 0) {
                TSQLMGR& q = tr.Leitor();
                // gen_id returns the generator's value after the increase, which is the last key
                // of the reserved block. With three new days and a result of 120, the first key is
                // 120 - 3 + 1 = 118, and the inserts use 118, 119 and 120.
                q.CommandText("select gen_id(GEN_KRHP_EMP_PONTO, " + IntToStr(novos) + ") BDCODPONTO from rdb$database",
                              0);
                proximo = q.FieldByName("BDCODPONTO").AsLargeInt() - novos + 1;
            }
            for (TDataPontoMirto* dia : dias) {
                // The cost centre text is stored as a number in BDORDEM; blank or non-numeric text
                // becomes 0.
                const int ordem = StrToIntDef(Trim(dia->wCCTomador), 0);
                const TLinhaPonto* l = dia->FCodPonto != 0 ? folha.Linha(dia->wData) : nullptr;
                if (l) {
                    dia->FCodPonto = l->Codigo;
                    // The sheet row is updated only if something in it differs. A null BDDIARIA
                    // counts as different, so it is replaced by an explicit TRUE or FALSE.
                    if (!(l->Ref == ref && l->Ordem == ordem && l->Observacao == dia->wObservacoes &&
                          !l->DiariaNula && l->Diaria == dia->wDiaria))
                        tr.Executa("UPDATE KRHP_EMP_PONTO SET BDREFPONTO = ?, BDORDEM = ?, BDOBSERVACAO = ?, "
                                   "BDDIARIA = ? WHERE (BDCODPONTO = ?)",
                                   {Variant(ref), Variant(ordem), Variant(dia->wObservacoes),
                                    Variant(std::string(dia->wDiaria ? "TRUE" : "FALSE")), Variant(dia->FCodPonto)});
                } else {
                    // The key is kept in the day object, since the pay items, the punches and the
                    // manual corrections below refer to it.
                    dia->FCodPonto = proximo++;
                    tr.Executa("INSERT INTO KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, "
                               "BDORDEM, BDOBSERVACAO, BDDIARIA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                               {Variant(dia->FCodPonto), Variant(wEmpresa), Variant(wFuncionario),
                                Variant(DateOf(dia->wData)), Variant(ref), Variant(ordem), Variant(dia->wObservacoes),
                                Variant(std::string(dia->wDiaria ? "TRUE" : "FALSE"))});
                }
                for (size_t j = 0; j < dia->wCartaoPonto.size(); ++j) {
                    // Pay item and punch column are paired by index: a column marked Folga
                    // suppresses the item at the same position. Items beyond the last column have
                    // no partner and are stored.
                    if (j < dia->wHorarios.size() && dia->wHorarios[j].wTipoFalta == Folga) continue;
                    const TVerbaPonto& v = dia->wCartaoPonto[j];
                    tr.Executa("INSERT INTO KRHP_EMP_PONTO_VERBA (BDCODPONTO, BDCODVERBA, BDREFERENCIA, "
                               "BDREFERENCIAHOR, BDREFERENCIAHORPADRAO, BDORIGEM) VALUES (?, ?, ?, ?, ?, ?)",
                               {Variant(dia->FCodPonto), Variant(v.wVerba), Variant(v.wReferencia),
                                Variant(v.wRefHoras), Variant(v.wRefHorasPadrao), Variant(int(prOrigem))});
                }
                const std::string k = ChaveDia(dia->wData);
                const int iOrigem = FSLPontoOrigem.IndexOfName(k);
                // An origin remembered for the day during the deletion wins over prOrigem and
                // applies to all its punch columns. The pay items above always take prOrigem.
                const int origem = iOrigem >= 0 ? StrToIntDef(FSLPontoOrigem.ValueFromIndex(iOrigem), int(prOrigem))
                                                : int(prOrigem);
                for (size_t j = 0; j < dia->wHorarios.size(); ++j) {
                    const THorarioPonto& h = dia->wHorarios[j];
                    // An unmarked column of type 0 is written as -1, which keeps it distinct from
                    // a marked punch of type 0. Any other type is stored unchanged.
                    const int tipo = fTipoFaltaToInt(h.wTipoFalta);
                    tr.Executa("INSERT INTO KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA, BDTIPOFALTA, BDORIGEM) "
                               "VALUES (?, ?, ?, ?, ?)",
                               {Variant(dia->FCodPonto), Variant(int(j)), Variant(h.wHora),
                                Variant(!h.Marcado && tipo == 0 ? -1 : tipo), Variant(origem)});
                    gravou = true;
                }
            }
        }
        if (prSobrepor) {
            for (int i = 0; i < FListPontoManual->Count(); ++i) {
                TPontoManual* c = FListPontoManual->Get(i);
                // The sequence is the position in the list, counted before the skip below. If the
                // second of three corrections has no stored day, the rows carry 0 and 2.
                c->Sequencial = i;
                // This depends on the day loop above having assigned the keys. A correction whose
                // date has no evaluated day cannot be attached to a sheet row and is not stored.
                auto* dia = static_cast<TDataPontoMirto*>(fFindDataPonto(c->Data));
                if (!dia || dia->FCodPonto == 0) continue;
                tr.Executa("INSERT INTO KRHP_EMP_PONTO_MANUAL (BDCODPONTO, BDSEQUENCIAL, BDCOLUNA, BDHORAANT, "
                           "BDHORAATU, BDOBSERVACAO) VALUES (?, ?, ?, ?, ?, ?)",
                           {Variant(dia->FCodPonto), Variant(i), Variant(c->Coluna), Variant(c->HoraAnt),
                            Variant(c->HoraAtu), Variant(c->Observacao)});
            }
        }
        if (Intermitente()) {
            // Pay items per contract; a calculate-only run leaves the plans as they are.
            std::vector<TPlanContrato> planos;
            int contratoAnt = 0;
            for (const TVerbaPonto& v : wCartaoPontoAgr) {
                // The old plan of a contract is deleted when the contract changes in the list. All
                // inserts wait until this loop is over, so a contract that turns up again later is
                // merely deleted twice and loses none of its new rows.
                if (v.wCodContti != contratoAnt && !SomenteCalcula())
                    tr.Executa("delete from KRH_BASE_TPLA_TCONTRATO where (BDCODEMP = " + IntToStr(wEmpresa) + ")" +
                               " and (BDCODCOL = " + IntToStr(wFuncionario) + ")" + " and (BDCODCONTTI= " +
                               IntToStr(v.wCodContti) + ")");
                contratoAnt = v.wCodContti;
                auto it = std::find_if(planos.begin(), planos.end(), [&](const TPlanContrato& p) {
                    return p.FVerba == v.wVerba && p.FContrato == v.wCodContti;
                });
                // References of the same pay item within a contract are summed: 2.00 and 1.50 give
                // one line of 3.50. The same pay item in another contract stays separate.
                if (it == planos.end()) {
                    planos.push_back({v.wVerba, v.wCodContti, v.wReferencia, int(prOrigem)});
                } else {
                    it->FReferencia += v.wReferencia;
                }
            }
            const TConfigPontoQEV* c = wConfigPonto;
            for (const TPlanContrato& p : planos) {
                // Items without a contract number belong to no plan and are left out.
                if (SomenteCalcula() || p.FContrato == 0) continue;
                // With wNaoDescFaltaInter set, the absence items and the hourly DSR deduction stay
                // out of the plan. The contract's old rows were still deleted above.
                if (c->wNaoDescFaltaInter &&
                    (p.FVerba == c->wVerbaFalJustHor || p.FVerba == c->wVerbaFalJustDia ||
                     p.FVerba == c->wVerbaFalNJustHor || p.FVerba == c->wVerbaFalNJustDia ||
                     p.FVerba == c->wVerbaDescDSRHs))
                    continue;
                tr.Executa("insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, "
                           "BDREFERENCIA, BDCODTIPO)  values( " +
                           IntToStr(wEmpresa) + ", " + IntToStr(wFuncionario) + ", " + IntToStr(p.FContrato) + ", " +
                           IntToStr(p.FVerba) + ", " + NumSQL(p.FReferencia) + ", " + "203" + ")");
            }
        }
        if (upload) {
            // the web product's queue goes in with the sheet
            upload->SetTotaisVerbasAgrupadas(FTotaisVerbasAgrupadas);
            upload->AddApuracao(wEmpresa, wFuncionario, ref, FApuraOficial, "", FDataApuPrevia);
            upload->SetMensagens(&FMsgKalvo);
            upload->GravaTabelaKalvoSocial();
            upload->Clear();
        }
        tr.Confirma();
    }
    // Only an overwrite drops the cached data, and only once the transaction object is gone.
    if (prSobrepor) pLimpaCache();
    return gravou;
}

// ====================================================================== posting

void TApuracaoPontoMirto::LancaPonto(TOrigemPonto) {
    // Brings the entry sheet in line with wCartaoPontoAgr in three steps: sum the references per
    // pay item, update or insert one row for each on the first day of the month, then delete the
    // rows of this type that were not updated.
    MarcaAlteradoNoLote(wEmpresa, wFuncionario);
    const int ref = std::atoi(wAAAAMM.c_str());
    // A reference of 202403 splits into year 2024 and month 3, giving 1 March 2024 as the posting
    // date.
    const TDateTime data = EncodeDate(ref / 100, ref % 100, 1);
    std::unique_ptr<TPlanLancMGR> plan(TPlanLancMGR::CreateMgr(nullptr, false));
    plan->SelectConsultaPlanLanc("BDCODEMP = " + IntToStr(wEmpresa), "BDCODCOL = " + IntToStr(wFuncionario), ref, 0);
    struct TLanc {
        int Verba;
        TDateTime Data;
        int Tipo;
    };
    // This snapshot holds the rows of all types before anything is written. It first decides
    // between update and insert and later shows which old rows are left over.
    std::vector<TLanc> existentes;
    for (plan->First(); !plan->Eof(); plan->Next())
        existentes.push_back({plan->FieldByName("BDCODVER").AsInteger(), plan->FieldByName("BDDATALANC").AsDateTime(),
                              plan->FieldByName("BDCODTIPO").AsInteger()});
    const bool hmm = RetornaRefHorEmp();
    const TConfigPontoQEV* c = wConfigPonto;
    // Absence and DSR deduction items are not posted here. An old row of this type for one of them
    // is never remembered below, so the final loop deletes it.
    const std::set<int> fora = {c->wVerbaFalJustHor,  c->wVerbaFalJustDia, c->wVerbaFalNJustHor, c->wVerbaFalNJustDia,
                                c->wVerbaDescDSR,     c->wVerbaDescDSRHs,  c->wVerbaDescDSRPer};
    // One entry per pay item: the month card's items of one pay item (by cost centre or contract)
    // add up, as the entry sheet has one row per pay item and date.
    std::vector<std::pair<int, Currency>> lancar;
    for (TVerbaPonto& v : wCartaoPontoAgr) {
        if (v.wVerba == 0 || fora.count(v.wVerba)) continue;
        if (hmm && GetDadosVerbaCache(v.wVerba)->TipoRef == rvpHora) v.wReferencia = HorasParaHMM(v.wReferencia);
        auto it = std::find_if(lancar.begin(), lancar.end(), [&](const auto& p) { return p.first == v.wVerba; });
        if (it == lancar.end())
            lancar.emplace_back(v.wVerba, v.wReferencia);
        else
            it->second += v.wReferencia;
    }
    TTransacaoPonto tr;
    // Holds the keys of updated rows, built from company, employee, pay item and day, for example
    // 1.25.310.20240301. Inserted rows need no entry, because the final loop looks only at the
    // earlier snapshot.
    std::set<std::string> lembrados;
    bool primeiro = true;
    for (const auto& [verba, valor] : lancar) {
        if (FLogEvent) {
            if (primeiro) {
                FLogEvent->AddAcao("");
                FLogEvent->AddAcao("Verbas:");
                primeiro = false;
            }
            FLogEvent->AddAcao("- " + IntToStr(verba) + ": " + ValorFormatado(verba, valor));
        }
        // Only whole days are compared, so a time part in the stored date does not prevent a
        // match.
        const bool existe = std::any_of(existentes.begin(), existentes.end(), [&](const TLanc& l) {
            return l.Verba == verba && DataInt(l.Data) == DataInt(data);
        });
        if (existe) {
            lembrados.insert(IntToStr(wEmpresa) + "." + IntToStr(wFuncionario) + "." + IntToStr(verba) + "." +
                             ChaveDia(data));
            // The match ignores the type of the existing row. A row of another type on that date
            // is taken over, as the update also sets BDCODTIPO.
            tr.Executa("update KRHF_EMP_TPLANLANC set BDREFLANC = " + NumSQL(valor) + ", BDVALLANC = " +
                       NumSQL(Currency(0)) + ", BDREFCONGLANC = " + QuotedStr("FALSE") + ", BDVALCONGLANC = " +
                       QuotedStr("FALSE") + ", BDORIGEMLANC = " + IntToStr(int(tovCartaoPonto)) + ", BDCODTIPO = " +
                       IntToStr(C_CODTIPO_PONTO) + ", BDZERAR = " + QuotedStr("False") + " where BDCODEMP = " +
                       IntToStr(wEmpresa) + " and BDCODCOL = " + IntToStr(wFuncionario) + " and BDCODVER = " +
                       IntToStr(verba) + " and BDDATALANC = " + DataSQL(data));
        } else {
            tr.Executa("insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, "
                       "BDREFCONGLANC, BDVALCONGLANC, BDORIGEMLANC, BDCODTIPO, BDZERAR) values (" +
                       IntToStr(wEmpresa) + ", " + IntToStr(wFuncionario) + ", " + IntToStr(verba) + ", " +
                       DataSQL(data) + ", " + NumSQL(valor) + ", " + NumSQL(Currency(0)) + ", " + QuotedStr("FALSE") +
                       ", " + QuotedStr("FALSE") + ", " + IntToStr(int(tovCartaoPonto)) + ", " +
                       IntToStr(C_CODTIPO_PONTO) + ", " + QuotedStr("False") + ")");
        }
    }
    // Pay items the evaluation no longer produces leave the entry sheet.
    for (const TLanc& l : existentes) {
        if (l.Tipo != C_CODTIPO_PONTO) continue;
        // The date is part of the key, so a row of this type on any day but the first is removed
        // even if its pay item was posted above.
        if (lembrados.count(IntToStr(wEmpresa) + "." + IntToStr(wFuncionario) + "." + IntToStr(l.Verba) + "." +
                            ChaveDia(l.Data)))
            continue;
        tr.Executa("delete from KRHF_EMP_TPLANLANC where BDCODEMP = " + IntToStr(wEmpresa) + " and BDCODCOL = " +
                   IntToStr(wFuncionario) + " and BDCODVER = " + IntToStr(l.Verba) + " and BDDATALANC = " +
                   DataSQL(l.Data));
    }
    tr.Confirma();
}

// ====================================================================== emptied days

void TApuracaoPontoMirto::GravaDiasZerados(TOrigemPonto, const std::string& prReferencia) {
    // Clears stored days of the closing period that have no evaluated day in memory and are not
    // holidays. The sheet row is updated rather than deleted, while its punches and pay items are
    // removed.
    MarcaAlteradoNoLote(wEmpresa, wFuncionario);
    TDateTime ini, fim;
    pPeriodoFechamento(prReferencia, ini, fim);
    // The stored month has to be loaded first, as the loop below takes the row codes from FCarga.
    CarregaPontoSoDoArquivo();
    std::string codigos;
    // Both ends count. A period from 26 February to 25 March 2024 visits 29 days.
    for (int x = DataInt(ini); x <= DataInt(fim); ++x) {
        const TDateTime d = DeInt(x);
        if (fFindDataPonto(d) || TemFeriadoFun(d)) continue;
        if (const TLinhaPonto* l = FCarga->Mes.Linha(d)) codigos += (codigos.empty() ? "" : ", ") + IntToStr(l->Codigo);
    }
    // Without codes there is nothing to clear, and the statements cannot work on an empty list, so
    // no transaction is opened.
    if (codigos.empty()) return;
    TTransacaoPonto tr;
    tr.Executa(TKRHP_EMP_PONTOMGR::GetSQLUpdate_Limpar_CodPonto(codigos));
    tr.Executa(TKRHP_EMP_PONTO_HORAMGR::GetSQLDelete_Dias(codigos, 0));
    tr.Executa(TKRHP_EMP_PONTO_VERBAMGR::GetSQLDelete_Dias(codigos, 0));
    tr.Confirma();
}

// ====================================================================== absences

int TApuracaoPontoMirto::fMinutosBetween(TDateTime prData) {
    // Adds up the minutes of the periods scheduled for the day; a day without periods gives 0.
    // AjustaFaltas uses the sum to turn an absence counted in days into hours.
    int r = 0;
    for (const auto& p : fQuadroHorario(0, prData)->Periodos) r += TTime_QEV::MinutesBetween(p.Inicio, p.Termino, true);
    return r;
}

void TApuracaoPontoMirto::CadastraFaltas(int prCodEmp, int prCodFun, TStringList&) {
    // Rebuilds the absence items of this type from the evaluated days. The old items are deleted
    // first, so an absence that no longer results from the evaluation does not survive.
    MarcaFaltasAlteradasNoLote(wEmpresa, wFuncionario);
    const bool hmm = RetornaRefHorEmp();
    auto* cfg = dynamic_cast<TConfigPontoMirto*>(wConfigPonto);
    // The transfer counts if its day lies within the period, both ends included. The delete below
    // then has no lower date and also removes this type's older items.
    const bool transfNoPeriodo = FTemTransferencia && DataInt(FDataDaTransferencia) >= DataInt(wDataInicial) &&
                                 DataInt(FDataDaTransferencia) <= DataInt(wDataFinal);
    TTransacaoPonto tr;
    tr.Executa("delete from KRH_EMP_TFALTAS_ITENS where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
               IntToStr(prCodFun) +
               (transfNoPeriodo ? " and BDDATAFAL <= " + DataSQL(wDataFinal)
                                : " and (BDDATAFAL between " + DataSQL(wDataInicial) + " and " + DataSQL(wDataFinal) +
                                      ")") +
               " and BDCODTIPO = " + IntToStr(C_CODTIPO_PONTO));
    // Remembers the last month whose header row was written. A period from 26 February to 25 March
    // 2024 needs the headers 202402 and 202403.
    int mesAnt = 0;
    bool primeiro = true;
    // Writes one absence item for a day, or nothing if the pay item is not configured, is missing
    // from the day or has a zero amount. A day off skips these tests and is stored with amount 0.
    auto tenta = [&](TDataPontoMirto* dia, int verba, TTipoFalta tipo, bool horas) {
        if (tipo != tfFolga && (verba == 0 || dia->fIndVerba(verba) < 0)) return;
        Currency qtd = tipo == tfFolga ? Currency(0) : dia->fRefVerba(verba);
        // If the company keeps hours as H.MM, 8.8 decimal hours are stored as 8.48, that is 8
        // hours and 48 minutes. Amounts in days are not converted.
        if (horas && hmm) qtd = HorasParaHMM(qtd);
        if (qtd == Currency(0) && tipo != tfFolga) return;
        TTipoDSRFalta dsr = tdfNenhuma;
        // Only unjustified absences carry a DSR type, with separate settings for hours and days.
        // If the configuration is not a TConfigPontoMirto, the type stays tdfNenhuma.
        if (tipo == tfNao_justificada && cfg) dsr = horas ? cfg->FTipoDSRHor : cfg->FTipoDSRDia;
        const int mes = AnoMes(dia->wData);
        if (mes != mesAnt) {
            // An existing header is matched instead of duplicated, so repeating this for the same
            // month does no harm.
            tr.Executa("update or insert into KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (" +
                       IntToStr(prCodEmp) + ", " + IntToStr(prCodFun) + ", " + IntToStr(mes) +
                       ") matching (BDCODEMP, BDCODCOL, BDREFFAL)");
            mesAnt = mes;
        }
        if (FLogEvent) {
            if (primeiro) {
                FLogEvent->AddAcao("");
                FLogEvent->AddAcao("Faltas:");
                primeiro = false;
            }
            std::string linha = "- " + DateToStr(dia->wData) + ": " + ValorFormatado(verba, qtd);
            if (tipo == tfNao_justificada)
                linha += " (não justificada, DSR: " + TPreencheCombosRH::GetDescTipoDSRFalta(int(dsr)) + ")";
            else if (tipo == tfJustificada)
                linha += " (justificada)";
            else
                linha += " (folga)";
            FLogEvent->AddAcao(linha);
        }
        // The match covers day and absence type but not the unit. A justified and an unjustified
        // item can share a day, while a second item of the same type replaces the first.
        tr.Executa("update or insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                   "BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDDESCINDEVIDA, BDCODTIPO) values (" +
                   IntToStr(prCodEmp) + ", " + IntToStr(prCodFun) + ", " + IntToStr(mes) + ", " + DataSQL(dia->wData) +
                   ", " + IntToStr(int(tipo)) + ", " + NumSQL(qtd) + ", " + IntToStr(int(dsr)) + ", " +
                   IntToStr(int(horas ? tvfHora : tvfDia)) + ", " + QuotedStr("FALSE") + ", " + QuotedStr("") + ", " +
                   IntToStr(C_CODTIPO_PONTO) + ")" + " matching" + " (" +
                   "BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL" + ")");
    };
    const TConfigPontoQEV* c = wConfigPonto;
    for (int i = 0; i < fDataPontoCount(); ++i) {
        auto* dia = static_cast<TDataPontoMirto*>(fGetDataPonto(i));
        // A day off yields just its own item; -1 stands in for the pay item, and the four absence
        // items are not tried.
        if (dia->FTemFolga) {
            tenta(dia, -1, tfFolga, false);
            continue;
        }
        // For each type hours are tried before days, so if a day has both, the item in days is the
        // one that remains.
        tenta(dia, c->wVerbaFalJustHor, tfJustificada, true);
        tenta(dia, c->wVerbaFalJustDia, tfJustificada, false);
        tenta(dia, c->wVerbaFalNJustHor, tfNao_justificada, true);
        tenta(dia, c->wVerbaFalNJustDia, tfNao_justificada, false);
    }
    tr.Confirma();
}

// Uses overtime to reduce the period's unjustified absences, starting with the latest. An absence
// covered in full is deleted, the first one covered in part keeps the remainder, and then the
// overtime is used up. A calculate-only run changes no rows.
void TApuracaoPontoMirto::AjustaFaltas(int prCodEmp, int prCodCol, Currency prHorasExtras) {
    MarcaFaltasAlteradasNoLote(wEmpresa, wFuncionario);
    if (SomenteCalcula()) return;
    const bool hmm = RetornaRefHorEmp();
    auto arred = [](Currency v) { return Arredonda(v.ToDouble(), 2); };
    Currency s = prHorasExtras;
    // Overtime arrives in decimal hours and is brought to the unit of the stored absences: 2.5
    // becomes 2.30.
    if (hmm) s = arred(HorasParaHMM(s));
    // H.MM amounts are subtracted as hours and written back as H.MM.
    auto menos = [&](Currency a, Currency b) {
        // H.MM values cannot be subtracted directly. For 2.30 minus 1.45 the code computes 2.5 -
        // 1.75 = 0.75 hours and returns 0.45, where plain subtraction would give 0.85.
        if (!hmm) return a - b;
        return arred(HorasParaHMM(HMMParaHoras(a) - HMMParaHoras(b)));
    };
    const std::string e = IntToStr(prCodEmp), c = IntToStr(prCodCol);
    TTransacaoPonto tr;
    TSQLMGR& q = tr.Leitor();
    // The descending date order is what makes overtime pay back the latest absences first.
    const std::string sql = " Select * from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = " + e + " and BDCODCOL =" + c +
                            " and " + "       (BDDATAFAL between " + DataSQL(wDataInicial) + " and " +
                            DataSQL(wDataFinal) + ") and " + "       BDCODTIPO = 203" + " order by BDDATAFAL desc";
    NotificaComando(sql);
    q.CommandText(sql, 0);
    struct TFalta {
        int Ref, Tipo, TipoDesc;
        TDateTime Data;
        Currency Horas;
    };
    // The rows are copied before anything is changed, because the loop below writes to the same
    // table and the reader is needed again for the header check.
    std::vector<TFalta> faltas;
    for (; !q.Eof(); q.Next())
        faltas.push_back({q.FieldByName("BDREFFAL").AsInteger(), q.FieldByName("BDTIPOFAL").AsInteger(),
                          q.FieldByName("BDTIPODESCFAL").AsInteger(), q.FieldByName("BDDATAFAL").AsDateTime(),
                          q.FieldByName("BDHORASFAL").AsCurrency()});
    for (TFalta& f : faltas) {
        // Once the overtime is used up, the earlier absences stay as they are. Items counted in
        // days are passed over when wNaoDescFalDiasHE is set.
        if (s <= Currency(0)) break;
        // Overtime pays back real absences; justified ones and days off are left as they are.
        if (!(f.TipoDesc == 1 || !wConfigPonto->wNaoDescFalDiasHE)) continue;
        if (f.Tipo == int(tfJustificada) || f.Tipo == int(tfFolga)) continue;
        const std::string data = DataSQL(f.Data);
        // An absence in days must become hours before it can be compared with overtime. A schedule
        // of 528 minutes gives 8.8 hours, or 8.48 as H.MM. The row is converted in the table too,
        // so a remainder is stored in hours.
        if (f.TipoDesc == 0) {
            f.TipoDesc = 1;
            f.Horas = Currency(ArredondaExtended(fMinutosBetween(f.Data) / 60.0, 4));
            if (hmm) f.Horas = HorasParaHMM(f.Horas);
            tr.Executa("update KRH_EMP_TFALTAS_ITENS set BDTIPODESCFAL = 1, BDHORASFAL = " + NumSQL(f.Horas) +
                       " where BDCODEMP = " + e + " and BDCODCOL = " + c + " and BDREFFAL = " + IntToStr(f.Ref) +
                       " and BDDATAFAL = " + data + " and BDTIPOFAL = " + IntToStr(f.Tipo) + " and BDCODTIPO = 203");
        }
        // Both sides are in the same unit here, and H.MM values with minutes below 60 sort like
        // the durations they stand for, so the direct comparison holds.
        if (f.Horas <= s) {
            s = menos(s, f.Horas);
            tr.Executa(" Delete from KRH_EMP_TFALTAS_ITENS where BDCODEMP =" + e + " and BDCODCOL =" + c + " and " +
                       "       BDDATAFAL = " + data + " and BDCODTIPO = 203");
        } else {
            // With 8.48 of absence and 2.30 of overtime, 8.8 - 2.5 = 6.3 hours remain and are
            // stored as 6.18. Setting the balance to zero then ends the loop.
            const Currency r = menos(f.Horas, s);
            tr.Executa(" update or insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, "
                       "BDTIPOFAL, BDCODTIPO, BDHORASFAL, BDTIPODESCFAL) values (" +
                       e + ", " + c + ", " + IntToStr(f.Ref) + ", " + data + ", " + IntToStr(f.Tipo) + ", 203, " +
                       NumSQL(r) + ",1) " + " matching (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDCODTIPO)");
            s = Currency(0);
        }
    }
    // The set holds one month if the period starts and ends in the same one, otherwise two.
    std::set<int> meses = {AnoMes(wDataInicial), AnoMes(wDataFinal)};
    for (int m : meses) {
        const std::string filtro =
            " where BDCODEMP = " + e + " and BDCODCOL =" + c + " and " + "       (BDREFFAL = " + IntToStr(m) + ")";
        // The query has no filter on type, so absence items from other sources also keep the
        // month's header. It reads through the transaction after the deletes above, and only a
        // month left with no items loses its header.
        const std::string sel = " Select * from KRH_EMP_TFALTAS_ITENS" + filtro;
        NotificaComando(sel);
        q.CommandText(sel, 0);
        if (q.IsEmpty()) tr.Executa(" Delete from KRH_EMP_TFALTAS " + filtro);
    }
    tr.Confirma();
}

}  // namespace ondrel
