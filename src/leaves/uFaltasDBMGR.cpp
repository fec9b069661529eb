/*
 * Turns company, employee and month numbers into SQL on KRH_EMP_TFALTAS and checks a row before it
 * is stored. Selections and deletions share one filter builder, in which 0 means no filter, so the
 * delete has to refuse an empty filter itself. An import first loads the stored marks through
 * SetDAOFaltasExistentes into a second manager, which keeps them apart from this manager's own
 * rows. The check reads the current row and adds its messages to the caller's list.
 */
#include "leaves/uFaltasDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {

// A zero drops its condition: (1, 0, 202403) gives " where BDCODEMP = 1 and BDREFFAL = 202403",
// and three zeros give an empty text, which selects the whole table.
std::string Where(int prCodEmp, int prCodCol, int prRef) {
    std::string w;
    auto add = [&](const std::string& c) { w += (w.empty() ? " where " : " and ") + c; };
    if (prCodEmp != 0) add("BDCODEMP = " + IntToStr(prCodEmp));
    if (prCodCol != 0) add("BDCODCOL = " + IntToStr(prCodCol));
    if (prRef != 0) add("BDREFFAL = " + IntToStr(prRef));
    return w;
}

}  // namespace

bool TFaltasMGR::Inicializa() {
    TFaltas::Inicializa();
    FDAOFaltasExistentes = nullptr;
    return true;
}

// The three key columns are also the only ones written, so a second call for the same month leaves
// one identical row.
void TFaltasMGR::UpdateOrInsert(int prCodEmp, int prCodCol, int prRef) {
    CommandText("update or insert into KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (" + IntToStr(prCodEmp) +
                    ", " + IntToStr(prCodCol) + ", " + IntToStr(prRef) + ") matching (" +
                    "BDCODEMP, BDCODCOL, BDREFFAL" + ")",
                1);
}

void TFaltasMGR::InsertFaltaRef(int prCodEmp, int prCodCol, int prRef) {
    CommandText("insert into KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (" + IntToStr(prCodEmp) + ", " +
                    IntToStr(prCodCol) + ", " + IntToStr(prRef) + ")",
                1);
}

void TFaltasMGR::SelectFaltasRef(int prCodEmp, int prCodCol, int prRef) {
    CommandText("select BDCODEMP, BDCODCOL, BDREFFAL from KRH_EMP_TFALTAS" + Where(prCodEmp, prCodCol, prRef), 0);
}

// Replaces the rows this manager holds with the result. With zeros the question widens: (1, 0, 0)
// asks whether company 1 has any mark.
bool TFaltasMGR::ExisteReferencia(int prCodEmp, int prCodCol, int prRef) {
    SelectFaltasRef(prCodEmp, prCodCol, prRef);
    return !IsEmpty();
}

void TFaltasMGR::DeletePorReferencia(int prCodEmp, int prCodCol, int prRef) {
    const std::string w = Where(prCodEmp, prCodCol, prRef);
    // Without this stop, three zeros would send a delete with no where clause and empty the table.
    if (w.empty())
        throw Exception(
            "Exclusão das competências de faltas recusada: informe a empresa, o colaborador ou a competência a "
            "excluir.");
    CommandText("delete from KRH_EMP_TFALTAS " + w, 1);
}

void TFaltasMGR::PrepareGravacao() { CommandText("select * from KRH_EMP_TFALTAS where BDCODEMP is null", 0); }

std::string TFaltasMGR::GetSqlFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere) {
    std::string w;
    if (!prCODEMP.IsNullOrEmpty()) w = "bdCODEMP = " + IntToStr(prCODEMP.AsInteger());
    const std::string extra = Trim(prWhere);
    if (!extra.empty()) w += (w.empty() ? "" : " and ") + extra;
    return "Select BDCODEMP, BDCODCOL, BDREFFAL from KRH_EMP_TFALTAS" + (w.empty() ? std::string() : " where " + w) +
           " order by bdCODEMP,bdCODCOL,bdREFFAL ";
}

// The second manager is created on the first call only; later calls reuse it and replace its rows.
void TFaltasMGR::SetDAOFaltasExistentes(const Variant& prCODEMP, const std::string& prWhere) {
    if (!FDAOFaltasExistentes) FDAOFaltasExistentes = CreateMgr(Owner(), false, false);
    FDAOFaltasExistentes->CommandText(GetSqlFaltasExistentes(prCODEMP, prWhere), 0);
}

std::vector<std::string> TFaltasMGR::GetArrayCategoryInconsistencia() {
    TFaltas::GetArrayCategoryInconsistencia();
    // The month is stored as year * 100 + month: 202403 gives 202403 % 100 = 3 and 202403 / 100 =
    // 2024, shown as "03/2024".
    const int ref = GetREFFAL();
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL()),
            "Competência: " + FormatFloat("00", ref % 100) + "/" + FormatFloat("0000", ref / 100)};
}

void TFaltasMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TFaltas::GetInconsistenciaRegistroDAO(prLista);
    if (!prLista) return;
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    if (wEmp == 0)
        v.Erro("Código da empresa não informado!");
    else if (!v.Existe("select * from TEMPRESAS where BDCODEMP = " + IntToStr(wEmp)))
        v.Erro("Empresa informada não existe na base de dados!");

    // An imported row may come without an employee: code 0 then gives no message and no lookup. In
    // the other post modes 0 is an error and any other code is looked up within the company.
    const bool wIntegracao = GetTypePost() == tpIntegracao;
    if (!wIntegracao && wCol == 0) {
        v.Erro("Código do colaborador não informado!");
    } else if (!wIntegracao || wCol > 0) {
        if (!v.Existe("select * from KRH_EMP_TCOLCON where (BDCODEMP = " + IntToStr(wEmp) + ") and (BDCODCOL = " +
                      IntToStr(wCol) + ")"))
            v.Erro("Colaborador informado não existe na base de dados!");
    }
}

TFaltasMGR_Conv* TFaltasMGR_Conv::CreateMgr2(TComponent* prOwner, bool prCad, bool prIntegracao) {
    return familia_rh::CriaMgr<TFaltasMGR_Conv>(prOwner, familia_rh::ModuloEmpresa(prCad), kDataSet, kTabela,
                                                prIntegracao ? tpIntegracao : tpTable);
}

}  // namespace ondrel
