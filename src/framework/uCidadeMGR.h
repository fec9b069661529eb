#pragma once
// The framework's city and company-by-month managers: a city with its state, and a company's data
// in force at a competence month with the company's city.
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/uObjectDAO.h"
#include "records/TCIDADE.h"
#include "records/TEMPRESAS_REF.h"

namespace ondrel {

class TCidade : public TTabela_TCIDADE {
public:
    using TTabela_TCIDADE::TTabela_TCIDADE;
};

class TCidadeMGR : public TCidade {
public:
    using TCidade::TCidade;
    std::string ClassName() const override { return "TCidadeMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbCidade"; table TCIDADE; post mode 0.
    static TCidadeMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Opens the city of the code.
    void GetConsulta(int prCidade);

    // Lookups of imported texts, each distinct text read once per manager (bound, never quoted
    // into the statement). The city's code by its name and its state's abbreviation, compared in
    // upper case; 0 when not found.
    int GetCodigoCidade(const std::string& prCidade, const std::string& prSiglaUF);
    // The state's code by its abbreviation; 0 when not found.
    int GetCodUFSigla(const std::string& prSiglaUF);

private:
    int ConsultaCodigoCidade(const std::string& prSQL, const std::vector<Variant>& prParams);
    std::unordered_map<std::string, int> FCacheCidades, FCacheUF;
};

class TTEMPRESAS_REF : public TTabela_TEMPRESAS_REF {
public:
    using TTabela_TEMPRESAS_REF::TTabela_TEMPRESAS_REF;
    // The company's city (of its address), 0 when none.
    int GetCODCID() { return FieldByName("BDCODCID").AsInteger(); }
};

class TTEMPRESAS_REFMGR : public TTEMPRESAS_REF {
public:
    using TTEMPRESAS_REF::TTEMPRESAS_REF;
    std::string ClassName() const override { return "TTEMPRESAS_REFMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbTEMPRESAS_REF"; table TEMPRESAS_REF.
    static TTEMPRESAS_REFMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The company's row in force at the competence month (the company's first one when every row
    // is later), with the company's city.
    void Select_Referencia(int prCodEmp, int prRef);
};

}  // namespace ondrel
