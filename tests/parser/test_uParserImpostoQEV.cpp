// The tax-formula parser: its GPS object and payroll kind, the INSS, IRRF and family-allowance
// calculations on tables given here (every expected amount is worked out beside its case), the
// legal tables read by competence from the database, and the tax names over a loaded month (the
// salary with a raise on the 15th, the bases of calculated pay items with mixed incidences, family
// allowance, dependants born after the month).
#include <gtest/gtest.h>

#include "calc/uVerbasCalc.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/ParserRHFixture.h"
#include "parser/uCalculoGPSQEV.h"
#include "parser/uParserImpostoQEV.h"
#include "parser/uTabelasImpostos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class TCalcGpsTeste : public TCALCGPS_OBJ {
public:
    using TCALCGPS_OBJ::TCALCGPS_OBJ;
    bool CalculaCol() override { return false; }
};

class TParserGps : public TParserImpostoQEV {
public:
    using TParserImpostoQEV::TParserImpostoQEV;
    int Criados = 0;
    TCALCGPS_OBJ* CriaObjCalcGps(TComponent* AOwner) override {
        ++Criados;
        return new TCalcGpsTeste(AOwner);
    }
};

// An amount written with a decimal point, exactly.
Currency M(const char* v) {
    const std::string t(v);
    const bool neg = !t.empty() && t[0] == '-';
    const std::string u = neg ? t.substr(1) : t;
    const size_t p = u.find('.');
    std::string frac = p == std::string::npos ? "" : u.substr(p + 1);
    frac.resize(4, '0');
    const int64_t raw = std::stoll(u.substr(0, p)) * Currency::Scale + std::stoll(frac);
    return Currency::FromRaw(neg ? -raw : raw);
}

// Bands 1.000,00 at 7,5 %, 2.000,00 at 9 %, 3.000,00 at 12 %, 4.000,00 at 14 % (the ceiling): the
// full contribution is 75 + 90 + 120 + 140 = 425,00.
TTabelaINSS TabelaINSSTeste() {
    TTabelaINSS t;
    t.Faixas = {{Currency(1000), Currency(7.5)}, {Currency(2000), Currency(9)}, {Currency(3000), Currency(12)},
                {Currency(4000), Currency(14)}};
    return t;
}

// Exempt up to 2.000,00; 7,5 % up to 3.000,00 less 150,00; 15 % up to 4.000,00 less 375,00; 27,5 %
// above less 875,00. 200,00 per dependant, simplified discount 500,00, minimum withholding 10,00.
TTabelaIRRF TabelaIRRFTeste() {
    TTabelaIRRF t;
    t.DescontoMinimo = Currency(10);
    t.DeducaoDependente = Currency(200);
    t.DescontoSimplificado = Currency(500);
    t.Faixas = {{Currency(2000), Currency(), Currency()},
                {Currency(3000), Currency(7.5), Currency(150)},
                {Currency(4000), Currency(15), Currency(375)},
                {Currency(), Currency(27.5), Currency(875)}};
    return t;
}

}  // namespace

TEST(ParserImpostoQEV, EstadoInicialETipoDaFolha) {
    TParserImpostoQEV p(nullptr);
    EXPECT_EQ(p.FTipoFolha, tcalcTodos);
    p.SetTipoFolha(tcalcComplemento13);
    EXPECT_EQ(int(p.FTipoFolha), 5);   // the payroll kind code BDCODCTP
    EXPECT_EQ(p.Inconsistencia_QEV(), nullptr);
    ASSERT_NE(p.FDaoCalculaFormula, nullptr);
    EXPECT_EQ(p.FDaoCalculaFormula->Owner(), &p);
    TInconsistencias_QEV lista(nullptr);
    p.SetInconsistencia_QEV(&lista);
    EXPECT_EQ(p.Inconsistencia_QEV(), &lista);
    EXPECT_EQ(p.Execute("arred(2 / 3, 2)", 1, "202402", "", "", 0, "", nullptr).AsString(), "0,67");
}

TEST(ParserImpostoQEV, ObjetoGpsVemDoMetodoVirtualUmaVez) {
    TParserGps p(nullptr);
    EXPECT_EQ(p.FCalculoGps, nullptr);
    TCALCGPS_OBJ* g = p.CalculoGps();
    EXPECT_EQ(p.CalculoGps(), g);
    EXPECT_EQ(p.Criados, 1);
    EXPECT_EQ(g->Owner(), &p);
    EXPECT_FALSE(g->CalculaCol());
    EXPECT_TRUE(g->CalculaAut());
    // The base calculation does not pretend: without payroll results it raises.
    EXPECT_THROW(g->ExecutaCalcGps(true, true), Exception);
}

TEST(ImpostosCalculo, INSSAtEachBorderCeilingKindAndWithheldElsewhere) {
    const TTabelaINSS t = TabelaINSSTeste();
    EXPECT_EQ(t.Teto(), Currency(4000));
    struct Caso {
        const char* Base;
        TTypeCalcINSS Tipo;
        const char* Perc;
        const char* BaseOutros;
        const char* ValorOutros;
        const char* Esperado;
    } casos[] = {
        // progressive, at and one cent above each border
        {"1000.00", tciNormal, "0", "0", "0", "75.00"},      // 1.000 x 7,5 %
        {"1000.01", tciNormal, "0", "0", "0", "75.00"},      // 75 + 0,01 x 9 % = 75,0009
        {"2000.00", tciNormal, "0", "0", "0", "165.00"},     // 75 + 90
        {"2000.01", tciNormal, "0", "0", "0", "165.00"},     // 165 + 0,0012
        {"2500.00", tciNormal, "0", "0", "0", "225.00"},     // 165 + 500 x 12 %
        {"3000.00", tciNormal, "0", "0", "0", "285.00"},     // 165 + 120
        {"3000.01", tciNormal, "0", "0", "0", "285.00"},     // 285 + 0,0014
        {"3333.33", tciNormal, "0", "0", "0", "331.67"},     // 285 + 333,33 x 14 % = 331,6662
        {"4000.00", tciNormal, "0", "0", "0", "425.00"},     // the ceiling: 285 + 140
        {"4000.01", tciNormal, "0", "0", "0", "425.00"},     // capped
        {"9000.00", tciNormal, "0", "0", "0", "425.00"},
        {"0", tciNormal, "0", "0", "0", "0"},
        {"-100.00", tciNormal, "0", "0", "0", "0"},
        // the rate of the band reached, on the whole base
        {"1000.00", tciUltimaFaixa, "0", "0", "0", "75.00"},     // 1.000 x 7,5 %
        {"1000.01", tciUltimaFaixa, "0", "0", "0", "90.00"},     // 1.000,01 x 9 % = 90,0009
        {"2500.00", tciUltimaFaixa, "0", "0", "0", "300.00"},    // 2.500 x 12 %
        {"5000.00", tciUltimaFaixa, "0", "0", "0", "560.00"},    // 4.000 x 14 %
        // a fixed percentage, alone and added to each band method
        {"2500.00", tciPercFixo, "11", "0", "0", "275.00"},            // 2.500 x 11 %
        {"5000.00", tciPercFixo, "11", "0", "0", "440.00"},            // 4.000 x 11 %
        {"2500.00", tciUltimaFaixaPercFixo, "11", "0", "0", "575.00"}, // 2.500 x (12 + 11) %
        {"2500.00", tciNormalFaixaPercFixo, "11", "0", "0", "500.00"}, // 225 + 275
        // withheld elsewhere in the month counts toward the ceiling
        {"1500.00", tciNormal, "0", "2000.00", "165.00", "190.00"},   // on 3.500: 285 + 70 = 355, less 165
        {"1000.00", tciNormal, "0", "3500.00", "355.00", "70.00"},    // on 4.500 capped: 425 - 355
        {"1500.00", tciNormal, "0", "4000.00", "425.00", "0"},        // ceiling reached elsewhere
        {"1000.00", tciNormal, "0", "5000.00", "500.00", "0"},        // never below 0
        {"1500.00", tciPercFixo, "11", "2000.00", "220.00", "165.00"},  // 3.500 x 11 % = 385, less 220
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Base) + " kind " + IntToStr(int(c.Tipo)) + " elsewhere " + c.BaseOutros);
        EXPECT_EQ(CalculaINSS(t, M(c.Base), c.Tipo, M(c.Perc), M(c.BaseOutros), M(c.ValorOutros)), M(c.Esperado));
    }
}

TEST(ImpostosCalculo, IRRFBandsDeductionsSimplifiedDiscountMinimumAndReduction) {
    const TTabelaIRRF t = TabelaIRRFTeste();
    struct Caso {
        const char* Rendimento;
        const char* INSS;
        const char* Pensao;
        int Dependentes;
        const char* Esperado;
        bool Simplificado;
    } casos[] = {
        {"2400.00", "200.00", "0", 0, "0", true},        // simplified: 1.900 exempt
        {"3000.00", "300.00", "0", 0, "37.50", true},    // simplified: 2.500 x 7,5 % - 150
        {"4500.00", "600.00", "0", 0, "210.00", false},  // 3.900 x 15 % - 375
        {"6000.00", "700.00", "0", 0, "582.50", false},  // 5.300 x 27,5 % - 875
        {"6000.00", "700.00", "0", 2, "472.50", false},  // 6.000 - 700 - 400 = 4.900: 1.347,50 - 875
        {"6000.00", "700.00", "1000.00", 0, "307.50", false},  // 4.300 x 27,5 % - 875
        // the simplified discount winning (legal 250 + 200 = 450) and losing (350 + 200 = 550)
        {"3500.00", "250.00", "0", 1, "75.00", true},    // 3.000 x 7,5 % - 150 (legal: 82,50)
        {"3500.00", "350.00", "0", 1, "71.25", false},   // 2.950 x 7,5 % - 150
        // below and at the minimum withholding
        {"2600.00", "50.00", "0", 0, "0", true},         // 2.100 x 7,5 % - 150 = 7,50 < 10
        {"2634.00", "50.00", "0", 0, "10.05", true},     // 2.134 x 7,5 % - 150 = 10,05
        {"0", "0", "0", 0, "0", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Rendimento) + " inss " + c.INSS + " alimony " + c.Pensao + " dependants " +
                     IntToStr(c.Dependentes));
        const TIRRFCalculado r = CalculaIRRF(t, M(c.Rendimento), M(c.INSS), M(c.Pensao), c.Dependentes);
        EXPECT_EQ(r.Imposto, M(c.Esperado));
        EXPECT_EQ(r.Simplificado, c.Simplificado);
    }
    // A version with the monthly reduction: up to 5.000,00 at most 312,89; up to 7.350,00,
    // 978,62 - 0,133145 x income.
    TTabelaIRRF r = t;
    r.LimiteReducao = Currency(5000);
    r.ReducaoMaxima = M("312.89");
    r.LimiteFimReducao = Currency(7350);
    r.ReducaoConstante = M("978.62");
    r.ReducaoFator = 0.133145;
    // 4.000: 3.500 x 15 % - 375 = 150, reduced to 0
    EXPECT_EQ(CalculaIRRF(r, Currency(4000), Currency(), Currency(), 0).Imposto, Currency());
    // 6.000: 582,50 - (978,62 - 798,87) = 402,75
    const TIRRFCalculado seis = CalculaIRRF(r, Currency(6000), Currency(700), Currency(), 0);
    EXPECT_EQ(seis.Reducao, M("179.75"));
    EXPECT_EQ(seis.Imposto, M("402.75"));
    // 8.000: no reduction: 7.300 x 27,5 % - 875 = 1.132,50
    EXPECT_EQ(CalculaIRRF(r, Currency(8000), Currency(700), Currency(), 0).Imposto, M("1132.50"));
}

TEST(ImpostosCalculo, FamilyAllowanceCeilingAndDays) {
    TSalarioFamilia t;
    t.Cota = Currency(60);
    t.Limite = Currency(1800);
    struct Caso {
        const char* Remuneracao;
        int Filhos, Dias;
        const char* Esperado;
    } casos[] = {
        {"1800.00", 2, 30, "120.00"},  // at the ceiling: 2 x 60
        {"1800.01", 2, 30, "0"},       // over it
        {"1500.00", 2, 15, "60.00"},   // admitted on the 16th: 120 x 15 / 30
        {"1500.00", 1, 10, "20.00"},   // 60 x 10 / 30
        {"1500.00", 1, 7, "14.00"},    // 60 x 7 / 30
        {"1500.00", 0, 30, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Remuneracao);
        EXPECT_EQ(CalculaSalarioFamilia(t, M(c.Remuneracao), c.Filhos, c.Dias), M(c.Esperado));
    }
}

// ---------------------------------------------------------------- through the database

namespace {

// A tax parser whose employee had 2.000,00 of base and 165,00 of INSS withheld elsewhere.
class TParserOutrosVinculos : public TParserImpostoQEV {
public:
    using TParserImpostoQEV::TParserImpostoQEV;
    Currency BaseINSSOutros() override { return Currency(2000); }
    Currency ValorINSSOutros() override { return Currency(165); }
};

Variant Avalia(TParserImpostoQEV& p, const std::string& prFormula, int prRef, int prEmp = 1) {
    return p.Execute(prFormula, prEmp, IntToStr(prRef), "", "", 0, "", nullptr);
}

// A pay item of type prTipo (0 earning, 1 deduction, 2 informative) in force from 01/2020 with its
// incidences on INSS, income tax, FGTS and family allowance.
void VerbaComIncidencias(std::vector<std::string>& s, int prCod, int prTipo, int prINSS, int prIR, int prFGTS,
                         int prSF) {
    const std::string c = IntToStr(prCod);
    s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (" + c + ", '1.001.0.0." + c +
                "', 'Verba " + c + "')");
    s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, "
                "BDFGTSVER, BDBASESFVER) values (" + c + ", 202001, " + IntToStr(prTipo) + ", " + IntToStr(prINSS) +
                ", " + IntToStr(prIR) + ", " + IntToStr(prFGTS) + ", " + IntToStr(prSF) + ")");
}

std::string FaixaINSS(int prCod, int prRef, int prOrdem, const char* prLimite, const char* prAliq) {
    return "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS) values (" +
           IntToStr(prCod) + ", " + IntToStr(prRef) + ", " + IntToStr(prOrdem) + ", " + prLimite + ", " + prAliq + ")";
}

}  // namespace

class ImpostosTest : public ParserRHFixture {
protected:
    std::vector<std::string> TabelasExtras() const override {
        return {"KRHF_TABELAS_TINSSFAIXAS", "KRHF_TABELAS_TIRFAIXAS", "KRHF_TABELAS_TIRDADOS", "KRHF_TABELAS_TSALMIN",
                "KRHF_TABELAS_TSALFAM",     "KRHF_TABELAS_TFGTS",     "KRHF_BASE_TEMPVINC",    "KRH_EMP_TCOLCON_CALCDIA",
                "KRHF_EMP_TCOL_CALC",       "KRH_EMP_TDEP",           "KRH_EMP_TDEP_REF",      "KRH_BASE_TVERBAS_REF",
                "KRH_BASE_TVERBAS"};
    }
    // Company 1 uses INSS table 7 and IRRF table 3 from 2023 on. INSS version 202401 has the bands
    // of TabelaINSSTeste; version 202405 1.100 / 2.200 / 3.300 / 4.400 at the same rates. IRRF
    // version 202401 is TabelaIRRFTeste. Minimum wage 1.412,00 from 202401 and 1.518,00 from
    // 202501; FGTS 8 % (apprentices 2 %); family allowance 62,04 per child up to 1.819,26.
    void Tabelas() {
        std::vector<std::string> s = EmpresaRH();
        s.push_back("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) values (1, 202301, 7, 3)");
        const char* const kAliq[] = {"7.5", "9", "12", "14"};
        const char* const k2401[] = {"1000", "2000", "3000", "4000"};
        const char* const k2405[] = {"1100", "2200", "3300", "4400"};
        for (int f = 0; f < 4; ++f) {
            s.push_back(FaixaINSS(7, 202401, f + 1, k2401[f], kAliq[f]));
            s.push_back(FaixaINSS(7, 202405, f + 1, k2405[f], kAliq[f]));
            // another table nobody links: not read for company 1
            s.push_back(FaixaINSS(8, 202401, f + 1, k2405[f], "20"));
        }
        s.insert(s.end(),
                 {"insert into KRHF_TABELAS_TIRDADOS (BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR, BDDEDDEPIR, "
                  "BDDESCSIMPIR) values (3, 1, 202401, 0, 10, 200, 500)",
                  // a version of another kind of calculation is not the monthly withholding's
                  "insert into KRHF_TABELAS_TIRDADOS (BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR, BDDEDDEPIR, "
                  "BDDESCSIMPIR) values (3, 2, 202402, 1, 0, 0, 0)",
                  "insert into KRHF_TABELAS_TIRFAIXAS values (3, 1, 1, 2000, 0, 0)",
                  "insert into KRHF_TABELAS_TIRFAIXAS values (3, 1, 2, 3000, 7.5, 150)",
                  "insert into KRHF_TABELAS_TIRFAIXAS values (3, 1, 3, 4000, 15, 375)",
                  "insert into KRHF_TABELAS_TIRFAIXAS values (3, 1, 4, null, 27.5, 875)",
                  "insert into KRHF_TABELAS_TSALMIN (BDREFSM, BDSALMIN) values (202401, 1412)",
                  "insert into KRHF_TABELAS_TSALMIN (BDREFSM, BDSALMIN) values (202501, 1518)",
                  "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (190001, 8, 2)",
                  "insert into KRHF_TABELAS_TSALFAM (BDREFSF, BDVALORSF, BDLIMITESF) values (202401, 62.04, 1819.26)"});
        Script(s);
    }
    static std::string Salario(int prCol, const char* prData, const char* prValor, const char* prEfeito = nullptr) {
        return "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values "
               "(1, " + IntToStr(prCol) + ", '" + prData + "', " + (prEfeito ? "'" + std::string(prEfeito) + "'" : "null") +
               ", " + prValor + ")";
    }
    static std::vector<std::string> Dependente(int prCol, int prDep, const char* prNasc) {
        return {"insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, " + IntToStr(prCol) + ", " +
                    IntToStr(prDep) + ")",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDATANASCDPN, BDPARENESCODPN, "
                "BDSALFAMDPN, BDDEPIRDPN) values (1, " + IntToStr(prCol) + ", " + IntToStr(prDep) + ", 190001, '" +
                    prNasc + "', 0, 'TRUE', 'TRUE')"};
    }
};

// Tables change by competence: April reads the 202401 bands, May the 202405 ones; before the first
// version, and for a company without links, the calculation refuses with the reason.
TEST_F(ImpostosTest, LegalTablesInForceByCompetence) {
    Tabelas();
    TComponent dono;
    TParserImpostoQEV p(&dono);
    struct Caso {
        const char* Formula;
        int Ref;
        const char* Esperado;
    } casos[] = {
        {"inss(2500)", 202404, "225.00"},   // 75 + 90 + 500 x 12 %
        {"inss(2500)", 202405, "217.50"},   // 82,50 + 99 + 300 x 12 %
        {"tetoinss", 202404, "4000.00"},
        {"tetoinss", 202405, "4400.00"},
        {"inss(2500, 2, 11)", 202405, "275.00"},   // fixed 11 %
        {"irrf(6000, 700)", 202404, "582.50"},     // 5.300 x 27,5 % - 875
        {"irrf(6000, 700, 0, 2)", 202406, "472.50"},
        {"irrf(2600, 50)", 202404, "0"},           // 7,50: below the minimum
        {"fgts(1234.56)", 202404, "98.76"},        // 8 % = 98,7648
        {"aliqfgts", 202404, "8"},
        {"salariominimo", 202412, "1412.00"},
        {"salariominimo", 202501, "1518.00"},
        {"salariominimo(202402)", 202501, "1412.00"},
        {"salariominimo", 202312, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Formula) + " " + IntToStr(c.Ref));
        EXPECT_EQ(Avalia(p, c.Formula, c.Ref).AsCurrency(), M(c.Esperado));
    }
    // What the person had withheld elsewhere counts toward the ceiling: 355 on 3.500, less 165.
    TParserOutrosVinculos outros(&dono);
    EXPECT_EQ(Avalia(outros, "inss(1500)", 202404).AsCurrency(), Currency(190));
    // No version yet, no link, an unknown kind: the reason, at the name.
    const struct {
        const char* Formula;
        int Ref, Emp;
        const char* Mensagem;
    } erros[] = {
        {"inss(1000)", 202312, 1, "inss: Tabela de INSS não cadastrada para a empresa 1 na competência 12/2023."},
        {"irrf(5000)", 202405, 2, "irrf: Tabela de IRRF não cadastrada para a empresa 2 na competência 05/2024."},
        {"inss(1000, 5)", 202404, 1, "inss: Tipo de cálculo do INSS inválido: 5."},
        {"salario", 202404, 1, "salario: A função salario precisa de um colaborador em cálculo."},
    };
    for (const auto& e : erros) {
        SCOPED_TRACE(e.Formula);
        try {
            Avalia(p, e.Formula, e.Ref, e.Emp);
            ADD_FAILURE() << "no error";
        } catch (const EParserError& x) {
            EXPECT_NE(x.Message.find(e.Mensagem), std::string::npos) << x.Message;
        }
    }
}

// A raise on 15/03/2024 (3.000,00 to 3.300,00, 220 monthly hours); an admission on 11/03/2024 at
// 2.200,00; a raise written on 20/03 that takes effect on 01/03; a salary written after the month;
// a raise dated 01/03 to take effect on 10/03 overtaken by one dated 05/03 taking effect at once.
TEST_F(ImpostosTest, SalaryNamesInAMonthWithARaise) {
    Tabelas();
    Script({ColaboradorRH(1, "10/01/2020"), ColaboradorRH(2, "03/11/2024"), ColaboradorRH(3, "10/01/2020"),
            ColaboradorRH(4, "10/01/2020"), Salario(4, "2020-10-01", "3000"),
            Salario(4, "2024-03-01", "3050", "2024-03-10"), Salario(4, "2024-03-05", "3100", "2024-03-05"),
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL) values (1, 1, 202001, 220)",
            Salario(1, "2020-10-01", "3000"), Salario(1, "2024-03-15", "3300"), Salario(1, "2024-04-10", "9999"),
            Salario(2, "2024-03-11", "2200"), Salario(3, "2020-10-01", "3000"),
            Salario(3, "2024-03-20", "3500", "2024-03-01")});
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    struct Caso {
        int Col;
        const char* Formula;
        const char* Esperado;
    } casos[] = {
        {1, "salario", "3300.00"},         // the salary in force as the context loads it
        {1, "salariohora", "15.00"},       // 3.300 / 220
        {1, "salariodia(1)", "3000.00"},
        {1, "salariodia(14)", "3000.00"},
        {1, "salariodia(15)", "3300.00"},
        {1, "salariodia(31)", "3300.00"},
        {1, "salariomes", "3160.00"},      // (14 x 3.000 + 16 x 3.300) / 30
        {2, "salariodia(10)", "0"},        // before the admission
        {2, "salariodia(11)", "2200.00"},
        {2, "salariomes", "1540.00"},      // 2.200 x 21 / 30: 11/03 to 31/03
        {3, "salariodia(1)", "3500.00"},   // in force from its effect date
        {3, "salariomes", "3500.00"},
        {4, "salariodia(4)", "3000.00"},
        {4, "salariodia(5)", "3100.00"},
        {4, "salariodia(12)", "3100.00"},   // the later date's salary, not the earlier date's later effect
        {4, "salario", "3100.00"},
        {4, "salariomes", "3086.67"},       // (4 x 3.000 + 26 x 3.100) / 30
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Formula) + " of " + IntToStr(c.Col));
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(c.Col)}));
        EXPECT_EQ(AvaliaRH(*k.Parser, c.Formula).AsCurrency(), M(c.Esperado));
    }
    EXPECT_THROW(AvaliaRH(*k.Parser, "salariodia(32)"), EParserError);
    // Employee 3 has no monthly hours: no hourly wage without them.
    ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(3)}));
    EXPECT_THROW(AvaliaRH(*k.Parser, "salariohora"), EParserError);
}

// The salary rows the month loads are, in the same order, those of their definition: for each
// contract, the rows written and taking effect by the month's last day whose date is not before the
// latest date of a row taking effect by its first day. Histories: a raise in the month and one written
// after it; an admission in the month; a raise written in the month that takes effect on the
// first day; two rows of one date; a row taking effect after the month; only rows after the
// month; ten yearly raises; a raise dated in the month taking effect in the month before; a change
// still to take effect overtaken by a later date (in April only the later date's row is in force).
// Several months and an employee filter.
TEST_F(ImpostosTest, SalaryRowsOfTheMonthAreThoseOfTheirDefinition) {
    std::vector<std::string> s;
    for (int c = 11; c <= 19; ++c) s.push_back(ColaboradorRH(c, "01/05/2015"));
    const std::vector<std::string> salarios = {
        Salario(11, "2020-10-01", "3000"), Salario(11, "2024-03-15", "3300"), Salario(11, "2024-04-10", "9999"),
        Salario(12, "2024-03-11", "2200"),
        Salario(13, "2020-10-01", "3000"), Salario(13, "2024-03-20", "3500", "2024-03-01"),
        Salario(14, "2023-05-01", "4000"), Salario(14, "2023-05-01", "4100"), Salario(14, "2024-03-31", "4200"),
        Salario(15, "2022-01-01", "5000"), Salario(15, "2024-02-20", "5500", "2024-04-01"),
        Salario(16, "2024-05-01", "1600"),
        Salario(18, "2023-01-01", "1800"), Salario(18, "2024-03-05", "1900", "2024-02-01"),
        Salario(19, "2020-01-01", "1000"), Salario(19, "2024-03-01", "1050", "2024-03-10"),
        Salario(19, "2024-03-05", "1100", "2024-03-05")};
    s.insert(s.end(), salarios.begin(), salarios.end());
    for (int a = 2015; a <= 2024; ++a)
        s.push_back(Salario(17, (IntToStr(a) + "-01-01").c_str(), IntToStr(1700 + a - 2015).c_str()));
    Script(s);
    const auto Linhas = [](const std::string& prSQL) {
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        std::vector<std::string> r;
        for (; !q->Eof(); q->Next())
            r.push_back(q->FN("BDCODCOL").AsString() + " " + q->FN("BDDATAEFEITO").AsString() + " " +
                        q->FN("BDDATACOL").AsString() + " " + q->FN("BDSEQCALCDIA").AsString() + " " +
                        q->FN("BDSALBASECOL").AsString());
        return r;
    };
    const struct {
        int Ref;
        const char* Col;
        const char* Pri;
        const char* Ult;
    } casos[] = {{202403, "", "03/01/2024", "03/31/2024"},
                 {202403, "BDCODCOL between 12 and 14", "03/01/2024", "03/31/2024"},
                 {202402, "", "02/01/2024", "02/29/2024"},
                 {202404, "", "04/01/2024", "04/30/2024"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + " " + c.Col);
        const std::string pri = std::string("'") + c.Pri + "'", ult = std::string("'") + c.Ult + "'";
        const std::string wCol = *c.Col ? std::string(" and ") + c.Col : std::string();
        const std::string definicao =
            "select S.BDCODEMP, S.BDCODCOL, coalesce(S.BDDATAEFEITO, S.BDDATACOL) BDDATAEFEITO, S.BDDATACOL, "
            "S.BDSEQCALCDIA, S.BDSALBASECOL from KRH_EMP_TCOLCON_CALCDIA S where S.BDDATACOL <= " + ult +
            " and coalesce(S.BDDATAEFEITO, S.BDDATACOL) <= " + ult +
            " and S.BDDATACOL >= coalesce((select max(X.BDDATACOL) from KRH_EMP_TCOLCON_CALCDIA X where "
            "X.BDCODEMP = S.BDCODEMP and X.BDCODCOL = S.BDCODCOL and X.BDDATACOL <= " + ult +
            " and coalesce(X.BDDATAEFEITO, X.BDDATACOL) <= " + pri + "), S.BDDATACOL) and S.BDCODEMP = 1" +
            StrTran(wCol, "BDCODCOL", "S.BDCODCOL") + " order by S.BDCODEMP, S.BDCODCOL, S.BDDATACOL, 3, S.BDSEQCALCDIA";
        const std::vector<std::string> esperado = Linhas(definicao);
        EXPECT_EQ(Linhas(TRHCOLAB_CONTR::GetSQLSalariosMes("BDCODEMP = 1", c.Col, c.Ref)), esperado);
        EXPECT_GE(esperado.size(), 5u);
    }
}

// Calculated pay items of every kind and incidence; the catalogue's attributes are those in force
// at the competence.
TEST_F(ImpostosTest, BasesOfTheCalculatedPayItemsByIncidence) {
    Tabelas();
    std::vector<std::string> s = {ColaboradorRH(1, "10/01/2020")};
    struct Verba {
        int Codigo, Tipo, INSS, IR, FGTS, SF;
        const char* Valor;
    } verbas[] = {
        {101, 0, 1, 1, 1, 1, "3000.00"},   // salary
        {102, 0, 1, 1, 1, 0, "500.00"},    // overtime
        {103, 1, 1, 1, 1, 1, "200.00"},    // absences, a deduction
        {104, 0, 2, 2, 2, 0, "1000.00"},   // vacation
        {105, 0, 0, 0, 0, 0, "300.00"},    // allowance without incidence
        {106, 1, 0, 0, 0, 0, "150.00"},    // transport voucher
        {107, 0, 3, 3, 3, 0, "800.00"},    // 13th salary
        {108, 2, 1, 1, 1, 1, "999.00"},    // informative: counts nothing
        {109, 0, 0, 1, 0, 0, "400.00"},    // income tax only
        {110, 0, 0, 0, 0, 0, "50.00"},     // INSS from 202404 only
    };
    for (const Verba& v : verbas) VerbaComIncidencias(s, v.Codigo, v.Tipo, v.INSS, v.IR, v.FGTS, v.SF);
    s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER) values (110, 202404, 0, 1)");
    Script(s);
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    for (const Verba& v : verbas)
        ASSERT_NE(k.Col->Verbas()->AddVerba(v.Codigo, Currency(), M(v.Valor), Currency(), Currency(), Currency(),
                                            tovNenhum, ""),
                  nullptr);
    const std::pair<const char*, const char*> casos[] = {
        {"baseinss", "3300.00"},      // 3.000 + 500 - 200
        {"baseinss(2)", "1000.00"},   // vacation
        {"baseinss(3)", "800.00"},    // 13th salary
        {"baseinss(0)", "5100.00"},   // every incidence
        {"baseirrf", "3700.00"},      // 3.300 + 400
        {"basefgts", "3300.00"},
        {"basesalfamilia", "2800.00"},  // 3.000 - 200
        {"inss(baseinss)", "327.00"},   // on 3.300: 285 + 300 x 14 %
    };
    for (const auto& [f, esperado] : casos) {
        SCOPED_TRACE(f);
        EXPECT_EQ(AvaliaRH(*k.Parser, f).AsCurrency(), M(esperado));
    }
}

// A pay item whose formula failed (marked by the month's calculation) is never read as 0: a
// formula that reads it, by its code or through a base it counts in, fails and names it; the
// bases it does not count in, another employee and a cleared list are unaffected.
TEST_F(ImpostosTest, AFailedPayItemFailsWhatReadsIt) {
    Tabelas();
    std::vector<std::string> s = {ColaboradorRH(1, "10/01/2020"), ColaboradorRH(2, "10/01/2020")};
    struct Verba {
        int Codigo, Tipo, INSS, IR, FGTS, SF;
    } verbas[] = {
        {101, 0, 1, 1, 1, 1},   // salary
        {103, 1, 1, 1, 1, 1},   // a deduction on every base
        {105, 0, 0, 0, 0, 0},   // on no base
        {109, 0, 0, 1, 0, 0},   // on income tax only
    };
    for (const Verba& v : verbas) VerbaComIncidencias(s, v.Codigo, v.Tipo, v.INSS, v.IR, v.FGTS, v.SF);
    Script(s);
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    k.Col->VerbasOutras()->Clear();
    for (const Verba& v : verbas) {
        ASSERT_NE(k.Col->Verbas()->AddVerba(v.Codigo, Currency(), M("100.00"), Currency(), Currency(), Currency(),
                                            tovNenhum, ""),
                  nullptr);
        k.Col->VerbasOutras()->AddVerba(v.Codigo, Currency(), M("100.00"), Currency(), Currency(), Currency(), tovNenhum,
                                        "");
    }
    // The message the parser gives for formula f failing at name n, on pay item v.
    const auto Falha = [](const std::string& f, const std::string& n, int v) {
        return "Erro na fórmula \"" + f + "\", posição " + IntToStr(int(f.find(n)) + 1) + ": " + n + ": a verba " +
               IntToStr(v) + " não foi calculada: sua fórmula falhou.";
    };
    const auto Erro = [&](const std::string& f) -> std::string {
        try {
            AvaliaRH(*k.Parser, f);
            return "";
        } catch (const Exception& e) {
            return e.Message;
        }
    };
    struct Caso {
        int Falhou;
        const char* Formula;
        const char* Nome;   // the name that fails; null: the formula answers
    } const casos[] = {
        {103, "valorverbaoutra(101, 103)", "valorverbaoutra"},
        {103, "baseinss", "baseinss"},
        {103, "baseirrf", "baseirrf"},
        {103, "basefgts", "basefgts"},
        {103, "basesalfamilia", "basesalfamilia"},
        {103, "salfamilia", "salfamilia"},
        {103, "irrf(baseirrf, 0)", "baseirrf"},
        {103, "valorverbaoutra(101, 105)", nullptr},
        {105, "valorverbaoutra(105)", "valorverbaoutra"},
        {105, "baseinss + baseirrf + basefgts + basesalfamilia + salfamilia", nullptr},
        {109, "baseirrf", "baseirrf"},
        {109, "baseinss(0) + basefgts(0)", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formula);
        k.Parser->LimpaVerbasComErro();
        EXPECT_EQ(Erro(c.Formula), "") << "nothing failed yet";
        k.Parser->MarcaVerbaComErro(c.Falhou);
        EXPECT_EQ(Erro(c.Formula), c.Nome ? Falha(c.Formula, c.Nome, c.Falhou) : "");
    }
    // Another employee does not inherit the mark; a cleared list forgets it.
    k.Parser->LimpaVerbasComErro();
    k.Parser->MarcaVerbaComErro(103);
    ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(2)}));
    EXPECT_EQ(Erro("valorverbaoutra(103) + baseinss"), "");
    ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(1)}));
    EXPECT_NE(Erro("baseinss"), "");
    k.Parser->LimpaVerbasComErro();
    EXPECT_EQ(Erro("baseinss"), "");
}

// Family allowance of 62,04 per child up to 1.819,26 of remuneration. Employee 1: two children;
// employee 2 admitted on 16/03 with one; employee 3: a child born on 20/03 and one born on 02/04
// (after the month: no child of March yet).
TEST_F(ImpostosTest, FamilyAllowanceCeilingAdmissionAndBirths) {
    Tabelas();
    std::vector<std::string> s = {ColaboradorRH(1, "10/01/2020"), ColaboradorRH(2, "03/16/2024"),
                                  ColaboradorRH(3, "10/01/2020")};
    for (const auto& d : {Dependente(1, 1, "2021-05-10"), Dependente(1, 2, "2014-01-20"), Dependente(2, 1, "2019-07-01"),
                          Dependente(3, 1, "2024-03-20"), Dependente(3, 2, "2024-04-02")})
        s.insert(s.end(), d.begin(), d.end());
    Script(s);
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
    struct Caso {
        int Col;
        const char* Formula;
        const char* Esperado;
    } casos[] = {
        {1, "dependentessf", "2"},
        {1, "salfamilia(1819.26)", "124.08"},   // at the ceiling: 2 x 62,04
        {1, "salfamilia(1819.27)", "0"},        // one cent over it
        {2, "salfamilia(1500)", "33.09"},       // 16/03 to 31/03: 62,04 x 16 / 30
        {3, "dependentessf", "1"},
        {3, "salfamilia(1500)", "62.04"},       // the child born in the month counts
        {3, "dependentesir", "1"},
        {3, "dependentemenor(14)", "1"},
        {3, "DependenteMenorMeses(6)", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Formula) + " of " + IntToStr(c.Col));
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(c.Col)}));
        EXPECT_EQ(AvaliaRH(*k.Parser, c.Formula).AsCurrency(), M(c.Esperado));
    }
}

// A child born in 12/2022 has no age in 06/2021: no minor, no income-tax or family-allowance
// dependant yet; in 01/2023 he is all of them.
TEST_F(ImpostosTest, DependantBornAfterTheReferenceDateIsNotCounted) {
    Tabelas();
    std::vector<std::string> s = {ColaboradorRH(1, "10/01/2020")};
    const auto d = Dependente(1, 1, "2022-12-05");
    s.insert(s.end(), d.begin(), d.end());
    Script(s);
    const struct {
        int Ref;
        int Esperado;
    } meses[] = {{202106, 0}, {202301, 1}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.Ref);
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, m.Ref, 1));
        for (const char* f : {"dependentemenor(14)", "DependenteMenorMeses(12)", "dependentesir", "dependentessf"}) {
            SCOPED_TRACE(f);
            EXPECT_EQ(AvaliaRH(*k.Parser, f, m.Ref).AsInteger(), m.Esperado);
        }
        EXPECT_EQ(AvaliaRH(*k.Parser, "temdependentemenoranos(1)", m.Ref).AsBoolean(), m.Esperado == 1);
    }
}
