#pragma once
// The pay-item record over JSON rows: the catalogue's getters read from a TJSONDataSetQEV, so
// rules written against the pay-item record run over JSON data too. It shares its class name with
// the database record (payitems/uVerbasDB.h) and lives in the namespace of its own unit.
#include <string>

#include "framework/uJSONDataSetQEV.h"

namespace ondrel::uVerbasDBJS {

class TVerbas : public TJSONDataSetQEV {
public:
    using TJSONDataSetQEV::TJSONDataSetQEV;
    std::string ClassName() const override { return "TVerbas"; }

    // Integers and texts are also kept in a field of their own as read.
    int GetCODVER();
    int GetORDEMVER();
    int GetSITVER();
    int GetTIPOVER();
    std::string GetAPEVER();
    std::string GetDESCVER();
    std::string GetDESCREDVER();
    std::string GetCLAVER();

    // The "TRUE"/"FALSE" columns: as text, and as Boolean (_Bool).
#define ONDREL_VERBASJS_BOOL(X)                                                                           \
    std::string Get##X() {                                                                                \
        F##X = FN("BD" #X).AsString();                                                                    \
        return F##X;                                                                                      \
    }                                                                                                     \
    bool Get##X##_Bool() { return FN("BD" #X).AsBoolean(); }
    ONDREL_VERBASJS_BOOL(INATIVAVER)
    ONDREL_VERBASJS_BOOL(READONLY)
    ONDREL_VERBASJS_BOOL(SITACITRAB15VER)
    ONDREL_VERBASJS_BOOL(SITACITRABVER)
    ONDREL_VERBASJS_BOOL(SITAPOINVVER)
    ONDREL_VERBASJS_BOOL(SITDOE15VER)
    ONDREL_VERBASJS_BOOL(SITDOETRABVER)
    ONDREL_VERBASJS_BOOL(SITDOEVER)
    ONDREL_VERBASJS_BOOL(SITLICVENCVER)
    ONDREL_VERBASJS_BOOL(SITMATEMPVER)
    ONDREL_VERBASJS_BOOL(SITMATVER)
    ONDREL_VERBASJS_BOOL(SITMILITARVER)
    ONDREL_VERBASJS_BOOL(SITOUTRASVER)
    ONDREL_VERBASJS_BOOL(SITSINDICALVER)
#undef ONDREL_VERBASJS_BOOL

private:
    int FCODVER = 0, FORDEMVER = 0, FSITVER = 0, FTIPOVER = 0;
    std::string FAPEVER, FDESCVER, FDESCREDVER, FCLAVER;
    std::string FINATIVAVER, FREADONLY, FSITACITRAB15VER, FSITACITRABVER, FSITAPOINVVER, FSITDOE15VER,
        FSITDOETRABVER, FSITDOEVER, FSITLICVENCVER, FSITMATEMPVER, FSITMATVER, FSITMILITARVER, FSITOUTRASVER,
        FSITSINDICALVER;
};

}  // namespace ondrel::uVerbasDBJS
