#pragma once
// The company a TXT employee import lands in, shared by the import's tests and its benchmark:
// state and city of the addresses, the country, the company with its cost-centre plan, function
// plan and health plans, class 1 and the admission movement type.
#include <string>
#include <vector>

namespace ondrel::test {

inline std::vector<std::string> EmpresaImportacaoTXT() {
    return {"insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (42, 'SC', 'Santa Catarina')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (4202404, 'BLUMENAU', 42)",
            "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODRAIS) values (105, 'Brasil', 10)",
            "insert into TEMPRESAS (BDCODEMP) values (1)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCENTROS) values (1, 200001, 7)",
            "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (1, 200001, 2)",
            "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU, BDCODPQUA) values (1, 200001, 3, 4)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDAPECTA) values (7, 15, 'ADM')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (1, 1)",
            "insert into KRH_BASE_TTIPOMOV (BDCODTIPOMOV, BDDESCTIPOMOV) values (2, 'Admissão')"};
}

}  // namespace ondrel::test
