#pragma once
// The payroll parameters of one or more companies for one competence month: closing days,
// proportionality and rounding per payroll kind, tax and social-security codes and rates, 13th
// salary, notice and health-plan options and the company's eSocial phase dates. Each select
// replaces the dataset; every getter reads one column of the current row (one row per company),
// so the caller positions the row first, usually by a key search on BDCODEMP.
#include <string>

#include "framework/Currency.h"
#include "framework/uEmpresasMGR.h"

namespace ondrel {

class TEmpCalc : public TEmpresasMGR {
public:
    using TEmpresasMGR::TEmpresasMGR;
    std::string ClassName() const override { return "TEmpCalc"; }

    // dmQEV when prCad, else dmQEVConsulta; table TEMPRESAS; dataset "tbTEmpresas" (post mode 0,
    // or 3 for CreateMgrFirst0); the acquisition-period engine's object always on the query
    // module, dataset "tbEmpresasCalc", post mode 3.
    static TEmpCalc* CreateMgr(TComponent* prOwner, bool prCad);
    static TEmpCalc* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    static TEmpCalc* CreatePerAquiMgr(TComponent* prOwner);

    bool Inicializa() override;

    // prCodEmp: a condition on the bare column BDCODEMP ("BDCODEMP = 5", an "in" list, the
    // multi-selection fragment; empty: every company); prRef: the competence yyyymm.
    // The parameters of the companies at the competence.
    void SelectCalc(const std::string& prCodEmp, int prRef);
    // The parameters the provision runs need (with the CNAE, FAP and PIS rates).
    void SelectProvisoes(const std::string& prCodEmp, int prRef);
    // Every column of the company summary procedure, and the same for the provision runs.
    void SelectCalcResumo(const std::string& prCodEmp, int prRef);
    void SelectCalcResumoProvisao(const std::string& prCodEmp, int prRef);
    // The cost-centre plan of each company valid at the competence.
    void SelectCentros(const std::string& prCodEmp, int prRef);
    // Closing and payment days of one company, for the income-tax record.
    void Select_CadFichaIR(int prEmp, int prRef);
    // The closing day valid at the competence (no row before the company's first parameters).
    void Select_FechaMesEmp(int prCodEmp, int prRef);
    // The parameters the absence entry reads, for a condition and for one company (0: all).
    void Select_LancamentoFaltasEmpresas(const std::string& prCodEmp, int prRef);
    void Select_LancamentoFaltas(int prCodEmp, int prRef);

    // ---- getters of the current row. The optional ones (only some selects deliver their
    // column) answer false on a closed dataset or without the column.
    bool AceitaComp13Negativo() const;
    bool GetDescCompl13Negativo() const;
    bool GetDSRMedAtuSal() const;
    bool GetIdadeSaudeEmp() const;
    bool GetContabilizaSCP() const;
    bool GetCalculaComp13() const;
    int GetCodFpas() const;
    int GetCodInss() const;
    int GetCodIr() const;
    int GetCodMen() const;
    int GetCodPlaFuc() const;
    int GetCODCENTROS() const;
    int GetCodSinPat() const;
    int GetCodUF() const;
    int GetUFEmp() const;
    int GetCidEmp() const;
    TTipoEmpContabEmissao GetContabilizacao() const;
    int GetDataBaseEmp() const;
    bool GetDepIrRescEmp() const;
    bool GetDescFaltasHorasDias() const;
    int GetDiasTrabAdi() const;
    bool GetEstouroEmp() const;
    bool GetEstouroResEmp() const;
    bool GetFalFerEmp() const;
    bool GetFalHorFerEmp() const;
    int GetFechaMesEmp() const;
    int GetFechaVtEmp() const;
    bool GetLicRemFerEmp() const;
    bool GetNaoCalc10Emp() const;
    int GetNatEstEmp() const;
    std::string GetNOMEMP() const;
    int GetNroPropEmp() const;
    TEmpPag GetPagEmp() const;
    TEmpPag GetPagEmpContr() const;
    bool GetPatEmp() const;
    int GetPatAdmCozinhaEmp() const;
    int GetPatAliConvenioEmp() const;
    int GetPatCestaAlimentoEmp() const;
    int GetPatRefConvenioEmp() const;
    int GetPatRefTranspEmp() const;
    int GetSerProprioPatEmp() const;
    Currency GetPercAdSalEmp() const;
    Currency GetPercCNAE() const;
    Currency GetPercFAP() const;
    Currency GetPercPIS() const;
    Currency GetPercTerceiros() const;
    TEmpPropAdm GetPropAdmEmp() const;
    TEmpPropFer GetPropFerEmp() const;
    TEmpPropResc GetPropResEmp() const;
    TEmpPropSit GetPropSitEmp() const;
    bool GetRefHorEmp() const;
    bool GetSindicalizEmp() const;
    bool GetSomSalFerEmp() const;
    bool GetSomSalAd13emp() const;
    Currency GetTaxSerEmp() const;
    Currency GetCapSocEmp() const;
    TEmpTipo13 GetTipoAd13Emp() const;
    TEmpTipoFer GetTipoFerEmp() const;
    TEmpArr GetArrEmp() const;
    TEmpTipoArr GetTipoArrEmp() const;
    TTipoCalcAvisoPrevioProp GetTipoCalcPropAvisoPrevio() const;
    TTipoDSREmp GetTipoDSREmpresa() const;
    TEmpPropTom GetTipoPropTom() const;
    TEmpPropMed GetCalcMediasTemp() const;
    int GetCatSefipEmp() const;
    bool GetAplicarRateioIntegral() const;
    bool GetArredonda13() const;
    bool GetArredondaA13() const;
    bool GetArredondaAD() const;
    bool GetArredondaAU() const;
    bool GetArredondaC13() const;
    bool GetArredondaFA() const;
    bool GetArredondaFC() const;
    bool GetArredondaFE() const;
    bool GetArredondaFINT() const;
    bool GetArredondaFN() const;
    Currency GetEmpEmp() const;
    Currency GetFunEmp() const;
    Currency GetAutEmp() const;
    int GetCodGps() const;
    int GetCodGpsFunEmp() const;
    int GetCodGpsTranEmp() const;
    int GetCodterc() const;
    int GetRefCagedEmp() const;
    int GetRefEmp() const;
    int GetCodAg() const;
    int GetCodBan() const;
    TEmpSefipCen GetCetrtalizaEmp() const;
    bool GetEtiqEmp() const;
    std::string GetIdentEmp() const;
    Currency GetFunCompraEmp() const;
    Currency GetFunVendaEmp() const;
    Currency GetIsenFilEmp() const;
    Currency GetRetnfEmp() const;
    Currency GetCnaeRatEmp() const;
    // The health-plan agreement plan; 0 when the select did not deliver the column.
    int GetPlanoConvenioSaude() const;
    // The injunction on indemnified notice; a stored value outside the kinds (negative) is none.
    TLiminarAvisoPrevioIndenizado GetLiminarAvisoPrevioIndEmp() const;
    // The CNAE accident rate times the FAP factor, in Currency (four decimals).
    Currency GetPercCNAE_FAP() const;
    Currency GetPercCNAEPrep_FAP() const;

    // ---- read-only properties
    bool AceitaCompl13SalarioNegativo() const { return AceitaComp13Negativo(); }
    bool DescontaCompl13Negativo() const { return GetDescCompl13Negativo(); }
    bool DSRMediasAtuSalario() const { return GetDSRMedAtuSal(); }
    bool IdadeSaudeEmp() const { return GetIdadeSaudeEmp(); }
    bool ContabilizaSCP() const { return GetContabilizaSCP(); }
    bool CalculaComp13() const { return GetCalculaComp13(); }
    int CodFpas() const { return GetCodFpas(); }
    int CodInss() const { return GetCodInss(); }
    int CodIr() const { return GetCodIr(); }
    int CodMen() const { return GetCodMen(); }
    int CodPlaFuc() const { return GetCodPlaFuc(); }
    int PlanoCentroCustos() const { return GetCODCENTROS(); }
    int CodSinPat() const { return GetCodSinPat(); }
    int CodUF() const { return GetCodUF(); }
    int UFEmp() const { return GetUFEmp(); }
    int CidEmp() const { return GetCidEmp(); }
    TTipoEmpContabEmissao TipoContabilizacao() const { return GetContabilizacao(); }
    int DataBaseEmp() const { return GetDataBaseEmp(); }
    bool DepIrRescEmp() const { return GetDepIrRescEmp(); }
    bool DescontaFaltasHorasDias() const { return GetDescFaltasHorasDias(); }
    int DiasTrabAdi() const { return GetDiasTrabAdi(); }
    bool EstouroEmp() const { return GetEstouroEmp(); }
    bool EstouroResEmp() const { return GetEstouroResEmp(); }
    bool FalFerEmp() const { return GetFalFerEmp(); }
    bool FalHorFerEmp() const { return GetFalHorFerEmp(); }
    int FechaMesEmp() const { return GetFechaMesEmp(); }
    int FechaVtEmp() const { return GetFechaVtEmp(); }
    bool LicRemFerEmp() const { return GetLicRemFerEmp(); }
    bool NaoCalc10Emp() const { return GetNaoCalc10Emp(); }
    int NatEstEmp() const { return GetNatEstEmp(); }
    std::string NomeEmpresa() const { return GetNOMEMP(); }
    int NroPropEmp() const { return GetNroPropEmp(); }
    TEmpPag PagEmp() const { return GetPagEmp(); }
    TEmpPag PagEmpContr() const { return GetPagEmpContr(); }
    bool PatEmp() const { return GetPatEmp(); }
    int PatAdmCozinhaEmp() const { return GetPatAdmCozinhaEmp(); }
    int PatAliConvenioEmp() const { return GetPatAliConvenioEmp(); }
    int PatCestaAlimentoEmp() const { return GetPatCestaAlimentoEmp(); }
    int PatRefConvenioEmp() const { return GetPatRefConvenioEmp(); }
    int PatRefTranspEmp() const { return GetPatRefTranspEmp(); }
    int SerProprioPatEmp() const { return GetSerProprioPatEmp(); }
    Currency PercAdSalEmp() const { return GetPercAdSalEmp(); }
    Currency PercCNAE() const { return GetPercCNAE(); }
    Currency PercFAP() const { return GetPercFAP(); }
    Currency PisDarfEmp() const { return GetPercPIS(); }
    Currency PercTerceiros() const { return GetPercTerceiros(); }
    TEmpPropAdm PropAdmEmp() const { return GetPropAdmEmp(); }
    TEmpPropFer PropFerEmp() const { return GetPropFerEmp(); }
    TEmpPropResc PropResEmp() const { return GetPropResEmp(); }
    TEmpPropSit PropSitEmp() const { return GetPropSitEmp(); }
    bool RefHorEmp() const { return GetRefHorEmp(); }
    bool SindicalizEmp() const { return GetSindicalizEmp(); }
    bool SomSalFerEmp() const { return GetSomSalFerEmp(); }
    bool SomSalAd13Emp() const { return GetSomSalAd13emp(); }
    Currency TaxSerEmp() const { return GetTaxSerEmp(); }
    Currency CapSocEmp() const { return GetCapSocEmp(); }
    TEmpTipo13 TipoAd13Emp() const { return GetTipoAd13Emp(); }
    TEmpTipoFer TipoFerEmp() const { return GetTipoFerEmp(); }
    TEmpArr ArrEmp() const { return GetArrEmp(); }
    TEmpTipoArr TipoArrEmp() const { return GetTipoArrEmp(); }
    TTipoCalcAvisoPrevioProp TipoCalcPropAvisoPrevio() const { return GetTipoCalcPropAvisoPrevio(); }
    TTipoDSREmp TipoDSREmpresa() const { return GetTipoDSREmpresa(); }
    TEmpPropTom PropTomEmp() const { return GetTipoPropTom(); }
    TEmpPropMed CalcMedias() const { return GetCalcMediasTemp(); }
    int CatSefipEmp() const { return GetCatSefipEmp(); }
    bool AplicarRateioIntegral() const { return GetAplicarRateioIntegral(); }
    bool Arredonda13() const { return GetArredonda13(); }
    bool ArredondaA13() const { return GetArredondaA13(); }
    bool ArredondaAD() const { return GetArredondaAD(); }
    bool ArredondaAU() const { return GetArredondaAU(); }
    bool ArredondaC13() const { return GetArredondaC13(); }
    bool ArredondaFA() const { return GetArredondaFA(); }
    bool ArredondaFC() const { return GetArredondaFC(); }
    bool ArredondaFE() const { return GetArredondaFE(); }
    bool ArredondaFTINT() const { return GetArredondaFINT(); }
    bool ArredondaFN() const { return GetArredondaFN(); }
    Currency EmpEmp() const { return GetEmpEmp(); }
    Currency FunEmp() const { return GetFunEmp(); }
    Currency AutEmp() const { return GetAutEmp(); }
    int CodGps() const { return GetCodGps(); }
    int CodGpsFunEmp() const { return GetCodGpsFunEmp(); }
    int CodGpsTranEmp() const { return GetCodGpsTranEmp(); }
    int CodTerc() const { return GetCodterc(); }
    int RefCagedEmp() const { return GetRefCagedEmp(); }
    int RefEmp() const { return GetRefEmp(); }
    int CodAg() const { return GetCodAg(); }
    int CodBan() const { return GetCodBan(); }
    TEmpSefipCen CetrtalizaEmp() const { return GetCetrtalizaEmp(); }
    bool EtiqEmp() const { return GetEtiqEmp(); }
    std::string IdentEmp() const { return GetIdentEmp(); }
    Currency FunCompraEmp() const { return GetFunCompraEmp(); }
    Currency FunVendaEmp() const { return GetFunVendaEmp(); }
    Currency IsenFilEmp() const { return GetIsenFilEmp(); }
    Currency RetnfEmp() const { return GetRetnfEmp(); }
    Currency CnaeRatEmp() const { return GetCnaeRatEmp(); }
    int PlanoConvenioSaude() const { return GetPlanoConvenioSaude(); }
    TLiminarAvisoPrevioIndenizado LiminarAvisoPrevioIndEmp() const { return GetLiminarAvisoPrevioIndEmp(); }
    Currency PercCNAE_FAP() const { return GetPercCNAE_FAP(); }
    Currency PercCNAEPrep_FAP() const { return GetPercCNAEPrep_FAP(); }

private:
    static constexpr int kColunas = 96;
    // The field of a column, found by name once per result structure.
    const TField& Campo(int prIndice, const char* prCampo) const { return Coluna(FColunas[prIndice], prCampo); }
    bool LeBooleanoOpcional(const char* prCampo) const;

    mutable TColunaCache FColunas[kColunas];
};

}  // namespace ondrel
