/*
 * Reads and writes the worker's columns of an open result as plain C++ types. Each accessor pairs
 * one column name with one cache member and hands both to a small private helper, which asks
 * Coluna for the column and converts the value. Nothing is opened here, so a selector has to run
 * first, and the accessors that make sense afterwards depend on the columns it returned.
 */
#pragma once
// Record of an autonomous worker, a third party of the suite's register (TTERCEIRO, keyed by
// BDCODTER). The accessors read and write the columns of whatever the manager's last selector
// opened: the worker's HR view KRH_BASE_TTERC carries them all under these names.
#include <string>

#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

// After a narrow selector few accessors have a column behind them: TTercMGR::SelectNomTer selects
// bdNOMTER alone, so GetNOMTER fits its result and GetCODTER does not.
class TTerc : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;

    int GetCODTER() const { return Int(FCODTER, "BDCODTER"); }
    void SetCODTER(int prCODTER) { SetInt(FCODTER, "BDCODTER", prCODTER); }
    int GetCODCID() const { return Int(FCODCID, "BDCODCID"); }
    void SetCODCID(int prCODCID) { SetInt(FCODCID, "BDCODCID", prCODCID); }
    int GetCODCIDNASCTER() const { return Int(FCODCIDNASCTER, "BDCODCIDNASCTER"); }
    void SetCODCIDNASCTER(int prCODCIDNASCTER) { SetInt(FCODCIDNASCTER, "BDCODCIDNASCTER", prCODCIDNASCTER); }
    // The text given to the helper must be the name the result carries, which may be an alias:
    // TTERCEIRO_REF calls this column BDNOMETER, and the F9 search renames it to BDNOMTER.
    std::string GetNOMTER() const { return Str(FNOMTER, "BDNOMTER"); }
    void SetNOMTER(const std::string& prNOMTER) { SetStr(FNOMTER, "BDNOMTER", prNOMTER); }
    std::string GetLOGRTER() const { return Str(FLOGRTER, "BDLOGRTER"); }
    void SetLOGRTER(const std::string& prLOGRTER) { SetStr(FLOGRTER, "BDLOGRTER", prLOGRTER); }
    std::string GetENDTER() const { return Str(FENDTER, "BDENDTER"); }
    void SetENDTER(const std::string& prENDTER) { SetStr(FENDTER, "BDENDTER", prENDTER); }
    std::string GetNUMTER() const { return Str(FNUMTER, "BDNUMTER"); }
    void SetNUMTER(const std::string& prNUMTER) { SetStr(FNUMTER, "BDNUMTER", prNUMTER); }
    std::string GetCOMPLTER() const { return Str(FCOMPLTER, "BDCOMPLTER"); }
    void SetCOMPLTER(const std::string& prCOMPLTER) { SetStr(FCOMPLTER, "BDCOMPLTER", prCOMPLTER); }
    std::string GetBAITER() const { return Str(FBAITER, "BDBAITER"); }
    void SetBAITER(const std::string& prBAITER) { SetStr(FBAITER, "BDBAITER", prBAITER); }
    std::string GetCEPTER() const { return Str(FCEPTER, "BDCEPTER"); }
    void SetCEPTER(const std::string& prCEPTER) { SetStr(FCEPTER, "BDCEPTER", prCEPTER); }
    int GetDDDTER() const { return Int(FDDDTER, "BDDDDTER"); }
    void SetDDDTER(int prDDDTER) { SetInt(FDDDTER, "BDDDDTER", prDDDTER); }
    std::string GetFONETER() const { return Str(FFONETER, "BDFONETER"); }
    void SetFONETER(const std::string& prFONETER) { SetStr(FFONETER, "BDFONETER", prFONETER); }
    std::string GetCELTER() const { return Str(FCELTER, "BDCELTER"); }
    void SetCELTER(const std::string& prCELTER) { SetStr(FCELTER, "BDCELTER", prCELTER); }
    std::string GetEMAILTER() const { return Str(FEMAILTER, "BDEMAILTER"); }
    void SetEMAILTER(const std::string& prEMAILTER) { SetStr(FEMAILTER, "BDEMAILTER", prEMAILTER); }
    int GetSEXOTER() const { return Int(FSEXOTER, "BDSEXOTER"); }
    void SetSEXOTER(int prSEXOTER) { SetInt(FSEXOTER, "BDSEXOTER", prSEXOTER); }
    TDateTime GetDATANASCTER() const { return Data(FDATANASCTER, "BDDATANASCTER"); }
    void SetDATANASCTER(TDateTime prDATANASCTER) { SetData(FDATANASCTER, "BDDATANASCTER", prDATANASCTER); }
    TDateTime GetDATACADTER() const { return Data(FDATACADTER, "BDDATACADTER"); }
    void SetDATACADTER(TDateTime prDATACADTER) { SetData(FDATACADTER, "BDDATACADTER", prDATACADTER); }

private:
    // The cast yields an int, so a column read through here must keep its values within the range
    // of int.
    int Int(TColunaCache& c, const char* n) const { return static_cast<int>(Coluna(c, n).AsInteger()); }
    void SetInt(TColunaCache& c, const char* n, int v) { Coluna(c, n).SetAsInteger(v); }
    std::string Str(TColunaCache& c, const char* n) const { return Coluna(c, n).AsString(); }
    void SetStr(TColunaCache& c, const char* n, const std::string& v) { Coluna(c, n).SetAsString(v); }
    TDateTime Data(TColunaCache& c, const char* n) const { return Coluna(c, n).AsDateTime(); }
    void SetData(TColunaCache& c, const char* n, TDateTime v) { Coluna(c, n).SetAsDateTime(v); }

    // Mutable because the const getters pass them to Coluna through a non-const reference. Each
    // one belongs to a single column name; a new accessor needs its own, since sharing a cache
    // between two names could bring back the other name's column.
    mutable TColunaCache FCODTER, FCODCID, FCODCIDNASCTER, FNOMTER, FLOGRTER, FENDTER, FNUMTER, FCOMPLTER,
        FBAITER, FCEPTER, FDDDTER, FFONETER, FCELTER, FEMAILTER, FSEXOTER, FDATANASCTER, FDATACADTER;
};

}  // namespace ondrel
