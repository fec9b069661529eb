#pragma once
// What the system knows about a worker independently of any one table: which class groups count
// as employee, contributor, intern or non-resident foreigner, and the class-group condition that
// the database's selectable procedures take as a parameter. Class operations only.
#include <cstdint>
#include <string>

#include "framework/Classes.h"
#include "framework/TypInfo.h"

namespace ondrel {

// Kind of person a class-group condition selects.
#define PEOPLE_LIST_TTipoColFiltroClasse(X) X(tcfcColaborador) X(tcfcContribuinte) X(tcfcTodos) X(tcfcEstagiario)
ONDREL_ENUM_NAMES(TTipoColFiltroClasse, uint8_t, PEOPLE_LIST_TTipoColFiltroClasse)

class TColaborador : public TObject {
public:
    std::string ClassName() const override { return "TColaborador"; }

    // Class groups (ordinals of TClasseFunc as stored in BDGRUPOCLA).
    static bool IsColaborador(int prClasse);       // 1, 4, 5, 7, 8, 9, 10, 11
    static bool IsContribuinte(int prClasse);      // 2, 3, 6, 11, 12
    static bool IsEstagiario(int prClasse);        // 5
    static bool IsEstrangeiroNRes(int prClasse);   // 11

    // The class-group condition of a kind of person, as a quoted SQL text literal (empty for
    // tcfcTodos). Callers upper-case it and qualify BDGRUPOCLA with their own alias.
    static std::string SQLConsulta(TTipoColFiltroClasse prTipo);
};

}  // namespace ondrel
