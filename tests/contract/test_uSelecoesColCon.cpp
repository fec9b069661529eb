// The complete employee query and the selects of processes and reports, each text run on the
// schema: the month's cost-centre shares, the employees of the recurring pay-item launch, the
// rotating-schedule report and the contracts with their categories.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

std::string S(int v) { return IntToStr(v); }

std::string Contrato(int c, int contr, const char* adm) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA, "
           "BDMATRICULASEMVINC) values (1, " + S(c) + ", " + (contr < 0 ? std::string("null") : S(contr)) +
           ", '" + S(c) + "', '" + adm + "', 'M" + S(c) + "', 'S" + S(c) + "')";
}
std::string Alocacao(int c, int ordem, const char* data, int cc) {
    return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
           "values (1, " + S(c) + ", " + S(ordem) + ", 1, " + S(cc) + ", '" + data + "')";
}

}  // namespace

class SelecoesColConTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 10, 'Oficina', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 20, 'Obra', 1)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (1, 20, 'Tomador Vinte')",
            // 1 changes cost centre on 11 June; 2 on the last day of June; 3 without a flag (an
            // employee) terminated in June; 4 a contributor terminated in May; 5 no FGTS row.
            Contrato(1, 0, "2020-01-10"), Contrato(2, 0, "2020-01-10"), Contrato(3, -1, "2020-01-10"),
            Contrato(4, 1, "2020-01-10"), Contrato(5, 0, "2023-06-05"),
            Alocacao(1, 1, "2023-05-20", 10), Alocacao(1, 2, "2023-06-11", 20),
            Alocacao(2, 1, "2023-06-01", 10), Alocacao(2, 2, "2023-06-30", 20),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 3, '2023-06-15', 202306)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 4, '2023-05-15', 202305)",
        });
        for (int c = 1; c <= 4; ++c)
            Script({"insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + S(c) +
                        ", 202001, 'Nome " + S(c) + "')",
                    "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, "
                    "BDCATEGORIAESOCIAL) values (1, " + S(c) + ", 202001, 1, 101)"});
        Script({"insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202306, "
                "'Nome 5')"});
    }
};

// Percentages between two cost centres changed in the middle of June (70/30 from the 1st, 50/50
// from the 16th): each centre's share follows the percentages of its fortnights, once.
TEST_F(SelecoesColConTest, CostCentreSharesOfAPercentageSplitChangedInTheMonth) {
    auto linha = [](int ordem, int cc, const char* data, int perc) {
        return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
               "BDTIPO, BDQTDTEMPO) values (1, 6, " + S(ordem) + ", 1, " + S(cc) + ", '" + data + "', 2, " + S(perc) +
               ")";
    };
    Script({Contrato(6, 0, "2020-01-10"), linha(1, 10, "2023-06-01", 70), linha(2, 20, "2023-06-01", 30),
            linha(3, 10, "2023-06-16", 50), linha(4, 20, "2023-06-16", 50)});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectDadosCadastrais("1", 202306, ttaCentroCusto, "bdcodcol = 6");
    std::map<int, double> partes;
    for (m->First(); !m->Eof(); m->Next())
        partes[m->FieldByName("BDCODTPCC").AsInteger()] += m->FieldByName("PERCENT").AsFloat();
    Script({"delete from KRHF_EMP_TPREPFN where BDCODCOL = 6", "delete from KRH_EMP_TCOLCON where BDCODCOL = 6"});
    ASSERT_EQ(partes.size(), 2u);
    EXPECT_NEAR(partes[10], 0.6, 1e-9);
    EXPECT_NEAR(partes[20], 0.4, 1e-9);
}

TEST_F(SelecoesColConTest, CostCentreSharesOfTheMonthAddUpToOne) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectDadosCadastrais("1", 202306, ttaCentroCusto, "bdcodcol in (1, 2)");
    // The shares are the month's split of the company (an entry starting on the last day ends the
    // one before it the day before), summed by cost centre.
    EXPECT_NE(m->GetCommandText().find("from KRHF_SP_TPREPFN_CC_REF(202306, 'COLCON.BDCODEMP = 1', null, 1, null, "
                                       "null) R group by"),
              std::string::npos);
    EXPECT_NE(m->GetCommandText().find(" AND COLCON.BDCODCOL IN (1, 2)"), std::string::npos);
    struct Caso {
        int Col, CC;
        double Parte;
        const char* Nome;
    } casos[] = {{1, 10, 0.3333, "Oficina"}, {1, 20, 0.6667, "Tomador Vinte"},
                 {2, 10, 0.9667, "Oficina"}, {2, 20, 0.0333, "Tomador Vinte"}};
    ASSERT_EQ(m->RecordCount(), 4);
    for (const auto& c : casos) {
        SCOPED_TRACE(S(c.Col) + "/" + S(c.CC));
        ASSERT_TRUE(m->SearchKey("BDCODCOL;BDCODTPCC", {Variant(c.Col), Variant(c.CC)}));
        EXPECT_NEAR(m->FieldByName("PERCENT").AsFloat(), c.Parte, 1e-9);
        EXPECT_EQ(m->FieldByName("BDNOMTPCC_RAT").AsString(), c.Nome);
        // The cost centre on the last day is the later entry's for both.
        EXPECT_EQ(m->FieldByName("BDCODTPCC_CC").AsInteger(), 20);
    }
    // Grouped by company only: one row per contract, terminations up to the month with their reason.
    m->SelectDadosCadastrais("1", 202306, ttaEmpresa, "");
    EXPECT_EQ(m->RecordCount(), 5);
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(4)}));
    EXPECT_TRUE(m->FieldByName("BDDATAADMCOL").IsNull());
    EXPECT_FALSE(m->FieldByName("BDDATAENTRADA").IsNull());
    EXPECT_EQ(m->FieldByName("BDREFRESCISAO").AsInteger(), 202305);
    EXPECT_EQ(m->FieldByName("BDCODTPCC").AsInteger(), 0);
}

TEST_F(SelecoesColConTest, EmployeesOfTheRecurringPayItemLaunch) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectLancaVerbasSim("bdcodemp = 1", "", "", "", 202306, false, true, false);
    EXPECT_EQ(m->GetCommandText(),
              "select BDCODEMP, BDCODCOL from KRH_SP_COLCON('COLCON.BDCODEMP = 1', null, null, null, null, 202306, "
              "'06/30/2023', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0)");
    // The procedure's switches are the calculation's: the contract and class tables, terminations
    // before the month (3 with prResc: up to its last day), nobody on leave on the last day with
    // prSit, nobody with vacation days in the month with prFer. 2 is on leave from 30 June, 1 on
    // vacation in June (rows of this test only).
    Script({"insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT) values (1, 2, "
            "'2023-06-30', '2023-06-30')",
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE) values (1, 1, "
            "'2022-01-10', 1, 202306)"});
    struct Caso {
        bool Resc, Sit, Fer;
        const char* Col;
        std::vector<int> Esperados;
    } casos[] = {
        // Terminated in the month stays unless the terminated are left out; terminated in an
        // earlier month never; admitted in the month always.
        {false, false, false, "", {1, 2, 3, 5}},
        {true, false, false, "", {1, 2, 5}},
        {false, false, false, "BDCODCOL in (2, 3)", {2, 3}},
        {false, true, false, "", {1, 3, 5}},
        {false, false, true, "", {2, 3, 5}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Col) + (c.Sit ? " sit" : "") + (c.Fer ? " fer" : ""));
        m->SelectLancaVerbasSim("BDCODEMP = 1", c.Col, "", "", 202306, c.Resc, c.Sit, c.Fer);
        std::vector<int> obtidos;
        for (m->First(); !m->Eof(); m->Next()) obtidos.push_back(m->FieldByName("BDCODCOL").AsInteger());
        EXPECT_EQ(obtidos, c.Esperados);
    }
    Script({"delete from KRH_EMP_TSITCOL", "delete from KRH_EMP_TFERIASREF"});
    EXPECT_THROW(m->SelectLancaVerbasSim("", "", "", "", 202313, false, false, false), Exception);
}

TEST_F(SelecoesColConTest, ReportSelects) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // Without any fragment and for everybody, every registration row; with a cost centre, only
    // those allocated to it on the last day.
    EXPECT_TRUE(m->SelectRelEscalaRevezamento("", "", "", "", "", "", tcTodosFuncionarios, 202306, 1));
    EXPECT_EQ(m->RecordCount(), 5);
    EXPECT_TRUE(m->SelectRelEscalaRevezamento("BDCODEMP = 1", "", "BDCODTPCC = 20", "", "", "", tcSomenteAtivos,
                                              202306, 0));
    std::vector<int> obtidos;
    for (m->First(); !m->Eof(); m->Next()) obtidos.push_back(m->FieldByName("BDCODCOL").AsInteger());
    EXPECT_EQ(obtidos, (std::vector<int>{1, 2}));
    EXPECT_FALSE(m->SelectRelEscalaRevezamento("BDCODEMP = 1", "", "BDCODTPCC = 99", "", "", "",
                                               tcTodosFuncionarios, 202306, 0));

    m->Select_Adm_Resc_Categorias(1, 202306);
    EXPECT_EQ(m->RecordCount(), 4) << "the contract without an FGTS row is left out";
    m->Select_LancamentoAcertoCaged(1, 3);
    EXPECT_EQ(m->FieldByName("BDDATAADMCOL").AsString(), "10/01/2020");
    m->SelectColaboradoresProcessoAlocacao("bdcodemp = 1", 202306);
    EXPECT_GE(m->RecordCount(), 1);
}

TEST_F(SelecoesColConTest, CompleteEmployeeQuery) {
    Script({"insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 1, 202001)",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 3, 202001)",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 4, 202001)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 1, '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 3, '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 4, '2020-01-10')",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDVINCEMPCOL) values (1, 1, 202001, 2)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDREGJORTRAB, BDTIPOJORNADA) values "
            "(1, 1, '2020-01-10', 3, 7)",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDREGJORTRAB, BDTIPOJORNADA) values "
            "(1, 1, 7, 9)"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    struct Caso {
        TTypeCodeRH Tipo;
        bool CCusto, Ferias;
        std::vector<int> Esperados;
    } casos[] = {
        // A contract without the contributor flag is an employee's.
        {tcColaborador, false, false, {1, 3}},
        {tcContribuinte, true, true, {4}},
        {tcColCon, true, false, {1, 3, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        std::string sql;
        m->getConsultaColaboradoresCompleta(1, 202306, sql, c.Tipo, c.CCusto, c.Ferias, "", tcTodosFuncionarios,
                                            true, false, true, true);
        std::vector<int> obtidos;
        for (m->First(); !m->Eof(); m->Next()) obtidos.push_back(m->FieldByName("BDCODCOL").AsInteger());
        EXPECT_EQ(obtidos, c.Esperados);
        EXPECT_EQ(sql.find("execute procedure"), std::string::npos);
        EXPECT_NE(sql.find(" ORDER BY COL.BDCODEMP, COL.BDCODCOL"), std::string::npos);
    }
    std::string sql;
    m->getConsultaColaboradoresCompleta(1, 202306, sql, tcColaborador, false, false, "BDCODCOL = 1",
                                        tcTodosFuncionarios, false, false, false, false);
    EXPECT_NE(sql.find("AND coalesce(COL.BDCONTRCOL, 0) <> 1 AND COL.BDCODCOL = 1"), std::string::npos);
    EXPECT_NE(sql.find(" when ADMREF.BDVINCEMPCOL = 2 then '20 - Trabalhador rural vinculado a empregador pessoa "
                       "jurídica por contrato de trabalho regido pela lei nº 5.889/73, por prazo indeterminado.'"),
              std::string::npos);
    EXPECT_NE(sql.find(" case PART.BDTIPOJORNADA when 0 then 'Não informado' when 1 then"), std::string::npos);
    EXPECT_NE(sql.find(" when 9 then '9 - Demais tipos de jornada' else '' end BDTIPOJORNADA"), std::string::npos);
    ASSERT_EQ(m->RecordCount(), 1);
    const struct {
        const char *Campo, *Valor;
    } colunas[] = {
        {"BDVINCEMPCOL", "20 - Trabalhador rural vinculado a empregador pessoa jurídica por contrato de trabalho "
                         "regido pela lei nº 5.889/73, por prazo indeterminado."},
        {"BDTIPOJORNADA", "9 - Demais tipos de jornada"},
        {"BDTIPOJORNADAATU", "7 - Turno ininterrupto de revezamento"},
        {"BDREGJORTRAB", ""},
        {"BDREGJORTRABDESC", "Submetidos a horário de trabalho (Cap. II da clt)"},
        {"BDREGJORTRABDESCATU", "Empregados em regime de teletrabalho, inciso III do Art. 62 da CLT"},
        {"BDMATRICULA", "M1"},
        {"BDACUMCARGO", "Não informado"},
        {"BDNRODEPIRCOL", ""},
    };
    for (const auto& c : colunas) EXPECT_EQ(m->FieldByName(c.Campo).AsString(), c.Valor) << c.Campo;
}
