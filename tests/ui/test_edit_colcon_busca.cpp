// The employee-contract edit's popup over contracts and autonomous workers (run on the schema),
// its digits, the company master handing it its value, the keys a paired edit swallows and the
// check of an autonomous worker's code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uLista_Selecao_Colaboradores.h"
#include "framework/uQevLink.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

class EditColConBuscaTest : public DbTest {
protected:
    // BDCONTRCOL parts the kinds: 0 for Ana Lima and Ana Souza, the employees, and 1 for Bruno,
    // the contributor. Ana Souza is in company 13, so a search for "ana" also checks the company
    // condition. Code 41 is left without a row on purpose, as the unregistered one, and each saved
    // selection holds a contract of a different company.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (12, 1, 'Ana Lima', 0, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (12, 2, 'Bruno Sá', 1, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (13, 3, 'Ana Souza', 0, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (12, 1, 202001, 'Ana Lima')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (12, 2, 202001, 'Bruno Sá')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (13, 3, 202001, 'Ana Souza')",
                "insert into TTERCEIRO (BDCODTER) values (40)",
                // The suite's other participants are no autonomous workers: 42 with its
                // CPF/MEI field unformatted, 43 one with a formatted CPF; 44 an autonomous worker of its kind.
                "insert into TTERCEIRO (BDCODTER, BDCODTIPO) values (42, 1)",
                "insert into TTERCEIRO_RH (BDCODTER, BDCPFMEITER) values (42, '12345678901')",
                "insert into TTERCEIRO (BDCODTER, BDCODTIPO) values (43, 1)",
                "insert into TTERCEIRO_RH (BDCODTER, BDCPFMEITER) values (43, '123.456.789-01')",
                "insert into TTERCEIRO (BDCODTER, BDCODTIPO) values (44, 251)",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (44, 202001, 'Eva Prestadora')",
                "insert into KRH_BASE_TSELECOESCOL (BDCODIGOSEL, BDCODSIS, BDNOMESEL) values (1, 2, 'Turno A')",
                "insert into KRH_BASE_TSELECOESCOL (BDCODIGOSEL, BDCODSIS, BDNOMESEL) values (2, 2, 'Outra empresa')",
                "insert into KRH_BASE_TSELCOL (BDCODIGOSEL, BDCODEMP, BDCODCOL) values (1, 12, 2)",
                "insert into KRH_BASE_TSELCOL (BDCODIGOSEL, BDCODEMP, BDCODCOL) values (2, 13, 3)",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (40, 202001, 'Davi Autônomo')"});
    }
    // The recorded dialogs outlive a test, and the checks below read the first entry or the count,
    // so a message left by an earlier test would be taken for this one's.
    void SetUp() override {
        DbTest::SetUp();
        LimpaDialogosRegistrados();
    }
    TComponent Dono;
    // Takes text and not a number so that "" can stand for a master with no company. The edit
    // belongs to Dono, and callers do not delete it.
    TEdit_Codigo_Search_QEV* Empresa(const std::string& prTexto) {
        auto* e = new TEdit_Codigo_Search_QEV(&Dono);
        e->SetTipoCodigo(tcEmpresas);
        e->SetText(prTexto);
        return e;
    }
};

// Each case takes its company either from a master edit or from the fixed company, never from
// both. The codes are compared as a set, so the order of the rows is not checked.
TEST_F(EditColConBuscaTest, PopupByKindRunsOnTheSchema) {
    struct Caso {
        TTypeCodeRH Tipo;
        std::string Empresa, EmpresaFixa, Chave;
        std::string Tabela;
        std::set<std::string> Codigos;
        int Casas;
    } casos[] = {
        {tcColaborador, "12", "", "ana", "SP_KRH_EMP_TCOLCON_CAD", {"1"}, 6},
        {tcContribuinte, "12", "", "", "SP_KRH_EMP_TCOLCON_CAD", {"2"}, 6},
        {tcColCon, "12", "", "", "SP_KRH_EMP_TCOLCON_CAD", {"1", "2"}, 6},
        {tcColCon, "", "13", "", "SP_KRH_EMP_TCOLCON_CAD", {"3"}, 6},
        {tcColCon, "", "13 or 1=1", "", "SP_KRH_EMP_TCOLCON_CAD", {"1", "2", "3"}, 6},
        {tcTerceiro, "12", "", "davi", "VW_TTERCEIRO_SOLETRADO", {"40"}, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(GetEnumName(TypeInfo<TTypeCodeRH>(), int(c.Tipo)) + " " + c.Empresa + c.EmpresaFixa);
        auto* ed = new TEdit_ColCon(&Dono);
        ed->SetTipoCodigo(c.Tipo);
        ed->SetEmpresaFixa(c.EmpresaFixa);
        // Without a master the edit falls back on the fixed company: "13" alone finds contract 3.
        if (!c.Empresa.empty()) ed->SetEditMaster(Empresa(c.Empresa));
        // The kind and the company are in place before CreateWnd, and the digits and the search
        // component are read after it. Keep that order when adding a case.
        ed->CreateWnd();
        EXPECT_EQ(ed->Casas(), c.Casas);
        // ASSERT leaves the test at once, which keeps the lines below from using a null pointer.
        ASSERT_NE(ed->SearchComponent(), nullptr);
        EXPECT_EQ(ed->SearchComponent()->TableName, c.Tabela);
        ed->SearchComponent()->Execute(c.Chave);
        std::set<std::string> codigos;
        // A row is a sequence of name and value pairs with the code first, so front().second is
        // the code. For "ana" in company 12 that gives 1 alone: Ana Souza matches the text but not
        // the company.
        for (const auto& linha : ed->SearchComponent()->Linhas()) codigos.insert(linha.front().second);
        EXPECT_EQ(codigos, c.Codigos);
    }
    // Employees and contributors at most 99 rows; the kind in the third column.
    auto* ed = new TEdit_ColCon(&Dono);
    ed->SetTipoCodigo(tcColaborador);
    ed->SetEditMaster(Empresa("12"));
    ed->CreateWnd();
    // A key of digits is searched as a code, not as a name. The company comes from the master, and
    // the condition on BDCONTRCOL from the kind.
    EXPECT_EQ(ed->SearchComponent()->GetSQL("1"),
              "select first 99 BDCODCOL, BDNOMCOL, BDDTPCOL from SP_KRH_EMP_TCOLCON_CAD where (1 = 1 and BDCODEMP = 12 "
              " and BDCONTRCOL = 0 ) and BDCODCOL = 1 order by BDCODCOL");
    ed->SearchComponent()->Execute("1");
    EXPECT_EQ(ed->SearchComponent()->ValorCampo("BDDTPCOL"), "Colaborador");
    // Digits kept as designed.
    auto* fixo = new TEdit_ColCon(&Dono);
    fixo->SetTipoCodigo(tcTerceiro);
    fixo->SetCasas(4);
    // This kind would otherwise get 9 digits, as in the table above. The flag is set before
    // CreateWnd, and the 4 stays.
    fixo->SetNaoMudarCasasAutomatico(true);
    fixo->CreateWnd();
    EXPECT_EQ(fixo->Casas(), 4);
}

TEST_F(EditColConBuscaTest, MasterHandsItsValueAndPairSwallowsKeys) {
    auto* empresa = Empresa("");
    auto* ed = new TEdit_ColCon(&Dono);
    ed->SetTipoCodigo(tcColaborador);
    ed->SetEditMaster(empresa);
    // The link goes both ways: setting the master also makes this edit the one the master hands
    // its value to.
    EXPECT_EQ(empresa->EditSearch(), ed);
    auto* par = new TEdit_ColCon(&Dono);
    par->SetTipoCodigo(tcTerceiro);
    ed->SetFormColTerc(true);
    ed->SetEditConjuntoColTer(par);
    ed->SetText("5");
    char k = '7';
    // KeyPress takes the character by reference and swallows it by setting it to 0. With no
    // company in the master, the "5" already in the edit is emptied too.
    ed->KeyPress(k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(ed->Text(), "");
    empresa->SetText("12");
    // The first call left k at 0, so it needs its value back before the second try, which must let
    // it through now that the company is filled.
    k = '7';
    ed->KeyPress(k);
    EXPECT_EQ(k, '7');
}

// Codes 42 and 43 have the same BDCODTIPO and differ in how the CPF is written: 12345678901 is
// refused even where unregistered codes are accepted, 123.456.789-01 passes. Code 44 has type 251
// and is found by name like 40. Their names are dated 202001 and still hold for reference 202406.
TEST_F(EditColConBuscaTest, AutonomousWorkerCode) {
    WP_REFERENCIA = 202406;
    struct Caso {
        const char* Nome;
        std::string Codigo;
        bool Aceita;
        std::string Painel, Dialogo;
        bool Inconsistente;
    } casos[] = {
        {"registered", "40", false, "Davi Autônomo", "", false},
        {"unregistered", "41", false, "", "Autônomo não cadastrado! F4 para cadastrar.", true},
        {"unregistered accepted", "41", true, "", "", false},
        {"autonomous worker of its kind", "44", false, "Eva Prestadora", "", false},
        {"participant, not accepted", "42", false, "", "Autônomo não cadastrado! F4 para cadastrar.", true},
        {"participant, unregistered accepted", "42", true, "",
         "Código informado pertence a um participante e não pode ser utilizado nesta tela!", true},
        {"participant with a CPF, unregistered accepted", "43", true, "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // SetUp clears the dialogs once per test, not per case, and the check below looks at the
        // first entry.
        LimpaDialogosRegistrados();
        // A new edit and panel for each case, so that no caption or inconsistency is carried over
        // from the one before.
        auto* ed = new TEdit_ColCon(&Dono);
        ed->SetTipoCodigo(tcTerceiro);
        ed->SetPanel(new TPanel(&Dono));
        ed->SetAceitaNaoCadastrado(c.Aceita);
        ed->SetText(c.Codigo);
        ed->Search();
        EXPECT_TRUE(ed->Terceiro());
        EXPECT_EQ(ed->Panel()->Caption(), c.Painel);
        // The empty list is tested first because indexing it would be undefined; "" then stands
        // for no message.
        EXPECT_EQ(DialogosRegistrados().empty() ? "" : DialogosRegistrados()[0].Texto, c.Dialogo);
        EXPECT_EQ(ed->Inconsistencia(), c.Inconsistente);
    }
    // The reference is global, so it goes back to 0 for whatever runs next. The loop uses EXPECT,
    // which does not leave the test, so a failed case still gets here.
    WP_REFERENCIA = 0;
}

// OnTurno and RodandoTestes are static and shared by every list, so each part sets what it needs.
// The lambdas hold references to locals of this test, which is why the hook is emptied at the end.
TEST_F(EditColConBuscaTest, SelectionListConfirmCancelAndSavedSelections) {
    auto* empresa = Empresa("12");
    auto* ed = new TEdit_ColCon(&Dono);
    ed->SetTipoCodigo(tcColCon);
    ed->SetEditMaster(empresa);
    ed->SetPanel(new TPanel(&Dono));
    ed->SetAceitaMultiSelecao(true);
    std::vector<std::string> itens, salvas;
    std::string caption;
    int turnos = 0;
    // The host's pump: the list as shown, a saved selection loaded, one more item checked, Ok.
    TfrLista_Selecao_Colaboradores::OnTurno() = [&](TfrLista_Selecao_Colaboradores& l) {
        ++turnos;
        caption = l.Caption;
        // The items are copied before the lambda changes any check, so they show the list as it
        // opened: only contract 1, picked beforehand, has its star.
        for (const auto& i : l.Items()) itens.push_back(i.Caption + " " + i.Nome + (i.Checked ? " *" : ""));
        // Selection 2 is not offered because its one contract is of company 13, while the master
        // holds 12. The tag carries the selection's code, the same 1 that is then loaded.
        for (const auto& s : l.SelecoesSalvas()) salvas.push_back(s.Caption + " " + s.Name + " " + std::to_string(s.Tag));
        l.CarregaSelecao(1);
        l.Marca(1);
        l.Confirma();
    };
    ed->AddMultiSelect(1);
    // The result is false even though the list was confirmed, so it cannot be used to tell Ok from
    // Cancel; the picks tell that.
    EXPECT_FALSE(ed->GetFormGridSelect());
    EXPECT_EQ(turnos, 1);
    EXPECT_EQ(caption, "Seleção de colaboradores/contribuintes");
    EXPECT_EQ(itens, (std::vector<std::string>{"1 Ana Lima *", "2 Bruno Sá"}));
    EXPECT_EQ(salvas, (std::vector<std::string>{"Turno A mm1 1"}));
    // An ASSERT, because the next lines read picks 0 and 1.
    ASSERT_EQ(ed->MultiSelectCount(), 2);
    // Picks are padded with zeros to the 6 digits of this kind.
    EXPECT_EQ(ed->MultiSelectItemTexto(0), "000001");
    EXPECT_EQ(ed->MultiSelectItemTexto(1), "000002");
    EXPECT_TRUE(ed->ModoMultiSelecao());
    // The condition of a pick holds only the code; the company is not in it.
    EXPECT_EQ(ed->WhereSqlMultiSelecao().back(), "BDCODCOL = 2");
    EXPECT_EQ(ed->Panel()->Caption(), "Colaboradores/contribuintes selecionados");

    // Cancel empties the picks.
    TfrLista_Selecao_Colaboradores::OnTurno() = [&](TfrLista_Selecao_Colaboradores& l) { l.Cancela(); };
    ed->GetFormGridSelect();
    EXPECT_EQ(ed->MultiSelectCount(), 0);

    // Automated tests: Confirm with picks (they stay), Cancel without.
    TfrLista_Selecao_Colaboradores::OnTurno() = nullptr;
    // With no hook to press a button, this mode closes the list by itself. Pick 2 is there, so it
    // confirms and one pick stays.
    TfrLista_Selecao_Colaboradores::RodandoTestes() = true;
    ed->AddMultiSelect(2);
    ed->GetFormGridSelect();
    EXPECT_EQ(ed->MultiSelectCount(), 1);
    // Emptied first, so that the count of 0 below can only come from code 99 being dropped.
    ed->LimpaMultiSelect();
    ed->AddMultiSelect(99);   // a pick the list does not hold is not kept
    ed->GetFormGridSelect();
    EXPECT_EQ(ed->MultiSelectCount(), 0);
    TfrLista_Selecao_Colaboradores::RodandoTestes() = false;

    // A master holding no company opens nothing.
    turnos = 0;
    // The hook cancels, so a list opened by mistake would still close, and the counter would show
    // that it had opened.
    TfrLista_Selecao_Colaboradores::OnTurno() = [&](TfrLista_Selecao_Colaboradores& l) {
        ++turnos;
        l.Cancela();
    };
    empresa->SetText("");
    ed->GetFormGridSelect();
    EXPECT_EQ(turnos, 0);
    // A kind without a grid: a message to the programmer only in project-debug mode.
    empresa->SetText("12");
    ed->SetTipoCodigo(tcClasse);
    LimpaDialogosRegistrados();
    ed->GetFormGridSelect();
    EXPECT_TRUE(DialogosRegistrados().empty());
    SetProjectDebug(true);
    ed->GetFormGridSelect();
    // Switched off before the ASSERT below, which would leave the test with the global mode still
    // on.
    SetProjectDebug(false);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Programador: Essa opção não está implementada para o respectivo tipoCodigo");
    EXPECT_EQ(turnos, 0);
    TfrLista_Selecao_Colaboradores::OnTurno() = nullptr;
}

// In this form mode the enabling reaches four controls: the edit, its label, the paired edit and
// that edit's label. The pair has no master of its own here and follows the company of the first
// edit.
TEST_F(EditColConBuscaTest, LabelsFollowTheEnablingAndTellNone) {
    auto* empresa = Empresa("");
    auto* ed = new TEdit_ColCon(&Dono);
    auto* par = new TEdit_ColCon(&Dono);
    ed->SetTipoCodigo(tcColaborador);
    par->SetTipoCodigo(tcTerceiro);
    ed->SetEditMaster(empresa);
    ed->SetPanel(new TPanel(&Dono));
    ed->SetFormColTerc(true);
    ed->SetEditConjuntoColTer(par);
    auto* rotulo = new TLabel_Padrao_QEV(&Dono);
    auto* rotuloPar = new TLabel_Padrao_QEV(&Dono);
    ed->SetLabel(rotulo);
    par->SetLabel(rotuloPar);
    ed->ChangeEditSearch();
    EXPECT_FALSE(ed->Enabled());
    EXPECT_FALSE(rotulo->Enabled());
    EXPECT_FALSE(par->Enabled());
    EXPECT_FALSE(rotuloPar->Enabled());
    empresa->SetText("12");
    // The checks follow an explicit call, so they do not depend on the change of text passing the
    // state on by itself.
    ed->ChangeEditSearch();
    EXPECT_TRUE(ed->Enabled() && rotulo->Enabled() && par->Enabled() && rotuloPar->Enabled());
    // None: the label turns red, and black again when it is left.
    ed->SetNenhum();
    EXPECT_TRUE(ed->Nenhum());
    EXPECT_EQ(rotulo->FontColor(), clRed);
    EXPECT_EQ(ed->Panel()->Caption(), "Nenhum colaborador selecionado");
    // SetNenhum works as a switch: the second call takes the choice back and the caption goes from
    // none to all.
    ed->SetNenhum();
    EXPECT_EQ(rotulo->FontColor(), clBlack);
    EXPECT_EQ(ed->Panel()->Caption(), "Todos os colaboradores");
    // A label of another class leaves the edit as it is.
    auto* outro = new TEdit_ColCon(&Dono);
    outro->SetTipoCodigo(tcColaborador);
    outro->SetEditMaster(Empresa(""));
    outro->SetLabel(new TLabel(&Dono));
    // The company is empty here as well, yet the edit stays enabled.
    outro->ChangeEditSearch();
    EXPECT_TRUE(outro->Enabled());
}
