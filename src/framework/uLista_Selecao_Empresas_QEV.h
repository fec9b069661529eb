#pragma once
// The framework's company selection list: the companies a query gives (code and name), check
// marks, an indent per company, the menu of saved selections, and a non-blocking show. The host
// drives it (ShowHandler); the caller waits while it is active, handing control to the host's
// message pump.
#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

class TfrLista_Selecao_Empresas_QEV : public TComponent {
public:
    explicit TfrLista_Selecao_Empresas_QEV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TfrLista_Selecao_Empresas_QEV"; }

    struct TItem {
        int Codigo = 0;
        std::string Nome;
        bool Checked = false;
        int Indent = 0;
    };
    struct TSelecaoSalva {
        std::string Nome;      // "mm" followed by the code
        std::string Caption;
        int Tag = 0;
    };

    std::string Titulo;
    std::string SQL;
    std::vector<TItem> Itens;
    std::vector<TSelecaoSalva> Selecoes;
    bool Confirmou = false;

    // Runs the query (its first two columns: code and name) into the items.
    void Carrega();
    void Marca(int prCodigo, bool prValor = true);
    void Indenta(int prCodigo, int prIndent);
    // A saved selection's click: checks its companies.
    void SelecaoClick(int prTag);
    // Shows the list without blocking: the host's handler gets it.
    void Show();
    bool Active() const { return FActive; }
    void Fecha(bool prConfirmou) { Confirmou = prConfirmou; FActive = false; }

    static void SetShowHandler(std::function<void(TfrLista_Selecao_Empresas_QEV&)> prHandler);
    // One turn of the host's message loop (nothing without a host).
    static void SetProcessaMensagens(std::function<void()> prPump);
    static void ProcessaMensagens();

private:
    bool FActive = false;
};

}  // namespace ondrel
