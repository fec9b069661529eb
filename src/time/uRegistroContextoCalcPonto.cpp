// Time and attendance hands the calculation context (a layer below) its manager of the
// employees' weekday schedules, at load time.
#include <unordered_map>

#include "calc/uContextoCalcRegistro.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "time/uQHDiasDBMGR.h"

namespace ondrel {
namespace {

// " where " and the given conditions in parentheses, joined by " and " (the empty ones left out).
std::string WhereRegistroPonto(const std::vector<std::string>& prCondicoes) {
    std::string w;
    for (const std::string& c : prCondicoes)
        if (!Trim(c).empty()) w += (w.empty() ? " where (" : " and (") + c + ")";
    return w;
}

// Whether a column holds whole numbers, as the link table gives its codes.
bool InteiroRegistroPonto(TClientDataSet& prDados, int prColuna) {
    if (prColuna < 0) return false;
    const TFieldType t = prDados.Fields(prColuna).DataType();
    return t == ftSmallint || t == ftInteger || t == ftLargeint;
}

// The rows of the links in force in the competence, taken from the weekday schedule rows of the
// whole link history (same columns, same conditions): the link in force is, for each employee, the
// latest whose month is not after the competence, as the view of the links in force chooses it.
// The two differ in one column: the rotation code, which the history takes from the rotation
// type and the view from the link; they agree unless a link names a rotation type that does not
// exist, which one small statement rules out.
bool QHDiasDoHistoricoPonto(TDAOFactory* prDestino, TDAOFactory* prHistorico, const std::string& prEmp,
                            const std::string& prCol, int prRef) {
    if (!prDestino || !prHistorico || !prHistorico->Active()) return false;
    TClientDataSet& h = *prHistorico->GetInstanceFactory();
    const int cEmp = h.FieldIndex("BDCODEMP"), cCol = h.FieldIndex("BDCODCOL"), cData = h.FieldIndex("BDDATACOL");
    if (!InteiroRegistroPonto(h, cEmp) || !InteiroRegistroPonto(h, cCol) || cData < 0 ||
        h.Fields(cData).DataType() != ftDate || h.FieldIndex("BDCODREVEZAMENTO") < 0)
        return false;
    {
        TSQLMGRDoPool q;
        q->CommandText("select first 1 V.BDCODEMP from (select BDCODEMP, BDCODREVEZAMENTO from KRH_EMP_TCOL_VINCDIA" +
                           WhereRegistroPonto({prEmp, prCol}) +
                           ") V where V.BDCODREVEZAMENTO is not null and not exists (select R.BDCODREVEZAMENTO from "
                           "KRH_CAD_TIPOREVEZAMENTO R where R.BDCODREVEZAMENTO = V.BDCODREVEZAMENTO)",
                       0);
        if (!q->IsEmpty()) return false;
    }
    // The start of each employee's link in force.
    auto chave = [](int64_t e, int64_t c) { return (uint64_t(uint32_t(e)) << 32) | uint32_t(c); };
    std::unordered_map<uint64_t, double> emVigor;
    for (int r = 0; r < h.PhysicalRowCount(); ++r) {
        if (h.RowDeleted(r)) continue;
        const TFieldValue* v = h.RowCells(r);
        if (v[cEmp].Null || v[cCol].Null || v[cData].Null) continue;
        int y, m, d;
        DecodeDate(TDateTime(v[cData].D), y, m, d);
        if (y * 100 + m > prRef) continue;
        auto [it, novo] = emVigor.try_emplace(chave(v[cEmp].I, v[cCol].I), v[cData].D);
        if (!novo && v[cData].D > it->second) it->second = v[cData].D;
    }
    // Opened as the statement of the links in force would be, with its rows: those of the history,
    // shared with it rather than copied (neither is written while the month is calculated).
    prDestino->AbreComLinhas(TQHDiasMGR::GetSQLCalculo(prEmp, prCol, -1, false), [&](TClientDataSet& d) {
        d.ShareRows(h, [&](const TFieldValue* v) {
            if (v[cEmp].Null || v[cCol].Null || v[cData].Null) return false;
            auto it = emVigor.find(chave(v[cEmp].I, v[cCol].I));
            return it != emVigor.end() && it->second == v[cData].D;
        });
    });
    return true;
}

const bool kRegistrado = [] {
    TRegistroContextoCalc& r = RegistroContextoCalc();
    r.CriaQHDias = [](TComponent* o) -> TDAOFactory* { return TQHDiasMGR::CreateMgrFirst0(o, false); };
    r.SelectQHDias = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef, int prDiaSemana) {
        static_cast<TQHDiasMGR*>(m)->Select_Calculo(e, c, prDiaSemana, prRef);
    };
    r.SelectQHDiasHN = [](TDAOFactory* m, const std::string& e, const std::string& c, int prRef, int prDiaSemana) {
        static_cast<TQHDiasMGR*>(m)->Select_CalculoHN(e, c, prDiaSemana, prRef);
    };
    r.QHDiasDoHistorico = QHDiasDoHistoricoPonto;
    return true;
}();

}  // namespace
}  // namespace ondrel
