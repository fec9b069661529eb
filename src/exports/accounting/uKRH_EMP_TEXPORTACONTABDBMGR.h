#pragma once
// The query sets of the Roit accounting export: each employee's attributes for the receiver and
// the accounting entries that posted the month's calculations, pay items, FGTS and provisions,
// with their debit and credit accounts and the accounts' codes at the receiver (system 6), for
// employees and for the services of autonomous workers. Each query opens its result on the
// manager itself.
//
// Arguments: prCodEmp a company code or codes joined by commas; prCodCol / prCodAut an optional
// condition of our own screens that begins with the column (for example "BDCODCOL = 5"), empty
// for all; prRef the competence "yyyymm". A company list or competence of another shape is
// refused before any statement runs.
#include <string>

#include "exports/accounting/uKRH_EMP_TEXPORTACONTABDB.h"

namespace ondrel {

class TKRH_EMP_TEXPORTACONTABMGR : public TKRH_EMP_TEXPORTACONTAB {
public:
    using TKRH_EMP_TEXPORTACONTAB::TKRH_EMP_TEXPORTACONTAB;
    std::string ClassName() const override { return "TKRH_EMP_TEXPORTACONTABMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; post mode 0, or 3 for
    // CreateMgrFirst0.
    static TKRH_EMP_TEXPORTACONTABMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_EMP_TEXPORTACONTABMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    void Select_Consulta();
    void GetDadosNS(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prRef);
    void GetDadosNSAut(const std::string& prCodEmp, const std::string& prCodAut, const std::string& prRef);
    void GetDadosCalculos(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prRef);
    void GetDadosCalculosAut(const std::string& prCodEmp, const std::string& prCodAut, const std::string& prRef);
    void GetDadosVerbasClas(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prRef);
    void GetDadosVerbasAutClas(const std::string& prCodEmp, const std::string& prCodAut, const std::string& prRef);
    void GetDadosFGTSClas(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prRef);
    // Vacation provisions with prFerias, 13th-salary ones with pr13; neither: no rows.
    void GetDadosProvClas(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prRef,
                          bool prFerias, bool pr13);
    void GetBuscaNomeTomador(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prRef);

    // Shared with the autonomous workers' manager. The company list checked ("1,2"), else
    // EConvertError; the competence checked (six digits), else EConvertError.
    static std::string ListaEmpresasRoit(const std::string& prCodEmp);
    static std::string CompetenciaRoit(const std::string& prRef);
    // " and " + alias + "." + the caller's condition, or nothing for an empty one.
    static std::string CondicaoRoit(const std::string& prAlias, const std::string& prCondicao);
    // The entries of the derived table TOL (BDCODEMP, BDCHAVE) with their accounts: the joins,
    // and the account columns (credit then debit, each its export code or, with prCodigoConta,
    // the account code, 0 when none, and its name).
    static std::string JuncaoLancamentosRoit();
    static std::string ContaRoit(const char* prLado, const char* prForma);
    // The pay item's kind as the receiver names it, from BDTIPOCODVER of alias VR.
    static std::string TipoVerbaRoit();
    // The pay item and its attributes in force at the competence (aliases V and VR) of TOL.BDCODVER.
    static std::string JuncaoVerbaRoit(const std::string& prRef);

private:
    void AbreRoit(const std::string& prRef, const std::string& prSQL, const char* prArquivo);
};

}  // namespace ondrel
