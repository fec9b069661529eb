/*
 * Produces one ordered list of SQL statements as plain text; nothing here runs them. CadCredito
 * builds a single registration insert, while DadosCredito joins literal statements, the results of
 * ColBanco, ContaBanco and CadCredito, and the lists of statements that FolhaBanco returns. Some
 * updates touch rows that no statement here creates, such as those of companies 1 and 2 and of
 * employee 1 in each, so the bank fixture has to be loaded first. The list must then run from
 * front to back, since its last update changes a payroll added just before it. No state is kept
 * between calls.
 */
#pragma once
// What the salary-credit, deposit, account-opening and card files need on top of the bank
// fixture company: employees with round nets (100.00, 250.50; 1,000.00, 230.50, 0.10), a long
// name and a five-digit branch, a Bradesco employee with an address, employees of a second
// company with phones of every kind, a service provider, the value maps and the foreign-birth
// data of the account opening, and a third company where every registration datum is missing.
#include <string>
#include <vector>

#include "bank/BancoFixture.h"
#include "bank/leitor/LeitorArquivoFixo.h"
#include "support/BuildPaths.h"

namespace ondrel::test {

// prResto carries two comma lists split by the first '|': column names on the left, SQL values on
// the right, in the same order. "BDNOMCOL, BDCEPCOL|'Ana', '89010-000'" fills those two columns
// after the three key columns. The values go in as written, so the caller supplies the quotes
// around texts.
inline std::string CadCredito(int prEmp, int prCol, const std::string& prResto) {
    // Company, employee and the reference 202001 are put in here, so prResto must not name those
    // columns again. Without a '|' the whole text would land in both lists, because npos + 1 wraps
    // round to 0.
    return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, " + prResto.substr(0, prResto.find('|')) +
           ") values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202001, " +
           prResto.substr(prResto.find('|') + 1) + ")";
}

// Each call builds a new list, so a test may append to its copy or change it without affecting
// other tests. Employee numbers used here are 10 to 17 in company 1, 2 to 4 in company 2, and 1
// and 2 in company 3; a new person needs a number outside these.
inline std::vector<std::string> DadosCredito() {
    // Rows that others refer to come first: branch 11 of bank 1, with code 12345, stands before
    // the account of employee 10 that uses it, and company 3 before its account and people. Uneven
    // data is intended and should not be tidied: postal codes '89010-000' and '8901000', the phone
    // '-', and an empty text beside a single blank.
    std::vector<std::string> s = {
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG, BDCODAGBAN, BDCODAGBANDV) values (1, 11, 'Longa', '12345', '9')",
        "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDNACIONALIDADE) values (105, 'Brasil', 'Brasileira')",
        "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDNACIONALIDADE) values (607, 'Portugal', 'Portuguesa')",
        "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDNACIONALIDADE) values (63, 'Argentina', 'Argentina')",
        "insert into TEMPRESAS_INTEGRA (BDCODEMP, BDCODVIACREDI) values (1, 7)",
        "update TEMPRESAS set BDCODMATRIZ = 1 where BDCODEMP in (1, 2)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, ' ')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE) values (3, 1, 2, 20, '55')",
        // company 1: a long name at a five-digit branch, round nets, a Bradesco employee
        ColBanco(1, 10, "Maximiliano Bartolomeu de Albuquerque Cavalcanti", "123.456.789-09"),
        ContaBanco(1, 10, 1, 11, "445566", "3", 1),
        ColBanco(1, 11, "Renata Bradesco", "123.456.789-12"),
        ContaBanco(1, 11, 2, 20, "778899", "1", 1),
        CadCredito(1, 11, "BDNOMCOL, BDLOGRCOL, BDENDCOL, BDNUMCOL, BDCEPCOL, BDCODCID|'Renata Bradesco', 'Rua', "
                          "'das Palmeiras', 'S/N', '89010-000', 3550308"),
        ColBanco(1, 12, "Cem Reais", "111.222.333-96"),
        ContaBanco(1, 12, 1, 10, "12345", "6", 1),
        ColBanco(1, 13, "Duzentos Cinquenta", "222.333.444-05"),
        ContaBanco(1, 13, 1, 10, "9876", "5", 2),
        ColBanco(1, 14, "Onze Digitos", "333.444.555-60"),
        ContaBanco(1, 14, 1, 10, "12345678901", "2", 2),
        ColBanco(1, 15, "Mil Reais", "444.555.666-70"),
        ColBanco(1, 16, "Duzentos Trinta", "555.666.777-80"),
        ColBanco(1, 17, "Dez Centavos", "666.777.888-91"),
        // account opening: value maps, birth abroad, situation, salary, documents
        "insert into KSUC_PREPARACAO_TFUCSIS (BDCODPLAFUC, BDCODTFUC, BDCODTFUCDEST) values (1, 7, '21')",
        "insert into KSUC_PREPARACAO_NIVELTFUCSIS (BDCODPLAFUC, BDCODTFUC, BDCODNIVELTFUCDEST) values (1, 7, '3')",
        "insert into KSUC_PREPARACAO_TNACSIS (BDCODPAIS, BDNACIONALIDADEDEST) values (105, '1')",
        "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAISNAS) values (1, 1, 105)",
        "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAISNAS, BDNATURALIZADOCOL) values (1, 2, 607, 'FALSE')",
        "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAISNAS, BDNATURALIZADOCOL) values (1, 10, 63, 'TRUE')",
        CadCredito(1, 2, "BDNOMCOL, BDCODPAISRES, BDESTCIVCOL, BDGRAUINSTCOL, BDCEPCOL, BDLOGRCOL, BDENDCOL, BDBAICOL|"
                         "'José', 105, 2, 7, '8901000', 'Rua', 'São João', 'Centro'"),
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values (1, 17, "
        "'2024-01-10', 6, '2024-01-10')",
        "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, BDDATAEFEITO, BDSALBASECOL) "
        "values (1, 1, '2020-02-10', 1, '2020-02-10', 1234.5)",
        "update KRH_EMP_TCOLCON_DOCREF set BDORGEMIRGCOL = 'SSP', BDDATAEMIRGCOL = '2010-06-15', BDCODUFRG = 35 where "
        "BDCODEMP = 1 and BDCODCOL = 1",
        "update KRH_EMP_TCOLCON_CAD set BDLOGRCOL = 'Avenida', BDENDCOL = 'Paulista', BDDDDCOL = 11, BDFONECOL = '3333-4444', BDCELCOL = '-', "
        "BDESTCIVCOL = 1, BDGRAUINSTCOL = 9, BDCOMPLCOL = 'Ap 12' where BDCODEMP = 1 and BDCODCOL = 1",
        "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL) values (1, 1, 'Maria Souza')",
        // company 2: phones of every kind, a provider
        ColBanco(2, 2, "Segunda Pessoa", "777.888.999-00"),
        ContaBanco(2, 2, 1, 10, "333", "3", 1),
        ColBanco(2, 3, "Terceira Pessoa", "888.999.000-11"),
        ColBanco(2, 4, "Quarta Pessoa", "999.000.111-22"),
        CadCredito(2, 1, "BDNOMCOL, BDDDDCELCOL, BDCELCOL, BDEMAILCOL|'Outra Pessoa', 47, '', ' '"),
        "update KRH_EMP_TCOLCON set BDEMAIL2COL = 'outra@exemplo.com.br' where BDCODEMP = 2 and BDCODCOL = 1",
        CadCredito(2, 2, "BDNOMCOL, BDDDDCELCOL, BDCELCOL, BDCEPCOL|'Segunda Pessoa', 48, '99988-7766', '8901000'"),
        "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (51, '321.654.987-00')",
        "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (51, 202001, 'Pedro Prestador')",
        "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV, BDVALORSERV) values "
        "(2, 51, 1, '2024-03-12', '2024-03-22', 500)",
        "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDBASEINSS, BDVALORINSS, "
        "BDVALORIR) values (2, 51, 1, '2024-03-12', 500, 55, 0)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCENTRO, BDCODTPCC) values (2, 2, 202001, 1, 5)",
        // company 3: nothing registered; the first row's payroll without a payment date
        ColBanco(3, 1, " ", ""),
        ColBanco(3, 2, "Negativo", "101.202.303-04"),
    };
    // FolhaBanco gives several statements per employee, so they are appended as a block in their
    // own order, after the people they belong to.
    auto junta = [&](const std::vector<std::string>& v) { s.insert(s.end(), v.begin(), v.end()); };
    junta(FolhaBanco(1, 10, "1200.00", {{100, "30", "1200.00"}}));
    junta(FolhaBanco(1, 11, "2100.00", {{100, "30", "2100.00"}}));
    // Employees 12 and 13 add up to 350.50, a total that shows at once whether the cents of 250.50
    // were kept.
    junta(FolhaBanco(1, 12, "100.00", {{100, "30", "100.00"}}));
    junta(FolhaBanco(1, 13, "250.50", {{100, "30", "250.50"}}));
    // This payroll belongs to the employee whose account number has eleven digits, 12345678901.
    junta(FolhaBanco(1, 14, "700.00", {{100, "30", "700.00"}}));
    // The amounts of employees 15, 16 and 17 add up to 1000.00 + 230.50 + 0.10 = 1230.60. The last
    // one is below one unit, so a writer that drops leading zeros or cents shows up.
    junta(FolhaBanco(1, 15, "1000.00", {{100, "30", "1000.00"}}));
    junta(FolhaBanco(1, 16, "230.50", {{100, "30", "230.50"}}));
    junta(FolhaBanco(1, 17, "0.10", {{100, "30", "0.10"}}));
    // Company 2 repeats the same three amounts, so its total is 1230.60 as well.
    junta(FolhaBanco(2, 2, "1000.00", {{100, "30", "1000.00"}}));
    junta(FolhaBanco(2, 3, "230.50", {{100, "30", "230.50"}}));
    junta(FolhaBanco(2, 4, "0.10", {{100, "30", "0.10"}}));
    // A payroll with zero quantity and zero amount: the employee has a payroll, but nothing to be
    // paid.
    junta(FolhaBanco(3, 1, "0", {{100, "0", "0"}}));
    // The one payroll here with two entries: 100.00 under code 100 and 300.00 under code 200.
    junta(FolhaBanco(3, 2, "100.00", {{100, "30", "100.00"}, {200, "0", "300.00"}}));
    // Has to stay after the payroll of employee 1 of company 3 is added; run earlier, it would
    // match no row and the payment date would remain.
    s.push_back("update KRHF_EMP_TFOLHANORMAL set BDDATAPGTOFN = null where BDCODEMP = 3 and BDCODCOL = 1");
    return s;
}

}  // namespace ondrel::test
