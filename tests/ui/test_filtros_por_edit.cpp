// The report selection tables filled from the screen's edits: the employee, class, union and
// function fillers, what each takes from its edits and the wrong edits they refuse.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/uControlaTabelasTemporariasFiltros_RH.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

using Linhas = std::set<std::vector<int>>;

// Reads a selection table through the DAO of the same object that fills it. Each row becomes a
// vector with its columns in select order, and FieldCount lets one function serve tables of one or
// two columns. The result is a set, so row order doesn't matter and equal rows count once.
Linhas Le(TControlaTabelasTemporariasFiltros_RH& prCtl, const std::string& prSQL) {
    TSQLMGR* q = prCtl.GetDAO();
    q->CommandText(prSQL, 0);
    Linhas r;
    for (q->First(); !q->Eof(); q->Next()) {
        std::vector<int> l;
        for (int i = 0; i < q->GetInstanceFactory()->FieldCount(); ++i)
            l.push_back(q->GetInstanceFactory()->Fields(i).AsInteger());
        r.insert(l);
    }
    return r;
}

// Rows come back as {company, employee}; the expected sets below rely on this order.
Linhas Colaboradores(TControlaTabelasTemporariasFiltros_RH& c) {
    return Le(c, "select BDCODEMP, BDCODCOL from TMP_COLABS_SELECT");
}
Linhas Classes(TControlaTabelasTemporariasFiltros_RH& c) { return Le(c, "select BDCODCLA from TMP_CLASSE_SELECT"); }
Linhas Sindicatos(TControlaTabelasTemporariasFiltros_RH& c) {
    return Le(c, "select BDCODSINTRAB from TMP_SINDICATO_SELECT");
}
// Rows come back as {plan, function}, so {2, 7} is function 7 of plan 2.
Linhas Funcoes(TControlaTabelasTemporariasFiltros_RH& c) {
    return Le(c, "select BDCODPLAFUC, BDCODTFUC from TMP_FUNCAO_SELECT");
}

// Turns a refusal into a text that can be compared. An action that goes through gives an empty
// string, so a check for a message also fails when nothing was thrown. Exceptions of other types
// are not caught and fail the test.
std::string Erro(const std::function<void()>& prAcao) {
    try {
        prAcao();
    } catch (const Exception& e) {
        return e.Message;
    }
    return "";
}

}  // namespace

// Seeds three employees, two in company 1 and one in company 2. Both companies have an employee 1,
// so a filler that lost the company would be noticed.
class FiltrosPorEditTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // A static method of the same name hides the one in the base, so the base setup has to be
        // called here, before the inserts.
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 1, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 2, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (2, 1, '2020-01-01')"});
    }
};

// One control object serves the cases in turn, so each call must also remove the employees that
// the previous case wrote. In the last case employees 5 and 7 are not in the seed and are still
// expected: a selection is written as it stands, joined to the company of the edit, without being
// looked up.
TEST_F(FiltrosPorEditTest, EmployeesFromTheCompanyAndEmployeeEdits) {
    TControlaTabelasTemporariasFiltros_RH ctl;
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    empresa->SetTipoCodigo(tcEmpresas);
    auto* colab = new TEdit_ColCon(&dono);
    colab->SetTipoCodigo(tcColaborador);
    struct Caso {
        const char* Nome;
        std::string Empresa, Colaborador;
        std::vector<int> Escolhidos;
        Linhas Esperado;
    } casos[] = {
        // No company: the active employees of every company, whatever the employee edit holds.
        {"sem empresa", "", "2", {}, {{1, 1}, {1, 2}, {2, 1}}},
        {"um colaborador", "1", "2", {}, {{1, 2}}},
        {"empresa sem seleção", "1", "", {}, {{1, 1}, {1, 2}}},
        {"multi-seleção", "2", "", {5, 7}, {{2, 5}, {2, 7}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        empresa->SetText(c.Empresa);
        // Removes the code and the selection of the previous case before the new ones are set.
        colab->Clear();
        colab->SetText(c.Colaborador);
        for (int code : c.Escolhidos) colab->AddMultiSelect(code);
        // A row planted in another selection table before each call. Its absence afterwards shows
        // that the employee filler empties that table as well as its own.
        ctl.GetDAO()->CommandText("insert into TMP_CLASSE_SELECT (BDCODCLA) values (4)", 1);
        ctl.GravaColaboradoresConformeEdit(empresa, colab, 202403);
        EXPECT_EQ(Colaboradores(ctl), c.Esperado);
        EXPECT_TRUE(Classes(ctl).empty());
    }
}

// Two behaviours are told apart by the rows planted first. The employee filler checks its edits
// before it touches a table, so its rows survive a refusal; the class and function fillers have
// already emptied their own table when they refuse.
TEST_F(FiltrosPorEditTest, WrongEditsAreRefusedBeforeAnythingIsWritten) {
    TControlaTabelasTemporariasFiltros_RH ctl;
    TComponent dono;
    auto* texto = new TEdit(&dono);
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    auto* rh = new TEdit_Codigo_Search_RH(&dono);
    auto* colab = new TEdit_ColCon(&dono);
    // The employee has to be written first: GravaColaborador empties the other selection tables
    // and would remove the two rows planted below.
    ctl.GravaColaborador(1, 1);
    ctl.GetDAO()->CommandText("insert into TMP_CLASSE_SELECT (BDCODCLA) values (4)", 1);
    ctl.GetDAO()->CommandText("insert into TMP_FUNCAO_SELECT (BDCODPLAFUC, BDCODTFUC) values (1, 4)", 1);
    EXPECT_EQ(Erro([&] { ctl.GravaColaboradoresConformeEdit(texto, colab, 202403); }),
              "Você deve informar um TEdit_Codigo_Search_QEV (prEditEmpresa)");
    EXPECT_EQ(Erro([&] { ctl.GravaColaboradoresConformeEdit(empresa, rh, 202403); }),
              "Você deve informar um TEdit_ColCon (prEditColaborador)");
    // A missing edit is refused with the same message as one of the wrong type.
    EXPECT_EQ(Erro([&] { ctl.GravaColaboradoresConformeEdit(empresa, nullptr, 202403); }),
              "Você deve informar um TEdit_ColCon (prEditColaborador)");
    // The employees are as they were.
    EXPECT_EQ(Colaboradores(ctl), (Linhas{{1, 1}}));
    // The class, union and function fillers empty their own table first.
    EXPECT_EQ(Erro([&] { ctl.GravaClassesConformeEdit(empresa); }), "Você deve informar um TEdit_Codigo_Search_RH");
    EXPECT_TRUE(Classes(ctl).empty());
    EXPECT_EQ(Erro([&] { ctl.GravaSindicatosConformeEdit(texto); }), "Você deve informar um TEdit_Codigo_Search_RH");
    // The plan is checked with a valid function edit beside it, and the next call does the
    // reverse, so each message can come from one argument only.
    EXPECT_EQ(Erro([&] { ctl.GravaFuncoesConformeEdit(rh, rh); }),
              "Você deve informar um TEdit_Codigo_Search_QEV (prEditPlanoFuncao)");
    EXPECT_EQ(Erro([&] { ctl.GravaFuncoesConformeEdit(empresa, empresa); }),
              "Você deve informar um TEdit_Codigo_Search_RH (prEditFuncao)");
    EXPECT_TRUE(Funcoes(ctl).empty());
    EXPECT_EQ(Colaboradores(ctl), (Linhas{{1, 1}}));
}

// The fillers are called repeatedly on the same tables, and each expected set holds the last
// call's rows alone, which shows that a filler replaces its table and doesn't add to it.
TEST_F(FiltrosPorEditTest, ClassesUnionsAndFunctions) {
    TControlaTabelasTemporariasFiltros_RH ctl;
    TComponent dono;
    auto* classe = new TEdit_Codigo_Search_RH(&dono);
    classe->SetTipoCodigo(tcClasse);
    auto* sindicato = new TEdit_Codigo_Search_RH(&dono);
    sindicato->SetTipoCodigo(tcSindTrab);
    auto* plano = new TEdit_Codigo_Search_QEV(&dono);
    plano->SetTipoCodigo(tcRHFuncao);
    auto* funcao = new TEdit_Codigo_Search_RH(&dono);
    funcao->SetTipoCodigo(tcFuncaoPlanoFuncao);

    // Written before the other fillers because an employee filler empties their tables. The row
    // also serves as a witness that none of them changes the employees.
    ctl.GravaColaborador(1, 2);
    // Neither a code nor a selection: the table stays empty.
    ctl.GravaClassesConformeEdit(classe);
    EXPECT_TRUE(Classes(ctl).empty());
    classe->Vale(3);
    ctl.GravaClassesConformeEdit(classe);
    EXPECT_EQ(Classes(ctl), (Linhas{{3}}));
    // Code 3 has to go before the selection is made, so that the selection decides what is
    // written.
    classe->Clear();
    classe->AddMultiSelect(4);
    classe->AddMultiSelect(6);
    ctl.GravaClassesConformeEdit(classe);
    EXPECT_EQ(Classes(ctl), (Linhas{{4}, {6}}));

    // The first call writes 11 from the selection. The second has both that selection and the
    // typed 12, and the result {12} shows that the code wins and the earlier row is gone.
    sindicato->AddMultiSelect(11);
    ctl.GravaSindicatosConformeEdit(sindicato);
    sindicato->Vale(12);   // a typed code wins over the selection
    ctl.GravaSindicatosConformeEdit(sindicato);
    EXPECT_EQ(Sindicatos(ctl), (Linhas{{12}}));

    // Without a plan nothing is written.
    funcao->Vale(7);
    ctl.GravaFuncoesConformeEdit(plano, funcao);
    EXPECT_TRUE(Funcoes(ctl).empty());
    // The plan is joined to each function chosen: plan 2 with a typed 7 gives {2, 7}, and with 8
    // and 9 selected gives {2, 8} and {2, 9}.
    plano->Vale(2);
    ctl.GravaFuncoesConformeEdit(plano, funcao);
    EXPECT_EQ(Funcoes(ctl), (Linhas{{2, 7}}));
    funcao->Clear();
    funcao->AddMultiSelect(8);
    funcao->AddMultiSelect(9);
    ctl.GravaFuncoesConformeEdit(plano, funcao);
    EXPECT_EQ(Funcoes(ctl), (Linhas{{2, 8}, {2, 9}}));

    // None of them touched the employees; an employee filler empties them all.
    EXPECT_EQ(Colaboradores(ctl), (Linhas{{1, 2}}));
    // Until here the three tables held rows, so finding them empty is the effect of this one call.
    ctl.GravaColaborador(1, 1);
    EXPECT_TRUE(Classes(ctl).empty());
    EXPECT_TRUE(Sindicatos(ctl).empty());
    EXPECT_TRUE(Funcoes(ctl).empty());
}
