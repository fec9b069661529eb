/*
 * Reads the warnings kept by the view VW_FOLHA_DUAS_FORMAS and shows them. One builder writes the
 * statement for both readers, so columns and order are the same in either. One reader takes the
 * selected rows as they come; the other narrows them to the months present in a dataset, first in
 * SQL by company and month range, then row by row against the exact keys. The dialog takes the
 * list that either returns.
 */
#include "core/uAvisoFolhaDuasFormas.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

std::string SqlMesesEmDuasFormas(const std::string& prCondicao) {
    return "select BDTIPOFOLHA, BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDAVISO from VW_FOLHA_DUAS_FORMAS" +
           (prCondicao.empty() ? std::string() : " where " + prCondicao) +
           " order by BDTIPOFOLHA, BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC";
}

std::vector<std::string> MesesEmDuasFormas(const std::string& prCondicao) {
    std::vector<std::string> avisos;
    TSQLMGRDoPool q;
    q->CommandText(SqlMesesEmDuasFormas(prCondicao), 0);
    for (q->First(); !q->Eof(); q->Next()) avisos.push_back(q->FieldByName("BDAVISO").AsString());
    return avisos;
}

std::vector<std::string> MesesEmDuasFormasDe(TClientDataSet& prDados, const std::string& prCampoEmp,
                                             const std::string& prCampoCol, const std::string& prCampoRef,
                                             const std::string& prCondicao) {
    std::set<std::tuple<int, int, int>> meses;
    std::set<int> empresas;
    int refMin = 0, refMax = 0;
    TField &fEmp = prDados.FieldByName(prCampoEmp), &fCol = prDados.FieldByName(prCampoCol),
           &fRef = prDados.FieldByName(prCampoRef);
    for (prDados.First(); !prDados.Eof(); prDados.Next()) {
        const int ref = fRef.AsInteger();
        if (ref <= 0) continue;
        meses.insert({fEmp.AsInteger(), fCol.AsInteger(), ref});
        empresas.insert(fEmp.AsInteger());
        // 0 means no month seen yet, which works because months of 0 or less were skipped above.
        refMin = refMin ? std::min(refMin, ref) : ref;
        refMax = std::max(refMax, ref);
    }
    prDados.First();
    std::vector<std::string> avisos;
    if (meses.empty()) return avisos;
    // The condition only narrows: months 202301 and 202303 also bring 202302, and the exact keys
    // in meses drop it below.
    std::string cond = "BDCODEMP in (";
    for (int e : empresas) cond += (e == *empresas.begin() ? "" : ", ") + IntToStr(e);
    cond += ") and BDREFFN between " + IntToStr(refMin) + " and " + IntToStr(refMax);
    // The parentheses keep an "or" inside prCondicao from undoing the company and month limits.
    if (!prCondicao.empty()) cond += " and (" + prCondicao + ")";
    TSQLMGRDoPool q;
    q->CommandText(SqlMesesEmDuasFormas(cond), 0);
    for (q->First(); !q->Eof(); q->Next())
        if (meses.count({q->FieldByName("BDCODEMP").AsInteger(), q->FieldByName("BDCODCOL").AsInteger(),
                         q->FieldByName("BDREFFN").AsInteger()}))
            avisos.push_back(q->FieldByName("BDAVISO").AsString());
    return avisos;
}

void AvisaMesesEmDuasFormas(const std::vector<std::string>& prAvisos) {
    if (prAvisos.empty()) return;
    constexpr size_t kMostrados = 20;
    std::string texto;
    for (size_t i = 0; i < prAvisos.size() && i < kMostrados; ++i) texto += (i ? "\n" : "") + prAvisos[i];
    if (prAvisos.size() > kMostrados)
        texto += "\nE mais " + IntToStr(int64_t(prAvisos.size() - kMostrados)) +
                 " meses gravados nas duas formas, que toda abertura do banco de dados lista.";
    DlgWarOk(texto);
}

}  // namespace ondrel
