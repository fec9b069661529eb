#pragma once
// How the record and filter classes recognise the HR screen controls they are handed. The
// controls themselves live with the screens, above these classes; each implements the marker of
// what it is, so a class here can tell an RH code-search edit, an employee-contract edit or a CPF
// document edit from any other edit of the framework, and read what only those carry.
#include "core/uRHTypes.h"

namespace ondrel {

// An RH code-search edit (TEdit_Codigo_Search_RH and its descendants).
class IEdit_Codigo_Search_RH {
public:
    virtual ~IEdit_Codigo_Search_RH() = default;
    virtual TTypeCodeRH GetTipoCodigo() const = 0;
};

// An employee-contract edit (TEdit_ColCon): one employee, contributor or autonomous worker, or a
// multi-selection of them.
class IEdit_ColCon {
public:
    virtual ~IEdit_ColCon() = default;
    // The user chose "none": no employee (or autonomous worker) at all.
    virtual bool GetNenhum() const { return false; }
};

// A document edit of the HR screens (TMaskEdit_Documentos_RH), with the kind of document it
// looks up.
class IMaskEdit_Documentos_RH {
public:
    virtual ~IMaskEdit_Documentos_RH() = default;
    virtual TTypeDocumentoRH GetTipoDocumentoRH() const = 0;
};

// A calculation-type search edit (TEdit_Codigo_Search_CalcTipo), with the kind of calculation
// types its look-up lists.
class IEdit_Codigo_Search_CalcTipo {
public:
    virtual ~IEdit_Codigo_Search_CalcTipo() = default;
    virtual TTipoCalcTipo GetTipoCalcTipo() const = 0;
};

}  // namespace ondrel
