// The payroll dashboard on one fixture of stored results: each indicator's query run on the real
// schema and its rows compared with hand-counted values; the base's deletion statements, log,
// JSON and queue rows, and the monthly run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uClassDashboard_Folha.h"

using namespace ondrel;
using namespace ondrel::test;
using json = nlohmann::json;

namespace {

// Company 1 (web id 7) and company 2 (no web id) take part; company 3 does not.
class DashboardTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        auto colcon = [](int e, int c, const char* adm, const char* nasc) {
            return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL) values (" +
                   std::to_string(e) + ", " + std::to_string(c) + ", 'Col " + std::to_string(c) + "', 0, '" + adm + "', " +
                   (nasc ? "'" + std::string(nasc) + "'" : std::string("null")) + ")";
        };
        auto cad = [](int e, int c, const char* sexo) {
            return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDSEXOCOL) values (" + std::to_string(e) +
                   ", " + std::to_string(c) + ", 201001, " + sexo + ")";
        };
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODWEB, BDQEVREPORT) values (1, 'Um', 7, 'True')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODWEB, BDQEVREPORT) values (2, 'Dois', 0, 'TRUE')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODWEB, BDQEVREPORT) values (3, 'Fora', 0, 'FALSE')",
            colcon(1, 1, "01/10/2020", "03/15/1990"), colcon(1, 2, "03/20/2024", nullptr), colcon(1, 3, "05/01/2019", nullptr),
            colcon(1, 4, "01/01/2015", nullptr), colcon(1, 5, "01/01/2018", nullptr), colcon(1, 6, "01/01/2018", nullptr),
            colcon(1, 7, "01/01/2010", nullptr), colcon(2, 1, "06/01/2022", nullptr), colcon(2, 9, "03/10/2019", nullptr),
            colcon(3, 1, "01/01/2020", nullptr),
            cad(1, 1, "0"), cad(1, 2, "1"), cad(1, 3, "1"), cad(1, 4, "null"), cad(1, 5, "1"), cad(1, 6, "1"), cad(1, 7, "1"),
            cad(2, 1, "0"), cad(2, 9, "1"), cad(3, 1, "0"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 2, '03/25/2024')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '03/01/2024')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (2, 9, '03/20/2024')",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATATRFCOL) values (1, 7, '03/05/2024')",
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDDATATRF) values (1, 1, 8, '03/10/2024')",
            // leaves: 10th-20th, open since February, ended within March
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) values "
            "(1, 4, '03/10/2024', 12, '03/10/2024', '03/20/2024')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values "
            "(1, 5, '02/10/2024', 30, '02/10/2024')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) values "
            "(1, 6, '02/20/2024', 12, '02/20/2024', '03/05/2024')",
            // pay items: absences in days and in hours, overtime of the normal payroll and of the others,
            // a situation absence, salary, an automatic deduction, advance, vacation and 13th items
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (800, 'Faltas dias', '0.007.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (801, 'Faltas horas', '0.007.1.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (810, 'HE 50', '0.006.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (811, 'HE 100', '0.006.1.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (815, 'Aux doença', '8.015.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Salário', '0.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (900, 'INSS', '9.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (300, 'Férias', '3.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (400, 'Adto 13', '4.001.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (800, 202301, 1, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (800, 202401, 2, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (801, 202001, 1, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (810, 202001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (811, 202001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (815, 202001, 2, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (100, 202001, 0, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (900, 202001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (300, 202001, 0, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (400, 202001, 0, 0)",
            // payroll data: daily hours of 6 in 2023, 8 from 2024
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASDIARIASCOL) values (1, 1, 202301, 6)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASDIARIASCOL) values (1, 1, 202401, 8)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASDIARIASCOL) values (1, 4, 202401, 8)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASDIARIASCOL) values (2, 1, 202401, 8)",
            // March payrolls
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 1, 202403)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 2, 202403)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 4, 202403)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 5, 202403)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 6, 202403)",
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, 202403, 1)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, 202403, 800, 2, 100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, 202403, 801, 3.5, 20)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 4, 202403, 801, 3.5, 20)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, 202403, 810, 10, 150)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, 202403, 811, 6, 120)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 2, 202403, 815, 3, 90)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, 202403, 100, 30, 3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, 202403, 900, 11, 330)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 4, 202403, 100, 30, 2000)",
            "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 4, 202403, 811, 4, 80)",
            // the hour bank
            "insert into KRHF_EMP_TLANBANCOHORAS (BDCODEMP, BDCODCOL, BDREFERENCIA, BDSEQ, BDCREDITO, BDDEBITO) values (1, 1, 202401, 1, 10, 2)",
            "insert into KRHF_EMP_TLANBANCOHORAS (BDCODEMP, BDCODCOL, BDREFERENCIA, BDSEQ, BDCREDITO, BDDEBITO) values (1, 4, 202403, 1, 5, 0)",
            // worker classes: employee until March, employer from April
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (2, 'Diretor', 2)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202404, 2)",
            // a salary advance of March settled in April; a 13th advance calculated with vacations
            "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDREFBAIXAAD) values (1, 1, '03/15/2024', 202403, 202404)",
            "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, BDVALVAD) values (1, 1, '03/15/2024', 100, 1000)",
            "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDCALCFERA13, BDLIQUIDO) values (1, 1, 202403, 'TRUE', 500)",
            "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13) values (1, 1, 202403, 400, 500)",
            // two vacations of March (paid on the 8th), an absence day
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE, BDDATAPAGFE, "
            "BDLIQUIDO) values (1, 1, '01/10/2023', 1, '03/10/2024', '03/19/2024', '03/08/2024', 1200)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE, BDDATAPAGFE, "
            "BDLIQUIDO) values (1, 1, '01/10/2023', 2, '03/25/2024', '03/26/2024', '04/20/2024', 0)",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) values "
            "(1, 1, '01/10/2023', 1, 300, 1200)",
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL) values (1, 1, 202403, '03/05/2024', 0)",
            // company 2's employee works Mondays 08:00-12:00 and 13:00-17:30
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (2, 1, '01/01/2023', 1, 1)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 1, 10)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 2, 11)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', '17:30')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (11, 1, '08:00', '08:00')",
        });
    }
    void TearDown() override {
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_DASHBOARD_INFO_ENVIADOS", "delete from KRH_DASHBOARD_TARQUIVO",
                "delete from TLOG_EVENTO"});
        DbTest::TearDown();
    }

    // The rows of the indicator's query for the options, as "company/month[/discriminator]/value",
    // sorted; the client and the class code are checked on every row.
    static std::vector<std::string> Linhas(TClassDashboard_Folha& prInd, const TListaAuxiliares& prOpcoes) {
        prInd.Personalizacao = 5;
        prInd.MontaSQL(prOpcoes);
        TSQLMGRDoPool q;
        q->CommandText(prInd.GetSQLPesquisaDados(), 0);
        const std::string d = prInd.GetCampoDiscriminador();
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next()) {
            EXPECT_EQ(q->FN("BDCLIENTE").AsInteger(), 5);
            EXPECT_EQ(q->FN("BDTIPOVALORFOLHA").AsInteger(), prInd.GetCodigoClasse());
            r.push_back(q->FN("BDEMPRESA").AsString() + "/" + q->FN("BDREFERENCIA").AsString() + "/" +
                        (d.empty() ? "" : q->FN(d).AsString() + "/") + FloatToStrDot(q->FN("BDVALOR").AsFloat()));
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    static TListaAuxiliares Mes(int prAnoMes, bool prDias = true) {
        if (!prDias) return {std::to_string(prAnoMes)};
        return {std::to_string(prAnoMes), TUtilDashboard::PrimeiroDiaAmericano(prAnoMes),
                TUtilDashboard::UltimoDiaAmericano(prAnoMes)};
    }
    static std::vector<std::string> Consulta(const std::string& prSQL) {
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next()) {
            std::string l;
            for (int i = 0; i < q->GetInstanceFactory()->FieldCount(); ++i)
                l += (i ? "|" : "") + q->GetInstanceFactory()->Fields(i).AsString();
            r.push_back(l);
        }
        return r;
    }
    using V = std::vector<std::string>;
};

TEST_F(DashboardTest, HeadcountsOfMarch) {
    TComponent dono;
    {
        TClassDashboard_QuantidadeAdmissoes adm(&dono, false);
        adm.SetRefIni(202403);
        adm.SetRefFim(202403);
        // an admission and a transfer in: one value, their sum
        EXPECT_EQ(Linhas(adm, {}), (V{"7/202403/2"}));
        TClassDashboard_QuantidadeDemissoes dem(&dono, false);
        dem.SetRefIni(202403);
        dem.SetRefFim(202403);
        EXPECT_EQ(Linhas(dem, {}), (V{"2/202403/1", "7/202403/3"}));
        // a last month before the first: an empty range
        dem.SetRefIni(202404);
        EXPECT_EQ(Linhas(dem, {}), V{});
    }
    TClassDashboard_QuantidadeColaboradores qtd(&dono, false);
    // terminated on the 1st and on the 25th: counted in March, not in April
    EXPECT_EQ(Linhas(qtd, Mes(202403, false)), (V{"2/202403/2", "7/202403/7"}));
    EXPECT_EQ(Linhas(qtd, Mes(202404, false)), (V{"2/202404/1", "7/202404/5"}));
    // a company chosen: only its employees
    qtd.Empresas()->Vale(2);
    EXPECT_EQ(Linhas(qtd, Mes(202403, false)), (V{"2/202403/2"}));

    // leaves from the 10th to the 20th, open since February, ended on the 5th: all on leave in March
    TClassDashboard_QuantidadeColaboradoresAfastados afa(&dono, false);
    EXPECT_EQ(Linhas(afa, Mes(202403)), (V{"7/202403/12/2", "7/202403/30/1"}));
    EXPECT_EQ(Linhas(afa, Mes(202404)), (V{"7/202404/30/1"}));

    // payrolls of March without absence items or leaves: employee 7, his month stored split by
    // service taker; employee 1 has 0.007 items, employee 2 an 8.015 absence item; 4, 5 and 6 have
    // leaves touching March
    TClassDashboard_QuantidadeColaboradoresAssiduos ass(&dono, false);
    EXPECT_EQ(Linhas(ass, Mes(202403)), (V{"7/202403/1"}));
    // employee 7's month split between two service takers: still one employee
    Script({"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, 202403, 2)"});
    EXPECT_EQ(Linhas(ass, Mes(202403)), (V{"7/202403/1"}));
    Script({"delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = 1 and BDCODCOL = 7 and BDORDEM = 2"});

    // sex: 0 female, anything else (an empty one too) male
    TClassDashboard_QuantidadeColaboradoresPorGenero sexo(&dono, false);
    EXPECT_EQ(Linhas(sexo, Mes(202403, false)), (V{"2/202403/F/1", "2/202403/M/1", "7/202403/F/1", "7/202403/M/6"}));
}

TEST_F(DashboardTest, AgesAndYearsOfService) {
    TComponent dono;
    TClassDashboard_QuantidadeColaboradoresPorIdade idade(&dono, false);
    idade.Empresas()->Vale(1);
    auto idadeCol1 = [&](int prMes) {
        for (const std::string& l : Linhas(idade, {std::to_string(prMes), TUtilDashboard::UltimoDiaAmericano(prMes)}))
            if (l.find("/" + std::to_string(prMes) + "//") == std::string::npos) return l;
        return std::string();
    };
    // born on 15 March 1990: 12160 days to 30 June 2023, 12526 to 30 June 2024
    EXPECT_EQ(idadeCol1(202306), "7/202306/33/1");
    EXPECT_EQ(idadeCol1(202406), "7/202406/34/1");

    // employee 9 of company 2, admitted 10 March 2019, terminated 20 March 2024: in February 2024
    // service is measured to the month's last day (4 years), in March to the termination (5)
    TClassDashboard_TempoEmpresaColaborador anos(&dono, false);
    anos.Empresas()->Vale(2);
    EXPECT_EQ(Linhas(anos, {"202402", TUtilDashboard::UltimoDiaAmericano(202402)}), (V{"2/202402/1/1", "2/202402/4/1"}));
    EXPECT_EQ(Linhas(anos, {"202403", TUtilDashboard::UltimoDiaAmericano(202403)}), (V{"2/202403/1/1", "2/202403/5/1"}));
}

TEST_F(DashboardTest, HoursFromPayItemsAndTheHourBank) {
    TComponent dono;
    // 2 days x 8 h (the daily hours of 2024, not those of 2023) + 3.5 h + 3.5 h of another employee
    TClassDashboard_TotalHorasFaltas faltas(&dono, false);
    EXPECT_EQ(Linhas(faltas, Mes(202403, false)), (V{"7/202403/23"}));
    // 0.006.0 of the normal payroll (10) and 0.006.1 of the intermittent one (4); 0.006.1 of the
    // normal payroll is left out
    TClassDashboard_TotalHorasExtras extras(&dono, false);
    EXPECT_EQ(Linhas(extras, Mes(202403, false)), (V{"7/202403/14"}));
    // the running balance: February carries January's
    TClassDashboard_SaldoBancoHoras banco(&dono, false);
    EXPECT_EQ(Linhas(banco, Mes(202402, false)), (V{"7/202402/8"}));
    EXPECT_EQ(Linhas(banco, Mes(202403, false)), (V{"7/202403/13"}));
    EXPECT_EQ(Linhas(banco, Mes(202312, false)), V{});
}

TEST_F(DashboardTest, HoursWorkedFromTheSchedulesDayByDay) {
    TComponent dono;
    TClassDashboard_TotalHorasTrabalhadas ht(&dono, false);
    ht.Personalizacao = 5;
    ht.MontaSQL({"202403", "20240301", "03/31/2024"});
    // company 1, employee 1 (no schedule: 8 h every day): 31 days less two vacations (10th-19th and
    // 25th-26th) and the absence of the 5th = 18 days; employee 4: less the leave of the 10th to the
    // 20th = 20 days. Company 2, employee 1: the Mondays 4, 11, 18 and 25 at 8.5 h; employee 9 has
    // no payroll data.
    TClientDataSet* ds = ht.CarregaDadosDashBoardParaCDS(202403);
    V r;
    for (ds->First(); !ds->Eof(); ds->Next())
        r.push_back(ds->FieldByName("BDEMPRESA").AsString() + "/" + ds->FieldByName("BDVALOR").AsString());
    EXPECT_EQ(r, (V{"1/304", "2/34"}));
    EXPECT_EQ(ht.QuadroHorario().count("2;1;20240304"), 1u);
    EXPECT_EQ(ht.QuadroHorario().at("2;1;20240304"), 8.5);
    EXPECT_EQ(ht.QuadroHorario().count("1;1;20240310"), 0u);
    EXPECT_EQ(ht.QuadroHorario().count("1;1;20240326"), 0u);
    EXPECT_EQ(ht.ComandosUltimoMes(), 4);
    // no payroll data at all before 2023
    ht.MontaSQL({"202212", "20221201", "12/31/2022"});
    EXPECT_TRUE(ht.QuadroHorario().empty());
}

TEST_F(DashboardTest, PayrollCostAndTotalSalary) {
    TComponent dono;
    // salary of March as employee (101); the advance settled in April under the employer's class
    // (102); overtime (105) and absences (109) as stored; vacations paid in March (120); the 13th
    // advance with vacations, the automatic item and employees 2 and 4 without a link row are
    // left out; company 1 under its own code
    TClassDashboard_CustoFolha custo(&dono, false);
    EXPECT_EQ(Linhas(custo, Mes(202403, false)), (V{"1/202403/101/3000", "1/202403/102/1000", "1/202403/105/270",
                                                    "1/202403/109/120", "1/202403/120/1200"}));
    // net pay of every payroll kind of March, under the web id: normal payrolls 2820 - 90 + 1980,
    // the advance 1000, the 13th advance 500, the vacations paid in March 1200
    TClassDashboard_TotalSalarioPeriodo total(&dono, false);
    EXPECT_EQ(Linhas(total, Mes(202403, false)), (V{"7/202403/7410"}));
    EXPECT_NE(total.GetSQLPesquisaDados().find("EXTRACT(YEAR FROM E.BDDATAPAGFE)||EXTRACT(MONTH FROM E.BDDATAPAGFE) = 20243"),
              std::string::npos);
    EXPECT_EQ(TClassDashboard_TotalSalarioPeriodo::TrataRefSemZeroNoMes("202403"), "20243");
    EXPECT_EQ(TClassDashboard_TotalSalarioPeriodo::TrataRefSemZeroNoMes("202411"), "202411");
    EXPECT_EQ(TClassDashboard_CustoFolha::NomeComposicao(117), "ADTO. 13º PAGO EM FOLHA");
    EXPECT_EQ(TClassDashboard_CustoFolha::NomeComposicao(0), "OUTROS DESCONTOS");
}

TEST_F(DashboardTest, CompositionRulesOfThePayItems) {
    struct Caso {
        const char* Classificacao;
        int Grupo;
        int Composicao;
    };
    const Caso casos[] = {{"0.001.0.001", 1, 101}, {"0.001.0.001", 2, 102}, {"0.001.0.001", 3, 103}, {"0.001.0.001", 5, 104},
                          {"0.002.0.000", 1, 105}, {"0.006.1.001", 1, 105}, {"0.007.0.001", 1, 109}, {"0.120.0.000", 1, 0},
                          {"3.001.0.001", 1, 120}, {"4.001.0.000", 1, 121}, {"7.010.0.000", 1, 125}, {"7.050.0.000", 1, 126},
                          {"7.001.0.000", 1, 124}, {"8.005.0.000", 1, 127}, {"8.010.0.000", 1, 111}, {"9.001.0.001", 1, 0},
                          {"", 1, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Classificacao);
        EXPECT_EQ(Consulta("select BDVERBA from SP_CONVERTE_COD_VERB_DASHBOARD(1, '" + std::string(c.Classificacao) + "', " +
                           std::to_string(c.Grupo) + ")"),
                  V{std::to_string(c.Composicao)});
    }
    EXPECT_EQ(Consulta("select BDVALOR from TRUNCAR(12.349, 2)"), V{"12,34"});
}

TEST_F(DashboardTest, DeletionStatementsAndLogText) {
    TComponent dono;
    TClassDashboard_QuantidadeColaboradoresPorGenero sexo(&dono, false);
    TClassDashboard_QuantidadeColaboradores qtd(&dono, false);
    for (auto* ind : std::vector<TClassDashboard_Folha*>{&sexo, &qtd}) {
        ind->Personalizacao = 5;
        ind->MontaSQL(Mes(202403, false));
        ind->ExecutePesquisaDados(202403);
        ind->SetChaveExclusao();
    }
    TClientDataSet* ds = sexo.GetDadosDashboardAtravesCDS();
    ASSERT_TRUE(ds->Locate("BDEMPRESA;BDSEXO", {Variant(7), Variant("F")}));
    EXPECT_EQ(sexo.GetDeleteInfoEnviados(),
              "DELETE FROM KRH_DASHBOARD_INFO_ENVIADOS WHERE BDTIPOVALORFOLHA = 7 AND BDEMPRESA = 7 AND BDREFERENCIA = 202403 "
              "AND BDSEXO = 'F';");
    EXPECT_EQ(sexo.TextoLog(*ds),
              "Referência: 03/2024\rTipo valor: Quantidade de funcionários por sexo\rSexo: Feminino\rValor: 1,00");
    qtd.GetDadosDashboardAtravesCDS()->First();
    EXPECT_EQ(qtd.GetDeleteInfoEnviados(),
              "DELETE FROM KRH_DASHBOARD_INFO_ENVIADOS WHERE BDTIPOVALORFOLHA = 3 AND BDEMPRESA = 2 AND BDREFERENCIA = 202403;");
    // both run on the schema
    EXPECT_EQ(TDAOFactory::Executa_Script(V{sexo.GetDeleteInfoEnviados(), qtd.GetDeleteInfoEnviados()}), "");
}

// The queue's rows of the dashboard, oldest first: kind, operation and JSON.
std::vector<std::string> FilaDashboard() {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTIPO, BDOPERACAO, BDENDPOINT, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back(q->FN("BDCODTIPO").AsString() + "|" + q->FN("BDOPERACAO").AsString() + "|" + q->FN("BDENDPOINT").AsString() +
                    "|" + q->FN("BDJSON").AsString());
    return r;
}

TEST_F(DashboardTest, MonthlyRunSavesQueuesAndLogsUntilSavingIsRefused) {
    TComponent dono;
    TClassDashboard_QuantidadeColaboradoresAfastados afa(&dono, false);
    afa.Personalizacao = 5;
    afa.Empresas()->Vale(1);
    afa.SetRefIni(202402);
    afa.SetRefFim(202406);
    int chamadas = 0;
    afa.OnPodeSalvarRegistro = [&](int prClasse) {
        EXPECT_EQ(prClasse, 4);
        return ++chamadas < 3;
    };
    afa.Execute();
    // February (12 and 30) and March (12 and 30) saved; April refused, May and June not processed
    EXPECT_EQ(chamadas, 3);
    EXPECT_EQ(FilaDashboard(),
              (V{R"(-4|0|valor.php|{"cliente_id":5,"empresa_id":7,"referencia":202402,"tipo_valor_folha_id":4,"tipo_afastamento_id":5,"valor":1})",
                 R"(-4|0|valor.php|{"cliente_id":5,"empresa_id":7,"referencia":202402,"tipo_valor_folha_id":4,"tipo_afastamento_id":4,"valor":1})",
                 R"(-4|0|valor.php|{"cliente_id":5,"empresa_id":7,"referencia":202403,"tipo_valor_folha_id":4,"tipo_afastamento_id":5,"valor":2})",
                 R"(-4|0|valor.php|{"cliente_id":5,"empresa_id":7,"referencia":202403,"tipo_valor_folha_id":4,"tipo_afastamento_id":4,"valor":1})"}));
    // the sent values keep the situation code; the files the company and month as sent
    EXPECT_EQ(Consulta("select BDEMPRESA, BDREFERENCIA, BDTIPOAFASTAMENTO, BDCLIENTE from KRH_DASHBOARD_INFO_ENVIADOS order by "
                       "BDREFERENCIA, BDTIPOAFASTAMENTO"),
              (V{"7|202402|12|5", "7|202402|30|5", "7|202403|12|5", "7|202403|30|5"}));
    EXPECT_EQ(Consulta("select count(*), min(BDCODEMP), min(BDCODTIPO), min(BDNOMEARQ) from KRH_DASHBOARD_TARQUIVO"),
              V{"4|7|4|valor.php"});
    EXPECT_EQ(Consulta("select BDACOES from TLOG_EVENTO where BDCODEMP = 7 order by BDCODLOG rows 1"),
              V{"Referência: 02/2024\rTipo valor: Quantidade de funcionários afastados\rAfastamento: Auxílio Doença "
                "(Típico)\rValor: 1,00\r\n"});

    // a second run of March replaces the values sent, one per situation
    TClassDashboard_QuantidadeColaboradoresAfastados denovo(&dono, false);
    denovo.Empresas()->Vale(1);
    denovo.SetRefIni(202403);
    denovo.SetRefFim(202403);
    denovo.Execute();
    EXPECT_EQ(Consulta("select count(*) from KRH_DASHBOARD_INFO_ENVIADOS where BDREFERENCIA = 202403"), V{"2"});

    // a run for deletion sends the keys alone
    Script({"delete from KRH_KALVO_FILA"});
    TClassDashboard_QuantidadeColaboradores exclui(&dono, true);
    exclui.Personalizacao = 5;
    exclui.SetRefIni(202403);
    exclui.SetRefFim(202403);
    exclui.Execute();
    EXPECT_EQ(FilaDashboard(),
              (V{R"(-3|1|valor.php|{"cliente_id":5,"empresa_id":2,"referencia":202403,"tipo_valor_folha_id":3})",
                 R"(-3|1|valor.php|{"cliente_id":5,"empresa_id":7,"referencia":202403,"tipo_valor_folha_id":3})"}));

    // a last month before the first: nothing
    Script({"delete from KRH_KALVO_FILA"});
    TClassDashboard_QuantidadeColaboradores nada(&dono, false);
    nada.SetRefIni(202405);
    nada.SetRefFim(202403);
    nada.Execute();
    EXPECT_EQ(nada.MesesProcessados(), 0);
    EXPECT_TRUE(FilaDashboard().empty());
}

TEST_F(DashboardTest, FilesManagerDeletesOnlyTheCurrentFile) {
    TComponent dono;
    TClassDashboard_QuantidadeColaboradores qtd(&dono, false);
    qtd.SetRefIni(202403);
    qtd.SetRefFim(202403);
    qtd.Execute();
    ASSERT_EQ(Consulta("select count(*) from KRH_DASHBOARD_TARQUIVO"), V{"2"});
    std::unique_ptr<TKRH_DASHBOARD_TARQUIVOMGR> mgr(TKRH_DASHBOARD_TARQUIVOMGR::CreateMgr(nullptr, true));
    mgr->CommandText("select * from KRH_DASHBOARD_TARQUIVO where BDCODEMP = 7", 0);
    mgr->Delete();
    EXPECT_EQ(Consulta("select BDCODEMP from KRH_DASHBOARD_TARQUIVO"), V{"2"});
    EXPECT_EQ(Consulta("select BDEMPRESA from KRH_DASHBOARD_INFO_ENVIADOS"), V{"2"});
}

}  // namespace
