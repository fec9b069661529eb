/*
 * Runs an export in two steps: a hook chosen by the export kind fills the event slots, then each
 * filled slot is loaded, built and validated in order. The messages of every event are copied into
 * one shared list, and events that produced something go to Gravar. The hooks and Gravar are empty
 * here, so a descendant has to supply them.
 */
#include "esocial/uExportaDadosIniciais.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

bool wpGeraArquivoeSocial = false;

// The list keeps ownership; the returned pointer stays valid until Clear, also while further items
// are added.
TObjIncSpedSocial* TInconsistenciaSpedSocial::Add(TTipoIncSpedSocial prTipo, const std::string& prDescricao) {
    auto o = std::make_unique<TObjIncSpedSocial>();
    o->FTipo = prTipo;
    o->FDescricao = prDescricao;
    FItens.push_back(std::move(o));
    return FItens.back().get();
}

void TInconsistenciaSpedSocial::AddDoEvento(TESocial& prEvento) {
    if (!prEvento.FObjInconsistencias) return;
    for (const auto& item : *prEvento.FObjInconsistencias) {
        TObjIncSpedSocial* o = Add(item.Tipo == tiErro ? tissErro : tissAviso, item.Mensagem);
        o->FtipoRegistro = int(prEvento.FTipoRegistro);
        for (const auto& chave : item.Chaves) {
            // Splits at the first ": ", so "Empresa: 1" gives description "Empresa" and value "1";
            // a key without it gets an empty value, which keeps both lists equal in length.
            const auto p = chave.find(": ");
            o->FDescricaoValues.push_back(p == std::string::npos ? chave : chave.substr(0, p));
            o->FValues.push_back(p == std::string::npos ? std::string() : chave.substr(p + 2));
        }
    }
}

TExportaDadosIniciais::TExportaDadosIniciais(TComponent* AOwner, TTipoExportacaoSped prTipoArquivo)
    : TComponent(AOwner), FObjInconsistencia(new TInconsistenciaSpedSocial(this)), FTipoExp(prTipoArquivo) {}

void TExportaDadosIniciais::CriaObjetos() {}
void TExportaDadosIniciais::CriaObjMensal() {}
void TExportaDadosIniciais::CriaObjCadColab() {}

bool TExportaDadosIniciais::VerificaAdmissao() { return FS2200 != nullptr || FS2100 != nullptr; }

void TExportaDadosIniciais::ExportaDadosIniciais() {
    switch (FTipoExp) {
        case tesDadosIniciais: CriaObjetos(); break;
        case tesDadosMensais: CriaObjMensal(); break;
        case tesCadastroColaborador: CriaObjCadColab(); break;
    }
    ExportaDados();
}

std::vector<TESocial*> TExportaDadosIniciais::Eventos() const {
    std::vector<TESocial*> r;
    for (TESocial* e : {FS1000, FS1005, FS1010, FS1020, FS1030, FS1040, FS1050, FS1060, FS1070, FS1080, FS2100, FS2200,
                        FS2220, FS2240, FS2300, FS2600, FS2900})
        if (e) r.push_back(e);
    return r;
}

void TExportaDadosIniciais::ExportaDados() {
    FObjInconsistencia->Clear();
    for (TESocial* e : Eventos()) {
        if (FComponentTela) e->FComponentTela = FComponentTela;
        e->CarregarDados();
        // An event whose FMirto is false after loading is neither built nor recorded, but its
        // messages still reach the list.
        if (!e->FMirto) {
            FObjInconsistencia->AddDoEvento(*e);
            continue;
        }
        e->GeraArquivo();
        e->ValidarTodosOsRegistros();
        FObjInconsistencia->AddDoEvento(*e);
        // Validation errors do not hold an event back here; an empty result does.
        if (!e->GetEventos().empty()) Gravar(e);
    }
}

void TExportaDadosIniciais::Gravar(TESocial*) {}

}  // namespace ondrel
