// Health-plan values of the HR parser on a month loaded the way the payroll loads it: fees and
// co-payments of the holder and the dependants by operator, agreement and agreement type, a fee
// left to its formula, the values recorded per pay item, and the age-band prices under both age
// rules with the dependants' lines.
#include <gtest/gtest.h>

#include "calc/uVerbasCalc.h"
#include "core/uClasses_RH.h"
#include "parser/ParserRHFixture.h"
#include "parser/uListaFormulaCalc.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A fee row of the holder (dpn 0) or of a dependant, in March 2024.
std::string Fee(int tipo, int dpn, int op, int conv, int, const std::string& fee, const std::string& copar, bool) {
    if (tipo == 0)
        return "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
               "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 1, 1, " +
               std::to_string(op) + ", " + std::to_string(conv) + ", 202403, " + fee + ", " + copar + ")";
    return "insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
           "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, 1, " +
           std::to_string(dpn) + ", 1, " + std::to_string(op) + ", " + std::to_string(conv) + ", 202403, " + fee +
           ", " + copar + ")";
}
// The agreement's type and whether a formula computes its fee.
std::string Convenio(int op, int conv, int tipoConv, bool formula) {
    return "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDCODTIPOCONV, "
           "BDMENSFORMULA) values (1, " + std::to_string(op) + ", " + std::to_string(conv) + ", " +
           std::to_string(tipoConv) + ", '" + (formula ? "TRUE" : "FALSE") + "')";
}
std::string Faixa(int op, int conv, int ordem, int idade, int valor) {
    return "insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDORDEM, BDREF, "
           "BDIDADE, BDVALOR) values (1, " + std::to_string(op) + ", " + std::to_string(conv) + ", " +
           std::to_string(ordem) + ", 202001, " + std::to_string(idade) + ", " + std::to_string(valor) + ")";
}

}  // namespace

class ParserRHPlanoSaudeTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // Employee 1, aged 19 at the end of March 2024, in the company's plan 1: under operator 5
        // a holder fee of 300.00 with a co-payment of 25.50 (agreement 2, type 1), a dependant's
        // fee of 120.00 (agreement 2) and a formula fee whose co-payment 8.00 still counts
        // (agreement 3, type 1); under operator 9 a holder fee of 50.00 (agreement 4, type 1).
        // Bands of operator 5: agreement 2 at ages 0, 19 and 24 (100, 150, 200), agreement 1 at
        // age 0 (70). Two dependants aged 5 and 30.
        std::vector<std::string> s = EmpresaRH(", BDIDADESAUDEEMP", ", 'TRUE'");
        s.push_back(ColaboradorRH(1, "01/10/2020", ", BDDATANASCCOL", ", '03/10/2005'"));
        Script(s);
        Script({"insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (1, 202001, 1)",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDRAZAOSOCIAL) values (5, 'Saúde S.A.')",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDRAZAOSOCIAL) values (9, 'Vida Ltda')",
                Convenio(5, 2, 1, false), Convenio(5, 3, 1, true), Convenio(9, 4, 1, false),
                Fee(0, 0, 5, 2, 1, "300", "25.5", false), Fee(1, 1, 5, 2, 1, "120", "0", false),
                Fee(0, 0, 5, 3, 1, "999", "8", true), Fee(0, 0, 9, 4, 1, "50", "0", false),
                Faixa(5, 2, 1, 0, 100), Faixa(5, 2, 2, 19, 150), Faixa(5, 2, 3, 24, 200), Faixa(5, 1, 1, 0, 70),
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 1)",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 2)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDATANASCDPN) values "
                "(1, 1, 1, 200001, '01/01/2019')",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDDATANASCDPN) values "
                "(1, 1, 2, 200001, '01/01/1994')"});
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRHF_BASE_TEMPVINC", "KRH_BASE_TCONVSAUDE", "KRHM_EMP_COPAR_DEP", "KRHM_EMP_COPAR_COL",
                "KRH_BASE_CONVENIO_OPERADORAS", "KRH_BASE_FAIXAS_CONVENIOS", "KRH_EMP_TDEP_REF", "KRH_EMP_TDEP"};
    }
    static void Carrega(Calculo& k) { ParserRHFixture::Carrega(k, 202403, 1); }
    static Currency Avalia(TParserFormulaRH& p, const std::string& f) { return AvaliaRH(p, f).AsCurrency(); }
};

TEST_F(ParserRHPlanoSaudeTest, FeesAndCoPaymentsByOperatorAgreementAndType) {
    Calculo k;
    Carrega(k);
    if (HasFatalFailure()) return;
    TParserFormulaRH& p = *k.Parser;
    struct Caso {
        const char* Formula;
        Currency Valor;
    };
    const Caso casos[] = {
        {"VALPLANOSAUDECONVTIT(5, 2)", Currency(300)},
        {"VALCOPARTCONVTIT(5, 2)", Currency(25.5)},
        {"VALPLANOSAUDECONVDEP(5, 2)", Currency(120)},
        {"VALPLANOSAUDECONVTIT(5, '2,3')", Currency(300)},   // the formula fee is not counted
        {"VALCOPARTCONVTIT(5, '2,3')", Currency(33.5)},      // its co-payment is
        {"VALPLANOSAUDECONVTIT(5)", Currency()},             // no agreement list
        {"VALPLANOSAUDETIT", Currency(350)},                 // operator 0: every operator
        {"VALPLANOSAUDETIT(5)", Currency(300)},
        {"VALPLANOSAUDETIT(5, 9)", Currency(350)},
        {"VALCOPARTTIT", Currency(33.5)},
        {"VALPLANOSAUDEDEP", Currency(120)},
        {"VALCOPARTDEP(9)", Currency()},
        {"VALPLANOSAUDETIPOCONVTIT(0, 1)", Currency(350)},
        {"VALPLANOSAUDETIPOCONVTIT(5, 1)", Currency(300)},
        {"VALCOPARTTIPOCONVTIT('5,9', 1)", Currency(33.5)},
        {"VALPLANOSAUDETIPOCONVDEP(0, 1)", Currency(120)},
        {"VALPLANOSAUDETIPOCONVTIT(0)", Currency()},        // fewer than two arguments
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(Avalia(p, c.Formula), c.Valor);
    }
    int pos;
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "VALPLANOSAUDECONVTIT5(2,3)", pos, nullptr, 0, 0));
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "VALCOPARTTIPOCONVTIT(5,9).(1)", pos, nullptr, 0, 0));
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "VALPLANOSAUDETIT." + p.GetArgsToStringSql(TArgs{5, 9}), pos,
                                               nullptr, 0, 0));
}

TEST_F(ParserRHPlanoSaudeTest, CountedValuesAreRecordedForThePayItem) {
    Calculo k;
    Carrega(k);
    if (HasFatalFailure()) return;
    TParserFormulaRH& p = *k.Parser;
    TVerbaCalc verba(&k.Dono, nullptr);
    verba.SetVerba(710);
    p.SetVerbaAtual(&verba);
    k.Col->LOpSaude()->Clear();
    EXPECT_EQ(p.GetValOperadora(Titular, false, 5), Currency(300));
    EXPECT_EQ(p.GetValOperadora(Dependente, true, 5), Currency());
    int idx;
    TVerbaValOpSaudeCalculo* v = k.Col->LOpSaude()->GetVerba(710, idx);
    ASSERT_NE(v, nullptr);
    // The holder's fee (the formula fee is left out) and the dependant's zero co-payment.
    ASSERT_EQ(v->Count(), 2);
    EXPECT_EQ(v->GetItem(0)->FOrdemDetalhe, "0.1.5.2.");
    EXPECT_EQ(v->GetItem(0)->FOperadoraSaude, "Titular; Mensalidade; Plano: 1; Operadora: 5; Convênio: 2 - Saúde S.A.");
    EXPECT_EQ(v->GetItem(1)->FOperadoraSaude,
              "Dependente: 1; Coparticipação; Plano: 1; Operadora: 5; Convênio: 2 - Saúde S.A.");
}

TEST_F(ParserRHPlanoSaudeTest, AgeBandPricesOfHolderAndDependants) {
    struct Caso {
        const char* Nome;
        bool APartirDaIdade;
        const char* Formula;
        Currency Valor;
    };
    const Caso casos[] = {
        {"aged 19, band from its age", true, "valplanofaixasaude(5, 2)", Currency(150)},
        {"aged 19, only above its age", false, "valplanofaixasaude(5, 2)", Currency(100)},
        {"no agreement list: the highest agreement", true, "valplanofaixasaude(5)", Currency(150)},
        {"agreement 1 only", true, "valplanofaixasaude(5, 1)", Currency(70)},
        {"operator without bands", true, "valplanofaixasaude(9)", Currency()},
        {"no argument", true, "valplanofaixasaude", Currency()},
        {"dependants aged 5 and 30", true, "valplanofaixasaudedep(5, 2)", Currency(300)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({std::string("update KRHF_BASE_TEMPCALC set BDIDADESAUDEEMP = '") + (c.APartirDaIdade ? "TRUE" : "FALSE") +
                "'"});
        Calculo k;
        Carrega(k);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Avalia(*k.Parser, c.Formula), c.Valor);
        if (std::string(c.Formula).find("dep") != std::string::npos) {
            TStringList* l = k.Col->RateioDepOpSaude();
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->Count(), 2);
            EXPECT_EQ(l->Strings(0), "1|100");
            EXPECT_EQ(l->Strings(1), "2|200");
        }
    }
}
