#pragma once
// Registration of domestic employees (with the dependants that count for family allowance or
// income tax) on the eSocial portal for domestic employers: selects the domestic employers (FPAS
// 868), their employees of class group 7 and the dependants, builds the portal's data objects,
// runs the portal registration and writes each result back to the status columns (BDSTATUS_ES,
// BDDATA_ES) of the employer, the contract and the dependant, all in one transaction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "esocial/uClassesSPEDSocialWeb.h"
#include "framework/Classes.h"

namespace ondrel {

class TSQLMGR;
class TEdit_Codigo_Search;
class TComboBox;
class TInconsistencias_QEV;
class TImportaSPEDSocialWebMirto;

class TProcessoIntegracaoDomestica : public TComponent {
public:
    explicit TProcessoIntegracaoDomestica(TComponent* AOwner = nullptr);
    ~TProcessoIntegracaoDomestica() override;
    std::string ClassName() const override { return "TProcessoIntegracaoDomestica"; }

    // prDao, prDaoEmp and prDaoDpn are accepted and not used: the process always runs its own queries.
    void ExportarDomestica(TEdit_Codigo_Search* prEmp, TEdit_Codigo_Search* prCol, TComboBox* prSit, TSQLMGR* prDao,
                           TSQLMGR* prDaoEmp, TSQLMGR* prDaoDpn, TInconsistencias_QEV* prIncons, bool prTelaCad);

    void FInconsEmpSpedSocial(TEmpresaSPEDSocial* prEmp, const std::string& prMsg, int prTipo);
    void FInconsColSpedSocial(TEmpresaSPEDSocial* prEmp, TColaboradorSPEDSocial* prCol, const std::string& prMsg);
    void FInconsDepSpedSocial(TEmpresaSPEDSocial* prEmp, TColaboradorSPEDSocial* prCol, TDependenteSPEDSocial* prDep,
                              const std::string& prMsg);

    // The statements of the selection (for the host's debugging and for tests), after SelectProcesso.
    const std::string& SQLColaboradores() const { return FSQLCol; }
    const std::string& SQLEmpregadores() const { return FSQLEmp; }
    const std::string& SQLDependentes() const { return FSQLDpn; }
    // The registration the process creates (the framework's by default; a host may supply its own).
    static std::function<TImportaSPEDSocialWebMirto*(TComponent*)>& FabricaCadDomWEB();

private:
    void InicioProcesso();
    void SelectProcesso();
    void Processo();
    void FimProcesso();

    TSQLMGR* FDAO = nullptr;
    TEdit_Codigo_Search* Emp = nullptr;
    TEdit_Codigo_Search* Col = nullptr;
    TComboBox* Sit = nullptr;
    std::unique_ptr<TListaEmpresaSPEDSocial> FListaEmp;
    std::unique_ptr<TListaEmpRetornoSPEDSocial> FListaRetorno;
    TSQLMGR* FDAOEmpDom = nullptr;
    TSQLMGR* FDAODpn = nullptr;
    TImportaSPEDSocialWebMirto* FCadDomWEB = nullptr;
    TInconsistencias_QEV* Inconsistencia = nullptr;
    bool FSemErros = false;
    bool FFreeFDAO = true;
    bool FTelaCad = false;
    int FQtdColaboradores = 0;
    std::string FSQLCol, FSQLEmp, FSQLDpn;
};

}  // namespace ondrel
