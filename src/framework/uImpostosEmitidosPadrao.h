#pragma once
// The suite's common register of tax-payment guides (TDARFPADRAO) as the modules post to it: the
// tax registration (TIMPOSTO), the due date of a reference (the tax's due day of the next month,
// moved back to the previous business day), the late-payment fine (0.33 % a day after the due date,
// at most 20 %) and interest (the SELIC of the months between the due month and the payment month,
// plus 1 % for the payment month), the period of assessment and its code, the order and key of a
// new guide, and the statements of an automatic protocol. docs/registro-impostos.md explains the
// rules.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/TDARFPADRAO.h"
#include "records/TIMPOSTO.h"

namespace ondrel {

class TImpostoMGR : public TTabela_TIMPOSTO {
public:
    using TTabela_TIMPOSTO::TTabela_TIMPOSTO;
    std::string ClassName() const override { return "TImpostoMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbImposto".
    static TImpostoMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The registrations that meet the condition (alias imp), e.g. "imp.bdcodimp = 5".
    void Select_LoadDaoSelect(const std::string& prCondicao);
};

class TVencimentoImp {
public:
    // The due date of the reference (yyyymm) as "dd/mm/yyyy": the tax's due day (20 when not set)
    // of the following month, clamped to the month's end, moved back over weekends and holidays of
    // the company.
    static std::string GetVencimentoRefInt(int prCodEmp, TImpostoMGR* prImposto, int prRef);
};

// The period of assessment of a tax: 0 monthly, 1 quarterly, 2 yearly.
enum TPeriodoApuracaoImp { paMensal = 0, paTrimestral = 1, paAnual = 2 };

class TDarfEmitidosPadraoMGR : public TTabela_TDARFPADRAO {
public:
    using TTabela_TDARFPADRAO::TTabela_TDARFPADRAO;
    std::string ClassName() const override { return "TDarfEmitidosPadraoMGR"; }
    static TDarfEmitidosPadraoMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TDarfEmitidosPadraoMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    // The register's own processing after a guide is posted; nothing in this runtime.
    virtual void OnLine() {}
    void SetFDaoCadImp(TImpostoMGR* prImposto) { FDaoCadImp = prImposto; }
    TImpostoMGR* GetFDaoCadImp() const { return FDaoCadImp; }
    // Fine and interest of the current guide, from its due date (BDDATAVCTO) and payment date
    // (BDDATAPAGTO); 0 when paid on or before the due date. Interest: when the payment falls in a
    // later month, the SELIC of each month after the due month and before the payment month (a
    // month without a value adds nothing) plus 1 %, on the value, rounded to the cent.
    Currency CalculaMulta(Currency prValor);
    Currency CalculaJuros(Currency prValor);
    // The index (TINDICES) whose monthly values (TINDICES_VALORES, a fraction: 0.005 is 0.5 %) are
    // the SELIC: the code the host sets; else the setting ONDREL_INDICE_SELIC; else the lowest
    // index whose description contains "SELIC"; 0 when there is none. The values are read once,
    // at the first interest reckoned, and kept for the manager's life (one guide run); setting
    // the code again reads them anew.
    void SetCodigoIndiceSelic(int prCodigo);
    int GetCodigoIndiceSelic();
    // The SELIC summed over the months after prMesVenc and before prMesPgto (yyyymm), plus 1 %
    // for the payment month, in units of 10^-8 (1 % is 1,000,000).
    int64_t GetTaxaJurosSelic(int prMesVenc, int prMesPgto);
    void SetPerApuImp(int prPeriodo) { FPerApuImp = prPeriodo; }
    // Period code of the current guide's reference: yyyymm (monthly), yyyy*10 + quarter, or yyyy.
    int GetPerAtu();

private:
    void CarregaSelic();

    TImpostoMGR* FDaoCadImp = nullptr;
    int FPerApuImp = paMensal;
    int FCodigoIndiceSelic = -1;   // -1: not resolved yet
    bool FSelicCarregada = false;
    std::map<int, int64_t> FSelic;   // yyyymm -> value in units of 10^-8
};

class TImpostosEmitidosPadraoMGR {
public:
    // The next order of the guides of that company, tax, quota, reference and period code, leaving
    // out the guides of prChavesSubstituidas (replaced in the same transaction).
    static int GetNovaOrdem(int prCodEmp, int prCodImp, int prQuota, int prRef, int prCodPeriodo,
                            const std::vector<int>& prChavesSubstituidas = {});
    // A new guide key (generator GEN_TDARFPADRAO_CHAVE).
    static int GetNovaChaveDarf(int prCodEmp);
};

class TProtocoloAutomatico {
public:
    // Kinds of documents protocolled automatically (bits; 4 the guides of the tax register).
    static int& TiposProtocolo();
    static bool ProtocolaImpostos() { return (TiposProtocolo() & 4) != 0; }
    // The statements that record the protocol of a guide.
    static std::vector<std::string> getProtocolarImposto(int prCodEmp, int prRef, int prCodSis, int prChaveDarf,
                                                         TDateTime prDataHora);
};

}  // namespace ondrel
