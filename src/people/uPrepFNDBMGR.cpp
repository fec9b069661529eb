/*
 * Writes and looks up the entries of the allocation history, finds the payroll months that close
 * it to changes, and checks entries before they are stored. The fJa lookups run on a second
 * manager, FConsulta, so the rows loaded here and the current position are left alone, while
 * SelectHistoricoAlocacao and TemPlanoCentroCustos open their query on this manager itself. A
 * validation run starts with GetInicioProcessoInconsistencia, which indexes the loaded rows by
 * company, employee and day; GetInconsistenciaRegistroDAO then judges the current row against that
 * index, the database and the employee's dates cached in FDatasColab.
 */
#include "people/uPrepFNDBMGR.h"

#include <cctype>
#include <cmath>

#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// A time of day as "HH:MM" or "HH:MM:SS".
bool HoraValidaPrepFN(const std::string& prHora) {
    // Reads two digits at i and compares their value with max: "24" at 0 gives 2 * 10 + 4 = 24,
    // above 23, and fails. It does not check the length, so the size test below has to run first.
    auto dois = [&](size_t i, int max) {
        // The cast matters because isdigit is undefined for a negative char, which an accented
        // letter can be.
        return std::isdigit(static_cast<unsigned char>(prHora[i])) &&
               std::isdigit(static_cast<unsigned char>(prHora[i + 1])) &&
               (prHora[i] - '0') * 10 + (prHora[i + 1] - '0') <= max;
    };
    // Only lengths 5 and 8 go on, which keeps each index used below inside the text; "8:30" is
    // refused for its missing zero.
    if (prHora.size() != 5 && prHora.size() != 8) return false;
    if (!dois(0, 23) || prHora[2] != ':' || !dois(3, 59)) return false;
    return prHora.size() == 5 || (prHora[5] == ':' && dois(6, 59));
}

// The entry's time as written: hours, a colon and minutes of prHora (08:30 from 08:30:00).
std::string HoraEntradaPrepFN(const std::string& prHora) {
    // The check comes before the substr calls, which rely on the fixed positions. As the seconds
    // are dropped, 08:30:00 and 08:30:45 become the same entry for the matching clause of
    // InserirHistoricoAlocacao.
    if (!HoraValidaPrepFN(prHora))
        throw Exception("Lançamento de histórico de alocação: hora de entrada \"" + prHora +
                        "\" inválida, informe a hora no formato HH:MM!");
    return prHora.substr(0, 2) + ":" + prHora.substr(3, 2);
}

// The literal is month first whatever the regional settings; the text of DataMsgPrepFN follows
// those settings and is for messages only.
std::string DataSQLPrepFN(TDateTime prData) { return QuotedStr(FormataData(prData, MMDDYYYY_SEP)); }

// A date of a message: the short date text in single quotes.
std::string DataMsgPrepFN(TDateTime prData) { return "'" + DateToStr(prData) + "'"; }

// The whole part of the value is the day, so 45000.0 and 45000.75 count as the same one. The
// checks take day 0 as "no date".
int DiaPrepFN(TDateTime prData) { return static_cast<int>(std::floor(prData.Val)); }

// Takes a single row, so the where clause that a caller adds must be followed by
// kOrdemJaCadastrado to make that row the latest one. The outer join keeps an entry whose employee
// is not in the view.
const char* const kSelectJaCadastrado =
    "select first 1 prepcalc.bdcodemp,prepcalc.bdcodcol, tcol.bdnomcol,prepcalc.bddataentrada,"
    "prepcalc.bdhoraentrada,prepcalc.bdtipo,prepcalc.bdqtdtempo,"
    "       prepcalc.bdcodcentro, prepcalc.bdcodtpcc"
    " from krhf_emp_tprepfn prepcalc "
    " left outer join vw_krh_emp_tcolcon_cad tcol on (tcol.bdcodemp = prepcalc.bdcodemp and tcol.bdcodcol = "
    "prepcalc.bdcodcol)";
const char* const kOrdemJaCadastrado =
    " order by prepcalc.bdcodemp,prepcalc.bdcodcol, prepcalc.bddataentrada desc,prepcalc.bdhoraentrada desc";

// The select of the payrolls of an employee from a month on (each month once, stored whole or split
// by service taker).
std::string SQLFolhasPrepFN(int prEmp, int prCol, int prRef) {
    // No order is given, so that a caller can append its own. Months are yyyymm numbers and
    // compare in time order across years: 202312 is below 202401.
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol), r = IntToStr(prRef);
    return "select BDCODEMP, BDCODCOL, BDREFFN as BDREF from VW_FOLHA_NORMAL_MES where BDCODEMP = " + e +
           " and BDCODCOL = " + c + " and BDREFFN >= " + r;
}

}  // namespace

// ------------------------------------------------------------------ TPrepFN

int TPrepFN::GetCODCONTTI() {
    // The column is searched for rather than demanded, since not all results carry it. The setter
    // below has no such fallback.
    TField* f = FindField("BDCODCONTTI");
    return f ? f->AsInteger() : 0;
}

void TPrepFN::SetCODCONTTI(int prCODCONTTI) { FieldByName("BDCODCONTTI").SetAsInteger(prCODCONTTI); }

// ------------------------------------------------------------------ TPrepFNMGR

TPrepFNMGR::~TPrepFNMGR() = default;

TPrepFNMGR* TPrepFNMGR::Consulta() {
    // The manager is kept for the next lookup, which replaces its result: read what is needed from
    // one lookup before starting another.
    if (!FConsulta) FConsulta = CreateMgr(this, false, false);
    return FConsulta;
}

void TPrepFNMGR::InserirHistoricoAlocacao(int prCodEmp, int prCodCol, int prCodCentro, int prCODTPCC, int prTipoTempo,
                                          TDateTime prDataEntrada, const std::string& prHoraEntrada) {
    // Written as a negation so that a zero, a negative and a not-a-number date all leave without
    // writing.
    if (!(prDataEntrada.Val > 0)) return;
    // Kind 0 does not look at the time, so a blank one is accepted; with other kinds a malformed
    // time raises here, before the statement is run.
    const std::string wHora = prTipoTempo == 0 ? "00:00" : HoraEntradaPrepFN(prHoraEntrada);
    auto nulo = [](int v) { return v == 0 ? std::string("null") : IntToStr(v); };
    // The matching clause keeps one entry per employee, date and time. A second call for the same
    // day at 13:00 adds a row beside the one of 08:00, while a second call at 08:00 overwrites its
    // plan, cost centre and kind.
    CommandText("update or insert into KRHF_EMP_TPREPFN(BDCODEMP, BDCODCOL, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDHORAENTRADA, BDTIPO, BDCODTIPO) values  (" +
                    IntToStr(prCodEmp) + ", " + IntToStr(prCodCol) + ", " + nulo(prCodCentro) + ", " + nulo(prCODTPCC) +
                    ", " + DataSQLPrepFN(prDataEntrada) + ", " + QuotedStr(wHora) + ", " + IntToStr(prTipoTempo) +
                    ", 1) matching (BDCODEMP,BDCODCOL,BDDATAENTRADA,BDHORAENTRADA)",
                1);
}

void TPrepFNMGR::UpdateHistoricoAlocacao(int prCodEmp, int prCodCol, int prOrdem, int prCodCentro, int prCodTPCC,
                                         int prTipoTempo, TDateTime prDataEntrada, const std::string& prHoraEntrada) {
    // Only kind 1 takes the time given; with other kinds the text is neither checked nor used.
    const std::string wHora = prTipoTempo == 1 ? HoraEntradaPrepFN(prHoraEntrada) : "00:00";
    // An allocation to the company itself keeps no plan: plan 0 finds it.
    const std::string wPlano = prCodCentro == 0 ? "0 or BDCODCENTRO is null)" : IntToStr(prCodCentro) + ")";
    // The plan is a condition here and not a value to set, so an entry can change its cost centre
    // but not its plan. If order and plan do not belong together, no row is changed and nothing is
    // raised.
    CommandText("update KRHF_EMP_TPREPFN set  BDDATAENTRADA = " + DataSQLPrepFN(prDataEntrada) + ", " +
                    " BDHORAENTRADA = " + QuotedStr(wHora) + ", BDTIPO = " + IntToStr(prTipoTempo) +
                    ", BDCODTPCC = " + (prCodTPCC == 0 ? std::string("null") : IntToStr(prCodTPCC)) + " where " +
                    " BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) + " and " +
                    " BDORDEM = " + IntToStr(prOrdem) + " and (BDCODCENTRO = " + wPlano,
                1);
}

std::string TPrepFNMGR::getSQLJaCadastrado(TDateTime prData, const std::string& prHora, int prEmpresa,
                                           int prColaborador) {
    // prHora is compared as passed, without going through HoraEntradaPrepFN, so callers give it in
    // the stored form, such as "00:00".
    return std::string(kSelectJaCadastrado) + " where ((prepcalc.bddataentrada = " + DataSQLPrepFN(prData) +
           ") and (prepcalc.bdhoraentrada = " + QuotedStr(prHora) + "))" + " and ((prepcalc.bdcodemp = " +
           IntToStr(prEmpresa) + ") and (prepcalc.bdcodcol = " + IntToStr(prColaborador) + "))" + kOrdemJaCadastrado;
}

bool TPrepFNMGR::fJaEstaCadastrado(TDateTime prData, const std::string& prHora, int prEmpresa, int prColaborador) {
    // GetInconsistenciaRegistroDAO calls this in the middle of checking the current row, which a
    // query on this manager itself would replace.
    TPrepFNMGR* q = Consulta();
    q->CommandText(getSQLJaCadastrado(prData, prHora, prEmpresa, prColaborador), 0);
    return !q->IsEmpty();
}

bool TPrepFNMGR::fJaSeEncontraCCInformado(TDateTime prData, const std::string& prHora, int prPlanoCC,
                                          const std::string& prCodCentro, int prEmpresa, int prColaborador) {
    TPrepFNMGR* q = Consulta();
    const std::string d = DataSQLPrepFN(prData);
    // Strictly earlier entries only, latest first. With entries on the 1st at 00:00 and on the
    // 10th at 08:00, asking for the 10th at 08:00 finds the one of the 1st, and asking for 09:00
    // finds the one of the 10th.
    q->CommandText(std::string(kSelectJaCadastrado) + " where ((prepcalc.bddataentrada < " + d +
                       ") or ((prepcalc.bddataentrada = " + d + ") and (prepcalc.bdhoraentrada < " + QuotedStr(prHora) +
                       ")))" + " and (prepcalc.bdcodemp = " + IntToStr(prEmpresa) + ")" +
                       " and (prepcalc.bdcodcol = " + IntToStr(prColaborador) + ")" + kOrdemJaCadastrado,
                   0);
    // Without an earlier entry the answer is false even for plan 0 and cost centre 0: the company
    // itself must have been recorded.
    if (q->IsEmpty()) return false;
    const int wCentro = Trim(prCodCentro).empty() ? 0 : StrToInt(Trim(prCodCentro));
    // An entry to the company itself holds nulls, which AsInteger reads as 0, so it matches plan 0
    // with a blank centre.
    return q->FN("BDCODCENTRO").AsInteger() == prPlanoCC && q->FN("BDCODTPCC").AsInteger() == wCentro;
}

std::string TPrepFNMGR::getSQLJaCadastradoOrdem(int prEmpresa, int prColaborador, int prOrdem) {
    TStringList l;
    // The fixed part ends in an open WHERE that the three conditions added below complete; the
    // outer joins keep the entry even when no name is found for it.
    for (const char* s : {" SELECT ", " PREPCALC.BDCODEMP, ", " PREPCALC.BDCODCOL, ", " PREPCALC.BDORDEM, ",
                          " CCDESC.BDNOMCTA, ", " TCOL.BDNOMCOL, ", " PREPCALC.BDDATAENTRADA, ",
                          " PREPCALC.BDHORAENTRADA, ", " PREPCALC.BDTIPO, ", " PREPCALC.BDQTDTEMPO, ",
                          " PREPCALC.BDCODCENTRO, ", " PREPCALC.BDCODTPCC ", " FROM KRHF_EMP_TPREPFN PREPCALC ",
                          " LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD TCOL ON (TCOL.BDCODEMP = PREPCALC.BDCODEMP AND ",
                          " TCOL.BDCODCOL = PREPCALC.BDCODCOL) ",
                          " LEFT OUTER JOIN VW_UNION_DADOS_CC CCDESC ON (CCDESC.BDCODEMP = PREPCALC.BDCODEMP AND ",
                          " CCDESC.BDCODCOL = PREPCALC.BDCODCOL AND ", " CCDESC.BDORDEM  = PREPCALC.BDORDEM) ",
                          " WHERE "})
        l.Add(s);
    l.Add(" PREPCALC.BDCODEMP = " + IntToStr(prEmpresa) + " AND ");
    l.Add(" PREPCALC.BDCODCOL = " + IntToStr(prColaborador) + " AND ");
    l.Add(" PREPCALC.BDORDEM  = " + IntToStr(prOrdem));
    std::string s;
    // The line break goes before each line but the first, so the text neither starts nor ends with
    // one.
    for (int i = 0; i < l.Count(); ++i) s += (i ? "\n" : "") + l[i];
    return s;
}

void TPrepFNMGR::SelectHistoricoAlocacao(int prCodEmp, int prCodCol, int prOrdem) {
    CommandText("select pfn.* from krhf_emp_tprepfn pfn where pfn.bdcodemp = " + IntToStr(prCodEmp) +
                    " and pfn.bdcodcol = " + IntToStr(prCodCol) + " and pfn.bdordem = " + IntToStr(prOrdem),
                0);
}

void TPrepFNMGR::SetInfCaptionPanel(TComponent* prOwner, int prEmpresa, int prColaborador, int prOrdem,
                                    TPanel* prPanelData, TPanel* prPanelHora, TPanel* prPanelTomador) {
    // A static method has no dataset of its own, so it uses a temporary manager without owner,
    // freed on return.
    std::unique_ptr<TPrepFNMGR> m(CreateMgr(nullptr, false, false));
    (void)prOwner;
    // An entry without plan and cost centre matches no row of CENTROS_TPCC, so its name is null
    // and the case falls back to the company's name.
    m->CommandText(
        "select case when (Trim(CUS.BDNOMCTA) = '') or (CUS.BDNOMCTA is null) then EMPREF.BDNOMEMP else "
        "CUS.BDNOMCTA end BDNOMCTA, PREPCALC.BDCODEMP, PREPCALC.BDCODCOL, PREPCALC.BDORDEM, PREPCALC.BDDATAENTRADA, "
        "PREPCALC.BDHORAENTRADA, PREPCALC.BDCODCENTRO, PREPCALC.BDCODTPCC from KRHF_EMP_TPREPFN PREPCALC left outer "
        "join CENTROS_TPCC CUS on (CUS.BDCODCENTRO = PREPCALC.BDCODCENTRO and CUS.BDCODTPCC = PREPCALC.BDCODTPCC) "
        "left outer join VW_TEMPRESAS_REF EMPREF on (EMPREF.BDCODEMP = PREPCALC.BDCODEMP) where (PREPCALC.BDCODEMP = " +
            IntToStr(prEmpresa) + ") and " + "(PREPCALC.BDCODCOL = " + IntToStr(prColaborador) + ") and " +
            "(PREPCALC.BDORDEM = " + IntToStr(prOrdem) + ") ",
        0);
    if (m->IsEmpty()) return;
    if (prPanelData) prPanelData->SetCaption(m->FN("bddataentrada").AsString());
    if (prPanelHora) prPanelHora->SetCaption(m->FN("bdhoraentrada").AsString());
    if (prPanelTomador) prPanelTomador->SetCaption(m->FN("BDNOMCTA").AsString());
}

std::string TPrepFNMGR::ReferenciaValidaParaHistorico(TComponent* prOwner, int prEmp, int prCol, int prRef) {
    (void)prOwner;
    TSQLMGRDoPool q;
    // Company and employee are fixed by the condition, so the descending month decides and the
    // first row is the latest payroll.
    q->CommandText(SQLFolhasPrepFN(prEmp, prCol, prRef) + " order by BDCODEMP, BDCODCOL, BDREF desc ", 0);
    if (q->IsEmpty()) return "";
    // The month is added by GetAddMesRef and not by a plain + 1, which would turn 202312 into
    // 202313 instead of 202401.
    return IntToStr(TDateTime_QEV::GetAddMesRef(q->FN("BDREF").AsInteger(), 1));
}

bool TPrepFNMGR::VerificaExisteFolhaNormal(TComponent* prOwner, int prEmp, int prCol, int prRef,
                                           const std::string& prMensagem) {
    (void)prOwner;
    TSQLMGRDoPool q;
    q->CommandText(SQLFolhasPrepFN(prEmp, prCol, prRef), 0);
    if (q->IsEmpty()) return false;
    // The dialog waits for the user, so it is left out during a concurrent import. The answer is
    // true either way.
    if (!prMensagem.empty() && !EstaImportandoConcorrentes()) {
        std::string wTexto = prMensagem + "\r";
        bool primeiro = true;
        for (q->First(); !q->Eof(); q->Next()) {
            const int r = q->FN("BDREF").AsInteger();
            // A month of 202403 splits into 202403 % 100 = 3 and 202403 / 100 = 2024, and is shown
            // as 03/2024 on a line of its own.
            const int mes = r % 100;
            wTexto += std::string(primeiro ? "" : "\r") + (mes < 10 ? "0" : "") + IntToStr(mes) + "/" + IntToStr(r / 100);
            primeiro = false;
        }
        MessageDlgQEV(wTexto, mtInformation, {mbOK});
    }
    return true;
}

bool TPrepFNMGR::TemPlanoCentroCustos(int prEmp, int prRef) {
    // The company's settings hold from their month until the next row, so the latest row not after
    // prRef is the one in force: with rows of 202301 and 202406, month 202403 reads 202301. The
    // query replaces the rows loaded in this manager.
    CommandText("select first 1 BDCODEMP, BDCODCENTROS from TEMPRESAS_REF where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDREFEMP <= " + IntToStr(prRef) + " order by BDREFEMP DESC",
                0);
    // A company without a row up to the month, or with a null or zero plan, counts as having none.
    return !IsEmpty() && FN("BDCODCENTROS").AsInteger() != 0;
}

// ------------------------------------------------------------------ checks of imported entries

std::vector<std::string> TPrepFNMGR::GetArrayCategoryInconsistencia() {
    // The base result is dropped. The keys come from the current row, so the manager must stand on
    // the row being checked.
    TMgrFamiliaRH::GetArrayCategoryInconsistencia();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

bool TPrepFNMGR::ComQuantidadeAloc() {
    // Nulls are refused before the values are read, because a null kind would read as 0, which is
    // itself a known kind.
    if (FN("BDTIPO").IsNull() || FN("BDQTDTEMPO").IsNull()) return false;
    const int t = GetTIPO();
    return (t == 0 || t == 1 || t == 2) && GetQTDTEMPO() > 0;
}

void TPrepFNMGR::CarregaAlocacoesCarregadas() {
    FAlocacoesCarregadas.clear();
    // The dates go together with the index, so a new run reads admissions and terminations afresh.
    // References returned earlier by DatasColab are no longer valid after this.
    FDatasColab.clear();
    TClientDataSet* ds = GetInstanceFactory();
    // The loop moves the current row while a caller may be in the middle of checking it, so the
    // position is noted here and restored afterwards.
    const int wAtual = ds->CurrentRow();
    for (ds->First(); !ds->Eof(); ds->Next())
        FAlocacoesCarregadas[{GetCODEMP(), GetCODCOL(), DiaPrepFN(GetDATAENTRADA())}].push_back(
            {GetCODCENTRO(), GetCODTPCC(), ComQuantidadeAloc()});
    if (wAtual >= 0) ds->GotoRow(wAtual);
    // GetInconsistenciaRegistroDAO compares this count with the current one to notice that rows
    // came or went since the index was made.
    FAlocacoesCarregadasCount = RecordCount();
}

const TPrepFNMGR::TDatasColabAloc& TPrepFNMGR::DatasColab(int prEmp, int prCol) {
    // An import often brings many entries of one employee; only the first costs the two queries.
    // The reference returned points into the map and outlives later insertions, but not a clear.
    const auto it = FDatasColab.find({prEmp, prCol});
    if (it != FDatasColab.end()) return it->second;
    if (!FSQLValidacao) FSQLValidacao.reset(TSQLMGR::CreateMgr(nullptr));
    TSQLMGR* q = FSQLValidacao.get();
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    TDatasColabAloc d;
    q->CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + e + " and BDCODCOL = " + c, 0);
    if (!q->IsEmpty()) d.Admissao = DateOf(q->FN("BDDATAADMCOL").AsDateTime());
    q->CommandText("select bddatarescisao from krh_emp_trescisao where bdcodemp = " + e + " and bdcodcol = " + c, 0);
    // A termination row without a date does not count as a termination.
    d.TemRescisao = !q->IsEmpty() && !q->FN("bddatarescisao").IsNull();
    if (d.TemRescisao) d.Rescisao = DateOf(q->FN("bddatarescisao").AsDateTime());
    return FDatasColab.emplace(std::make_pair(prEmp, prCol), d).first->second;
}

void TPrepFNMGR::GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInicioProcessoInconsistencia(prLista);
    // The index must cover the loaded rows before the first one is checked, since a conflict
    // concerns two rows of the same load.
    CarregaAlocacoesCarregadas();
}

void TPrepFNMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    // Findings are added to prLista and not raised, so one row can collect several; only step 5
    // ends the checks early.
    const std::vector<std::string> wChaves = GetArrayCategoryInconsistencia();
    const int wEmp = GetCODEMP(), wCol = GetCODCOL(), wCentro = GetCODCENTRO(), wTpcc = GetCODTPCC();
    const std::string e = IntToStr(wEmp), c = IntToStr(wCol);
    // Without its time of day the entry compares by day, so one at 08:00 on the admission day is
    // not before the admission.
    const TDateTime wData = DateOf(GetDATAENTRADA());
    // Decides which checks run: outside an integration the employee is looked up in step 2, and in
    // one the stored entries are searched in step 5.
    const bool wIntegracao = GetTypePost() == tpIntegracao;
    if (!FSQLValidacao) FSQLValidacao.reset(TSQLMGR::CreateMgr(nullptr));
    TSQLMGR* q = FSQLValidacao.get();
    // 1. The date.
    if (DiaPrepFN(wData) == 0)
        prLista->Add_Atencao("Lançamento de histórico de alocação: data não informada!", wChaves);
    // 2. The employee.
    if (!wIntegracao) {
        q->CommandText("select * from KRH_EMP_TCOLCON where (BDCODEMP = " + e + ")and (BDCODCOL = " + c + ")", 0);
        if (q->IsEmpty())
            prLista->Add_Atencao("Lançamento de histórico de alocação: colaborador não existe na base de dados!",
                                 wChaves);
    }
    // The employee's admission and termination, read once per employee of the run.
    if (FAlocacoesCarregadasCount != RecordCount()) CarregaAlocacoesCarregadas();
    const TDatasColabAloc& wDatas = DatasColab(wEmp, wCol);
    // A missing date is day 0 and would fall before any real admission; step 1 has already
    // reported it.
    if (DiaPrepFN(wData) != 0) {
        // 3. Not before the admission.
        const TDateTime wAdm = wDatas.Admissao;
        if (DiaPrepFN(wData) < DiaPrepFN(wAdm))
            prLista->Add_Atencao("Lançamento de histórico de alocação - data de entrada " + DataMsgPrepFN(wData) +
                                     ", data de admissão " + DataMsgPrepFN(wAdm) +
                                     ": data de entrada anterior a data de admissão!",
                                 {e, c, IntToStr(GetORDEM())});
    }
    // 4. Not after the termination.
    if (wDatas.TemRescisao && DiaPrepFN(wData) > DiaPrepFN(wDatas.Rescisao))
        prLista->Add_Atencao("Lançamento de histórico de alocação: colaborador está demitido!", wChaves);
    // 5. An entry of that date already stored.
    if (wIntegracao && fJaEstaCadastrado(wData, "00:00", wEmp, wCol)) {
        prLista->Add_Atencao(
            wTpcc != 0 ? "Lançamento de histórico de alocação - data " + DataMsgPrepFN(wData) +
                             ": já existe no sistema um registro com a mesma data, não foi possível fazer a alocação "
                             "no centro de custo/tomador (" + IntToStr(wTpcc) + ")!"
                       : "Lançamento de histórico de alocação - data " + DataMsgPrepFN(wData) +
                             ": já existe no sistema um registro com a mesma data, não foi possível fazer a alocação "
                             "na empresa!",
            wChaves);
        // The row already clashes with a stored entry, so the search for a conflict inside the
        // import is skipped and it gets no second message for the date.
        return;
    }
    // 6. Another row being imported for the same date with another allocation, unless both carry
    // their quantity (a percentage, days or hours): a split of the day between them.
    const auto it = FAlocacoesCarregadas.find({wEmp, wCol, DiaPrepFN(wData)});
    // Two rows of one day for centres 10 and 20 with quantities 60 and 40 pass as a split. If the
    // second has no quantity, both are reported, each when its turn comes. The list also holds the
    // row being checked, which does no harm because an equal plan and centre is not a conflict.
    const bool wComQtd = ComQuantidadeAloc();
    bool wConflito = false;
    if (it != FAlocacoesCarregadas.end())
        for (const TAlocCarregada& a : it->second)
            wConflito = wConflito || ((a.Plano != wCentro || a.Centro != wTpcc) && !(wComQtd && a.ComQuantidade));
    // One message per row is enough, however many others it conflicts with. Cost centre 0 selects
    // the wording for the company itself.
    if (wConflito)
        prLista->Add_Atencao(
            wTpcc != 0 ? "Lançamento de histórico de alocação - data " + DataMsgPrepFN(wData) +
                             ": não foi possível fazer a alocação no centro de custo/tomador (" + IntToStr(wTpcc) +
                             "), pois há um registro conflitante para ser importado na mesma data!"
                       : "Lançamento de histórico de alocação - data " + DataMsgPrepFN(wData) +
                             ": não foi possível fazer a alocação na empresa, pois há um registro conflitante para "
                             "ser importado na mesma data!",
            wChaves);
}

}  // namespace ondrel
