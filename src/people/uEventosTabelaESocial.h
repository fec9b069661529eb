#pragma once
// The eSocial table events that a record may have to generate (the tax allocation unit of a cost
// centre, the establishment or work of a company), as the records see them. The events themselves
// are built with the eSocial files, above the records: that layer registers how to make each one
// (Registra) when a database opens, and a record creates them through Cria. A record asked for an event
// that no layer registered raises, so that an event not generated is never taken for one that was.
#include <functional>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TInconsistencias_QEV;

// What both table events take before ExecuteTabela.
class TevtTabMirtoBase : public TComponent {
public:
    explicit TevtTabMirtoBase(TComponent* AOwner) : TComponent(AOwner) {}

    int FCodigoEmpresa = 0;
    int FCodCentroCusto = 0;
    int FCodTpcc = 0;
    TDateTime FDataEvento;
    TInconsistencias_QEV* FInconformidade = nullptr;   // not owned
    bool FAltPosteriores = false;
    bool FMostrarIncCadastro = false;

    // Generates the event (prSomenteValida: check only, write nothing).
    virtual void ExecuteTabela(bool prSomenteValida) = 0;
};

// The table event of a tax allocation unit (lotação tributária).
class TevtTabLotacaoMirto : public TevtTabMirtoBase {
public:
    using TevtTabMirtoBase::TevtTabMirtoBase;
    std::string ClassName() const override { return "TevtTabLotacaoMirto"; }

    using TFabrica = std::function<TevtTabLotacaoMirto*(TComponent* prOwner)>;
    // The layer that builds the event registers it (an empty function unregisters it).
    static void Registra(TFabrica prFabrica);
    // A new event owned by prOwner; raises when no layer registered the event.
    static TevtTabLotacaoMirto* Cria(TComponent* prOwner);
};

// The table event of an establishment or work.
class TevtTabEstabMirto : public TevtTabMirtoBase {
public:
    using TevtTabMirtoBase::TevtTabMirtoBase;
    std::string ClassName() const override { return "TevtTabEstabMirto"; }

    using TFabrica = std::function<TevtTabEstabMirto*(TComponent* prOwner)>;
    static void Registra(TFabrica prFabrica);
    static TevtTabEstabMirto* Cria(TComponent* prOwner);
};

}  // namespace ondrel
