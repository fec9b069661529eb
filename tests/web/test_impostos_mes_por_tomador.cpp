// The taxes dashboard and the configurable report's FGTS fine read an employee's month whole, in
// whatever form it was stored: three employees of company 1 terminated on 15/04/2024 with the same
// April, stored whole (employee 1), split between two service takers (employee 2: INSS bases
// 1.000 + 2.000, INSS 75 + 150, SEST 10 + 20) and in both forms (employee 3, whose takers' rows
// an older database kept with other figures). Each counts as the whole month: INSS 225, bases
// 3.000, SEST 30 and the same FGTS fine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRCONF.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uClassDashboard_Folha.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The whole April of an employee: salary 3.000, INSS 225 on a base of 3.000, SEST 30, FGTS base
// 3.000.
std::vector<std::string> AbrilInteiro(int prCol) {
    const std::string k = "1, " + std::to_string(prCol) + ", 202404";
    std::vector<std::string> r = {"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, "
                                  "BDBFGTSFN, BDFGTSFN) values (" + k + ", 3000, 225, 3000, 240)"};
    for (const char* v : {"1, 3000", "2, 225", "3, 30"})
        r.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + k + ", " +
                    v + ")");
    return r;
}

// April split between service takers: "order, INSS base, INSS, FGTS base, FGTS" and the values
// of salary, INSS and SEST.
std::vector<std::string> AbrilDividido(int prCol, const std::vector<std::pair<std::string, std::vector<int>>>& prTomadores) {
    std::vector<std::string> r;
    for (const auto& [folha, itens] : prTomadores) {
        const std::string k = "1, " + std::to_string(prCol) + ", 202404, " + folha.substr(0, folha.find(','));
        r.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBINSSFT, BDINSSFT, "
                    "BDBFGTSFT, BDFGTSFT) values (1, " + std::to_string(prCol) + ", 202404, " + folha + ")");
        for (int v = 1; v <= 3; ++v)
            r.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDVALVFT) values (" + k + ", " + std::to_string(v) + ", " + std::to_string(itens[v - 1]) + ")");
    }
    return r;
}

class ImpostosMesPorTomadorTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODWEB, BDQEVREPORT) values (1, 'Empresa 1', 0, 'TRUE')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP) values (1, 201001, 'Empresa 1', 'E1')",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDFUNEMP) values (1, 202001, 20)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDGRRFPRES, BDMULTAPRES, BDMULTA10PRES, "
            "BDPERCMULTAFGTS) values (1, 'Sem justa causa', 0, 1, 'TRUE', 'FALSE', 40)",
            "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (200001, 8, 2)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (1, 'Salário', '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (2, 'INSS', '5.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (3, 'SEST', '9.010.0.9.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values (1, 200001, 0, 11)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values (2, 200001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values (3, 200001, 1, 0)",
        };
        for (int c : {1, 2, 3}) {
            const std::string k = "1, " + std::to_string(c);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (" + k +
                        ", 'Colaborador " + std::to_string(c) + "', 0, '2020-03-02')");
            s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS) values (" +
                        k + ", 1, '2024-04-15', 1000)");
        }
        for (const std::string& l : AbrilInteiro(1)) s.push_back(l);
        for (const std::string& l : AbrilDividido(2, {{"1, 1000, 75, 1000, 80", {1000, 75, 10}},
                                                      {"2, 2000, 150, 2000, 160", {2000, 150, 20}}}))
            s.push_back(l);
        Script(s);
        std::vector<std::string> w = AbrilInteiro(3);
        for (const std::string& l : AbrilDividido(3, {{"1, 500, 40, 500, 40", {500, 40, 5}}})) w.push_back(l);
        ScriptDuasFormas(w);
    }

    // The value of a tax of the dashboard for April, empty when it gives no row.
    static std::string Imposto(int prImposto) {
        TComponent dono;
        TClassDashboard_TotalImpostos impostos(&dono, false);
        impostos.Personalizacao = 5;
        impostos.MontaSQL({"202404", TUtilDashboard::PrimeiroDiaAmericano(202404),
                           TUtilDashboard::UltimoDiaAmericano(202404), std::to_string(prImposto), "1"});
        TSQLMGRDoPool q;
        q->CommandText(impostos.GetSQLPesquisaDados(), 0);
        std::string r;
        for (q->First(); !q->Eof(); q->Next()) r += (r.empty() ? "" : " ") + FloatToStrDot(q->FN("BDVALOR").AsFloat());
        return r;
    }
};

}  // namespace

TEST_F(ImpostosMesPorTomadorTest, TheDashboardTaxesCountEachMonthWholeInWhateverFormItWasStored) {
    // The FGTS fine of the whole month: 40 % of the balance 1.000 and April's deposit 240.
    const double kMulta = 496;
    const struct {
        int Imposto;
        const char* Nome;
        std::string Esperado;
    } kCasos[] = {
        {1, "INSS dos segurados", "675"},
        {2, "INSS patronal (20 % das bases)", "1800"},
        {6, "SEST descontado", "90"},
        {21, "multa do FGTS de 40 %", FloatToStrDot(3 * kMulta)},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Imposto(c.Imposto), c.Esperado);
    }
}

TEST_F(ImpostosMesPorTomadorTest, TheConfigurableReportsFGTSFineOfASplitEmployeeIsHisWholeTwins) {
    TComponent dono;
    TStringList formulas;
    formulas.Add("RCONF_MULTAFGTS");
    auto* p = new TParserRCONF(&dono, &formulas);
    p->SetCodEmp("1");
    p->FiltroEmp = "BDCODEMP = 1";
    p->RefAtual = p->RefIni = p->RefFim = 202404;
    p->TipoCol = "0";
    p->SetCodAut("0");
    std::vector<std::string> multas;
    for (const char* c : {"1", "2", "3"}) {
        p->SetCodCol(c);
        multas.push_back(CurrToStrDot(p->ValorVariavel("RCONF_MULTAFGTS")));
    }
    EXPECT_EQ(multas, (std::vector<std::string>{"496", "496", "496"}));
}
