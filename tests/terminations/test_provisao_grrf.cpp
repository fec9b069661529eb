// Provision and GRRF report queries of the termination manager: the texts compared where they are
// fixed, and every statement run on a small month of payrolls: employee 1 terminated on 15/01/2024
// (40 % fine, previous month's FGTS asked for, balance 1000) with a complement of January paid in
// February, employee 2 terminated in January 2020, employee 3 with a preview in January 2024.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "support/DuasFormas.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

bool Termina(const std::string& prTexto, const std::string& prFim) {
    return prTexto.size() >= prFim.size() && prTexto.compare(prTexto.size() - prFim.size(), prFim.size(), prFim) == 0;
}

class ProvisaoGRRFTest : public RescisaoTest {
protected:
    void SetUp() override {
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP) values (1, 201001, 'Empresa 1', 'E1')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDGRRFPRES, BDMULTAPRES, BDMULTA10PRES, "
            "BDPERCMULTAFGTS, BDCODSAQUE) values (1, 'Sem justa causa', 0, 1, 'TRUE', 'FALSE', 40, 1)",
            "insert into KRH_BASE_TSAQUE (BDCODSAQUE, BDDESCSAQUE) values (1, 'Despedida sem justa causa')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values "
            "(1, 1, 0, '2020-03-02', 'Bruno')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values "
            "(1, 2, 0, '2018-05-02', 'Ana')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values "
            "(1, 3, 0, '2024-01-08', 'Caio')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202003, 'Bruno')",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 1, 202003)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS, "
            "BDCALCFGTSMESANT, BDDATAPAGRESCISAO) values (1, 1, 1, '2024-01-15', 1000, 'TRUE', '2024-01-25')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values "
            "(1, 2, 1, '2020-01-10')",
            "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
            "BDSALDOFGTSPREV) values (1, 3, 1, '2024-01-31', 0)",
            "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV) values "
            "(1, 2, 1, '2024-02-10')",
            "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (200001, 8, 2)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (1, 'Salário', '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (2, 'INSS', '5.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (3, 'Aviso indenizado', "
            "'0.005.0.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values (1, 200001, 0, 11)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values (2, 200001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values (3, 200001, 0, 21)",
            // January's payroll of employee 1 (FGTS bases 2000 and 13th salary 500), December's (3000).
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDBFGTS13FN) values "
            "(1, 1, 202401, 2000, 500)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDBFGTS13FN) values "
            "(1, 1, 202312, 3000, 0)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values (1, 3, 202401, 900)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 1, 202401, 1, 15, 1700)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 1, 202401, 2, 9, 200)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 1, 202401, 3, 30, 300)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
            "(1, 3, 202401, 1, 30, 900)",
            // The complement of January paid on 20/02/2024 (kind 1, base 100).
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFCOMP, BDREFFC, BDDATAPAGFC, "
            "BDBFGTSFC, BDCODTIPOFC) values (1, 1, 202401, 202402, 202402, '2024-02-20', 100, 1)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFCOMP, BDREFFC, "
            "BDVALVFC) values (1, 1, 202401, '2024-02-20', 1, 202402, 202402, 100)",
            // A vacation paid in January: its items are the detail lines of the acquisition period.
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE) values "
            "(1, 1, '2023-03-02', 1, '2024-01-15')",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) values "
            "(1, 1, '2023-03-02', 1, 1, 800)",
        });
    }
    void TearDown() override {
        Script({"delete from KRHF_EMP_TVERBAFCTOMADOR", "delete from KRHF_EMP_TFOLTOMCOMP",
                "delete from KRHF_EMP_TVERBATOMADOR", "delete from KRHF_EMP_TFOLHATOMADOR",
                "delete from KRHF_EMP_TVERBAFE", "delete from KRH_EMP_TFERIAS", "delete from KRHF_EMP_TVERBAFC",
                "delete from KRHF_EMP_TFOLHACOMP", "delete from KRHF_EMP_TVERBAFN", "delete from KRH_BASE_TVERBAS_REF",
                "delete from KRH_BASE_TVERBAS", "delete from KRHF_TABELAS_TFGTS", "delete from KRH_BASE_TSAQUE",
                "delete from KRH_EMP_TCOLCON_REF"});
        RescisaoTest::TearDown();
    }
    static std::unique_ptr<TRescisaoMGR> Mgr(TTipoRescisaoCalculo prTipo = trcNormal) {
        return std::unique_ptr<TRescisaoMGR>(TRescisaoMGR::CreateMgr(nullptr, prTipo, false, false));
    }
    // Rows as "emp/col/item" (or "emp/col" without an item column) mapped to a column's text.
    static std::map<std::string, std::string> Linhas(TRescisaoMGR* m, const std::string& prColuna,
                                                     const std::string& prItem = "") {
        std::map<std::string, std::string> r;
        for (m->First(); !m->Eof(); m->Next()) {
            std::string k = m->FN("BDCODEMP").AsString() + "/" + m->FN("BDCODCOL").AsString();
            if (!prItem.empty()) k += "/" + m->FN(prItem).AsString();
            r[k] = m->FN(prColuna).IsNull() ? "null" : m->FN(prColuna).AsString();
        }
        return r;
    }
    // Every row as the given columns' texts joined by "|", sorted: a row that comes twice shows twice.
    static std::vector<std::string> Todas(TRescisaoMGR* m, const std::vector<std::string>& prColunas) {
        std::vector<std::string> r;
        for (m->First(); !m->Eof(); m->Next()) {
            std::string k;
            for (const std::string& c : prColunas)
                k += (k.empty() ? "" : "|") + (m->FN(c).IsNull() ? std::string("null") : m->FN(c).AsString());
            r.push_back(k);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
};

}  // namespace

TEST_F(ProvisaoGRRFTest, ProvisionOfTheMonthPairsTerminationsWithTheirPayrollAndLaterComplements) {
    auto m = Mgr();
    m->Select_Provisao("BDCODEMP = 1", "BDCODCOL = 1", 202401, 202401, false, false);
    EXPECT_EQ(m->GetCommandText(),
              "select resc.bdcodemp, resc.bdcodcol, fn.bdREFFN, fn.BDREFFN BDREFPGTO, fn.bdfgts13fn, fn.bdbinss13fn, "
              "fn.bdbasepisfn, fn.bdbratapofn, fnv.bdcodver, fnv.BDREFVFN, fnv.BDREFAUXVFN, fnv.BDVALVFN, "
              "verb.BDCLAVER, verbr.BDTIPOCODVER, verbr.BDINSSVER, verbr.BDFGTSVER, verbr.BDIRVER, "
              "verbr.BDTIPOREFVER, verbr.BDBASESFVER, verbr.BDPISVER,pres.bdtipomov, resc.bdrefrescisao, "
              "pres.bdgrrfpres from krh_emp_trescisao resc join VW_FOLHA_NORMAL_ALOC fn on (fn.bdcodemp = "
              "resc.bdcodemp and fn.bdcodcol = resc.bdcodcol) join VW_FOLHA_NORMAL_ALOC_VERBAS fnv on (fnv.bdcodemp "
              "= resc.bdcodemp and fnv.bdcodcol = resc.bdcodcol and fnv.bdreffn = fn.bdreffn and fnv.bdordem = "
              "fn.bdordem) join krh_base_tverbas verb on (verb.bdcodver = "
              "fnv.bdcodver) join vw_verbas_ref_atual verbr on (verbr.bdcodver = fnv.bdcodver) join "
              "krh_base_tprepresc pres on (pres.bdcodpres = resc.bdcodpres) where resc.bddatarescisao between "
              "'01/01/2024' and '01/31/2024' and fn.bdreffn = 202401 and fnv.bdreffn = 202401 and RESC.BDCODEMP = 1 "
              "and RESC.BDCODCOL = 1 union all select resc.bdcodemp, resc.bdcodcol, fn.bdREFFN, fn.BDREFCOMP "
              "BDREFPGTO, fn.bdfgts13fn, fn.bdbinss13fn, fn.bdbasepisfn, fn.bdbratapofn, fnv.bdcodver, fnv.BDREFVFN, "
              "fnv.BDREFAUXVFN, fnv.BDVALVFN, verb.BDCLAVER, verbr.BDTIPOCODVER, verbr.BDINSSVER, verbr.BDFGTSVER, "
              "verbr.BDIRVER, verbr.BDTIPOREFVER, verbr.BDBASESFVER, verbr.BDPISVER,pres.bdtipomov, "
              "resc.bdrefrescisao, pres.bdgrrfpres from krh_emp_trescisao resc join VW_FOLHA_COMP_ALOC fn on "
              "(fn.bdcodemp = resc.bdcodemp and fn.bdcodcol = resc.bdcodcol) join VW_FOLHA_COMP_ALOC_VERBAS fnv on "
              "(fnv.bdcodemp = resc.bdcodemp and fnv.bdcodcol = resc.bdcodcol and fnv.bdreffc = fn.bdreffc and "
              "fnv.bdreffn = fn.bdreffn and fnv.bdordem = fn.bdordem and fnv.bddatapagfc = fn.bddatapagfc) join "
              "krh_base_tverbas verb on (verb.bdcodver = fnv.bdcodver) join vw_verbas_ref_atual verbr on "
              "(verbr.bdcodver = fnv.bdcodver) join krh_base_tprepresc pres on (pres.bdcodpres = resc.bdcodpres) "
              "where resc.bdrefrescisao <= 202401 and fn.bdrefcomp = 202401 and fn.bdreffn <> fn.bdrefcomp and "
              "fnv.bdrefcomp = 202401 and RESC.BDCODEMP = 1 and RESC.BDCODCOL = 1");
    EXPECT_EQ(Linhas(m.get(), "BDVALVFN", "BDCODVER"),
              (std::map<std::string, std::string>{{"1/1/1", "1700"}, {"1/1/2", "200"}, {"1/1/3", "300"}}));
    EXPECT_EQ(m->FN("BDREFPGTO").AsInteger(), 202401);

    // February: no termination, only January's complement paid that month, under its payment month.
    m->Select_Provisao("", "", 202402, 202402, false, false);
    EXPECT_EQ(Linhas(m.get(), "BDREFPGTO", "BDCODVER"), (std::map<std::string, std::string>{{"1/1/1", "202402"}}));

    // The detail flag means nothing without every earlier termination.
    m->Select_Provisao("", "", 202401, 202401, false, true);
    const std::string wComDetalhe = m->GetCommandText();
    m->Select_Provisao("", "", 202401, 202401, false, false);
    EXPECT_EQ(wComDetalhe, m->GetCommandText());
}

TEST_F(ProvisaoGRRFTest, ProvisionOfEveryEarlierTerminationAndItsVacationDetailLines) {
    auto m = Mgr();
    // Up to March: employee 1's January payroll and the complement paid in February (up to prRefAtual).
    m->Select_Provisao("", "BDCODCOL = 1", 202403, 202402, true, false);
    EXPECT_NE(m->GetCommandText().find("where resc.bddatarescisao <= '03/31/2024' and fn.bdrefcomp <= 202402 and "
                                       "fn.bdreffn <> fn.bdrefcomp  and RESC.BDCODCOL = 1"),
              std::string::npos);
    int wLinhas = 0;
    for (m->First(); !m->Eof(); m->Next()) ++wLinhas;
    EXPECT_EQ(wLinhas, 4);

    // Only the vacation detail lines: one per acquisition period, its start as yyyymmdd.
    m->Select_Provisao("", "", 202403, 202402, true, true);
    EXPECT_NE(m->GetCommandText().find("join VW_FOLHA_NORMAL_ALOC_VERBAS_det fnv on"), std::string::npos);
    EXPECT_NE(m->GetCommandText().find("join VW_FOLHA_COMP_ALOC_VERBAS_det fnv on"), std::string::npos);
    EXPECT_NE(m->GetCommandText().find(" and strlen(FNV.BDORDEMDETALHE) = 8 "), std::string::npos);
    EXPECT_EQ(Linhas(m.get(), "BDVALVFN", "BDORDEMDETALHE"),
              (std::map<std::string, std::string>{{"1/1/20230302", "800"}}));
}

TEST_F(ProvisaoGRRFTest, PreviewProvisionReadsOnlyThePreviewsDatedInTheMonth) {
    auto m = Mgr(trcPrevia);
    m->Select_Provisao("", "", 202401, 202401, true, true);
    EXPECT_EQ(m->GetCommandText().find("union all"), std::string::npos);
    EXPECT_NE(m->GetCommandText().find("resc.BDREFRESCISAOPREV BDREFRESCISAO, pres.bdgrrfpres from "
                                       "KRH_EMP_TRESCISAO_PREVIA resc join"),
              std::string::npos);
    EXPECT_NE(m->GetCommandText().find("where resc.bddatarescisaoprev between '01/01/2024' and '01/31/2024' and "),
              std::string::npos);
    // Employee 3's preview of January; employee 2's of February is left out.
    EXPECT_EQ(Linhas(m.get(), "BDREFRESCISAO", "BDCODVER"), (std::map<std::string, std::string>{{"1/3/1", "202401"}}));
}

TEST_F(ProvisaoGRRFTest, ProvisionWithoutCalculationAndByServiceTaker) {
    // The final kind reads every termination up to the month.
    auto m = Mgr();
    m->Select_ProvisaoSemCalculo("BDCODEMP = 1", "", 202003);
    EXPECT_NE(m->GetCommandText().find(" from KRH_EMP_TRESCISAO RESC where RESC.BDCODEMP = 1 and "
                                       "RESC.BDREFRESCISAO <= 202003"),
              std::string::npos);
    EXPECT_EQ(Linhas(m.get(), "BDREFRESCISAO"), (std::map<std::string, std::string>{{"1/2", "202001"}}));
    // The preview kind reads every preview from the month's first day on.
    auto p = Mgr(trcPrevia);
    p->Select_ProvisaoSemCalculo("", "BDCODCOL in (2, 3)", 202402);
    EXPECT_NE(p->GetCommandText().find(" where RESC.BDCODCOL in (2, 3) and RESC.BDDATARESCISAOPREV >= '02/01/2024'"),
              std::string::npos);
    EXPECT_EQ(Linhas(p.get(), "BDREFRESCISAOPREV"), (std::map<std::string, std::string>{{"1/2", "202402"}}));

    // The allocation condition names the payroll's column: both tables of the join have one.
    m->Select_ProvisaoTomador("BDCODEMP = 1", "BDCODCOL = 1", 202401, 2);
    const std::string t = m->GetCommandText();
    EXPECT_NE(t.find(" resc, VW_FOLHA_NORMAL_ALOC fn, VW_FOLHA_NORMAL_ALOC_VERBAS fnv, krh_base_tverbas "
                     "verb, SP_KRH_TVERBAS_REF(202401) verbr , krh_base_tprepresc pres where resc.bddatarescisao between "
                     "'01/01/2024' and '01/31/2024' and fn.bdcodemp = resc.bdcodemp"),
              std::string::npos);
    EXPECT_TRUE(Termina(t, "pres.bdcodpres = resc.bdcodpres  and RESC.BDCODEMP = 1 and RESC.BDCODCOL = 1 and "
                           "fn.BDORDEM = 2"));
    EXPECT_TRUE(m->IsEmpty());
}

// Employee 4, terminated on 15/03/2024 (also previewed for that day), his March split between two
// service takers: pay item 9701 is 1000 under allocation 1 and 500 under allocation 2, each payroll
// row with a 13th-salary FGTS of its own (10 and 20). The vacation paid in March (one acquisition
// period, 800) belongs to no taker. In April one complementary calculation pays the complement of
// February (whole payroll, 300) and that of March (split: 70 and 30). Each item comes once, beside
// its own payroll row.
TEST_F(ProvisaoGRRFTest, ProvisionPairsEachPayItemWithItsOwnServiceTakerRow) {
    Script({
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 4, 1, '2024-03-15')",
        "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV) values "
        "(1, 4, 1, '2024-03-15')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (9701, 'Saldo de salário', "
        "'7.001.0.0.001')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDCODINCIDFGTS) values "
        "(9701, 200001, 0, 11)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDFGTS13FT) values "
        "(1, 4, 202403, 1, 10)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDFGTS13FT) values "
        "(1, 4, 202403, 2, 20)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
        "(1, 4, 202403, 1, 9701, 1000)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
        "(1, 4, 202403, 2, 9701, 500)",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE) values "
        "(1, 4, '2023-03-01', 1, '2024-03-01')",
        "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) values "
        "(1, 4, '2023-03-01', 1, 1, 800)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFCOMP, BDREFFC, BDDATAPAGFC) values "
        "(1, 4, 202402, 202404, 202404, '2024-04-10')",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFCOMP, BDREFFC, "
        "BDVALVFC) values (1, 4, 202402, '2024-04-10', 9701, 202404, 202404, 300)",
        "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDREFCOMP, BDREFFC, "
        "BDDATAPAGFC) values (1, 4, 202403, 1, 202404, 202404, '2024-04-10')",
        "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDREFCOMP, BDREFFC, "
        "BDDATAPAGFC) values (1, 4, 202403, 2, 202404, 202404, '2024-04-10')",
        "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
        "BDREFCOMP, BDREFFC, BDVALVFC) values (1, 4, 202403, 1, '2024-04-10', 9701, 202404, 202404, 70)",
        "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
        "BDREFCOMP, BDREFFC, BDVALVFC) values (1, 4, 202403, 2, '2024-04-10', 9701, 202404, 202404, 30)",
    });
    using Linhas_t = std::vector<std::string>;

    // By service taker: the pay item's allocation is its payroll row's.
    auto m = Mgr();
    m->Select_ProvisaoTomador("", "BDCODCOL = 4", 202403, 0);
    EXPECT_EQ(m->GetCommandText(),
              "select resc.bdcodemp, resc.bdcodcol, fn.BDREFFN BDREFTOMADOR, fn.bdordem, fn.bdfgts13fn BDFGTS13FT, "
              "fn.bdbinss13fn BDBINSS13FT, fn.bdbasepisfn BDBASEPISFT, fn.bdbratapofn BDBRATAPOFT, fnv.bdcodver, "
              "fnv.BDREFVFN BDREFVFT, fnv.BDREFAUXVFN BDREFAUXVFT, fnv.BDVALVFN BDVALVFT, verb.BDCLAVER, "
              "verbr.BDTIPOCODVER, verbr.BDINSSVER, verbr.BDFGTSVER, verbr.BDIRVER, verbr.BDTIPOREFVER, "
              "verbr.BDBASESFVER, verbr.BDPISVER,pres.bdtipomov from krh_emp_trescisao resc, "
              "VW_FOLHA_NORMAL_ALOC fn, VW_FOLHA_NORMAL_ALOC_VERBAS fnv, krh_base_tverbas verb, "
              "SP_KRH_TVERBAS_REF(202403) verbr , krh_base_tprepresc pres where resc.bddatarescisao between "
              "'03/01/2024' and '03/31/2024' and fn.bdcodemp = resc.bdcodemp and fn.bdcodcol = resc.bdcodcol and "
              "fn.bdreffn = 202403 and fn.bdordem > 0 and fnv.bdcodemp = resc.bdcodemp and fnv.bdcodcol = "
              "resc.bdcodcol and fnv.bdreffn = 202403 and fnv.bdordem = fn.bdordem and verb.bdcodver = "
              "fnv.bdcodver and verbr.bdcodver = fnv.bdcodver and pres.bdcodpres = resc.bdcodpres  and "
              "RESC.BDCODCOL = 4");
    const Linhas_t wColunasTomador = {"BDORDEM", "BDFGTS13FT", "BDCODVER", "BDVALVFT"};
    struct CasoTomador {
        TTipoRescisaoCalculo Tipo;
        int Ordem;
        Linhas_t Esperado;
    };
    const CasoTomador kTomador[] = {
        {trcNormal, 0, {"1|10|9701|1000", "2|20|9701|500"}},
        {trcNormal, 1, {"1|10|9701|1000"}},
        {trcNormal, 2, {"2|20|9701|500"}},
        {trcPrevia, 0, {"1|10|9701|1000", "2|20|9701|500"}},
    };
    for (const CasoTomador& c : kTomador) {
        SCOPED_TRACE("tipo " + std::to_string(static_cast<int>(c.Tipo)) + ", tomador " + std::to_string(c.Ordem));
        auto t = Mgr(c.Tipo);
        t->Select_ProvisaoTomador("", "BDCODCOL = 4", 202403, c.Ordem);
        EXPECT_EQ(Todas(t.get(), wColunasTomador), c.Esperado);
    }

    // Without the taker column: once per taker row, beside that row's totals; a complement's items
    // beside their own complement.
    struct CasoProvisao {
        const char* Nome;
        TTipoRescisaoCalculo Tipo;
        int Ref;
        int RefAtual;
        bool Todas;
        bool Detalhe;
        Linhas_t Colunas;
        Linhas_t Esperado;
    };
    const Linhas_t wColunas = {"BDREFFN", "BDREFPGTO", "BDFGTS13FN", "BDCODVER", "BDVALVFN"};
    const CasoProvisao kProvisao[] = {
        {"rescisões do mês", trcNormal, 202403, 202403, false, false, wColunas,
         {"202403|202403|10|9701|1000", "202403|202403|20|9701|500"}},
        {"prévias do mês", trcPrevia, 202403, 202403, false, false, wColunas,
         {"202403|202403|10|9701|1000", "202403|202403|20|9701|500"}},
        {"complementos pagos no mês", trcNormal, 202404, 202404, false, false, wColunas,
         {"202402|202404|null|9701|300", "202403|202404|null|9701|30", "202403|202404|null|9701|70"}},
        {"rescisões anteriores", trcNormal, 202403, 202404, true, false, wColunas,
         {"202403|202403|10|9701|1000", "202403|202403|20|9701|500", "202403|202404|null|9701|30",
          "202403|202404|null|9701|70"}},
        {"detalhe das férias", trcNormal, 202403, 202404, true, true,
         {"BDREFFN", "BDCODVER", "BDVALVFN", "BDORDEMDETALHE"}, {"202403|1|800|20230301"}},
    };
    for (const CasoProvisao& c : kProvisao) {
        SCOPED_TRACE(c.Nome);
        auto p = Mgr(c.Tipo);
        p->Select_Provisao("", "BDCODCOL = 4", c.Ref, c.RefAtual, c.Todas, c.Detalhe);
        EXPECT_EQ(Todas(p.get(), c.Colunas), c.Esperado);
    }
}

TEST_F(ProvisaoGRRFTest, GRRFReportOfTheRegularPayrollWithTheGuideValues) {
    auto m = Mgr();
    m->Select_RelatorioGRRF("bdcodemp = 1", "", 0, 202401, EncodeDate(2024, 1, 25), tcTodosFuncionarios,
                            static_cast<int>(coAlfabetica));
    const std::string t = m->GetCommandText();
    EXPECT_NE(t.find("vg.bdtotal, 0 BDFGTSMESSEFIP, vg.BDBFGTSMESFN, vg.BDBFGTSMES13 , REL01.BDPERCMULTAFGTS, "
                     "REL01.BDPERCMULTAFGTSCS  , VG.bdpossuidatafgtsdigital, vg.bdbfgtsind, vg.bdfgtsind, vg.bdfgts13 "
                     "from VWRH_DADOS_REL_GRRF REL01  left outer join KRHF_EMP_VAL_GRRF(rel01.bdcodemp,rel01.bdcodcol, "
                     "202401, 202401, 0) vg on (rel01.bdcodemp = vg.bdcodemp and rel01.bdcodcol = vg.bdcodcol) where "
                     "REL01.BDREFFN = 202401 and REL01.BDCODEMP = 1 order by REL01.BDCODEMP,REL01.BDNOMCOL,"
                     "REL01.BDCODCOL "),
              std::string::npos);
    EXPECT_EQ(t.find("exists"), std::string::npos);
    // Deposits at 8 %: the month 2500 gives 200, December 3000 gives 240; the fine 40 % of
    // 1000 + 200 + 240; the total the two deposits and the fine.
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Bruno");
    EXPECT_EQ(m->FN("BDFGTSMES").AsCurrency(), Currency(200));
    EXPECT_EQ(m->FN("BDFGTSMESANT").AsCurrency(), Currency(240));
    EXPECT_EQ(m->FN("BDFGTS40").AsCurrency(), Currency(576));
    EXPECT_EQ(m->FN("BDTOTAL").AsCurrency(), Currency(1016));
    EXPECT_EQ(m->FN("BDBFGTSIND").AsCurrency(), Currency(300));
    EXPECT_EQ(m->FN("BDBFGTSMES13").AsCurrency(), Currency(500));
    EXPECT_EQ(m->FN("BDPOSSUIDATAFGTSDIGITAL").AsString(), "FALSE");
}

// The guide of an employee whose months are split between two service takers (employee 4,
// terminated on 15/03/2024, the previous month's deposit asked for): the month's FGTS base is that
// of both rows, 1000 + 500 (salary 900 + 450, indemnified notice 100 + 50), February's 800 + 200;
// a preview of the same termination reads the pay items of both rows.
TEST_F(ProvisaoGRRFTest, GRRFOfMonthsSplitBetweenServiceTakersTakesEveryRow) {
    Script({
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values "
        "(1, 4, 0, '2022-05-02', 'Davi')",
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS, "
        "BDCALCFGTSMESANT) values (1, 4, 1, '2024-03-15', 0, 'TRUE')",
        "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
        "BDSALDOFGTSPREV) values (1, 4, 1, '2024-03-15', 0)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 4, 202403, 1, 1000)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 4, 202403, 2, 500)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 4, 202402, 1, 800)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 4, 202402, 2, 200)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
        "(1, 4, 202403, 1, 1, 900)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
        "(1, 4, 202403, 1, 3, 100)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
        "(1, 4, 202403, 2, 1, 450)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
        "(1, 4, 202403, 2, 3, 50)",
    });
    // At 8 %: the month 1500 gives 120, February 1000 gives 80; the fine 40 % of 120 + 80.
    auto m = Mgr();
    m->Select_RelatorioGRRF("", "bdcodcol = 4", 0, 202403, EncodeDate(2024, 3, 25), tcTodosFuncionarios, 0);
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->FN("BDBFGTSMESFN").AsCurrency(), Currency(1500));
    EXPECT_EQ(m->FN("BDFGTSMES").AsCurrency(), Currency(120));
    EXPECT_EQ(m->FN("BDBFGTSMESANT").AsCurrency(), Currency(1000));
    EXPECT_EQ(m->FN("BDFGTSMESANT").AsCurrency(), Currency(80));
    EXPECT_EQ(m->FN("BDFGTS40").AsCurrency(), Currency(80));
    EXPECT_EQ(m->FN("BDTOTAL").AsCurrency(), Currency(280));
    EXPECT_EQ(m->FN("BDBFGTSIND").AsCurrency(), Currency(150));
    EXPECT_EQ(m->FN("BDFGTSIND").AsCurrency(), Currency(12));

    auto p = Mgr(trcPrevia);
    p->Select_RelatorioGRRFPrevia("", "bdcodcol = 4", 202403, 0);
    ASSERT_FALSE(p->IsEmpty());
    EXPECT_EQ(p->FN("BDBASEFGTSMESESOCIAL").AsCurrency(), Currency(1350));
    EXPECT_EQ(p->FN("BDVALORFGTSMESESOCIAL").AsCurrency(), Currency(108));
    EXPECT_EQ(p->FN("BDBASEFGTSINDESOCIAL").AsCurrency(), Currency(150));
}

// Employee 4, terminated on 15/03/2024, his March split between two service takers (salary 900
// and notice 100 under the first, salary 450, notice 50 and INSS 90 under the second).
static void Empregado4EntreTomadores() {
    auto verba = [](int prOrdem, int prVerba, int prValor) {
        return "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) "
               "values (1, 4, 202403, " +
               std::to_string(prOrdem) + ", " + std::to_string(prVerba) + ", " + std::to_string(prValor) + ")";
    };
    Script({
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values "
        "(1, 4, 0, '2022-05-02', 'Davi')",
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS) values "
        "(1, 4, 1, '2024-03-15', 0)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 4, 202403, 1, 1000)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 4, 202403, 2, 500)",
        verba(1, 1, 900), verba(1, 3, 100), verba(2, 1, 450), verba(2, 3, 50), verba(2, 2, 90),
    });
}

// Employee 4, terminated on 15/03/2024, his March split between two service takers (salary 900
// and notice 100 under the first, salary 450, notice 50 and INSS 90 under the second), beside
// employee 1's whole January: each is one line of the termination values, with the takers' sum and
// the guide once.
TEST_F(ProvisaoGRRFTest, TerminationValuesOfAMonthSplitBetweenServiceTakers) {
    Empregado4EntreTomadores();
    auto m = Mgr();
    m->Select_RelatorioRescisaoValoresGRRF("", "", 202401, 202403, 0, "", "", "", "");
    // Employee 4's guide: 8 % of 1500 and the fine of 40 % of it.
    EXPECT_EQ(Todas(m.get(), {"BDCODCOL", "BDREF", "BDPROVENTO", "BDDESCONTO", "BDTOTALGRRF"}),
              (std::vector<std::string>{"1|202401|2100|200|1027,2", "4|202403|1500|90|168"}));
}

// Employees 5 and 6, terminated on 20/04/2024, each with April whole (salary 3.000,00, INSS 300,00)
// and April's complement paid in May: employee 5's stored whole (500,00, INSS 50,00), employee 6's
// split between two service takers (300,00 + 200,00, INSS 30,00 + 20,00). The twins read the same
// line: the split complement once, its takers' items beside it.
TEST_F(ProvisaoGRRFTest, TerminationValuesTakeASplitComplementOnce) {
    std::vector<std::string> s;
    for (const char* c : {"5", "6"}) {
        const std::string col = c;
        const std::string chave = "(1, " + col + ", ";
        for (const std::string& l : std::vector<std::string>{
                 "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values " +
                     chave + "0, '2021-02-01', 'Gêmeo " + col + "')",
                 "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values " + chave + "202102)",
                 "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values " + chave +
                     "202102, 'Gêmeo " + col + "')",
                 "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS) values " +
                     chave + "1, '2024-04-20', 0)",
                 "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN) values " + chave +
                     "202404, 3000)",
                 "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values " + chave +
                     "202404, 1, 3000)",
                 "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values " + chave +
                     "202404, 2, 300)"})
            s.push_back(l);
    }
    s.push_back("insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFCOMP, BDREFFC, BDDATAPAGFC, "
                "BDBFGTSFC, BDCODTIPOFC) values (1, 5, 202404, 202405, 202405, '2024-05-10', 500, 1)");
    for (const auto& [ver, val] : {std::pair<int, int>{1, 500}, {2, 50}})
        s.push_back("insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFCOMP, "
                    "BDREFFC, BDVALVFC) values (1, 5, 202404, '2024-05-10', " + std::to_string(ver) +
                    ", 202405, 202405, " + std::to_string(val) + ")");
    for (const auto& [ordem, val] : {std::pair<int, int>{1, 300}, {2, 200}}) {
        const std::string o = std::to_string(ordem);
        s.push_back("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDREFCOMP, BDREFFC, "
                    "BDDATAPAGFC, BDBFGTSFC, BDCODTIPOFC) values (1, 6, 202404, " + o +
                    ", 202405, 202405, '2024-05-10', " + std::to_string(val) + ", 1)");
        for (const auto& [ver, v] : {std::pair<int, int>{1, val}, {2, val / 10}})
            s.push_back("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                        "BDCODVER, BDREFCOMP, BDREFFC, BDVALVFC) values (1, 6, 202404, " + o + ", '2024-05-10', " +
                        std::to_string(ver) + ", 202405, 202405, " + std::to_string(v) + ")");
    }
    Script(s);
    auto m = Mgr();
    m->Select_RelatorioRescisaoValoresGRRF("", "bdcodcol in (5, 6)", 202404, 202405, 0, "", "", "", "");
    // The guide: 8 % of 3.000,00 and of 500,00, each with its fine of 40 %.
    EXPECT_EQ(Todas(m.get(), {"BDCODCOL", "BDREF", "BDPROVENTO", "BDDESCONTO", "BDTOTALGRRF"}),
              (std::vector<std::string>{"5|202404|3500|350|392", "6|202404|3500|350|392"}));
}

TEST_F(ProvisaoGRRFTest, GRRFReportSituationFilterByChoice) {
    struct Caso {
        TSituacaoFuncionario Sit;
        const char* Chamada;   // "" for no condition
        bool Bruno;            // whether employee 1 (terminated in the month) stays
    };
    const Caso kCasos[] = {
        {tcSomenteAtivos, "sp_somente_ativos('01/01/2024','01/31/2024')", true},
        {tcTodosFuncionarios, "", true},
        {tcSomenteDemitidos, "sp_somente_demitidos('01/31/2024')", true},
        {tcSomenteAdmMes, "sp_somente_admitidos_mes('01/01/2024','01/31/2024')", false},
        {tcSomenteDemMes, "sp_somente_demitidos_mes('01/01/2024','01/31/2024')", true},
        {tcAtivosSemDemitidosMes, "sp_ativos_sem_demitidos_mes('01/01/2024','01/31/2024')", false},
        {tcAtivosSemDemComTransf, "sp_ati_sem_dem_com_transf('01/01/2024','01/31/2024')", false},
        {tcAtivosSemAfastMesInteiro, "sp_ati_sem_afast_mes_int('01/01/2024','01/31/2024')", true},
        {tcAfastadosMesInteiro, "sp_afastados_mes_inteiro('01/01/2024','01/31/2024')", false},
    };
    auto m = Mgr();
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.Chamada);
        m->Select_RelatorioGRRF("", "", 0, 202401, EncodeDate(2024, 1, 25), c.Sit, 0);
        const std::string t = m->GetCommandText();
        if (*c.Chamada)
            EXPECT_NE(t.find(std::string(" and (exists (select X.BDCODEMP,X.BDCODCOL from ") + c.Chamada +
                             " X where X.BDCODEMP = REL01.BDCODEMP and X.BDCODCOL = REL01.BDCODCOL))  order by "
                             "REL01.BDCODEMP,REL01.BDCODCOL "),
                      std::string::npos);
        else
            EXPECT_EQ(t.find("exists"), std::string::npos);
        EXPECT_EQ(!m->IsEmpty(), c.Bruno);
    }
}

TEST_F(ProvisaoGRRFTest, GRRFReportOfTheComplementKeepsOnlyItsGuideDate) {
    auto m = Mgr();
    m->Select_RelatorioGRRF("", "bdcodcol = 1", 1, 202401, EncodeDate(2024, 2, 20), tcTodosFuncionarios, 0);
    const std::string t = m->GetCommandText();
    EXPECT_NE(t.find("vg.BDFGTSMESSEFIP, 0 BDBFGTSMESFN, vg.bdbasefgts13 BDBFGTSMES13 , REL01.BDPERCMULTAFGTS, "
                     "REL01.BDPERCMULTAFGTSCS  , vg.bdbfgtsind, vg.bdfgtsind, vg.bdfgts13 from VWRH_DADOS_REL_GRRF_FC "
                     "REL01  left outer join KRHF_EMP_VAL_GRRF_FC(rel01.bdcodemp,rel01.bdcodcol, 202401, '02/20/2024', "
                     "rel01.bdcodtipofc, 'TRUE') vg on"),
              std::string::npos);
    EXPECT_NE(t.find("where REL01.BDREFFN = 202401 and REL01.BDCODCOL = 1 and REL01.BDDATAGRRFFC = '02/20/2024'"),
              std::string::npos);
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->FN("BDFGTSMES").AsCurrency(), Currency(8));
    EXPECT_EQ(m->FN("BDFGTS40").AsCurrency(), Currency(3.2));
    EXPECT_EQ(m->FN("BDSALDO").AsCurrency(), Currency(0));
    // Another payment date: no guide.
    m->Select_RelatorioGRRF("", "", 1, 202401, EncodeDate(2024, 2, 21), tcTodosFuncionarios, 0);
    EXPECT_TRUE(m->IsEmpty());
}

TEST_F(ProvisaoGRRFTest, GRRFReportOfPreviews) {
    auto m = Mgr(trcPrevia);
    m->Select_RelatorioGRRFPrevia("BDCODEMP = 1", "", 202401, 1);
    const std::string t = m->GetCommandText();
    EXPECT_NE(t.find("from VWRH_DADOS_REL_GRRF_PREVIA REL01  left outer join KRHF_EMP_VAL_GRRF(rel01.bdcodemp,"
                     "rel01.bdcodcol,rel01.bdreffn,rel01.bdreffn, 2) vg on (rel01.bdcodemp = vg.bdcodemp and "
                     "rel01.bdcodcol = vg.bdcodcol)  left outer join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.bdcodemp = "
                     "REL01.BDCODEMP where REL01.BDREFFN = 202401 and REL01.BDCODEMP = 1 and REL01.BDREFFN = 202401 "
                     "order by REL01.BDCODEMP,REL01.BDNOMCOL,REL01.BDCODCOL "),
              std::string::npos);
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 3);
    // The month's base grouped by its FGTS incidence: 900 at 8 %.
    EXPECT_EQ(m->FN("BDBASEFGTSMESESOCIAL").AsCurrency(), Currency(900));
    EXPECT_EQ(m->FN("BDVALORFGTSMESESOCIAL").AsCurrency(), Currency(72));
    EXPECT_EQ(m->FN("BDFGTSMES").AsCurrency(), Currency(72));
}

TEST_F(ProvisaoGRRFTest, TerminationValuesOverAPeriod) {
    auto m = Mgr();
    m->Select_RelatorioRescisaoValoresGRRF("", "", 202401, 202402, 0, "", "", "", "");
    const std::string t = m->GetCommandText();
    // Blank filters become conditions that keep every company and employee, passed quoted.
    EXPECT_NE(t.find("FROM KRHF_SP_VERBAS_FOL_NORMAL_AUT('colcon.BDCODEMP > 0 ', "
                     "'colcon.BDCODCOL > 0 ' , null, 1, 202401, 202402, 0,' WHERE (RESC.BDDATARESCISAO IS NOT NULL) "
                     "and (t.bdreffn = resc.bdrefrescisao) ', null, 0,'', 0)   colcon "),
              std::string::npos);
    EXPECT_NE(t.find("FROM krhf_sp_tverbafc( 'colcon.BDCODEMP > 0 ', 'colcon.BDCODCOL > 0 '  , 190012,209912,202401,"
                     "202402,1,1,NULL,0,'') colcon "),
              std::string::npos);
    EXPECT_NE(t.find(" JOIN krhf_sp_tfolhacomp('colcon.BDCODEMP > 0 ', NULL ,190012,209912,202401, 202402,1,0,1,"
                     "NULL,0,'') foln "),
              std::string::npos);
    EXPECT_TRUE(Termina(t, " order by tab.BDCODEMP, tab.BDCODCOL "));
    // Employee 1: January's earnings 1700 + 300, deduction 200, the guide 1016; then the complement's
    // 100 with its guide 8 + 3.20.
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDPROVENTO").AsCurrency(), Currency(2100));
    EXPECT_EQ(m->FN("BDDESCONTO").AsCurrency(), Currency(200));
    EXPECT_EQ(m->FN("BDTOTALGRRF").AsCurrency(), Currency(1027.2));
    EXPECT_EQ(m->FN("BDMOTIVO_RESC").AsString(), "Despedida sem justa causa");
    m->Next();
    EXPECT_TRUE(m->Eof());

    // The report's own conditions are qualified onto the joined tables.
    m->Select_RelatorioRescisaoValoresGRRF("BDCODEMP = 1", "BDCODCOL = 1", 202401, 202401, 1, "bdcodtpcc = 4", "",
                                           "", "bdcodtfuc in (1, 2)");
    const std::string u = m->GetCommandText();
    EXPECT_NE(u.find("KRHF_SP_VERBAS_FOL_NORMAL_AUT('colcon.BDCODEMP = 1', 'colcon.BDCODCOL = 1' , null"),
              std::string::npos);
    EXPECT_NE(u.find(" WHERE tab.bddatarescisao IS NOT NULL  and  ccc.BDCODTPCC = 4 and   colfunc.BDCODTFUC IN (1, 2) "
                     "group by"),
              std::string::npos);
    EXPECT_TRUE(Termina(u, " order by tab.BDCODEMP, tab.BDNOMCOL "));
    EXPECT_TRUE(m->IsEmpty());

    // A filter that is no condition on codes never runs: the procedure refuses it.
    EXPECT_ANY_THROW(m->Select_RelatorioRescisaoValoresGRRF("BDCODEMP = 1); delete from KRH_EMP_TRESCISAO --", "",
                                                            202401, 202401, 0, "", "", "", ""));
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "2");
}

// The report reads the asked employees' months, each whole: employee 1's whole January, employee
// 4's March split between two service takers; each line is the one of the report over everybody.
TEST_F(ProvisaoGRRFTest, TerminationValuesOfTheAskedEmployeesReadEachMonthWhole) {
    Empregado4EntreTomadores();
    const std::vector<std::string> kColunas = {"BDCODCOL", "BDREF", "BDPROVENTO", "BDDESCONTO", "BDTOTALGRRF"};
    const struct {
        const char *Emp, *Col;
        std::vector<std::string> Linhas;
    } kCasos[] = {
        {"BDCODEMP = 1", "BDCODCOL = 1", {"1|202401|2100|200|1027,2"}},
        {"", "bdcodcol in (4)", {"4|202403|1500|90|168"}},
        {"BDCODEMP = 2", "", {}},
        {"", "", {"1|202401|2100|200|1027,2", "4|202403|1500|90|168"}},
    };
    auto m = Mgr();
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string(c.Emp) + " / " + c.Col);
        m->Select_RelatorioRescisaoValoresGRRF(c.Emp, c.Col, 202401, 202403, 0, "", "", "", "");
        EXPECT_EQ(Todas(m.get(), kColunas), c.Linhas);
    }
    m->Select_RelatorioRescisaoValoresGRRF("BDCODEMP = 1", "bdcodcol in (4)", 202401, 202403, 0, "", "", "", "");
    EXPECT_NE(m->GetCommandText().find(
                  "FROM KRHF_SP_VERBAS_FOL_NORMAL_AUT('colcon.BDCODEMP = 1', 'colcon.BDCODCOL IN (4)' ,"),
              std::string::npos);
}

// Employee 1's January also stored split between two service takers with the same figures (salary
// 1.000 + 700, INSS 120 + 80, notice 200 + 100), as an older database may hold it: the provision
// and the termination values read the month once, in its whole form, and the provision by service
// taker finds no taker's row of it.
TEST_F(ProvisaoGRRFTest, AMonthStoredInBothFormsIsProvidedOnceInItsWholeForm) {
    const auto verba = [](int prOrdem, int prVerba, int prValor) {
        return "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) "
               "values (1, 1, 202401, " + std::to_string(prOrdem) + ", " + std::to_string(prVerba) + ", " +
               std::to_string(prValor) + ")";
    };
    ScriptDuasFormas({
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 1, 202401, 1, 1200)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
        "(1, 1, 202401, 2, 800)",
        verba(1, 1, 1000), verba(1, 2, 120), verba(1, 3, 200), verba(2, 1, 700), verba(2, 2, 80), verba(2, 3, 100),
    });
    auto m = Mgr();
    for (bool todas : {false, true}) {
        SCOPED_TRACE(todas ? "rescisões anteriores" : "rescisões do mês");
        m->Select_Provisao("", "BDCODCOL = 1", 202401, 202401, todas, false);
        EXPECT_EQ(Todas(m.get(), {"BDREFFN", "BDCODVER", "BDVALVFN"}),
                  (std::vector<std::string>{"202401|1|1700", "202401|2|200", "202401|3|300"}));
    }
    m->Select_ProvisaoTomador("", "BDCODCOL = 1", 202401, 0);
    EXPECT_TRUE(m->IsEmpty());
    // January's earnings 1.700 + 300 and the INSS 200, the guide of the month once.
    m->Select_RelatorioRescisaoValoresGRRF("", "BDCODCOL = 1", 202401, 202401, 0, "", "", "", "");
    EXPECT_EQ(Todas(m.get(), {"BDCODCOL", "BDREF", "BDPROVENTO", "BDDESCONTO", "BDTOTALGRRF"}),
              (std::vector<std::string>{"1|202401|2000|200|1016"}));
}
