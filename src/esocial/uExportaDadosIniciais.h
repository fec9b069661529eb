#pragma once
// The initial-data exporter: one event object per eSocial event in its slot, each loaded from the
// screen's selection, built, validated against its schema and then handed to Gravar, with every
// message of the events gathered in one validation list. Slots left empty are skipped. The
// edition's exporter puts its loaders in the slots and records what each event generated.
#include <map>
#include <string>
#include <vector>

#include "esocial/uSpedSocial.h"
#include "framework/Classes.h"

namespace ondrel {

class TInconsistencias_QEV;

// Whether the eSocial files are generated (the framework's global switch).
extern bool wpGeraArquivoeSocial;

enum TTipoExportacaoSped { tesDadosIniciais, tesDadosMensais, tesCadastroColaborador };
// Send status of a generated event (the registry's status codes are positions from 1).
enum TStatusEnvioESocial { tse_Aguardando, tse_Inconsistencias, tse_Enviado, tse_Protocolado, tse_Aguardando_Avisos };
// Kind of a validation item.
enum TTipoIncSpedSocial { tissErro, tissAviso };

// One message of the export's validation list: its text, its kind, the record kind of the event
// and the values that locate the record (e.g. "Empresa" → "1") with their descriptions.
class TObjIncSpedSocial : public TObject {
public:
    std::string ClassName() const override { return "TObjIncSpedSocial"; }
    std::string FDescricao;
    TTipoIncSpedSocial FTipo = tissErro;
    int FtipoRegistro = 0;
    std::vector<std::string> FValues;
    std::vector<std::string> FDescricaoValues;
};

class TInconsistenciaSpedSocial : public TComponent {
public:
    explicit TInconsistenciaSpedSocial(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TInconsistenciaSpedSocial"; }
    int GetCount() const { return int(FItens.size()); }
    TObjIncSpedSocial* GetObjInc(int i) const { return FItens.at(size_t(i)).get(); }
    TObjIncSpedSocial* Add(TTipoIncSpedSocial prTipo, const std::string& prDescricao);
    // The messages of an event's list: errors as errors, warnings and notes as warnings; each
    // key label "Nome: valor" becomes a value with its description.
    void AddDoEvento(TESocial& prEvento);
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TObjIncSpedSocial>> FItens;
};

class TExportaDadosIniciais : public TComponent {
public:
    TExportaDadosIniciais(TComponent* AOwner, TTipoExportacaoSped prTipoArquivo);
    std::string ClassName() const override { return "TExportaDadosIniciais"; }

    // One slot per event; empty slots are skipped.
    TESocial *FS1000 = nullptr, *FS1005 = nullptr, *FS1010 = nullptr, *FS1020 = nullptr, *FS1030 = nullptr,
             *FS1040 = nullptr, *FS1050 = nullptr, *FS1060 = nullptr, *FS1070 = nullptr, *FS1080 = nullptr,
             *FS2100 = nullptr, *FS2200 = nullptr, *FS2220 = nullptr, *FS2240 = nullptr, *FS2300 = nullptr,
             *FS2600 = nullptr, *FS2900 = nullptr;
    TInconsistenciaSpedSocial* FObjInconsistencia;
    TTipoExportacaoSped FTipoExp;
    // The screen's selection handed to every event (a TComponentesTela).
    TComponent* FComponentTela = nullptr;

    // --- virtual operations, in slot order
    virtual void CriaObjetos();
    virtual void CriaObjMensal();
    virtual void CriaObjCadColab();
    // Whether the admission events of the registration export have something to send.
    virtual bool VerificaAdmissao();
    // Creates the objects of the export's kind and exports them.
    virtual void ExportaDadosIniciais();
    // Loads, builds and validates each event of the slots in order, gathers its messages and
    // calls Gravar.
    virtual void ExportaDados();
    // Called for each event built; the base keeps nothing.
    virtual void Gravar(TESocial* prEvento);

    // The slots in the order the events go out (table events first, then the registrations).
    std::vector<TESocial*> Eventos() const;
};

}  // namespace ondrel
