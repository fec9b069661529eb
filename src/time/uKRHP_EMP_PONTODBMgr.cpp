/*
 * Reads, writes and deletes the days of employees' time sheets with their punches, pay items and
 * manual changes. BDCODPONTO ties the four tables together: DiasCodPonto turns the opened days
 * into a comma list, the form that the Select_Dias and Delete_Dias methods of the other managers
 * take. New days and punches are written by a Post method that leaves its row open, so a Commit
 * method has to follow the last one. In an integration, GetInconsistenciaRegistroDAO checks
 * incoming days and numbers them from a counter that Inicializa resets.
 */
#include "time/uKRHP_EMP_PONTODBMgr.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {
// True for a list of codes that is empty or just blanks. Callers test it first because "in ()" is
// not valid SQL.
bool Vazia(const std::string& prCodigos) { return Trim(prCodigos).empty(); }
}  // namespace

// ------------------------------------------------------------------ days

bool TKRHP_EMP_PONTOMGR::Inicializa() {
    TKRHP_EMP_PONTO::Inicializa();
    // A newly initialised manager starts numbering afresh: no codes handed out, no current
    // employee and no dates remembered.
    LimpaContador();
    FUltEmp = FUltCol = 0;
    FDatasNumeradas.Clear();
    return true;
}

std::string TKRHP_EMP_PONTOMGR::GetSQLRefPonto(int prCodEmp, int prCodCol, int prRefPonto, int prRefInicial) {
    std::string sql = "SELECT * FROM KRHP_EMP_PONTO WHERE (BDCODEMP = " + IntToStr(prCodEmp) + ")" +
                      " AND (BDCODCOL = " + IntToStr(prCodCol) + ")";
    // With a first month the range includes both ends: 202401 and 202403 return three months. With
    // 0 or less, prRefPonto alone is read.
    if (prRefInicial > 0)
        sql += " AND (BDREFPONTO between " + IntToStr(prRefInicial) + " and " + IntToStr(prRefPonto) + " )";
    else
        sql += " AND (BDREFPONTO = " + IntToStr(prRefPonto) + ")";
    return sql;
}

void TKRHP_EMP_PONTOMGR::Select_RefPonto(int prCodEmp, int prCodCol, int prRefPonto, int prRefInicial) {
    CommandText(GetSQLRefPonto(prCodEmp, prCodCol, prRefPonto, prRefInicial), 0);
}

bool TKRHP_EMP_PONTOMGR::Select_Data(int prCodEmp, int prCodCol, TDateTime prData, int prReferencia) {
    // BDDATAINT holds the date as a number, so 5 March 2024 is compared as 20240305 and no date
    // format of the database is involved. A month above 0 narrows the search to that month's
    // sheet.
    std::string sql = "SELECT * FROM KRHP_EMP_PONTO WHERE (BDCODEMP = " + IntToStr(prCodEmp) + ")" +
                      " AND (BDCODCOL = " + IntToStr(prCodCol) + ")" + " AND (BDDATAINT = " +
                      FormatDateTime("yyyymmdd", prData) + ")";
    if (prReferencia > 0) sql += " and BDREFPONTO = " + IntToStr(prReferencia);
    CommandText(sql, 0);
    return !IsEmpty();
}

bool TKRHP_EMP_PONTOMGR::Search(int64_t prCodPonto) { return SearchKey("BDCODPONTO", {Variant(prCodPonto)}); }

bool TKRHP_EMP_PONTOMGR::Search(int prCodEmp, int prCodCol, TDateTime prData) {
    // DateOf drops the time of day, which would otherwise keep a date from matching the stored
    // day.
    return SearchKey("BDCODEMP;BDCODCOL;BDDATA", {Variant(prCodEmp), Variant(prCodCol), Variant(DateOf(prData))});
}

// Walks the open days and joins their codes, as in "11, 12", ready for an "in (...)" condition.
// The walk moves the cursor, which ends on the first row and not where it was. With no days the
// result is empty, which the delete methods take as nothing to do.
std::string TKRHP_EMP_PONTOMGR::DiasCodPonto() {
    std::string r;
    First();
    while (!Eof()) {
        r += (r.empty() ? "" : ", ") + IntToStr(FieldByName("BDCODPONTO").AsLargeInt());
        Next();
    }
    First();
    return r;
}

int64_t TKRHP_EMP_PONTOMGR::Select_Next_CodPonto() {
    // The maximum is read through a separate pooled manager, so the days open in this one and
    // their cursor stay as they are.
    TSQLMGRDoPool q;
    q->CommandText("SELECT MAX(BDCODPONTO) AS BDCODPONTO FROM KRHP_EMP_PONTO", 0);
    return q->FieldByName("BDCODPONTO").AsLargeInt() + 1;
}

void TKRHP_EMP_PONTOMGR::PostPonto(int64_t prCodPonto, int prCodEmp, int prCodCol, int prRefPonto, int prOrdem,
                                   TDateTime prData, const std::string& prObservacao, bool prDiaria) {
    // Posts the day left open by the previous call before appending. The new day stays in insert
    // state, so the caller can still set fields; the next PostPonto or CommitPonto posts it.
    if (State() == dsInsert || State() == dsEdit) Post();
    Append();
    FieldByName("BDCODPONTO").SetAsLargeInt(prCodPonto);
    SetCODEMP(prCodEmp);
    SetCODCOL(prCodCol);
    SetREFPONTO(prRefPonto);
    SetORDEM(prOrdem);
    SetDATA(prData);
    SetOBSERVACAO(prObservacao);
    SetDIARIA_Bool(prDiaria);
}

void TKRHP_EMP_PONTOMGR::CommitPonto() {
    // A day still being written counts as work even when nothing else is pending, and it has to be
    // posted before the commit to be part of it.
    if (PendingCount() > 0 || State() == dsInsert || State() == dsEdit) {
        if (State() == dsInsert || State() == dsEdit) Post();
        CommitRetanning();
    }
}

std::string TKRHP_EMP_PONTOMGR::GetSQLDelete_CodPonto(const std::string& prCodigos) {
    return "DELETE FROM KRHP_EMP_PONTO WHERE (BDCODPONTO in (" + prCodigos + "))";
}

void TKRHP_EMP_PONTOMGR::Delete_CodPonto(const std::string& prCodigos) {
    if (!Vazia(prCodigos)) CommandText(GetSQLDelete_CodPonto(prCodigos), 1);
}

std::string TKRHP_EMP_PONTOMGR::GetSQLUpdate_Limpar_CodPonto(const std::string& prCodigos) {
    // Clears the note and the daily mark but keeps the day and its code, so punches and pay items
    // that refer to the code stay attached.
    return "UPDATE KRHP_EMP_PONTO SET BDOBSERVACAO = NULL, BDDIARIA = NULL WHERE (BDCODPONTO in (" + prCodigos + "))";
}

void TKRHP_EMP_PONTOMGR::Update_Limpar_CodPonto(const std::string& prCodigos) {
    if (!Vazia(prCodigos)) CommandText(GetSQLUpdate_Limpar_CodPonto(prCodigos), 1);
}

std::string TKRHP_EMP_PONTOMGR::GetSQLApuracao(int prPeriodos) {
    // FIRST 0 returns no rows: the query exists for its columns, giving an empty dataset with the
    // layout of the evaluation. The casts of NULL set the type and size of columns that are not
    // taken from the table.
    std::string sql =
        "SELECT FIRST 0 CAST(NULL AS INTEGER) AS BDCODEMP, CAST(NULL AS INTEGER) AS BDCODCOL, TPON.BDCODPONTO, "
        "TPON.BDDATA, CAST(NULL AS INTEGER) AS BDTIPOSITFER, CAST(NULL AS INTEGER) AS BDCODCONT, CAST(NULL AS "
        "VARCHAR(40)) AS BDDATASTR,";
    // Adds an entry and an exit column per period: 2 gives BDENT1, BDSAI1, BDENT2 and BDSAI2, five
    // characters each, enough for "08:00". With 0 no punch column is added.
    for (int i = 1; i <= prPeriodos; ++i)
        sql += " CAST(NULL AS VARCHAR(5)) AS BDENT" + IntToStr(i) + ", CAST(NULL AS VARCHAR(5)) AS BDSAI" +
               IntToStr(i) + ",";
    return sql + " TPON.BDORDEM, TPON.BDDIARIA, TPON.BDOBSERVACAO from " + std::string(kTabela) + " TPON";
}

void TKRHP_EMP_PONTOMGR::Select_Apuracao(int prPeriodos) { CommandText(GetSQLApuracao(prPeriodos), 0); }

// Builds the employee list for the report from optional filters, where a blank one adds nothing.
// The cost centre, reference and contract filters are SQL fragments that must begin with a bare
// column name, because an alias and a dot are put directly before them: "BDX = 3" in prColRef1
// becomes "COL_REF.BDX = 3". Further columns inside a fragment get no alias.
std::string TKRHP_EMP_PONTOMGR::GetSQLFiltroRelatorio(const std::string& prEmpresa, const std::string& prColaborador,
                                                      int prReferencia, TSituacaoFuncionario prSituacao,
                                                      const std::string& prCentroCusto, const std::string& prColRef1,
                                                      const std::string& prColRef2, const std::string& prVinculo) {
    std::string sql =
        "select EMP.BDCODEMP, EMP.BDNOMEMP, COL.BDCODCOL, CAD.BDNOMCOL, DOC.BDCTPSCOL, DOC.BDSERIECTPSCOL, "
        "DOC.BDDSERIECTPSCOL, UF.BDSIGLAUF, FUC.BDCODCBO, FUC.BDCODTFUC, FUC.BDDESCTFUC, COL.BDDATAADMCOL, "
        "FGTS.BDCATEGORIAESOCIAL, upper(COL_REF.BDDESCCLA) BDDESCCLA, 4 BDMAXCOLUNAS from KRH_EMP_TCOLCON COL join "
        "VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = COL.BDCODEMP) left join VW_KRH_EMP_TCOLCON_CAD CAD on "
        "(CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL) left join VW_KRH_EMP_TCOLCON_DOCREF DOC on "
        "(DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL) left join TUF UF on (UF.BDCODUF = "
        "DOC.BDCODUF) left join VW_KRH_EMP_TCOL_VINCDIA COL_VINCDIA on (COL_VINCDIA.BDCODEMP = COL.BDCODEMP and "
        "COL_VINCDIA.BDCODCOL = COL.BDCODCOL) left join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = "
        "COL_VINCDIA.BDCODPLAFUC and FUC.BDCODTFUC = COL_VINCDIA.BDCODTFUC) left join VW_KRHF_EMP_TCOLCON_FGTSGPS "
        "FGTS on (FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = COL.BDCODCOL) left join VW_COLABORADORES_REF_ATUAL "
        "COL_REF on (COL_REF.BDCODEMP = COL.BDCODEMP and COL_REF.BDCODCOL = COL.BDCODCOL)";
    // The same fragment is used twice, here as the join condition and below in the where clause,
    // so it must be valid in both places.
    if (!Trim(prCentroCusto).empty()) sql += " left join CENTROS_TPCC CC on (CC." + prCentroCusto + ") ";
    const std::string filtro = GetFiltroMesColaboradores(prSituacao, prReferencia);
    // The filter by situation and month is a row source with company and employee columns. Its
    // inner join drops employees it does not return; a blank one leaves the list unrestricted.
    if (!Trim(filtro).empty())
        sql += " join " + filtro + " FILTRO on (FILTRO.BDCODEMP = COL.BDCODEMP and FILTRO.BDCODCOL = COL.BDCODCOL)";
    std::vector<std::string> c;
    if (!Trim(prEmpresa).empty()) c.push_back(AnsiReplaceStrEmpresa(prEmpresa, "BDCODEMP", "EMP.BDCODEMP"));
    if (!Trim(prColaborador).empty()) c.push_back(QualificaCampoExterno(prColaborador, "BDCODCOL", "COL.BDCODCOL"));
    if (!Trim(prColRef2).empty()) c.push_back(" COL_REF." + prColRef2);
    if (!Trim(prVinculo).empty()) c.push_back(" COL_VINCDIA." + prVinculo);
    if (!Trim(prCentroCusto).empty()) c.push_back(" CC." + prCentroCusto);
    if (!Trim(prColRef1).empty()) c.push_back(" COL_REF." + prColRef1);
    // The first condition opens the where clause and later ones are joined by "and", so without
    // filters no "Where" is written.
    for (size_t i = 0; i < c.size(); ++i) sql += (i ? " and " : " Where ") + c[i];
    return sql;
}

bool TKRHP_EMP_PONTOMGR::GetFiltroRelatorio(const std::string& prEmpresa, const std::string& prColaborador,
                                            int prReferencia, TSituacaoFuncionario prSituacao,
                                            const std::string& prCentroCusto, const std::string& prColRef1,
                                            const std::string& prColRef2, const std::string& prVinculo) {
    // The month is set on the manager before the query runs; the result tells whether any employee
    // matched.
    SetCompentencia(prReferencia);
    CommandText(GetSQLFiltroRelatorio(prEmpresa, prColaborador, prReferencia, prSituacao, prCentroCusto, prColRef1,
                                      prColRef2, prVinculo),
                0);
    return !IsEmpty();
}

std::vector<std::string> TKRHP_EMP_PONTOMGR::GetArrayCategoryIncParrent() {
    // The base is called but its result is dropped: messages about a day are grouped under its
    // company and employee instead.
    TKRHP_EMP_PONTO::GetArrayCategoryIncParrent();
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL())};
}

// Restarts the numbering of imported days. The remembered dates and employee are not touched here;
// Inicializa clears those itself.
void TKRHP_EMP_PONTOMGR::LimpaContador() {
    FContador = 0;
    FUltimoCodigo = 0;
}

// Checks one incoming day of an integration and gives it its code. A day that already has a code
// is just checked against other months; one without needs an employee and a valid date, then takes
// the code of the stored day or a new one. Outside an integration, or without a list for the
// messages, nothing happens beyond the base's checks.
void TKRHP_EMP_PONTOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TKRHP_EMP_PONTO::GetInconsistenciaRegistroDAO(prLista);
    if (GetTypePost() != tpIntegracao || !prLista) return;
    const std::vector<std::string> cat = GetArrayCategoryIncParrent();
    auto marcaInconsistente = [this] {
        // The mark is optional: a dataset without this column still gets the message.
        if (TField* f = FindField("BDINCONSISTENTE")) f->SetAsString("1");
    };
    const int64_t codigo = FieldByName("BDCODPONTO").AsLargeInt();
    const int emp = GetCODEMP(), col = GetCODCOL(), ref = GetREFPONTO();
    const TDateTime data = GetDATA();
    TSQLMGRDoPool q;
    if (codigo != 0) {
        // A code stored under a different month means the day was imported before for that month,
        // and it is refused with a warning.
        q->CommandText("select BDCODPONTO,BDREFPONTO from KRHP_EMP_PONTO where (bdcodponto=" + IntToStr(codigo) +
                           " and BDREFPONTO<>" + IntToStr(ref) + " )",
                       0);
        if (!q->IsEmpty()) {
            // The month is year times 100 plus month: 202403 gives 3 and 2024, shown as "03/2024".
            const int outra = q->FieldByName("BDREFPONTO").AsInteger();
            prLista->Add_Atencao("Registro da data " + DateToStr(data) + " já importado para a referência " +
                                     FormatFloat("00", outra % 100) + "/" + IntToStr(outra / 100) +
                                     ". Não será importado!",
                                 cat);
            marcaInconsistente();
        }
        // Leaves even when no conflict was found, so a day that came with a code keeps it and is
        // never renumbered.
        return;
    }
    if (emp == 0 || col == 0) {
        prLista->Add_Erro("Colaborador não informado", cat);
        return;
    }
    // The date goes into the lookup's text: a row without a valid date is refused first.
    if (data.Val < 1) {
        prLista->Add_Erro("Data do registro inválida. Não será importado!", cat);
        marcaInconsistente();
        return;
    }
    // The dates are remembered for one employee at a time, since two employees may have the same
    // date and need separate codes. The rows of an employee should therefore arrive together.
    // FContador is not reset, so numbering runs on across employees.
    if (emp != FUltEmp || col != FUltCol) {
        FUltEmp = emp;
        FUltCol = col;
        FDatasNumeradas.Clear();
    }
    // A day already stored for this employee, date and month keeps its code, so importing it again
    // does not create a second one. The slashes become dots because Firebird reads dotted dates
    // day first and slashed ones month first.
    q->CommandText("select BDCODPONTO from KRHP_EMP_PONTO where (BDCODEMP = " + IntToStr(emp) + ") and (BDCODCOL = " +
                       IntToStr(col) + ") and (BDDATA = " + QuotedStr(StringReplace(DateToStr(data), "/", ".")) +
                       " and BDREFPONTO=" + IntToStr(ref) + " )",
                   0);
    int64_t novo;
    if (!q->IsEmpty()) {
        novo = q->FieldByName("BDCODPONTO").AsLargeInt();
    } else {
        const std::string chave = FormatDateTime("yyyymmdd", data);
        // Several rows of a new day share one code: the first takes a number and the following
        // ones reuse FUltimoCodigo. Just the last code is kept, so rows of the same day need to
        // come one after another.
        if (FDatasNumeradas.IndexOf(chave) < 0) {
            FDatasNumeradas.Add(chave);
            ++FContador;
            q->CommandText("SELECT COALESCE(MAX(BDCODPONTO), 1) bdcodponto FROM KRHP_EMP_PONTO", 0);
            // Days numbered earlier may not be stored yet and so be absent from MAX; the counter
            // makes up for them. With a stored maximum of 100, the first new day gets 101 and the
            // second 102. On an empty table COALESCE gives 1, so numbering starts at 2.
            FUltimoCodigo = q->FieldByName("BDCODPONTO").AsLargeInt() + FContador;
        }
        novo = FUltimoCodigo;
    }
    // A row already being edited or inserted gets the code and stays open for whoever opened it.
    // Otherwise the edit is opened and posted here.
    const bool editando = State() == dsEdit || State() == dsInsert;
    if (!editando) Edit();
    FieldByName("BDCODPONTO").SetAsLargeInt(novo);
    if (!editando) Post();
}

// ------------------------------------------------------------------ punches

void TKRHP_EMP_PONTO_HORAMGR::Select_Dias(const std::string& prCodigos) {
    // A blank list still opens the dataset, with the table's columns and no rows, so punches of an
    // earlier selection do not remain.
    if (Vazia(prCodigos)) {
        CommandText("SELECT FIRST 0 * FROM KRHP_EMP_PONTO_HORA", 0);
        return;
    }
    CommandText("SELECT * FROM KRHP_EMP_PONTO_HORA WHERE (BDCODPONTO IN (" + prCodigos + "))", 0);
}

bool TKRHP_EMP_PONTO_HORAMGR::Search(int64_t prCodPonto, int prColuna) {
    // A punch is found by its day together with its column, as a day has several.
    return SearchKey("BDCODPONTO;BDCOLUNA", {Variant(prCodPonto), Variant(prColuna)});
}

void TKRHP_EMP_PONTO_HORAMGR::PostPontoHora(int64_t prCodPonto, int prColuna, const std::string& prHora, int prOrigem,
                                            int prTipoFalta) {
    // Works like PostPonto: the previous punch is posted, the new one stays open until the next
    // call or CommitPontoHora.
    if (State() == dsInsert || State() == dsEdit) Post();
    Append();
    FieldByName("BDCODPONTO").SetAsLargeInt(prCodPonto);
    SetCOLUNA(prColuna);
    SetHORA(prHora);
    SetORIGEM(prOrigem);
    SetTIPOFALTA(prTipoFalta, false);
}

void TKRHP_EMP_PONTO_HORAMGR::CommitPontoHora() {
    // Posting comes first so that the last punch is among the pending rows counted below.
    if (State() == dsInsert || State() == dsEdit) Post();
    if (PendingCount() > 0) CommitRetanning();
}

std::string TKRHP_EMP_PONTO_HORAMGR::GetSQLDelete_Dias(const std::string& prCodigos, int prOrigem) {
    std::string sql = "DELETE FROM KRHP_EMP_PONTO_HORA WHERE (BDCODPONTO IN (" + prCodigos + "))";
    // An origin above 0 limits the delete to punches of that origin; 0 or less removes those of
    // every origin.
    if (prOrigem > 0) sql += " AND (BDORIGEM = " + IntToStr(prOrigem) + ")";
    return sql;
}

void TKRHP_EMP_PONTO_HORAMGR::Delete_Dias(const std::string& prCodigos, int prOrigem) {
    if (!Vazia(prCodigos)) CommandText(GetSQLDelete_Dias(prCodigos, prOrigem), 1);
}

// Removes punches without a time: null, blanks or a lone ":", as left by an unfilled "  :  " once
// trimmed. A row with an absence kind stays, because it carries information without a time. The
// origin is compared even when 0, unlike in Delete_Dias.
void TKRHP_EMP_PONTO_HORAMGR::Delete_Zerado(const std::string& prCodigos, int prOrigem) {
    if (Vazia(prCodigos)) return;
    CommandText("DELETE FROM KRHP_EMP_PONTO_HORA WHERE (BDCODPONTO IN (" + prCodigos +
                    ")) AND (COALESCE(TRIM(BDHORA), '') IN ('', ':')) AND (BDORIGEM = " + IntToStr(prOrigem) +
                    ") AND (COALESCE(BDTIPOFALTA, 0) = 0)",
                1);
}

// ------------------------------------------------------------------ pay items

void TKRHP_EMP_PONTO_VERBAMGR::Select_Dias(const std::string& prCodigos) {
    // As for punches, a blank list gives an open dataset without rows.
    if (Vazia(prCodigos)) {
        CommandText("SELECT FIRST 0 * FROM KRHP_EMP_PONTO_VERBA", 0);
        return;
    }
    CommandText("SELECT * FROM KRHP_EMP_PONTO_VERBA WHERE (BDCODPONTO IN (" + prCodigos + "))", 0);
}

std::string TKRHP_EMP_PONTO_VERBAMGR::GetSQLDelete_Dias(const std::string& prCodigos, int prOrigem) {
    std::string sql = "DELETE FROM KRHP_EMP_PONTO_VERBA WHERE (BDCODPONTO IN (" + prCodigos + "))";
    // Pay items follow the punches' rule: an origin of 0 or less does not restrict the delete.
    if (prOrigem > 0) sql += " AND (BDORIGEM = " + IntToStr(prOrigem) + ")";
    return sql;
}

void TKRHP_EMP_PONTO_VERBAMGR::Delete_Dias(const std::string& prCodigos, int prOrigem) {
    if (!Vazia(prCodigos)) CommandText(GetSQLDelete_Dias(prCodigos, prOrigem), 1);
}

bool TKRHP_EMP_PONTO_VERBAMGR::Search(int64_t prCodPonto, int prCodVerba) {
    // Pay item 0 stands for any: the search then succeeds on a row of the day whatever its item,
    // which tells whether the day has one.
    if (prCodVerba == 0) return SearchKey("BDCODPONTO", {Variant(prCodPonto)});
    return SearchKey("BDCODPONTO;BDCODVERBA", {Variant(prCodPonto), Variant(prCodVerba)});
}

// ------------------------------------------------------------------ manual changes

void TKRHP_EMP_PONTO_MANUALMGR::Select_Dias(const std::string& prCodigos) {
    // Same handling of a blank list as for punches and pay items.
    if (Vazia(prCodigos)) {
        CommandText("SELECT FIRST 0 * FROM KRHP_EMP_PONTO_MANUAL", 0);
        return;
    }
    CommandText("SELECT * FROM KRHP_EMP_PONTO_MANUAL WHERE (BDCODPONTO IN (" + prCodigos + "))", 0);
}

std::string TKRHP_EMP_PONTO_MANUALMGR::GetSQLDelete_Dias(const std::string& prCodigos) {
    // Manual changes are deleted by day alone, with no choice of origin. The list must not be
    // blank, which Delete_Dias checks before running this text.
    return "DELETE FROM KRHP_EMP_PONTO_MANUAL WHERE (BDCODPONTO IN (" + prCodigos + "))";
}

void TKRHP_EMP_PONTO_MANUALMGR::Delete_Dias(const std::string& prCodigos) {
    if (!Vazia(prCodigos)) CommandText(GetSQLDelete_Dias(prCodigos), 1);
}

}  // namespace ondrel
