/*
 * Fills the TMP_..._SELECT tables with the keys that a filter picked: employees, classes, unions
 * or job functions. The keys come from a select or from the screen's edits, become insert lines in
 * a string list, and ExecutaScriptOuErro runs that list with a closing commit. The employee
 * fillers empty all five tables first, while the class, union and function fillers empty just
 * their own. To combine filters, the employees must therefore be written first, or their filler
 * wipes the others.
 */
#include "core/uControlaTabelasTemporariasFiltros_RH.h"

#include "core/uControlesRH.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

namespace {

// The company part of a situation filler's condition, only for a positive company.
std::string CondEmpresa(const char* prAlias, int prCodEmp) {
    // Without a positive company the condition vanishes and the select spans all companies.
    // Otherwise the text ends in " and ", so another condition has to follow: alias C and company
    // 5 give "(C.BDCODEMP = 5) and ".
    if (prCodEmp <= 0) return "";
    return std::string("(") + prAlias + ".BDCODEMP = " + IntToStr(prCodEmp) + ") and ";
}

// prTermino is the comparison that decides about contracts ended in the month itself. With prComp
// 100, ">=" keeps terminations of 100 and 101, while ">" keeps 101 alone. The outer join keeps
// contracts without a termination row, whose R columns come back null.
std::string SelectAtivos(int prCodEmp, int prComp, const char* prTermino) {
    return "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C left outer join KRH_EMP_TRESCISAO R on "
           "(R.BDCODEMP = C.BDCODEMP and R.BDCODCOL = C.BDCODCOL) where " +
           CondEmpresa("C", prCodEmp) + "(C.BDREFADMCOL <= " + IntToStr(prComp) + ") and " +
           "((R.BDDATARESCISAO is null) or (R.BDREFRESCISAO " + prTermino + " " + IntToStr(prComp) + "))";
}

// Each line is a complete statement of a script, hence the closing semicolon; prSeparador changes
// nothing but the spacing.
std::string InsertColab(const std::string& prEmp, const std::string& prCol, const char* prSeparador) {
    return "insert into TMP_COLABS_SELECT (BDCODEMP, BDCODCOL) values (" + prEmp + prSeparador + prCol + ");";
}

// The parenthesis stays open on purpose: callers append the name of their filter and "): ", as in
// "(Demitidos): ".
const char* const kMsgColaboradores = "Erro ao gravar tabela temporária de códigos de colaboradores (";

}  // namespace

// FDAOAux is a second query object, so that one result can be searched while FDAO walks another.
// Its owner is a private component without a parent, which ties its life to this object.
TControlaTabelasTemporariasFiltros_RH::TControlaTabelasTemporariasFiltros_RH(const std::string& prDataModule)
    : TControlaTabelasTemporariasFiltros_QEV(prDataModule), FOwner(std::make_unique<TComponent>(nullptr)) {
    // On the base manager's connection, like every statement of this class.
    FDAOAux = TDAOFactory::Create<TSQLMGR>(FOwner.get(), FDAO->DataModuleName());
}

TControlaTabelasTemporariasFiltros_RH::~TControlaTabelasTemporariasFiltros_RH() {
    delete FDAOAux;   // leaves the owner's list
    FDAOAux = nullptr;
    // FDAOAux has to be gone by now, since an owner frees the components still on its list and
    // would delete it a second time.
    FOwner.reset();
}

void TControlaTabelasTemporariasFiltros_RH::ExecutaScriptOuErro(TStrings& prLista, const std::string& prMensagem) {
    // A filter that matches nothing is no error: the table just stays empty, and no script runs
    // for the commit alone.
    if (prLista.Count() == 0) return;
    // The commit goes into the caller's own list, so a list must not be run twice.
    prLista.Add("COMMIT WORK;");
    // Script errors come back as text and not as an exception; whatever is left after trimming is
    // raised with the caller's message in front.
    std::string erro = Trim(ExecutaScript(prLista));
    if (!erro.empty()) throw Exception(prMensagem + erro);
}

// Clears the tables of all filters, not just the employees' one. In this class the second argument
// of CommandText is 1 for statements and 0 for selects whose rows are read next.
void TControlaTabelasTemporariasFiltros_RH::ApagaTabelaTemporaria() {
    FDAO->CommandText("delete from TMP_COLABS_SELECT", 1);
    FDAO->CommandText("delete from TMP_CLASSE_SELECT", 1);
    FDAO->CommandText("delete from TMP_CUSTO_SELECT", 1);
    FDAO->CommandText("delete from TMP_FUNCAO_SELECT", 1);
    FDAO->CommandText("delete from TMP_SINDICATO_SELECT", 1);
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaborador(int prCodEmp, int prCodCol) {
    ApagaTabelaTemporaria();
    FDAO->CommandText("insert into TMP_COLABS_SELECT (BDCODEMP, BDCODCOL) values (" + IntToStr(prCodEmp) + "," +
                          IntToStr(prCodCol) + ")",
                      1);
}

void TControlaTabelasTemporariasFiltros_RH::GravaTMP_COLABS_SELECT(const std::string& prFiltroSQL,
                                                                   const std::string& prDescricaoErro) {
    // The select must return BDCODEMP and BDCODCOL, as the inserts are built from these two
    // columns. All rows are collected before the script runs, so nothing is inserted while the
    // result is still being read.
    ApagaTabelaTemporaria();
    TStringList lista;
    FDAO->CommandText(prFiltroSQL, 0);
    for (FDAO->First(); !FDAO->Eof(); FDAO->Next())
        lista.Add(InsertColab(FDAO->FieldByName("BDCODEMP").AsString(), FDAO->FieldByName("BDCODCOL").AsString(),
                              ", "));
    ExecutaScriptOuErro(lista, kMsgColaboradores + prDescricaoErro + "): ");
}

// ------------------------------------------------------------------ the selects

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLAtivos(int prCodEmp, int prCompetenciaAtual) {
    // Someone whose contract ends in the month still counts as active here;
    // GetSQLAtivosSemDemitidos leaves that person out.
    return SelectAtivos(prCodEmp, prCompetenciaAtual, ">=");
}

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLAtivosSemDemitidos(int prCodEmp, int prCompetenciaAtual) {
    return SelectAtivos(prCodEmp, prCompetenciaAtual, ">");
}

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLAdmitidos(int prCodEmp, int prCompetenciaAtual) {
    // Terminations are not looked at, so an employee admitted and dismissed in the same month is
    // included.
    return "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C where " + CondEmpresa("C", prCodEmp) +
           "(C.BDREFADMCOL = " + IntToStr(prCompetenciaAtual) + ")";
}

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLDemitidos(int prCodEmp, int prCompetenciaAtual) {
    // The comparison is "<=", so this covers every termination up to the month, while
    // GetSQLDemitidosNoMes takes those of the month alone. The inner join drops contracts without
    // a termination.
    return "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C join KRH_EMP_TRESCISAO R on (R.BDCODEMP = "
           "C.BDCODEMP and R.BDCODCOL = C.BDCODCOL) where " +
           CondEmpresa("C", prCodEmp) + "(R.BDREFRESCISAO <= " + IntToStr(prCompetenciaAtual) + ")";
}

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLDemitidosNoMes(int prCodEmp, int prCompetenciaAtual) {
    // The termination table alone is read here, so the company condition takes alias R instead of
    // C.
    return "select R.BDCODEMP, R.BDCODCOL from KRH_EMP_TRESCISAO R where " + CondEmpresa("R", prCodEmp) +
           "(R.BDREFRESCISAO = " + IntToStr(prCompetenciaAtual) + ")";
}

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLAfastadosMesInteiro(int prCodEmp, int prCompetenciaAtual) {
    // A procedure needs a value for each parameter, so a missing company is passed as 0 and not
    // left out as in the other selects.
    return "select * from SP_KRH_SIT_MES_INT(" + (prCodEmp > 0 ? IntToStr(prCodEmp) : std::string("0")) + "," +
           IntToStr(prCompetenciaAtual) + ")";
}

std::string TControlaTabelasTemporariasFiltros_RH::GetSQLAtivosComTransferencia(int prCodEmp, int prCompetenciaAtual) {
    // Applies the same conditions as GetSQLAtivos, with the termination's date, month and movement
    // type added for the caller to decide on. COALESCE turns the type into 0 when there is no
    // termination or no matching row in KRH_BASE_TPREPRESC.
    return "select C.BDCODEMP, C.BDCODCOL, R.BDDATARESCISAO, R.BDREFRESCISAO, COALESCE(PR.BDTIPOMOV,0) as "
           "BDTIPOMOV from KRH_EMP_TCOLCON C left outer join KRH_EMP_TRESCISAO R on (R.BDCODEMP = C.BDCODEMP and "
           "R.BDCODCOL = C.BDCODCOL) left outer join KRH_BASE_TPREPRESC PR on (PR.BDCODPRES = R.BDCODPRES) where " +
           CondEmpresa("C", prCodEmp) + "(C.BDREFADMCOL <= " + IntToStr(prCompetenciaAtual) + ") and " +
           "((R.BDDATARESCISAO is null) or (R.BDREFRESCISAO >= " + IntToStr(prCompetenciaAtual) + "))";
}

// ------------------------------------------------------------------ situation fillers

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresAtivos(int prCodEmp, int prCompetenciaAtual) {
    GravaTMP_COLABS_SELECT(GetSQLAtivos(prCodEmp, prCompetenciaAtual), "Ativos");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresAtivosSemDemitidos(int prCodEmp,
                                                                                 int prCompetenciaAtual) {
    GravaTMP_COLABS_SELECT(GetSQLAtivosSemDemitidos(prCodEmp, prCompetenciaAtual), "Ativos sem demitidos no mês");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresAdmitidos(int prCodEmp, int prCompetenciaAtual) {
    GravaTMP_COLABS_SELECT(GetSQLAdmitidos(prCodEmp, prCompetenciaAtual), "Admitidos no mês");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresDemitidos(int prCodEmp, int prCompetenciaAtual) {
    GravaTMP_COLABS_SELECT(GetSQLDemitidos(prCodEmp, prCompetenciaAtual), "Demitidos");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresDemitidosNoMes(int prCodEmp, int prCompetenciaAtual) {
    GravaTMP_COLABS_SELECT(GetSQLDemitidosNoMes(prCodEmp, prCompetenciaAtual), "Demitidos no mês");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresAfastadosMesInteiro(int prCodEmp,
                                                                                  int prCompetenciaAtual) {
    GravaTMP_COLABS_SELECT(GetSQLAfastadosMesInteiro(prCodEmp, prCompetenciaAtual), "Afastados o mês inteiro");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresAtivosSemAfastadosMesInteiro(int prCodEmp,
                                                                                           int prCompetenciaAtual) {
    // The difference between two selects is taken in memory: FDAO walks the active employees,
    // FDAOAux holds those on leave for the whole month, and whoever is found in the second is
    // skipped.
    ApagaTabelaTemporaria();
    FDAO->CommandText(GetSQLAtivos(prCodEmp, prCompetenciaAtual), 0);
    FDAOAux->CommandText("select * from SP_KRH_SIT_MES_INT(" +
                             (prCodEmp > 0 ? IntToStr(prCodEmp) + ", " : std::string("0, ")) +
                             IntToStr(prCompetenciaAtual) + ")",
                         0);
    TStringList lista;
    for (FDAO->First(); !FDAO->Eof(); FDAO->Next()) {
        // Company and employee are searched together, since the employee code alone does not
        // identify a contract across companies.
        const TField& emp = FDAO->FieldByName("BDCODEMP");
        const TField& col = FDAO->FieldByName("BDCODCOL");
        // The leaves are ordered once by the search and then found in memory.
        if (FDAOAux->SearchKey("BDCODEMP;BDCODCOL", {emp.AsVariant(), col.AsVariant()}, {}, false)) continue;
        lista.Add(InsertColab(emp.AsString(), col.AsString(), ","));
    }
    ExecutaScriptOuErro(lista, std::string(kMsgColaboradores) + "Ativos sem afastados no mês inteiro): ");
}

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresAtivosSemDemitidosComTranferidos(
    int prCodEmp, int prCompetenciaAtual) {
    // The select lets through every contract ended in the month, and the loop then keeps just
    // those with a movement type of 1 or more. For month 100, an end in 100 with type 0 is
    // dropped, the same end with type 2 is kept, and an end in 101 is kept with either type.
    ApagaTabelaTemporaria();
    FDAO->CommandText(GetSQLAtivosComTransferencia(prCodEmp, prCompetenciaAtual), 0);
    TStringList lista;
    for (FDAO->First(); !FDAO->Eof(); FDAO->Next()) {
        const TField& data = FDAO->FieldByName("BDDATARESCISAO");
        const int ref = FDAO->FieldByName("BDREFRESCISAO").AsInteger();
        // A zero date counts as no termination, just like a null one.
        const bool semRescisao = data.IsNull() || data.AsDateTime().Val == 0;
        // The select has already removed earlier terminations, so for a dated one "<=" amounts to
        // the month itself.
        const bool transferidoNoMes = FDAO->FieldByName("BDTIPOMOV").AsInteger() >= 1 && ref <= prCompetenciaAtual;
        // A contract ended after the month was active in it: it stays, whatever ended it.
        const bool terminaDepois = ref > prCompetenciaAtual;
        if (!(semRescisao || transferidoNoMes || terminaDepois)) continue;
        lista.Add(InsertColab(FDAO->FieldByName("BDCODEMP").AsString(), FDAO->FieldByName("BDCODCOL").AsString(),
                              ", "));
    }
    ExecutaScriptOuErro(lista, std::string(kMsgColaboradores) + "Ativos sem demitidos com transferidos): ");
}

// ------------------------------------------------------------------ fillers from the screen's edits

void TControlaTabelasTemporariasFiltros_RH::GravaColaboradoresConformeEdit(TEdit* prEditEmpresa,
                                                                          TEdit* prEditColaborador,
                                                                          int prCompetenciaAtual) {
    // Both edits are checked before any table is touched, so a wrong or null control raises with
    // the earlier contents still in place.
    auto* empresa = dynamic_cast<TEdit_Codigo_Search_QEV*>(prEditEmpresa);
    if (!empresa) throw Exception("Você deve informar um TEdit_Codigo_Search_QEV (prEditEmpresa)");
    // IEdit_ColCon just proves the kind of control; the values are read through
    // TEdit_Codigo_Search, so both casts must succeed.
    auto* colaborador = dynamic_cast<TEdit_Codigo_Search*>(prEditColaborador);
    if (!colaborador || !dynamic_cast<IEdit_ColCon*>(prEditColaborador))
        throw Exception("Você deve informar um TEdit_ColCon (prEditColaborador)");

    // The choices are tried from widest to narrowest: without a company, the active employees of
    // all companies are written and the employee edit is ignored.
    if (!empresa->ValorInformado()) {
        GravaColaboradoresAtivos(0, prCompetenciaAtual);
        return;
    }
    const int codEmp = empresa->ValorInteger();
    if (colaborador->ValorInformado()) {
        // An employee typed in is written whatever the situation; the month is not consulted, nor
        // is it for a multiple selection.
        GravaColaborador(codEmp, colaborador->ValorInteger());
        return;
    }
    if (colaborador->MultiSelectCount() == 0) {
        GravaColaboradoresAtivos(codEmp, prCompetenciaAtual);
        return;
    }
    // The earlier branches clear the tables inside the fillers they call; this one builds its own
    // script and must do it here.
    ApagaTabelaTemporaria();
    TStringList lista;
    for (int i = 0; i < colaborador->MultiSelectCount(); ++i)
        lista.Add(InsertColab(IntToStr(codEmp), IntToStr(colaborador->MultiSelectItem(i)), ", "));
    ExecutaScriptOuErro(lista, std::string(kMsgColaboradores) + "Multi seleção): ");
}

namespace {

// Answers nullptr when the edit is null, lacks the RH interface or is not a search edit; the
// callers turn that into their own exception.
TEdit_Codigo_Search* EditRH(TEdit* prEdit) {
    if (!dynamic_cast<IEdit_Codigo_Search_RH*>(prEdit)) return nullptr;
    return dynamic_cast<TEdit_Codigo_Search*>(prEdit);
}

}  // namespace

void TControlaTabelasTemporariasFiltros_RH::GravaClassesConformeEdit(TEdit* prEditClasse) {
    // Just the class table is emptied, which lets this filter be combined with employees already
    // written. An edit with neither a code nor a selection leaves it empty.
    FDAO->CommandText("delete from TMP_CLASSE_SELECT", 1);
    TEdit_Codigo_Search* edit = EditRH(prEditClasse);
    if (!edit) throw Exception("Você deve informar um TEdit_Codigo_Search_RH");
    TStringList lista;
    // A typed code wins over a multiple selection, which is then not read.
    if (edit->ValorInformado()) {
        lista.Add("insert into TMP_CLASSE_SELECT(BDCODCLA) values (" + IntToStr(edit->ValorInteger()) + ");");
    } else {
        for (int i = 0; i < edit->MultiSelectCount(); ++i)
            lista.Add("insert into TMP_CLASSE_SELECT (BDCODCLA) values (" + IntToStr(edit->MultiSelectItem(i)) + ");");
    }
    ExecutaScriptOuErro(lista, "Erro ao gravar tabela temporária de códigos de classe (Por EDIT): ");
}

void TControlaTabelasTemporariasFiltros_RH::GravaSindicatosConformeEdit(TEdit* prEditSindicato) {
    FDAO->CommandText("delete from TMP_SINDICATO_SELECT", 1);
    TEdit_Codigo_Search* edit = EditRH(prEditSindicato);
    if (!edit) throw Exception("Você deve informar um TEdit_Codigo_Search_RH");
    TStringList lista;
    // Shared by both branches below, so a typed code and a selected one produce the same
    // statement.
    auto insert = [&](int prCodigo) {
        lista.Add("insert into TMP_SINDICATO_SELECT (BDCODSINTRAB) values (" + IntToStr(prCodigo) + ");");
    };
    if (edit->ValorInformado()) {
        insert(edit->ValorInteger());
    } else {
        for (int i = 0; i < edit->MultiSelectCount(); ++i) insert(edit->MultiSelectItem(i));
    }
    ExecutaScriptOuErro(lista, "Erro ao gravar tabela temporária de códigos de sindicatos (Por EDIT): ");
}

void TControlaTabelasTemporariasFiltros_RH::GravaFuncoesConformeEdit(TEdit* prEditPlanoFuncao, TEdit* prEditFuncao) {
    FDAO->CommandText("delete from TMP_FUNCAO_SELECT", 1);
    auto* plano = dynamic_cast<TEdit_Codigo_Search_QEV*>(prEditPlanoFuncao);
    if (!plano) throw Exception("Você deve informar um TEdit_Codigo_Search_QEV (prEditPlanoFuncao)");
    TEdit_Codigo_Search* funcao = EditRH(prEditFuncao);
    if (!funcao) throw Exception("Você deve informar um TEdit_Codigo_Search_RH (prEditFuncao)");
    // A function code is stored together with its plan, so without a plan nothing is written, even
    // if functions were selected.
    if (!plano->ValorInformado()) return;
    const std::string codPlano = IntToStr(plano->ValorInteger());
    TStringList lista;
    // The plan is the same in every row: plan 3 with functions 10 and 12 selected gives the rows
    // (3, 10) and (3, 12).
    auto insert = [&](int prFuncao) {
        lista.Add("insert into TMP_FUNCAO_SELECT (BDCODPLAFUC, BDCODTFUC) values (" + codPlano + ", " +
                  IntToStr(prFuncao) + ");");
    };
    if (funcao->ValorInformado()) {
        insert(funcao->ValorInteger());
    } else {
        for (int i = 0; i < funcao->MultiSelectCount(); ++i) insert(funcao->MultiSelectItem(i));
    }
    ExecutaScriptOuErro(lista, "Erro ao gravar tabela temporária de funções (cargos). (Multi seleção): ");
}

}  // namespace ondrel
