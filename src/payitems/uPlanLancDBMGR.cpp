/*
 * Builds and runs the SQL on the entry-sheet table: the check of a row before it is saved, the
 * consultations and report, the direct posts of processes and the inputs of the averages. A
 * validation run first loads the stored rows of a company into a second manager, and the row check
 * then looks each key up there, to report a duplicate or note the stored row for deletion. The
 * select methods turn the caller's condition fragments into alias-qualified conditions, join the
 * non-blank ones and leave the result open on this manager, so a new select replaces the rows of
 * the previous one. The posts run on the same manager but bypass the row check.
 */
#include "payitems/uPlanLancDBMGR.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// Conditions on the bare columns, qualified with a query's alias; blank adds nothing.
std::string CondEmpresa(const std::string& prCondicao, const std::string& prAlias) {
    return AnsiReplaceStrEmpresa(prCondicao, "BDCODEMP", prAlias + ".BDCODEMP");
}
// The fragment must name the column bare: with alias PL, "BDCODCOL = 7" becomes "PL.BDCODCOL = 7",
// while a name that already had an alias would get a second one.
std::string CondColuna(const std::string& prCondicao, const std::string& prColuna, const std::string& prAlias) {
    return StrTran(prCondicao, prColuna, prAlias + "." + prColuna);
}

// " where " and the non-blank conditions joined by " and "; empty when there are none.
std::string Onde(const std::vector<std::string>& prCondicoes) {
    // The conditions are joined as they come, without brackets, so one with an "or" at its top
    // level must bring its own. For example, {"", "A = 1", "B = 2"} gives " where A = 1 and B =
    // 2".
    std::string w;
    for (const auto& c : prCondicoes)
        if (!Trim(c).empty()) w += (w.empty() ? " where " : " and ") + c;
    return w;
}

// The competence month (yyyymm) of a month-first date text (mm/dd/yyyy): its characters 7 to 10
// and 1 to 2. Raises EConvertError when those are not digits.
int MesDoTexto(const std::string& prData) {
    // Copy counts from 1, so "03/15/2024" gives "2024" and "03", that is 202403. A day-first text
    // would put the day where the month belongs; callers test for a blank text before coming here.
    std::string w = Copy(prData, 7, 4) + Copy(prData, 1, 2);
    if (!IsDigitStr(w)) throw EConvertError("'" + prData + "' não é uma data válida");
    return StrToInt(w);
}

// The pay items of the record cards of averages (overtime, variable earnings, normal hours) or
// marked to be recorded in the normal-hours card.
std::string VerbaDeFicha(const std::string& prColuna) {
    // The outer brackets keep the four alternatives together when Onde joins this condition to
    // others with "and".
    return "(" + prColuna + " in (select BDCODVER from VW_KRH_BASE_TVERBAS_FICHA_HE) or " + prColuna +
           " in (select BDCODVER from VW_KRH_BASE_TVERBAS_FICHA_RV) or " + prColuna +
           " in (select BDCODVER from VW_KRH_BASE_TVERBAS_FICHA_HN) or " + prColuna +
           " in (select BDCODVER from VW_KRH_BASE_TVERBAS_REF where BDGRAVAFICHAHNVER = 'TRUE'))";
}

}  // namespace

// ------------------------------------------------------------------ creation and state

TPlanLancMGR* TPlanLancMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    TPlanLancMGR* wMgr = TMgrFamiliaRH::CreateMgr(prOwner, prCad, prIntegracao);
    // The second manager gets no owner component, because the unique_ptr alone must delete it; an
    // owner would delete it a second time.
    if (prIntegracao)
        wMgr->FDAOImp.reset(familia_rh::CriaMgr<TPlanLancMGR>(nullptr, Modulo(prCad), "tbPlanLancImp", kTabela, tpTable));
    return wMgr;
}

// Only the import manager is released here. The manager of the stored rows belongs to the
// component it was created under, so it must not be deleted through FDAOPlanLancExistente.
TPlanLancMGR::~TPlanLancMGR() { FDAOImp.reset(); }

// Returns the manager to its plain state, so the replace option and the stored rows must be set
// after this call. Until stored rows are loaded again, the row check skips its duplicate test.
bool TPlanLancMGR::Inicializa() {
    TPlanLanc::Inicializa();
    FDAOImp.reset();
    FSubstituirImportacao = false;
    // Only the pointer is dropped, since the object has its own owner; the next
    // SetDAOPlanLancExistentes creates another manager.
    FDAOPlanLancExistente = nullptr;
    return true;
}

// The keys are read from the current row, so they hold only while the manager stays on it.
std::vector<std::string> TPlanLancMGR::GetArrayCategoryInconsistencia() {
    TPlanLanc::GetArrayCategoryInconsistencia();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

// The same keys as for the row itself, so the parent's messages and the row's fall under one
// company and employee.
std::vector<std::string> TPlanLancMGR::GetArrayCategoryIncParrent() {
    TPlanLanc::GetArrayCategoryIncParrent();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

// Must run before the rows are checked. It loads only the company of the row that is current at
// this moment, so duplicates are looked for among that company's rows.
void TPlanLancMGR::GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) {
    TPlanLanc::GetInicioProcessoInconsistencia(prLista);
    SetDAOPlanLancExistentes(Variant(GetCODEMP()), "");
}

// Both parts are optional: company 5 with "BDCODVER = 10" filters on the two joined by "and",
// either one alone stands by itself, and with neither the "where" is left out and the whole table
// is read. The condition is not bracketed, so an "or" in it needs its own brackets.
std::string TPlanLancMGR::GetSqlPlanLancExistentes(const Variant& prCodEmp, const std::string& prCondicao) const {
    std::string wCond;
    if (!prCodEmp.IsNullOrEmpty()) wCond = "bdCODEMP = " + IntToStr(prCodEmp.AsInteger());
    if (!Trim(prCondicao).empty()) wCond += (wCond.empty() ? "" : " and ") + (" " + Trim(prCondicao) + " ");
    std::string wSQL = "Select * from KRHF_EMP_TPLANLANC";
    if (!wCond.empty()) wSQL += " where " + wCond;
    // The order follows the four key columns by which the row check searches these rows.
    return wSQL + " order by bdCODEMP,bdCODCOL,bdCODVER,bdDATALANC ";
}

void TPlanLancMGR::SetDAOPlanLancExistentes(const Variant& prCodEmp, const std::string& prCondicao) {
    // A manager already set is kept and only its query changes. The new one is created without the
    // integration flag, so it does not get an import manager of its own.
    if (!FDAOPlanLancExistente) FDAOPlanLancExistente = CreateMgr(Owner() ? Owner() : this, false, false);
    // The second argument is 0 for queries that return rows; the statements that change data or
    // call a procedure pass 1.
    FDAOPlanLancExistente->CommandText(GetSqlPlanLancExistentes(prCodEmp, prCondicao), 0);
}

// ------------------------------------------------------------------ row check

void TPlanLancMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TPlanLanc::GetInconsistenciaRegistroDAO(prLista);
    // Without a list there is nowhere to file messages, and the row is not judged at all; no
    // stored row is noted for deletion either.
    if (!prLista) return;
    // Taken once, so that all messages of this row are filed under the same keys.
    const std::vector<std::string> wChaves = GetArrayCategoryInconsistencia();
    auto atencao = [&](const std::string& prMensagem) { prLista->Add_Atencao(prMensagem, wChaves); };
    auto erro = [&](const std::string& prMensagem) { prLista->Add_Erro(prMensagem, wChaves); };
    // An exception in a query or conversion below ends the check of this row and becomes a
    // message, so the run can go on to the next row.
    try {
        const int wEmp = GetCODEMP(), wCol = GetCODCOL(), wVer = GetCODVER();
        const TDateTime wData = GetDATALANC();
        const std::string wVerbaQ = QuotedStr(IntToStr(wVer));
        const std::string wDataQ = QuotedStr(FormataData(wData, DDMMYYYY_SEP));

        // 1. Without an entry date nothing else is judged.
        if (wData.Val == 0) {
            atencao("Lançamento de planilha - verba " + wVerbaQ + ": data não informada!");
            return;
        }
        // One query object serves the checks below. Each CommandText replaces the previous result,
        // so a check must read its fields before the next one opens.
        TSQLMGRDoPool q;

        // 2. The pay item: only the first fault found is reported. The worker-credit pay items
        // are deducted only through installments, never through the sheet.
        if (wVer == 0) {
            // A missing pay item does not end the check; the employee, termination, duplicate and
            // admission tests still run.
            atencao("Lançamento de planilha - data " + wDataQ + ": verba não informada!");
        } else if (wVer == 7200 || wVer == 7300 || wVer == 7305) {
            // Filed as an error, where the other rules of this check file warnings. The three
            // codes are tested before the lookup, so the message is the same whether or not the
            // pay item is registered.
            erro("Lançamento de planilha - Verba " + wVerbaQ +
                 " não importada. O desconto do crédito do trabalhador deve ter origem no menu > Lançamentos> "
                 "Diversos> Parcelamentos/Crédito do trabalhador.");
        } else {
            q->CommandText("select * from krh_base_tverbas where bdcodver = " + IntToStr(wVer), 0);
            if (q->IsEmpty()) {
                atencao("Lançamento de planilha - data " + wDataQ + ": verba não cadastrada!");
            } else {
                // Runs only once the pay item is known to exist, so there is a row to read the
                // length from.
                q->CommandText("select STRLEN(BDCLAVER) BDTAMANHO from krh_base_tverbas where bdcodver = " + IntToStr(wVer),
                               0);
                // The length of the classification code decides: 12 characters or fewer mark a
                // title, which cannot receive entries, and 13 or more pass.
                if (q->FN("BDTAMANHO").AsInteger() < 13)
                    atencao("Lançamento de planilha - data " + wDataQ + ", verba " + IntToStr(wVer) +
                            ": não pode ser da classificação título!");
            }
        }

        // 3. The employee, except in integration (the integration checks its own keys).
        if (GetTypePost() != tpIntegracao) {
            // A zero code is reported without a query. An unknown employee does not stop the later
            // checks, whose queries simply find no row and add no message.
            if (wCol == 0) {
                atencao("Lançamento de planilha - verba " + wVerbaQ + ", data " + wDataQ +
                        ": colaborador não informado!");
            } else {
                q->CommandText("select * from KRH_EMP_TCOLCON where (BDCODEMP = " + IntToStr(wEmp) +
                                   ")and (BDCODCOL = " + IntToStr(wCol) + ")",
                               0);
                if (q->IsEmpty()) atencao("Lançamento de planilha: colaborador não existe na base de dados!");
            }
        }

        // 4. No entry after the termination month: the entry's competence, or the month of its
        // date when it has none.
        q->CommandText("select BDREFRESCISAO from krh_emp_trescisao where bdcodemp = " + IntToStr(wEmp) +
                           " and bdcodcol = " + IntToStr(wCol),
                       0);
        // An employee with no termination record, or with one whose month is still null, is not
        // limited.
        if (!q->IsEmpty() && !q->FN("BDREFRESCISAO").IsNull()) {
            // The entry's own competence wins over its date: dated in June 2024 with competence
            // 202405, it is judged as 202405. Months in yyyymm form compare in calendar order as
            // integers, so with termination in 202405 an entry of 202405 passes and one of 202406
            // is reported.
            const int wMes = GetCOMPLANC() > 0 ? GetCOMPLANC() : TDateTime_QEV::GetAnoMes(wData);
            if (wMes > q->FN("BDREFRESCISAO").AsInteger())
                atencao("Lançamento de planilha: colaborador está demitido!");
        }

        // 5. A stored row with the same key: replaced when the import replaces (deleted in the
        // transaction that saves this row), else reported.
        if (FDAOPlanLancExistente &&
            FDAOPlanLancExistente->SearchKey("BDCODEMP;BDCODCOL;BDCODVER;BDDATALANC",
                                             {Variant(wEmp), Variant(wCol), Variant(wVer), Variant(wData)})) {
            // A successful search leaves the stored-rows manager on the matching row, so the
            // getters below give the key of the row to delete. Nothing is deleted at this point,
            // and the replacement adds no message.
            if (FSubstituirImportacao)
                AddExclusaoPendente({Variant(FDAOPlanLancExistente->GetCODEMP()),
                                     Variant(FDAOPlanLancExistente->GetCODCOL()),
                                     Variant(FDAOPlanLancExistente->GetCODVER()),
                                     Variant(FDAOPlanLancExistente->GetDATALANC())});
            else
                atencao("Lançamento de planilha - verba " + wVerbaQ + ", data " + wDataQ + ": lançamento já cadastrado!");
        }

        // 6. Not before the admission.
        q->CommandText("select BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(wEmp) +
                           " and BDCODCOL = " + IntToStr(wCol),
                       0);
        // Without a contract row or an admission date there is nothing to compare with, and the
        // entry passes. An entry dated on the admission day is accepted as well.
        if (!q->IsEmpty() && !q->FN("BDDATAADMCOL").IsNull()) {
            const TDateTime wAdmissao = q->FN("BDDATAADMCOL").AsDateTime();
            if (wData.Val < wAdmissao.Val)
                atencao("Lançamento de planilha - data de lançamento " + wDataQ + ", data de admissão " +
                        QuotedStr(FormataData(wAdmissao, DDMMYYYY_SEP)) +
                        ": data de lançamento anterior a data de admissão!");
        }
    } catch (const Exception& e) {
        // Messages already filed for the row stay in the list; the checks after the failing one
        // are not made.
        erro(e.Message);
    }
}

// ------------------------------------------------------------------ consultations

void TPlanLancMGR::SelectCalc(const std::string& prEmpresa, const std::string& prColaborador,
                              const std::string& prDataIni, const std::string& prDataFim) {
    // The inner join leaves out entries whose pay item is not registered. BDCODVER exists in both
    // tables and must carry an alias.
    std::string wSQL =
        "select BDCODEMP, BDCODCOL, PLANC.BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, BDREFCONGLANC, "
        "BDZERAR,BDVALCONGLANC, PLANC.BDORIGEMLANC, BDCODTIPO, VER.BDCLAVER from KRHF_EMP_TPLANLANC PLANC "
        "join KRH_BASE_TVERBAS VER on (VER.BDCODVER = PLANC.BDCODVER) where ";
    // Unlike the other consultations, this one inserts the fragments without qualifying them, each
    // followed by "and". A fragment with an "or" must therefore come bracketed, or the period
    // would apply to only part of it.
    if (!Trim(prEmpresa).empty()) wSQL += prEmpresa + " and ";
    if (!Trim(prColaborador).empty()) wSQL += prColaborador + " and ";
    // The period is not optional here: both dates go into the text as given, and both limits are
    // included.
    wSQL += "BDDATALANC between " + QuotedStr(prDataIni) + " and " + QuotedStr(prDataFim) +
            " order by BDCODEMP, BDCODCOL, PLANC.BDCODVER, BDDATALANC";
    CommandText(wSQL, 0);
}

void TPlanLancMGR::SelectConsultaPlanLanc(const std::string& prEmpresa, const std::string& prColaborador,
                                          int prCompetencia, int prCodVer, int prCompetenciaFim) {
    std::vector<std::string> wCond{CondEmpresa(prEmpresa, "PLANC"), CondColuna(prColaborador, "BDCODCOL", "PLANC")};
    // The end month counts only together with a start month: 202401 and 202403 select the three
    // months, 202401 alone selects that month, and an end without a start adds no filter.
    if (prCompetencia != 0) {
        if (prCompetenciaFim != 0)
            wCond.push_back("PLANC.BDCOMPLANC >= " + IntToStr(prCompetencia) + " and PLANC.BDCOMPLANC <=" +
                            IntToStr(prCompetenciaFim));
        else
            wCond.push_back("PLANC.BDCOMPLANC = " + IntToStr(prCompetencia));
    }
    if (prCodVer != 0) wCond.push_back("PLANC.BDCODVER = " + IntToStr(prCodVer));
    // The brackets are needed because the conditions are joined by "and"; without them, entries of
    // origin 8 would pass whatever the company, employee or month.
    wCond.push_back("(PLANC.BDORIGEMLANC = 7 or PLANC.BDORIGEMLANC = 8)");
    // Set before the query runs. With no competence given, the workstation's month is set although
    // the rows of every competence are listed.
    SetCompentencia(prCompetencia != 0 ? prCompetencia : GetRefMicro());
    // The outer joins keep an entry in the list, with empty descriptions, when its company,
    // employee, pay item or entry type has no match.
    CommandText(
        "select PLANC.BDCODEMP, EMP.BDNOMEMP, PLANC.BDCODCOL, COLCAD.BDNOMCOL, PLANC.BDCODVER, VERBA.BDDESCVER, "
        "VERREF.BDTIPOCODVER, PLANC.BDDATALANC, PLANC.BDREFLANC, PLANC.BDVALLANC, PLANC.BDREFCONGLANC, "
        "PLANC.BDVALCONGLANC, PLANC.BDORIGEMLANC, PLANC.BDCOMPLANC, PLANC.BDCODTIPO, TL.BDDESCRICAO "
        "from KRHF_EMP_TPLANLANC PLANC "
        "left outer join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = PLANC.BDCODEMP) "
        "left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = PLANC.BDCODEMP and COLCAD.BDCODCOL = "
        "PLANC.BDCODCOL) "
        "left outer join KRH_BASE_TVERBAS VERBA on (VERBA.BDCODVER = PLANC.BDCODVER) "
        "left outer join VW_KRH_BASE_TVERBAS_REF VERREF on (VERREF.BDCODVER = PLANC.BDCODVER) "
        "left outer join TIPOS_LANCAMENTOS_PADRAO TL on (TL.BDCODTIPO = PLANC.BDCODTIPO)" +
            Onde(wCond) + " order by PLANC.BDCODEMP, PLANC.BDCODCOL, PLANC.BDDATALANC desc, PLANC.BDCODVER",
        0);
}

void TPlanLancMGR::SelectProcessoPla(const std::string& prEmpresa, const std::string& prColaborador,
                                     const std::string& prDataLanc, int prCodVer) {
    // The process's month becomes the session's, for the views below.
    const int wMes = Trim(prDataLanc).empty() ? GetRefMicro() : MesDoTexto(prDataLanc);
    // Must come before the select, which reads views that depend on the session's month. An entry
    // date of "06/15/2024" sets 202406; without a date, the workstation's month is used.
    CommandText("execute procedure SP_SETA_COMPETENCIA(" + IntToStr(wMes) + ", null, null)", 1);
    std::vector<std::string> wCond{CondEmpresa(prEmpresa, "PLV"), CondColuna(prColaborador, "BDCODCOL", "PLV")};
    if (prCodVer != 0) wCond.push_back("PLV.BDCODVER = " + IntToStr(prCodVer));
    // Filters on the exact date, although the session was set to the whole month.
    if (!Trim(prDataLanc).empty()) wCond.push_back("PLV.BDDATALANC = " + QuotedStr(prDataLanc));
    // EAUX is joined through EMP.BDREFEMP, so EMP must come before it, and an entry without a
    // matching company row gets no calculation data either.
    CommandText(
        "select PLV.BDCODEMP, EMP.BDNOMEMP, PLV.BDCODCOL, COL.BDNOMCOL, COL.BDCONTRCOL, PLV.BDCODVER, VER.BDDESCVER, "
        "PLV.BDDATALANC, PLV.BDREFLANC, PLV.BDVALLANC, PLV.BDREFCONGLANC, PLV.BDVALCONGLANC, PLV.BDORIGEMLANC, "
        "PLV.BDCOMPLANC, PLV.BDCODTIPO, PLV.BDZERAR, EAUX.BDREFHOREMP, VAUX.BDTIPOREFVER "
        "from KRHF_EMP_TPLANLANC PLV "
        "left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = PLV.BDCODEMP) "
        "left outer join KRHF_BASE_TEMPCALC EAUX on (EAUX.BDCODEMP = PLV.BDCODEMP and EAUX.BDREFEMP = EMP.BDREFEMP) "
        "left outer join VW_COLABORADORES COL on (COL.BDCODEMP = PLV.BDCODEMP and COL.BDCODCOL = PLV.BDCODCOL) "
        "left outer join KRH_BASE_TVERBAS VER on (VER.BDCODVER = PLV.BDCODVER) "
        "left outer join VW_VERBAS_REF_ATUAL VAUX on (VAUX.BDCODVER = PLV.BDCODVER)" +
            Onde(wCond),
        0);
}

bool TPlanLancMGR::GetSelectRelatorio(const std::string& prEmpresa, const std::string& prColaborador,
                                      int prCompetencia, int prOrdem, TSituacaoFuncionario prSituacao,
                                      const std::string&, const std::string&, const std::string&, const std::string&,
                                      const std::string& prVerbas) {
    // The reference month has two uses: it picks the employees' situation and their record in
    // force, even when no competence limits the entries.
    const int wRef = prCompetencia != 0 ? prCompetencia : GetRefMicro();
    // Indexed by the numeric value of TSituacaoFuncionario, so the order must follow that
    // enumeration. The empty text at index 1 means no filter by situation.
    static const char* const kApelidos[] = {"SA", "", "SD", "SAM", "SDM", "ASDM", "ASDMT", "ASAMI", "AMI"};
    const std::string wProc = GetFiltroMesColaboradores(prSituacao, wRef);
    // A situation beyond the table gets an empty alias, which likewise leaves the filter out
    // instead of reading past the array.
    const std::string wApelido = int(prSituacao) < 9 ? kApelidos[int(prSituacao)] : "";
    std::string wSQL =
        "select PLANC.BDCODEMP, PLANC.BDCODCOL, PLANC.BDCODVER, PLANC.BDDATALANC, PLANC.BDREFLANC, PLANC.BDVALLANC, "
        "PLANC.BDREFCONGLANC, PLANC.BDVALCONGLANC, PLANC.BDORIGEMLANC, PLANC.BDCOMPLANC, EMP.BDNOMEMP, COL.BDNOMCOL, "
        "VERB.BDDESCVER, EMPCALC.BDREFHOREMP from KRHF_EMP_TPLANLANC PLANC, VW_TEMPRESAS_REF EMP, "
        "KRH_EMP_TCOLCON_CAD COL, KRH_BASE_TVERBAS VERB, VW_KRHF_BASE_TEMPCALC EMPCALC";
    std::vector<std::string> wCond;
    // Both the relation and its alias are needed. Joined on company and employee, the relation
    // restricts the report to the employees it returns.
    if (!wProc.empty() && !wApelido.empty()) {
        wSQL += "," + wProc + wApelido;
        wCond.push_back(wApelido + ".BDCODEMP = PLANC.BDCODEMP and " + wApelido + ".BDCODCOL = PLANC.BDCODCOL");
    }
    // The tables are listed with commas, so these conditions are the join, and an entry lacking
    // any of the matches drops out. The employee record is the newest one up to the reference
    // month: with records of 202301 and 202406, a report for 202403 takes the one of 202301.
    wCond.push_back("EMP.BDCODEMP = PLANC.BDCODEMP and COL.BDCODEMP = PLANC.BDCODEMP and COL.BDCODCOL = "
                    "PLANC.BDCODCOL and COL.BDREFCOL = (select max(X.BDREFCOL) from KRH_EMP_TCOLCON_CAD X where "
                    "X.BDCODEMP = PLANC.BDCODEMP and X.BDCODCOL = PLANC.BDCODCOL and X.BDREFCOL <= " +
                    IntToStr(wRef) + ") and VERB.BDCODVER = PLANC.BDCODVER and EMPCALC.BDCODEMP = PLANC.BDCODEMP");
    wCond.push_back(CondEmpresa(prEmpresa, "PLANC"));
    wCond.push_back(CondColuna(prColaborador, "BDCODCOL", "PLANC"));
    if (prCompetencia != 0) wCond.push_back("PLANC.BDCOMPLANC = " + IntToStr(prCompetencia));
    wCond.push_back(CondColuna(prVerbas, "BDCODVER", "PLANC"));
    wSQL += Onde(wCond);
    // When ordering by name, the employee code follows it so that the entries of two people with
    // the same name do not mix.
    wSQL += prOrdem == 1 ? " order by PLANC.BDCODEMP, COL.BDNOMCOL, PLANC.BDCODCOL, PLANC.BDCOMPLANC, PLANC.BDDATALANC, "
                           "PLANC.BDCODVER"
                         : " order by PLANC.BDCODEMP, PLANC.BDCODCOL, PLANC.BDCOMPLANC, PLANC.BDDATALANC, PLANC.BDCODVER";
    SetCompentencia(wRef);
    CommandText(wSQL, 0);
    return !IsEmpty();
}

// ------------------------------------------------------------------ posts of processes

void TPlanLancMGR::InsertProcessoPla(int prCodEmp, int prCodCol, int prCodVer, const std::string& prDataLanc,
                                     Currency prRef, Currency prValor, const std::string& prRefCong,
                                     const std::string& prValCong, TOrVerba prOrigem, bool prZerar, int prCodTipo) {
    // Amounts are written with a decimal dot, since a comma would split one value into two. The
    // entry type goes in unchanged, without the translation made by UpdateProcessoPla, and
    // BDCOMPLANC is not among the columns supplied.
    CommandText("insert into KRHF_EMP_TPLANLANC (BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, "
                "BDREFCONGLANC, BDVALCONGLANC, BDORIGEMLANC, BDCODTIPO, BDZERAR) values (" +
                    IntToStr(prCodEmp) + ", " + IntToStr(prCodCol) + ", " + IntToStr(prCodVer) + ", " +
                    QuotedStr(prDataLanc) + ", " + CurrToStrDot(prRef) + ", " + CurrToStrDot(prValor) + ", " +
                    QuotedStr(prRefCong) + ", " + QuotedStr(prValCong) + ", " + IntToStr(int(prOrigem)) + ", " +
                    IntToStr(prCodTipo) + ", " + QuotedStr(prZerar ? "True" : "False") + ")",
                1);
}

void TPlanLancMGR::UpdateProcessoPla(int prCodEmp, int prCodCol, int prCodVer, int prCodTipo,
                                     const std::string& prDataLanc, Currency prRef, Currency prValor,
                                     const std::string& prRefCong, const std::string& prValCong, TOrVerba prOrigem,
                                     bool prZerar) {
    // Kept as text because one of the outcomes is the SQL word null, which must reach the
    // statement unquoted.
    const std::string wTipo = prCodTipo == 22 ? "1000" : prCodTipo == 0 ? "null" : IntToStr(prCodTipo);
    // The company, employee, pay item and date only locate the row and cannot be changed here. If
    // no row has that key, nothing is updated and no row is inserted.
    CommandText("update KRHF_EMP_TPLANLANC set BDREFLANC = " + CurrToStrDot(prRef) + ", BDVALLANC = " +
                    CurrToStrDot(prValor) + ", BDREFCONGLANC = " + QuotedStr(prRefCong) + ", BDVALCONGLANC = " +
                    QuotedStr(prValCong) + ", BDORIGEMLANC = " + IntToStr(int(prOrigem)) + ", BDCODTIPO = " + wTipo +
                    ", BDZERAR = " + QuotedStr(prZerar ? "True" : "False") + " where BDCODEMP = " +
                    IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) + " and BDCODVER = " +
                    IntToStr(prCodVer) + " and BDDATALANC = " + QuotedStr(prDataLanc),
                1);
}

// The type of the last argument chooses the overload: a date text removes the entry of that day,
// an integer the entries of a whole month.
void TPlanLancMGR::DeleteLanc(int prCodEmp, int prCodCol, int prCodVer, const std::string& prDataLanc) {
    CommandText("delete from KRHF_EMP_TPLANLANC where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                    IntToStr(prCodCol) + " and BDCODVER = " + IntToStr(prCodVer) + " and BDDATALANC = " +
                    QuotedStr(prDataLanc),
                1);
}

// Removes every entry of the pay item in the competence, whatever its date or origin.
void TPlanLancMGR::DeleteLanc(int prCodEmp, int prCodCol, int prCodVer, int prCompetencia) {
    CommandText("delete from KRHF_EMP_TPLANLANC where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                    IntToStr(prCodCol) + " and BDCODVER = " + IntToStr(prCodVer) + " and BDCOMPLANC = " +
                    IntToStr(prCompetencia),
                1);
}

// ------------------------------------------------------------------ averages

void TPlanLancMGR::Select_Medias(const std::string& prEmpresa, const std::string& prColaborador,
                                 const std::string& prDataIni, const std::string& prDataFim,
                                 const std::vector<std::string>& prClassificacoes) {
    // The period filter on the result needs both dates. A single date still reaches the procedure,
    // with null for the other limit.
    const bool wPeriodo = !Trim(prDataIni).empty() && !Trim(prDataFim).empty();
    const std::string wIni = Trim(prDataIni).empty() ? "null" : IntToStr(MesDoTexto(prDataIni));
    const std::string wFim = Trim(prDataFim).empty() ? "null" : IntToStr(MesDoTexto(prDataFim));
    // Here a fragment is an argument of the procedure, not part of this statement, so it travels
    // as a quoted text in upper case, and a blank one as null.
    auto argumento = [](const std::string& c) { return Trim(c).empty() ? std::string("null") : QuotedStr(UpperCase(c)); };
    // The same fragments are applied a second time, with the alias PL, to the rows the procedure
    // returns.
    std::vector<std::string> wCond{CondEmpresa(prEmpresa, "PL"), CondColuna(prColaborador, "BDCODCOL", "PL")};
    if (wPeriodo) wCond.push_back("PL.BDREF between " + wIni + " and " + wFim);
    // The prefixes are alternatives, bracketed as one condition: {"1.1", "2"} gives "(VRR.BDCLAVER
    // like '1.1%' or VRR.BDCLAVER like '2%')".
    std::string wClasses;
    for (const auto& c : prClassificacoes)
        wClasses += (wClasses.empty() ? "" : " or ") + std::string("VRR.BDCLAVER like ") + QuotedStr(c + "%");
    if (!wClasses.empty()) wCond.push_back("(" + wClasses + ")");
    // Joining only the entry with the latest date keeps the sheet from multiplying the procedure's
    // rows: with entries on the 5th and the 20th of a month, only the one of the 20th is joined.
    // BDREFLANC is the procedure's figure, and the sheet's own is BDREFLANC_PLA.
    const std::string wSQL =
        "select PL.BDCODEMP, PL.BDCODCOL, PL.BDCODVER, PL.BDREF BDCOMPLANC, PL.BDTIPO, PL.BDCC, PL.BDREF, "
        "coalesce(PL.BDVREF, 0.0) BDREFLANC, coalesce(PL.BDVREFAUX, 0.0) BDREFAUXLANC, coalesce(PL.BDVVAL, 0.0) "
        "BDVALLANC, PLA.BDDATALANC, PLA.BDREFCONGLANC, PLA.BDVALCONGLANC, PLA.BDREFLANC BDREFLANC_PLA, "
        "coalesce(PLA.BDORIGEMLANC, 9999) BDORIGEMLANC, VRR.BDCLAVER, VRR.BDDEDFORMREFVER, VRR.BDTIPOREFVER "
        "from SP_KRHF_MEDIAS(" +
        argumento(prEmpresa) + ", " + argumento(prColaborador) + ", " + wIni + ", " + wFim +
        ") PL join VW_TVERBAS_REF VRR on (VRR.BDCODVER = PL.BDCODVER) "
        "left outer join KRHF_EMP_TPLANLANC PLA on (PLA.BDCODEMP = PL.BDCODEMP and PLA.BDCODCOL = PL.BDCODCOL and "
        "PLA.BDCODVER = PL.BDCODVER and PLA.BDCOMPLANC = PL.BDREF and PLA.BDDATALANC = (select max(X.BDDATALANC) "
        "from KRHF_EMP_TPLANLANC X where X.BDCODEMP = PL.BDCODEMP and X.BDCODCOL = PL.BDCODCOL and X.BDCODVER = "
        "PL.BDCODVER and X.BDCOMPLANC = PL.BDREF))" +
        Onde(wCond) + " order by PL.BDCODEMP, PL.BDCODCOL, PL.BDTIPO, PL.BDREF, PL.BDCODVER";
    // Saved before the query runs, so the text is on file even if the query fails.
    SalvaTextoArquivoProjeto("Medias_SelectVerbasPlanilhas.sql", wSQL);
    CommandText(wSQL, 0);
}

void TPlanLancMGR::Select_Medias2(const std::string& prEmpresa, const std::string& prColaborador,
                                  const std::string& prDataIni, const std::string& prDataFim) {
    // The sheet's entries are limited by competence, and only when both dates are given.
    std::vector<std::string> wPlanilha{CondEmpresa(prEmpresa, "PL"), CondColuna(prColaborador, "BDCODCOL", "PL")};
    if (!Trim(prDataIni).empty() && !Trim(prDataFim).empty())
        wPlanilha.push_back("PL.BDCOMPLANC between " + IntToStr(MesDoTexto(prDataIni)) + " and " +
                            IntToStr(MesDoTexto(prDataFim)));
    // The convocations look at the last date alone: a service from 03/10 to 03/20 counts for a
    // period ending on 03/15 but not for one ending on 03/31. Without a last date, no limit by
    // service dates applies.
    std::vector<std::string> wContrato{CondEmpresa(prEmpresa, "P"), CondColuna(prColaborador, "BDCODCOL", "P")};
    if (!Trim(prDataFim).empty())
        wContrato.push_back("T.BDDATAINISERVTI <= " + QuotedStr(prDataFim) + " and T.BDDATAFIMSERVTI >= " +
                            QuotedStr(prDataFim));
    // A union pairs columns by position, so a column added to one half needs its counterpart at
    // the same place in the other. The convocations have no competence of their own; it is
    // computed from the start of service, 03/10/2024 giving 2024 * 100 + 3 = 202403.
    const std::string wSQL =
        "select PL.BDCODEMP, PL.BDCODCOL, PL.BDCODVER, PL.BDDATALANC, PL.BDREFLANC, PL.BDVALLANC, PL.BDREFCONGLANC, "
        "PL.BDVALCONGLANC, PL.BDORIGEMLANC, PL.BDCOMPLANC, PL.BDCODTIPO, PL.BDZERAR from KRHF_EMP_TPLANLANC PL" +
        Onde(wPlanilha) +
        " union all "
        "select P.BDCODEMP, P.BDCODCOL, P.BDCODVER, T.BDDATAINISERVTI BDDATALANC, P.BDREFERENCIA BDREFLANC, "
        "P.BDVALOR BDVALLANC, P.BDIGNFORREF BDREFCONGLANC, P.BDIGNFORVAL BDVALCONGLANC, 0 BDORIGEMLANC, "
        "extract(year from T.BDDATAINISERVTI) * 100 + extract(month from T.BDDATAINISERVTI) BDCOMPLANC, "
        "0 BDCODTIPO, 'FALSE' BDZERAR from KRH_BASE_TPLA_TCONTRATO P join KRH_EMP_TINTERMITENTE T on "
        "(T.BDCODEMP = P.BDCODEMP and T.BDCODCOL = P.BDCODCOL and T.BDCODCONTTI = P.BDCODCONTTI)" +
        Onde(wContrato);
    SalvaTextoArquivoProjeto("Medias_SelectVerbasPlanilhas2.sql", wSQL);
    CommandText(wSQL, 0);
}

void TPlanLancMGR::Select_MediasRescisao(const std::string& prEmpresa, const std::string& prColaborador,
                                         const std::string& prDataIni, const std::string& prDataFim,
                                         int prRefRescisao, int prRef13) {
    // The caller gets an open, empty result whose fields can still be read. Past this point at
    // least one of the months is not zero.
    if (prRefRescisao == 0 && prRef13 == 0) {
        CommandText("select first 0 BDCODEMP, BDCODCOL, BDCODVER, BDDATALANC, BDREFLANC, BDVALLANC, BDCOMPLANC, "
                    "BDCOMPLANC BDREFRESCISAO from KRHF_EMP_TPLANLANC",
                    0);
        return;
    }
    // The termination month takes precedence: with 202405 and a 13th-salary month of 202412, only
    // 202405 is used.
    const std::string M = IntToStr(prRefRescisao != 0 ? prRefRescisao : prRef13);
    const bool wPeriodo = !Trim(prDataIni).empty() && !Trim(prDataFim).empty();
    const std::string wIni = wPeriodo ? IntToStr(MesDoTexto(prDataIni)) : "";
    const std::string wFim = wPeriodo ? IntToStr(MesDoTexto(prDataFim)) : "";
    // Every branch: its month, the period and the company and employee conditions.
    auto condicoes = [&](const std::string& prAlias, const std::string& prMes) {
        // The month and the period must both hold, so a month outside the period gives no rows:
        // 202405 with a period from 202301 to 202404 selects nothing.
        std::vector<std::string> c{prMes + " = " + M};
        if (wPeriodo) c.push_back(prMes + " between " + wIni + " and " + wFim);
        c.push_back(CondEmpresa(prEmpresa, prAlias));
        c.push_back(CondColuna(prColaborador, "BDCODCOL", prAlias));
        return c;
    };
    // Each source keeps its month in a different column, so the alias and the month expression are
    // passed to the shared conditions; the pay-item restriction is then added for the sheet,
    // prepared items and convocations.
    auto planilha = condicoes("PL", "PL.BDCOMPLANC");
    planilha.push_back(VerbaDeFicha("PL.BDCODVER"));
    auto preparadas = condicoes("X", "X.BDREFERENCIA");
    preparadas.push_back(VerbaDeFicha("X.BDCODVER"));
    // Kept as text because it is needed both in the filter and in the column list, and a where
    // clause cannot refer to a column's alias.
    const std::string wMesServico = "(extract(year from T.BDDATAINISERVTI) * 100 + extract(month from T.BDDATAINISERVTI))";
    auto contratos = condicoes("P", wMesServico);
    contratos.push_back(VerbaDeFicha("P.BDCODVER"));
    // Its rows already come from a record card, so they are not tested with VerbaDeFicha.
    auto ficha = condicoes("Y", "Y.BDREFFHE");
    // The overtime card counts only for a month whose payroll (normal or intermittent, in either
    // form) does not exist yet.
    for (const char* prRelacao : {"VW_FOLHA_NORMAL_MES", "VW_FOLHA_INT_MES"})
        ficha.push_back(std::string("not exists (select 1 from ") + prRelacao +
                        " F where F.BDCODEMP = Y.BDCODEMP and F.BDCODCOL = Y.BDCODCOL and F.BDREFFN = Y.BDREFFHE)");
    // The first select names the columns for all four, which must keep the same eight in the same
    // order. The three sources without an entry date supply a null typed as a date, for which
    // GetDATALANC_IsNull is true. "Union all" keeps equal rows from different sources, which a
    // plain union would merge and so drop from the averages.
    const std::string wSQL =
        "select PL.BDCODEMP, PL.BDCODCOL, PL.BDCODVER, PL.BDDATALANC, PL.BDREFLANC, PL.BDVALLANC, PL.BDCOMPLANC, " + M +
        " BDREFRESCISAO from KRHF_EMP_TPLANLANC PL" + Onde(planilha) +
        " union all select X.BDCODEMP, X.BDCODCOL, X.BDCODVER, cast(null as date) BDDATALANC, X.BDREFVPFN, "
        "X.BDVALVPFN, X.BDREFERENCIA, " + M + " from KRHF_EMP_TVERBAPREPFN X" + Onde(preparadas) +
        " union all select P.BDCODEMP, P.BDCODCOL, P.BDCODVER, cast(null as date), P.BDREFERENCIA, P.BDVALOR, " +
        wMesServico + ", " + M +
        " from KRH_BASE_TPLA_TCONTRATO P join KRH_EMP_TINTERMITENTE T on (T.BDCODEMP = P.BDCODEMP and T.BDCODCOL = "
        "P.BDCODCOL and T.BDCODCONTTI = P.BDCODCONTTI)" + Onde(contratos) +
        " union all select Y.BDCODEMP, Y.BDCODCOL, Y.BDCODVER, cast(null as date), Y.BDVREFFHE, Y.BDVVALFHE, "
        "Y.BDREFFHE, " + M + " from KRHF_EMP_TFICHAHE Y" + Onde(ficha);
    SalvaTextoArquivoProjeto("Médias_VerbasRescisao.sql", wSQL);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
