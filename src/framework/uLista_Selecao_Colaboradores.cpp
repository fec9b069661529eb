/*
 * Holds a checkable list filled from a query, with items found by the number in their caption.
 * SetDAOCons has to run before CarregaSelecao, which can mark only items already in the list.
 */
#include "framework/uLista_Selecao_Colaboradores.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uSalvaSelecao.h"

namespace ondrel {

void TfrLista_Selecao_Colaboradores::SetDAOCons(TSQLMGR& prConsulta) {
    FItems.clear();
    TClientDataSet* ds = prConsulta.GetInstanceFactory();
    for (prConsulta.First(); !prConsulta.Eof(); prConsulta.Next()) {
        TItem item;
        // Columns are taken by position: the select must give the code first and the name second.
        item.Caption = ds->FieldCount() > 0 ? ds->Fields(0).AsString() : std::string();
        item.Nome = ds->FieldCount() > 1 ? ds->Fields(1).AsString() : std::string();
        FItems.push_back(item);
    }
}

bool TfrLista_Selecao_Colaboradores::Marca(int prCodigo, bool prMarcado) {
    bool achou = false;
    for (TItem& i : FItems) {
        int c = 0;
        // Compared as numbers after trimming, so " 12 " matches 12 and a caption that is no number
        // is skipped. The loop goes on after a match, so repeated codes are all set.
        if (TryStrToInt(Trim(i.Caption), c) && c == prCodigo) {
            i.Checked = prMarcado;
            achou = true;
        }
    }
    return achou;
}

std::vector<std::string> TfrLista_Selecao_Colaboradores::Marcados() const {
    std::vector<std::string> r;
    for (const TItem& i : FItems)
        if (i.Checked) r.push_back(i.Caption);
    return r;
}

void TfrLista_Selecao_Colaboradores::CarregaSelecao(int prTag) {
    if (!FSalva) return;
    TStringList lista;
    TStrings* p = &lista;
    FSalva->SelectSelecoes(this, prTag, p);
    for (int i = 0; i < lista.Count(); ++i) {
        int c = 0;
        // Marca's result is ignored: a saved code absent from the list is passed over.
        if (TryStrToInt(Trim(lista[i]), c)) Marca(c);
    }
}

std::function<void(TfrLista_Selecao_Colaboradores&)>& TfrLista_Selecao_Colaboradores::OnTurno() {
    // One hook shared by all instances, created on the first call.
    static std::function<void(TfrLista_Selecao_Colaboradores&)> f;
    return f;
}

bool& TfrLista_Selecao_Colaboradores::RodandoTestes() {
    static bool b = false;
    return b;
}

}  // namespace ondrel
