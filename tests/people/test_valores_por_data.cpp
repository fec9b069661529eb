// Values by date: the date rows with their salary, function and schedule (the navigation and the
// grids over one fixture), the rows read by the time engine, the latest-row copies for the web
// product, rest days on a calendar, the write of a computed salary and the deletion of dates,
// and the values over a period.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uCalendario_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uRH_COLCONDB.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "people/uRH_COLCON_DIADBMGR.h"
#include "people/uRH_COL_VINCDIADBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

void Script(const std::vector<std::string>& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

int Conta(const std::string& prSQL) {
    TSQLMGRDoPool sql;
    sql->CommandText(prSQL, 0);
    return sql->FieldByName("N").AsInteger();
}

// The rows of the open result as "dd/mm/yyyy salary description" lines, sorted, for comparison.
std::vector<std::string> Linhas(TDAOFactory* prMgr, const std::string& prCampoTexto) {
    std::vector<std::string> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) {
        std::string l = FormatDateTime("dd/mm/yyyy", prMgr->FieldByName("BDDATACOL").AsDateTime()) + " " +
                        IntToStr(int(prMgr->FieldByName("BDSALBASECOL").AsFloat()));
        if (!prCampoTexto.empty()) l += " " + prMgr->FieldByName(prCampoTexto).AsString();
        r.push_back(l);
    }
    // Rows of one date come in no fixed order; the order of the dates is the text's.
    std::sort(r.begin(), r.end());
    return r;
}

// The salary rows of each date and reason with the latest effect date; the schedule by plan and
// code. Employee 1/10 of the fixture.
const std::string kEsqueleto =
    "from KRH_EMP_TCOLCON_DIA COLCON_DIA inner join(select BDCODEMP, BDCODCOL, BDDATACOL, BDCODMAS, "
    "max(BDDATAEFEITO) BDDATAEFEITO from KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1 and BDCODCOL = 10 group by "
    "BDCODEMP, BDCODCOL, BDCODMAS, BDDATACOL) COLCON_CALCDIA_MAX on (COLCON_CALCDIA_MAX.BDCODEMP = "
    "COLCON_DIA.BDCODEMP and COLCON_CALCDIA_MAX.BDCODCOL = COLCON_DIA.BDCODCOL and COLCON_CALCDIA_MAX.BDDATACOL = "
    "COLCON_DIA.BDDATACOL) inner join KRH_EMP_TCOLCON_CALCDIA COLCON_CALCDIA on (COLCON_CALCDIA.BDCODEMP = "
    "COLCON_CALCDIA_MAX.BDCODEMP and COLCON_CALCDIA.BDCODCOL = COLCON_CALCDIA_MAX.BDCODCOL and "
    "COLCON_CALCDIA.BDDATACOL = COLCON_CALCDIA_MAX.BDDATACOL and COLCON_CALCDIA.BDCODMAS is not distinct from "
    "COLCON_CALCDIA_MAX.BDCODMAS and COLCON_CALCDIA.BDDATAEFEITO = COLCON_CALCDIA_MAX.BDDATAEFEITO) ";
const std::string kVincDia =
    "left outer join KRH_EMP_TCOL_VINCDIA COLCON_VINCDIA on (COLCON_VINCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and "
    "COLCON_VINCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and COLCON_VINCDIA.BDDATACOL = COLCON_DIA.BDDATACOL) ";
const std::string kMotivo = "left outer join KRH_BASE_TMOTAUMSAL MOTSAL on (MOTSAL.BDCODMAS = COLCON_CALCDIA.BDCODMAS) ";
const std::string kPlanoFuncaoQuadro =
    "left outer join KRH_BASE_TFUNCOES PLAFUC on (PLAFUC.BDCODPLAFUC = COLCON_VINCDIA.BDCODPLAFUC) "
    "left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = COLCON_VINCDIA.BDCODPLAFUC and FUC.BDCODTFUC = "
    "COLCON_VINCDIA.BDCODTFUC) "
    "left outer join KRH_BASE_TQH QH on (QH.BDCODPQUA = COLCON_VINCDIA.BDCODPQUA and QH.BDCODQH = "
    "COLCON_VINCDIA.BDCODQH) ";
const std::string kListaCadColDia =
    "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
    "MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, COLCON_VINCDIA.BDCODTFUC, "
    "FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH, COLCON_CALCDIA.BDDESCSALVAR";

}  // namespace

class ValoresPorDataTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Dissídio')",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (2, 'Promoção')",
            "insert into KRH_BASE_TFUNCOES (BDCODPLAFUC, BDNOMPLAFUC) values (1, 'Plano geral')",
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 5, 'Analista')",
            // Two plans share the schedule code 7.
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS, BDDOMINGOFA) "
            "values (1, 7, 'Quadro A', 'TRUE', 'TRUE')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (2, 7, 'Quadro B')",
            // Quadro A rests on Sunday (0); Quadro B on Saturday (6) and Sunday.
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 7, 0, null)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 7, 1, 1)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (2, 7, 0, null)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (2, 7, 6, null)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) "
            "values (1, 10, 'Ana', '2023-01-10', 0)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) "
            "values (1, 11, 'Bruno', '2023-05-02', 0)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) "
            "values (2, 900001, 'Carla', '2022-03-01', 1)",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, "
            "BDCODQH, BDSALINICOL) values (1, 11, 0, 1, 5, 1, 7, 2100)",
            // Employee 1/10: on 01/01/2024 reason 1 took effect twice (the later counts) and reason
            // 2 once; 15/03/2024 has no salary; 01/04/2024 has one without reason.
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, '2024-01-01', 0)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, '2024-03-15', 0)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 10, '2024-04-01', 0)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-01-01', '2024-01-01', 1, 1000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-01-01', '2024-02-01', 1, 1100)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-01-01', '2024-01-01', 2, 1050)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (1, 10, '2024-04-01', '2024-04-01', null, 1200)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, BDCODQH) "
            "values (1, 10, '2024-01-01', 1, 5, 1, 7)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, BDCODQH, "
            "BDDATAINICIALESCALA) values (1, 10, '2024-03-15', 1, 5, 2, 7, '2024-03-11')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC, BDCODPQUA, BDCODQH) "
            "values (1, 10, '2024-04-01', 1, 5, 2, 7)",
            // A contributor of company 2.
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (2, 900001, '2024-02-01', 1)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS, BDSALBASECOL) "
            "values (2, 900001, '2024-02-01', '2024-02-01', 2, 3000)",
        });
    }
};

TEST_F(ValoresPorDataTest, TheSalarySkeletonInEveryNavigationAndGrid) {
    TComponent o;
    TRH_COLCON_DIAMGR* m = TRH_COLCON_DIAMGR::CreateMgr(&o, false);
    const std::string fim = "order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL";
    const std::string grade =
        "left outer join SP_CONSULTAEMPRESAS(202404, 0, 1) EMP on (EMP.BDCODEMP = COLCON_DIA.BDCODEMP) "
        "left outer join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON.BDCODCOL = "
        "COLCON_DIA.BDCODCOL) ";
    // The grids take the plain conditions into the salary subselect as they are.
    auto esqueletoGrade = [&](const std::string& prCond) {
        std::string e = kEsqueleto;
        const std::string de = "where BDCODEMP = 1 and BDCODCOL = 10 ";
        return e.replace(e.find(de), de.size(), prCond);
    };
    struct Caso {
        const char* Nome;
        std::function<void()> Abre;
        std::string Texto;
        std::string CampoTexto;
        std::vector<std::string> Linhas;
    } casos[] = {
        {"navigation", [&] { m->SelectCadColDia(1, 10, ""); },
         kListaCadColDia + " " + kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 " + fim,
         "BDDESCQH",
         {"01/01/2024 1050 Quadro A", "01/01/2024 1100 Quadro A", "01/04/2024 1200 Quadro B"}},
        {"navigation up to a date", [&] { m->SelectCadColDia(1, 10, "03/31/2024"); },
         kListaCadColDia + " " + kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 and COLCON_DIA.BDDATACOL <= '03/31/2024' " +
             fim,
         "BDDESCMAS", {"01/01/2024 1050 Promoção", "01/01/2024 1100 Dissídio"}},
        {"row in force", [&] { m->SelectDadosCadastroColConDia(1, 10, "04/20/2024"); },
         kListaCadColDia +
             ", COALESCE(COLCON_VINCDIA.BDINDHORARIONOT, 0)  BDINDHORARIONOT, COALESCE(COLCON_VINCDIA.BDACUMCARGO, 0)  "
             "BDACUMCARGO " +
             kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 and COLCON_DIA.BDDATACOL = (select "
             "max(dia.BDDATACOL) from  KRH_EMP_TCOLCON_DIA dia  where dia.BDDATACOL <= '04/20/2024' and  "
             "dia.bdcodemp = colcon_dia.bdcodemp and  dia.bdcodcol = colcon_dia.bdcodcol) ",
         "BDINDHORARIONOT", {"01/04/2024 1200 0"}},
        // The date row in force on 20/03 has no salary: nothing.
        {"row in force without salary", [&] { m->SelectDadosCadastroColConDia(1, 10, "03/20/2024"); }, "", "", {}},
        {"individual calculation", [&] { m->Select_OutrasInf_CalcInd(1, 10, 202404); },
         "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
         "MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, PLAFUC.BDNOMPLAFUC, "
         "COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH " +
             kEsqueleto + kVincDia + kMotivo + kPlanoFuncaoQuadro +
             "where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 order by COLCON_DIA.BDCODEMP, "
             "COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC ",
         "BDNOMPLAFUC",
         {"01/01/2024 1050 Plano geral", "01/01/2024 1100 Plano geral", "01/04/2024 1200 Plano geral"}},
        {"salary and function history", [&] { m->SelectConsultaContr2(1, 10); },
         "select COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL, COLCON_CALCDIA.BDCODMAS, "
         "COLCON_CALCDIA.BDSALBASECOL, COL_VINCDIA.BDCODTFUC, FUNCOES.BDDESCTFUC, MOTAUM.BDDESCMAS " +
             kEsqueleto +
             "left outer join KRH_EMP_TCOL_VINCDIA COL_VINCDIA on (COL_VINCDIA.BDCODEMP = COLCON_DIA.BDCODEMP and "
             "COL_VINCDIA.BDCODCOL = COLCON_DIA.BDCODCOL and COL_VINCDIA.BDDATACOL = COLCON_DIA.BDDATACOL) "
             "left outer join KRH_BASE_TMOTAUMSAL MOTAUM on (MOTAUM.BDCODMAS = COLCON_CALCDIA.BDCODMAS) "
             "left outer join KRH_FUNCOES_TFUC FUNCOES on (FUNCOES.BDCODPLAFUC = COL_VINCDIA.BDCODPLAFUC and "
             "FUNCOES.BDCODTFUC = COL_VINCDIA.BDCODTFUC) where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL = 10 "
             "order by COLCON_DIA.BDDATACOL DESC",
         "BDDESCTFUC", {"01/01/2024 1050 Analista", "01/01/2024 1100 Analista", "01/04/2024 1200 Analista"}},
        {"grid of employees",
         [&] { m->SelectConsulta("BDCODEMP = 1", "BDCODCOL in (10, 11)", 202404, cctColaborador, false); },
         "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
         "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, "
         "PLAFUC.BDNOMPLAFUC, COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH " +
             esqueletoGrade("where BDCODEMP = 1 and BDCODCOL in (10, 11) ") + kVincDia + grade + kMotivo +
             kPlanoFuncaoQuadro +
             " where COLCON_DIA.BDCODEMP = 1 and COLCON_DIA.BDCODCOL in (10, 11) and  COLCON.BDCONTRCOL = 0 "
             "order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC ",
         "BDNOMEMP", {"01/01/2024 1050 Empresa Um", "01/01/2024 1100 Empresa Um", "01/04/2024 1200 Empresa Um"}},
        // Without any filter every company's rows, of every kind of contract.
        {"grid without filters", [&] { m->SelectConsulta("", "", 202404, cctTodos, false); },
         "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
         "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL, COLCON_VINCDIA.BDCODPLAFUC, "
         "PLAFUC.BDNOMPLAFUC, COLCON_VINCDIA.BDCODTFUC, FUC.BDDESCTFUC, COLCON_VINCDIA.BDCODQH, QH.BDDESCQH " +
             esqueletoGrade("") + kVincDia + grade + kMotivo + kPlanoFuncaoQuadro +
             " order by COLCON_DIA.BDCODEMP, COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC ",
         "BDNOMCOL",
         {"01/01/2024 1050 Ana", "01/01/2024 1100 Ana", "01/02/2024 3000 Carla", "01/04/2024 1200 Ana"}},
        {"grid of contributors", [&] { m->SelectConsultaContr("", "BDCODCOL >= 900000", 202404, true); },
         "select COLCON_DIA.BDCODEMP, EMP.BDNOMEMP, COLCON_DIA.BDCODCOL, COLCON.BDNOMCOL, COLCON_DIA.BDDATACOL, "
         "COLCON_CALCDIA.BDCODMAS, MOTSAL.BDDESCMAS, COLCON_CALCDIA.BDSALBASECOL " +
             esqueletoGrade("where BDCODCOL >= 900000 ") + kVincDia +
             "left outer join SP_CONSULTAEMPRESAS(202404, 0, 0) EMP on (EMP.BDCODEMP = COLCON_DIA.BDCODEMP) "
             "left outer join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = COLCON_DIA.BDCODEMP and COLCON.BDCODCOL = "
             "COLCON_DIA.BDCODCOL) " +
             kMotivo +
             " where COLCON_DIA.BDCODCOL >= 900000 and  COLCON.BDCONTRCOL = 1 order by COLCON_DIA.BDCODEMP, "
             "COLCON_DIA.BDCODCOL, COLCON_DIA.BDDATACOL DESC ",
         "BDDESCMAS", {"01/02/2024 3000 Promoção"}},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        if (!c.Texto.empty()) EXPECT_EQ(m->GetCommandText(), c.Texto);
        EXPECT_EQ(Linhas(m, c.CampoTexto), c.Linhas);
    }
}
