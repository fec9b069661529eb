#pragma once
// The edition's initial-data exporter: its loaders in the slots of the employer, the first
// registrations and the registration changes, and after each event one registry row and one file
// row per event generated (company, a new key, movement type, status, competence month), both in
// one transaction. The export's validation list becomes the system's inconsistency list, each
// message with what the screen needs to open the record.
#include <cstdint>
#include <string>
#include <vector>

#include "esocial/uExportaDadosIniciais.h"

namespace ondrel {

class TInconsistencias_QEV;

// Keys of the generated eSocial records (the application server's methods): a generator of the
// database, so that keys never repeat whoever asks.
class TRHMetodosClient {
public:
    TRHMetodosClient() = default;
    // The first of prQuantidade new keys for the company's records.
    int64_t GetChaveArqESocial(int prCodEmp, int prQuantidade);
};

// What the correction screen needs to open the record of a message.
class TObjAbrirTelaeSocial : public TComponent {
public:
    explicit TObjAbrirTelaeSocial(TComponent* AOwner) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TObjAbrirTelaeSocial"; }
    std::vector<std::string> wValues;
    std::vector<std::string> wCampos;   // "description: value", one per value
    int wTipo = 0;
};

class TExportaDadosIniciaisMirto : public TExportaDadosIniciais {
public:
    TExportaDadosIniciaisMirto(TComponent* AOwner, TTipoExportacaoSped prTipoArquivo);
    std::string ClassName() const override { return "TExportaDadosIniciaisMirto"; }

    void CriaObjetos() override;
    void CriaObjCadColab() override;
    void Gravar(TESocial* prEvento) override;
    // Copies the validation list into prInconsistencias (cleared first): errors as errors,
    // warnings as notes.
    void CarregaInconsistencias(TInconsistencias_QEV* prInconsistencias);

    // The registry status of an event from its validation list: 2 with an error, 5 with warnings
    // only, 1 otherwise.
    static int GetStatus(int prErros, int prAvisos);
};

}  // namespace ondrel
