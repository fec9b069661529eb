// Date-keyed records checked through the chain of masters, the DIRF year edit, the hours
// reference, the acquisition-period button, and the small controls with their palette pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uPaletaComponentes_RH.h"
#include "framework/uDialogs_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uCheckListBox_GrupoClasse_RH.h"
#include "ui/uEdit_Codigo_Search_CalcTipo.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uEdit_Date_IniPerAquis.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "ui/uEdit_Lanc_Dirf.h"
#include "ui/uEdit_Ref_Horas.h"
#include "ui/uEdit_Verba_Search.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

class EditsDataTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The references of 202001 and 200001 lie well before the 03/2024 used below, so the
        // company and pay-item settings are found by their latest earlier row. Company 1 has hours
        // and minutes on and company 2 off; pay item 10 has BDTIPOREFVER 1 and item 11 has 0.
        Script({"insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL) values "
                "(1, 5, 202403, '2024-03-12', 1)",
                "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD) values (3, '2024-01-01')",
                "insert into KRH_EMP_TRECLAMATORIA_PGMES (BDCODEMP, BDCODRT, BDCODCOL, BDREFPGTO) values (1, 2, 5, 202403)",
                "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (1, 'Folha mensal')",
                "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (2, 'Adiantamento')",
                "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (5, 'Férias')",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (1, 202001, 'TRUE')",
                "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (2, 202001, 'FALSE')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (10, 'Horas extras', '0.002.0.1.001')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (11, 'Prêmio', '0.003.0.1.001')",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER) values (10, 200001, 1)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER) values (11, 200001, 0)"});
    }
    // The dialog record is global, and several checks read its first entry.
    void SetUp() override { LimpaDialogosRegistrados(); }
    TComponent dono;
};

// In the skipped cases with 13/03/2024 there is no absence on that day, so a lookup would give a
// message; silence shows that none was made. The situation cases leave the company empty because
// that kind needs only level 0, where 3 has a date and 4 has none.
TEST_F(EditsDataTest, DateKindsThroughTheMasterChain) {
    // Level 0 is the edit's master, level 1 that edit's master.
    TEdit_Codigo_Search_QEV empresa(&dono);
    empresa.SetTipoCodigo(tcEmpresas);
    TEdit_Codigo_Search_RH col(&dono);
    col.SetEditMaster(&empresa);
    TEdit_Date_Search_RH data(&dono);
    data.SetEditMaster(&col);
    struct {
        const char* nome;
        TTypeCodeRH tipo;
        const char* empresa;
        const char* colaborador;
        const char* data;
        bool aceitaVazio;
        std::vector<std::string> dialogos;
    } casos[] = {
        {"absence found", tcFaltasCol, "1", "5", "12/03/2024", false, {}},
        {"absence missing", tcFaltasCol, "1", "5", "13/03/2024", false, {"Não existe falta lançada para esse colaborador."}},
        {"a level missing: no lookup", tcFaltasCol, "", "5", "13/03/2024", false, {}},
        {"a level that is no number: no lookup", tcFaltasCol, "1 or 1=1", "5", "13/03/2024", false, {}},
        {"empty date: no lookup", tcFaltasCol, "1", "5", "", false, {}},
        {"empty accepted: no lookup", tcFaltasCol, "1", "5", "13/03/2024", true, {}},
        {"situation with dates", tcPrepSitDia, "", "3", "01/01/2024", false, {}},
        {"situation without", tcPrepSitDia, "", "4", "01/01/2024", false,
         {"Data de alteração da situação não cadastrada! F4 para cadastrar."}},
    };
    // One set of edits serves all the cases. The absence that is missing comes before the skipped
    // lookups, so these also show that an old inconsistency does not stay on the edit.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaDialogosRegistrados();
        // The kind is set before the texts, as it decides how many levels of masters the search
        // reads.
        data.SetTypeCodeRH(c.tipo);
        empresa.SetText(c.empresa);
        col.SetText(c.colaborador);
        data.SetText(c.data);
        data.SetAceitaVazio(c.aceitaVazio);
        data.Search();
        std::vector<std::string> d;
        for (const auto& r : DialogosRegistrados()) d.push_back(r.Texto);
        EXPECT_EQ(d, c.dialogos);
        EXPECT_EQ(data.Inconsistencia(), !c.dialogos.empty());
    }
    // A lawsuit payment month: company, claim and employee three levels up.
    TEdit_Codigo_Search_RH rt(&dono);
    rt.SetEditMaster(&empresa);
    // The claim is put between employee and company, so the levels read from comp are 5, 2 and 1,
    // matching the seeded row.
    col.SetEditMaster(&rt);
    empresa.SetText("1");
    rt.SetText("2");
    col.SetText("5");
    TEdit_Date_Search_RH comp(&dono, tedReferencia);
    comp.SetEditMaster(&col);
    comp.SetTypeCodeRH(tcRT_Pagamento);
    // The month is compared as a reference: 03/2024 is 202403, which has a payment, and 04/2024 is
    // 202404, which has none.
    comp.SetText("03/2024");
    comp.Search();
    EXPECT_FALSE(comp.Inconsistencia());
    comp.SetText("04/2024");
    comp.Search();
    EXPECT_TRUE(comp.Inconsistencia());
    // F4 and F9 open the kind's forms.
    TPackages_Padrao_QEV::Pedidos().clear();
    data.SetTypeCodeRH(tcFaltasCol);
    // 0x73 and 0x78 are the Windows virtual key codes of F4 and F9.
    Word f4 = 0x73, f9 = 0x78;
    data.KeyDown(f4, 0);
    data.KeyDown(f9, 0);
    ASSERT_EQ(TPackages_Padrao_QEV::Pedidos().size(), 2u);
    EXPECT_EQ(TPackages_Padrao_QEV::Pedidos()[0].Classe, "TfrLancamentoFaltas");
    EXPECT_EQ(TPackages_Padrao_QEV::Pedidos()[1].Classe, "TfrConsultaFaltas");
}

// No entry exists for employee 5 in 2024 at any point. The second search differs only in the flag,
// and it must also drop the inconsistency left by the first.
TEST_F(EditsDataTest, DirfYearNotCheckedAfterTheUpArrow) {
    TEdit_Codigo_Search_QEV empresa(&dono);
    empresa.SetTipoCodigo(tcEmpresas);
    empresa.Vale(1);
    TEdit_ColCon col(&dono);
    col.SetEditMaster(&empresa);
    col.Vale(5);
    TEdit_Lanc_Dirf ano(&dono);
    ano.SetTypeCodeRH(tcAnoValColab);
    ano.SetEditMaster(&col);
    ano.SetText("2024");
    ano.Search();
    EXPECT_EQ(ano.TextoInconsistencia(), "Lançamento não existe");
    ano.SetTeclouSetaCima(true);
    ano.Search();
    EXPECT_FALSE(ano.Inconsistencia());
}

TEST_F(EditsDataTest, HoursReferenceMinutes) {
    TEdit_Codigo_Search_QEV empresa(&dono);
    empresa.SetTipoCodigo(tcEmpresas);
    TEdit_Date_Padrao_QEV comp(&dono, tedReferencia);
    comp.SetText("03/2024");
    TEdit_Ref_Horas ref(&dono);
    ref.SetEditMaster(&empresa);
    ref.SetEditCompetencia(&comp);
    // Minutes are checked only if both the company and the pay item ask for it, so 8,75 fails for
    // company 1 with item 10 and passes with item 11 or with company 2. The text "8" has no
    // minutes to check.
    struct {
        int empresa, verba;
        const char* texto;
        bool ok;
    } casos[] = {{1, 10, "8,30", true}, {1, 10, "8,75", false}, {1, 10, "8,5", true}, {1, 11, "8,75", true},
                 {2, 10, "8,75", true}, {1, 10, "8", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + std::to_string(c.verba) + " " + c.texto);
        LimpaDialogosRegistrados();
        empresa.Vale(c.empresa);
        // The same edit is used throughout, and the refused 8,75 is followed by an accepted case,
        // which would otherwise start out inconsistent.
        ref.LimpaInconsistencia();
        ref.SetText(c.texto);
        EXPECT_EQ(ref.VerificaRefHoras(c.verba), c.ok);
        EXPECT_EQ(ref.Inconsistencia(), !c.ok);
        if (!c.ok) {
            // at(0) throws on an empty list, so a missing message shows up as a failure of this
            // case.
            EXPECT_EQ(DialogosRegistrados().at(0).Texto,
                      "Empresa configurada para que os lançamentos por hora sejam informados em horas e minutos!\r\r"
                      "^Portanto informe um número menor que 60 (sessenta) após a vírgula.");
        }
    }
    // The pay-item edit gives the code; a failed exit check keeps the focus.
    TEdit_Verba_Search verba(&dono);
    verba.Vale(10);
    TEdit_Ref_Horas ref2(&dono);
    ref2.SetEditMaster(&empresa);
    ref2.SetEditCompetencia(&comp);
    // Here no pay item is passed in: the exit check reads 10 from the linked edit.
    ref2.SetEditVerba(&verba);
    empresa.Vale(1);
    // 60 is the smallest value refused after the comma, since the number must be below 60.
    ref2.SetText("1,60");
    ref2.DoExit();
    EXPECT_TRUE(ref2.PediuFoco());
    EXPECT_TRUE(ref2.RefHor());
}

// The button is placed from the edit's bounds at the moment it is linked, so they are set first.
// Top is 10 plus half the height, 21 / 2 = 10 in whole numbers, less 11, which gives 9; left is
// 100 + 80 plus a gap of 2.
TEST_F(EditsDataTest, AcquisitionPeriodButton) {
    TEdit_Date_IniPerAquis e(&dono);
    e.Top = 10;
    e.Left = 100;
    e.Width = 80;
    e.Height = 21;
    TSpeedButton b(&dono);
    e.SetSearchButton(&b);
    EXPECT_EQ(b.Top(), 10 + 10 - 11);
    EXPECT_EQ(b.Left(), 182);
    EXPECT_EQ(b.Width, 22);
    e.CreateWnd();
    EXPECT_EQ(b.Hint(), "Consultar");
    TEdit_ColCon col(&dono);
    e.SetEditMaster(&col);
    TPackages_Padrao_QEV::Pedidos().clear();
    // A read-only edit must not open the query, as the period chosen there would come back into
    // it.
    e.SetReadOnly(true);
    b.Click();
    EXPECT_TRUE(TPackages_Padrao_QEV::Pedidos().empty());
    e.SetReadOnly(false);
    b.Click();
    // The ASSERT guards the index below, and the count of 1 shows that the first click left
    // nothing behind.
    ASSERT_EQ(TPackages_Padrao_QEV::Pedidos().size(), 1u);
    EXPECT_EQ(TPackages_Padrao_QEV::Pedidos()[0].Classe, "TfrConsultaPeriodosAquisitivos");
    TRetConsPerAquis periodo;
    periodo.FCodFe = 7;
    // Starts at 0, so the 7 can only come from the handler, which gets a pointer to the caller's
    // own period.
    int recebido = 0;
    e.SetOnRetornaConsulta([&](TObject*, TRetConsPerAquis* p) { recebido = p->FCodFe; });
    e.RetornaConsulta(&periodo);
    EXPECT_EQ(recebido, 7);
}

// Plan 2 is in the table and is still refused, with the same message as plan 6, which is not
// there: being registered is not enough for this edit.
TEST_F(EditsDataTest, CalculationPlansAccepted) {
    TEdit_Codigo_Search_CalcTipo e(&dono);
    TPanel p(&dono);
    e.SetPanel(&p);
    struct {
        int plano;
        bool aceito;
        const char* painel;
    } casos[] = {{1, true, "Folha mensal"}, {5, true, "Férias"}, {2, false, ""}, {6, false, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.plano);
        LimpaDialogosRegistrados();
        e.Vale(c.plano);
        e.Search();
        EXPECT_EQ(e.Inconsistencia(), !c.aceito);
        // The panel is shared by the cases, so plan 2 after plan 5 also checks that a refused code
        // wipes the "Férias" left there.
        EXPECT_EQ(p.Caption(), c.painel);
        if (!c.aceito) { EXPECT_EQ(DialogosRegistrados().at(0).Texto, "Plano de Cálculo não cadastrado!"); }
    }
}

// The position of an item is the ordinal of its TClasseFunc value, so a new value moves the items
// and checks after it. These tests use no fixture and need no database.
TEST(ControlesRH, ClassGroupsKeepTheUsersChecks) {
    TCheckListBox_GrupoClasse_RH l;
    EXPECT_EQ(l.Color(), "clBtnFace");
    l.CreateWnd();
    ASSERT_EQ(l.Items().Count(), EnumCount<TClasseFunc>());
    EXPECT_EQ(l.Items()[0], "Não informado");
    l.SetSelectedClasses(TClasseFuncs{TClasseFunc(1), TClasseFunc(4)});
    EXPECT_TRUE(l.Checked(1));
    EXPECT_TRUE(l.Checked(4));
    EXPECT_FALSE(l.Checked(0));
    l.SetChecked(2, true);   // a user's click
    // Resize must not rebuild the checks from the assigned classes, or the user's click on 2 would
    // be lost.
    l.Resize();
    EXPECT_TRUE(l.Checked(2));
    // Two different answers: the first reads the boxes as they stand, 1, 2 and 4, the second gives
    // back the set that was assigned, 1 and 4, without the click.
    EXPECT_EQ(l.GetItemsSelecionados(), (TClasseFuncs{TClasseFunc(1), TClasseFunc(2), TClasseFunc(4)}));
    EXPECT_EQ(l.GetSelectedClasses(), (TClasseFuncs{TClasseFunc(1), TClasseFunc(4)}));
    TComboBox c;
    TUtilFunc::SetItemsComboClasse(&c);
    EXPECT_EQ(c.Items().Count(), EnumCount<TClasseFunc>());
}

TEST(ControlesRH, PalettePages) {
    // Page names are compared to the letter, so "Rh Standard" and "RH Standard" are different
    // pages. A class moved to another page has to be changed here too.
    const std::pair<const char*, const char*> tabela[] = {
        {"TEdit_ColCon", "RH Data Controls"},          {"TEdit_Date_Search_RH", "RH Data Controls"},
        {"TEdit_Codigo_Search_CalcTipo", "RH Data Controls"}, {"TEdit_Date_Padrao_RH", "Rh Standard"},
        {"TEdit_String_Search_RH", "RH Data Controls"}, {"TMaskEdit_Search_RH", "RH Data Controls"},
        {"TMaskEdit_Search_Saque", "RH Data Controls"}, {"TEdit_Classificacao_Verba", "RH Data Controls"},
        {"TEdit_Verba_Search", "RH Data Controls"},     {"TMaskEdit_Documentos_RH", "RH Data Controls"},
        {"TEdit_VerbaEmp_Search", "RH Data Controls"},  {"TEdit_Date_IniPerAquis", "RH Data Controls"},
        {"TCheckListBox_GrupoClasse_RH", "RH Standard"}, {"TPageControl_RH", "RH Win32"},
        {"TEdit_DataOpcaoFgts", "RH Standard"},         {"TEdit_Lanc_Dirf", "RH Data Controls"},
        {"TEdit_Ref_Horas", "RH Additional"},
    };
    for (const auto& [classe, pagina] : tabela) {
        SCOPED_TRACE(classe);
        EXPECT_EQ(GetPaginaPaleta(classe), pagina);
    }
}
