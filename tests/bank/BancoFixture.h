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

inline void ScriptBanco(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

inline std::string ColBanco(int prEmp, int prCol, const std::string& prNome, const std::string& prCPF) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, "
           "BDSEXOCOL) values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " + QuotedStr(prNome) + ", " +
           QuotedStr(prCPF) + ", '2020-02-10', '1990-05-20', 1)";
}

inline std::string ContaBanco(int prEmp, int prCol, int prBan, int prAg, const std::string& prConta,
                              const std::string& prDig, int prTipo) {
    return "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
           "BDDIGCTADEPCOL, BDTIPOCTACOL) values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202001, " +
           IntToStr(prBan) + ", " + IntToStr(prAg) + ", " + QuotedStr(prConta) + ", " + QuotedStr(prDig) + ", " +
           IntToStr(prTipo) + ")";
}

inline void VerbaBanco(std::vector<std::string>& s, int prCod, const std::string& prDesc, int prTipo, int prOrdem,
                       int prTipoRef = 0) {
    s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER, BDORDEMVER) values (" + IntToStr(prCod) +
                ", " + QuotedStr(prDesc) + ", '1.001.0.0." + IntToStr(prCod) + "', " + IntToStr(prOrdem) + ")");
    s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (" +
                IntToStr(prCod) + ", 190001, " + IntToStr(prTipo) + ", " + IntToStr(prTipoRef) + ")");
}

// A stored normal payroll of March 2024: its bases, then its items (code, reference, value).
inline std::vector<std::string> FolhaBanco(int prEmp, int prCol, const char* prBase,
                                           const std::vector<std::tuple<int, const char*, const char*>>& prItens) {
    std::vector<std::string> s;
    s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN, BDBINSSFN, "
                "BDBINSS13FN, BDBFGTSFN, BDFGTSFN, BDBIRRFFN, BDINSSFN, BDALIQIRRFFN) values (" + IntToStr(prEmp) +
                ", " + IntToStr(prCol) + ", 202403, '2024-04-05', " + prBase + ", " + prBase + ", 10.00, " + prBase +
                ", " + prBase + " * 0.08, " + prBase + " * 0.9, " + prBase + " * 0.09, 7.5)");
    for (const auto& [cod, ref, val] : prItens)
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
                    IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202403, " + IntToStr(cod) + ", " + ref + ", " + val +
                    ")");
    return s;
}

inline std::vector<std::string> DadosBanco() {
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
    VerbaBanco(s, 100, "Salário", 0, 1);
    VerbaBanco(s, 101, "Horas extras 50%", 0, 2, 1);
    VerbaBanco(s, 102, "Adicional noturno", 0, 3);
    VerbaBanco(s, 103, "Descanso semanal remunerado", 0, 4);
    VerbaBanco(s, 104, "Gratificação de função", 0, 5);
    VerbaBanco(s, 200, "INSS", 1, 10);
    VerbaBanco(s, 201, "IRRF", 1, 11);
    VerbaBanco(s, 300, "FGTS do mês", 2, 20);
    VerbaBanco(s, 301, "Desconto informativo", 3, 21);
    auto junta = [&](const std::vector<std::string>& v) { s.insert(s.end(), v.begin(), v.end()); };
    // Ana: five earnings, informative items of both kinds, no deduction.
    junta(FolhaBanco(1, 1, "3000.00", {{100, "30", "3000.00"}, {101, "8.5", "250.55"}, {102, "0", "120.10"},
                                        {103, "0", "80.00"}, {104, "0", "300.00"}, {300, "0", "300.00"},
                                        {301, "0", "15.00"}}));
    // José: one earning, one deduction, a zero item.
    junta(FolhaBanco(1, 2, "2000.00", {{100, "30", "2000.00"}, {102, "0", "0"}, {200, "0", "150.00"}}));
    junta(FolhaBanco(1, 3, "1500.00", {{100, "30", "1500.00"}}));
    junta(FolhaBanco(1, 4, "1800.00", {{100, "30", "1800.00"}}));
    junta(FolhaBanco(1, 5, "0", {{100, "0", "0"}, {200, "0", "0"}}));
    // Eva: deductions above earnings; Fábio: a payroll without items; Gustavo: a 13-digit account.
    junta(FolhaBanco(1, 6, "100.00", {{100, "30", "100.00"}, {200, "0", "300.00"}}));
    junta(FolhaBanco(1, 7, "0", {}));
    junta(FolhaBanco(1, 8, "1000.00", {{100, "30", "1000.00"}}));
    junta(FolhaBanco(2, 1, "900.00", {{100, "30", "900.00"}, {200, "0", "70.00"}}));
    return s;
}

// A folder of its own under the temporary folder for the files a test writes.
inline std::string PastaBanco(const std::string& prNome) {
    namespace fs = std::filesystem;
    const fs::path p = fs::temp_directory_path() / ("ondrel_bank_" + prNome + "_" + IntToStr(int(::getpid())));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

}  // namespace ondrel::test
