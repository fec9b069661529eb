#pragma once
// Manager of the payslip messages assigned to employees (KRH_EMP_TLANMENSAGENS): the uniqueness
// check of an assignment, the consultations of the entry screen and the texts a payslip prints
// (the employees' messages and the company's standing message).
#include <string>

#include "framework/Variants.h"
#include "payitems/uLancamentoMensagensDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TLancamentoMensagensMGR : public TMgrFamiliaRH<TLancamentoMensagensMGR, TLancamentoMensagens> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TLancamentoMensagensMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TLANMENSAGENS";
    static constexpr const char* kDataSet = "tbLanMensagens";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    using TMgrFamiliaRH::CreateMgr;

    // True when another assignment already gives the employee this message for the month and
    // payroll type. prCHAVELAN, when not null, is the key of the row being edited, which does
    // not count.
    bool ExisteUnique(int prCODEMP, int prCODCOL, int prCODMEN, int prREFLAN, const Variant& prCHAVELAN,
                      int prTIPOFOLHA);
    // The assignments with company and employee names, message description and payroll-type
    // text (BDTIPOFOL); prWhere carries its own "where".
    void GetConsultaMensagens(const std::string& prWhere);
    void GetConsultaMensagens(int prCODEMP, int prCODCOL);
    // The employees' payslip texts of a month and payroll type; the conditions are written
    // against the bare BDCODEMP and BDCODCOL. Indexed by company and employee.
    void Select_ReciboMensal(const std::string& prEmpresas, const std::string& prColaboradores, int prRef,
                             int prTipoFolha);
    // The companies' standing message (the second message of the payroll parameters in force in
    // prRef); prEmpresas a condition on the bare BDCODEMP. Indexed by company.
    void Select_ReciboMensalEmpresaRef(const std::string& prEmpresas, int prRef);
};

}  // namespace ondrel
