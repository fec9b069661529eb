/*
 * Builds the SQL text that records or removes a resend entry and names an export platform. The
 * commands are only returned as text, and running them is left to the caller. Both address an
 * entry by the same five key values.
 */
#include "framework/uUtilIntegracoesQEV.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// The order must follow the column list in RetornaComandoUpdIns: 1, 0, 3, 7, 9 gives "1, 0, 3, 7,
// 9", and the timestamp is added after it.
std::string ChaveReenvioQEV(int prEmp, int prApiExp, int prTabela, int prCodUnico1, int prCodUnico2) {
    return IntToStr(prEmp) + ", " + IntToStr(prApiExp) + ", " + IntToStr(prTabela) + ", " + IntToStr(prCodUnico1) +
           ", " + IntToStr(prCodUnico2);
}
}  // namespace

std::string TUtilIntegracoesQEV::RetornaComandoUpdIns(int prEmp, int prApiExp, int prTabela, int prCodUnico1,
                                                      int prCodUnico2) {
    return "update or insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2, "
           "BDDATAHORAULTGERACAO) values (" +
           ChaveReenvioQEV(prEmp, prApiExp, prTabela, prCodUnico1, prCodUnico2) +
           ", current_timestamp) matching (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2)";
}

std::string TUtilIntegracoesQEV::RetornaComandoDel(int prEmp, int prApiExp, int prTabela, int prCodUnico1,
                                                   int prCodUnico2) {
    // All five key columns are compared; leaving one out would delete other entries as well.
    return "delete from KRH_INTEGRA_LOG_REENVIO where BDCODEMP = " + IntToStr(prEmp) +
           " and BDAPIEXP = " + IntToStr(prApiExp) + " and BDCODTAB = " + IntToStr(prTabela) +
           " and BDCODUNICO1 = " + IntToStr(prCodUnico1) + " and BDCODUNICO2 = " + IntToStr(prCodUnico2);
}

std::string TUtilIntegracoesQEV::GetDescricaoIntegracao(int prApiExp) {
    switch (prApiExp) {
        case 0: return "BRMED";
        case 1: return "Sólides";
        default: return "";
    }
}

}  // namespace ondrel
