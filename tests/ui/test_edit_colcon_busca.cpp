// The employee-contract edit's popup over contracts and autonomous workers (run on the schema),
// its digits, the company master handing it its value, the keys a paired edit swallows and the
// check of an autonomous worker's code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

class EditColConBuscaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (12, 1, 'Ana Lima', 0, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (12, 2, 'Bruno Sá', 1, '2020-01-01')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (13, 3, 'Ana Souza', 0, '2020-01-01')",
                "insert into TTERCEIRO (BDCODTER) values (40)",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (40, 202001, 'Davi Autônomo')"});
    }
    void SetUp() override {
        DbTest::SetUp();
        LimpaDialogosRegistrados();
    }
    TComponent Dono;
    TEdit_Codigo_Search_QEV* Empresa(const std::string& prTexto) {
        auto* e = new TEdit_Codigo_Search_QEV(&Dono);
        e->SetTipoCodigo(tcEmpresas);
        e->SetText(prTexto);
        return e;
    }
};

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
        if (!c.Empresa.empty()) ed->SetEditMaster(Empresa(c.Empresa));
        ed->CreateWnd();
        EXPECT_EQ(ed->Casas(), c.Casas);
        ASSERT_NE(ed->SearchComponent(), nullptr);
        EXPECT_EQ(ed->SearchComponent()->TableName, c.Tabela);
        ed->SearchComponent()->Execute(c.Chave);
        std::set<std::string> codigos;
        for (const auto& linha : ed->SearchComponent()->Linhas()) codigos.insert(linha.front().second);
        EXPECT_EQ(codigos, c.Codigos);
    }
    // Employees and contributors at most 99 rows; the kind in the third column.
    auto* ed = new TEdit_ColCon(&Dono);
    ed->SetTipoCodigo(tcColaborador);
    ed->SetEditMaster(Empresa("12"));
    ed->CreateWnd();
    EXPECT_EQ(ed->SearchComponent()->GetSQL("1"),
              "select first 99 BDCODCOL, BDNOMCOL, BDDTPCOL from SP_KRH_EMP_TCOLCON_CAD where (1 = 1 and BDCODEMP = 12 "
              " and BDCONTRCOL = 0 ) and BDCODCOL = 1 order by BDCODCOL");
    ed->SearchComponent()->Execute("1");
    EXPECT_EQ(ed->SearchComponent()->ValorCampo("BDDTPCOL"), "Colaborador");
    // Digits kept as designed.
    auto* fixo = new TEdit_ColCon(&Dono);
    fixo->SetTipoCodigo(tcTerceiro);
    fixo->SetCasas(4);
    fixo->SetNaoMudarCasasAutomatico(true);
    fixo->CreateWnd();
    EXPECT_EQ(fixo->Casas(), 4);
}

TEST_F(EditColConBuscaTest, MasterHandsItsValueAndPairSwallowsKeys) {
    auto* empresa = Empresa("");
    auto* ed = new TEdit_ColCon(&Dono);
    ed->SetTipoCodigo(tcColaborador);
    ed->SetEditMaster(empresa);
    EXPECT_EQ(empresa->EditSearch(), ed);
    auto* par = new TEdit_ColCon(&Dono);
    par->SetTipoCodigo(tcTerceiro);
    ed->SetFormColTerc(true);
    ed->SetEditConjuntoColTer(par);
    ed->SetText("5");
    char k = '7';
    ed->KeyPress(k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(ed->Text(), "");
    empresa->SetText("12");
    k = '7';
    ed->KeyPress(k);
    EXPECT_EQ(k, '7');
}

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
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        LimpaDialogosRegistrados();
        auto* ed = new TEdit_ColCon(&Dono);
        ed->SetTipoCodigo(tcTerceiro);
        ed->SetPanel(new TPanel(&Dono));
        ed->SetAceitaNaoCadastrado(c.Aceita);
        ed->SetText(c.Codigo);
        ed->Search();
        EXPECT_TRUE(ed->Terceiro());
        EXPECT_EQ(ed->Panel()->Caption(), c.Painel);
        EXPECT_EQ(DialogosRegistrados().empty() ? "" : DialogosRegistrados()[0].Texto, c.Dialogo);
        EXPECT_EQ(ed->Inconsistencia(), c.Inconsistente);
    }
    WP_REFERENCIA = 0;
}
