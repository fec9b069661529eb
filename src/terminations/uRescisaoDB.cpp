/*
 * Maps one set of termination accessors onto the final table, the preview table or the object
 * alone, as GetTipoRescisao decides. The typed Le and Grava helpers keep values in FGuardados
 * under the unsuffixed name and go through Coluna to reach the field; on a complementary record
 * they stop at the kept value. ColunaFinal serves the lawsuit fields, whose emptiness is judged on
 * a final termination alone.
 */
#include "terminations/uRescisaoDB.h"

#include "calc/uCalculoPadraoDBMGR.h"
#include "framework/SysUtils.h"

namespace ondrel {

// The key accessors never ask the kind and so work without an override; the other accessors here
// reach this method.
TTipoRescisaoCalculo TRescisao::GetTipoRescisao() { throw EAbstractError("Abstract error: GetTipoRescisao"); }

// On a preview BDDATARESCISAO becomes BDDATARESCISAOPREV. A complementary record would get the
// unsuffixed name, so callers rule that kind out first.
std::string TRescisao::Coluna(const std::string& prBase) {
    return GetTipoRescisao() == trcPrevia ? prBase + "PREV" : prBase;
}

// ---------------------------------------------------------------- keys

int TRescisao::GetCODEMP() {
    TField& f = FN("BDCODEMP");
    // A null key reads as 0, so the result does not tell a missing key from a stored 0.
    return Guarda("BDCODEMP").Int = f.IsNull() ? 0 : f.AsInteger();
}
void TRescisao::SetCODEMP(int prValor) {
    Guarda("BDCODEMP").Int = prValor;
    FN("BDCODEMP").SetAsInteger(prValor);
}
int TRescisao::GetCODCOL() {
    TField& f = FN("BDCODCOL");
    return Guarda("BDCODCOL").Int = f.IsNull() ? 0 : f.AsInteger();
}
void TRescisao::SetCODCOL(int prValor) {
    Guarda("BDCODCOL").Int = prValor;
    FN("BDCODCOL").SetAsInteger(prValor);
}
int TRescisao::GetCODPRES() {
    TField& f = FN("BDCODPRES");
    return Guarda("BDCODPRES").Int = f.IsNull() ? 0 : f.AsInteger();
}
void TRescisao::SetCODPRES(int prValor) {
    Guarda("BDCODPRES").Int = prValor;
    FN("BDCODPRES").SetAsInteger(prValor);
}

// ---------------------------------------------------------------- column access by kind

TDateTime TRescisao::LeData(const char* prBase) {
    // Guarda creates the entry on first use, so a complementary read of a date that was not set
    // gives a default TDateTime. The reference stays valid because std::map does not move its
    // elements.
    TGuardado& g = Guarda(prBase);
    if (Complementar()) return g.Data;
    TField& f = FN(Coluna(prBase));
    return g.Data = f.IsNull() ? TDateTime() : f.AsDateTime();
}
void TRescisao::GravaData(const char* prBase, TDateTime prValor) {
    // Kept first and for every kind, since on a complementary record this is the only copy LeData
    // can return.
    Guarda(prBase).Data = prValor;
    if (!Complementar()) FN(Coluna(prBase)).SetAsDateTime(prValor);
}
int TRescisao::LeInt(const char* prBase) {
    TGuardado& g = Guarda(prBase);
    if (Complementar()) return g.Int;
    TField& f = FN(Coluna(prBase));
    return g.Int = f.IsNull() ? 0 : f.AsInteger();
}
void TRescisao::GravaInt(const char* prBase, int prValor) {
    Guarda(prBase).Int = prValor;
    if (!Complementar()) FN(Coluna(prBase)).SetAsInteger(prValor);
}
double TRescisao::LeFloat(const char* prBase) {
    TGuardado& g = Guarda(prBase);
    if (Complementar()) return g.Float;
    TField& f = FN(Coluna(prBase));
    return g.Float = f.IsNull() ? 0 : f.AsFloat();
}
void TRescisao::GravaFloat(const char* prBase, double prValor) {
    Guarda(prBase).Float = prValor;
    if (!Complementar()) FN(Coluna(prBase)).SetAsFloat(prValor);
}
std::string TRescisao::LeTexto(const char* prBase) {
    TGuardado& g = Guarda(prBase);
    if (Complementar()) return g.Texto;
    TField& f = FN(Coluna(prBase));
    return g.Texto = f.IsNull() ? std::string() : f.AsString();
}
void TRescisao::GravaTexto(const char* prBase, const std::string& prValor) {
    Guarda(prBase).Texto = prValor;
    if (!Complementar()) FN(Coluna(prBase)).SetAsString(prValor);
}
bool TRescisao::LeBool(const char* prBase) {
    if (Complementar()) return false;
    // Case and surrounding blanks do not matter: " true " counts as true, while null, an empty
    // text or "T" is false.
    return UpperCase(Trim(LeTexto(prBase))) == "TRUE";
}
// The short circuit answers for a complementary record without looking up a column.
bool TRescisao::Nulo(const char* prBase) { return Complementar() || FN(Coluna(prBase)).IsNull(); }

TField* TRescisao::ColunaFinal(const char* prBase) {
    // Callers must test the pointer before using it: null means a preview or a complementary
    // record, which the IsEmpty methods report as empty.
    return GetTipoRescisao() == trcNormal ? &FN(prBase) : nullptr;
}

// ---------------------------------------------------------------- deviations

bool TRescisao::IsEmpty_NOVADATARESCISAO() {
    TField* f = ColunaFinal("BDNOVADATARESCISAO");
    // A date whose value is 0 counts as empty just like a null one. The order of the tests
    // matters, as each guards the next.
    return !f || f->IsNull() || f->AsDateTime().Val == 0;
}
bool TRescisao::IsEmpty_NOVAPROJECAOAVISO() {
    TField* f = ColunaFinal("BDNOVAPROJECAOAVISO");
    return !f || f->IsNull() || f->AsDateTime().Val == 0;
}

void TRescisao::SetNOVOCODPRES(int prValor) {
    if (prValor >= 1) {
        GravaInt("BDNOVOCODPRES", prValor);
        return;
    }
    // With 0 or a negative setting the kept value becomes 0 and the column null, so
    // IsEmpty_NOVOCODPRES then answers true on a final termination.
    Guarda("BDNOVOCODPRES").Int = 0;
    if (!Complementar()) FN(Coluna("BDNOVOCODPRES")).Clear();
}
bool TRescisao::IsEmpty_NOVOCODPRES() {
    TField* f = ColunaFinal("BDNOVOCODPRES");
    return !f || f->IsNull();
}

int TRescisao::GetORIGEMVALFGTS() {
    if (!Complementar()) return LeInt("BDORIGEMVALFGTS");
    // Unlike LeInt, a complementary read drops the kept value: after SetORIGEMVALFGTS(2) this
    // returns 0 and the 2 is gone.
    Descarta("BDORIGEMVALFGTS");
    return 0;
}

// The trip through Currency does the rounding, so 10.12346 is kept and written as 10.1235.
void TRescisao::SetSALDOFGTS(double prValor) { GravaFloat("BDSALDOFGTS", Currency(prValor).ToDouble()); }

Currency TRescisao::GetBASEMULTAFGTS() {
    if (Complementar()) {
        Descarta("BDBASEMULTAFGTS");
        return Currency();
    }
    TField& f = FN(Coluna("BDBASEMULTAFGTS"));
    // Amounts of type Currency are kept in Moeda, apart from Float, so LeFloat and GravaFloat
    // cannot stand in for this pair.
    return Guarda("BDBASEMULTAFGTS").Moeda = f.IsNull() ? Currency() : f.AsCurrency();
}
void TRescisao::SetBASEMULTAFGTS(Currency prValor) {
    Guarda("BDBASEMULTAFGTS").Moeda = prValor;
    if (!Complementar()) FN(Coluna("BDBASEMULTAFGTS")).SetAsCurrency(prValor);
}

double TRescisao::GetPERTRCTRESC() {
    if (!Complementar()) return LeFloat("BDPERTRCTRESC");
    Descarta("BDPERTRCTRESC");
    return 0;
}
double TRescisao::GetPERFGTSRESC() {
    if (!Complementar()) return LeFloat("BDPERFGTSRESC");
    Descarta("BDPERFGTSRESC");
    return 0;
}
double TRescisao::GetVALFGTSRESC() {
    if (!Complementar()) return LeFloat("BDVALFGTSRESC");
    Descarta("BDVALFGTSRESC");
    return 0;
}

void TRescisao::SetNUMEROPROCESSORT(const std::string& prValor) {
    Guarda("BDNUMEROPROCESSORT").Texto = prValor;
    if (GetTipoRescisao() == trcNormal) FN("BDNUMEROPROCESSORT").SetAsString(prValor);
}
bool TRescisao::IsEmpty_NUMEROPROCESSORT() {
    TField* f = ColunaFinal("BDNUMEROPROCESSORT");
    if (!f || f->IsNull()) return true;
    std::string s = f->AsString();
    // Separators are removed before the trim, so "-. ." is reduced to a blank and counts as empty,
    // while "0-1.2" leaves "012" and does not.
    s = StringReplace(s, "-", "", rfReplaceAll);
    s = StringReplace(s, ".", "", rfReplaceAll);
    return Trim(s).empty();
}

bool TRescisao::GetINFOPROCESSOGERADONART() {
    if (!Complementar()) return LeBool("BDINFOPROCESSOGERADONART");
    Descarta("BDINFOPROCESSOGERADONART");
    return false;
}
bool TRescisao::IsEmpty_INFOPROCESSOGERADONART() {
    TField* f = ColunaFinal("BDINFOPROCESSOGERADONART");
    return !f || f->IsNull();
}

bool TRescisao::GetAUTOCALC() {
    // The kind is tested before the lookup because BDAUTOCALC is read for a preview only, and
    // under its plain name. That is why LeBool, which would add the PREV suffix, is not used.
    if (GetTipoRescisao() != trcPrevia) return false;
    TField& f = FN("BDAUTOCALC");
    return !f.IsNull() && UpperCase(Trim(f.AsString())) == "TRUE";
}

}  // namespace ondrel
