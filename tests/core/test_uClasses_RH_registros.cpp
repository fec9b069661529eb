// The small registries of the HR module: the titles of the HR tables, the two resource libraries
// (loaded once, only from the folder "Dll" beside the executable), the copy of a plan through its
// procedure, and the payroll dashboard's situation identifiers and value types.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "web/uClassDashboard_Folha.h"

using namespace ondrel;
using ondrel::test::DbTest;
namespace fs = std::filesystem;

// ================================================================ table titles

TEST(NomeTabelasRH, TitleOfATableByItsTrimmedUpperCasedName) {
    struct Caso {
        std::string Tabela, Titulo;
    };
    // The inputs mix case and carry spaces and a tab, so a title is found by a normalised copy of
    // the name. When the dictionary has no title, the name comes back untouched: " tempresas "
    // keeps its blanks and its lower case, and an empty name stays empty.
    const std::vector<Caso> casos = {
        {"  krh_emp_tcolcon \t", "Cadastro de colaboradores/contribuintes"},
        {"KRH_EMP_TCOLCON_PARTIDA", "Cadastro de colaboradores/contribuintes"},
        {"Krhf_Emp_TColCon_Banco", "Cadastro de colaboradores/contribuintes"},
        {"KRH_BASE_TPREPRESC", "Preparação de rescisão"},
        {"KRHF_BASE_TITINERARIOS", "Cadastro de itinerários"},
        {"krh_base_tcalcitens", "Cadastro de ítens por cálculo"},
        {"KRH_BASE_THOMOLOGANET", "Códigos para dezivovizi"},
        {"KRH_BASE_TTERC_IMG", "Cadastro de terceiros/autônomos"},
        {"KRH_BASE_TTERC_TDEP_IMG", "Dependentes dos terceiros/autônomos"},
        {"KRHF_BASE_TVNTER", "Lançamento de verbas NÃO para terceiros/autônomos"},
        {"KRHF_EMP_TC13SAL", "Cálculo de complemento 13º salário"},
        {"KRH_LISTACOL_IMPOSTO", "Impostos emitidos"},
        // Not an HR table: the framework's answer, the name as received.
        {"TTERCEIRO", "TTERCEIRO"},
        {" tempresas ", " tempresas "},
        {"", ""},
        {"KRH_EMP_TCOLCON_X", "KRH_EMP_TCOLCON_X"},
    };
    TNomeTabelas_RH nomes;
    // The calls go through the framework's type, the way code that knows nothing of the HR class
    // makes them, and the HR titles must still come out.
    TNomeTabelas_QEV& base = nomes;
    for (const auto& c : casos) {
        SCOPED_TRACE("\"" + c.Tabela + "\"");
        EXPECT_EQ(base.Nome(c.Tabela), c.Titulo);
    }
    // The framework's list asks the HR dictionary.
    TStringList tabelas, lista;
    tabelas.Add("KRH_EMP_TFALTAS");
    tabelas.Add("TUF");
    base.ListaNomes(tabelas, lista);
    // Each input name becomes one "name=title" entry in the order received. TUF has no HR title,
    // so its own name stands on both sides of the sign.
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0], "KRH_EMP_TFALTAS=Lançamento de faltas");
    EXPECT_EQ(lista[1], "TUF=TUF");
}

// ================================================================ resource libraries

namespace {

// Path of a small system library to stand in for a resource library.
std::string BibliotecaDeTesteRegistros() {
    // RTLD_NOLOAD yields a handle only for a library already in the process, so the second dlopen
    // runs when the first finds nothing. The candidates are tried in turn until one gives a usable
    // path; with none the result is empty, and the caller asserts on that before copying.
    for (const char* nome : {"libdl.so.2", "libanl.so.1", "libm.so.6"}) {
        void* h = dlopen(nome, RTLD_LAZY | RTLD_NOLOAD);
        if (!h) h = dlopen(nome, RTLD_LAZY);
        if (!h) continue;
        link_map* lm = nullptr;
        std::string caminho;
        // A bare library name is no path to copy from. The loader's link map holds the path it
        // resolved, which is then checked to be a regular file.
        if (dlinfo(h, RTLD_DI_LINKMAP, &lm) == 0 && lm && lm->l_name) caminho = lm->l_name;
        if (!caminho.empty() && fs::is_regular_file(caminho)) return caminho;
    }
    return "";
}

// Copies a file into place atomically (several test processes may do the same at once).
void CopiaAtomicaRegistros(const std::string& prOrigem, const fs::path& prDestino) {
    fs::create_directories(prDestino.parent_path());
    // The temporary file lies in the destination's own folder, so the rename stays within one file
    // system and replaces the target in a single step. The process id keeps parallel runs from
    // writing to the same temporary name.
    const fs::path tmp = prDestino.string() + ".tmp" + IntToStr(int(getpid()));
    fs::copy_file(prOrigem, tmp, fs::copy_options::overwrite_existing);
    fs::rename(tmp, prDestino);
}

}  // namespace

// The same valid library is placed under different folders, so a load that fails can be blamed on
// the folder and not on the file. The order matters: the files must be in place, and the working
// directory changed, before the first call to FLoadDll_RH and FDllReport_RH, because both keep the
// object they made.
TEST(BibliotecasRH, LoadedOnceFromTheDllFolderBesideTheExecutableOnly) {
    const std::string lib = BibliotecaDeTesteRegistros();
    ASSERT_FALSE(lib.empty());
    const std::string pastaExe = TDllImagens_Padrao_QEV::PastaExecutavel();
    ASSERT_FALSE(pastaExe.empty());
    // The folder ends in a slash, which is why the expected paths below are built as pastaExe +
    // "Dll" with no separator.
    EXPECT_EQ(pastaExe.back(), '/');
    // The images library beside the executable; the reports library nowhere but in the working
    // directory, where it must not be looked for.
    CopiaAtomicaRegistros(lib, fs::path(pastaExe) / "Dll" / "DllRH.dll");
    std::error_code ec;
    // A copy left beside the executable would let the reports library load and break the
    // expectations below. The error_code overload keeps a file that is already absent from
    // throwing.
    fs::remove(fs::path(pastaExe) / "Dll" / "DllReportRH.dll", ec);
    const fs::path trabalho = fs::temp_directory_path() / ("ondrel_dll_" + IntToStr(int(getpid())));
    // Two decoys in the working directory: this one would answer a search for the relative folder
    // "Dll", the next one a search with no folder at all.
    CopiaAtomicaRegistros(lib, trabalho / "Dll" / "DllReportRH.dll");
    CopiaAtomicaRegistros(lib, trabalho / "DllReportRH.dll");
    // The working directory belongs to the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const fs::path antes = fs::current_path();
    fs::current_path(trabalho);

    TDllImages_RH* imagens = FLoadDll_RH();
    ASSERT_NE(imagens, nullptr);
    // A second call and the class's own accessor must give the same object, not an equal one; the
    // pointers are compared.
    EXPECT_EQ(FLoadDll_RH(), imagens);
    EXPECT_EQ(TDllImages_RH::DLLImagens(), imagens);
    EXPECT_EQ(imagens->FDllName, "DllRH.dll");
    EXPECT_EQ(imagens->FDllPath, pastaExe + "Dll");
    EXPECT_EQ(PastaDllRH(), pastaExe + "Dll");
    EXPECT_TRUE(imagens->Carregada()) << imagens->GetErro();
    // Loading again when already loaded reports success and keeps the handle, so symbols or
    // resources obtained through it stay valid.
    void* handle = imagens->GetHandle();
    EXPECT_TRUE(imagens->LoadDll());
    EXPECT_EQ(imagens->GetHandle(), handle);

    TDllReport_RH* relatorios = FDllReport_RH();
    ASSERT_NE(relatorios, nullptr);
    EXPECT_EQ(FDllReport_RH(), relatorios);
    EXPECT_EQ(TDllReport_RH::DLLReport(), relatorios);
    EXPECT_EQ(relatorios->FDllName, "DllReportRH.dll");
    // The object exists even though its library could not be loaded: callers get a non-null
    // pointer, a null handle and an error text, and have to ask Carregada before using it.
    EXPECT_FALSE(relatorios->Carregada());
    EXPECT_EQ(relatorios->GetHandle(), nullptr);
    EXPECT_FALSE(relatorios->GetErro().empty());

    // A folder that is not absolute is never read from the working directory.
    TDllImagens_Padrao_QEV relativa;
    // Both refusals below concern files that do exist: seen from the working directory, "Dll"
    // leads to the first decoy and the empty folder to the second. Without these copies a false
    // result would only show that a file was missing.
    relativa.FDllName = "DllReportRH.dll";
    relativa.FDllPath = "Dll";
    EXPECT_FALSE(relativa.LoadDll());
    relativa.FDllPath = "";
    EXPECT_FALSE(relativa.LoadDll());
    // The same file by its absolute folder loads.
    TDllImagens_Padrao_QEV absoluta;
    // This shows that the decoy itself is loadable, so the earlier failures come from the folder
    // rule alone.
    absoluta.FDllName = "DllReportRH.dll";
    absoluta.FDllPath = (trabalho / "Dll").string();
    EXPECT_TRUE(absoluta.LoadDll()) << absoluta.GetErro();

    // The process leaves the folder before it is deleted. Errors of the deletion go to ec and do
    // not fail the test.
    fs::current_path(antes);
    fs::remove_all(trabalho, ec);
}

// ================================================================ payroll dashboard codes

TEST(DashboardFolha, SituationCodesAsDashboardIdentifiers) {
    // Pairs of situation code and dashboard identifier. The mapping is not one to one: 30 and 31
    // both give 4, 61 and 62 give 21, 17 and 71 give 12, 75 and 80 give 23, so an identifier
    // cannot be turned back into one code.
    const std::map<int, int> tabela = {{1, 1},   {2, 2},   {3, 16},  {6, 6},   {11, 22}, {12, 5},  {13, 18},
                                       {16, 9},  {17, 12}, {21, 3},  {30, 4},  {31, 4},  {32, 13}, {33, 14},
                                       {34, 15}, {36, 8},  {38, 7},  {41, 10}, {51, 11}, {61, 21}, {62, 21},
                                       {71, 12}, {72, 20}, {75, 23}, {80, 23}, {78, 19}, {85, 17}};
    // The range runs past both ends of the table and through its gaps, so codes such as -2, 0, 4
    // and 120 are checked to give 0. A code added to the converter needs its pair in the table, or
    // this loop fails.
    for (int codigo = -2; codigo <= 120; ++codigo) {
        SCOPED_TRACE(codigo);
        const auto it = tabela.find(codigo);
        EXPECT_EQ(TUtilDashboard_Folha::TConverteCodigoSituacao(codigo), it == tabela.end() ? 0 : it->second);
    }
}

namespace {
// An indicator whose type has no row.
class TClassDashboard_SemTipoRegistros : public TClassDashboard_Folha {
public:
    using TClassDashboard_Folha::TClassDashboard_Folha;
    // This code must stay one without a value name, since the test below expects an empty name for
    // it.
    int GetCodigoClasse() override { return 99; }
    void MontaSQL(const TListaAuxiliares&) override {}
    std::string GetTipoValorLog() override { return ""; }
};
}  // namespace

class DashboardFolhaDbTest : public DbTest {};

TEST_F(DashboardFolhaDbTest, TypeOfTheValueAnIndicatorSends) {
    TComponent owner;
    TClassDashboard_CustoFolha custo(&owner, false);
    TClassDashboard_SemTipoRegistros semTipo(&owner, true);
    // The check takes any component and must answer false, without failing, for one that is not an
    // indicator and for null.
    EXPECT_TRUE(TUtilDashboard::TGetIsClassDashBoard(&custo));
    EXPECT_FALSE(TUtilDashboard::TGetIsClassDashBoard(&owner));
    EXPECT_FALSE(TUtilDashboard::TGetIsClassDashBoard(nullptr));

    EXPECT_EQ(custo.GetCodigoClasse(), 14);
    EXPECT_EQ(TUtilDashboard_Folha::TGetNameJsonTipoFolhaId(&custo), "Total da composição");
    // Three different cases end in the same empty name: an indicator with no named type, a
    // component that is no indicator, and null. A caller cannot tell them apart by the result.
    EXPECT_EQ(TUtilDashboard_Folha::TGetNameJsonTipoFolhaId(&semTipo), "");
    EXPECT_EQ(TUtilDashboard_Folha::TGetNameJsonTipoFolhaId(&owner), "");
    EXPECT_EQ(TUtilDashboard_Folha::TGetNameJsonTipoFolhaId(nullptr), "");
    // Both indicators are still alive here, so neither creating them nor asking for their names
    // may keep an SQL manager borrowed.
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
}

// ================================================================ plan copies

namespace {

// Turns each row into one string with its fields joined by bars, so a whole result can be compared
// with a literal list. A field without a value leaves nothing between two bars, as in
// "2|Antiga||FALSE". Queries that return several rows need an "order by" for the comparison to be
// stable.
std::vector<std::string> LinhasRegistros(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) {
        std::string linha;
        for (int i = 0; i < q->GetInstanceFactory()->FieldCount(); ++i)
            linha += (i ? "|" : "") + q->GetInstanceFactory()->Fields(i).AsString();
        r.push_back(linha);
    }
    return r;
}

// The statements a block runs.
template <class F>
std::vector<std::string> ObservaRegistros(F&& prBloco) {
    // Collects the statements reported while the block runs. The observer holds a reference to the
    // local vector, so it must be removed before the function returns; later statements would
    // otherwise write to a vector that is gone.
    std::vector<std::string> sql;
    SetObservadorSQL([&](const std::string& s) { sql.push_back(s); });
    prBloco();
    SetObservadorSQL(nullptr);
    return sql;
}

}  // namespace

class CriaPlanosTest : public DbTest {
protected:
    void SetUp() override {
        // Function plan 1 (functions 1 and 2, function 1 with a recurring pay item) and plan 3
        // (functions 2 and 5); BlueSoft plan 1 with two target items, one of them mapped.
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                      "delete from KRHF_FUNCOES_TVSFUC", "delete from KRH_FUNCOES_TFUC", "delete from KRH_BASE_TFUNCOES",
                      "delete from KRH_BASE_TITENSBLUESOFT", "delete from KRH_BASE_TVERBASBLUESOFT",
                      "delete from KRH_BASE_TPLANOBLUESOFT",
                      "insert into KRH_BASE_TFUNCOES (BDCODPLAFUC, BDNOMPLAFUC) values (1, 'Plano A')",
                      "insert into KRH_BASE_TFUNCOES (BDCODPLAFUC, BDNOMPLAFUC) values (3, 'Plano C')",
                      "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO, BDINATIVA) values "
                      "(1, 1, 'Auxiliar', 411005, 'FALSE')",
                      "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO, BDINATIVA) values "
                      "(1, 2, 'Analista', 252105, 'TRUE')",
                      "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (3, 2, 'Antiga')",
                      "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (3, 5, 'Motorista')",
                      "insert into KRHF_FUNCOES_TVSFUC (BDCODPLAFUC, BDCODTFUC, BDCODVER, BDANOINIVSFUC, BDMESINIVSFUC, "
                      "BDFORMULAVALFUC) values (1, 1, 101, 2024, 1, '100')",
                      "insert into KRHF_FUNCOES_TVSFUC (BDCODPLAFUC, BDCODTFUC, BDCODVER, BDANOINIVSFUC, BDMESINIVSFUC) "
                      "values (3, 2, 102, 2023, 5)",
                      "insert into KRH_BASE_TPLANOBLUESOFT (BDCODPLABS, BDDESCPLABS) values (1, 'ERP')",
                      "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDFGTSFNBS, "
                      "BDCODIGOBS) values (1, 10, 'Salários', 0, 'FALSE', 5001)",
                      "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDFGTSFNBS, "
                      "BDCODIGOBS) values (1, 20, 'FGTS', 1, 'TRUE', 5002)",
                      "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 10, 101)"}),
                  "");
    }
    // The functions of one plan in code order. BDINATIVA is read too, so a function inserted
    // without it shows the value the database gives, FALSE.
    static std::vector<std::string> Funcoes(int prPlano) {
        return LinhasRegistros("select BDCODTFUC, BDDESCTFUC, BDCODCBO, BDINATIVA from KRH_FUNCOES_TFUC where BDCODPLAFUC = " +
                               IntToStr(prPlano) + " order by BDCODTFUC");
    }
    // The recurring pay items of one plan's functions, without the plan number, so that the lists
    // of two plans can be compared directly.
    static std::vector<std::string> VerbasFuncoes(int prPlano) {
        return LinhasRegistros("select BDCODTFUC, BDCODVER, BDANOINIVSFUC, BDMESINIVSFUC, BDFORMULAVALFUC from "
                               "KRHF_FUNCOES_TVSFUC where BDCODPLAFUC = " +
                               IntToStr(prPlano) + " order by BDCODTFUC, BDCODVER");
    }
};

TEST_F(CriaPlanosTest, NothingToCopyExecutesNothing) {
    TComponent owner;
    TCriaPlanoFuncoes plano(&owner);
    plano.SetCodPlano(3);
    // A target is set but no source, and that alone must keep the procedure from being called.
    EXPECT_TRUE(ObservaRegistros([&] { plano.CopiaPlano(); }).empty());
    EXPECT_EQ(Funcoes(3), (std::vector<std::string>{"2|Antiga||FALSE", "5|Motorista||FALSE"}));
    // A plan copied onto itself stays as it was.
    plano.SetCodPlano(1);
    plano.SetCopiaCodPlano(1);
    plano.CopiaPlano();
    // Source and target are both plan 1 here. What is checked is the data: both functions survive
    // with their descriptions, codes and inactive flags.
    EXPECT_EQ(Funcoes(1), (std::vector<std::string>{"1|Auxiliar|411005|FALSE", "2|Analista|252105|TRUE"}));
    // Whatever the copies created under the plan object must be gone again, so repeated copies on
    // one object do not pile up components.
    EXPECT_EQ(plano.ComponentCount(), 0);
}

TEST_F(CriaPlanosTest, FunctionsAndTheirPayItemsIntoAPlan) {
    TComponent owner;
    TCriaPlanoFuncoes plano(&owner);
    plano.SetCodPlano(3);
    plano.SetCopiaCodPlano(1);
    // The target comes first and the source second in the procedure's arguments: (3, 1) copies
    // plan 1 into plan 3. Exactly one statement may run.
    EXPECT_EQ(ObservaRegistros([&] { plano.CopiaPlano(); }),
              (std::vector<std::string>{"execute procedure KRH_COPIA_FUNCOES_PLANO(3, 1)"}));
    // Function 2 replaced with its pay items, function 5 kept.
    EXPECT_EQ(Funcoes(3), (std::vector<std::string>{"1|Auxiliar|411005|FALSE", "2|Analista|252105|TRUE",
                                                    "5|Motorista||FALSE"}));
    // The old item 102 of function 2 is gone, although the source has no item for that function:
    // replacing a function also drops the items it had in the target.
    EXPECT_EQ(VerbasFuncoes(3), (std::vector<std::string>{"1|101|2024|1|100"}));
    // Copying into an existing plan neither renames it nor adds another.
    EXPECT_EQ(LinhasRegistros("select BDCODPLAFUC, BDNOMPLAFUC from KRH_BASE_TFUNCOES order by 1"),
              (std::vector<std::string>{"1|Plano A", "3|Plano C"}));
    EXPECT_EQ(Funcoes(1).size(), 2u);
}

TEST_F(CriaPlanosTest, FunctionsIntoANewPlan) {
    TComponent owner;
    TCriaPlanoFuncoes plano(&owner);
    plano.SetCopiaCodPlano(1);
    // With no target set, 0 is passed and the procedure makes the plan itself. The new number is
    // one past the highest, 3 + 1 = 4, and the name is taken from the source.
    EXPECT_EQ(ObservaRegistros([&] { plano.CopiaPlano(); }),
              (std::vector<std::string>{"execute procedure KRH_COPIA_FUNCOES_PLANO(0, 1)"}));
    EXPECT_EQ(LinhasRegistros("select BDCODPLAFUC, BDNOMPLAFUC from KRH_BASE_TFUNCOES order by 1"),
              (std::vector<std::string>{"1|Plano A", "3|Plano C", "4|Plano A"}));
    EXPECT_EQ(Funcoes(4), Funcoes(1));
    EXPECT_EQ(VerbasFuncoes(4), VerbasFuncoes(1));
    // A plan that does not exist copies nothing and makes no plan.
    plano.SetCopiaCodPlano(77);
    plano.CopiaPlano();
    // The count stays at 3, for plans 1, 3 and the 4 created above.
    EXPECT_EQ(LinhasRegistros("select count(*) from KRH_BASE_TFUNCOES"), (std::vector<std::string>{"3"}));
}

TEST_F(CriaPlanosTest, BlueSoftItemsAndTheirMapIntoANewPlan) {
    TComponent owner;
    TCriaPlanoBluesoft plano(&owner);
    plano.SetCopiaCodPlano(1);
    EXPECT_EQ(ObservaRegistros([&] { plano.CopiaPlano(); }),
              (std::vector<std::string>{"execute procedure KRH_COPIA_VERBASBS_PLANO(0, 1)"}));
    // Only plan 1 existed, so the copy becomes plan 2 under the same description.
    EXPECT_EQ(LinhasRegistros("select BDCODPLABS, BDDESCPLABS from KRH_BASE_TPLANOBLUESOFT order by 1"),
              (std::vector<std::string>{"1|ERP", "2|ERP"}));
    const std::string itens = "select BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDFGTSFNBS, BDCODIGOBS from "
                              "KRH_BASE_TVERBASBLUESOFT where BDCODPLABS = ";
    EXPECT_EQ(LinhasRegistros(itens + "2 order by 1"), LinhasRegistros(itens + "1 order by 1"));
    // Two empty results would also be equal, so the size is checked as well to show that both
    // items arrived.
    EXPECT_EQ(LinhasRegistros(itens + "2 order by 1").size(), 2u);
    // Item 20 has no mapping in the source and must not gain one in the copy.
    EXPECT_EQ(LinhasRegistros("select BDCODVERBS, BDCODVER from KRH_BASE_TITENSBLUESOFT where BDCODPLABS = 2"),
              (std::vector<std::string>{"10|101"}));
}
