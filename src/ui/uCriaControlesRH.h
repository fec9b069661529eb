#pragma once
// Making the named controls of the HR base forms: a control of a class owned by the form and
// named as the form's code refers to it, a captioned label and a hinted speed button.
#include "framework/Forms.h"

namespace ondrel {

template <class T>
T* CriaControleRH(TComponent* prDono, const char* prNome) {
    auto* c = new T(prDono);
    c->Name = prNome;
    return c;
}

inline TLabel* CriaLabelRH(TComponent* prDono, const char* prNome, const char* prCaption) {
    auto* l = CriaControleRH<TLabel>(prDono, prNome);
    l->SetCaption(prCaption);
    return l;
}

inline TSpeedButton* CriaBotaoRH(TComponent* prDono, const char* prNome, const char* prHint) {
    auto* b = CriaControleRH<TSpeedButton>(prDono, prNome);
    b->SetHint(prHint);
    return b;
}

}  // namespace ondrel
