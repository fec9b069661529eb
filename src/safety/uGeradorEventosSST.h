#pragma once
// The event generators of the imported health and safety records: each builds, validates, signs
// and stores the eSocial event (S-2210, S-2220, S-2240) of the one record it is given. The eSocial
// layer registers the builders (RegistraGeradorEventoSST); without one a generator adds an error
// to its result list and builds nothing.
#include <functional>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TInconsistencias_QEV;

// What the generators of one batch share (read once per batch by the builders).
class TCacheDadosEventos : public TComponent {
public:
    explicit TCacheDadosEventos(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TCacheDadosEventos"; }
    // Events stored by the generators of this batch.
    int EventosGerados = 0;
};

enum class TEventoSST { S2210, S2220, S2240 };

class TGeradorEventoSST : public TComponent {
public:
    explicit TGeradorEventoSST(TComponent* AOwner, TEventoSST prEvento) : TComponent(AOwner), FEvento(prEvento) {}
    std::string ClassName() const override { return "TGeradorEventoSST"; }
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
    TInconsistencias_QEV* FInconformidade = nullptr;
    bool FProcessoAuditor = false;
    bool FNaoMostrarBarra = false;
    TDateTime FDataEvento;
    void SetDadosCache(TCacheDadosEventos* prCache) { FCache = prCache; }
    TCacheDadosEventos* GetDadosCache() const { return FCache; }
    TEventoSST Evento() const { return FEvento; }
    // The key of the record (report, certificate or PPP record).
    virtual int Chave() const = 0;
    // Builds, validates, signs and stores the event of the record named; problems go to the list.
    void ExecuteColCon_Terc(bool prTerceiro);

private:
    TEventoSST FEvento;
    TCacheDadosEventos* FCache = nullptr;
};

// S-2210 of a work-accident report.
class TevtCATMirto : public TGeradorEventoSST {
public:
    explicit TevtCATMirto(TComponent* AOwner = nullptr) : TGeradorEventoSST(AOwner, TEventoSST::S2210) {}
    std::string ClassName() const override { return "TevtCATMirto"; }
    int FChaveCAT = 0;
    int Chave() const override { return FChaveCAT; }
};

// S-2220 of an occupational health certificate.
class TMonitSaudTrabMirto : public TGeradorEventoSST {
public:
    explicit TMonitSaudTrabMirto(TComponent* AOwner = nullptr) : TGeradorEventoSST(AOwner, TEventoSST::S2220) {}
    std::string ClassName() const override { return "TMonitSaudTrabMirto"; }
    int FChaveASO = 0;
    int Chave() const override { return FChaveASO; }
};

// S-2240 of an environmental-condition record.
class TevtExpRiscoMirto : public TGeradorEventoSST {
public:
    explicit TevtExpRiscoMirto(TComponent* AOwner = nullptr) : TGeradorEventoSST(AOwner, TEventoSST::S2240) {}
    std::string ClassName() const override { return "TevtExpRiscoMirto"; }
    int FChavePPP = 0;
    int Chave() const override { return FChavePPP; }
};

using TConstrutorEventoSST = std::function<void(TGeradorEventoSST& prGerador)>;
// Answers the builder registered before (to put it back).
TConstrutorEventoSST RegistraGeradorEventoSST(TEventoSST prEvento, TConstrutorEventoSST prConstrutor);

// The upload of imported records to the web product (certificates, PPP records), registered by
// the web layer: prFiltroSQL is the where text of the records; nothing happens without one.
enum class TUploadSST { ASO, PPP };
using TUploadRegistroSST = std::function<void(TComponent* prOwner, const std::string& prOrigem, const std::string& prFiltroSQL)>;
void RegistraUploadSST(TUploadSST prTipo, TUploadRegistroSST prUpload);
void ExecutaUploadSST(TUploadSST prTipo, TComponent* prOwner, const std::string& prOrigem, const std::string& prFiltroSQL);

}  // namespace ondrel
