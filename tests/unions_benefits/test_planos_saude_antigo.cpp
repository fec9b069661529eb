// The older health-plan model (brackets by age, holders' and dependants' values and their totals),
// the members without values of both models, the reimbursement list and the procedures that run
// the filter texts they are given, on the real database.
#include <gtest/gtest.h>

#include <memory>

#include "leaves/LeavesTest.h"
#include "unions_benefits/uCadValorConveniosDepDBMGR.h"
#include "unions_benefits/uCadValorConveniosFunDBMGR.h"
#include "unions_benefits/uFaixaConvenioSaudeDBMGR.h"
#include "unions_benefits/uKRHM_EMP_COPAR_COLDBMGR.h"
#include "unions_benefits/uKRH_BASE_ORIGEM_REEMBOLSODBMGR.h"
#include "unions_benefits/uKRH_EMP_REEMBOLSO_PLANOSAUDEDBMGR.h"
#include "unions_benefits/uKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Gives one text per row, fields joined by "|", and starts from the first row whatever the
// cursor's place. Null fields become empty places, so a trailing bar in an expected line stands
// for an empty last column. The first field should be a filled one, as no bar is written while the
// line is still empty.
std::vector<std::string> LinhasAntigo(TDAOFactory* m, const std::vector<std::string>& prCampos) {
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        for (const auto& c : prCampos) l += (l.empty() ? "" : "|") + m->FN(c).AsString();
        v.push_back(l);
    }
    return v;
}

}  // namespace

// The tests share the real tables and one set of members, in which each row stands for a special
// case: a birthday between two months, a code without brackets, a dependant named later than the
// entries, and a linked employee without entries. A change to one row usually shifts the expected
// values of several tests.
class PlanosSaudeAntigoTest : public DbTest {
protected:
    // The holder's rows store just the co-payment, and the fee has to be worked out from the age
    // brackets, whereas the dependants' rows store their fee. The bracket rows hold plan, code,
    // starting month, order, age and value. The entries of a dependant carry the BDCODVCS of the
    // holder's entry for the same code and month, 11 and 13 here.
    void SetUp() override {
        // Company 1 in plan 5. Operators 7 and 8. Brackets of code 7: from Jan/2023 0 -> 100,
        // 30 -> 200, 50 -> 300; from Mar/2024 0 -> 150, 30 -> 250. Employee 1, born 15/04/1994 (29
        // in March 2024, 30 at the end of April), with code 7 (co-payment 20 in Mar/2024, none in
        // Apr/2024) and code 8 (5 in Mar/2024); dependant 1 "Ana" with code 7 (fee 60, co-payment
        // 10), dependant 2 "Bruno" (named only from May/2024) with code 8 (fee 40). Employee 2
        // linked to code 7 from Jan/2024 without values.
        Script({"insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (1, 202301, 5)",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO) values (7, 'Saúde Sul')",
                "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO) values (8, 'Odonto Norte')",
                "insert into KRH_BASE_TFAIXA_CONV_SAUDE values (5, 7, 202301, 1, 0, 100)",
                "insert into KRH_BASE_TFAIXA_CONV_SAUDE values (5, 7, 202301, 2, 30, 200)",
                "insert into KRH_BASE_TFAIXA_CONV_SAUDE values (5, 7, 202301, 3, 50, 300)",
                "insert into KRH_BASE_TFAIXA_CONV_SAUDE values (5, 7, 202403, 1, 0, 150)",
                "insert into KRH_BASE_TFAIXA_CONV_SAUDE values (5, 7, 202403, 2, 30, 250)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDNOMCOL, BDCPFCOL, BDDATANASCCOL) "
                "values (1, 1, 0, 'Carla', '111', '1994-04-15')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDNOMCOL) values (1, 2, 0, 'Davi')",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 1)",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 2)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (1, 1, 1, "
                "202401, 'Ana')",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (1, 1, 2, "
                "202405, 'Bruno')",
                "insert into KRH_EMP_TVALCONVFUN (BDCODVCS, BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFVCS, "
                "BDVALORCOPARFUN) values (11, 1, 1, 7, 202403, 20)",
                "insert into KRH_EMP_TVALCONVFUN (BDCODVCS, BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFVCS) values (12, 1, "
                "1, 7, 202404)",
                "insert into KRH_EMP_TVALCONVFUN (BDCODVCS, BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFVCS, "
                "BDVALORCOPARFUN) values (13, 1, 1, 8, 202403, 5)",
                "insert into KRH_EMP_TVALCONVDEP (BDCODVCS, BDREFVCS, BDCODEMP, BDCODCOL, BDCODCONVENIO, BDCODDPN, "
                "BDVALORMENSALIDADEDEP, BDVALORCOPARDEP) values (11, 202403, 1, 1, 7, 1, 60, 10)",
                "insert into KRH_EMP_TVALCONVDEP (BDCODVCS, BDREFVCS, BDCODEMP, BDCODCOL, BDCODCONVENIO, BDCODDPN, "
                "BDVALORMENSALIDADEDEP) values (13, 202403, 1, 1, 8, 2, 40)",
                "insert into KRH_EMP_COL_PLASAUDE values (1, 2, 7, 202401, null)"});
    }
    // Covers the tables filled in SetUp and those filled by single tests, such as the newer links,
    // the reimbursements and their origins. Rows left in any of them would turn up in the next
    // test, as several selects run without a company.
    void TearDown() override {
        Script({"delete from KRHF_BASE_TEMPVINC", "delete from KRH_BASE_TCONVSAUDE",
                "delete from KRH_BASE_TFAIXA_CONV_SAUDE", "delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TDEP",
                "delete from KRH_EMP_TDEP_REF", "delete from KRH_EMP_TVALCONVFUN", "delete from KRH_EMP_TVALCONVDEP",
                "delete from KRH_EMP_COL_PLASAUDE", "delete from KRH_EMP_VINC_COL_CONV",
                "delete from KRH_EMP_VINC_DEP_CONV", "delete from KRHM_EMP_COPAR_COL",
                "delete from KRH_EMP_TREEMBOLSO_PLANOSAUDE", "delete from KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP",
                "delete from KRH_BASE_TORIGEM_REEMBOLSO", "delete from KRH_EMP_TCOLCON_CAD"});
    }
};

// TotalFun and TotalDep return their results in public fields of the manager and not as a value.
// One pair of managers serves all the cases, so each call must also overwrite the figures of the
// one before, down to 0.
TEST_F(PlanosSaudeAntigoTest, TotalsByCodeAndTheFeeByAgeBracket) {
    std::unique_ptr<TCadValorConveniosFunMGR> fun(TCadValorConveniosFunMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TCadValorConveniosDepMGR> dep(TCadValorConveniosDepMGR::CreateMgr(nullptr, false));
    struct Caso {
        int conv, ref;
        double funMes, funCop, depMes, depCop;
    };
    // 29 in March under the table of March; 30 at the end of April; code 8 has no brackets.
    const Caso casos[] = {{7, 202403, 150, 20, 60, 10}, {7, 202404, 250, 0, 0, 0}, {8, 202403, 0, 5, 40, 0},
                          {7, 202402, 0, 0, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.conv) + " " + std::to_string(c.ref));
        fun->TotalFun(1, 1, c.conv, c.ref);
        EXPECT_EQ(fun->wTotFunMes, c.funMes);
        EXPECT_EQ(fun->wTotFunCop, c.funCop);
        // The total is fee plus co-payment, for example 150 + 20 = 170 in March. The amounts are
        // whole numbers, which doubles hold exactly, so comparing for equality works.
        EXPECT_EQ(fun->wTotFun, c.funMes + c.funCop);
        dep->TotalDep(1, 1, c.conv, c.ref);
        EXPECT_EQ(dep->wTotDepMes, c.depMes);
        EXPECT_EQ(dep->wTotDepCop, c.depCop);
        EXPECT_EQ(dep->wTotDep, c.depMes + c.depCop);
    }
    // February under the table of 2023 (29: the bracket of age 0).
    Script({"insert into KRH_EMP_TVALCONVFUN (BDCODVCS, BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFVCS) values (14, 1, 1, "
            "7, 202402)"});
    // The same month as the last case, now with an entry of its own. The fee is 100 because the
    // table of 202403 does not reach back to February.
    fun->TotalFun(1, 1, 7, 202402);
    EXPECT_EQ(fun->wTotFunMes, 100.0);
}

TEST_F(PlanosSaudeAntigoTest, MembersValuesAndTheProcedureFallback) {
    std::unique_ptr<TCadValorConveniosFunMGR> fun(TCadValorConveniosFunMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    struct Caso {
        int emp, col, conv;
        std::string texto;
        std::vector<std::string> linhas;
    };
    // The statement compared is the last one run, so it also tells which path was taken: the view
    // if it has rows, else the procedure. Without a company the employee is dropped as well, as
    // employee codes repeat between companies; the procedure then gets null for both. Code 0 adds
    // no sixth argument, while -1 is passed on. The view's text holds no month, yet just the rows
    // of March are expected: 150 for Carla, not April's 250.
    const Caso casos[] = {
        {1, 1, 7,
         "select * from VW_KRH_EMP_VALORES_TCONV where bdcodemp = 1 and bdcodcol = 1 and bdcodconvenio = 7 order by "
         "bdcodemp, bdcodcol, bdcodconvenio, bdcoddpn",
         {"0|1|0|7|Carla|150|20", "1|1|1|7|Ana|60|10"}},
        {0, 1, 8,
         "select * from VW_KRH_EMP_VALORES_TCONV where bdcodconvenio = 8 order by bdcodemp, bdcodcol, bdcodconvenio, "
         "bdcoddpn",
         {"0|1|0|8|Carla|0|5", "1|1|2|8|Bruno|40|0"}},
        // No value of employee 2: the linked member without values, from the procedure.
        {1, 2, 0,
         "select * from SP_KRH_EMP_SEM_VALORES_TCONV(1, 2, 202403, 0, 0) order by bdcodemp, bdcodcol, bdcodconvenio, "
         "bdcoddpn",
         {"0|2|0|7|Davi||"}},
        {0, 5, -1,
         "select * from SP_KRH_EMP_SEM_VALORES_TCONV(null, null, 202403, 0, 0, -1) order by bdcodemp, bdcodcol, "
         "bdcodconvenio, bdcoddpn",
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Clears what the previous case recorded, so that a select which runs nothing cannot pass
        // on an old statement.
        sql.Limpa();
        fun->SelectDadosColaboradorDepependentes(c.emp, c.col, c.conv, 202403);
        EXPECT_EQ(sql.Ultimo(), c.texto);
        std::vector<std::string> campos{"BDTIPO", "BDCODCOL", "BDCODDPN", "BDCODCONVENIO", "BDNOME"};
        // The procedure's result has no value columns, and asking for them by name needs them to
        // exist. FindField gives null for a missing field, which also tells the two results apart.
        if (fun->FindField("BDVALORMENSALIDADE")) {
            campos.push_back("BDVALORMENSALIDADE");
            campos.push_back("BDVALORCOPAR");
        }
        auto linhas = LinhasAntigo(fun.get(), campos);
        // Adds the two empty places for the value columns, so that expected lines have the same
        // shape on both paths: "0|2|0|7|Davi" becomes "0|2|0|7|Davi||".
        if (!fun->FindField("BDVALORMENSALIDADE"))
            for (auto& l : linhas) l += "||";
        EXPECT_EQ(linhas, c.linhas);
    }
}

TEST_F(PlanosSaudeAntigoTest, RegistrationSelects) {
    std::unique_ptr<TCadValorConveniosFunMGR> fun(TCadValorConveniosFunMGR::CreateMgr(nullptr, false));
    fun->SelectDadosCadastro(1, 1, 7, 202404);
    // The April entry has a null co-payment, which comes out as 0, and the fee is that of age 30
    // from the table of 202403.
    EXPECT_EQ(LinhasAntigo(fun.get(), {"BDNOMCOL", "BDVALORMENSALIDADEFUN", "BDVALORCOPARFUN"}),
              (std::vector<std::string>{"Carla|250|0"}));
    std::unique_ptr<TCadValorConveniosDepMGR> dep(TCadValorConveniosDepMGR::CreateMgr(nullptr, false));
    // Asks for code 7, so Bruno, whose entry is under code 8, does not appear.
    dep->SelectDadosCadastro(1, 1, 7, 202403);
    EXPECT_EQ(LinhasAntigo(dep.get(), {"BDCODDPN", "BDNOMEDPN", "BDVALORMENSALIDADEDEP", "BDVALORCOPARDEP"}),
              (std::vector<std::string>{"1|Ana|60|10"}));
    dep->SelectLancDep(1, 1, 202403);
    // This list has no code filter and adds fee and co-payment: 60 + 10 = 70 for Ana. Bruno's
    // missing co-payment counts as 0 and does not make the total null, leaving 40. His name is
    // found although it is registered from 202405, after the month asked for.
    EXPECT_EQ(LinhasAntigo(dep.get(), {"BDCODDEP", "BDNOMEDPN", "BDCODCONVENIO", "BDTOTAL"}),
              (std::vector<std::string>{"1|Ana|7|70", "2|Bruno|8|40"}));
}

TEST_F(PlanosSaudeAntigoTest, BracketSelectsAndDeletion) {
    std::unique_ptr<TFaixaConvenioSaudeMGR> f(TFaixaConvenioSaudeMGR::CreateMgr(nullptr, true));
    SQLGravado sql;
    // The filter may start with "and" and have blanks around it; both are removed before the order
    // is added as the last condition. Order 2 occurs in the table of 202301 and in that of 202403,
    // so 2 rows. Order 3 exists in the first one alone.
    f->SelectEdit(2, "  and BDCODCONVENIO = 7 ");
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TFAIXA_CONV_SAUDE where BDCODCONVENIO = 7 and bdORDEM = 2");
    EXPECT_EQ(f->RecordCount(), 2);
    f->SelectEdit(3, "");
    EXPECT_EQ(f->RecordCount(), 1);
    // The month before April is March's table; the month before March, the table of 2023.
    f->SelectFaixasConveniosMesAntRef("BDCODCONVENIO = 7", 202404);
    EXPECT_EQ(LinhasAntigo(f.get(), {"BDREF", "BDIDADE", "BDVALOR"}),
              (std::vector<std::string>{"202403|0|150", "202403|30|250"}));
    f->SelectFaixasConveniosMesAntRef("", 202403);
    EXPECT_EQ(f->RecordCount(), 3);
    // The type description is empty in this older model, but the column is still there for the
    // list to show. Age 50 is missing because the table of 202403 replaces the earlier one as a
    // whole and not bracket by bracket.
    f->SelectConsultaFaixas(5, 7, 202403);
    EXPECT_EQ(LinhasAntigo(f.get(), {"BDIDADE", "BDDESCOP", "BDDESCTIPO"}),
              (std::vector<std::string>{"0|Saúde Sul|", "30|Saúde Sul|"}));
    f->SelectReferenciasConvenio(0, 7);
    // One row per starting month, although the two tables have three and two brackets.
    EXPECT_EQ(LinhasAntigo(f.get(), {"BDREF", "BDDESCRICAO"}),
              (std::vector<std::string>{"202301|Saúde Sul", "202403|Saúde Sul"}));
    f->SelectFaixasReferenciaConvenio(0, 0, 202301);
    EXPECT_EQ(f->RecordCount(), 3);
    // Removes the brackets of one starting month. The select after it uses month 0, meaning any
    // month, and must still find the three of 202301.
    f->DeleteFaixasConveniosRef("BDCODCONVENIO = 7", 202403);
    f->SelectFaixasReferenciaConvenio(5, 7, 0);
    EXPECT_EQ(LinhasAntigo(f.get(), {"BDREF", "BDIDADE"}),
              (std::vector<std::string>{"202301|0", "202301|30", "202301|50"}));
}

TEST_F(PlanosSaudeAntigoTest, NewerMembersWithoutValues) {
    // Employee 1 and dependant 1 linked to agreement 1 of operator 7 in plan 5, no entries; an
    // entry of Feb/2024 of employee 2 counts as a value in March.
    Script({"insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 1, 202401, 0)",
            "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, 2, 202401, null)",
            "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, 1, 1, 202401, null)",
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE) values (1, 2, 5, 7, 1, 202402, 80)"});
    std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> m(TKRHM_EMP_COPAR_COLMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    // The month is the third argument here, while SelectDadosColaboradorDependentes below takes it
    // last. All of them are integers, so a mix-up would compile. Company 0 turns both company and
    // employee into null.
    m->SelectDadosColaboradorDependentesSemValores(0, 1, 202403, 5, 7, 1);
    // The value columns are constants and bdtipofaixa is 1, which marks a row of a member without
    // values. The grouping covers the first ten columns and so removes repeated members; the order
    // is by type and then by dependant, holders first.
    EXPECT_EQ(sql.Ultimo(),
              "select a.bdtipo, a.BDCODPLACONVSAU, a.BDCODOPERADORA, a.BDCODCONVENIO, a.bdref, a.BDCODEMP, a.BDCODCOL, "
              "a.bdcoddpn, a.bdnome, a.bdcpf, 0 bdvalormensalidade, 0 bdvalorcopar, 1 bdtipofaixa from "
              "SP_KRH_EMP_SEM_VALORES_TCONV(null, null, 202403, 5, 7, 1) a group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 order "
              "by 1, 8");
    const std::vector<std::string> campos{"BDTIPO", "BDCODCOL", "BDCODDPN", "BDNOME", "BDCPF", "BDVALORMENSALIDADE",
                                          "BDTIPOFAIXA"};
    // Employee 2 is linked as well but not listed, as the entry of 202402 counts. The end 0 of
    // employee 1 and the null end of the dependant are both taken as open. Ana has no document
    // number stored, so BDCPF is empty.
    EXPECT_EQ(LinhasAntigo(m.get(), campos), (std::vector<std::string>{"0|1|0|Carla|111|0|1", "1|1|1|Ana||0|1"}));
    // Employee 1 has no value in March: the members' values fall back to the members without.
    m->SelectDadosColaboradorDependentes(1, 1, 5, 7, 1, 202403);
    EXPECT_EQ(LinhasAntigo(m.get(), campos), (std::vector<std::string>{"0|1|0|Carla|111|0|1", "1|1|1|Ana||0|1"}));
    m->SelectDadosColaboradorDependentes(1, 2, 5, 7, 1, 202403);
    // The 80 comes from the entry of 202402, the latest one up to March. BDTIPOFAIXA 0 tells this
    // stored value from the rows above, which have 1.
    EXPECT_EQ(LinhasAntigo(m.get(), {"BDTIPO", "BDCODCOL", "BDNOME", "BDVALORMENSALIDADE", "BDTIPOFAIXA"}),
              (std::vector<std::string>{"0|2|Davi|80|0"}));
}

TEST_F(PlanosSaudeAntigoTest, ReimbursementListByFilter) {
    // The registration has two names for the same employee, from 202401 and from 202404, to show
    // which one a row takes. Company 2 has neither a registration nor an origin for its row.
    Script({"insert into KRH_BASE_TORIGEM_REEMBOLSO values (1, 'Consulta')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202401, 'Carla A')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202404, 'Carla B')",
            "insert into KRH_EMP_TREEMBOLSO_PLANOSAUDE values (1, 1, 202403, 1, 1, 7, '12.345', 50, 0)",
            "insert into KRH_EMP_TREEMBOLSO_PLANOSAUDE values (1, 1, 202405, 1, 2, 8, 'X', 30, 5)",
            "insert into KRH_EMP_TREEMBOLSO_PLANOSAUDE values (2, 1, 202403, null, 1, 7, null, 9, 0)",
            "insert into KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP values (1, 1, 2, 202403, 1, 3, 7, '12.345', 20, 0)"});
    std::unique_ptr<TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR> m(TKRH_EMP_REEMBOLSO_PLANOSAUDEMGR::CreateMgr(nullptr, false));
    struct Caso {
        const char* nome;
        // The filter's fields are, in order, company, employee, operator, origin, month and
        // provider. A 0 or an empty text means no limit.
        TFiltroConsulta filtro;
        std::vector<std::string> linhas;
    };
    const std::vector<std::string> campos{"BDTIPO", "BDCODEMP", "BDNOMCOL", "BDNOMEDPN", "BDREF", "BDDESCORIGEM",
                                          "BDDESCOPERADORA", "BDREEMBOLSO"};
    // March rows take the name of 202401, "Carla A", and the May row that of 202404, "Carla B". An
    // employee without a company is no filter, so code 5 still lists company 2, whose missing name
    // and origin leave empty places instead of dropping the row. With a company the employee does
    // count, and code 5 finds nothing. The provider is compared as a plain value: the text with
    // quotes matches no row instead of becoming a condition.
    const Caso casos[] = {
        // Names of the row's month; before the first registration row, the earliest one.
        {"company and month", {1, 0, 0, 0, 202403, ""},
         {"Colaborador|1|Carla A||202403|Consulta|Saúde Sul|50", "Dependente|1|Carla A|Bruno|202403|Consulta|Saúde "
                                                                 "Sul|20"}},
        {"operator", {1, 0, 8, 0, 0, ""}, {"Colaborador|1|Carla B||202405|Consulta|Odonto Norte|30"}},
        {"employee without company", {0, 5, 0, 0, 202403, ""},
         {"Colaborador|1|Carla A||202403|Consulta|Saúde Sul|50", "Colaborador|2|||202403||Saúde Sul|9",
          "Dependente|1|Carla A|Bruno|202403|Consulta|Saúde Sul|20"}},
        {"employee of the company", {1, 5, 0, 0, 0, ""}, {}},
        {"provider without digits", {1, 0, 0, 0, 202405, "X"}, {"Colaborador|1|Carla B||202405|Consulta|Odonto Norte|30"}},
        {"provider as typed", {0, 0, 0, 1, 0, "12.345"},
         {"Colaborador|1|Carla A||202403|Consulta|Saúde Sul|50", "Dependente|1|Carla A|Bruno|202403|Consulta|Saúde "
                                                                 "Sul|20"}},
        {"provider with a quote", {0, 0, 0, 0, 0, "1' or '1' = '1"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The select takes no arguments and reads this field, so it has to be filled before the
        // call.
        m->FFiltroConsulta = c.filtro;
        m->getConsultaValores();
        // Fixes the order of the rows after loading, since the comparison goes line by line. By
        // BDTIPO "Colaborador" comes before "Dependente".
        m->SetIndexFieldNamesProperty("BDTIPO;BDCODEMP;BDREF");
        EXPECT_EQ(LinhasAntigo(m.get(), campos), c.linhas);
    }
    SQLGravado sql;
    m->FFiltroConsulta = {1, 1, 7, 1, 202403, "a1"};
    m->getConsultaValores();
    const std::string t = sql.Ultimo();
    // With all six fields set, each adds its own condition, in the statement's order and not that
    // of the filter. The "union all" joins the employees' half to the dependants' half and keeps
    // equal rows of both.
    EXPECT_NE(t.find(" from KRH_EMP_TREEMBOLSO_PLANOSAUDE where  BDCODEMP = 1  and  BDCODCOL = 1  and  BDREF = "
                     "202403  and  BDORIGEM = 1  and  BDOPERADORA = 7  and  BDPRESTADOR = 'a1'  union all "),
              std::string::npos)
        << t;

    std::unique_ptr<TKRH_BASE_ORIGEM_REEMBOLSOMGR> o(TKRH_BASE_ORIGEM_REEMBOLSOMGR::CreateMgr(nullptr, false));
    o->getConsultaOrigemReembolso();
    EXPECT_EQ(sql.Ultimo(), "select tor.bdcodigo, tor.bddescricao from KRH_BASE_TORIGEM_REEMBOLSO tor ");
    o->SelectConsulta(1);
    EXPECT_EQ(LinhasAntigo(o.get(), {"BDDESCRICAO"}), (std::vector<std::string>{"Consulta"}));
    std::unique_ptr<TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR> d(TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR::CreateMgr(nullptr, true));
    // Opens the dependants' table through its own manager with a plain select, which shows that
    // the class can read the row inserted above.
    d->CommandText("select * from KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP", 0);
    EXPECT_EQ(d->RecordCount(), 1);
}

TEST_F(PlanosSaudeAntigoTest, ProceduresRunOnlyFiltersOfOurOwn) {
    // Each text begins with an ordinary condition and then adds something a filter has no need of:
    // a closed bracket with a union, a second statement, a subselect, a comment mark or a function
    // call. The texts stand in the first or the second filter argument, so both have to be
    // checked.
    const char* const recusadas[] = {
        "select * from KRHF_SP_TPREPFN_REF(202401, 'COLCON.BDCODEMP = 1 or 1 = 1) union select 1, 2, 3, 4 from "
        "RDB$DATABASE --', null, '2024-01-01', '2024-01-31')",
        "select * from KRHF_SP_TPREPFN_REF(202401, null, 'COLCON.BDCODCOL = 1; delete from KRH_EMP_TCOLCON', "
        "'2024-01-01', '2024-01-31')",
        "select * from SP_KRH_CONVSAU_DIRF2('DEP.BDCODEMP = 1 or exists (select 1 from RDB$DATABASE)', null, 202401)",
        "select * from SP_KRHM_EMP_VAL_TOD_OP_ATU2(null, 'BDCODCOL = 1 --', 202401, 0, 0)",
        "select * from SP_KRH_FAIXAS_PLANO_SAUDE('BDCODEMP = 1 or gen_id(X, 1) > 0', 202401)",
    };
    // One query serves both lists. The accepted statements run after five refusals, so a refusal
    // must leave it fit for use.
    TSQLMGRDoPool q;
    for (const char* s : recusadas) {
        SCOPED_TRACE(s);
        EXPECT_ANY_THROW(q->CommandText(s, 0));
    }
    // The same four procedures with filters of the usual form: a column with or without an alias,
    // compared with a number or with a list in brackets, and null for no filter. A stricter check
    // of the texts must still let these through.
    const char* const aceitas[] = {
        "select * from KRHF_SP_TPREPFN_REF(202401, 'COLCON.BDCODEMP = 1', 'COLCON.BDCODCOL in (1, 2)', '2024-01-01', "
        "'2024-01-31')",
        "select * from SP_KRH_CONVSAU_DIRF2('DEP.BDCODEMP = 1', 'DEP.BDCODCOL = 1', 202403)",
        "select * from SP_KRHM_EMP_VAL_TOD_OP_ATU2('BDCODEMP = 1', null, 202403, 0, 0)",
        "select * from SP_KRH_FAIXAS_PLANO_SAUDE('BDCODEMP = 1', 202403)",
    };
    for (const char* s : aceitas) {
        SCOPED_TRACE(s);
        EXPECT_NO_THROW(q->CommandText(s, 0));
    }
}
