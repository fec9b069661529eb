/*
 * Builds, as plain SQL text, the insert statements that fill a test database for the accounting
 * exports; nothing is run here, the caller executes the returned list. One builder makes the rows
 * of a worker and another those of a payroll, and the last function joins their results to a fixed
 * list of base, configuration and movement rows. The functions share no state, so each call gives
 * a fresh list. Text arguments are pasted into the SQL as they come, so a name with an apostrophe
 * would end its literal early.
 */
#pragma once
// Company 1 of the accounting exports, over the months 12/2023 to 02/2024: an employee (1) with a
// payroll, a salary advance and two equal vacations paid in January; an employer-class worker (2);
// an employee (3) terminated on 20/01/2024 whose January payroll nets 1234.5678; in February only
// employee 1's payroll. Pay items: 901 earning and 902 deduction, both summed into salaries and
// services, 902 also posted to account 501; 903 earning with an account but without the flag.
// Company 2 (employee 7) has pay items only. A payroll tax guide of January posted to account 601.
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

// Spreads one worker over four tables, tied by company and worker number. The last three rows also
// share the fixed reference 200001, so each worker has a single version of class and name whatever
// the admission date. prAdm is written year first, as in 2024-01-08.
inline std::vector<std::string> ColContabil(int prEmp, int prCol, int prClasse, const std::string& prAdm,
                                            const std::string& prNome) {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    return {"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (" + e + ", " + c + ", '" + prAdm + "')",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (" + e + ", " + c + ", 200001)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + e + ", " + c +
                ", 200001, " + IntToStr(prClasse) + ")",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + e + ", " + c +
                ", 200001, '" + prNome + "')"};
}

// A normal payroll with its pay items (code, value) and bases.
inline std::vector<std::string> FolhaContabil(int prEmp, int prCol, int prRef,
                                              const std::vector<std::pair<int, std::string>>& prItens,
                                              const std::string& prBases = "0, 0, 0, 0, 0, 0, 0, 0") {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol), r = IntToStr(prRef);
    // prBases fills the last eight of the eleven columns, so it must hold exactly eight
    // comma-separated numbers in the order of the column list; another count makes the insert
    // invalid.
    std::vector<std::string> s = {
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDFGTS13FN, BDIRRFFN, BDIRRF13FN, "
        "BDBINSSFN, BDINSSFN, BDBINSS13FN, BDINSS13FN) values (" + e + ", " + c + ", " + r + ", " + prBases + ")"};
    // Values travel as text with a decimal point, so 1234.5678 reaches the SQL with all four
    // decimals. A deduction is given as a positive number too. With no items only the payroll row
    // is returned.
    for (const auto& [cod, val] : prItens)
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + e +
                    ", " + c + ", " + r + ", " + IntToStr(cod) + ", " + val + ")");
    return s;
}

// Appends copies and keeps their order. The two arguments must be different vectors, since
// inserting a vector's own range into itself is undefined.
inline void Junta(std::vector<std::string>& prDestino, const std::vector<std::string>& prOrigem) {
    prDestino.insert(prDestino.end(), prOrigem.begin(), prOrigem.end());
}

inline std::vector<std::string> DadosContabeis() {
    // Every account number here is distinct, so a value posted through the wrong field shows in
    // its account. Item 901 has account 0 in company 1 but 503 in company 2, which exposes a
    // lookup that ignores the company. The two vacations differ only in BDCODFE: merging equal
    // rows would give 250 instead of 500.
    std::vector<std::string> s = {
        "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (91, 'Empregado', 1)",
        "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (92, 'Pró-labore', 2)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (901, 'Salário', '0.001.0.001')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (902, 'INSS', '5.001.0.001')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (903, 'Adiantamento', '0.002.0.001')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 200001, 0)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (902, 200001, 1)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (903, 200001, 0)",
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 3, 1, '2024-01-20')",
        // two vacations of employee 1 with the same net, paid in January
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE, BDLIQUIDO) values "
        "(1, 1, '2022-03-02', 1, '2024-01-10', 250)",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDDATAPAGFE, BDLIQUIDO) values "
        "(1, 1, '2022-03-02', 2, '2024-01-10', 250)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 1, '2024-01-15', 202401)",
        "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, BDVALVAD) values (1, 1, '2024-01-15', 903, "
        "400)",
        "insert into KRH_EMP_CONF_KCON (BDCODEMP, BDCODKCON, BDCTAQTDCOL, BDCTAQTDPRO, BDCTAQTDADM, BDCTAQTDDEM, "
        "BDCTAQTDATV, BDCTASALSER, BDCTALIQCOL, BDCTALIQPRO, BDCTALIQFER, BDCTALIQRES, BDCTAADSAL, BDCTAQTDSMIL, "
        "BDCTATAXSER) values (1, 77, 101, 103, 105, 106, 108, 109, 110, 111, 114, 115, 116, 107, 122)",
        "insert into KRH_EMP_CONF_KCON_VERBAS (BDCODEMP, BDCODVER, BDCODSER, BDSUMSALSER) values (1, 901, 0, 'TRUE')",
        "insert into KRH_EMP_CONF_KCON_VERBAS (BDCODEMP, BDCODVER, BDCODSER, BDSUMSALSER) values (1, 902, 501, 'TRUE')",
        "insert into KRH_EMP_CONF_KCON_VERBAS (BDCODEMP, BDCODVER, BDCODSER, BDSUMSALSER) values (1, 903, 502, 'FALSE')",
        "insert into KRH_EMP_CONF_KCON_VERBAS (BDCODEMP, BDCODVER, BDCODSER, BDSUMSALSER) values (2, 901, 503, 'TRUE')",
        "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDCODSIS, BDCTAKCON) values (10, 'IRRF', 2, 601)",
        "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDCODSIS, BDCTAKCON) values (11, 'ISS', 1, 602)",
        "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDTOTAL) values (1, 1, 10, 202401, "
        "123.45)",
        "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDTOTAL) values (1, 2, 11, 202401, 9)",
    };
    Junta(s, ColContabil(1, 1, 91, "2020-03-02", "Ana Souza"));
    Junta(s, ColContabil(1, 2, 92, "2019-01-01", "Bruno Lima"));
    // Admitted on 08/01 and terminated on 20/01, so both events fall in the same month. The name
    // has 42 characters, enough to exceed a narrower text column.
    Junta(s, ColContabil(1, 3, 91, "2024-01-08", "Carla Dias Nogueira Albuquerque Cavalcanti"));
    Junta(s, ColContabil(2, 7, 91, "2021-05-03", "Davi Rocha"));
    // Nets 1200 - 200 = 1000, the only payroll here with a deduction.
    Junta(s, FolhaContabil(1, 1, 202401, {{901, "1200"}, {902, "200"}}));
    Junta(s, FolhaContabil(1, 2, 202401, {{901, "3000"}}));
    // Four decimals make rounding visible: at two places this would be 1234.57.
    Junta(s, FolhaContabil(1, 3, 202401, {{901, "1234.5678"}}));
    Junta(s, FolhaContabil(1, 1, 202402, {{901, "1100"}}));
    // These 700 belong to company 2 and must stay out of company 1's January totals.
    Junta(s, FolhaContabil(2, 7, 202401, {{901, "700"}}));
    return s;
}

}  // namespace ondrel::test
