/*
 * Builds and runs the lookups that find an employee by CPF and detect a CPF or PIS held under
 * another employee code, and decides which columns may be written. The two Select_Edit methods
 * run, on this manager's own dataset, the text that their static GetSQLEdit counterparts return.
 * Both builders check the typed employee code first, so a bad code raises before any statement
 * runs.
 */
#include "people/uRH_COLCON_DOCDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// The employee code as typed on the screen, pasted into the statement: only digits (a code that
// fits an integer) are taken.
std::string CodigoDigitado(const std::string& prEditColCon) {
    const std::string t = Trim(prEditColCon);
    // Ten digits fit in 64 bits, so the conversion below cannot overflow; its limit then refuses
    // 2147483648 and accepts 2147483647.
    bool digitos = !t.empty() && t.size() <= 10;
    for (char c : t) digitos = digitos && c >= '0' && c <= '9';
    if (!digitos || StrToInt64(t) > INT32_MAX)
        throw EConvertError("Código do colaborador inválido: '" + prEditColCon + "'.");
    return t;
}

}  // namespace

bool TRH_COLCON_DOCMGR::PodeAddCampoAtu(const std::string& prCampo) {
    bool pode = TMgrFamiliaRH::PodeAddCampoAtu(prCampo);
    // The name is compared in capitals, so "bdsus" matches too; other columns keep the base
    // class's answer.
    if (GetTypePost() == tpIntegracao && UpperCase(prCampo) == "BDSUS") return false;
    return pode;
}

int TRH_COLCON_DOCMGR::getCodColaborador(int prCodEmp, const std::string& prCPF) {
    // The unique_ptr frees this manager on return or on an exception, and the caller's open rows
    // stay as they are.
    std::unique_ptr<TRH_COLCON_DOCMGR> q(familia_rh::CriaMgr<TRH_COLCON_DOCMGR>(
        nullptr, familia_rh::ModuloEmpresa(false), kDataSet, kTabela, tpTable));
    q->CommandText("select bdcodcol from KRH_EMP_TCOLCON_DOC where (BDCODEMP = " + IntToStr(prCodEmp) +
                       ") and (bdcpfcol = " + QuotedStr(prCPF) + ")",
                   0);
    return q->IsEmpty() ? 0 : q->FieldByName("BDCODCOL").AsInteger();
}

std::string TRH_COLCON_DOCMGR::GetSQLEdit_CPF(const std::string& prCPF, const std::string& prEditColCon,
                                              const std::string& prEditsMaster, bool prIgual) {
    const std::string codigo = CodigoDigitado(prEditColCon);
    // The CPF plays no part here: code " 12 " with tail " and BDCODEMP = 1" ends as "bdCODCOL = 12
    // and BDCODEMP = 1", so the tail must bring its own " and ".
    if (prIgual) return "select bdCODCOL from KRH_EMP_TCOLCON_DOC where bdCODCOL = " + codigo + prEditsMaster;
    return "select bdCPFCOL from KRH_EMP_TCOLCON_DOC where (bdCPFCOl = " + QuotedStr(Trim(prCPF)) + ")" +
           " and bdCODCOL <> " + codigo + prEditsMaster;
}

std::string TRH_COLCON_DOCMGR::GetSQLEdit_PIS(const std::string& prPIS, const std::string& prEditColCon,
                                              const std::string& prEditsMaster, bool prIgual) {
    const std::string codigo = CodigoDigitado(prEditColCon);
    if (prIgual) return "select bdCODCOL from KRH_EMP_TCOLCON_DOC where bdCODCOL = " + codigo + prEditsMaster;
    return "select bdPISCOL from KRH_EMP_TCOLCON_DOC where (bdPISCOl = " + QuotedStr(Trim(prPIS)) + ")" +
           " and bdCODCOL <> " + codigo + prEditsMaster;
}

void TRH_COLCON_DOCMGR::Select_Edit_CPF(const std::string& prCPF, const std::string& prEditColCon,
                                        const std::string& prEditsMaster, bool prIgual) {
    CommandText(GetSQLEdit_CPF(prCPF, prEditColCon, prEditsMaster, prIgual), 0);
}

void TRH_COLCON_DOCMGR::Select_Edit_PIS(const std::string& prPIS, const std::string& prEditColCon,
                                        const std::string& prEditsMaster, bool prIgual) {
    CommandText(GetSQLEdit_PIS(prPIS, prEditColCon, prEditsMaster, prIgual), 0);
}

}  // namespace ondrel
