// RH edits on generated screens: the field item's RH kinds exclude the framework's, its value read
// and written through each kind of RH edit, the edit made for a field (name, digits, place) and the
// combo of HR tables.
#include <gtest/gtest.h>

#include <string>

#include "core/uPaletaComponentes_RH.h"
#include "framework/uControlesLista_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uEdit_Verba_Search.h"
#include "ui/uFieldsContainerRH.h"
#include "ui/uMaskEdit_Search_RH.h"
#include "ui/uMaskEdit_Search_Saque.h"
#include "ui/uUtilGeradorRH.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

// Follows a field's value between a generated screen and its RH edit. The field item holds the
// edit in Link and a kind that decides how SetValueMod and GetValueMod talk to it, so both must be
// set before a value moves. The same kinds drive fGetComponentTipoLinkMod, which builds an edit
// for a form, and TFieldsContainerRH, which creates an editor for a grid cell and later writes its
// value back. The suite inserts pay item 42 for the searches to find, and each test starts with an
// empty dialog list.
class CamposGeradosTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // gtest calls only this version, because it hides the base's static one, so the base's
        // set-up has to be called explicitly before the insert.
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (42, 'Salário', '0.001.0.0.001')"});
    }
    void SetUp() override { LimpaDialogosRegistrados(); }
    TComponent dono;
};

TEST_F(CamposGeradosTest, RHKindsExcludeTheFrameworksAndAreCopied) {
    TFieldListItemsRH item;
    item.SetLinkType(ltInteger);
    item.SetTypeSearch(tcEmpresas);
    item.SetTipoLinkRH(ltVerbaSearch);
    EXPECT_EQ(item.LinkType(), ltNenhum);
    EXPECT_EQ(item.TypeSearch(), tcNenhumQEV);
    // The exclusion works both ways: a framework link kind clears the RH link kind, and below an
    // RH code kind clears the framework's again.
    item.SetLinkType(ltString);
    EXPECT_EQ(item.TipoLinkRH(), ltNenhumRH);
    item.SetTypeCodeRH(tcVerbas);
    EXPECT_EQ(item.LinkType(), ltNenhum);
    // The two RH kinds do not exclude each other: tcVerbas set above survives this call, and the
    // copy carries both.
    item.SetTipoLinkRH(ltDocRH);
    TFieldListItemsRH copia;
    item.AssignTo(copia);
    EXPECT_EQ(copia.TipoLinkRH(), ltDocRH);
    EXPECT_EQ(copia.TypeCodeRH(), tcVerbas);
}

TEST_F(CamposGeradosTest, ValuesReadAndWrittenByLinkKind) {
    TFieldListItemsRH item;
    // A pay-item code: Null clears, 42 sets the code and runs its search.
    TEdit_Verba_Search verba(&dono);
    verba.SetTipoCodigo(tcVerbas);
    verba.SetNivelClassificacao(ncv_todos);
    TPanel painel(&dono);
    // The search writes the description it finds here, so the caption shows that SetValueMod ran
    // it.
    verba.SetPanel(&painel);
    item.Link = &verba;
    item.SetTipoLinkRH(ltVerbaSearch);
    item.SetValueMod(Variant(42));
    EXPECT_EQ(verba.ValorInteger(), 42);
    EXPECT_EQ(painel.Caption(), "Salário");
    EXPECT_EQ(item.GetValueMod().AsInteger(), 42);
    item.SetValueMod(Variant::MakeNull());
    EXPECT_TRUE(item.GetValueMod().IsNull());
    // A masked value keeps its first five characters.
    TMaskEdit_Search_RH mask(&dono);
    item.Link = &mask;
    item.SetTipoLinkRH(ltMaskSearchRH);
    item.SetValueMod(Variant("1234567"));
    EXPECT_EQ(mask.Text(), "12345");
    // A withdrawal code is shown in its two pairs and read without the mask.
    TMaskEdit_Search_Saque saque(&dono);
    // The suite inserts no withdrawal code, so the edit is told to accept one that is not
    // registered.
    saque.SetAceitaNaoCadastrado(true);
    item.Link = &saque;
    item.SetTipoLinkRH(ltSaqueFgts);
    // 101 is padded to four digits, 0101, and shown as 01-01; the value read back keeps the
    // leading zero, so it is compared as a string.
    item.SetValueMod(Variant(101));
    EXPECT_EQ(saque.Text(), "01-01");
    EXPECT_EQ(item.GetValueMod().AsString(), "0101");
    saque.Clear();
    EXPECT_TRUE(item.GetValueMod().IsNull());
    // Dates: a day as a number, blank and accepted empty as Null; the key filter quoted in the
    // American form; a competence month as yyyymm.
    TEdit_Date_Search_RH data(&dono);
    item.Link = &data;
    item.SetTipoLinkRH(ltDateSearchRH);
    item.SetValueMod(Variant("15/03/2024"));
    EXPECT_EQ(data.Text(), "15/03/2024");
    EXPECT_EQ(item.GetValueMod().AsDouble(), EncodeDate(2024, 3, 15).Val);
    EXPECT_EQ(item.GetValueKeysFilter().AsString(), "'03/15/2024'");
    item.SetValueMod(Variant("x"));
    EXPECT_EQ(data.Text(), "");
    data.SetAceitaVazio(true);
    EXPECT_TRUE(item.GetValueMod().IsNull());
    TEdit_Date_Search_RH comp(&dono, tedReferencia);
    item.Link = &comp;
    item.SetTipoLinkRH(ltReferenciaSearchRH);
    item.SetValueMod(Variant(202405));
    EXPECT_EQ(item.GetValueMod().AsInteger(), 202405);
    // The calculation-type combo.
    TComboBox_TipoCalc_QEV combo(&dono);
    combo.Items().Add("Folha");
    combo.Items().Add("Adiantamento");
    item.Link = &combo;
    item.SetTipoLinkRH(ltComboTipoCalculoRH);
    item.SetValueMod(Variant(1));
    EXPECT_EQ(item.GetValueMod().AsInteger(), 1);
    item.SetValueMod(Variant::MakeNull());
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(CamposGeradosTest, EditMadeForAField) {
    // The expected name is the field's without its BD, after dt for a date and ed otherwise. A
    // competence month uses the date class too but is still named with ed.
    struct {
        TLinkTypeRH tipo;
        const char* classe;
        const char* nome;
    } casos[] = {{ltIntegerSearchRH, "TEdit_Codigo_Search_RH", "edCODVER"},
                 {ltStringSearchRH, "TEdit_String_Search_RH", "edCODVER"},
                 {ltMaskSearchRH, "TMaskEdit_Search_RH", "edCODVER"},
                 {ltDateSearchRH, "TEdit_Date_Search_RH", "dtCODVER"},
                 {ltReferenciaSearchRH, "TEdit_Date_Search_RH", "edCODVER"},
                 {ltVerbaSearch, "TEdit_Verba_Search", "edCODVER"},
                 {ltDocRH, "TMaskEdit_Documentos_RH", "edCODVER"}};
    TComponent painel;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.classe);
        TFieldListItemsRH item;
        item.FieldName = "BDCODVER";
        item.SetTipoLinkRH(c.tipo);
        TEdit* e = fGetComponentTipoLinkMod(item, &dono, 30, &painel, 8);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ClassName(), c.classe);
        EXPECT_EQ(e->Name, c.nome);
        // The third argument is 30 and the edit lands 14 lower, at 44; the last argument becomes
        // the left edge unchanged.
        EXPECT_EQ(PosicaoEditGerado(e).Top, 44);
        EXPECT_EQ(PosicaoEditGerado(e).Left, 8);
        if (auto* v = dynamic_cast<TEdit_Verba_Search*>(e)) {
            EXPECT_EQ(v->Casas(), 5);
            EXPECT_EQ(v->MaxLength(), 5);
        }
    }
    TFieldListItemsRH nenhum;
    // No edit is built for ltSaqueFgts here: the call returns null and registers one dialog, so
    // callers must test the result.
    nenhum.SetTipoLinkRH(ltSaqueFgts);
    EXPECT_EQ(fGetComponentTipoLinkMod(nenhum, &dono, 0, &painel, 0), nullptr);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "TipoLinkRH não selecionado.");

    TStringList tabelas;
    // Names starting with KRH in capitals are kept, in their order, which lets KRHF_ through and
    // leaves krh_minusculas out. The old entry goes as well, so the list is replaced and not
    // extended.
    for (const char* t : {"TEMPRESAS", "KRH_BASE_TVERBAS", "krh_minusculas", "KRHF_EMP_TVSCOL"}) tabelas.Add(t);
    TComboBox combo;
    combo.Items().Add("antigo");
    SetItemsComboTable(&combo, tabelas);
    ASSERT_EQ(combo.Items().Count(), 2);
    EXPECT_EQ(combo.Items()[0], "KRH_BASE_TVERBAS");
    EXPECT_EQ(combo.Items()[1], "KRHF_EMP_TVSCOL");
}

TEST_F(CamposGeradosTest, InCellEditorsByKindAndTheirValuesWrittenBack) {
    TComponent tela;
    TComponent* grade = new TComponent(&tela);
    TFieldsContainerRH c(&tela);
    // A row sets a code kind or a link kind, and the last sets neither. Both routes can end
    // without an editor: tcQuadro and the calculation-type combo give none.
    struct {
        const char* campo;
        TTypeCodeRH tipo;
        TLinkTypeRH link;
        Variant celula;
        const char* classe;   // empty: no editor
    } casos[] = {
        {"BDCODCBO", tcCBO, ltNenhumRH, Variant("1234-56"), "TMaskEdit_CBO_QEV"},
        {"BDCODVER", tcVerbas, ltNenhumRH, Variant(42), "TEdit_Verba_Search"},
        {"BDCODCOL", tcColCon, ltNenhumRH, Variant(7), "TEdit_ColCon"},
        {"BDCODSAQUE", tcSaque, ltNenhumRH, Variant(101), "TMaskEdit_Search_Saque"},
        {"BDCODCLA", tcClasse, ltNenhumRH, Variant(3), "TEdit_Codigo_Search_RH"},
        {"BDCODQUA", tcQuadro, ltNenhumRH, Variant(3), ""},
        {"BDCODESO", tcColaboradorESocial, ltNenhumRH, Variant(3), ""},
        {"BDVERBA", tcNenhumRH, ltVerbaSearch, Variant(42), "TEdit_Verba_Search"},
        {"BDTEXTO", tcNenhumRH, ltStringSearchRH, Variant("abc"), "TEdit_String_Search_RH"},
        {"BDREF", tcNenhumRH, ltReferenciaSearchRH, Variant(202405), "TEdit_Date_Search_RH"},
        {"BDCOMBO", tcNenhumRH, ltComboTipoCalculoRH, Variant(1), ""},
        {"BDNADA", tcNenhumRH, ltNenhumRH, Variant(1), ""},
    };
    for (const auto& k : casos) {
        TFieldListItemsRH* item = c.AddFieldRH(k.campo);
        if (k.tipo != tcNenhumRH) item->SetTypeCodeRH(k.tipo);
        if (k.link != ltNenhumRH) item->SetTipoLinkRH(k.link);
    }
    for (const auto& k : casos) {
        SCOPED_TRACE(k.campo);
        TGridChangeData d;
        d.FieldName = k.campo;
        d.Valor = k.celula;
        bool criou = false;
        TComponent* editor = nullptr;
        c.CreateAlterSearchDescendent(grade, d, criou, editor);
        EXPECT_EQ(criou, *k.classe != 0);
        if (!criou) continue;
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->ClassName(), k.classe);
        EXPECT_EQ(editor->Owner(), &tela);
        // Emptying the cell first proves that the value below came from the editor.
        d.Valor = Variant();
        c.SaveAlterSearchDescendent(nullptr, d, editor);
        // A withdrawal code goes back to the cell with its mask, 01-01, unlike GetValueMod, which
        // gives 0101.
        EXPECT_EQ(d.Valor.AsString(), k.tipo == tcSaque ? "01-01" : k.celula.AsString());
        // Six digits in a cell, against five on the edit made by fGetComponentTipoLinkMod.
        if (auto* v = dynamic_cast<TEdit_Verba_Search*>(editor)) { EXPECT_EQ(v->Casas(), 6); }
        if (auto* e = dynamic_cast<TEdit_Codigo_Search*>(editor)) {
            EXPECT_FALSE(e->AceitaMultiSelecao());
            EXPECT_FALSE(e->AceitaNaoCadastrado());
        }
    }
    // A hidden column or a read-only field gets no editor.
    TGridChangeData oculta;
    oculta.FieldName = "BDVERBA";
    // BDVERBA got an editor in the loop, so only the hidden column can refuse it; criou starts
    // true so that the call has to reset it.
    oculta.ColumnVisible = false;
    bool criou = true;
    TComponent* editor = nullptr;
    c.CreateAlterSearchDescendent(grade, oculta, criou, editor);
    EXPECT_FALSE(criou);
    EXPECT_EQ(GetPaginaPaleta("TFieldsContainerRH"), "RH Data Acess");
}
