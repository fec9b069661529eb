// The employee report form: the 22 script functions registered in order and answered, the worker
// kind for the web product, the task write-off after each printed record, the protocol note, the
// keys, and the selection button shown only with the developer marker file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/uComboBox_TipoCalculos_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/uBaixaTarefa.h"
#include "framework/uPreencheCombos_QEV.h"
#include "support/ArquivoTemporario.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uRelatorio_Colaborador_Padrao_RH.h"
#include "ui/uRelatorio_Colaborador_Padrao_RH_Filtro.h"
#include "core/uComboBox_SituacaoCol_RH.h"
#include "ui/uEdit_Codigo_Search_RH.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

// Covers the report forms from the script functions offered to a report through to the task
// records made when it runs. Printing is simulated by giving the form a one-row dataset and an
// output kind; ExecutaRelatorio then reads employee, company and month from the row and passes
// them to the TBaixaTarefa handlers, which record the calls here. Other tests show a form or send
// it keys and look at focus, enabled state and parameters. Forms and datasets are built anew, but
// the task handlers and the marker path are set on the class and outlive a single form.
class RelatorioColaboradorTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Admission kind 10 exists and 11 does not, which gives the function cases below one code
        // that is found and one that is not.
        Script({"insert into KRH_BASE_TTIPOMOV (BDCODTIPOMOV, BDDESCTIPOMOV) values (10, 'Admissão')"});
    }
};

TEST_F(RelatorioColaboradorTest, ScriptFunctions) {
    TfrRelatorio_Colaborador_Padrao_RH f;
    // Stops on a wrong count, because the checks below index the list up to 21.
    ASSERT_EQ(f.Funcoes().size(), 22u);
    EXPECT_EQ(f.Funcoes()[0].Sintaxe,
              "function MontaReferenciaFolha(prTipoReferencia: Integer; prRefHorEmp: Boolean; prValor : Currency): String;");
    EXPECT_EQ(f.Funcoes()[0].Categoria, "RH");
    EXPECT_EQ(f.Funcoes()[3].Descricao, "Retorna a descrição do tipo sangüíneo, conforme o cadastro");
    EXPECT_EQ(f.Funcoes()[19].Descricao,
              "Retorna a descrição do campo tipo de colaborador para informação de salário. Ex: Mês, Dia, Hora");
    EXPECT_EQ(f.Funcoes()[21].Sintaxe, "function FormatoHoras(prCurrency: Currency): String;");
    EXPECT_EQ(f.Funcoes()[21].Categoria, "RH");
    EXPECT_EQ(f.Funcoes()[20].Categoria, "RH_DESCRICOES");

    struct Caso {
        const char* Nome;
        std::vector<Variant> Args;
        Variant Esperado;
    };
    // Function names match in any case. For kind 1 the digits after the decimal point are minutes,
    // so 8.3 is 8 h 30 min: "08:30" with the flag set and "8,30" without it. Kind 4 adds a percent
    // sign and kind 2 gives a plain amount. An unknown code or function name returns null, while
    // Sexo answers "Feminino" for 0 and for 2 alike.
    const std::vector<Caso> casos = {
        {"Sexo", {Variant(1)}, Variant(std::string("Masculino"))},
        {"SEXO", {Variant(0)}, Variant(std::string("Feminino"))},
        {"sexo", {Variant(2)}, Variant(std::string("Feminino"))},
        {"MontaReferenciaFolha", {Variant(1), Variant(true), Variant(Currency(8.3))}, Variant(std::string("08:30"))},
        {"MontaReferenciaFolha", {Variant(1), Variant(false), Variant(Currency(8.3))}, Variant(std::string("8,30"))},
        {"MontaReferenciaFolha", {Variant(4), Variant(true), Variant(Currency(12.5))}, Variant(std::string("12,50%"))},
        {"MontaReferenciaFolha", {Variant(2), Variant(false), Variant(Currency(1234.5))}, Variant(std::string("1.234,50"))},
        {"FormatoHoras", {Variant(Currency(44.3))}, Variant(std::string("44:30"))},
        {"DeficienciaFisica", {Variant(4)}, Variant(std::string("Mental/Intelectual"))},
        {"DeficienciaFisica", {Variant(7)}, Variant()},
        {"TipoAdmissao", {Variant(10)}, Variant(std::string("10 - Admissão"))},
        {"TipoAdmissao", {Variant(11)}, Variant()},
        {"EstadoCivil", {Variant(1)}, Variant(GetDescEstadoCivil(1))},
        {"GrauDeParentesco", {Variant(2)}, Variant(TPreencheCombosRH::GetDescGrauParentesco(2))},
        {"NaoExiste", {Variant(1)}, Variant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Nome) + " " + (c.Args.empty() ? "" : c.Args[0].AsString()));
        const Variant r = f.UserFunction(c.Nome, c.Args);
        // Null is compared on its own first, since a null result and an empty text must not pass
        // for one another.
        EXPECT_EQ(r.IsNull(), c.Esperado.IsNull());
        if (!c.Esperado.IsNull()) { EXPECT_EQ(r.AsString(), c.Esperado.AsString()); }
    }
}

TEST_F(RelatorioColaboradorTest, WorkerKindForTheWebProduct) {
    struct Caso {
        bool Col, Aut, ColNenhum, AutNenhum;
        std::string Esperado;
    };
    // One edit alone decides the answer: "F" for an employee, "T" for a third party. With both,
    // the one not set to none wins, so a third party set to none gives "F". If there is no edit,
    // or neither of the two is set to none, the form's default "X" stays.
    const std::vector<Caso> casos = {
        {false, false, false, false, "X"}, {false, true, false, false, "T"}, {true, false, false, false, "F"},
        {true, true, false, true, "F"},    {true, true, true, false, "T"},
        {true, true, false, false, "X"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Col) + std::to_string(c.Aut) + std::to_string(c.ColNenhum) + std::to_string(c.AutNenhum));
        TfrRelatorio_Multi_Empresa_Padrao_RH f;
        f.FTipoColWebPadrao = "X";
        TEdit_ColCon* col = c.Col ? new TEdit_ColCon(&f) : nullptr;
        TEdit_ColCon* aut = c.Aut ? new TEdit_ColCon(&f) : nullptr;
        if (col) col->SetTipoCodigo(tcColaborador);
        if (aut) aut->SetTipoCodigo(tcTerceiro);
        if (col && aut) {
            // A screen with both pairs them: "none" is chosen on one of the two.
            col->SetEditConjuntoColTer(aut);
            aut->SetEditConjuntoColTer(col);
        }
        // Set to none only after the two edits are paired, so the choice is made with the partner
        // already known.
        if (c.ColNenhum) col->SetNenhum();
        if (c.AutNenhum) aut->SetNenhum();
        // Shown last, when the edits, their kinds and their pairing are in place.
        f.Show();
        EXPECT_EQ(f.getTipoColWeb(), c.Esperado);
    }
}

TEST_F(RelatorioColaboradorTest, TaskWriteOffPerPrintedRecord) {
    std::vector<TBaixaTarefaObrigacao> obrigacoes;
    std::vector<TBaixaTarefaServico> servicos;
    // The handlers are kept by the class and capture these local vectors by reference, so they
    // must be removed before the test ends; the two nullptr calls further down do that.
    TBaixaTarefa::SetHandlerObrigacao([&](const TBaixaTarefaObrigacao& o) { obrigacoes.push_back(o); });
    TBaixaTarefa::SetHandlerServico([&](const TBaixaTarefaServico& s) { servicos.push_back(s); });
    // Builds an in-memory dataset with one posted row. Values are matched to fields by position,
    // and a name left out of campos is a field the report does not have, which is how the
    // fallbacks are reached.
    auto dados = [](std::vector<std::pair<std::string, TFieldType>> campos, std::vector<Variant> valores) {
        auto d = std::make_unique<TClientDataSet>(nullptr);
        for (auto& [n, t] : campos) d->AddFieldDef(n, t);
        d->CreateDataSet();
        d->Append();
        for (size_t i = 0; i < valores.size(); ++i) d->Fields(int(i)).SetAsVariant(valores[i]);
        d->Post();
        return d;
    };
    struct Caso {
        const char* Nome;
        TPrintType Tipo;
        // The unique_ptr makes the struct movable but not copyable, so the cases are added one at
        // a time instead of through an initializer list.
        std::unique_ptr<TClientDataSet> Dados;
        bool TarefasWeb;
        int Baixas;   // 0 or 1 pair of calls
        int CodEmp, Ref, Saida;
        TDateTime Data;
    };
    std::vector<Caso> casos;
    // A preview or no output at all leaves nothing to write off, even though the row names an
    // employee.
    casos.push_back({"preview", ptVideo, dados({{"BDCODCOL", ftInteger}, {"BDCODEMP", ftInteger}}, {Variant(5), Variant(3)}), false, 0, 0, 0, 0, 0});
    casos.push_back({"no output", ptNenhum, dados({{"BDCODCOL", ftInteger}}, {Variant(5)}), false, 0, 0, 0, 0, 0});
    // The row has none of the usual BDCODCOL and BDCODEMP fields, so the longer names are read
    // instead. Month 202403 becomes the date 1 March 2024, and 20 is the code for PDF.
    casos.push_back({"PDF with fallbacks", ptPDF,
                     dados({{"CODIGO_COLABORADOR", ftInteger}, {"CODIGO_EMPRESA", ftInteger}, {"BDREFERENCIA", ftInteger}},
                           {Variant(7), Variant(4), Variant(202403)}),
                     false, 1, 4, 202403, 20, EncodeDate(2024, 3, 1)});
    // Without a month field the month comes from the date: 20 November 2023 gives 202311, and the
    // date passed on is the first of that month.
    casos.push_back({"printer, month from the date", ptImpressora,
                     dados({{"BDCODCOLCON", ftInteger}, {"BDCODEMP", ftInteger}, {"DATA_REFERENCIA", ftDateTime}},
                           {Variant(7), Variant(4), Variant(EncodeDate(2023, 11, 20))}),
                     false, 1, 4, 202311, 32, EncodeDate(2023, 11, 1)});
    // Month 13 forms no date, so the date stays 0 while 202413 is still passed on as it came. The
    // missing company field counts as 0.
    casos.push_back({"a month that forms no date", ptRTF,
                     dados({{"BDCODCOL", ftInteger}, {"REFERENCIA_FOLHA", ftInteger}}, {Variant(7), Variant(202413)}),
                     false, 1, 0, 202413, 25, 0});
    // With no employee field the code is 0, and a record without an employee is not written off.
    casos.push_back({"employee 0", ptXLS, dados({{"BDCODEMP", ftInteger}}, {Variant(4)}), false, 0, 0, 0, 0, 0});
    casos.push_back({"web report without web tasks", ptQevReport, dados({{"BDCODCOL", ftInteger}}, {Variant(7)}), false, 0, 0, 0, 0, 0});
    // For the web report the company row decides: the same data is written off only when
    // BDTAREFASWEB is true.
    casos.push_back({"web report with web tasks", ptQevReport, dados({{"BDCODCOL", ftInteger}}, {Variant(7)}), true, 1, 0, 0, 33, 0});
    for (auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        obrigacoes.clear();
        servicos.clear();
        TfrRelatorio_Colaborador_Padrao_RH f;
        f.ComplementoTarefa = "Ficha";
        f.ComplementoTarefa_Tela = "frFicha";
        f.FPrintType = c.Tipo;
        // The form gets plain pointers; the datasets still belong to the case and to the local
        // emp, and have to live through ExecutaRelatorio.
        f.frxDBDados = c.Dados.get();
        auto emp = dados({{"BDTAREFASWEB", ftBoolean}}, {Variant(c.TarefasWeb)});
        f.frxEmpresa = emp.get();
        f.ExecutaRelatorio();
        // The flag is set in every case, so it does not tell whether a write-off was really made.
        EXPECT_TRUE(f.FBaixaTarefaRegistro);
        ASSERT_EQ(int(obrigacoes.size()), c.Baixas);
        ASSERT_EQ(int(servicos.size()), c.Baixas);
        if (!c.Baixas) continue;
        const auto& o = obrigacoes[0];
        // The output kind is not passed in this field, which stays at ptNenhum; it travels as the
        // number in Codigo.
        EXPECT_EQ(o.TipoImpressao, ptNenhum);
        EXPECT_EQ(o.CodEmp, c.CodEmp);
        EXPECT_EQ(o.Data, c.Data);
        EXPECT_EQ(o.Formulario, "frFicha");
        EXPECT_EQ(o.Texto, "Ficha");
        EXPECT_EQ(o.Codigo, c.Saida);
        EXPECT_EQ(o.Texto2, "7");
        EXPECT_EQ(o.Texto3, "");
        EXPECT_EQ(o.Numero, c.Ref);
        const auto& s = servicos[0];
        EXPECT_EQ(s.Classe, "frFicha");
        EXPECT_EQ(s.Codigo, c.Saida);
        // The service record is sent as not yet concluded.
        EXPECT_FALSE(s.Concluido);
        EXPECT_EQ(s.Texto2, "7");
        EXPECT_EQ(s.Numero, c.Ref);
    }
    TBaixaTarefa::SetHandlerObrigacao(nullptr);
    TBaixaTarefa::SetHandlerServico(nullptr);
    const std::vector<std::pair<TPrintType, int>> codigos = {
        {ptImpressora, 32}, {ptPDF, 20}, {ptXLS, 28}, {ptDOC, 26}, {ptTXT, 24}, {ptHTML, 21}, {ptEML, 34}, {ptCSV, 22},
        {ptXLSX, 29}, {ptDOCX, 27}, {ptODS, 31}, {ptQevReport, 33}, {ptExportXLS, 30}, {ptExportCSV, 23}, {ptRTF, 25},
        {ptVideo, 18}};
    // The mapping also covers the preview kind, although a preview never gets as far as a
    // write-off.
    for (auto [t, c] : codigos) EXPECT_EQ(TfrRelatorio_Colaborador_Padrao_RH::CodigoSaidaTarefa(t), c) << t;
}

TEST_F(RelatorioColaboradorTest, KeysProtocolNoteAndMarker) {
    TfrRelatorio_Colaborador_Padrao_RH f;
    auto* outro = new TEdit(&f);
    f.FocaControle(outro);
    f.KeyDown(VK_ESCAPE);
    // From another control, Escape returns to the employee edit and is used up there, so the
    // framework sees no key.
    EXPECT_TRUE(f.Focado(f.edCODCOLCON));
    EXPECT_EQ(f.FUltimaTeclaFramework, 0);
    f.KeyDown(VK_ESCAPE);
    EXPECT_EQ(f.FUltimaTeclaFramework, VK_ESCAPE) << "in the employee edit Escape is the framework's";
    Word tab = VK_TAB;
    f.KeyDown(tab, ssShift);
    EXPECT_TRUE(f.Focado(f.edCODEMP));
    f.FocaControle(outro);
    f.edCODCOLCON->SetEnabled(false);
    // Cleared because the earlier Escape left its value here, and the check below would pass
    // without a new key.
    f.FUltimaTeclaFramework = 0;
    f.KeyDown(VK_ESCAPE);
    // A disabled edit cannot take the focus, so Escape stays where it is and goes on to the
    // framework.
    EXPECT_TRUE(f.Focado(outro));
    EXPECT_EQ(f.FUltimaTeclaFramework, VK_ESCAPE);

    f.pnCODCOLCON->SetCaption("  JOÃO DA SILVA  ");
    EXPECT_EQ(f.ObservacaoProtocolo(), "JOÃO DA SILVA");
    f.SetObservacaoProtocoloPadrao("Folha");
    // The default text comes first, joined to the trimmed panel caption by " - ".
    EXPECT_EQ(f.ObservacaoProtocolo(), "Folha - JOÃO DA SILVA");
    // The automated-test mode switches to "none" every employee edit whose panel says so.
    auto* aut = new TEdit_ColCon(&f);
    aut->SetTipoCodigo(tcTerceiro);
    f.edCODCOLCON->SetTipoCodigo(tcColaborador);
    // Linked in both directions before the switch, as on a screen that offers an employee and a
    // third party.
    f.edCODCOLCON->SetEditConjuntoColTer(aut);
    aut->SetEditConjuntoColTer(f.edCODCOLCON);
    f.pnCODCOLCON->SetCaption("Nenhum colaborador");
    f.AfterSetValoresTela_TesteAutomatizado();
    EXPECT_TRUE(f.edCODCOLCON->Nenhum());

    const std::filesystem::path marcador = ondrel::test::ArquivoTemporario("ondrel_marcador_programacao.qev");
    // Removes a file left by an earlier run, or the first form would find the marker.
    std::filesystem::remove(marcador);
    TfrRelatorio_Multi_Empresa_Padrao_QEV::SetArquivoMarcadorProgramacao(marcador.string());
    f.Show();
    EXPECT_FALSE(f.spSelecionar->Visible());
    // The temporary stream creates an empty file and closes it at the end of the statement; that
    // the file exists is enough.
    std::ofstream(marcador) << "";
    // A second form is shown because the button's visibility is settled when a form is shown, and
    // f was shown without the marker.
    TfrRelatorio_Colaborador_Padrao_RH g;
    g.Show();
    EXPECT_TRUE(g.spSelecionar->Visible());
    EXPECT_EQ(g.FEditCol, g.edCODCOLCON);
    // The marker path stays set on the class, so a file left behind would show the button on later
    // forms too.
    std::filesystem::remove(marcador);
}

TEST_F(RelatorioColaboradorTest, FilteredFormControlsAndParameters) {
    TfrRelatorio_Colaborador_Padrao_RH_Filtro f;
    EXPECT_EQ(f.cbOrdemImpressao->Text(), "Código");
    EXPECT_EQ(f.cbSitFunc->Text(), "Somente os ativos");
    EXPECT_EQ(f.cbSitFunc->Items().Count(), 9);
    EXPECT_EQ(f.cbSitFunc->Items()[8], "Afastados o mês inteiro");
    EXPECT_FALSE(f.gbcFiltrosRelatorios->Aberto);
    EXPECT_EQ(f.gbcFiltrosRelatorios->FocoAoAbrir, f.cbSitFunc);
    EXPECT_EQ(f.ScreenUserConfig->ItensIgnorados().size(), 5u);
    EXPECT_FALSE(f.edCODTFUCVerificaInativa());
    // Without a company the cost-centre and function filters are disabled and emptied.
    f.edCODTPCC->SetText("12");
    f.FocaControle(f.edCODCOLCON);
    f.gbcFiltrosRelatorios->Abre();
    // The control focused before the box opened is remembered as the place to return to.
    EXPECT_EQ(f.gbcFiltrosRelatorios->NextComponentFocus, f.edCODCOLCON);
    EXPECT_FALSE(f.edCODTPCC->Enabled());
    EXPECT_FALSE(f.spConsulta_Funcao->Enabled());
    EXPECT_EQ(f.edCODTPCC->Text(), "");
    // The union filter does not depend on a company, so it stays available without one.
    EXPECT_TRUE(f.edCODSINTRAB->Enabled());
    f.edCODEMP->Vale(3);
    // The company is looked at when the box opens, so after choosing one it has to be opened again
    // to enable the filters.
    f.gbcFiltrosRelatorios->Abre();
    EXPECT_TRUE(f.edCODTPCC->Enabled());
    // A marked default configuration locks every filter.
    f.spConfigPadraoRel->Marcado = true;
    f.gbcFiltrosRelatorios->Click();
    EXPECT_FALSE(f.edCODCLA->Enabled());
    EXPECT_FALSE(f.lbDEFFISICOCOL->Enabled());
    f.spConfigPadraoRel->Marcado = false;
    // Unmarking alone changes nothing on the controls; the click applies it.
    f.gbcFiltrosRelatorios->Click();
    EXPECT_TRUE(f.edCODCLA->Enabled());

    f.cbOrdemImpressao->SetItemIndex(1);
    f.cbSitFunc->SetItemIndex(2);
    f.edCODSINTRAB->Vale(4);
    f.PaginaInicial = 5;
    // The choices are made before this call, which carries them from the controls into the
    // parameters. Index 2 of the situation combo must come out as tcSomenteDemitidos.
    TParametrosRelatorio_RH* p = f.ParametrosRelatorio();
    EXPECT_EQ(p->GetOrdemImpressao(), TTipoComboOrdenacao(1));
    EXPECT_EQ(p->GetSitColaborador(), tcSomenteDemitidos);
    EXPECT_EQ(p->GetSindicatos(), f.edCODSINTRAB->GetSQLMultiSelectString("BDCODSINTRAB"));
    // The comparison above would also hold for two empty strings, so this makes sure that the
    // union filter really names its column.
    EXPECT_NE(p->GetSindicatos().find("BDCODSINTRAB"), std::string::npos);
    EXPECT_EQ(p->GetPaginaInicial(), 5);
}

TEST_F(RelatorioColaboradorTest, CalculationTypeComboAsReportFields) {
    TfrRelatorio_Multi_Empresa_Padrao_RH f;
    auto* cb = new TComboBox_TipoCalculos_RH(&f);
    cb->Name = "cbTipoFolha";
    cb->SetTipoCalculo(ccRescisao);
    // A single combo adds two report fields, one under its own name in lower case and one for the
    // calculation type.
    EXPECT_TRUE(f.setParametroFilho(cb));
    ASSERT_EQ(f.frxUserDataSet->Campos().size(), 2u);
    EXPECT_EQ(f.frxUserDataSet->Campos()[0].first, "cbtipofolha");
    EXPECT_EQ(f.frxUserDataSet->Campos()[1].first, "TipoCalculoVUZ");
    Variant v;
    EXPECT_TRUE(f.getParamentoFilho("TipoCalculosWS", v, cb));
    // The value is a two-character text, so the leading zero has to be kept.
    EXPECT_EQ(v.AsString(), "09");
    cb->SetTipoCalculo(ccCompetenciaeSocial);
    // The parameter name is matched in any case, and the answer follows the combo's current type.
    EXPECT_TRUE(f.getParamentoFilho("tipocalculosws", v, cb));
    EXPECT_EQ(v.AsString(), "18");
    EXPECT_FALSE(f.getParamentoFilho("OUTRO", v, cb));
    // A control of another kind is refused, which leaves it for other handling.
    EXPECT_FALSE(f.setParametroFilho(f.edCODEMP));
}
