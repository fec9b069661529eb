#pragma once
// The list of problems a process collects (errors, warnings, notes) and shows at its end.
#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

enum TTipoInconsistencia { tiErro, tiAtencao, tiInformativo };
enum TCategoriaInconsistencia { ciNenhum };

struct TInconsistenciaItem {
    TTipoInconsistencia Tipo = tiErro;
    std::string Mensagem;
    std::vector<std::string> Chaves;     // key labels, e.g. "Empresa: 1", "Colaborador: 5"
    bool Flag = true;
    TObject* Objeto = nullptr;
    TCategoriaInconsistencia Categoria = ciNenhum;
    std::string JSON;
    std::string TextoExtra;
};

class TInconsistencias_QEV : public TComponent {
public:
    explicit TInconsistencias_QEV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TInconsistencias_QEV"; }

    void Add_Erro(const std::string& prMensagem, const std::vector<std::string>& prChaves = {},
                  bool prFlag = true, TObject* prObjeto = nullptr,
                  TCategoriaInconsistencia prCategoria = ciNenhum, const std::string& prJSON = "",
                  const std::string& prTextoExtra = "");
    void Add_Atencao(const std::string& prMensagem, const std::vector<std::string>& prChaves = {},
                     bool prFlag = true, TObject* prObjeto = nullptr,
                     TCategoriaInconsistencia prCategoria = ciNenhum, const std::string& prJSON = "",
                     const std::string& prTextoExtra = "");
    void Add_Informativo(const std::string& prMensagem, const std::vector<std::string>& prChaves = {},
                         bool prFlag = true, TObject* prObjeto = nullptr,
                         TCategoriaInconsistencia prCategoria = ciNenhum, const std::string& prJSON = "",
                         const std::string& prTextoExtra = "");

    int CountErros() const { return FErros; }
    int CountAtencao() const { return FAtencoes; }
    int CountInformativo() const { return FInformativos; }
    int Count() const { return int(FItens.size()); }
    bool IsEmpty() const { return FItens.empty(); }
    const TInconsistenciaItem& Item(int i) const { return FItens.at(size_t(i)); }
    const std::vector<TInconsistenciaItem>& Itens() const { return FItens; }
    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }
    void Clear();

    // At most n entries are kept (0: no limit); later ones are counted but dropped.
    void SetLimiteQuantidadeInconsistencias(int n) { FLimite = n; }
    int GetLimiteQuantidadeInconsistencias() const { return FLimite; }

    // Shows the list through the host's handler; true when something was shown.
    bool Execute(const std::string& prTitulo = "");

private:
    void Add(TTipoInconsistencia t, const std::string& m, const std::vector<std::string>& k, bool f,
             TObject* o, TCategoriaInconsistencia c, const std::string& j, const std::string& x);
    std::vector<TInconsistenciaItem> FItens;
    int FErros = 0, FAtencoes = 0, FInformativos = 0, FLimite = 0;
};

// The host shows inconsistency lists through this handler (nothing is shown when none is set).
using TInconsistenciasHandler = std::function<void(const TInconsistencias_QEV&, const std::string&)>;
void SetInconsistenciasHandler(TInconsistenciasHandler h);

}  // namespace ondrel
