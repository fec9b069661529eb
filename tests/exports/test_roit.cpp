// The Roit accounting export's query sets on the schema: attributes of employees and autonomous
// workers, the entries of every kind of calculation, pay item, FGTS and provision for two
// companies, accounts with and without a receiver code, and the arguments that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "exports/accounting/uKRH_EMP_TEXPCONTABAUTDBMGR.h"
#include "exports/accounting/uKRH_EMP_TEXPORTACONTABDBMGR.h"
#include "exports/accounting/uRoitRegistros.h"
#include "framework/SysUtils.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// An entry of two lines (debit 200, credit 100) for a company.
std::vector<std::string> LancamentoRoit(int prEmp, int prChave, const std::string& prValor,
                                        const std::string& prCompl = "") {
    // Both lines share BDCHAVE and the value, so a calculation that stores this key joins to two
    // rows, one with the debit account set and one with the credit account set. The value goes
    // into the SQL without quotes and must be a numeric literal; the complement is placed between
    // quotes as it stands, so it must not contain a single quote.
    const std::string e = std::to_string(prEmp), k = std::to_string(prChave);
    return {"insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDATA, BDCODPLAPADRAO, BDDEBITO, BDVALOR, "
            "BDCOMPL) values (" + e + ", " + k + ", 1, '2024-03-31', 1, 200, " + prValor + ", '" + prCompl + "')",
            "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDATA, BDCODPLAPADRAO, BDCREDITO, BDVALOR, "
            "BDCOMPL) values (" + e + ", " + k + ", 2, '2024-03-31', 1, 100, " + prValor + ", '" + prCompl + "')"};
}

// Loads one set of rows for the suite and gives each test a fresh manager. Company 1 has employees
// 10 and 11 and autonomous worker 30; company 2 has employee 20. The tests share these rows, so a
// changed insert can alter the expected lists of several of them.
class RoitTest : public DbTest {
protected:
    // GoogleTest calls this once before the first test of the suite, and the base class set-up has
    // to run before the script. The statements are first gathered as text and executed together at
    // the end.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The calculation, pay item, FGTS and provision rows carry a BDCHAVE that links them to an
        // accounting entry. Key 599 (intermittent payroll) and key 531 (pay item 902 of the
        // worker) are given no entry below, so rows built from them must be missing from the
        // results. Key 503 does get an entry, but belongs to 202402, so the month filter has to
        // drop it.
        std::vector<std::string> s = {
            "insert into KRH_EMP_BUSINESSSEGMENT (BDCODIGO, BDDESCBUSINESS) values (1, 'Varejo')",
            "insert into KRH_EMP_TEXPORTACONTAB (BDCODEMP, BDCODCOL, BDEMPLOYEEID, BDDESCMARKETS, BDCODBUSINESS, "
            "BDDESCKPIMARKET, BDDESCKPICATEGORY, BDLOCATION, BDDEPARTAMENT) values (1, 10, 'E10', 'BR', 1, 'Sul', "
            "'Ops', 'POA', 'Fiscal')",
            "insert into KRH_EMP_TEXPORTACONTAB (BDCODEMP, BDCODCOL, BDEMPLOYEEID, BDCODBUSINESS) values (2, 20, 'E20', 1)",
            // a segment that does not exist: the employee is left out
            "insert into KRH_EMP_TEXPORTACONTAB (BDCODEMP, BDCODCOL, BDEMPLOYEEID, BDCODBUSINESS) values (1, 11, 'E11', 9)",
            "insert into KRH_EMP_TEXPCONTABAUT (BDCODEMP, BDCODTER, BDEMPLOYEEID, BDDESCMARKETS, BDCODBUSINESS) values "
            "(1, 30, 'A30', 'BR', 1)",
            "insert into PLANOS_TPLA (BDCODPLAPADRAO, BDCODTPLA, BDNOMCTA, BDAPECTA) values (1, 100, 'Salários a pagar', "
            "'SALPAG')",
            "insert into PLANOS_TPLA (BDCODPLAPADRAO, BDCODTPLA, BDNOMCTA, BDAPECTA) values (1, 200, 'Despesa com "
            "salários', 'DESPSAL')",
            "insert into KSUC_PREPARACAO_TPLASIS (BDCODEMP, BDCODPLAPADRAO, BDCODTPLA, BDCODSISEXP, BDEXPORTACAO) values "
            "(1, 1, 100, 6, '2.1.1')",
            "insert into KSUC_PREPARACAO_TPLASIS (BDCODEMP, BDCODPLAPADRAO, BDCODTPLA, BDCODSISEXP, BDEXPORTACAO) values "
            "(1, 1, 200, 6, '4.1.1')",
            // company 2: the debit account has a code for another system only
            "insert into KSUC_PREPARACAO_TPLASIS (BDCODEMP, BDCODPLAPADRAO, BDCODTPLA, BDCODSISEXP, BDEXPORTACAO) values "
            "(2, 1, 100, 6, '2.1.9')",
            "insert into KSUC_PREPARACAO_TPLASIS (BDCODEMP, BDCODPLAPADRAO, BDCODTPLA, BDCODSISEXP, BDEXPORTACAO) values "
            "(2, 1, 200, 5, 'X')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (901, 'Salário')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 202001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 202501, 1)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (902, 'Vale')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (902, 202001, 3)",
            // calculations of 03/2024 (and one of 02/2024) with their entries
            "insert into TOL_KRHF_EMP_TCALC_FN (BDCODEMP, BDCODCOL, BDREFFN, BDCHAVE) values (1, 10, 202403, 500)",
            "insert into TOL_KRHF_EMP_TCALC_FN (BDCODEMP, BDCODCOL, BDREFFN, BDCHAVE) values (1, 10, 202402, 503)",
            "insert into TOL_KRHF_EMP_TCALC_FT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCHAVE) values "
            "(2, 20, 202403, 2, 501)",
            "insert into TOL_KRHF_EMP_TCALC_13 (BDCODEMP, BDCODCOL, BDREF13, BDCHAVE) values (2, 20, 202403, 502)",
            "insert into TOL_KRHF_EMP_TCALC_AD (BDCODEMP, BDCODCOL, BDDATAAD, BDCHAVE) values (1, 10, '2024-03-05', 505)",
            "insert into TOL_KRHF_EMP_TCALC_FN_FC (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC, BDCHAVE) values "
            "(1, 10, 202402, 20240320, 506)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE) values "
            "(1, 10, '2023-01-01', 1, '2024-03-15')",
            "insert into TOL_KRHF_EMP_TCALC_FER (BDCODEMP, BDCODCOL, BDCODFE, BDINIPERAQUISFE, BDCHAVE) values "
            "(1, 10, 1, '2023-01-01', 504)",
            // an intermittent payroll without entry
            "insert into TOL_KRHF_EMP_TCALC_INT (BDCODEMP, BDCODCOL, BDREFFN, BDCODCONTTI, BDCHAVE) values "
            "(1, 10, 202403, 7, 599)",
            "insert into TOL_KRHF_EMP_TVERBA_FN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDCHAVE) values "
            "(1, 10, 202403, 901, 500)",
            "insert into TOL_KRHF_EMP_TVERBA_13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDCHAVE) values "
            "(2, 20, 202403, 902, 502)",
            "insert into TOL_KRHF_EMP_TFGTS_FN (BDCODEMP, BDCODCOL, BDREFFN, BDFORMULA, BDCHAVE) values "
            "(1, 10, 202403, 'MULTA40', 510)",
            "insert into TOL_KRHF_EMP_TFGTS_C13 (BDCODEMP, BDCODCOL, BDREF13, BDCHAVE) values (2, 20, 202403, 511)",
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDFERIASPFER) values (1, 10, 202403, '2023-01-01', 4, 100)",
            "insert into TOL_KRHF_EMP_TPROVFER_DET (BDCODEMP, BDCODCOL, BDREFPFER, BDLINHAPFER, BDCHAVE) values "
            "(1, 10, 202403, 4, 520)",
            "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDVLR13SALP13) values "
            "(1, 10, 202403, 6, 80)",
            "insert into TOL_KRHF_EMP_TPROV13_DET (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDCHAVE) values "
            "(1, 10, 202403, 6, 521)",
            // an autonomous worker's two services: the first at a taker, the second at an unknown centre
            "insert into TTERCEIRO (BDCODTER) values (30)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Obra Norte')",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (1, 7, 'Tomador X')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDCODCENTRO, BDCODTPCC) values "
            "(1, 30, 1, 202403, 1, 7)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDCODCENTRO, BDCODTPCC) values "
            "(1, 30, 2, 202402, 1, 8)",
            "insert into TOL_KRHF_EMP_TCALC_AUT (BDCODEMP, BDCODTER, BDCODSERV, BDCHAVE) values (1, 30, 1, 530)",
            "insert into TOL_KRHF_EMP_TVERBA_AUT (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDCHAVE) values "
            "(1, 30, 1, 901, 530)",
            "insert into TOL_KRHF_EMP_TVERBA_AUT (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDCHAVE) values "
            "(1, 30, 1, 902, 531)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDREFENTRADA) values (1, 10, 1, 1, 7, '2023-01-01', 202301)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
            "BDREFENTRADA) values (1, 10, 2, 1, 8, '2024-05-01', 202405)",
        };
        // The value of these entries equals their key, so an amount in a result shows which entry
        // it came from: 500 in BDVALOR can only be the normal payroll of employee 10. A
        // calculation added above needs its key in this list or the one for company 2, or it
        // yields no rows.
        for (int k : {500, 503, 504, 505, 506, 520, 521, 530}) {
            const auto l = LancamentoRoit(1, k, std::to_string(k));
            s.insert(s.end(), l.begin(), l.end());
        }
        // Keys 501 and 502 belong to company 2, whose debit account has no code for system 6. They
        // exercise the case of a blank debit code beside a filled account name.
        for (int k : {501, 502}) {
            const auto l = LancamentoRoit(2, k, std::to_string(k));
            s.insert(s.end(), l.begin(), l.end());
        }
        // The two FGTS entries differ in the complement: 510 has an empty one and 511 has a text.
        // The FGTS test relies on this, since it expects a standard description for the first and
        // the complement itself for the second.
        for (const auto& l : {LancamentoRoit(1, 510, "51"), LancamentoRoit(2, 511, "52", "FGTS do complemento")})
            s.insert(s.end(), l.begin(), l.end());
        // Nothing has reached the database from this list until here, so every insert must be
        // appended before this call.
        Script(s);
    }
    // A new manager per test means no open result or filter is carried over from the previous one.
    void SetUp() override { M.reset(TKRH_EMP_TEXPORTACONTABMGR::CreateMgr(nullptr, false)); }

    // The open result's rows as "v1|v2|...", sorted (no query sorts its result).
    static std::vector<std::string> Linhas(TDAOFactory& prM, const std::vector<std::string>& prCampos) {
        // The rows are copied out as text, so the strings stay valid after the manager opens
        // another query.
        std::vector<std::string> r;
        // Starts from First, so a result that was already walked can be read again. Afterwards the
        // cursor is at the end, and a test that wants a field of a row has to call First once
        // more.
        for (prM.First(); !prM.Eof(); prM.Next()) {
            std::string l;
            // The separator is written once the text is non-empty, so later blank fields keep
            // their place: 2, 20, E20, Varejo and two blanks give "2|20|E20|Varejo||". A leading
            // blank field would leave no separator, which is why the multi-column lists start with
            // a code or key column.
            for (const std::string& c : prCampos) l += (l.empty() ? "" : "|") + prM.FN(c).AsString();
            r.push_back(l);
        }
        // Without sorting, the comparison would depend on the order in which the database happens
        // to return rows.
        std::sort(r.begin(), r.end());
        return r;
    }

    // Sorts its own copy of the expected rows with the same string comparison as Linhas. The order
    // is by bytes, not by numbers or language rules, so expected lists can be written in any order
    // as long as they pass through here.
    static std::vector<std::string> Ordenadas(std::vector<std::string> prLinhas) {
        std::sort(prLinhas.begin(), prLinhas.end());
        return prLinhas;
    }

    // Owned by the fixture and replaced in SetUp. It holds one open result at a time, so rows must
    // be read before the next query method is called.
    std::unique_ptr<TKRH_EMP_TEXPORTACONTABMGR> M;
};

}  // namespace

// Checks the attribute queries of both managers, then their plain listings. The attribute queries
// need an existing business segment, while the listings return the stored rows without that
// condition.
TEST_F(RoitTest, AttributesOfEmployeesAndWorkers) {
    // The empty second argument adds no condition; the company list and the month are the
    // remaining arguments.
    M->GetDadosNS("1,2", "", "202403");
    EXPECT_EQ(Linhas(*M, {"BDCODEMP", "BDCODCOL", "BDEMPLOYEEID", "BDDESCBUSINESS", "BDLOCATION", "BDDEPARTAMENT"}),
              Ordenadas({"1|10|E10|Varejo|POA|Fiscal", "2|20|E20|Varejo||"}));
    // Linhas left the cursor past the last row, and the record is filled from the current row, so
    // it has to be moved back first.
    M->First();
    const TRegistroNSRoit ns = RegistroNSRoitDaLinha(*M);
    // The query has no order, so either employee may come first. The expected text is therefore
    // chosen by the code in the current row: employee 10 has all three attributes, and employee 20
    // has none of them, which leaves just the slashes.
    EXPECT_EQ(ns.FMatricula + "/" + ns.FKpiMarket + "/" + ns.FKpiCategory + "/" + ns.FMarkets,
              M->FN("BDCODCOL").AsString() == "10" ? "10/Sul/Ops/BR" : "20///");
    // A blank after the comma is accepted in the company list. The extra condition is SQL text on
    // the query's columns and narrows the two companies to employee 20.
    M->GetDadosNS("1, 2", "BDCODCOL = 20", "202403");
    EXPECT_EQ(Linhas(*M, {"BDCODCOL"}), std::vector<std::string>{"20"});
    // The worker's code comes back as BDCODCOL, the column name used for employees, although the
    // condition names it BDCODTER.
    M->GetDadosNSAut("1", "BDCODTER = 30", "202403");
    EXPECT_EQ(Linhas(*M, {"BDCODCOL", "BDEMPLOYEEID", "BDDESCBUSINESS"}), std::vector<std::string>{"30|A30|Varejo"});

    std::unique_ptr<TKRH_EMP_TEXPCONTABAUTMGR> a(TKRH_EMP_TEXPCONTABAUTMGR::CreateMgr(nullptr, false));
    a->GetDadosNS("1", "", "202403");
    // The worker's own manager returns the service as well. Service 2 belongs to 202402, so
    // service 1 is the one row for 202403.
    EXPECT_EQ(Linhas(*a, {"BDCODTER", "BDCODSERV", "BDEMPLOYEEID", "BDDESCMARKETS", "BDDESCBUSINESS"}),
              std::vector<std::string>{"30|1|A30|BR|Varejo"});
    a->Select_Consulta();
    EXPECT_EQ(Linhas(*a, {"BDCODTER", "BDCODBUSINESS"}), std::vector<std::string>{"30|1"});
    M->Select_Consulta();
    // Employee 11 appears here although GetDadosNS omits it, because this listing does not depend
    // on segment 9 being registered.
    EXPECT_EQ(Linhas(*M, {"BDCODCOL"}), Ordenadas({"10", "11", "20"}));
}

// Every kind of calculation in one union, the company list in every branch; a calculation
// without entry or of another month is left out; an account without a receiver code keeps its name.
TEST_F(RoitTest, EntriesOfTheMonthsCalculationsAndPayItems) {
    // A row describes one line of an entry, so either the credit pair or the debit pair of these
    // columns is filled and the other pair is blank.
    const std::vector<std::string> conta = {"BDCHAVECALC", "BDCONTACRED", "BDDESCCRED", "BDCONTADEB", "BDDESCDEB"};
    M->GetDadosCalculos("1,2", "", "202403");
    std::vector<std::string> esperado;
    // The key is made of company, employee and the fields that identify the calculation. In order:
    // normal payroll, advance by date, complement with both references, and vacation with its
    // number and acquisition start. The complement has payroll reference 202402 but counts for
    // March through 20240320, and the vacation counts through its payment date 2024-03-15.
    for (const char* chave : {"1.10.202403|", "1.10.2024-03-05|", "1.10.202402.20240320|", "1.10.1.2023-01-01|"}) {
        esperado.push_back(std::string(chave) + "2.1.1|Salários a pagar||");
        esperado.push_back(std::string(chave) + "||4.1.1|Despesa com salários");
    }
    // The first key is the 13th salary calculation; the second is the one from
    // TOL_KRHF_EMP_TCALC_FT, which ends in its order number 2.
    for (const char* chave : {"2.20.202403|", "2.20.202403.2|"}) {
        esperado.push_back(std::string(chave) + "2.1.9|Salários a pagar||");
        // Account 200 of company 2 has a code for system 5 and none for system 6. The code column
        // is blank and the name remains, hence three separators before the name: blank credit
        // code, blank credit name, blank debit code.
        esperado.push_back(std::string(chave) + "|||Despesa com salários");
    }
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(Linhas(*M, conta), esperado);
    M->GetDadosCalculos("2", "BDCODCOL = 20", "202403");
    // Two calculations of employee 20 with two entry lines each give 4 rows.
    EXPECT_EQ(Linhas(*M, {"BDCHAVECALC"}).size(), 4u);

    M->GetDadosVerbasClas("1,2", "", "202403");
    // Pay item 901 has type 0 from 202001 and type 1 from 202501. For 202403 the later reference
    // is not yet in force, so the type must be 0, shown as Provento. Item 902 has type 3, shown as
    // Outros Descontos.
    EXPECT_EQ(Linhas(*M, {"BDCODEMP", "BDCODVER", "BDDESCVER", "BDTIPOVER", "BDTIPOCODVER", "BDCONTACRED", "BDCONTADEB",
                          "BDVALOR"}),
              Ordenadas({"1|901|Salário|Provento|0|2.1.1||500", "1|901|Salário|Provento|0||4.1.1|500",
                                        "2|902|Vale|Outros Descontos|3|2.1.9||502", "2|902|Vale|Outros Descontos|3|||502"}));
    M->First();
    // Compared with the field of the same row, since which row comes first is not fixed.
    EXPECT_EQ(RegistroClassificacaoRoitDaLinha(*M).FDescricaoEvento, M->FN("BDDESCVER").AsString());

    // The autonomous worker's service of the month: credit account as its code, debit as its short name.
    M->GetDadosCalculosAut("1", "", "202403");
    // Here the side an entry line does not use differs by column: the credit account is 0 on the
    // debit line, while the debit account is blank on the credit line. The values are the chart's
    // own code 100 and short name DESPSAL, not the receiver codes 2.1.1 and 4.1.1.
    EXPECT_EQ(Linhas(*M, {"BDCODCOL", "BDCHAVECALC", "BDCODSERV", "BDCONTACRED", "BDDESCCRED", "BDCONTADEB", "BDVALOR"}),
              Ordenadas({"30|1.30.1|1|0||DESPSAL|530", "30|1.30.1|1|100|Salários a pagar||530"}));
    // Pay items of the services: the one without an entry (902, key 531) is absent.
    M->GetDadosVerbasAutClas("1", "BDCODTER = 30", "202403");
    // In this query both accounts are chart codes, and the unused side is 0 in either column.
    EXPECT_EQ(Linhas(*M, {"BDCODVER", "BDCHAVECALC", "BDCODSERV", "BDCONTACRED", "BDCONTADEB"}),
              Ordenadas({"901|1.30.1|1|0|200", "901|1.30.1|1|100|0"}));
    std::unique_ptr<TKRH_EMP_TEXPCONTABAUTMGR> a(TKRH_EMP_TEXPCONTABAUTMGR::CreateMgr(nullptr, false));
    a->GetDadosVerbasClas("1", "", "202403");
    // The worker's manager gives the same pay item with short names on both sides and blanks for
    // the unused one. Three queries thus show accounts 100 and 200 in three forms, and a change
    // that unifies them would break these expectations.
    EXPECT_EQ(Linhas(*a, {"BDCODCOL", "BDCODVER", "BDCODSERV", "BDTIPOVER", "BDCONTACRED", "BDDESCCRED", "BDCONTADEB"}),
              Ordenadas({"30|901|1|Provento|||DESPSAL", "30|901|1|Provento|SALPAG|Salários a pagar|"}));
}

TEST_F(RoitTest, FGTSAndProvisionsWithTheirDescriptions) {
    // FGTS and provision rows have no pay item, so BDCODVER carries the key of the entry instead,
    // such as 510 or 520.
    const std::vector<std::string> c = {"BDCODEMP", "BDCODVER", "BDDESCVER", "BDTIPOVER", "BDCONTACRED", "BDVALOR"};
    M->GetDadosFGTSClas("1,2", "", "202403");
    // Each entry gives two rows, and the one with a blank BDCONTACRED is its debit line. Entry 510
    // has no complement and gets the standard description; entry 511 shows its complement text.
    EXPECT_EQ(Linhas(*M, c), Ordenadas({"1|510|FGTS Folha normal|Outros||51",
                                                       "1|510|FGTS Folha normal|Outros|2.1.1|51",
                                                       "2|511|FGTS do complemento|Outros||52",
                                                       "2|511|FGTS do complemento|Outros|2.1.9|52"}));
    // The first flag includes the vacation provision and the second the 13th salary provision.
    // With both set, entries 520 and 521 each contribute a debit and a credit row.
    M->GetDadosProvClas("1", "", "202403", true, true);
    EXPECT_EQ(Linhas(*M, {"BDCODVER", "BDDESCVER"}),
              Ordenadas({"520|Provisão Férias", "520|Provisão Férias", "521|Provisão 13º Sálario",
                                        "521|Provisão 13º Sálario"}));
    M->GetDadosProvClas("1", "", "202403", false, true);
    EXPECT_EQ(Linhas(*M, {"BDCODVER"}), Ordenadas({"521", "521"}));
    // Neither kind: no row, the same columns.
    M->GetDadosProvClas("1", "", "202403", false, false);
    // The query must still open a result when both flags are off. Callers can then read columns by
    // name without a special case, and the fields come back as empty text.
    EXPECT_TRUE(M->Eof());
    EXPECT_EQ(M->FN("BDDESCVER").AsString(), "");
    EXPECT_EQ(M->FN("BDCONTADEB").AsString(), "");
}

// Follows the name lookup through its three outcomes: the taker's name, the cost centre's name
// when it is no taker, and an empty name when the centre is not registered.
TEST_F(RoitTest, ServiceTakerOrCostCentreName) {
    // The employee's allocation in force at 03/2024 is the taker's; the later one (an unknown centre) not yet.
    M->GetBuscaNomeTomador("1", "BDCODCOL = 10", "202403");
    // Centre 7 is registered both as 'Obra Norte' and as taker 'Tomador X', so this also shows
    // that the taker's name takes precedence.
    EXPECT_EQ(Linhas(*M, {"BDCODCOL", "BDNOMETOM"}), std::vector<std::string>{"10|Tomador X"});
    M->GetBuscaNomeTomador("1", "BDCODCOL = 10", "202405");
    // From 202405 the second allocation, to centre 8, is in force. The row is still returned with
    // an empty name, so a missing centre must not remove the employee from the result.
    EXPECT_EQ(Linhas(*M, {"BDNOMETOM"}), std::vector<std::string>{""});
    std::unique_ptr<TKRH_EMP_TEXPCONTABAUTMGR> a(TKRH_EMP_TEXPCONTABAUTMGR::CreateMgr(nullptr, false));
    // The third argument is the service code, which picks one of the worker's services.
    a->GetBuscaNomeTomador("1", "BDCODTER = 30", 1, "202403");
    EXPECT_EQ(Linhas(*a, {"BDCODSERV", "BDNOMETOM"}), std::vector<std::string>{"1|Tomador X"});
    a->GetBuscaNomeTomador("1", "", 2, "202403");
    // Service 2 belongs to 202402 and is found while asking for 202403, so the lookup goes by
    // service code and does not require the service's month to match.
    EXPECT_EQ(Linhas(*a, {"BDCODSERV", "BDNOMETOM"}), std::vector<std::string>{"2|"});
    // The unknown centre registered, not as a taker: its own name.
    Script({"insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 8, 'Obra Norte')"});
    // The query is run again because the result opened before the insert does not contain the new
    // centre.
    a->GetBuscaNomeTomador("1", "", 2, "202403");
    EXPECT_EQ(Linhas(*a, {"BDNOMETOM"}), std::vector<std::string>{"Obra Norte"});
}

// A company list or competence of another shape never reaches a statement.
TEST_F(RoitTest, ArgumentsOfAnotherShapeAreRefused) {
    std::unique_ptr<TKRH_EMP_TEXPCONTABAUTMGR> a(TKRH_EMP_TEXPCONTABAUTMGR::CreateMgr(nullptr, false));
    // The bad lists cover trailing SQL, a wrong separator, an empty list and a dangling comma. The
    // bad months include "2024-3", which has six characters like a valid one, so checking the
    // length alone would not refuse it. In each pair the other argument is valid, which leaves one
    // possible cause for the exception.
    for (const auto& [emp, ref] : std::vector<std::pair<std::string, std::string>>{
             {"1) or (1=1", "202403"}, {"1;2", "202403"}, {"", "202403"}, {"1,", "202403"}, {"1", "2024-3"},
             {"1", "20243"}, {"1", "202403 or 1=1"}}) {
        // Adds the pair to any failure message, since the same assertions run for seven pairs.
        SCOPED_TRACE(emp + " / " + ref);
        // Created inside the loop and before the calls, so it starts empty for each pair and
        // covers the three of them.
        SQLGravado g;
        EXPECT_THROW(M->GetDadosCalculos(emp, "", ref), EConvertError);
        EXPECT_THROW(M->GetDadosProvClas(emp, "", ref, true, true), EConvertError);
        EXPECT_THROW(a->GetDadosVerbasClas(emp, "", ref), EConvertError);
        // The exceptions alone would not show when the argument was refused. An empty record
        // proves that the check came before any statement was issued.
        EXPECT_TRUE(g.Textos().empty());
    }
}

// Each query set is dumped under its own name in project-debug mode, and only then.
TEST_F(RoitTest, DumpsByNameInProjectDebugOnly) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time from removing each
    // other's dump files.
    const fs::path dump = fs::temp_directory_path() / ("roit_" + std::to_string(::getpid()));
    fs::create_directories(dump);
    // Pairs the expected file name with the call that must produce it. The lambdas capture by
    // reference and use the fixture's manager, so they must run within this test.
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"Roit_Exp_NS.sql", [&] { M->GetDadosNS("1", "", "202403"); }},
        {"Roit_Exp_NSAut.sql", [&] { M->GetDadosNSAut("1", "", "202403"); }},
        {"Roit_Exp_Calculos.sql", [&] { M->GetDadosCalculos("1", "", "202403"); }},
        {"Roit_Exp_CalculosAut.sql", [&] { M->GetDadosCalculosAut("1", "", "202403"); }},
        {"Roit_Exp_Verbas.sql", [&] { M->GetDadosVerbasClas("1", "", "202403"); }},
        {"Roit_Exp_VerbasAut.sql", [&] { M->GetDadosVerbasAutClas("1", "", "202403"); }},
        {"Roit_Exp_FGTS.sql", [&] { M->GetDadosFGTSClas("1", "", "202403"); }},
        {"Roit_Exp_Prov.sql", [&] { M->GetDadosProvClas("1", "", "202403", true, false); }}};
    for (const auto& [arquivo, roda] : casos) {
        SCOPED_TRACE(arquivo);
        // Turned on just around the call, with the directory that is to receive the file.
        SetProjectDebug(true, dump.string());
        roda();
        SetProjectDebug(false);
        std::ifstream f(dump / arquivo);
        // The extra parentheses around the first iterator keep the compiler from reading this as a
        // function declaration.
        const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The dump must equal the manager's current command text exactly; an added line break or
        // header would fail. The comparison has to come before the second run, which sets the
        // command again.
        EXPECT_EQ(texto, M->GetCommandText());
        // Without removing the file, the check after the second run would find the one left by the
        // first and could not tell whether a new dump was written.
        fs::remove(dump / arquivo);
        roda();
        EXPECT_FALSE(fs::exists(dump / arquivo));
    }
    // Removes the directory together with whatever a failed case may have left in it.
    fs::remove_all(dump);
}
