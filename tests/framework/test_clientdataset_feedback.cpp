// The in-memory client dataset and the process feedback services (dialogs, inconsistency list,
// developer switch) that need no database.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "framework/DBClient.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"
#include "support/ArquivoTemporario.h"

using namespace ondrel;

namespace {

void Fill(TClientDataSet& ds) {
    ds.AddFieldDef("CODIGO", ftInteger);
    ds.AddFieldDef("NOME", ftString, 10);
    ds.AddFieldDef("VALOR", ftCurrency);
    ds.CreateDataSet();
    struct R { int c; const char* n; double v; } rows[] = {{3, "beta", 1.5}, {1, "Alfa", 2.25}, {2, "alfa", 3}};
    for (auto& r : rows) {
        ds.Append();
        ds.FieldByName("codigo").SetAsInteger(r.c);
        ds.FieldByName("NOME").SetAsString(r.n);
        ds.FieldByName("VALOR").SetAsFloat(r.v);
        ds.Post();
    }
}

std::vector<int> Codes(TClientDataSet& ds) {
    std::vector<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("CODIGO").AsInteger());
    return r;
}

}  // namespace

TEST(ClientDataSet, IndexesSearchesAndEditing) {
    TClientDataSet ds;
    Fill(ds);
    EXPECT_EQ(Codes(ds), (std::vector<int>{3, 1, 2}));   // physical order

    ds.SetIndexFieldNames("CODIGO");
    EXPECT_EQ(Codes(ds), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ds.FindKey({2}));
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "alfa");
    EXPECT_FALSE(ds.FindKey({7}));
    ds.FindNearest({0});
    EXPECT_EQ(ds.FieldByName("CODIGO").AsInteger(), 1);

    // Case-insensitive named index; a unique one refuses duplicates.
    ds.AddIndex("ixNome", "NOME;CODIGO", ixCaseInsensitive);
    ds.SetIndexName("ixNome");
    EXPECT_EQ(Codes(ds), (std::vector<int>{1, 2, 3}));
    ds.AddIndex("ixNomeUnico", "NOME", ixUnique | ixCaseInsensitive);
    EXPECT_THROW(ds.SetIndexName("ixNomeUnico"), EDatabaseError);

    // Text fields cut at their size; currency stays exact; edit and delete keep the order.
    ds.SetIndexFieldNames("CODIGO");
    ASSERT_TRUE(ds.FindKey({3}));
    ds.Edit();
    ds.FieldByName("NOME").SetAsString("um nome longo demais");
    ds.FieldByName("VALOR").SetAsCurrency(Currency::FromRaw(12345));
    ds.Post();
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "um nome lo");
    EXPECT_EQ(ds.FieldByName("VALOR").AsCurrency(), Currency::FromRaw(12345));
    ASSERT_TRUE(ds.FindKey({1}));
    ds.Delete();
    EXPECT_EQ(Codes(ds), (std::vector<int>{2, 3}));

    // Unknown fields raise; nulls read as zero and empty.
    EXPECT_THROW(ds.FieldByName("XYZ"), EDatabaseError);
    ds.Append();
    ds.FieldByName("CODIGO").SetAsInteger(9);
    ds.Post();
    EXPECT_TRUE(ds.FieldByName("VALOR").IsNull());
    EXPECT_EQ(ds.FieldByName("VALOR").AsCurrency(), Currency());
    EXPECT_EQ(ds.FieldByName("NOME").AsString(), "");

    // A clone is a copy of rows and order; emptying leaves the structure.
    TClientDataSet copy;
    CloneDataSet(ds, copy);
    EXPECT_EQ(Codes(copy), (std::vector<int>{2, 3, 9}));
    ds.EmptyDataSet();
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(copy.RecordCount(), 3);
    EXPECT_NE(ds.FindField("NOME"), nullptr);
}

TEST(ClientDataSet, SearchesAlternatingTwoKeysFollowEveryChange) {
    // Two keys searched in turn keep their orders; a row written or deleted under one key is in
    // the other key's order when the search comes back to it.
    TClientDataSet ds;
    Fill(ds);
    auto nomes = [&] {
        std::vector<std::string> r;
        for (; !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName("NOME").AsString());
        return r;
    };
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_TRUE(ds.Locate("CODIGO", {Variant(1)}));
        EXPECT_EQ(nomes(), (std::vector<std::string>{"Alfa", "alfa", "beta"}));
        ASSERT_TRUE(ds.Locate("NOME;CODIGO", {Variant("Alfa")}));
        EXPECT_EQ(nomes(), (std::vector<std::string>{"Alfa", "alfa", "beta"}));
    }
    ds.Locate("CODIGO", {Variant(1)});
    ds.Append();
    ds.FieldByName("CODIGO").SetAsInteger(0);
    ds.FieldByName("NOME").SetAsString("Aaa");
    ds.Post();
    ASSERT_TRUE(ds.Locate("NOME;CODIGO", {Variant("Aaa")}));
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Aaa", "Alfa", "alfa", "beta"}));
    ASSERT_TRUE(ds.Locate("CODIGO", {Variant(2)}));
    ds.Delete();
    ASSERT_TRUE(ds.Locate("NOME;CODIGO", {Variant("Aaa")}));
    EXPECT_EQ(nomes(), (std::vector<std::string>{"Aaa", "Alfa", "beta"}));
    ASSERT_TRUE(ds.Locate("CODIGO", {Variant(0)}));
    EXPECT_EQ(Codes(ds), (std::vector<int>{0, 1, 3}));
}

TEST(ClientDataSet, TextsStayRightAcrossEditsDeletesCopiesAndReloads) {
    // Texts live in the dataset's arena: rows edited over and over, deleted, copied to other
    // datasets and saved keep their own texts, whatever happens to the rows around them and to
    // the dataset they were copied from.
    auto texto = [](int i, int volta) {
        // Lengths from empty to past a quarter of a block (a text with a block of its own).
        const size_t n = i % 97 == 0 ? 20000 + size_t(i) : size_t(i % 7) * 40;
        std::string t(n, char('a' + (i + volta) % 26));
        return t + "#" + std::to_string(i) + "/" + std::to_string(volta);
    };
    TClientDataSet ds;
    ds.AddFieldDef("CODIGO", ftInteger);
    ds.AddFieldDef("NOME", ftString);
    ds.AddFieldDef("OBS", ftMemo);
    ds.CreateDataSet();
    const int n = 1500;
    for (int i = 0; i < n; ++i) {
        ds.Append();
        ds.FieldByName("CODIGO").SetAsInteger(i);
        ds.FieldByName("NOME").SetAsString(texto(i, 0));
        if (i % 3) ds.FieldByName("OBS").SetAsString("obs " + std::to_string(i));
        ds.Post();
    }
    // Every row rewritten three times (the old texts pile up until the arena is gathered); a
    // row edited only in its number keeps its text; every fifth row deleted.
    ds.SetIndexFieldNames("CODIGO");
    for (int volta = 1; volta <= 3; ++volta)
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int i = ds.FieldByName("CODIGO").AsInteger();
            ds.Edit();
            if (i % 2 == 0) ds.FieldByName("NOME").SetAsString(texto(i, volta));
            else ds.FieldByName("OBS").Clear();
            ds.Post();
        }
    for (int i = 0; i < n; i += 5) {
        ASSERT_TRUE(ds.FindKey({i}));
        ds.Delete();
    }
    auto confere = [&](TClientDataSet& d, const char* onde) {
        SCOPED_TRACE(onde);
        int linhas = 0;
        for (d.First(); !d.Eof(); d.Next(), ++linhas) {
            const int i = d.FieldByName("CODIGO").AsInteger();
            ASSERT_NE(i % 5, 0);
            ASSERT_EQ(d.FieldByName("NOME").AsString(), texto(i, i % 2 == 0 ? 3 : 0)) << i;
            if (i % 3 == 0 || i % 2) ASSERT_TRUE(d.FieldByName("OBS").IsNull()) << i;
            else ASSERT_EQ(d.FieldByName("OBS").AsString(), "obs " + std::to_string(i)) << i;
        }
        EXPECT_EQ(linhas, n - n / 5);
    };
    confere(ds, "edited and deleted");

    TClientDataSet copia;
    copia.CopyFrom(ds);
    TClientDataSet linhaCopiada;
    linhaCopiada.SetStructure(ds.FieldDefs());
    ASSERT_TRUE(ds.FindKey({2}));
    linhaCopiada.AddRowCopy(ds.RowCells(ds.CurrentRow()));
    linhaCopiada.RowsLoaded();
    const std::string arquivo = ondrel::test::ArquivoTemporario("ondrel-cds-textos.bin");
    ds.SaveToFile(arquivo);
    // The source's rows go (and its blocks are refilled by other rows): the copies keep theirs.
    ds.EmptyDataSet();
    for (int i = 0; i < n; ++i) {
        ds.Append();
        ds.FieldByName("CODIGO").SetAsInteger(i);
        ds.FieldByName("NOME").SetAsString(std::string(300, 'z'));
        ds.Post();
    }
    confere(copia, "copy");
    EXPECT_EQ(linhaCopiada.FieldByName("NOME").AsString(), texto(2, 3));
    TClientDataSet lida;
    lida.LoadFromFile(arquivo);
    std::filesystem::remove(arquivo);
    confere(lida, "saved and loaded");
}

TEST(ClientDataSet, SharedRowsAreEachDatasetsOwnWhateverTheOtherDoes) {
    // A subset of another dataset's rows read without a copy: it holds what it took, searches and
    // edits as any dataset, and neither side sees what the other writes, clears or reloads
    // afterwards, the texts included (an edit that leaves a text alone keeps it too).
    auto nome = [](int i, int volta) {
        return std::string(size_t(i % 5) * 30, char('a' + i % 26)) + "#" + std::to_string(i) + "/" +
               std::to_string(volta);
    };
    auto carrega = [&](TClientDataSet& d, int volta) {
        d.SetStructure({{"CODIGO", ftInteger}, {"NOME", ftString}, {"OBS", ftString}});
        for (int i = 0; i < 600; ++i) {
            TFieldValue* r = d.AddRow();
            r[0].Null = false;
            r[0].I = i;
            const std::string t = nome(i, volta);
            r[1].Null = false;
            r[1].T = d.GuardaTexto(t.data(), t.size());
            r[1].N = uint32_t(t.size());
        }
        d.RowsLoaded();
    };
    // Each dataset's rows, by code: its name and its note.
    auto linhas = [](TClientDataSet& d) {
        std::map<int, std::pair<std::string, std::string>> r;
        for (d.First(); !d.Eof(); d.Next())
            r[d.FieldByName("CODIGO").AsInteger()] = {d.FieldByName("NOME").AsString(),
                                                      d.FieldByName("OBS").AsString()};
        return r;
    };
    TClientDataSet fonte;
    carrega(fonte, 0);
    fonte.SetIndexFieldNames("CODIGO");
    ASSERT_TRUE(fonte.FindKey({7}));
    fonte.Delete();   // a row the source had deleted is not taken
    auto parte = std::make_unique<TClientDataSet>();
    parte->ShareRows(fonte, [](const TFieldValue* c) { return c[0].I % 3 == 1; });
    EXPECT_TRUE(parte->RowsShared());
    EXPECT_EQ(parte->PhysicalRowCount(), fonte.PhysicalRowCount());
    std::map<int, std::pair<std::string, std::string>> esperadas;
    for (int i = 1; i < 600; i += 3)
        if (i != 7) esperadas[i] = {nome(i, 0), ""};
    EXPECT_EQ(linhas(*parte), esperadas);
    // Searched and edited: the note written, the name left as it was; a row added.
    parte->SetIndexFieldNames("CODIGO");
    ASSERT_TRUE(parte->FindKey({10}));
    EXPECT_FALSE(parte->FindKey({9}));
    ASSERT_TRUE(parte->FindKey({4}));
    parte->Edit();
    parte->FieldByName("OBS").SetAsString("nota");
    parte->Post();
    EXPECT_FALSE(parte->RowsShared());
    parte->Append();
    parte->FieldByName("CODIGO").SetAsInteger(1000);
    parte->Post();
    esperadas[4].second = "nota";
    esperadas[1000] = {"", ""};
    // The source untouched by the part's writes; then reloaded with other texts, over the blocks
    // the part took copies from.
    auto todas = linhas(fonte);
    EXPECT_EQ(todas.size(), 599u);
    EXPECT_EQ(todas[4], std::make_pair(nome(4, 0), std::string()));
    carrega(fonte, 1);
    EXPECT_EQ(linhas(*parte), esperadas);

    // The other way round: the source writes (a number only, its texts left alone) and deletes
    // while the part still shares its rows; the part then goes and its blocks are filled again.
    parte->ShareRows(fonte, [](const TFieldValue* c) { return c[0].I < 100; });
    ASSERT_TRUE(fonte.FindKey({50}));
    fonte.Edit();
    fonte.FieldByName("CODIGO").SetAsInteger(5000);
    fonte.Post();
    ASSERT_TRUE(fonte.FindKey({60}));
    fonte.Delete();
    EXPECT_EQ(linhas(*parte).at(50).first, nome(50, 1));
    EXPECT_EQ(linhas(*parte).count(60), 1u);
    parte.reset();
    TClientDataSet outra;
    carrega(outra, 2);
    todas = linhas(fonte);
    EXPECT_EQ(todas.size(), 599u);
    EXPECT_EQ(todas.count(60), 0u);
    EXPECT_EQ(todas.at(5000).first, nome(50, 1));
    EXPECT_EQ(todas.at(599).first, nome(599, 1));
}

TEST(ClientDataSet, AFieldFoundByItsNameFollowsTheStructure) {
    // A name asked again from the same characters finds its field by where they lie: a new
    // structure, or the same buffer holding another name, finds the right field all the same.
    TClientDataSet ds;
    ds.SetStructure({{"CODIGO", ftInteger}, {"NOME", ftString}});
    char nome[16] = "CODIGO";
    EXPECT_EQ(ds.FieldIndex(nome), 0);
    EXPECT_EQ(ds.FieldIndex(nome), 0);
    std::strcpy(nome, "NOME");
    EXPECT_EQ(ds.FieldIndex(nome), 1);
    std::strcpy(nome, "nome");
    EXPECT_EQ(ds.FieldIndex(nome), 1);
    std::strcpy(nome, "NOMEX");
    EXPECT_EQ(ds.FieldIndex(nome), -1);
    EXPECT_EQ(ds.FieldIndex("NOME"), 1);
    ds.SetStructure({{"NOME", ftString}, {"OUTRO", ftInteger}, {"CODIGO", ftInteger}});
    EXPECT_EQ(ds.FieldIndex("NOME"), 0);
    std::strcpy(nome, "CODIGO");
    EXPECT_EQ(ds.FieldIndex(nome), 2);
    EXPECT_EQ(&ds.FieldByName("CODIGO"), &ds.Fields(2));
}

TEST(Feedback, DialogsAreRecordedInTestModeAndSilentWhileImporting) {
    SetDialogTestMode(true, mrNo);
    LimpaDialogosRegistrados();
    DlgInfOk("Processo concluído!");
    EXPECT_EQ(DlgConfSimNao("Confirma a exclusão?"), mrNo);
    ASSERT_EQ(DialogosRegistrados().size(), 2u);
    EXPECT_EQ(DialogosRegistrados()[1].Texto, "Confirma a exclusão?");
    EXPECT_EQ(DialogosRegistrados()[1].Tipo, mtConfirmation);

    SetImportandoConcorrentes(true);
    DlgErroOk("não aparece");
    SetImportandoConcorrentes(false);
    EXPECT_EQ(DialogosRegistrados().size(), 2u);

    // Outside the test mode the host's handler answers.
    SetDialogTestMode(false);
    SetDialogHandler([](const TDialogRequest& r) { return r.Tipo == mtConfirmation ? mrYes : mrOk; });
    EXPECT_EQ(DlgConfSimNao("Continuar?"), mrYes);
    SetDialogHandler(nullptr);
    EXPECT_EQ(DlgConfSimNao("Continuar?"), mrNo);
}

TEST(Feedback, InconsistencyListCountsEverySeverityAndKeepsOrder) {
    TInconsistencias_QEV lista;
    lista.Add_Erro("Código da empresa não informado!", {"Empresa: 0"});
    lista.Add_Atencao("Aviso", {});
    lista.Add_Informativo("Nota");
    lista.Add_Erro("Segundo erro");
    EXPECT_EQ(lista.CountErros(), 2);
    EXPECT_EQ(lista.CountAtencao(), 1);
    EXPECT_EQ(lista.CountInformativo(), 1);
    ASSERT_EQ(lista.Count(), 4);
    EXPECT_EQ(lista.Item(0).Chaves, std::vector<std::string>{"Empresa: 0"});
    EXPECT_EQ(lista.Item(0).Categoria, ciNenhum);
    EXPECT_EQ(lista.Item(3).Mensagem, "Segundo erro");
    lista.SetLimiteQuantidadeInconsistencias(4);
    lista.Add_Erro("além do limite");
    EXPECT_EQ(lista.Count(), 4);
    EXPECT_EQ(lista.CountErros(), 3);
    lista.Clear();
    EXPECT_TRUE(lista.IsEmpty());
    EXPECT_EQ(lista.CountErros(), 0);
}

TEST(Feedback, ProjectDebugWritesOnlyWhenTheSwitchIsOn) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ondrel-debug-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    SetProjectDebug(false, dir.string());
    SalvaTextoArquivoProjeto("C:\\SQLProject\\consulta.sql", "select 1");
    EXPECT_FALSE(fs::exists(dir / "consulta.sql"));
    SetProjectDebug(true, dir.string());
    SalvaTextoArquivoProjeto("C:\\SQLProject\\consulta.sql", "select 1");
    std::ifstream f(dir / "consulta.sql");
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), "select 1");
    SetProjectDebug(false);
    fs::remove_all(dir);
}
