/*
 * Creates employee contract managers, numbers new contracts and builds or runs the lookups around
 * them. The factories pass through one helper that sets the register kind, and Inicializa resets
 * state shared by the other methods. The class functions that answer a question query through a
 * temporary manager held by a unique_ptr, which is freed even when the query raises.
 * GetUltimoCodigo and TemCPFCadastrado open their SQL on the manager itself and so replace its
 * current result. The existing-contracts lookup is a second manager, kept in a field and freed by
 * the destructor.
 */
#include "contract/uRH_COLCONDBMGR.h"

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"

namespace ondrel {

// ------------------------------------------------------------------ factories and lifecycle

TRH_COLCONMGR* TRH_COLCONMGR::ComTipoCadColCon(TRH_COLCONMGR* prMgr) {
    // Under tcColCon GetSQLSetinhas answers an empty text, so a register screen must choose
    // employees or contributors through SetTipoCadCol before it navigates.
    prMgr->FTipoCadCol = tcColCon;
    return prMgr;
}

TRH_COLCONMGR* TRH_COLCONMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    return ComTipoCadColCon(TMgrFamiliaRH::CreateMgr(prOwner, prCad, prIntegracao));
}

TRH_COLCONMGR* TRH_COLCONMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return ComTipoCadColCon(TMgrFamiliaRH::CreateMgrFirst0(prOwner, prCad));
}

TRH_COLCONMGR* TRH_COLCONMGR::CreateMgrCons(TComponent* prOwner) {
    return ComTipoCadColCon(CriaNoDataSet(prOwner, false, "tbColCon_Cons", tpTable));
}

// Differs from CreateMgrCons only in the dataset name, as do the Max and Medias factories; despite
// the name, the false selects the query module.
TRH_COLCONMGR* TRH_COLCONMGR::CreateMgrEdit(TComponent* prOwner) {
    return ComTipoCadColCon(CriaNoDataSet(prOwner, false, "tbColCon_RH_Cons", tpTable));
}

TRH_COLCONMGR* TRH_COLCONMGR::CreateMgrMax(TComponent* prOwner) {
    return ComTipoCadColCon(CriaNoDataSet(prOwner, false, "tbColCon_RH_Max", tpTable));
}

TRH_COLCONMGR* TRH_COLCONMGR::CreateMgrMedias(TComponent* prOwner) {
    return ComTipoCadColCon(CriaNoDataSet(prOwner, false, "tbColCon_Medias", tpTable));
}

TRH_COLCONMGR::~TRH_COLCONMGR() {
    // Frees whatever manager the field holds, including one stored through
    // SetFDAOColConExistentes, so a caller must not free that one as well. The field is cleared
    // before the delete so that it never points to a freed object.
    if (FDAOColConExistentes) {
        TRH_COLCONMGR* aux = FDAOColConExistentes;
        FDAOColConExistentes = nullptr;
        delete aux;
    }
    if (FClientDataSet) {
        TClientDataSet* cds = FClientDataSet;
        FClientDataSet = nullptr;
        delete cds;
    }
    // A report caller keeps reading the last result after the manager is gone: the rows are
    // handed to the owner as a plain dataset of the same name (the manager itself still leaves
    // the owner's list). Without an owner (the owner is being destroyed) there is nobody to read
    // them.
    if (FChamadoRelatorio && Owner()) {
        TClientDataSet* src = GetInstanceFactory();
        if (src && src->Active()) {
            // A pending edit or insert is dropped first, so that the copy holds no half-entered
            // row.
            if (src->State() == dsEdit || src->State() == dsInsert) src->Cancel();
            // The copy belongs to the owner, which frees it; this is what lets it outlive the
            // manager.
            auto* copia = new TClientDataSet(Owner());
            copia->CopyFrom(*src);
            copia->Name = DataSetName();
        }
    }
}

bool TRH_COLCONMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    FImpKalvo = false;
    // References cleared without freeing: each object has its owner.
    FClientDataSet = nullptr;
    FDAOColConExistentes = nullptr;
    FAddVerbasImportacao = false;
    FEmpresaAnt = 0;
    return true;
}

// ------------------------------------------------------------------ hooks

std::string TRH_COLCONMGR::GetSQLSetinhas(TNavegationType prTipo, const std::string& prCmdSetas,
                                          const std::string& prOrderBy, const std::string& prWhere) {
    std::string cond = "where ";
    const std::string marca = "WHERE ";
    // The search runs on an uppercase copy, but the text is cut from the original, so quoted
    // values keep their case. For contributors, "... where BDCODEMP = 3" becomes "where BDCODEMP =
    // 3 and BDCONTRCOL = 1"; without a WHERE only the kind condition remains.
    size_t p = UpperCase(prCmdSetas).find(marca);
    if (p != std::string::npos) cond += prCmdSetas.substr(p + marca.size()) + " and ";
    if (FTipoCadCol == tcColaborador)
        cond += "BDCONTRCOL = 0 ";
    else if (FTipoCadCol == tcContribuinte)
        cond += "BDCONTRCOL = 1 ";
    else
        return "";
    // The "and" is added here, so prWhere must come without a leading one.
    if (!prWhere.empty()) cond += "and " + prWhere;
    return "select first 2 * from " + FTableNamePhysicist + " " + cond + " order by " + UpperCase(Trim(prOrderBy));
}

std::unique_ptr<TStringList> TRH_COLCONMGR::GetPKEspecial() {
    auto lista = std::make_unique<TStringList>();
    if (FImpKalvo) {
        lista->Add("BDCODEMP");
        lista->Add("bdordemimp");
        return lista;
    }
    // The columns are read from the table's own definition, so this key follows a change of the
    // primary key.
    for (const auto& col : Connection().TableInfo(FTableNamePhysicist).PrimaryKey) lista->Add(col);
    return lista;
}

// ------------------------------------------------------------------ code scheme

int TRH_COLCONMGR::GetNovoCodigoCol(TComponent* prOwner, int prCodEmpDest, int prCodColCon) {
    std::unique_ptr<TRH_COLCONMGR> mgr(CreateMgr(prOwner, false, false));
    bool contribuinte = prCodColCon == 1;
    // The kinds are told apart by code range, not by the contract flag. Only the highest code
    // counts, so gaps left below it are not reused; coalesce turns an empty range into 0.
    mgr->CommandText("select coalesce(max(BDCODCOL), 0) BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " +
                             IntToStr(prCodEmpDest) +
                             (contribuinte ? " and BDCODCOL >= 900000 " : " and BDCODCOL < 900000 "),
                         0);
    int maximo = mgr->FieldByName("BDCODCOL").AsInteger();
    // The first contributor gets 900000 itself; with 900004 as the highest code the next is
    // 900005.
    if (contribuinte && maximo == 0) return PrimeiroCodigoContribuinte;
    // The employees' range ends below the contributors' first code: a code past it would collide
    // with the contributors' numbering.
    if (!contribuinte && maximo + 1 >= PrimeiroCodigoContribuinte)
        throw Exception("Não há mais códigos livres para colaboradores na empresa " + IntToStr(prCodEmpDest) +
                        ": os códigos de colaboradores vão de 1 a 899999.");
    // A company without employees gives 0 + 1 = 1. A highest employee code of 899998 still gives
    // 899999, while 899999 has already raised above.
    return maximo + 1;
}

int TRH_COLCONMGR::GetUltimoCodigo(int prEmp) {
    // Selects by the contract flag, unlike GetNovoCodigoCol, and a null flag counts as an
    // employee.
    CommandText("select MAX(BDCODCOL) BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) +
                    " and COALESCE(BDCONTRCOL,0) = 0",
                0);
    return FieldByName("BDCODCOL").AsInteger();
}

// ------------------------------------------------------------------ existence tests

bool TRH_COLCONMGR::EhContribuinte(TComponent* prOwner, int prCodEmp, int prCodCol) {
    std::unique_ptr<TSQLMGR> sql(TSQLMGR::CreateMgr(prOwner));
    // A missing contract and one whose flag is null both answer false.
    sql->CommandText("select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prCodEmp) +
                             " and BDCODCOL = " + IntToStr(prCodCol) + " and BDCONTRCOL = 1",
                         0);
    return !sql->IsEmpty();
}

bool TRH_COLCONMGR::fExisteColaborador(TComponent* prOwner, int prEmp, int prCol) {
    std::unique_ptr<TRH_COLCONMGR> mgr(CreateMgr(prOwner, false, false));
    // The contract flag is not tested, so a contributor's code answers true as well.
    mgr->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prEmp) +
                             " and BDCODCOL = " + IntToStr(prCol),
                         0);
    return !mgr->IsEmpty();
}

bool TRH_COLCONMGR::TemCPFCadastrado(int prCodEmp, int prCodCol, int prReferencia, const std::string& prCPF) {
    CommandText("select * from SP_TEMCPFCADASTRADO(" + IntToStr(prCodEmp) + ", " + IntToStr(prCodCol) + ", " +
                    IntToStr(prReferencia) + ", " + QuotedStr(prCPF) + ")",
                0);
    // The answer is only whether the procedure returned a row; its columns are not read.
    return !IsEmpty();
}

// ------------------------------------------------------------------ building blocks

std::string TRH_COLCONMGR::fSQLLeftJoinDependentes(const std::string& prRef, const std::string& prJoinEmpresas,
                                                   const std::string& prWhereColAux,
                                                   const std::string& prCondTipoCol, const std::string& prApelido) {
    // These subselects turn the dates into yyyymm numbers, so that they compare directly with
    // prRef.
    const std::string mesNasc = "(select bdaaaamm from aaaamm(colcon.bddatanascdpn))";
    const std::string mesEntrega = "(select bdaaaamm from aaaamm(colcon.bddataentredpn))";
    const std::string mesBaixa = "(select bdaaaamm from aaaamm(colcon.bddatabauxadpn))";
    // Counted from the month of birth (of the document delivery when the birth date is unknown)
    // until the month before the loss of the dependency.
    const std::string vigencia = " (case when colcon.bddatanascdpn is not null then " + mesNasc + " else " +
                                 mesEntrega + " end) <= " + prRef + " and " +
                                 " ((colcon.bddatabauxadpn is null) or (" + mesBaixa + " > " + prRef + ")) and ";
    const std::string origem = " from VW_KRH_EMP_TDEP_REF colcon " + prJoinEmpresas + " where " + prWhereColAux;
    const std::string grupo = " group by colcon.bdcodemp, colcon.bdcodcol";

    // Subtracting yyyymm numbers gives 100 per year, so 1400 means fourteen years: a birth in
    // 201003 counts in 202403 (1400) but not in 202404 (1401). Disabled dependents have no age
    // limit, and one without a birth date counts only when disabled.
    std::string salarioFamilia =
        " select colcon.bdcodemp, colcon.bdcodcol, count(*) DEPSF, 0 DEPIR" + origem +
        " upper(coalesce(colcon.BDSALFAMDPN, 'FALSE')) = 'TRUE' and " +
        " colcon.bdparenescodpn in (0, 4, 5, 11, 6) and colcon.bdparenescodpn <> 3 and " + vigencia +
        " ((upper(colcon.bdinvalidodpn) = 'TRUE') or ((colcon.bddatanascdpn is not null) and (" + prRef + " - " +
        mesNasc + " <= 1400))) " + grupo;

    // A BDREFIRDPN month before prRef excludes the dependent, and one at or after prRef admits it
    // at any age. When it is empty or 0, kinds 0, 4, 5 and 6 count below a difference of 2200: a
    // birth in 200203 counts in 202402 (2199) but not in 202403 (2200). Disabled dependents and
    // kinds 1, 2 and 9 skip the age test.
    std::string impostoRenda =
        " select colcon.bdcodemp, colcon.bdcodcol, 0 DEPSF, count(*) DEPIR" + origem +
        " upper(coalesce(colcon.BDDEPIRDPN, 'FALSE')) = 'TRUE' and " + " colcon.bdparenescodpn <> 3 and " +
        vigencia + " ((colcon.bdrefirdpn is null) or (colcon.bdrefirdpn = 0) or (colcon.bdrefirdpn >= " + prRef +
        ")) and " + " ((upper(colcon.bdinvalidodpn) = 'TRUE') or (colcon.bdrefirdpn >= " + prRef +
        ") or ((colcon.bddatanascdpn is not null) and (colcon.bdparenescodpn in (0,4,5,6)) and (" + prRef + " - " +
        mesNasc + " < 2200)) or (colcon.bdparenescodpn in (1, 2,9))) " + grupo;

    // Each branch fills its own count and puts 0 in the other, so max merges them into one row:
    // (2, 0) and (0, 1) become (2, 1). A contract without counted dependents stays in the result
    // with null counts.
    return " left outer join (  select bdcodemp,bdcodcol,max(DEPSF) DEPSF, max(DEPIR) DEPIR from (" + salarioFamilia +
           " union all " + impostoRenda + " ) group by bdcodemp,bdcodcol) depcol on (" + prCondTipoCol +
           " depcol.bdcodemp = " + prApelido + ".bdcodemp and depcol.bdcodcol = " + prApelido + ".bdcodcol) ";
}

std::string TRH_COLCONMGR::GetSqlColConExistentes(const Variant& prCODEMP, const std::string& prWhere) {
    std::string cond;
    // A null or empty company adds no condition; with prWhere blank too, the contracts of every
    // company are selected.
    if (!prCODEMP.IsNullOrEmpty()) cond = "COL.bdCODEMP = " + IntToStr(prCODEMP.AsInteger());
    if (!Trim(prWhere).empty()) {
        if (!cond.empty()) cond += " and ";
        cond += " " + prWhere + " ";
    }
    if (!cond.empty()) cond = " where " + cond;
    // The left join keeps contracts without an ADM row, whose BDCODCOLPONTO is then null.
    // Conditions in prWhere can use the aliases COL and ADM.
    return "Select COL.*, ADM.BDCODCOLPONTO   from KRH_EMP_TCOLCON COL  LEFT JOIN KRH_EMP_TCOL_ADM ADM ON "
           "(COL.BDCODEMP = ADM.BDCODEMP AND COL.BDCODCOL = ADM.BDCODCOL) " +
           cond + " order by bdCODEMP,bdCODCOL";
}

void TRH_COLCONMGR::SetDAOColConExistentes(const Variant& prCodEmp, const std::string& prWhere) {
    // Owned by this manager, so that it can never outlive it nor be freed twice, whatever order
    // the owner frees its components in.
    if (!FDAOColConExistentes) FDAOColConExistentes = CreateMgr(this, false, false);
    // Later calls reopen the same lookup manager, so a caller holding it from
    // GetDAOColConExistentes sees its rows replaced.
    FDAOColConExistentes->CommandText(GetSqlColConExistentes(prCodEmp, prWhere), 0);
}

// Unlike the overload with arguments, this leaves the separate lookup manager untouched and
// replaces this manager's own open result.
void TRH_COLCONMGR::SetDAOColConExistentes() { CommandText("select BDCODEMP,BDCODCOL from KRH_EMP_TCOLCON", 0); }

}  // namespace ondrel
