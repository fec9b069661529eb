// A payroll month stored in both forms, whole and split by service taker, as a database written
// before the form check may hold it, is paid once, in its whole form, and the run names it as a
// warning. Beside the bank fixture: Helena's March 2024 stored whole (net 3,825.00: salary
// 4,500.00 less INSS 450.00 and IRRF 225.00) and again split between two takers (3,000.00 +
// 1,500.00), and Heitor's complementary payroll of March paid on 20 April stored the same two ways
// (net 1,000.00: 1,100.00 less INSS 100.00; 660.00 + 440.00 split).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "bank/uExportacaoCNAB240Itau.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/DuasFormas.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

constexpr int kHelena = 20, kHeitor = 21;

std::vector<std::string> DadosDuasFormas() {
    std::vector<std::string> s;
    for (const auto& [col, nome] : {std::pair<int, const char*>{kHelena, "Helena Duas Formas"}, {kHeitor, "Heitor Duas Formas"}}) {
        s.push_back(ColBanco(1, col, nome, "714.602.380-01"));
        s.push_back(ContaBanco(1, col, 1, 10, "4242", "4", 1));
    }
    const std::string h = "1, " + IntToStr(kHelena), c = "1, " + IntToStr(kHeitor);
    // Helena's normal payroll: whole, then by taker.
    s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN, BDBINSSFN, "
                "BDINSSFN, BDBIRRFFN, BDIRRFFN) values (" + h + ", 202403, '2024-04-05', 4500, 4500, 450, 4050, 225)");
    for (const auto& [cod, ref, val] : {std::tuple<int, const char*, const char*>{100, "30", "4500"},
                                        {200, "10", "450"}, {201, "5", "225"}})
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
                    h + ", 202403, " + IntToStr(cod) + ", " + ref + ", " + val + ")");
    for (const auto& [ordem, sal, inss, ir] : {std::tuple<int, const char*, const char*, const char*>{1, "3000", "300", "150"},
                                               {2, "1500", "150", "75"}}) {
        const std::string o = IntToStr(ordem);
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, "
                    "BDSALBASEFT, BDBINSSFT, BDINSSFT, BDIRRFFT) values (" + h + ", 202403, " + o + ", '2024-04-05', 4500, " +
                    sal + ", " + inss + ", " + ir + ")");
        for (const auto& [cod, val] : {std::pair<int, const char*>{100, sal}, {200, inss}, {201, ir}})
            s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
                        "BDVALVFT) values (" + h + ", 202403, " + o + ", " + IntToStr(cod) + ", 0, " + val + ")");
    }
    // Heitor's complementary payroll paid on 20 April: whole, then by taker.
    s.push_back("insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDSALBASEFC, BDBINSSFC, "
                "BDINSSFC) values (" + c + ", 202403, '2024-04-20', 4500, 1100, 100)");
    for (const auto& [cod, val] : {std::pair<int, const char*>{100, "1100"}, {200, "100"}})
        s.push_back("insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFVFC, BDVALVFC) "
                    "values (" + c + ", 202403, '2024-04-20', " + IntToStr(cod) + ", 0, " + val + ")");
    for (const auto& [ordem, sal, inss] : {std::tuple<int, const char*, const char*>{1, "660", "60"}, {2, "440", "40"}}) {
        const std::string o = IntToStr(ordem);
        s.push_back("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDSALBASEFC, "
                    "BDBINSSFC, BDINSSFC) values (" + c + ", 202403, " + o + ", '2024-04-20', 4500, " + sal + ", " + inss +
                    ")");
        for (const auto& [cod, val] : {std::pair<int, const char*>{100, sal}, {200, inss}})
            s.push_back("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                        "BDCODVER, BDREFVFC, BDVALVFC) values (" + c + ", 202403, " + o + ", '2024-04-20', " +
                        IntToStr(cod) + ", 0, " + val + ")");
    }
    return s;
}

// The detail records of one segment.
std::vector<std::string> Segmentos(const std::vector<std::string>& prLinhas, char prSegmento) {
    std::vector<std::string> r;
    for (const std::string& l : prLinhas)
        if (l.size() > 13 && l[7] == '3' && l[13] == prSegmento) r.push_back(l);
    return r;
}

const char* const kAvisoHelena =
    "Colaborador 20 - Helena Duas Formas da empresa 1: a folha normal de 03/2024 está gravada inteira e também por "
    "tomador de serviço; foi considerada só a gravação inteira. Exclua uma das duas formas e calcule o mês de novo.";
const char* const kAvisoHeitor =
    "Colaborador 21 - Heitor Duas Formas da empresa 1: a folha complementar de 03/2024 paga em 20/04/2024 está gravada "
    "inteira e também por tomador de serviço; foi considerada só a gravação inteira. Exclua uma das duas formas e "
    "calcule o mês de novo.";

}  // namespace

class MesDuasFormasBancoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptDuasFormas(DadosDuasFormas());
    }
    std::string Pasta = PastaBanco("duas_formas");
};

// The payment file and the payslip file of kinds 1 and 0 (and 7 for the complement): one segment
// A of the whole form's net, one receipt with the whole form's items, and the run's warning.
TEST_F(MesDuasFormasBancoTest, AMonthInBothFormsIsPaidOnceWholeAndNamed) {
    struct Caso {
        const char* Nome;
        int Tipo;
        bool Holerite;
        int Col;
        const char* Liquido;     // segment A's amount, and segment D's net
        const char* Proventos;   // segment D's earnings and deductions (payslip file)
        const char* Descontos;
        const char* Aviso;
    };
    const std::vector<Caso> casos = {
        {"CNAB 240, folha", 1, false, kHelena, "000000000382500", "", "", kAvisoHelena},
        {"CNAB 240, todos os tipos", 0, false, kHelena, "000000000382500", "", "", kAvisoHelena},
        {"holerite Itaú, folha", 1, true, kHelena, "000000000382500", "000000000450000", "000000000067500", kAvisoHelena},
        {"holerite Itaú, todos os tipos", 0, true, kHelena, "000000000382500", "000000000450000", "000000000067500",
         kAvisoHelena},
        {"CNAB 240, complementar", 7, false, kHeitor, "000000000100000", "", "", kAvisoHeitor},
        {"CNAB 240, todos os tipos, complementar", 0, false, kHeitor, "000000000100000", "", "", kAvisoHeitor},
        {"holerite Itaú, complementar", 7, true, kHeitor, "000000000100000", "000000000110000", "000000000010000",
         kAvisoHeitor},
    };
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    // Each case on its own: a failed one does not stop the others.
    const auto confere = [&](const Caso& c) {
        TInconsistencias_QEV avisos;
        std::unique_ptr<TExportacaoCNAB240Itau> e;
        if (c.Holerite) e = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(Pasta);
        else e = NovoExportadorBanco<TExportacaoCNAB240Itau>(Pasta);
        e->FTipoCalculo = c.Tipo;
        e->FColaboradores = {c.Col};
        e->FInconsistencia = &avisos;
        ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
        EXPECT_EQ(e->MensagemFinal(), "Exportação finalizada com sucesso!");
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        if (!yml.empty()) { EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(conteudo), std::vector<std::string>{}); }
        const auto linhas = LinhasBanco(conteudo);
        const auto a = Segmentos(linhas, 'A');
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].substr(119, 15), c.Liquido);
        if (c.Holerite) {
            const auto d = Segmentos(linhas, 'D');
            ASSERT_EQ(d.size(), 1u);
            EXPECT_EQ(d[0].substr(135, 15), c.Proventos);
            EXPECT_EQ(d[0].substr(150, 15), c.Descontos);
            EXPECT_EQ(d[0].substr(165, 15), c.Liquido);
            // one segment E of earnings and one of deductions, with the whole form's items once
            EXPECT_EQ(Segmentos(linhas, 'E').size(), 2u);
        }
        ASSERT_EQ(avisos.Count(), 1);
        EXPECT_EQ(avisos.CountAtencao(), 1);
        EXPECT_EQ(avisos.Item(0).Mensagem, c.Aviso);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        confere(c);
    }
    // A run of other employees names nobody.
    TInconsistencias_QEV avisos;
    auto e = NovoExportadorBanco<TExportacaoCNAB240Itau>(Pasta);
    e->FTipoCalculo = 0;
    e->FColaboradores = {1, 2};
    e->FInconsistencia = &avisos;
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(avisos.Count(), 0);
}
