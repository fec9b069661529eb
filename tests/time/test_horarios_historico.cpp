// The weekday schedule rows of the link history, which the calculation context loads, are built
// from the links and the time tables read apart: they must be the rows of the single statement
// that joins them, column for column and in the same order.
#include <gtest/gtest.h>

#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "time/uQHDiasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class HorariosHistoricoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ASSERT_EQ(TDAOFactory::Executa_Script({
            // Time table 1/1: Sunday off, Monday with two pairs, Tuesday with a daily schedule
            // without pairs, Wednesday naming a daily schedule that does not exist. Time table
            // 1/2 has no weekday; 1/3 has weekdays but no time-table row of its own.
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDFOLGASALTERNADAS, BDDOMINGOFA, BDSABADOFA, "
            "BDALTERAORDEMFOLGA) values (1, 1, 'TRUE', 'FALSE', 'TRUE', 2)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH) values (1, 2)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 0, null, 1)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 1, 10, 0)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 2, 11, 0)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 3, 12, 2)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 3, 1, 10, 0)",
            "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL) values (10, 'Comercial', 0)",
            "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL) values (11, 'Flexível', 1)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', '17:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (12, 1, '22:00', '06:00')",
            "insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDTIPOREVEZAMENTO, BDTRABALHA, BDFOLGA) values (5, "
            "1, '12', '36')",
            // Employee 1 of company 1: a link on 1/1 in a rotation, then one on 1/2, then one on a
            // rotation type that does not exist. Employee 2: 1/3. Employee 3: a link without a
            // time table. Company 2's employee 1: 1/1.
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDCODREVEZAMENTO, "
            "BDTIPOESCALA, BDDATAINICIALESCALA, BDDTAINICIALFOLGA) values (1, 1, '2020-01-01', 1, 1, 5, 1, "
            "'2020-01-02', '2020-01-05')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 1, "
            "'2023-06-01', 1, 2)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDCODREVEZAMENTO) "
            "values (1, 1, '2024-02-01', 1, 1, 99)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 2, "
            "'2021-01-01', 1, 3)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 3, '2021-01-01')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (2, 1, "
            "'2021-01-01', 1, 1)",
        }), "");
    }
};

// Every cell of a dataset, row by row in its order, as text: the structure first.
std::vector<std::string> Conteudo(TDAOFactory& prMgr) {
    TClientDataSet& d = *prMgr.GetInstanceFactory();
    std::vector<std::string> r;
    std::string s;
    for (const TFieldDef& f : d.FieldDefs())
        s += f.Name + ":" + IntToStr(int(f.DataType)) + ":" + IntToStr(f.Size) + (f.Required ? "!" : "") + " ";
    r.push_back(s);
    for (d.First(); !d.Eof(); d.Next()) {
        s.clear();
        for (int c = 0; c < d.FieldCount(); ++c) s += (d.Fields(c).IsNull() ? "<null>" : d.Fields(c).AsString()) + "|";
        r.push_back(s);
    }
    return r;
}

}  // namespace

TEST_F(HorariosHistoricoTest, RowsAreThoseOfTheSingleStatement) {
    const struct {
        const char* Emp;
        const char* Col;
        int Dia;
        size_t Linhas;
    } casos[] = {
        // Employee 1: 1/1 gives 5 rows (Sunday, two Monday pairs, Tuesday, Wednesday) twice, 1/2 one
        // row; employee 2 two rows (Monday's pairs); employee 3 one row.
        {"BDCODEMP = 1", "", -1, 14},
        {"BDCODEMP = 1", "BDCODCOL = 1", -1, 11},
        {"BDCODEMP = 1", "", 1, 8},
        {"", "", -1, 19},
        {"BDCODEMP = 3", "", -1, 0},
        // A condition on a column of the daily schedules: Monday's pairs of 1/1 (twice) and 1/3.
        {"BDCODEMP = 1", "BDHORFLEXIVEL = 0", -1, 6},
    };
    TComponent dono;
    TQHDiasMGR* lido = TQHDiasMGR::CreateMgrFirst0(&dono, false);
    TSQLMGR* direto = TSQLMGR::CreateMgr(&dono);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + " / " + c.Col + " / " + IntToStr(c.Dia));
        lido->Select_CalculoHN(c.Emp, c.Col, c.Dia, 202403);
        const std::string sql = TQHDiasMGR::GetSQLCalculo(c.Emp, c.Col, c.Dia, true);
        EXPECT_EQ(lido->GetCommandText(), sql);
        direto->CommandText(sql, 0);
        const std::vector<std::string> esperado = Conteudo(*direto), obtido = Conteudo(*lido);
        EXPECT_EQ(obtido.size(), c.Linhas + 1);
        EXPECT_EQ(obtido, esperado);
    }
}
