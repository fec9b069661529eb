#pragma once
#include <string>

#include "time/uPonto_FamiliaDBMGR.h"
#include "time/uQHDB.h"

namespace ondrel {

class TQHMGR : public TMgrPonto<TQHMGR, TQH> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TQHMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TQH";
    static constexpr const char* kDataSet = "tbQH";
    static constexpr TModulosPonto kModulos = TModulosPonto::RH;

    static TQHMGR* CreateMgr(TComponent* prOwner, bool prCad) { return TMgrPonto::CreateMgr(prOwner, prCad); }

    // The time tables of a plan (0: those without plan), by code.
    static std::string getConsultaQH(int prCodPQua);
};

}  // namespace ondrel
