// The employee-contract edit's selection as temporary tables: the scripts and the join fragment
// over kind and selection state, written on the module whose query joins them and seen by that
// module alone; a failed write raises and leaves the previous selection as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

using Linhas = std::set<std::pair<int, int>>;

// The two modules stand for two connections. Selections are written and read on the first unless a
// test names the second, and the same query run on the other one shows whether temporary rows stay
// with the connection that wrote them.
const std::string cConsulta = "dmRHEmpresaConsulta";
const std::string cCadastro = "dmRHEmpresaCadastro";

// The rows of a two-column select run on the named module.
Linhas Le(const std::string& prModulo, const std::string& prSQL) {
    // The query has no owner and lives on the stack, so it ends with this call; the rows are
    // copied into a set first. A set ignores order and repeated rows, so comparisons against it
    // need no "order by" but cannot reveal duplicates.
    TSQLMGR q(nullptr, prModulo);
    q.CommandText(prSQL, 0);
    Linhas r;
    for (q.First(); !q.Eof(); q.Next())
        r.insert({q.GetInstanceFactory()->Fields(0).AsInteger(), q.GetInstanceFactory()->Fields(1).AsInteger()});
    return r;
}

// A consumer with its own join on company and employee alone.
Linhas JoinProprio(const std::string& prModulo) {
    // BDCOMP is left out of this join, so rows stored under another edit's name would be returned
    // as well. That is why the full script has to empty the whole table and not just its own
    // edit's rows.
    return Le(prModulo, "select H.BDCODEMP, H.BDCODCOL from KRH_EMP_TCOLCON H join TEMP_FILTRO_COLCON_REL FCOL on "
                        "FCOL.BDCODEMP = H.BDCODEMP and FCOL.BDCODCOL = H.BDCODCOL");
}

// The scripts are compared as exact text, so the leading and trailing spaces here count.
const std::string cIns = " insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) ";

}  // namespace

// Supplies the contracts that the selections are checked against. A test sets kind, company and
// typed or picked codes on the edit, compares the generated SQL, then writes the selection and
// reads it back through joins. Company 12 has four employees, and 13 and 14 have one each, so the
// rows returned tell a single code, a list, a whole company and the picked companies apart.
class SelecaoColConTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s;
        for (auto [emp, col] : std::vector<std::pair<int, int>>{{12, 1}, {12, 3}, {12, 5}, {12, 7}, {13, 1}, {14, 2}})
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (" + IntToStr(emp) +
                        ", " + IntToStr(col) + ", '2020-01-01')");
        Script(s);
    }
};

// Runs the edit through kind, filter type, company, typed text and list, and checks the SQL text
// as well as the rows it yields. A typed code beats the list: " 0005 " with 3 in the list writes
// only employee 5. With neither, the full script falls back to all employees of the company, or of
// the companies picked below when no company is given.
TEST_F(SelecaoColConTest, ScriptsAndJoinOverKindAndState) {
    // Companies picked in the company multi-selection, on the reading module only.
    ASSERT_EQ(TDAOFactory::Executa_Script({"delete from TMP_EMPRESAS_SELECT", "insert into TMP_EMPRESAS_SELECT values (13)",
                                           "insert into TMP_EMPRESAS_SELECT values (14)"},
                                          cConsulta),
              "");
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    empresa->SetTipoCodigo(tcEmpresas);
    auto* ed = new TEdit_ColCon(&dono);
    // The upper-cased name becomes the BDCOMP key, 'EDCODCOL', in both the inserts and the join,
    // so the two must derive it the same way.
    ed->Name = "edCodCol";
    ed->SetEditMaster(empresa);

    const std::string cJoinCol =
        " join TEMP_FILTRO_COLCON_REL TMP on  ( TMP.bdCOMP = 'EDCODCOL' and CALC.BDCODEMP = TMP.BDCODEMP and "
        "CALC.BDCODCOL = TMP.BDCODCOL ) ";
    // This table has no BDCOMP column; its rows are told apart by connection number, so the
    // fragment filters on CURRENT_CONNECTION instead of the edit's name.
    const std::string cJoinTer =
        " join TEMP_FILTRO_TERCEIROS TMP on  ( CALC.BDCODTER = TMP.BDCODTER  and TMP.BDSESSION = CURRENT_CONNECTION) ";

    struct Caso {
        const char* Nome;
        TTypeCodeRH Tipo;
        TTipoFiltroEdit Filtro;
        std::string Empresa, Texto;
        std::vector<int> Lista;
        bool Nenhum;
        // Empties the table, inserts the selection and commits. Empty for tfeSql and for
        // contributors, where nothing is to be written.
        std::vector<std::string> Script;        // GravaTableTempFiltroCol
        // Narrower than the full script: it deletes just this edit's rows, has no commit and adds
        // no fallback, so with nothing chosen only the delete remains.
        std::vector<std::string> ScriptEdit;    // GetScripGravaTableTempFiltro
        // Empty when nothing is chosen, since no filter is needed. With FNenhum set the join stays
        // and meets an empty table, so the query returns no rows rather than all of them.
        std::string Join;
        Linhas Selecionados;                    // what the consumer's join returns afterwards
    } casos[] = {
        {"nada escolhido, empresa 12", tcColaborador, tfeTableTemp, "12", "", {}, false,
         {"delete from TEMP_FILTRO_COLCON_REL;",
          cIns + "select 'EDCODCOL',C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C where C.BDCODEMP = 12;", "COMMIT WORK;"},
         {"delete from TEMP_FILTRO_COLCON_REL where bdCOMP = 'EDCODCOL';"},
         "",
         {{12, 1}, {12, 3}, {12, 5}, {12, 7}}},
        {"nada escolhido, sem empresa", tcColCon, tfeTableTemp, "", "", {}, false,
         {"delete from TEMP_FILTRO_COLCON_REL;",
          cIns + "select 'EDCODCOL',C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C join TMP_EMPRESAS_SELECT F on "
                 "(F.BDCODEMP = C.BDCODEMP); ",
          "COMMIT WORK;"},
         {"delete from TEMP_FILTRO_COLCON_REL where bdCOMP = 'EDCODCOL';"},
         "",
         {{13, 1}, {14, 2}}},
        {"código digitado", tcColaboradorESocial, tfeTableTemp, "12", " 0005 ", {3}, false,
         {"delete from TEMP_FILTRO_COLCON_REL;", cIns + "values ('EDCODCOL',12,5);", "COMMIT WORK;"},
         {"delete from TEMP_FILTRO_COLCON_REL where bdCOMP = 'EDCODCOL';", cIns + "values ('EDCODCOL',12,5);"},
         cJoinCol,
         {{12, 5}}},
        {"lista", tcColaborador, tfeTableTemp, "12", "", {3, 7}, false,
         {"delete from TEMP_FILTRO_COLCON_REL;", cIns + "values ('EDCODCOL',12, 3);", cIns + "values ('EDCODCOL',12, 7);",
          "COMMIT WORK;"},
         {"delete from TEMP_FILTRO_COLCON_REL where bdCOMP = 'EDCODCOL';", cIns + "values ('EDCODCOL',12,3);",
          cIns + "values ('EDCODCOL',12,7);"},
         cJoinCol,
         {{12, 3}, {12, 7}}},
        // A list without a company is no choice: every employee of the picked companies.
        {"lista sem empresa", tcColaborador, tfeTableTemp, "", "", {3}, false,
         {"delete from TEMP_FILTRO_COLCON_REL;",
          cIns + "select 'EDCODCOL',C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C join TMP_EMPRESAS_SELECT F on "
                 "(F.BDCODEMP = C.BDCODEMP); ",
          "COMMIT WORK;"},
         {"delete from TEMP_FILTRO_COLCON_REL where bdCOMP = 'EDCODCOL';"},
         cJoinCol,
         {{13, 1}, {14, 2}}},
        {"nenhum", tcColaborador, tfeTableTemp, "12", "", {}, true,
         {"delete from TEMP_FILTRO_COLCON_REL;", "COMMIT WORK;"},
         {"delete from TEMP_FILTRO_COLCON_REL where bdCOMP = 'EDCODCOL';"},
         cJoinCol,
         {}},
        {"tfeSql", tcColaborador, tfeSql, "12", "5", {}, false, {}, {}, cJoinCol, {}},
        {"contribuinte", tcContribuinte, tfeTableTemp, "12", "5", {}, false, {}, {}, "", {}},
        {"autônomo digitado, lista vazia", tcTerceiro, tfeTableTemp, "12", "4", {}, false,
         {"delete from TEMP_FILTRO_TERCEIROS where BDSESSION = CURRENT_CONNECTION;", "COMMIT WORK;"},
         {},
         cJoinTer,
         {}},
        {"autônomos escolhidos", tcTerceiro, tfeTableTemp, "", "", {4, 9}, false,
         {"delete from TEMP_FILTRO_TERCEIROS where BDSESSION = CURRENT_CONNECTION;",
          " insert into TEMP_FILTRO_TERCEIROS (BDCODTER, BDSESSION) values (4, CURRENT_CONNECTION);",
          " insert into TEMP_FILTRO_TERCEIROS (BDCODTER, BDSESSION) values (9, CURRENT_CONNECTION);", "COMMIT WORK;"},
         {},
         cJoinTer,
         {}},
        {"autônomo sem escolha", tcTerceiro, tfeTableTemp, "", "", {}, false,
         {"delete from TEMP_FILTRO_TERCEIROS where BDSESSION = CURRENT_CONNECTION;", "COMMIT WORK;"},
         {},
         "",
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // One edit serves all the cases and AddMultiSelect adds to what is there, so a case must
        // start cleared. Otherwise codes 4 and 9 of one case would turn up in the next, which
        // expects no inserts.
        ed->Clear();
        ed->SetTipoCodigo(c.Tipo);
        ed->SetTipoFiltroEdit(c.Filtro);
        ed->FNenhum = c.Nenhum;
        empresa->SetText(c.Empresa);
        ed->SetText(c.Texto);
        for (int code : c.Lista) ed->AddMultiSelect(code);

        EXPECT_EQ(ed->GetScriptGravaTableTempFiltroCol(), c.Script);
        EXPECT_EQ(ed->GetScripGravaTableTempFiltro(), c.ScriptEdit);
        // The self-employed are matched on one column, so the second name passed here does not
        // appear in their expected fragment; employees need both company and code.
        const std::string wJoin = ed->GetSqlJoinFiltroTableTemp({c.Tipo == tcTerceiro ? "CALC.BDCODTER" : "CALC.BDCODEMP",
                                                                  "CALC.BDCODCOL"},
                                                                 "TMP");
        EXPECT_EQ(wJoin, c.Join);
        // Cases without a script have nothing to write or read back; comparing the texts is their
        // whole check.
        if (c.Script.empty()) continue;

        // Left over from another write: replaced, on the module the consumer reads.
        ASSERT_EQ(TDAOFactory::Executa_Script({"insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('OUTRO', 13, 1)",
                                               "insert into TEMP_FILTRO_TERCEIROS values (77, CURRENT_CONNECTION)"},
                                              cConsulta),
                  "");
        // Called without a module, it must write where the consumer reads. The rows planted just
        // above, (13, 1) under 'OUTRO' and code 77, must be gone afterwards: for a typed 5 in
        // company 12 the join may return only (12, 5).
        ed->GravaTableTempFiltroCol();
        if (c.Tipo == tcTerceiro) {
            Linhas esperado;
            // Only one column matters here; the constant 0 fills the second half of the pair that
            // Le returns.
            for (int code : c.Lista) esperado.insert({code, 0});
            EXPECT_EQ(Le(cConsulta, "select BDCODTER, 0 from TEMP_FILTRO_TERCEIROS"), esperado);
            // The query below offers codes 4 and 5. With 4 and 9 picked, only 4 is on both sides;
            // with an empty list the join lets nothing through, even though 4 was typed in one of
            // the cases.
            const Linhas wQuatro = c.Lista.empty() ? Linhas{} : Linhas{{4, 0}};
            if (!wJoin.empty()) {
                EXPECT_EQ(Le(cConsulta, "select CALC.BDCODTER, 0 from (select 4 as BDCODTER from RDB$DATABASE union all "
                                        "select 5 from RDB$DATABASE) CALC" + wJoin),
                          wQuatro);
            }
        } else {
            // The consumer's own join and the generated fragment must agree on the same rows; the
            // fragment also tests BDCOMP, so it fails if the name written differs from the name
            // searched.
            EXPECT_EQ(JoinProprio(cConsulta), c.Selecionados);
            if (!wJoin.empty()) {
                EXPECT_EQ(Le(cConsulta, "select CALC.BDCODEMP, CALC.BDCODCOL from KRH_EMP_TCOLCON CALC" + wJoin),
                          c.Selecionados);
            }
        }
        // Another connection sees none of it.
        EXPECT_TRUE(JoinProprio(cCadastro).empty());
        // The terceiros table is read here without its connection filter, so an empty result comes
        // from the table itself keeping rows private, not from the where clause.
        EXPECT_TRUE(Le(cCadastro, "select BDCODTER, 0 from TEMP_FILTRO_TERCEIROS").empty());
    }
}

TEST_F(SelecaoColConTest, WrittenOnTheModuleNamedAndQuotedName) {
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    auto* ed = new TEdit_ColCon(&dono);
    // The quote has to be doubled in each SQL literal that carries the name, giving 'ED''COL'. If
    // insert and join treated it differently, the join further down would find no row.
    ed->Name = "ed'Col";
    ed->SetEditMaster(empresa);
    ed->SetTipoCodigo(tcColaborador);
    ed->SetTipoFiltroEdit(tfeTableTemp);
    empresa->SetText("12");
    ed->SetText("3");
    // Entry 0 is the delete, so entry 1 is the first statement that carries the selection.
    EXPECT_EQ(ed->GetScriptGravaTableTempFiltroCol()[1], cIns + "values ('ED''COL',12,3);");
    // Names the other module explicitly; the rows must then be found there, both by the plain join
    // and by the edit's own fragment with other aliases.
    ed->GravaTableTempFiltroCol(cCadastro);
    EXPECT_EQ(JoinProprio(cCadastro), (Linhas{{12, 3}}));
    EXPECT_EQ(Le(cCadastro, "select H.BDCODEMP, H.BDCODCOL from KRH_EMP_TCOLCON H" +
                                ed->GetJoinFiltroTableTemp({"H.BDCODEMP", "H.BDCODCOL"}, "T")),
              (Linhas{{12, 3}}));
    // A code that is not a whole number is no code: no company, all of the picked ones (none here).
    ed->SetText("3 or 1=1");
    // With both texts refused as numbers, the script takes the same path as an edit with no code
    // and no company, and none of the typed text reaches the SQL.
    empresa->SetText("12 or 1=1");
    EXPECT_EQ(ed->GetScriptGravaTableTempFiltroCol()[1],
              cIns + "select 'ED''COL',C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C join TMP_EMPRESAS_SELECT F on "
                     "(F.BDCODEMP = C.BDCODEMP); ");
}

// Writes employee 5 first so that there is a selection to lose, then forces an insert to fail. The
// script deletes before it inserts, so the old row survives only if the failure also undoes that
// delete.
TEST_F(SelecaoColConTest, AFailedWriteRaisesAndKeepsThePreviousSelection) {
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    auto* ed = new TEdit_ColCon(&dono);
    ed->Name = "edCodCol";
    ed->SetEditMaster(empresa);
    ed->SetTipoCodigo(tcColaborador);
    ed->SetTipoFiltroEdit(tfeTableTemp);
    empresa->SetText("12");
    ed->SetText("5");
    ed->GravaTableTempFiltroCol();
    ASSERT_EQ(JoinProprio(cConsulta), (Linhas{{12, 5}}));
    // A name longer than the table's column: the insert fails after the delete ran.
    ed->Name = std::string(120, 'X');
    ed->SetText("7");
    // Raised whole: the user's words, the engine's text kept for a log.
    try {
        ed->GravaTableTempFiltroCol();
        // Returning normally is a failure as well. ADD_FAILURE does not end the test, so the table
        // is still checked afterwards.
        ADD_FAILURE() << "written";
    } catch (const EFBError& e) {
        EXPECT_EQ(e.Message, "Um dos valores é grande demais para o seu campo (um texto longo demais ou um número "
                             "grande demais), e nada foi gravado. Confira os dados informados e tente novamente.");
        // Only a fragment of the engine's text is searched for, and the full text is printed if it
        // is absent.
        EXPECT_NE(e.EngineMessage.find("truncation"), std::string::npos) << e.EngineMessage;
    }
    // Employee 5 is still selected: neither the delete nor the new code 7 took effect.
    EXPECT_EQ(JoinProprio(cConsulta), (Linhas{{12, 5}}));
}

// Checks which query, module and caption each kind gives the selection grid, then what accepting
// or cancelling that grid does to the edit.
TEST_F(SelecaoColConTest, SelectionGridQueriesAndTheirEnd) {
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    auto* ed = new TEdit_ColCon(&dono);
    ed->SetEditMaster(empresa);
    // Ends in a comma because the kind's own document table follows. Its join conditions in the
    // where clause are what limit the list to employees or to contributors.
    const std::string cCol = "select COLCON.BDCODCOL \"Código\", COLCON.BDNOMCOL \"Nome\" from VW_KRH_EMP_TCOLCON_CAD COLCON,";
    struct Caso {
        TTypeCodeRH Tipo;
        std::string Empresa;
        // False where no query can be built. An empty company is refused for tcColaborador, while
        // tcColCon then lists every company without a where clause; a company that is not a number
        // is refused for tcColCon too.
        bool Tem;
        std::string Modulo, SQL, Caption;
    } casos[] = {
        {tcColaborador, " 12 ", true, "dmRHEmpresaConsulta",
         cCol + "KRH_EMP_TCOL_DOC COL_DOC where COLCON.BDCODEMP = 12 and COLCON.BDCODCOL = COL_DOC.BDCODCOL and "
                "COLCON.BDCODEMP = COL_DOC.BDCODEMP order by COLCON.BDCODCOL",
         "Seleção de colaboradores"},
        {tcContribuinte, "12", true, "dmRHEmpresaConsulta",
         cCol + "KRH_EMP_TCON_DOC CON_DOC where COLCON.BDCODEMP = 12 and COLCON.BDCODCOL = CON_DOC.BDCODCOL and "
                "COLCON.BDCODEMP = CON_DOC.BDCODEMP order by COLCON.BDCODCOL",
         "Seleção de contribuintes"},
        {tcColCon, "12", true, "dmRHEmpresaConsulta",
         "select BDCODCOL \"Código\", BDNOMCOL \"Nome\" from VW_KRH_EMP_TCOLCON_CAD  where BDCODEMP = 12 order by BDCODCOL",
         "Seleção de colaboradores/contribuintes"},
        {tcColCon, "", true, "dmRHEmpresaConsulta",
         "select BDCODCOL \"Código\", BDNOMCOL \"Nome\" from VW_KRH_EMP_TCOLCON_CAD  order by BDCODCOL",
         "Seleção de colaboradores/contribuintes"},
        {tcTerceiro, "", true, "dmRHConsulta",
         "select BDCODTER \"Código\", BDNOMTER \"Nome\" from KRH_BASE_TTERC order by BDCODTER", "Seleção de autônomos"},
        {tcColDownloadeSocial, "12", true, "dmQEV",
         "select BDCODIGO \"Código\", BDNOME \"Nome\" from TDEFFUNCIONARIODOWN where BDCODESTAB = 12 order by BDCODIGO",
         "Colaboradores para importação"},
        {tcColaborador, "", false, "", "", ""},
        {tcColCon, "12 or 1=1", false, "", "", ""},
        {tcClasse, "12", false, "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(GetEnumName(TypeInfoOf(TTypeCodeRH{}), int(c.Tipo))) + " [" + c.Empresa + "]");
        ed->SetTipoCodigo(c.Tipo);
        empresa->SetText(c.Empresa);
        TEdit_ColCon::TConsultaGridSelecao g;
        ASSERT_EQ(ed->SetConsultaDAO(g), c.Tem);
        if (!c.Tem) continue;
        EXPECT_EQ(g.Modulo, c.Modulo);
        EXPECT_EQ(g.SQL, c.SQL);
        EXPECT_EQ(g.Caption, c.Caption);
        TSQLMGR q(nullptr, g.Modulo);
        // Runs the text on the module it names, so a wrong table, column or module fails here even
        // if the expected string has the same mistake. The rows are not looked at.
        EXPECT_NO_THROW(q.CommandText(g.SQL, 0));
    }

    // Ok: digits padded to 6, any other caption skipped; Cancel: nothing picked.
    ed->SetTipoCodigo(tcColaborador);
    ed->SetText("9");
    // Three of the five captions count: "5" is padded to "000005", " 000123 " is trimmed and read
    // as 123, and "1234567" is already longer than six digits and stays whole. The typed 9 gives
    // way to the list, so the text ends up empty.
    ed->AplicaSelecaoGrid(true, {"5", " 000123 ", "1234567", "Todos", ""});
    ASSERT_EQ(ed->MultiSelectCount(), 3);
    EXPECT_EQ(ed->MultiSelectItemTexto(0), "000005");
    EXPECT_EQ(ed->MultiSelectItem(1), 123);
    EXPECT_EQ(ed->MultiSelectItemTexto(1), "000123");
    EXPECT_EQ(ed->MultiSelectItemTexto(2), "1234567");
    EXPECT_EQ(ed->Text(), "");
    // Cancel empties the earlier picks as well, and the caption passed along with it is ignored.
    ed->AplicaSelecaoGrid(false, {"5"});
    EXPECT_EQ(ed->MultiSelectCount(), 0);
}

// Kind alone does not decide. Contract 24 is a contributor by kind, but its class group 12 lets it
// pass as an employee too, whereas 23 in group 11 passes only as a contributor. tcColCon takes
// both kinds, and an unknown code gets a message worded for the kind being asked for.
TEST_F(SelecaoColConTest, TypedCodeCheckedByKindAndClassGroup) {
    // Contracts of company 12 at 2020-01: code, contract kind (0 employee, 1 contributor), class group.
    std::vector<std::string> s;
    // The contract code doubles as the class code, so each contract has a class of its own and its
    // group can be set independently.
    for (auto [col, contr, grupo] : std::vector<std::tuple<int, int, int>>{{21, 0, 1}, {22, 1, 2}, {23, 1, 11}, {24, 1, 12}}) {
        s.push_back("insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (" + IntToStr(col) + ", 'G', " +
                    IntToStr(grupo) + ")");
        s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCONTRCOL) values (12, " +
                    IntToStr(col) + ", 202001, 'Nome " + IntToStr(col) + "', " + IntToStr(contr) + ")");
        s.push_back("insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (12, " + IntToStr(col) +
                    ", 202001, " + IntToStr(col) + ")");
    }
    Script(s);
    ondrel::test::Competencia ref(202403);
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    empresa->SetTipoCodigo(tcEmpresas);
    empresa->SetText("12");
    auto* ed = new TEdit_ColCon(&dono);
    ed->SetEditMaster(empresa);
    TPanel painel;
    ed->SetPanel(&painel);
    const std::string cContrib = "O código informado pertence a um contribuinte.";
    const std::string cColab = "O código informado pertence a um colaborador.";
    struct Caso {
        TTypeCodeRH Tipo;
        int Codigo;
        std::string Mensagem;   // empty: accepted
    } casos[] = {
        {tcColaborador, 21, ""},
        {tcColaborador, 22, cContrib},
        {tcColaborador, 23, cContrib},
        {tcColaborador, 24, ""},
        {tcColaboradorESocial, 22, cContrib},
        {tcContribuinte, 21, cColab},
        {tcContribuinte, 22, ""},
        {tcContribuinte, 23, ""},
        {tcContribuinte, 24, ""},
        {tcColCon, 21, ""},
        {tcColCon, 22, ""},
        {tcColaborador, 99, "Colaborador não cadastrado! F4 para cadastrar."},
        {tcContribuinte, 99, "Contribuinte não cadastrado! F4 para cadastrar."},
        {tcColCon, 99, "Colaborador/Contribuinte não cadastrado! F4 para cadastrar."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(GetEnumName(TypeInfoOf(TTypeCodeRH{}), int(c.Tipo))) + " " + IntToStr(c.Codigo));
        ed->SetTipoCodigo(c.Tipo);
        ed->SetText(IntToStr(c.Codigo));
        LimpaDialogosRegistrados();
        ed->Search();
        EXPECT_EQ(ed->Inconsistencia(), !c.Mensagem.empty());
        // A refusal raises exactly one dialog and an accepted code none; the list was cleared just
        // before the search, so earlier cases do not count.
        ASSERT_EQ(DialogosRegistrados().size(), c.Mensagem.empty() ? 0u : 1u);
        if (!c.Mensagem.empty()) { EXPECT_EQ(DialogosRegistrados()[0].Texto, c.Mensagem); }
        // The name appears even when the kind is refused, as for 22 asked for as an employee; only
        // the unknown code 99 leaves the panel blank.
        EXPECT_EQ(painel.Caption(), c.Codigo == 99 ? "" : "Nome " + IntToStr(c.Codigo));
    }
    // Unregistered codes accepted: no message.
    ed->SetTipoCodigo(tcColaborador);
    // The same code that the table above expects to be refused, so the flag alone makes the
    // difference.
    ed->SetText("99");
    ed->SetAceitaNaoCadastrado(true);
    LimpaDialogosRegistrados();
    ed->Search();
    EXPECT_FALSE(ed->Inconsistencia());
    EXPECT_TRUE(DialogosRegistrados().empty());
    // Switched off again because the same edit is used for the next check.
    ed->SetAceitaNaoCadastrado(false);

    // A registration screen asks before taking a code already in use; only Yes keeps it.
    ed->SetAvisarSeJaCadastrado(true);
    ed->SetText("21");
    // The second value is the answer that the dialog gives by itself in test mode. The question
    // must appear once for either answer, and No has to leave the edit inconsistent although code
    // 21 is valid.
    for (auto [resposta, inconsistente] : std::vector<std::pair<int, bool>>{{mrYes, false}, {mrNo, true}}) {
        SetDialogTestMode(true, resposta);
        LimpaDialogosRegistrados();
        ed->Search();
        EXPECT_EQ(ed->Inconsistencia(), inconsistente);
        ASSERT_EQ(DialogosRegistrados().size(), 1u);
        EXPECT_EQ(DialogosRegistrados()[0].Texto,
                  "O código informado já pertence a outro colaborador/contribuinte. Deseja substituir as informação?");
    }
    // The canned answer outlives this test, so it is set back to Yes for whatever runs next.
    SetDialogTestMode(true, mrYes);
}

// Only employee 5 of company 12 gets a CPF, so employee 3 shows the empty result for a contract
// without one. Asked for as a contributor, code 5 gives nothing either. The company is read
// independently of the code: a malformed code still returns 12, while a malformed company returns
// 0 and no CPF.
TEST_F(SelecaoColConTest, CpfOfTheTypedCodeAndTheMastersCode) {
    Script({"update KRH_EMP_TCOLCON set BDCPFCOL = '123.456.789-09' where BDCODEMP = 12 and BDCODCOL = 5"});
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    auto* ed = new TEdit_ColCon(&dono);
    ed->SetEditMaster(empresa);
    struct Caso {
        TTypeCodeRH Tipo;
        std::string Empresa, Codigo, CPF;
        int Master;
    } casos[] = {
        {tcColaborador, " 12 ", " 5 ", "123.456.789-09", 12},
        {tcColCon, "12", "3", "", 12},
        {tcColaborador, "12 or 1=1", "5", "", 0},
        {tcColaborador, "12", "5 or 1=1", "", 12},
        {tcContribuinte, "12", "5", "", 12},
        {tcTerceiro, "12", "0 or 1=1", "", 12},
        {tcTerceiro, "12", "424242", "", 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Empresa + " / " + c.Codigo);
        ed->SetTipoCodigo(c.Tipo);
        empresa->SetText(c.Empresa);
        ed->SetText(c.Codigo);
        EXPECT_EQ(ed->GetCPF(), c.CPF);
        EXPECT_EQ(ed->GetCodigoMaster(), c.Master);
    }
}
