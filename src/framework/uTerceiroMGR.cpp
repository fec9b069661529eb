/*
 * Binds managers to TTERCEIRO, answers small queries about third parties and postal codes, and
 * puts CPF and PIS numbers into their masks. The queries each borrow a manager from the pool for
 * the length of the call, while the Create functions return one bound to a data module.
 */
#include "framework/uTerceiroMGR.h"

#include "framework/FBClient.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {
std::string DigitosTerc(const std::string& s) {
    std::string r;
    for (unsigned char c : s)
        if (c >= '0' && c <= '9') r += char(c);
    return r;
}
// Only digits and the usual punctuation count as a document.
bool SoDocumentoTerc(const std::string& s) {
    for (unsigned char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '/' || c == ' ')) return false;
    return true;
}
}  // namespace

TTERCEIROMGR* TTERCEIROMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return Create<TTERCEIROMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbTerceiro", "TTERCEIRO", dtFireBird, tpTable);
}

TTERCEIROMGR* TTERCEIROMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad, const std::string& prDataModule) {
    // A module given by the caller wins over prCad, which then decides only the post mode.
    const std::string modulo = !prDataModule.empty() ? prDataModule : prCad ? "dmQEV" : "dmQEVConsulta";
    return Create<TTERCEIROMGR>(prOwner, modulo, "tbTerceiro", "TTERCEIRO", dtFireBird, prCad ? tpFirst0 : tpTable);
}

// The text is compared exactly as passed, so its punctuation must match the stored form.
int TTERCEIROMGR::getQtdeCodigoParticipante(const std::string& prDocumento) {
    TSQLMGRDoPool q;
    return q->Connection()
        .QueryValue("select count(*) from TTERCEIRO where BDCGCTER = ?", {Variant(prDocumento)})
        .AsInteger();
}

int TTERCEIROMGR::GetCodigoTerceiro() {
    TSQLMGRDoPool q;
    // On an empty table max is null, and coalesce turns that into a first code of 1.
    return q->Connection().QueryValue("select coalesce(max(BDCODTER), 0) + 1 from TTERCEIRO").AsInteger();
}

bool TSearchCEP::fRetornaCEP(const std::string& prCEP) {
    const std::string d = DigitosTerc(prCEP);
    // Without exactly eight digits the answer is false and no query runs.
    if (d.size() != 8) return false;
    TSQLMGRDoPool q;
    return !q->Connection().QueryValue("select first 1 1 from TCEP where BDCEP = ?", {Variant(d)}).IsNullOrEmpty();
}

std::string FormataCPF(const std::string& prCPF) {
    const std::string d = DigitosTerc(prCPF);
    // Both tests are needed: "123.456.789-01x" has eleven digits, but its letter keeps it
    // unmasked.
    if (d.size() != 11 || !SoDocumentoTerc(prCPF)) return Trim(prCPF);
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

std::string FormataPIS(const std::string& prPIS) {
    const std::string d = DigitosTerc(prPIS);
    if (d.size() != 11 || !SoDocumentoTerc(prPIS)) return Trim(prPIS);
    // Groups of 3, 5, 2 and 1 digits, where the CPF uses 3, 3, 3 and 2.
    return d.substr(0, 3) + "." + d.substr(3, 5) + "." + d.substr(8, 2) + "-" + d.substr(10, 1);
}

}  // namespace ondrel
