/*
 * Creates the managers of a claim entry and of its three dependent tables, and builds the select
 * that finds a record by its keys. The four CreateMgr go through CriaGerente, so they share the
 * choice of data module and differ in dataset and table. The dependants and the links share
 * SQLDaEntrada; the other two selects are written out because their keys have another shape.
 */
#include "framework/uKRH_EMP_TRECLAMATORIAMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// A change of data module names here reaches all four managers at once.
template <class TMgr>
TMgr* CriaGerente(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela) {
    return TDAOFactory::Create<TMgr>(prOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", prDataSet,
                                     prTabela, dtFireBird, tpTable, std::string());
}

// One row hanging from the company's entry prChave: prColuna = prCodigo.
std::string SQLDaEntrada(const char* prTabela, const char* prColuna, int prCodEmp, int prChave, int prCodigo) {
    // For the table KRH_EMP_TRECLAMATORIA_DEP, column BDCODDEP, company 3, entry 12 and code 2 the
    // condition is "BDCODEMP = 3 and BDCHAVE = 12 and BDCODDEP = 2". Table and column names go in
    // as given, so callers pass literals.
    return std::string("select * from ") + prTabela + " where BDCODEMP = " + IntToStr(prCodEmp) +
           " and BDCHAVE = " + IntToStr(prChave) + " and " + prColuna + " = " + IntToStr(prCodigo);
}

}  // namespace

TKRH_EMP_TRECLAMATORIAMGR* TKRH_EMP_TRECLAMATORIAMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaGerente<TKRH_EMP_TRECLAMATORIAMGR>(prOwner, prCad, "tbReclamatoria", "KRH_EMP_TRECLAMATORIA");
}

void TKRH_EMP_TRECLAMATORIAMGR::Select_Edit(int prCodEmp, int prChave) {
    // Here prChave 0 is an ordinary value that looks for BDCHAVE = 0, unlike in the VICCAT select
    // below.
    CommandText("select * from KRH_EMP_TRECLAMATORIA where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCHAVE = " + IntToStr(prChave),
                0);
}

TKRH_EMP_TRECLAMATORIA_DEPMGR* TKRH_EMP_TRECLAMATORIA_DEPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaGerente<TKRH_EMP_TRECLAMATORIA_DEPMGR>(prOwner, prCad, "tbReclamatoriaDep", "KRH_EMP_TRECLAMATORIA_DEP");
}

void TKRH_EMP_TRECLAMATORIA_DEPMGR::Select_Edit(int prCodEmp, int prChave, int prCodDep) {
    CommandText(SQLDaEntrada("KRH_EMP_TRECLAMATORIA_DEP", "BDCODDEP", prCodEmp, prChave, prCodDep), 0);
}

TKRH_EMP_TRECLAMATORIA_VINCMGR* TKRH_EMP_TRECLAMATORIA_VINCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaGerente<TKRH_EMP_TRECLAMATORIA_VINCMGR>(prOwner, prCad, "tbReclamatoriaVinc",
                                                       "KRH_EMP_TRECLAMATORIA_VINC");
}

void TKRH_EMP_TRECLAMATORIA_VINCMGR::Select_Edit(int prCodEmp, int prChave, int prCodVinc) {
    CommandText(SQLDaEntrada("KRH_EMP_TRECLAMATORIA_VINC", "BDCODVINC", prCodEmp, prChave, prCodVinc), 0);
}

TKRH_EMP_TRECLAMATORIA_VICCATMGR* TKRH_EMP_TRECLAMATORIA_VICCATMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaGerente<TKRH_EMP_TRECLAMATORIA_VICCATMGR>(prOwner, prCad, "tbReclamatoriaVicCat",
                                                         "KRH_EMP_TRECLAMATORIA_VICCAT");
}

void TKRH_EMP_TRECLAMATORIA_VICCATMGR::Select_Edit(int prCodEmp, int prChave, int prCodCat, int prCodVinc) {
    // With prChave 0 the BDCHAVE condition drops out: company 3, category 7 and link 5 give
    // "BDCODEMP = 3 and BDCODCAT = 7 and BDCODVINC = 5", which can match rows of several entries.
    CommandText("select * from KRH_EMP_TRECLAMATORIA_VICCAT where BDCODEMP = " + IntToStr(prCodEmp) +
                    (prChave != 0 ? " and BDCHAVE = " + IntToStr(prChave) : std::string()) +
                    " and BDCODCAT = " + IntToStr(prCodCat) + " and BDCODVINC = " + IntToStr(prCodVinc),
                0);
}

}  // namespace ondrel
