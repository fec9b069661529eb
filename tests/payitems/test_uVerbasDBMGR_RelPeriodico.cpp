// The periodic pay-item report: its query (single month and range, the cost-centre rule, services
// left out by "nenhum", the aliases of the header kinds, the grouped form, the company's hour flag
// of a later row) compared and run on a stored row of every kind; and its datasets per model on one
// small company: sums against the detail rows, fillers, the three cost-centre breakdowns, hours,
// nets of a terminated and a kept employee and of a worker, "Base Cálculo", bases once per header,
// header lines, period mode, links, both messages and the totals model.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "payitems/PayItemsFixture.h"
#include "support/DuasFormas.h"
#include "payitems/uVerbasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

const TTiposCheckListBoxCalc kTodosTipos{clbFolhaNormal,   clbFolhaComplementar, clbServicos,
                                         clbFerias,        clbAdSalario,         clbAd13Salario,
                                         clb13Salario,     clbComp13Salario,     clbPLR};

std::unique_ptr<TCheckListBox_TipoCalculo_RH> RelPerLista(const TTiposCheckListBoxCalc& prMarcados) {
    auto l = std::make_unique<TCheckListBox_TipoCalculo_RH>();
    l->SetTipoCalculos(kTodosTipos);
    l->SetItemsSelecionados(prMarcados);
    return l;
}

// Catalogue row with its kind and reference type.
std::vector<std::string> RelPerVerba(int cod, const char* cla, const char* desc, int tipo, int tipoRef) {
    return {InsereVerba(cod, cla, desc),
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (" + IntToStr(cod) +
                ", 202001, " + IntToStr(tipo) + ", " + IntToStr(tipoRef) + ")"};
}

std::string FN(int emp, int col, int ref, int ver, const char* val, const char* refv) {
    return "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN, BDREFVFN) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(ref) + ", " + IntToStr(ver) + ", " + val + ", " + refv +
           ")";
}

std::string Empregado(int emp, int col, const char* nome, int grau, const char* sal) {
    return "execute block as begin "
           "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (" +
           IntToStr(emp) + ", " + IntToStr(col) +
           ", '2020-01-01'); "
           "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDGRAUINSTCOL) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", 202001, '" + nome + "', " + IntToStr(grau) +
           "); "
           "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, BDDATAEFEITO, "
           "BDSALBASECOL) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", '2020-01-01', 1, '2020-01-01', " + sal + "); end";
}

// Rows of a dataset keyed by the named fields joined with "/", each holding the named values.
std::map<std::string, std::string> Linhas(TClientDataSet* d, const std::vector<const char*>& prChave,
                                          const std::vector<const char*>& prValores) {
    std::map<std::string, std::string> out;
    for (d->First(); !d->Eof(); d->Next()) {
        std::string k, v;
        for (size_t i = 0; i < prChave.size(); ++i)
            k += (i ? "/" : "") + (d->FieldByName(prChave[i]).IsNull() ? std::string("null") : d->FieldByName(prChave[i]).AsString());
        for (size_t i = 0; i < prValores.size(); ++i) v += (i ? "|" : "") + d->FieldByName(prValores[i]).AsString();
        EXPECT_EQ(out.count(k), 0u) << k;
        out[k] = v;
    }
    return out;
}

}  // namespace

class RelPeriodicoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP) values (1)", "insert into TEMPRESAS (BDCODEMP) values (2)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Empresa Dois')",
            // Company 1 keeps hours as H,MM; company 2 only from a later month, and not after it.
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (1, 202001, 'TRUE')",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (2, 202312, 'FALSE')",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (2, 202305, 'TRUE')",
            Empregado(1, 1, "Ana", 7, "3000"), Empregado(1, 2, "Bruno", 5, "2000"), Empregado(2, 1, "Davi", 3, "1000"),
            Empregado(1, 3, "Eva", 6, "1200"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 2, '2023-03-15')",
            FN(1, 1, 202303, 10, "3000", "30"), FN(1, 1, 202303, 11, "100", "1.30"), FN(1, 1, 202303, 20, "300", "null"),
            FN(1, 1, 202303, 21, "100", "1"), FN(1, 1, 202303, 30, "50", "null"), FN(1, 2, 202303, 10, "2000", "15"),
            FN(1, 2, 202303, 20, "200", "null"), FN(2, 1, 202303, 10, "1000", "30"), FN(1, 1, 202302, 10, "2900", "30"),
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, 1, 202303)",
            "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13, BDREFV13) values (1, 1, "
            "202303, 11, 200, 0.45)",
            // Ana and Eva work an order for a service taker: the centre 1.01 under the taker 1; Eva's March is
            // stored split by service taker.
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (1, 1, '1', "
            "'Tomador A', 1)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (1, 2, '1.01', "
            "'Setor', 0)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDREFENTRADA) values (1, 1, 1, 1, 2, '2023-01-01', 202301)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDREFENTRADA) values (1, 3, 1, 1, 2, '2023-01-01', 202301)",
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT, "
            "BDREFVFT) values (1, 3, 202303, 1, 10, 400, 4)",
            // An autonomous worker of company 1.
            "insert into TTERCEIRO (BDCODTER) values (5)",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (5, 202001, 'Carlos')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV) values (1, 5, 1, "
            "202303, '2023-03-10')",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 5, 1)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values (1, 5, 1, "
            "10, 500)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values (1, 5, 1, "
            "20, 50)",
            // Ana's bases of the month.
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDBINSS13FN, BDBINSSFEFOLFN, "
            "BDBFGTSFN, BDBFGTS13FN, BDBFGTSFEFN) values (1, 1, 202303, 3000, 0, 0, 3100, 0, 0)",
        };
        for (auto& v : {RelPerVerba(10, "0.001.0.0.001", "Salário", 0, 2), RelPerVerba(11, "0.002.0.0.001", "Horas extras", 0, 1),
                        RelPerVerba(20, "4.001.0.0.001", "INSS", 1, 0), RelPerVerba(21, "0.007.0.0.001", "Faltas", 1, 2),
                        RelPerVerba(30, "9.000.0.0.001", "Informativa", 2, 0)})
            s.insert(s.begin(), v.begin(), v.end());   // the catalogue before the stored pay items
        Script(s);
        // An order of Ana's March also stored by service taker, as older databases may hold it: the
        // report counts her month once, in its whole form (777 is never listed).
        ScriptDuasFormas({"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBINSSFT) "
                          "values (1, 1, 202303, 1, 777)",
                          "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                          "BDVALVFT, BDREFVFT) values (1, 1, 202303, 1, 10, 777, 7)"});
    }
    void SetUp() override {
        FMgr = TVerbasMGR::CreateMgr(&FDono, false);
        LimpaDialogosRegistrados();
    }
    // A call with the usual options; the model, the breakdown and a few switches vary.
    bool Gera(const std::string& prModelo, int prEmissao, const TTiposCheckListBoxCalc& prTipos, int prIni = 202303,
              int prFim = 0, bool prRefVerba = true, bool prSit = false, bool prBases = false, bool prPeriodo = false,
              bool prEmitirCC = false, const std::string& prEmpresas = "", const std::string& prColaboradores = "") {
        auto lista = RelPerLista(prTipos);
        FLinhas = -1;
        return FMgr->GetRelPeriodicosVerbasFolha(prEmpresas, prColaboradores, "", prIni, prEmissao, lista.get(),
                                                 coCodigo, tcTodosFuncionarios, 0, 0, 0, 0, 0, FLinhas, prModelo, prFim,
                                                 prRefVerba, false, prSit, prBases, prPeriodo, prEmitirCC);
    }
    std::map<std::string, std::string> Valores() {
        return Linhas(FMgr->GetReportInstanceFactory(), {"BDCODEMP", "BDCODTPCC", "BDCODCOL", "BDCODVER"},
                      {"BDVALORVERBA", "BDREFVERBA"});
    }
    std::map<std::string, std::string> Totais() {
        return Linhas(FMgr->GetReportInstanceFactoryTotal(), {"BDCODEMP", "BDCODTPCC", "BDCODVER"}, {"BDVALORTOTAL"});
    }
    TComponent FDono;
    TVerbasMGR* FMgr = nullptr;
    int FLinhas = -1;
};

TEST_F(RelPeriodicoTest, TheQueryTextFollowsTheMonthsTheCentreAndTheKinds) {
    auto lista = RelPerLista(kTodosTipos);
    const std::string um = FMgr->GetSQLRelPeriodicosVerbasFolha("BDCODEMP = 1", "BDCODCOL = 1", "", 202303, lista.get(),
                                                                0, tcTodosFuncionarios, 0, false, false, false);
    const std::string faixa = FMgr->GetSQLRelPeriodicosVerbasFolha("BDCODEMP = 1", "BDCODCOL = 1", "", 202301,
                                                                   lista.get(), 0, tcTodosFuncionarios, 202303, false,
                                                                   false, false);
    struct {
        const std::string& Sql;
        std::vector<std::string> Tem, NaoTem;
    } casos[] = {
        {um,
         {"Select tRelatorio.*, tVerba.bdCLAVER, tVerba.bdDESCVER, VERBAREF.BDTIPOREFVER, VERBAREF.BDTIPOCODVER ",
          ", ecalc.BDREFHOREMP ", "from VW_FOLHA_NORMAL_ALOC_VERBAS FN where FN.bdREFFN = 202303 and FN.BDORDEM = 0 and (BDCODCOL = 1) and "
          "(BDCODEMP = 1) ",
          "from KRH_BASE_TSERVTERC S0 where S0.bdREFSERV = 202303 and (BDCODEMP = 1) ",
          "where TVAD.BDDATAAD between '03/01/2023' and '03/31/2023' and (TVAD.BDCODCOL = 1) and (TVAD.BDCODEMP = 1) ",
          "where TVFA.BDDATAFA between '03/01/2023' and '03/31/2023' and (TVFA.BDCODCOL = 1) and (TVFA.BDCODEMP = 1) ",
          "EXTRACT(YEAR FROM TVAD.BDDATAAD)||SUBSTRING(TVAD.BDDATAAD FROM 6 FOR 2)", "Order by bdCLAVER ",
          "from VW_FOLHA_INT_ALOC_VERBAS FN", "from VW_FOLHA_COMP_ALOC_VERBAS FN",
          "from (select * from VW_FOLHA_COMP_ALOC_VERBAS where bdREFCOMP = 202303"},
         {"between 2023", "GROUP BY", "where TPCC.bdCODTPCC = ", "BDCODTPCC_ULTIMO"}},
        {faixa,
         {"FN.bdREFFN between 202301 and 202303", "TVAD.BDDATAAD between '01/01/2023' and '03/31/2023'",
          "S0.bdREFSERV between 202301 and 202303", "TVA13.bdREFA13 between 202301 and 202303"},
         {"= 202303"}},
    };
    for (const auto& c : casos) {
        for (const auto& t : c.Tem) EXPECT_NE(c.Sql.find(t), std::string::npos) << t;
        for (const auto& t : c.NaoTem) EXPECT_EQ(c.Sql.find(t), std::string::npos) << t;
    }

    // A cost centre: the whole months go, the takers' allocations get the condition.
    const std::string cc = FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "", 202303, lista.get(), 2, tcTodosFuncionarios,
                                                                0, false, false, false);
    EXPECT_EQ(cc.find("from VW_FOLHA_NORMAL_ALOC_VERBAS FN"), std::string::npos);
    EXPECT_EQ(cc.find("from VW_FOLHA_INT_ALOC_VERBAS FN"), std::string::npos);
    EXPECT_EQ(cc.find("from VW_FOLHA_COMP_ALOC_VERBAS FN"), std::string::npos);
    EXPECT_NE(cc.find("from (select * from VW_FOLHA_NORMAL_ALOC_VERBAS where bdREFFN = 202303 and BDORDEM > 0) FT"),
              std::string::npos);
    EXPECT_NE(cc.find("where TPCC.bdCODTPCC = 2 "), std::string::npos);
    // "nenhum" in any case drops the services.
    const std::string nenhum = FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "NeNhUm", 202303, lista.get(), 0,
                                                                    tcTodosFuncionarios, 0, false, false, false);
    EXPECT_EQ(nenhum.find("KRH_BASE_TSERVTERC"), std::string::npos);
    // Grouped and by period.
    const std::string agrupado = FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "", 202303, lista.get(), 0,
                                                                      tcTodosFuncionarios, 0, true, true, false);
    EXPECT_NE(agrupado.find("Select BDCODEMP, BDCODVER, BDCOMPETENCIA, SUM(BDVALORVERBA) BDVALORVERBA, BDCC_TOMADOR, "
                            "BDCODCENTRO, BDCODTPCC, BDCTALONCC, BDNOMCTACC from ( "),
              std::string::npos);
    EXPECT_NE(agrupado.find(") GROUP BY BDCODEMP, BDCODVER, BDCOMPETENCIA, BDCC_TOMADOR, BDCODCENTRO, BDCODTPCC, "
                            "BDCTALONCC, BDNOMCTACC "),
              std::string::npos);
    EXPECT_NE(agrupado.find("ORDER BY BDCODEMP, BDCOMPETENCIA, BDCODTPCC, BDTIPOCODVER, BDCLAVER"), std::string::npos);
    const std::string periodo = FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "", 202303, lista.get(), 0,
                                                                     tcTodosFuncionarios, 0, false, true, true);
    EXPECT_NE(periodo.find("ORDER BY BDCODEMP, BDCOMPETENCIA, BDCODCOL, BDTIPOCODVER, BDCLAVER"), std::string::npos);
    EXPECT_NE(periodo.find("COALESCE(tUltCC.bdCODTPCC, tRelatorio.bdCODTPCC) BDCODTPCC_ULTIMO"), std::string::npos);

    // Each runs on the real schema.
    for (const std::string* s : {&um, &faixa, &cc, &nenhum, &agrupado, &periodo}) {
        EXPECT_NO_THROW(FMgr->CommandText(*s, 0));
    }
    // Only services, with "nenhum": no source; the statement still runs, empty.
    auto servicos = RelPerLista({clbServicos});
    EXPECT_NO_THROW(FMgr->CommandText(FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "NENHUM", 202303, servicos.get(), 0,
                                                                           tcTodosFuncionarios, 0, false, false, false),
                                      0));
    EXPECT_TRUE(FMgr->IsEmpty());
}

TEST_F(RelPeriodicoTest, TheQueryReturnsTheValuesWithTheirCentresAndTheCompanysHourFlag) {
    auto lista = RelPerLista(kTodosTipos);
    FMgr->CommandText(FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "", 202303, lista.get(), 0, tcTodosFuncionarios, 0,
                                                           false, false, true),
                      0);
    auto l = Linhas(FMgr->GetInstanceFactory(), {"BDTIPOCALCULO", "BDCODEMP", "BDCODCOL", "BDCODVER", "BDCC_TOMADOR", "BDVALORVERBA"},
                    {"BDREFHOREMP", "BDCODTPCC", "BDNOMCOL", "BDCLAVER", "BDTIPOCODVER", "BDCODTPCC_ULTIMO"});
    EXPECT_EQ(l.size(), 12u);
    EXPECT_EQ(l["0/1/1/10/0/3000"], "TRUE|||0.001.0.0.001|0|2");   // latest allocation of the employee
    EXPECT_EQ(l["0/1/3/10/1/400"], "TRUE|2||0.001.0.0.001|0|2");   // Eva's split month
    EXPECT_EQ(l.count("0/1/1/10/1/777"), 0u);   // Ana's month counts in its whole form alone
    EXPECT_EQ(l["6/1/1/11/0/200"], "TRUE|||0.002.0.0.001|0|2");
    EXPECT_EQ(l["2/1/5/10/0/500"], "TRUE||Carlos|0.001.0.0.001|0|");
    // Company 2 has no parameters up to the month: its earliest later row answers.
    EXPECT_EQ(l["0/2/1/10/0/1000"], "TRUE|||0.001.0.0.001|0|");
    // A centre: only the taker's value.
    FMgr->CommandText(FMgr->GetSQLRelPeriodicosVerbasFolha("", "", "", 202303, lista.get(), 2, tcTodosFuncionarios, 0,
                                                           false, false, false),
                      0);
    EXPECT_EQ(Linhas(FMgr->GetInstanceFactory(), {"BDTIPOCALCULO", "BDCODCOL", "BDCODVER", "BDCODTPCC"}, {"BDVALORVERBA"}),
              (std::map<std::string, std::string>{{"0/3/10/2", "400"}, {"6/1/11/null", "200"}}));
}

TEST_F(RelPeriodicoTest, VerbasFolhasSumsTheValuesFillsTheGapsAndComputesTheCalculationBase) {
    ASSERT_TRUE(Gera("VERBAS FOLHAS", 0, {clbFolhaNormal, clb13Salario, clbServicos}));
    // Ana's March, also stored split, is named; the report counts it whole.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "Colaborador 1 - Ana da empresa 1: a folha normal de 03/2023 está gravada inteira e também por tomador de "
              "serviço; foi considerada só a gravação inteira. Exclua uma das duas formas e calcule o mês de novo.");
    auto v = Valores();
    // Ana: her whole normal payroll (not the taker's value of her month also stored split); the overtime of the payroll and of
    // the 13th salary, 1:30 + 0:45 in the hour mask.
    EXPECT_EQ(v["1/null/1/10"], "3000|30");
    EXPECT_EQ(v["1/null/3/10"], "400|4");   // Eva, split
    EXPECT_EQ(v["1/null/1/11"], "300|02:15");
    EXPECT_EQ(v["1/null/1/20"], "300|");
    EXPECT_EQ(v["1/null/1/21"], "100|1");
    EXPECT_EQ(v["1/null/1/0"], "3300|");
    // Earnings less the absences only (not the INSS).
    EXPECT_EQ(v["1/null/1/3"], "3200|");
    EXPECT_EQ(v["1/null/2/0"], "2000|");
    EXPECT_EQ(v["1/null/2/3"], "2000|");
    EXPECT_EQ(v["1/null/2/11"], "0|-");   // filler
    EXPECT_EQ(v["1/null/5/10"], "500|");   // the worker
    EXPECT_EQ(v["2/null/1/20"], "0|-");
    EXPECT_EQ(v.size(), 5u * 7u);        // five headers, five pay items and two synthetic columns
    auto t = Totais();
    EXPECT_EQ(t["1/null/10"], "5900");
    EXPECT_EQ(t["1/null/0"], "6200");
    EXPECT_EQ(t["1/null/3"], "6100");
    EXPECT_EQ(t["2/null/21"], "0");
    EXPECT_EQ(t.size(), 2u * 7u);
    // The catalogue: titles with codes, the synthetic columns in their places.
    auto c = Linhas(FMgr->GetClientDataSet(), {"BDCODVER"}, {"BDDESCVER", "BDCLAVER", "BDTIPOCODVER"});
    EXPECT_EQ(c["10"], "10 - Salário|0.001.0.0.001|0");
    EXPECT_EQ(c["0"], "Total de proventos|Z.000|0");
    EXPECT_EQ(c["3"], "Base Cálculo|Z.003|1");
    EXPECT_EQ(c.size(), 7u);
    std::string ordem;
    auto* cat = FMgr->GetClientDataSet();
    for (cat->First(); !cat->Eof(); cat->Next()) ordem += cat->FieldByName("BDCODVER").AsString() + " ";
    EXPECT_EQ(ordem, "10 11 0 21 20 3 30 ");   // kind, then classification
    // Headers: names, salary, the header lines (2 per header showing references).
    auto h = Linhas(FMgr->GetReportInstanceFactoryAux(), {"BDCODEMP", "BDCODCOL"},
                    {"BDNOMEMP", "BDNOMCOL", "BDSALBASECOL", "BDCOMPETENCIACALC", "BDMOSTRAREF"});
    EXPECT_EQ(h["1/1"], "Empresa Um|Ana|3000|março/2023|1");
    EXPECT_EQ(h["1/5"], "Empresa Um|Carlos|0|março/2023|1");
    EXPECT_EQ(h["1/3"], "Empresa Um|Eva|1200|março/2023|1");
    EXPECT_EQ(FLinhas, 10);
    // Links of the values and totals to the headers.
    EXPECT_EQ(FMgr->GetReportInstanceFactory()->MasterSource(), FMgr->GetReportDataSource());
    EXPECT_EQ(FMgr->GetReportDataSource()->GetDataSet(), FMgr->GetReportInstanceFactoryAux());
    EXPECT_EQ(FMgr->GetReportInstanceFactory()->MasterFields(), "BDCODEMP;BDCODTPCC;BDCODCOL");
    EXPECT_EQ(FMgr->GetReportInstanceFactoryTotal()->MasterFields(), "BDCODEMP;BDCODTPCC");
}

TEST_F(RelPeriodicoTest, TheDetailModelKeepsEveryRowAndAddsNoFillers) {
    ASSERT_TRUE(Gera("DETALHAMENTO DE PROVENTOS E DESCONTOS", 0, {clbFolhaNormal, clb13Salario}, 202303, 202303));
    auto* d = FMgr->GetReportInstanceFactory();
    int horas = 0, total = 0;
    for (d->First(); !d->Eof(); d->Next()) {
        ++total;
        if (d->FieldByName("BDCODCOL").AsInteger() == 1 && d->FieldByName("BDCODVER").AsInteger() == 11) ++horas;
        EXPECT_NE(d->FieldByName("BDREFVERBA").AsString(), "-");
        EXPECT_GE(d->FieldByName("BDCODVER").AsInteger(), 10);   // no synthetic value rows
    }
    EXPECT_EQ(horas, 2);
    EXPECT_EQ(total, 5 + 1 + 2 + 1 + 1);   // Ana 5, her 13th, Bruno 2, Davi 1, Eva 1
    // Only the totals get the earnings total.
    EXPECT_EQ(Totais()["1/null/0"], "5700");
}

TEST_F(RelPeriodicoTest, TheBreakdownPlacesValuesUnderTakersCentresOrTheCompany) {
    ASSERT_TRUE(Gera("VERBAS FOLHAS", 1, {clbFolhaNormal}));
    auto h = Linhas(FMgr->GetReportInstanceFactoryAux(), {"BDCODEMP", "BDCODTPCC", "BDCODCOL"}, {"BDNOMCTACC", "BDCTALONCC"});
    EXPECT_EQ(h["1/1/3"], "Tomador A|1");   // 1.01 resolved to the taker above it
    EXPECT_EQ(h["1/null/1"], "Empresa Um|");
    EXPECT_EQ(Valores()["1/1/3/10"], "400|4");

    ASSERT_TRUE(Gera("VERBAS FOLHAS", 2, {clbFolhaNormal}));
    h = Linhas(FMgr->GetReportInstanceFactoryAux(), {"BDCODEMP", "BDCODTPCC", "BDCODCOL"}, {"BDNOMCTACC", "BDCTALONCC"});
    EXPECT_EQ(h["1/2/3"], "Setor|1.01");
    EXPECT_EQ(h["1/null/1"], "Colaborador(es) sem centro de custo|");
    EXPECT_EQ(h["1/null/2"], "Colaborador(es) sem centro de custo|");

    // Ana and Eva alone: two headers (no centre, centre 2) with references: 2 for the centre, 2 each.
    ASSERT_TRUE(Gera("VERBAS FOLHAS", 2, {clbFolhaNormal}, 202303, 0, true, false, false, false, false, "BDCODEMP = 1",
                     "BDCODCOL in (1, 3)"));
    EXPECT_EQ(FMgr->GetReportInstanceFactoryAux()->RecordCount(), 2);
    EXPECT_EQ(FLinhas, 6);
    ASSERT_TRUE(Gera("VERBAS FOLHAS", 2, {clbFolhaNormal}, 202303, 0, false, false, false, false, false, "BDCODEMP = 1",
                     "BDCODCOL in (1, 3)"));
    EXPECT_EQ(FLinhas, 2);

    ASSERT_TRUE(Gera("VERBAS FOLHAS", 0, {clbFolhaNormal}));
    EXPECT_EQ(FMgr->GetReportInstanceFactoryAux()->RecordCount(), 4);   // each employee's values under one header
}

TEST_F(RelPeriodicoTest, TheAnalyticModelSplitsTheNetByTerminationAndFillsTheBasesOnce) {
    ASSERT_TRUE(Gera("ANALITICO DE VERBAS E BASES", 0, {clbFolhaNormal, clb13Salario, clbServicos}, 202303, 0, false,
                     true, true));
    auto v = Valores();
    // Ana, kept: the net in "Líquido".
    EXPECT_EQ(v["1/null/1/1"], "400|");
    EXPECT_EQ(v["1/null/1/2"], "2900|");
    EXPECT_EQ(v["1/null/3/2"], "400|");
    EXPECT_EQ(v["1/null/1/-2"], "0|");
    // Bruno, terminated within the month: the net in "Líquido Rescisão".
    EXPECT_EQ(v["1/null/2/2"], "0|");
    EXPECT_EQ(v["1/null/2/-2"], "1800|");
    // Carlos, an autonomous worker: never terminated.
    EXPECT_EQ(v["1/null/5/2"], "450|");
    EXPECT_EQ(v["1/null/5/-2"], "0|");
    // Bases once per header, whatever the number of pay items.
    EXPECT_EQ(v["1/null/1/3"], "3100|");
    EXPECT_EQ(v["1/null/1/4"], "3000|");
    EXPECT_EQ(v["1/null/2/3"], "0|");
    auto t = Totais();
    EXPECT_EQ(t["1/null/2"], "3750");
    EXPECT_EQ(t["1/null/-2"], "1800");
    EXPECT_EQ(t["1/null/3"], "3100");
    EXPECT_EQ(t["1/null/1"], "650");
    auto h = Linhas(FMgr->GetReportInstanceFactoryAux(), {"BDCODEMP", "BDCODCOL"}, {"BDSITCOL", "BDGRAUINSTCOL", "BDDIASTRAB"});
    // 30 days of salary, less 1 of absence: the month's days are read once, in its whole form (the
    // order also stored by service taker does not add its 4).
    EXPECT_EQ(h["1/1"], "Ativo|7|29");
    EXPECT_EQ(h["1/2"], "Demitido|5|15");
    EXPECT_EQ(h["1/5"], "|-1|");
    auto c = Linhas(FMgr->GetClientDataSet(), {"BDCODVER"}, {"BDDESCVER"});
    EXPECT_EQ(c["-2"], "Líquido Rescisão");
    EXPECT_EQ(c["4"], "Base INSS");
    EXPECT_EQ(c["10"], "Salário");
}

TEST_F(RelPeriodicoTest, PeriodModeKeysEveryDatasetByMonth) {
    ASSERT_TRUE(Gera("VERBAS FOLHAS", 0, {clbFolhaNormal}, 202302, 202303, false, false, false, true, false,
                     "BDCODEMP = 1", "BDCODCOL = 1"));
    auto* val = FMgr->GetReportInstanceFactory();
    EXPECT_EQ(val->Fields(1).FieldName(), "BDREFCALC");
    EXPECT_EQ(FMgr->GetReportInstanceFactoryAux()->Fields(1).FieldName(), "BDREFCALC");
    EXPECT_EQ(FMgr->GetReportInstanceFactoryTotal()->Fields(1).FieldName(), "BDREFCALC");
    auto v = Linhas(val, {"BDREFCALC", "BDCODTPCC", "BDCODVER"}, {"BDVALORVERBA"});
    EXPECT_EQ(v["202302/null/10"], "2900");
    EXPECT_EQ(v["202303/null/10"], "3000");
    EXPECT_EQ(FMgr->GetReportInstanceFactoryAux()->RecordCount(), 2);
    EXPECT_EQ(val->MasterFields(), "BDCODEMP;BDREFCALC;BDCODTPCC;BDCODCOL");
    EXPECT_EQ(FMgr->GetReportInstanceFactoryTotal()->MasterFields(), "BDCODEMP;BDREFCALC;BDCODTPCC");
}

TEST_F(RelPeriodicoTest, TheTwoChecksStopBeforeTheDatasetsAreReleased) {
    ASSERT_TRUE(Gera("VERBAS FOLHAS", 0, {clbFolhaNormal}));
    TClientDataSet* antes = FMgr->GetReportInstanceFactory();
    LimpaDialogosRegistrados();   // the warning of Ana's month stored in both forms
    EXPECT_FALSE(Gera("VERBAS FOLHAS", 0, {}));
    EXPECT_FALSE(Gera("DETALHAMENTO DE PROVENTOS E DESCONTOS", 0, {clbFolhaNormal}, 202303, 0));
    ASSERT_EQ(DialogosRegistrados().size(), 2u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Favor selecionar pelo menos um tipo de cálculo.");
    EXPECT_EQ(DialogosRegistrados()[1].Texto, "A competência final não pode ser menor que a inicial.");
    EXPECT_EQ(FLinhas, -1);
    EXPECT_EQ(FMgr->GetReportInstanceFactory(), antes);
    // "ANALITICO" runs with 0 as last month; an empty month releases the datasets and answers false.
    EXPECT_TRUE(Gera("ANALITICO DE VERBAS E BASES", 0, {clbFolhaNormal}, 202303, 0, false, true));
    EXPECT_FALSE(Gera("VERBAS FOLHAS", 0, {clbFolhaNormal}, 201001));
    EXPECT_EQ(FMgr->GetReportInstanceFactory(), nullptr);
    EXPECT_EQ(FMgr->GetReportInstanceFactoryAux(), nullptr);
}

TEST_F(RelPeriodicoTest, TheTotalsModelListsPayItemLinesAndMovements) {
    auto lista = RelPerLista({clbFolhaNormal, clbServicos});
    int linhas = 99;
    ASSERT_TRUE(FMgr->GetRelPeriodicosVerbasFolha("BDCODEMP = 1", "", "", 202303, 0, lista.get(), coCodigo,
                                                  tcTodosFuncionarios, 0, 0, 0, 0, 0, linhas, "TOTAIS DE VERBAS DA FOLHA",
                                                  202303, false, true, false, false, false, false));
    EXPECT_EQ(linhas, 99);
    EXPECT_EQ(FMgr->GetReportInstanceFactoryAux(), nullptr);
    auto l = Linhas(FMgr->GetReportInstanceFactory(), {"BDSITUACAO", "BDEVENTO", "BDCODTPCC"}, {"BDVALOR", "BDCOMPETENCIA", "BDREF"});
    EXPECT_EQ(l["01 - Proventos/10 - Salário/0"], "5500|março/2023|202303");
    EXPECT_EQ(l["01 - Proventos/10 - Salário/2"], "400|março/2023|202303");
    EXPECT_EQ(l["02 - Descontos/20 - INSS/0"], "550|março/2023|202303");
    EXPECT_EQ(l["01 - Proventos/30 - Informativa/0"], "50|março/2023|202303");
    // The company's movements of the month join its lines (Ana and Eva stay, Bruno left, the worker's
    // service), after them in the order; the taker's centre has no movements of its own.
    EXPECT_EQ(l["03 - Movimentos/Colaboradores no final do mês/0"], "2|março/2023|202303");
    EXPECT_EQ(l["03 - Movimentos/Serviços de autônomos/0"], "1|março/2023|202303");
    EXPECT_EQ(l["03 - Movimentos/Demissões/0"], "1|março/2023|202303");
    EXPECT_EQ(l.size(), 6u + 3u);
    std::string ordem;
    auto* d = FMgr->GetReportInstanceFactory();
    for (d->First(); !d->Eof(); d->Next()) ordem += d->FieldByName("BDSITUACAO").AsString().substr(0, 2) + " ";
    EXPECT_EQ(ordem, "01 01 01 02 02 03 03 03 01 ");
}

// One stored value of every kind in April 2023 of employees 1 and 3, each of its own amount, the
// allocated ones under the centre 2 of order 1.
class RelPeriodicoTiposTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script(VerbasNoCatalogo({10}));
        Script({
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (1, 2, '1.01', "
            "'Setor', 0)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDREFENTRADA) values (1, 1, 1, 1, 2, '2023-01-01', 202301)",
            FN(1, 1, 202304, 10, "1", "null"),
            "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202304, 10, 2)",
            // Employee 1's April is stored whole (the normal and the intermittent one): the months
            // split by service taker are employee 3's, allocated as 1.
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDREFENTRADA) values (1, 3, 1, 1, 2, '2023-01-01', 202301)",
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
            "(1, 3, 202304, 1, 10, 3)",
            "insert into KRHF_EMP_TVERBATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
            "(1, 3, 202304, 1, 10, 4)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 1, 202303, "
            "'2023-04-28')",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFCOMP, BDVALVFC) "
            "values (1, 1, 202303, '2023-04-28', 10, 202304, 5)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 1, "
            "202304, 1, '2023-04-28')",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
            "BDREFCOMP, BDVALVFC) values (1, 1, 202304, 1, '2023-04-28', 10, 202304, 6)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFINIFE, BDORDEM) values (1, "
            "1, '2022-01-01', 1, 202304, 1)",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) values "
            "(1, 1, '2022-01-01', 1, 10, 7)",
            "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDORDEM) values (1, 1, '2023-04-20', "
            "202304, 1)",
            "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, BDVALVAD) values (1, 1, "
            "'2023-04-20', 10, 8)",
            "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDORDEM) values (1, 1, 202304, 1)",
            "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13) values (1, 1, 202304, "
            "10, 9)",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, 1, 202304)",
            "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) values (1, 1, 202304, 10, "
            "10)",
            "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13) values (1, 1, 202304, 202305)",
            "insert into KRHF_EMP_TVERBAC13 (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDCODVER, BDVALVC13) values (1, 1, "
            "202304, 202305, 10, 11)",
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP, BDDESCTCA) values (3, 7, 'PLR')",
            "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDORDEM) values (1, 1, 3, "
            "'2023-04-25', 1)",
            "insert into KRHF_EMP_TVERBAFA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDCODVER, BDVALVFA) values (1, 1, 3, "
            "'2023-04-25', 10, 12)",
            "insert into TTERCEIRO (BDCODTER) values (5)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDDATASERV, BDCODCENTRO, "
            "BDCODTPCC) values (1, 5, 1, 202304, '2023-04-10', 1, 2)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 5, 1)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values (1, 5, 1, "
            "10, 13)",
            // A value of another employee and one of another month, which the filters leave out.
            FN(1, 2, 202304, 10, "100", "null"), FN(1, 1, 202305, 10, "200", "null"),
        });
    }
};

TEST_F(RelPeriodicoTiposTest, EveryKindReturnsItsValueWithItsCentreAndMonth) {
    TComponent dono;
    auto* m = TVerbasMGR::CreateMgr(&dono, false);
    auto lista = RelPerLista(kTodosTipos);
    m->CommandText(m->GetSQLRelPeriodicosVerbasFolha("BDCODEMP = 1", "BDCODCOL in (1, 3)", "", 202304, lista.get(), 0,
                                                     tcTodosFuncionarios, 0, false, false, false),
                   0);
    // kind/value -> centre | taker flag | allocation order | month | kind text
    const std::map<std::string, std::string> esperado = {
        {"0/1", "|0||202304|Folha Normal"},
        {"0/2", "|0||202304|Folha Normal"},
        {"0/3", "2|1|1|202304|Folha Normal"},
        {"0/4", "2|1|1|202304|Folha Normal"},
        {"1/5", "|0||202304|Folha Complementar"},
        {"1/6", "2|1|1|202304|Folha Complementar"},
        {"2/13", "2|1||202304|Serviços"},
        {"3/7", "2|1|1|202304|Férias"},
        {"4/8", "2|1|1|202304|Adiantamento salarial"},
        {"5/9", "2|1|1|202304|Adiantamento 13º salário"},
        {"6/10", "|0||202304|13º salário"},
        {"7/11", "|0||202304|Complemento 13º salário"},
        {"8/12", "2|1|1|202304|Folha avulsa"},
    };
    EXPECT_EQ(Linhas(m->GetInstanceFactory(), {"BDTIPOCALCULO", "BDVALORVERBA"},
                     {"BDCODTPCC", "BDCC_TOMADOR", "BDORDEMCC", "BDCOMPETENCIA", "BDDESCTIPOCALCULO"}),
              esperado);
    // The range reaches May; the centre keeps the allocated values and the kinds without a centre
    // condition.
    m->CommandText(m->GetSQLRelPeriodicosVerbasFolha("BDCODEMP = 1", "BDCODCOL in (1, 3)", "", 202304, lista.get(), 2,
                                                     tcTodosFuncionarios, 202305, false, false, false),
                   0);
    std::string valores;
    for (const auto& [k, v] : Linhas(m->GetInstanceFactory(), {"BDVALORVERBA"}, {"BDTIPOCALCULO"})) valores += k + " ";
    EXPECT_EQ(valores, "10 11 12 13 3 4 6 7 8 9 ");
    // Grouped: one sum per company, pay item, month and centre.
    m->CommandText(m->GetSQLRelPeriodicosVerbasFolha("BDCODEMP = 1", "", "", 202304, lista.get(), 0, tcTodosFuncionarios,
                                                     0, true, false, false),
                   0);
    EXPECT_EQ(Linhas(m->GetInstanceFactory(), {"BDCODTPCC", "BDCC_TOMADOR"}, {"BDVALORVERBA"}),
              (std::map<std::string, std::string>{{"null/0", "129"}, {"2/1", "62"}}));
}
