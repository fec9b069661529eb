/*
 * Loads one employee's dependents and their photos and writes them again under another company and
 * employee code. Select_Cadastro fills this manager's own dataset with the dependents and
 * FDAOImgDep with the photos; Copia then walks both, appends new rows to separate managers and
 * sends them in one transaction at the end. FTemDependentes and FDAOImgDep carry the load between
 * the two calls, and Copia clears both before it writes, so a further copy needs a new
 * Select_Cadastro.
 */
#include "people/uPesqDepDBMgr.h"

#include <exception>
#include <memory>
#include <set>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_EMP_TDEP_REFDBMGR.h"
#include "people/uRH_DEP_IMGDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TPesqDepMGR::~TPesqDepMGR() = default;

TPesqDepMGR* TPesqDepMGR::CreateMgr(TComponent* prOwner) {
    return familia_rh::CriaMgr<TPesqDepMGR>(prOwner, familia_rh::ModuloEmpresa(false), "tbDep", "KRH_EMP_TDEP",
                                            tpTable);
}

bool TPesqDepMGR::Inicializa() {
    TDependentesCol::Inicializa();
    FTemDependentes = false;
    FreeAndNil(FDAOImgDep);
    return true;
}

std::string TPesqDepMGR::GetSQLCadastro(int prCodEmp, int prCodCol) {
    // The columns come from the view alone; the inner join to KRH_EMP_TDEP adds nothing to the
    // result but drops view rows without a matching dependent in the table.
    return "select DEP_REF.* from KRH_EMP_TDEP DEP join VW_KRH_EMP_TDEP_REF DEP_REF on (DEP_REF.BDCODEMP = "
           "DEP.BDCODEMP and DEP_REF.BDCODCOL = DEP.BDCODCOL and DEP_REF.BDCODDPN = DEP.BDCODDPN) where "
           "DEP_REF.BDCODEMP = " +
           IntToStr(prCodEmp) + " and DEP_REF.BDCODCOL = " + IntToStr(prCodCol);
}

void TPesqDepMGR::Select_Cadastro(int prCodEmp, int prCodCol) {
    // The SQL text has no condition on the month, so the competence has to be set before the query
    // is opened.
    familia_rh::DefineCompetencia(this, 0);
    CommandText(GetSQLCadastro(prCodEmp, prCodCol), 0);
    FTemDependentes = !IsEmpty();
    // Photos of an earlier load go before the early return, so an employee without dependents
    // never leaves another employee's photos behind.
    FreeAndNil(FDAOImgDep);
    if (!FTemDependentes) return;
    FDAOImgDep = TRH_DEP_IMGMGR::CreateMgr(this, false);
    FDAOImgDep->CommandText("select * from KRH_EMP_TDEP_IMG where BDCODEMP = " + IntToStr(prCodEmp) +
                                " and BDCODCOL = " + IntToStr(prCodCol),
                            0);
}

void TPesqDepMGR::Copia(int prNovoCodEmp, int prNovoCodCol) {
    if (!FTemDependentes) return;
    // The load is consumed whatever happens below.
    std::unique_ptr<TRH_DEP_IMGMGR> fotos(FDAOImgDep);
    // The photos were created with this manager as owner. They are detached because the unique_ptr
    // now deletes them, and two owners would free them twice.
    if (fotos) RemoveComponent(fotos.get());
    FDAOImgDep = nullptr;
    FTemDependentes = false;

    std::unique_ptr<TKRH_EMP_TDEP_REFMGR> ref(TKRH_EMP_TDEP_REFMGR::CreateMgr(nullptr, true));
    std::unique_ptr<TDependentesColMGR> dep(TDependentesColMGR::CreateMgr(nullptr, true));
    std::unique_ptr<TRH_DEP_IMGMGR> img;
    // Opens the table's columns with no rows, as a buffer to append to.
    dep->CommandText("select first 0 * from KRH_EMP_TDEP", 0);
    ref->CheckAbreDataSetInicial();
    std::set<int> copiados;
    for (First(); !Eof(); Next()) {
        copiados.insert(GetCODDPN());
        dep->Append();
        dep->SetCODEMP(prNovoCodEmp);
        dep->SetCODCOL(prNovoCodCol);
        // The dependent keeps its number under the new employee: the row by competence and the
        // photo below are tied to it by the same number.
        dep->SetCODDPN(GetCODDPN());
        dep->SetCARTDPN(GetCARTDPN());
        dep->SetREGDPN(GetREGDPN());
        dep->SetLIVDPN(GetLIVDPN());
        dep->SetFOLDPN(GetFOLDPN());
        dep->SetREFIRDPN(GetREFIRDPN());
        dep->SetMATRICULADPN(GetMATRICULADPN());
        // A city code of 0 means none, so the field is left unset rather than written as 0.
        if (GetCODCID() != 0) dep->SetCODCID(GetCODCID());
        if (!GetDATAENTREDPN_IsNull()) dep->SetDATAENTREDPN(GetDATAENTREDPN());
        if (!GetDATABAUXADPN_IsNull()) dep->SetDATABAUXADPN(GetDATABAUXADPN());
        dep->Post();

        ref->Append();
        ref->SetCODEMP(prNovoCodEmp);
        ref->SetCODCOL(prNovoCodCol);
        ref->SetCODDPN(GetCODDPN());
        ref->SetREFDPN(WP_REFERENCIA);
        ref->SetPARENESCODPN(FieldByName("BDPARENESCODPN").AsInteger());
        ref->SetNOMEDPN(FieldByName("BDNOMEDPN").AsString());
        // The flags arrive as text: "True" or "TRUE" gives true, and anything else, an empty text
        // included, gives false.
        ref->SetCONVMEDDPN_Bool(UpperCase(FieldByName("BDCONVMEDDPN").AsString()) == "TRUE");
        ref->SetSALFAMDPN_Bool(UpperCase(FieldByName("BDSALFAMDPN").AsString()) == "TRUE");
        ref->SetDEPIRDPN_Bool(UpperCase(FieldByName("BDDEPIRDPN").AsString()) == "TRUE");
        if (!FieldByName("BDDATANASCDPN").IsNull()) ref->SetDATANASCDPN(GetDATANASCDPN());
        ref->SetCPFDPN(FieldByName("BDCPFDPN").AsString());
        ref->SetINVALIDODPN(FieldByName("BDINVALIDODPN").AsString());
        ref->Post();
    }
    if (fotos && !fotos->IsEmpty()) {
        img.reset(TRH_DEP_IMGMGR::CreateMgr(nullptr, true));
        img->CommandText("select * from KRH_EMP_TDEP_IMG where BDCODEMP is null", 0);
        for (fotos->First(); !fotos->Eof(); fotos->Next()) {
            // A photo without a picture, or of a dependent not in force (not copied), stays behind:
            // it would end up under whatever dependent the target numbers so later.
            if (fotos->FieldByName("BDFOTODEP_IMG").IsNull() || !copiados.count(fotos->GetCODDPN())) continue;
            img->Append();
            img->SetCODEMP(prNovoCodEmp);
            img->SetCODCOL(prNovoCodCol);
            img->SetCODDPN(fotos->GetCODDPN());
            img->SetFOTODEP_IMG(fotos->GetFOTODEP_IMG());
            img->Post();
        }
    }

    // The target's dependents go (their rows by competence with them, by the table's trigger) and
    // the copies come in, in one transaction of the editing module: a failure leaves the target
    // as it was.
    const std::string alvo = " where BDCODEMP = " + IntToStr(prNovoCodEmp) + " and BDCODCOL = " + IntToStr(prNovoCodCol);
    TFBConnection& conexao = dep->Connection();
    try {
        // The deletes run before the buffered rows are sent, since source and target may both
        // have, say, a dependent 1, and the trigger on this delete would otherwise take the new
        // rows by competence too.
        conexao.Execute("delete from KRH_EMP_TDEP" + alvo);
        if (img) conexao.Execute("delete from KRH_EMP_TDEP_IMG" + alvo);
        dep->GravaPendentes();
        ref->GravaPendentes();
        if (img) img->GravaPendentes();
        conexao.Commit();
    } catch (...) {
        // An undoing that fails too (the connection lost) does not take the place of the failure.
        const std::exception_ptr wErro = std::current_exception();
        try {
            conexao.Rollback();
        } catch (...) {
        }
        std::rethrow_exception(wErro);
    }
}

}  // namespace ondrel
