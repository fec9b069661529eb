/*
 * Builds the SQL scripts that fill a test database with payroll data for the bank files, and gives
 * tests a folder for their output. The helpers return statement texts or append them to a list
 * without touching the database; ScriptBanco is what executes them. DadosBanco has to run first,
 * because DadosBancoTipos updates a vacation row and uses pay items that the first script creates.
 * Both tie their rows together by literal codes, so a code changed in one statement must change
 * wherever it is repeated.
 */
#pragma once
// A small company for the bank files: its current account at Itaú (bank 341), employees paid at
// Itaú with both account types, one at Banco do Brasil, one without bank data, an employee whose
// items are all zero, a second company with an employee of the same code, and the normal
// payroll of March 2024 with its pay items (earnings, deductions, informative items of both
// kinds, an hours reference), cost centre, job, weekly hours, a vacation, dependents and payslip
// messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

// Executa_Script returns the error text, empty on success, so a failure prints the database's
// message. ASSERT_EQ needs a function that returns void, and it leaves this function only: the
// calling test goes on unless it checks for a fatal failure itself.
inline void ScriptBanco(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

// Admission, birth date and sex are the same for every employee, so tests can tell them apart by
// code, name and CPF only. The name goes through QuotedStr because employee 2's contains an
// apostrophe, which would otherwise end the SQL literal early.
inline std::string ColBanco(int prEmp, int prCol, const std::string& prNome, const std::string& prCPF) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, "
           "BDSEXOCOL) values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " + QuotedStr(prNome) + ", " +
           QuotedStr(prCPF) + ", '2020-02-10', '1990-05-20', 1)";
}

// prBan and prAg are the codes of TBANCOS and TBANCOS_AG, not the FEBRABAN numbers. The two are
// easily confused here: prBan 1 is the bank numbered 341, while the bank numbered 1 has the code
// 3.
inline std::string ContaBanco(int prEmp, int prCol, int prBan, int prAg, const std::string& prConta,
                              const std::string& prDig, int prTipo) {
    // The reference 202001 is earlier than the admission in February 2020, so the account is
    // already in force in March 2024.
    return "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
           "BDDIGCTADEPCOL, BDTIPOCTACOL) values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202001, " +
           IntToStr(prBan) + ", " + IntToStr(prAg) + ", " + QuotedStr(prConta) + ", " + QuotedStr(prDig) + ", " +
           IntToStr(prTipo) + ")";
}

// Appends the two rows a pay item needs: its description and order, then its type from a reference
// month on. In the calls below prTipo is 0 for earnings, 1 for deductions, and 2 and 3 for
// informative items, which stay out of the net.
inline void VerbaBanco(std::vector<std::string>& s, int prCod, const std::string& prDesc, int prTipo, int prOrdem,
                       int prTipoRef = 0) {
    // The code is also the last part of BDCLAVER, which keeps the classes distinct: code 101 gives
    // '1.001.0.0.101'.
    s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDORDEMVER) values (" + IntToStr(prCod) +
                ", " + QuotedStr(prDesc) + ", '1.001.0.0." + IntToStr(prCod) + "', " + IntToStr(prOrdem) + ")");
    // The reference 190001 lies before all the payroll months used here, so the type applies to
    // each of them.
    s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (" +
                IntToStr(prCod) + ", 190001, " + IntToStr(prTipo) + ", " + IntToStr(prTipoRef) + ")");
}

// A stored normal payroll of March 2024: its bases, then its items (code, reference, value).
inline std::vector<std::string> FolhaBanco(int prEmp, int prCol, const char* prBase,
                                           const std::vector<std::tuple<int, const char*, const char*>>& prItens) {
    std::vector<std::string> s;
    // prBase is pasted as SQL text and the database does the arithmetic: "3000.00" stores an FGTS
    // of 240.00, an IRRF base of 2700.00 and an INSS of 270.00. These columns are not derived from
    // the items: employee 1 has 240.00 here but an FGTS item of 300.00, so a test can tell which
    // of the two was read.
    s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN, BDBINSSFN, "
                "BDBINSS13FN, BDBFGTSFN, BDFGTSFN, BDBIRRFFN, BDINSSFN, BDALIQIRRFFN) values (" + IntToStr(prEmp) +
                ", " + IntToStr(prCol) + ", 202403, '2024-04-05', " + prBase + ", " + prBase + ", 10.00, " + prBase +
                ", " + prBase + " * 0.08, " + prBase + " * 0.9, " + prBase + " * 0.09, 7.5)");
    // Reference and value are pasted unquoted, so they must be SQL numbers with a decimal point.
    // An empty list stores the payroll without items.
    for (const auto& [cod, ref, val] : prItens)
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
                    IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202403, " + IntToStr(cod) + ", " + ref + ", " + val +
                    ")");
    return s;
}

// Returns the whole base script in an order where rows come before those that refer to them: banks
// before branches, companies and employees before accounts, pay items before payrolls. Keep that
// order when adding rows, since a foreign key would refuse the reverse.
inline std::vector<std::string> DadosBanco() {
    // Several values differ in form on purpose of coverage: branch 30 has a null check digit,
    // company 1's second account starts with zeros, employee 2's account contains punctuation, and
    // the CNPJs of the companies are punctuated while the provider's is bare digits. Tidying them
    // up would remove those cases from the tests.
    std::vector<std::string> s = {
        "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (35, 'SP', 'São Paulo')",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (3550308, 'São Paulo', 35)",
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (1, 341, 'Banco Itaú S.A.')",
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (2, 237, 'Banco Bradesco S.A.')",
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (3, 1, 'Banco do Brasil S.A.')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG, BDCODAGBAN, BDCODAGBANDV) values (1, 10, 'Centro', '0350', '7')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG, BDCODAGBAN, BDCODAGBANDV) values (2, 20, 'Paulista', '1234', '5')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG, BDCODAGBAN, BDCODAGBANDV) values (3, 30, 'Sé', '4321', null)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Comércio Exemplo Ltda', '12.345.678/0001-95')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Outra Empresa S.A.', '98.765.432/0001-98')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID, BDENDEMP, BDNUMEMP, BDCOMPLEMP, BDBAIEMP, "
        "BDCEPEMP) values (1, 202001, 'Comércio Exemplo Ltda', 3550308, 'Rua das Flores', '123', 'Sala 4', 'Centro', "
        "'01310-100')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDDESCCTA, BDCODBAN, BDCODAG, BDCTACORRENTE, "
        "BDDIGCTACORRENTE, BDCONVENIO, BDNOMECONVENIO, BDEDO, BDCODHPAG, BDCODEMPBANCO, BDRAZAO) values (1, 1, "
        "'Folha', 1, 10, '12345', '6', '4567', 'Folha Itaú', 'ED01', '778899', 'EMP01', '07050')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDDESCCTA, BDCODBAN, BDCODAG, BDCTACORRENTE, "
        "BDDIGCTACORRENTE, BDCONVENIO, BDCODHPAG, BDRAZAO) values (1, 2, 'Bradesco', 2, 20, '0012345678', '9', "
        "'123456', '4455', '07050')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE, "
        "BDCODHPAG) values (2, 1, 1, 10, '777', '1', '5')",
        ColBanco(1, 1, "Ana Paula Souza", "111.444.777-35"),
        ColBanco(1, 2, "José D'Ávila & Filhos", "529.982.247-25"),
        ColBanco(1, 3, "Bruno Lima", "153.509.460-56"),
        ColBanco(1, 4, "Carla Nunes", "390.533.447-05"),
        ColBanco(1, 5, "Daniel Zero", "868.520.750-04"),
        ColBanco(1, 6, "Eva Negativa", "275.487.640-53"),
        ColBanco(1, 7, "Fábio Sem Verbas", "602.518.960-06"),
        ColBanco(1, 8, "Gustavo Conta Longa", "486.254.210-91"),
        ColBanco(2, 1, "Outra Pessoa", "714.602.380-01"),
        ContaBanco(1, 1, 1, 10, "54321", "0", 1),
        ContaBanco(1, 2, 1, 10, "98.765-4", "1", 2),
        ContaBanco(1, 3, 3, 30, "11111", "2", 1),
        ContaBanco(1, 5, 1, 10, "555", "5", 1),
        ContaBanco(1, 6, 1, 10, "666", "6", 1),
        ContaBanco(1, 7, 1, 10, "", "", 3),
        ContaBanco(1, 8, 1, 10, "1234567890123", "8", 1),
        ContaBanco(2, 1, 1, 10, "222", "2", 1),
        // A service provider paid in the month, his MEI's CNPJ in place of his CPF.
        "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (50, '222.333.444-05')",
        "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDEMAILTER) values (50, 202001, 'Paulo Prestador', "
        "'paulo@exemplo.com.br')",
        "insert into TTERCEIRO_RH (BDCODTER, BDCPFMEITER) values (50, '12345678000100')",
        "insert into KRHF_BASE_TTERC_BANCO (BDCODTER, BDREFTERC, BDCODBAN, BDCODAG, BDCTADEPTER, BDDIGCTADEPTER, "
        "BDTIPOCTATER) values (50, 202001, 1, 10, '7777', '7', 1)",
        "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV, BDVALORSERV) values "
        "(1, 50, 1, '2024-03-10', '2024-03-20', 1000)",
        "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDBASEINSS, BDVALORINSS, "
        "BDVALORIR) values (1, 50, 1, '2024-03-10', 1000, 110, 0)",
        "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL, BDRGCOL, BDCTPSCOL, BDCODUF) values "
        "(1, 1, 202001, '123.45678.90-1', '12.345.678-9', '1234567', 35)",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDENDCOL, BDNUMCOL, BDBAICOL, BDCEPCOL, "
        "BDCODCID, BDEMAILCOL) values (1, 1, 202001, 'Ana Paula Souza', 'Avenida Paulista', '1000', 'Bela Vista', "
        "'01310-000', 3550308, 'ana@exemplo.com.br')",
        "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 5, 'Administrativo')",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCENTRO, BDCODTPCC) values (1, 1, 202001, 1, 5)",
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 7, 'Analista de Sistemas Sênior')",
        "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, 1, "
        "'2020-02-10', 1, 7)",
        "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASSEMANAISCOL) values (1, 1, 202001, 44)",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE) "
        "values (1, 1, '2023-02-10', 1, '2024-03-11', '2024-03-30')",
        "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 1)",
        "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN, "
        "BDPARENESCODPN, BDSALFAMDPN, BDDEPIRDPN) values (1, 1, 1, 190001, 'Laura Souza', '2020-03-01', 0, 'TRUE', "
        "'TRUE')",
        "insert into KRH_BASE_TMENSAGENS (BDCODMEN, BDDESCMEN, BDTXTMEN) values (1, 'Aniversário', ' Feliz aniversário! ')",
        "insert into KRH_BASE_TMENSAGENS (BDCODMEN, BDDESCMEN, BDTXTMEN) values (2, 'Empresa', 'Bom trabalho')",
        "insert into KRH_EMP_TLANMENSAGENS (BDCODEMP, BDCODCOL, BDCHAVELAN, BDCODMEN, BDREFLAN, BDTIPOFOLHA) values "
        "(1, 1, 1, 1, 202403, 0)",
        "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODMEN2) values (1, 202001, 2)",
    };
    // Item 101 is the one with a reference type of 1; the others keep the default 0. The order
    // numbers leave gaps between earnings, deductions and informative items, which DadosBancoTipos
    // uses for its own items.
    VerbaBanco(s, 100, "Salário", 0, 1);
    VerbaBanco(s, 101, "Horas extras 50%", 0, 2, 1);
    VerbaBanco(s, 102, "Adicional noturno", 0, 3);
    VerbaBanco(s, 103, "Descanso semanal remunerado", 0, 4);
    VerbaBanco(s, 104, "Gratificação de função", 0, 5);
    VerbaBanco(s, 200, "INSS", 1, 10);
    VerbaBanco(s, 201, "IRRF", 1, 11);
    VerbaBanco(s, 300, "FGTS do mês", 2, 20);
    VerbaBanco(s, 301, "Desconto informativo", 3, 21);
    // Captures s by reference and appends to it, so the payrolls follow the pay items their rows
    // name.
    auto junta = [&](const std::vector<std::string>& v) { s.insert(s.end(), v.begin(), v.end()); };
    // Ana: five earnings, informative items of both kinds, no deduction.
    junta(FolhaBanco(1, 1, "3000.00", {{100, "30", "3000.00"}, {101, "8.5", "250.55"}, {102, "0", "120.10"},
                                        {103, "0", "80.00"}, {104, "0", "300.00"}, {300, "0", "300.00"},
                                        {301, "0", "15.00"}}));
    // José: one earning, one deduction, a zero item.
    junta(FolhaBanco(1, 2, "2000.00", {{100, "30", "2000.00"}, {102, "0", "0"}, {200, "0", "150.00"}}));
    // Employee 3's account is at bank code 3, so his 1500.00 belongs to another bank than the
    // company's first account.
    junta(FolhaBanco(1, 3, "1500.00", {{100, "30", "1500.00"}}));
    // Employee 4 has a payroll but no ContaBanco row at all, unlike employee 7, whose row exists
    // with an empty account.
    junta(FolhaBanco(1, 4, "1800.00", {{100, "30", "1800.00"}}));
    // The items exist and add up to zero, which differs from employee 7's payroll, where there is
    // no item to add.
    junta(FolhaBanco(1, 5, "0", {{100, "0", "0"}, {200, "0", "0"}}));
    // Eva: deductions above earnings; Fábio: a payroll without items; Gustavo: a 13-digit account.
    junta(FolhaBanco(1, 6, "100.00", {{100, "30", "100.00"}, {200, "0", "300.00"}}));
    // With no item rows, an inner join from payroll to items loses this employee, while an outer
    // join yields a null sum.
    junta(FolhaBanco(1, 7, "0", {}));
    junta(FolhaBanco(1, 8, "1000.00", {{100, "30", "1000.00"}}));
    // Company 2 repeats employee code 1, with a net of 900.00 - 70.00 = 830.00. A query that joins
    // on BDCODCOL without BDCODEMP would mix these amounts with those of company 1.
    junta(FolhaBanco(2, 1, "900.00", {{100, "30", "900.00"}, {200, "0", "70.00"}}));
    return s;
}

// One stored calculation of every kind that has stored results, in March 2024, beside the
// normal payrolls of DadosBanco (kind: rows, net):
//   2 vacation: Ana's, paid on 8 March (3,600.00); 3 13th-salary advance: José (1,000.00);
//   4 13th salary: Bruno (1,400.00); 5 complement of the 13th salary of 2023: Ana (44.50);
//   6 salary advances: Ana's two (100.00 and 200.00), Gustavo's without items (50.00), and one of
//     company 2's employee with Ana's code (150.00);
//   7 complementary payroll: José (300.00); 8 separate payroll: Bruno's profit sharing (1,850.00);
//   9 termination: Helena (employee 9), terminated on 15 March and paid on 25 March: the month's
//     payroll (4,200.00), so kind 1 leaves her out; 14 its complement (200.00);
//   15 intermittent payroll: Carla (832.50); 16 its complement (100.00).
inline std::vector<std::string> DadosBancoTipos() {
    // BDLIQUIDO is filled for the vacation, the 13th salary and its advance; a salary advance has
    // its amount in BDVALORAD, and the remaining kinds have a net only through their items. The
    // vacation statement is an update: without the row from DadosBanco it changes nothing and
    // raises no error, so the vacation would be missing silently.
    std::vector<std::string> s = {
        ColBanco(1, 9, "Helena Rescisão", "123.456.789-09"),
        ContaBanco(1, 9, 1, 10, "999", "9", 1),
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO) values (1, 9, "
        "'2024-03-15', '2024-03-25')",
        "update KRH_EMP_TFERIAS set BDDATAPAGFE = '2024-03-08', BDFIMPERAQUISFE = '2024-02-09', BDQTDGOZOFE = 20, "
        "BDLIQUIDO = 3600, BDSALBASEFE = 3000, BDBASEINSSFE = 4000, BDBASEFGTSFE = 4000, BDBASEIRFE = 3600, "
        "BDVALORFGTSFE = 320, BDVALORINSSFE = 400 where BDCODEMP = 1 and BDCODCOL = 1",
        "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDLIQUIDO, BDDATAPGTOA13, BDSALBASEA13, "
        "BDBASEFGTSA13, BDFGTSA13) values (1, 2, 202403, 1000, '2024-03-29', 2000, 1000, 80)",
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDLIQUIDO, BDDATAPGTO13, BDSALBASE13, BDBASEINSS13, "
        "BDBASEFGTS13, BDBASEIR13, BDFGTS13, BDVALORINSS13) values (1, 3, 202403, 1400, '2024-03-29', 1500, 1500, "
        "1500, 1400, 120, 100)",
        "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDDATAPGTOC13, BDSALBASEC13, "
        "BDBASEINSSC13, BDBASEFGTSC13, BDBASEIRC13, BDFGTSC13, BDVALORINSSC13) values (1, 1, 202312, 202403, "
        "'2024-03-29', 3000, 50, 50, 50, 4, 5.5)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDVALORAD, BDSALBASEAD) values "
        "(1, 1, '2024-03-10', 202403, 100, 3000)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDVALORAD, BDSALBASEAD) values "
        "(1, 1, '2024-03-20', 202403, 200, 3000)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDVALORAD) values "
        "(1, 8, '2024-03-15', 202403, 50)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDVALORAD) values "
        "(2, 1, '2024-03-10', 202403, 150)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDSALBASEFC, BDBINSSFC, "
        "BDBFGTSFC, BDFGTSFC, BDINSSFC) values (1, 2, 202403, '2024-04-10', 2000, 300, 300, 24, 0)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDSALBASEFC) values "
        "(1, 9, 202403, '2024-04-15', 1500)",
        "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDDESCTCA) values (1, 'Participação nos lucros')",
        "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDDATAPGTOFA, BDREF, BDSALBASEFA, "
        "BDBIRRFFA, BDIRRFFA) values (1, 3, 1, '2024-03-28', '2024-03-28', 202403, 1500, 2000, 150)",
        "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN, BDBINSSFN, BDBFGTSFN, "
        "BDFGTSFN, BDINSSFN) values (1, 4, 202403, '2024-04-05', 900, 900, 900, 72, 67.5)",
        "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDSALBASEFC) values "
        "(1, 4, 202403, '2024-04-12', 900)",
    };
    // Items 108 to 111 share the order 9, so sorting by order alone does not rank them; no
    // calculation below contains two of them. Items 100, 104, 200 and 201, also used below, come
    // from DadosBanco.
    VerbaBanco(s, 105, "Aviso prévio indenizado", 0, 6);
    VerbaBanco(s, 106, "Férias", 0, 7);
    VerbaBanco(s, 107, "1/3 de férias", 0, 8);
    VerbaBanco(s, 108, "Adiantamento do 13º salário", 0, 9);
    VerbaBanco(s, 109, "13º salário", 0, 9);
    VerbaBanco(s, 110, "Adiantamento salarial", 0, 9);
    VerbaBanco(s, 111, "Participação nos lucros", 0, 9);
    // Both lists are pasted as they stand, so prValores must follow the column order of prChave
    // and quote its own dates.
    const auto item = [&](const std::string& prTabela, const std::string& prChave, const std::string& prValores) {
        s.push_back("insert into " + prTabela + " (" + prChave + ") values (" + prValores + ")");
    };
    // The first four columns identify the vacation and must match the row inserted by DadosBanco.
    // Its items give 3000 + 1000 - 400 = 3600, the BDLIQUIDO set by the update above; change one
    // and the other has to follow.
    const std::string fe = "BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDREFVFE, BDVALVFE";
    item("KRHF_EMP_TVERBAFE", fe, "1, 1, '2023-02-10', 1, 106, 20, 3000");
    item("KRHF_EMP_TVERBAFE", fe, "1, 1, '2023-02-10', 1, 107, 0, 1000");
    item("KRHF_EMP_TVERBAFE", fe, "1, 1, '2023-02-10', 1, 200, 0, 400");
    item("KRHF_EMP_TVERBAA13", "BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDREFVA13, BDVALVA13", "1, 2, 202403, 108, 0, 1000");
    // The items give 1500 - 100 = 1400, again equal to the stored BDLIQUIDO.
    const std::string d13 = "BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDREFV13, BDVALV13";
    item("KRHF_EMP_TVERBA13", d13, "1, 3, 202403, 109, 12, 1500");
    item("KRHF_EMP_TVERBA13", d13, "1, 3, 202403, 200, 0, 100");
    // Two months form the key: BDREF13 is the 13th salary being complemented (202312) and BDREFC13
    // the month of the complement (202403). The net is 50 - 5.5 = 44.50.
    const std::string c13 = "BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDCODVER, BDREFVC13, BDVALVC13";
    item("KRHF_EMP_TVERBAC13", c13, "1, 1, 202312, 202403, 109, 0, 50");
    item("KRHF_EMP_TVERBAC13", c13, "1, 1, 202312, 202403, 200, 0, 5.5");
    // The date is in the key instead of the month, which keeps employee 1's two advances of March
    // apart. Employee 8 gets no item here, so his 50.00 can be found in BDVALORAD only.
    const std::string ad = "BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, BDREFVAD, BDVALVAD";
    item("KRHF_EMP_TVERBAAD", ad, "1, 1, '2024-03-10', 110, 0, 100");
    item("KRHF_EMP_TVERBAAD", ad, "1, 1, '2024-03-20', 110, 0, 200");
    item("KRHF_EMP_TVERBAAD", ad, "2, 1, '2024-03-10', 110, 0, 150");
    // The payment date is part of the key and must equal the BDDATAPAGFC of the calculation, or
    // the items belong to no payroll.
    const std::string fc = "BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFVFC, BDVALVFC";
    item("KRHF_EMP_TVERBAFC", fc, "1, 2, 202403, '2024-04-10', 104, 0, 300");
    item("KRHF_EMP_TVERBAFC", fc, "1, 9, 202403, '2024-04-15', 104, 0, 200");
    // The calculation type and date complete the key; the net is 2000 - 150 = 1850.00.
    const std::string fa = "BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDCODVER, BDREFVFA, BDVALVFA";
    item("KRHF_EMP_TVERBAFA", fa, "1, 3, 1, '2024-03-28', 111, 0, 2000");
    item("KRHF_EMP_TVERBAFA", fa, "1, 3, 1, '2024-03-28', 201, 0, 150");
    // The items give 900 - 67.5 = 832.50, and the deduction equals the BDINSSFN of the
    // calculation.
    const std::string vi = "BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN";
    item("KRHF_EMP_TVERBAINT", vi, "1, 4, 202403, 100, 30, 900");
    item("KRHF_EMP_TVERBAINT", vi, "1, 4, 202403, 200, 0, 67.5");
    // The complement of the intermittent payroll has the same column names as the ordinary
    // complement, so its key list is reused with another table.
    item("KRHF_EMP_TVERBAFCINT", fc, "1, 4, 202403, '2024-04-12', 104, 0, 100");
    // The net is 1500 + 3000 - 300 = 4200.00. FolhaBanco stores its fixed payment date,
    // 2024-04-05, for this employee as well; the real one, 25 March, is in KRH_EMP_TRESCISAO
    // alone, so a selection by payment date has to look there.
    for (const std::string& l : FolhaBanco(1, 9, "1500.00", {{100, "15", "1500.00"}, {105, "30", "3000.00"},
                                                              {200, "0", "300.00"}}))
        s.push_back(l);
    return s;
}

// A folder of its own under the temporary folder for the files a test writes, removed when the
// test program ends.
inline std::string PastaBanco(const std::string& prNome) {
    namespace fs = std::filesystem;
    // Its destructor runs at the normal end of the program, so a crash or abort leaves the folders
    // behind.
    struct TPastas {
        std::vector<fs::path> Lista;
        ~TPastas() {
            // The error_code form reports a failure instead of throwing; an exception leaving a
            // destructor would terminate the program.
            std::error_code ec;
            for (const fs::path& p : Lista) fs::remove_all(p, ec);
        }
    };
    // One list serves the whole program, even when several source files include this header,
    // because the function is inline.
    static TPastas pastas;
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path p = fs::temp_directory_path() / ("ondrel_bank_" + prNome + "_" + IntToStr(int(::getpid())));
    // Clears what an earlier process with the same id may have left. A second call with the same
    // name in one program returns the same path and empties it, so files still needed call for
    // another name. Unlike the clean-up, this and the creation throw on failure.
    fs::remove_all(p);
    fs::create_directories(p);
    // A path may be listed twice after repeated calls; removing a folder that is already gone is
    // not an error.
    pastas.Lista.push_back(p);
    return p.string();
}

}  // namespace ondrel::test
