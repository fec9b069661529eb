#pragma once
// The screen-configuration component: the saved values of a screen's fields per company and
// screen (the company's default configuration of an integration screen), saved, loaded, deleted
// and replicated to other companies, and the locking of the configured fields while the
// configuration is applied. The screen key and the values reach SQL through the quoting helper.
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

enum TTipoScreenConfig { tscUsuario, tscExpConfPadrao };

class TScreenUserConfig : public TComponent {
public:
    explicit TScreenUserConfig(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TScreenUserConfig"; }

    TTipoScreenConfig Tipo = tscUsuario;
    int Empresa = 0;
    bool PrimeiroUso = true;
    bool PermiteControle = false;
    bool ModoReplicacao = false;
    int EmpresaReplicando = 0;
    // The screen's key (its class name without the first letter).
    std::string Tela;

    // The fields the configuration keeps (edits), and those it never keeps.
    void AdicionaItem(TEdit* prEdit) { FItens.push_back(prEdit); }
    void AdicionaItemIgnorado(TComponent* prItem) { FIgnorados.push_back(prItem); }
    const std::vector<TComponent*>& ItensIgnorados() const { return FIgnorados; }

    bool ExistConfigExport(int prEmpresa) const;
    // Saves the fields' values as Empresa's configuration (replacing the previous one).
    void saveComponentsValue();
    void loadComponentsValue();
    void deleteConfigExpPadrao();
    // Locks (true) or unlocks the configured fields.
    void controlComponentsScreen(bool prBloqueia);
    bool Bloqueado() const { return FBloqueado; }
    // Companies saved while in replication mode, in order (the source is saved outside it).
    const std::vector<std::pair<int, bool>>& Gravacoes() const { return FGravacoes; }

private:
    bool Ignorado(const TComponent* prItem) const;
    std::vector<TEdit*> FItens;
    std::vector<TComponent*> FIgnorados;
    bool FBloqueado = false;
    std::vector<std::pair<int, bool>> FGravacoes;
};

}  // namespace ondrel
