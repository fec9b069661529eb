/*
 * Reads the worker-class catalogue and decides by group number whether a class suits a kind of
 * person. Queries open on the manager's own dataset, so a new one, the group tests' included,
 * replaces the result before it. SelectClasse keeps its text in FLastSQL to skip a repeated query;
 * the other methods go through Abre, which forgets that text.
 */
#include "people/uClasseDBMGR.h"

#include <initializer_list>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel {

namespace {
// The outer join keeps classes whose collection code is missing from TCODREC, with a null
// BDDESCREC.
const char* const kConsulta =
    "select X.BDCODCLA, X.BDDESCCLA, X.BDCODREC, Y.BDDESCREC from KRH_BASE_TCLASSE X left outer join TCODREC Y "
    "on (X.BDCODREC = Y.BDCODREC)";

std::string ConsultaPorGrupo(const std::string& prFiltroGrupo) {
    std::string sql = kConsulta;
    sql += " where ";
    sql += prFiltroGrupo;
    sql += " order by X.";
    sql += "BDCODCLA";
    return sql;
}

bool Contem(int prGrupo, std::initializer_list<int> prGrupos) {
    for (int g : prGrupos)
        if (g == prGrupo) return true;
    return false;
}
}  // namespace

bool TClasseMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    FLastSQL.clear();
    return true;
}

void TClasseMGR::SelectClasse(int prClasse) {
    std::string sql = "select BDDESCCLA, BDGRUPOCLA from KRH_BASE_TCLASSE where BDCODCLA = " + IntToStr(prClasse);
    TClientDataSet* ds = GetInstanceFactory();
    // An equal text is not enough, the dataset must still be open too. First then puts the caller
    // back on the row, as after a fresh query.
    if (ds && ds->Active() && sql == FLastSQL) {
        First();
        return;
    }
    CommandText(sql, 0);
    FLastSQL = sql;
}

void TClasseMGR::Abre(const std::string& prSQL) {
    // Another text replaces the open result: the next SelectClasse must query again.
    FLastSQL.clear();
    CommandText(prSQL, 0);
}

void TClasseMGR::SelectCodigoClasse(TClasseFunc prGrupoClasse) {
    Abre("select * from KRH_BASE_TCLASSE where BDGRUPOCLA = " + IntToStr(int(prGrupoClasse)));
}

void TClasseMGR::Select_DeclaracaoRendimentos() {
    Abre("select X.BDCODCLA, CR.BDDESCREC from KRH_BASE_TCLASSE X left outer join TCODREC CR on (CR.BDCODREC = "
         "X.BDCODREC)");
}

void TClasseMGR::getConsultaClasse() {
    std::string sql = kConsulta;
    sql += " order by BDCODCLA";
    Abre(sql);
}

void TClasseMGR::getConsultaClasse_Colaboradores() {
    Abre(ConsultaPorGrupo(GetFiltroGrupoClasse_Colaborador()));
}

void TClasseMGR::getConsultaClasse_Contribuintes() {
    Abre(ConsultaPorGrupo(GetFiltroGrupoClasse_Contribuinte()));
}

void TClasseMGR::getConsultaClasse_Terceiros() {
    Abre(ConsultaPorGrupo(GetFiltroGrupoClasse_Terceiro()));
}

int TClasseMGR::GrupoDaClasse(int prClasse) {
    Abre("select * from KRH_BASE_TCLASSE where BDCODCLA = " + IntToStr(prClasse));
    // 0 is in none of the lists below, so a code without a row is refused by all three tests.
    return IsEmpty() ? 0 : GetGRUPOCLA();
}

bool TClasseMGR::getClasseColaboradores(int prClasse) {
    // The lists overlap: group 11 passes all three tests, 2 passes as employee and contributor, 3
    // as contributor and third party, and 6 passes none.
    bool ok = Contem(GrupoDaClasse(prClasse), {1, 2, 4, 5, 7, 8, 9, 10, 11});
    if (!ok) DlgInfOk("Esta classe não pertence aos colaboradores.");
    return ok;
}

bool TClasseMGR::getClasseContribuintes(int prClasse, bool prExibirMsg) {
    bool ok = Contem(GrupoDaClasse(prClasse), {2, 3, 11, 12});
    if (!ok && prExibirMsg) DlgInfOk("Esta classe não pertence aos contribuintes.");
    return ok;
}

bool TClasseMGR::getClasseTerceiros(int prClasse) {
    bool ok = Contem(GrupoDaClasse(prClasse), {3, 11});
    if (!ok) DlgInfOk("Esta classe não pertence aos autônomos/terceiros.");
    return ok;
}

}  // namespace ondrel
