#pragma once
// Manager of a contract's multiple employment (KRHF_EMP_TCOLCON_MVINC): the bases the calculation
// reads through the database's procedures, the entries whose INSS counts, the INSS ceiling, the
// consultation grid and the check of a link to another record of this database. In the selectors
// prEmp and prCol are conditions on BDCODEMP and BDCODCOL built from codes (each possibly empty).
#include <string>

#include "framework/Currency.h"
#include "people/uRHF_COLCON_MVINCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

// The entry a multiple-employment message is about.
class TDadosInconsMV : public TComponent {
public:
    explicit TDadosInconsMV(TComponent* AOwner = nullptr) : TComponent(AOwner) { Clear(); }
    std::string ClassName() const override { return "TDadosInconsMV"; }
    void Clear() { FCodEmp = FCodCol = FCodMV = 0; }
    int CodEmp() const { return FCodEmp; }
    void SetCodEmp(int prValor) { FCodEmp = prValor; }
    int CodCol() const { return FCodCol; }
    void SetCodCol(int prValor) { FCodCol = prValor; }
    int CodMV() const { return FCodMV; }
    void SetCodMV(int prValor) { FCodMV = prValor; }

private:
    int FCodEmp = 0, FCodCol = 0, FCodMV = 0;
};

// The CPF and month a multiple-employment message is about.
class TDadosInconsOrgMV : public TComponent {
public:
    explicit TDadosInconsOrgMV(TComponent* AOwner = nullptr) : TComponent(AOwner) { Clear(); }
    std::string ClassName() const override { return "TDadosInconsOrgMV"; }
    void Clear() {
        FNumCPF.clear();
        FReferencia = 0;
    }
    const std::string& NumCPF() const { return FNumCPF; }
    void SetNumCPF(const std::string& prValor) { FNumCPF = prValor; }
    int Referencia() const { return FReferencia; }
    void SetReferencia(int prValor) { FReferencia = prValor; }

private:
    std::string FNumCPF;
    int FReferencia = 0;
};

class TRHF_COLCON_MVINCMGR : public TMgrFamiliaRH<TRHF_COLCON_MVINCMGR, TRHF_COLCON_MVINC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRHF_COLCON_MVINCMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCOLCON_MVINC";
    static constexpr const char* kDataSet = "tbColCon_RHF_MVinc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr TTypePost kPostFirst0Consulta = tpFirst0;
    static constexpr const char* kColunaRef = "BDREFCOL";
    static constexpr bool kRefComIntegracao = false;

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrFirst0: tpFirst0 on either module.
    // CreateMgrRef(prOwner, prCad): keyed by BDREFCOL.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;

    // Each entry in force at prRef with the bases of its kind (BDBASEINSS, BDBASEIRRF), the rows of
    // one company, employee and kind (BDTIPOCALC) next to each other.
    void Select_Calc_Separado(const std::string& prEmp, const std::string& prCol, int prRef, int prTipoCalc);
    // The bases summed per company, employee and kind (and per other employer with prSeparaCNPJ).
    void Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef, int prTipoCalc,
                     bool prSeparaCNPJ);
    // What was withheld at the other employers, per entry in force at prRef.
    void Select_Calc_Pgto(const std::string& prEmp, const std::string& prCol, int prRef);
    // The entries in force at prRef linked to a record that has no calculation of the month yet;
    // the text is also saved as a developer dump.
    void Select_VincSemCalc(const std::string& prEmp, const std::string& prCol, int prRef, int prTipoCalc);
    std::string Select_VincSemCalc_SQL(const std::string& prEmp, const std::string& prCol, int prRef,
                                       int prTipoCalc);
    // The entries in force at prRef whose INSS counts: none before 202003; an entry leaves with
    // every entry of its company, employee and other employer (CNPJ) when any of them has base and
    // withholding summing 0 or a category outside the individual contributors', or when the
    // employee's highest FGTS/GPS category is not an employee's; a 13th-salary entry counts only in
    // the year of its first month.
    void Select_Lanc_INSS_Ignorado(const std::string& prEmp, const std::string& prCol, int prRef);
    // The entries with their company's name, the employee's name at prRef and the category's
    // description.
    void Select_Consulta(const std::string& prEmp, const std::string& prCol, int prRef);
    // A row when an entry of the employee starts in that month.
    void Select_Edit(int prEmpresa, int prColaborador, int prReferencia);
    // The INSS ceiling of the company at a month (given as text, digits only: anything else raises
    // EConvertError): the upper limit of the last bracket of the latest version, not after the
    // month, of the INSS table the company uses; 0 when there is none.
    static Currency GetBaseTeto(int prEmp, const std::string& prRef);
    // Whether the entry of (prEmp, prCol) may be linked to the employee (prEmpVinc, prColVinc) or
    // the autonomous worker prTerVinc: nothing linked passes; the employee himself is refused;
    // otherwise the employee's CPF (documents) must equal the linked one's, exactly. prIncons gets
    // the reason of a refusal.
    static bool PodeVincular(int prEmp, int prCol, int prEmpVinc, int prColVinc, int prTerVinc,
                             std::string& prIncons);

    // The statements.
    static std::string GetSQLCalcSeparado(const std::string& prEmp, const std::string& prCol, int prRef,
                                          int prTipoCalc);
    static std::string GetSQLCalc(const std::string& prEmp, const std::string& prCol, int prRef, int prTipoCalc,
                                  bool prSeparaCNPJ);
    static std::string GetSQLCalcPgto(const std::string& prEmp, const std::string& prCol, int prRef);
    static std::string GetSQLVincSemCalc(const std::string& prEmp, const std::string& prCol, int prRef,
                                         int prTipoCalc);
    static std::string GetSQLLancINSSIgnorado(const std::string& prEmp, const std::string& prCol, int prRef);
    static std::string GetSQLConsulta(const std::string& prEmp, const std::string& prCol);
    static std::string GetSQLEdit(int prEmpresa, int prColaborador, int prReferencia);
    static std::string GetSQLBaseTeto(int prEmp, const std::string& prRef);
};

}  // namespace ondrel
