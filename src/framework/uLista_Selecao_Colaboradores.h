#pragma once
// The framework's selection list of a multi-selection edit, headless: the rows of a grid query
// (code and name), each checked or not by the host or a test, the saved selections offered in
// its menu, and Confirm or Cancel, which close it. The edit that opens it waits while it is
// active, turning the host's message pump (OnTurno) each time.
#include <functional>
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

class TSQLMGR;
class TSalvaSelecao;

class TfrLista_Selecao_Colaboradores : public TComponent {
public:
    // prColaboradores: the rows are employees (false for autonomous workers).
    TfrLista_Selecao_Colaboradores(TComponent* AOwner, bool prColaboradores)
        : TComponent(AOwner), FColaboradores(prColaboradores) {}
    std::string ClassName() const override { return "TfrLista_Selecao_Colaboradores"; }

    struct TItem {
        std::string Caption;   // the first column (the code as the query gives it)
        std::string Nome;      // the second column
        bool Checked = false;
    };
    struct TSelecaoSalva {
        std::string Caption;   // "bdNOMESEL"
        std::string Name;      // "mm" + the selection's code
        int Tag = 0;           // the selection's code
    };

    // The grid query: its rows become the items (every row read).
    void SetDAOCons(TSQLMGR& prConsulta);
    void SetCodEmp(int prCodEmp) { FCodEmp = prCodEmp; }
    int CodEmp() const { return FCodEmp; }
    bool Colaboradores() const { return FColaboradores; }
    bool DownloadESocial() const { return FDownload; }
    void SetDownloadESocial(bool prValor) { FDownload = prValor; }
    std::string Caption;

    std::vector<TItem>& Items() { return FItems; }
    // Checks the item whose code (as a whole number) is prCodigo; false when there is none.
    bool Marca(int prCodigo, bool prMarcado = true);
    std::vector<std::string> Marcados() const;

    // The saved selections offered, and the manager that loads and saves them (not owned).
    std::vector<TSelecaoSalva>& SelecoesSalvas() { return FSelecoes; }
    void SetSalvaSelecao(TSalvaSelecao* prMgr) { FSalva = prMgr; }
    TSalvaSelecao* SalvaSelecao() const { return FSalva; }
    // A click on a saved selection: its members are checked.
    void CarregaSelecao(int prTag);

    bool Ativo() const { return FAtivo; }
    void SetAtivo(bool prValor) { FAtivo = prValor; }
    void Confirma() { Fecha(true); }
    void Cancela() { Fecha(false); }
    // Whether the list closed with Confirm.
    bool Confirmado() const { return FConfirmado; }

    // One turn of the host's message pump while a list waits (the host or a test sets it; it
    // may check items and confirm or cancel the list). Without one the list is cancelled.
    static std::function<void(TfrLista_Selecao_Colaboradores&)>& OnTurno();
    // The framework's automated-test mode: each turn confirms when the edit has picks and
    // cancels otherwise.
    static bool& RodandoTestes();

private:
    void Fecha(bool prOk) {
        FConfirmado = prOk;
        FAtivo = false;
    }
    bool FColaboradores;
    bool FDownload = false;
    int FCodEmp = 0;
    std::vector<TItem> FItems;
    std::vector<TSelecaoSalva> FSelecoes;
    TSalvaSelecao* FSalva = nullptr;
    bool FAtivo = false;
    bool FConfirmado = false;
};

}  // namespace ondrel
