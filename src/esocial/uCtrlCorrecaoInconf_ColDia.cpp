/*
 * Builds the field lists of the correction screen, where each level of the class chain first lets
 * its parent add fields and then appends its own. Call order is therefore field order, and a
 * master field has to be created before the field that depends on it.
 */
#include "esocial/uCtrlCorrecaoInconf_ColDia.h"

#include "core/uRHTypes.h"

namespace ondrel {

namespace {
// The HR screen controls' fields live above this layer: they are made by class name.
TFieldMontaCampos* CampoRHCorrecao(const char* prClasse, TComponent* prDono, const std::string& prCaption,
                                   TTypeCodeRH prTipo, TFieldMontaCampos* prMestre) {
    TComponent* c = FindClass(prClasse).Create(prDono);
    auto* f = dynamic_cast<TFieldMontaCampos_Codigo*>(c);
    // The class is resolved by name at run time, so a wrong type shows only here. The component is
    // deleted before the throw because no caller will receive it.
    if (!f) {
        delete c;
        throw EClassNotFound(std::string(prClasse) + " não é um campo de código.");
    }
    f->Configura(prCaption, int(prTipo), prMestre);
    return f;
}
}  // namespace

void TCtrlCorrecaoInconf_ColDia::BuscaListaCampos(TListaFieldMontaCampos* prLista) {
    TCtrlCorrecaoInconf_RH::BuscaListaCampos(prLista);
    auto* empresa = new TFieldMontaCampos_Codigo_Search_QEV(this, "Empresa:", tcEmpresas);
    prLista->Add(empresa);
    prLista->Add(CampoRHCorrecao("TFieldMontaCampos_Edit_ColCon", this, "Colaborador:", tcColCon, empresa));
}

void TCtrlCorrecaoInconf_S2200_56::BuscaListaCampos(TListaFieldMontaCampos* prLista) {
    TCtrlCorrecaoInconf_ColDia::BuscaListaCampos(prLista);
    auto* plano = new TFieldMontaCampos_Codigo_Search_QEV(this, "Plano de horários:", tcRHPlanoQuadro);
    prLista->Add(plano);
    prLista->Add(CampoRHCorrecao("TFieldMontaCampos_Codigo_Search_RH", this, "Quadro:", tcQuadro, plano));
}

}  // namespace ondrel
