// JSON-fed company and pay-item data: the company holder (assertion text, conversions, cached and
// rewound iterators, the salary pay-item search with its eight passes, class and intermittent
// rules), the catalogue indexed by code and category level (first occurrence, debug lists in the
// debug folder) and the pay-item manager over JSON rows read from the schema's procedure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "calc/uEmpresaJSONDB.h"
#include "calc/uVerbasDBMgrJS.h"
#include "calc/uVerbasJSONDB.h"
#include "framework/uQevLink.h"
#include "support/ArquivoTemporario.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using nlohmann::json;

namespace {

// An element of "VerbasSalEmp" of classification "SAL": type -1 and class 0 leave them open.
json EmpJSONVerba(int cod, int tipo, int classe, int tca, bool fgts, bool intermitente = false) {
    return json{{"BDCLASSIFVEREMP", "SAL"}, {"BDCODVER", cod},          {"BDTIPOCOLVEREMP", tipo},
                {"BDCLASSECOLVEREMP", classe}, {"BDCODTCA", tca},        {"BDCOMFGTSVEREMP", fgts ? "TRUE" : "FALSE"},
                {"BDINTERMITENTE", intermitente}};
}

json EmpJSONEmpresa(const json& verbas) {
    return json{{"BDFECHAMESEMP", "20"}, {"BDCODCID", 3550308}, {"BDREFHOREMP", "TRUE"},
                {"BDPERCLIMIDESCPAR", "30,5"}, {"BDPROPSITEMP", 1}, {"BDMESDSREMP", "x"},
                {"FeriadosEmpresa", json::array({json{{"BDDATA", "01/05/2024"}}, json{{"BDDATA", "07/09/2024"}}})},
                {"BaixaAutomatica", json::array()}, {"VerbasSalEmp", verbas}};
}

}  // namespace

TEST(EmpresaJSONDB, CompanyValuesAndIterators) {
    try {
        TEmpresaJSONDB(nullptr, nullptr);
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "Dados de empresa não informados: TEmpresaJSONDB.Create");
    }
    const json lista = json::array();
    EXPECT_THROW(TEmpresaJSONDB(nullptr, &lista), EAssertionFailed);

    const json o = EmpJSONEmpresa(json::array({EmpJSONVerba(1, 1, 1, 0, true), EmpJSONVerba(2, 1, 1, 0, true),
                                               json{{"BDCODVER", 9}}, json{{"BDCLASSIFVEREMP", "OUTRA"}, {"BDCODVER", 3}}}));
    TComponent dono;
    auto* emp = new TEmpresaJSONDB(&dono, &o);
    EXPECT_EQ(emp->GetFechamentoEmpresa(), 20);
    EXPECT_EQ(emp->GetCodigoCidade(), 3550308);
    EXPECT_TRUE(emp->GetRefHorEmp());
    EXPECT_EQ(emp->GetLimiteDescParcelamento(), Currency(30.5));
    EXPECT_EQ(emp->GetPropSitEmp(), epsDiv30);
    EXPECT_EQ(emp->GetTipoDSREmpresa(), tdeMesAtual);
    EXPECT_EQ(emp->GetCodigoUF(), 0);
    EXPECT_FALSE(emp->GetIdadeSaudeEmp());

    // One iterator per array, handed out again at its first element; quotes in the name ignored.
    TIteratorDadosList* fer = emp->GetIteratorFeriadosEmpresa();
    ASSERT_NE(fer, nullptr);
    EXPECT_EQ(fer->Count(), 2);
    fer->Next();
    EXPECT_EQ(fer->Atual()->AsString("BDDATA"), "07/09/2024");
    EXPECT_EQ(emp->GetIterator("\"FeriadosEmpresa\""), fer);
    EXPECT_EQ(fer->Atual()->AsString("BDDATA"), "01/05/2024");
    EXPECT_EQ(emp->GetIteratorBaixaAutomatica()->Count(), 0);
    EXPECT_EQ(emp->GetIterator("BDFECHAMESEMP"), nullptr);
    EXPECT_EQ(emp->GetIterator("Nenhuma"), nullptr);
    // Salary pay items by classification: a new iterator each time; elements without one left out.
    TIteratorDadosList* sal = emp->GetIteratorVerbasSalariais("SAL");
    ASSERT_NE(sal, nullptr);
    EXPECT_EQ(sal->Count(), 2);
    EXPECT_NE(emp->GetIteratorVerbasSalariais("SAL"), sal);
    EXPECT_EQ(emp->GetIteratorVerbasSalariais("NADA"), nullptr);

    // Without "VerbasSalEmp" every search answers 0.
    const json semVerbas = json{{"BDFECHAMESEMP", 1}};
    TEmpresaJSONDB sem(nullptr, &semVerbas);
    EXPECT_EQ(sem.GetVerbaSalarialPorClassificacao(ctcMensalista, cfEmpregado, true, "SAL", 0, false), 0);
    EXPECT_EQ(sem.GetIterator("VerbasSalEmp"), nullptr);
}

TEST(EmpresaJSONDB, SalaryPayItemPasses) {
    // One element per pass for a domestic worker (class 7) paid by the day (type 1) with FGTS,
    // calculation type 9: element 10p qualifies in pass p only.
    const json porPasso[8] = {
        EmpJSONVerba(101, 1, 7, 9, true),  EmpJSONVerba(102, -1, 7, 9, true), EmpJSONVerba(103, 1, 0, 9, true),
        EmpJSONVerba(104, -1, 0, 9, false), EmpJSONVerba(105, 1, 7, 0, true), EmpJSONVerba(106, -1, 7, 0, true),
        EmpJSONVerba(107, 1, 0, 0, true),  EmpJSONVerba(108, -1, 0, 0, false),
    };
    // Never qualifying: without FGTS, of another type, class or calculation type, or without a code.
    const json iscas[] = {EmpJSONVerba(201, 1, 7, 9, false), EmpJSONVerba(202, 2, 7, 9, true),
                          EmpJSONVerba(203, 1, 4, 0, true),  EmpJSONVerba(204, 1, 7, 8, true),
                          EmpJSONVerba(0, 1, 7, 9, true)};
    for (int passo = 1; passo <= 8; ++passo) {
        // The passes from this one on, the later ones first in the array: the pass decides, not the order.
        json verbas = json::array();
        for (const auto& e : iscas) verbas.push_back(e);
        for (int p = 8; p >= passo; --p) verbas.push_back(porPasso[p - 1]);
        const json o = EmpJSONEmpresa(verbas);
        TEmpresaJSONDB emp(nullptr, &o);
        SCOPED_TRACE(passo);
        EXPECT_EQ(emp.GetVerbaSalarialPorClassificacao(ctcDiarista, cfDomestico, true, "SAL", 9, false), 100 + passo);
        // Without a calculation type the first four passes do not run.
        EXPECT_EQ(emp.GetVerbaSalarialPorClassificacao(ctcDiarista, cfDomestico, true, "SAL", 0, false),
                  100 + std::max(passo, 5));
        EXPECT_EQ(emp.GetVerbaSalarialPorClassificacao(ctcDiarista, cfDomestico, true, "OUTRA", 9, false), 0);
    }
}

TEST(EmpresaJSONDB, ClassAndIntermittentRules) {
    struct Caso {
        const char* Nome;
        json Elemento;
        TColTipoCol Tipo;
        TClasseFunc Classe;
        bool ComFgts, Intermitente;
        int Esperado;
    } casos[] = {
        {"employee needs FGTS", EmpJSONVerba(1, 1, 1, 0, true), ctcDiarista, cfEmpregado, false, false, 1},
        {"employee without FGTS", EmpJSONVerba(1, 1, 1, 0, false), ctcDiarista, cfEmpregado, false, false, 0},
        {"temporary needs FGTS", EmpJSONVerba(1, 1, 8, 0, false), ctcDiarista, cfTemporario, false, false, 0},
        {"autonomous without FGTS", EmpJSONVerba(1, 1, 3, 0, false), ctcDiarista, cfAutonomo, true, false, 1},
        {"autonomous with FGTS", EmpJSONVerba(1, 1, 3, 0, true), ctcDiarista, cfAutonomo, true, false, 0},
        {"foreign non-resident with FGTS", EmpJSONVerba(1, -1, 11, 0, true), ctcDiarista, cfEstrangeiroNaoResidente, true, false, 0},
        {"trainee with FGTS", EmpJSONVerba(1, 1, 5, 0, true), ctcDiarista, cfEstagiario, false, false, 1},
        {"trainee without FGTS", EmpJSONVerba(1, 1, 5, 0, false), ctcDiarista, cfEstagiario, true, false, 1},
        {"other class: the worker's FGTS", EmpJSONVerba(1, 1, 7, 0, false), ctcDiarista, cfDomestico, false, false, 1},
        {"other class: another FGTS", EmpJSONVerba(1, 1, 7, 0, false), ctcDiarista, cfDomestico, true, false, 0},
        {"type only: the worker's FGTS", EmpJSONVerba(1, 1, 0, 0, true), ctcDiarista, cfEmpregado, true, false, 1},
        {"type only: another FGTS", EmpJSONVerba(1, 1, 0, 0, true), ctcDiarista, cfEmpregado, false, false, 0},
        // An intermittent hourly worker takes only an element marked intermittent, whatever its FGTS.
        {"intermittent, marked", EmpJSONVerba(1, 2, 1, 0, false, true), ctcHorista, cfEmpregado, true, true, 1},
        {"intermittent, unmarked", EmpJSONVerba(1, 2, 1, 0, true, false), ctcHorista, cfEmpregado, true, true, 0},
        {"intermittent, type only", EmpJSONVerba(1, 2, 0, 0, false, true), ctcHorista, cfEmpregado, true, true, 1},
        {"not intermittent: class rule", EmpJSONVerba(1, 2, 1, 0, true, false), ctcHorista, cfEmpregado, true, false, 1},
        // Open type and class: any worker.
        {"open element", EmpJSONVerba(1, -1, 0, 0, false), ctcHorista, cfEmpregado, true, true, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const json o = EmpJSONEmpresa(json::array({c.Elemento}));
        TEmpresaJSONDB emp(nullptr, &o);
        EXPECT_EQ(emp.GetVerbaSalarialPorClassificacao(c.Tipo, c.Classe, c.ComFgts, "SAL", 0, c.Intermitente), c.Esperado);
    }
}

TEST(VerbasJSONDB, CodesAndCategoryLevels) {
    const json a = json::parse(R"([
        {"BDCODVER": 10, "BDCLAVER": "1.001.2.3.004", "BDDESCVER": "primeira"},
        {"BDCODVER": 10, "BDCLAVER": "2.002.1.1.001", "BDDESCVER": "segunda"},
        {"BDCODVER": 20, "BDCLAVER": "1.001.3.1.002"},
        {"BDCODVER": 30, "BDCLAVER": "1.001"},
        5, {"BDDESCVER": "sem código"}
    ])");
    const std::filesystem::path pasta = ondrel::test::ArquivoTemporario("ondrel-test-verbasjs");
    std::filesystem::remove_all(pasta);
    SetProjectDebug(true, pasta.string());
    TComponent dono;
    auto* cat = new TVerbasJSONDB(&dono, &a);
    SetProjectDebug(false);

    struct Caso {
        const char* Prefixo;
        std::vector<int> Codigos;
    } casos[] = {
        {"1", {10, 20, 30}}, {"1.001", {10, 20, 30}}, {"1.001.2", {10}}, {"1.001.2.3", {10}},
        {"2.002.1.1", {10}}, {"1.001.3", {20}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Prefixo);
        TIteratorDadosList* it = cat->GetIteratorClassificacao(c.Prefixo);
        ASSERT_NE(it, nullptr);
        std::vector<int> cods;
        for (it->First(); !it->Eof(); it->Next()) cods.push_back(it->Atual()->AsInteger("BDCODVER"));
        EXPECT_EQ(cods, c.Codigos);
    }
    EXPECT_EQ(cat->GetIteratorClassificacao("1.001.2.3.004"), nullptr);
    // The first pay item of a code answers.
    TJSONDB* v = cat->FindVerba(10);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->AsString("BDDESCVER"), "primeira");
    EXPECT_EQ(cat->FindVerba(99), nullptr);
    EXPECT_EQ(cat->FindVerba(20)->AsString("BDCLAVER"), "1.001.3.1.002");
    EXPECT_EQ(json::parse(cat->ToString()).size(), 6u);

    // The debug lists go to the debug folder, keys one per line.
    std::ifstream f(pasta / "CacheListasVerbas_Cod.txt");
    std::stringstream cod;
    cod << f.rdbuf();
    EXPECT_EQ(cod.str(), "10\n20\n30\n");
    EXPECT_TRUE(std::filesystem::exists(pasta / "CacheListasVerbas_Class.txt"));
    std::filesystem::remove_all(pasta);
}

class VerbasMGRJSTest : public DbTest {};

TEST_F(VerbasMGRJSTest, CatalogueOfAMonthAsJSONRows) {
    test::Script({"delete from KRH_BASE_TVERBAS",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDCLAVER, BDORDEMVER, BDINATIVAVER, "
                  "BDSITMATVER, BDTIPOVER) values (1, 'SAL', 'Salário', '1.001.1.1.001', 5, 'TRUE', 'FALSE', 1)",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (2, 'INSS', '2.001.1.1.001')"});
    uVerbasDBMgrJS::TVerbasMGR mgr(nullptr);
    mgr.SelectAllVerbas(202403);
    EXPECT_EQ(mgr.GetCommandText(), "select * from SP_KRHF_GETVERBAS(202403)");
    ASSERT_EQ(mgr.RecordCount(), 2);
    EXPECT_EQ(mgr.GetCODVER(), 1);
    EXPECT_EQ(mgr.GetAPEVER(), "SAL");
    EXPECT_EQ(mgr.GetDESCVER(), "Salário");
    EXPECT_EQ(mgr.GetCLAVER(), "1.001.1.1.001");
    EXPECT_EQ(mgr.GetORDEMVER(), 5);
    EXPECT_EQ(mgr.GetTIPOVER(), 1);
    EXPECT_EQ(mgr.GetINATIVAVER(), "TRUE");
    EXPECT_TRUE(mgr.GetINATIVAVER_Bool());
    EXPECT_FALSE(mgr.GetSITMATVER_Bool());
    mgr.Next();
    EXPECT_EQ(mgr.GetCODVER(), 2);
    EXPECT_FALSE(mgr.GetINATIVAVER_Bool());
    EXPECT_EQ(mgr.ClassName(), "TVerbasMGR");
}
