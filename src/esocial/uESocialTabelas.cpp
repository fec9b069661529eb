// The XML bodies of the table events: S-1000, S-1005, S-1010, S-1020, S-1070. Each row of the
// main dataset is one record of the table, sent as an inclusion, a change or an exclusion
// (FTipoRegistro): the identification with its validity, then (but for an exclusion) the data.
#include <libxml/tree.h>

#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace ex = esocial_xml;

namespace {

// The validity start of a row: a date column's month, or a yyyymm number.
std::string TabelasMesDoCampo(TClientDataSet* prDados, const char* prCampo) {
    // A null dataset, a missing column and a null value all stop here, so FieldByName below runs
    // only on a column that exists. The empty result tells the dtIniValidade methods to fall back
    // on the base class.
    if (ex::CampoNulo(prDados, prCampo)) return "";
    TField& f = prDados->FieldByName(prCampo);
    if (f.DataType() == ftDate || f.DataType() == ftDateTime) return ex::AnoMes(f.AsDateTime());
    // Punctuation is dropped before the number is read, so "2024/03" becomes 202403. Text without
    // digits becomes 0, which AnoMesDeNumero turns into an empty string.
    int v = StrToIntDef(ex::Digitos(f.AsString()), 0);
    // More than six digits means the number carries a day. 20240315 gives year 2024 and month 15
    // digits further right: 20240315 / 100 % 100 is 3. The day is replaced by 1, since only the
    // month is kept.
    if (v > 999999) return ex::AnoMes(EncodeDate(v / 10000, v / 100 % 100, 1));   // yyyymmdd
    return ex::AnoMesDeNumero(v);
}

// "S" or "N" from the flags the loaders bring ("TRUE", "S", 1).
std::string TabelasSimNao(const std::string& prValor) {
    std::string v = UpperCase(Trim(prValor));
    // No value stays empty instead of becoming "N", so the caller can choose its own default. Any
    // other text that is not one of the four true forms counts as "N".
    if (v.empty()) return "";
    return (v == "TRUE" || v == "S" || v == "1" || v == "T") ? "S" : "N";
}

// The inscription type of a number: 14 digits a CNPJ (1), 12 a CNO (4), 11 a CPF (2).
std::string TabelasTipoInscricao(const std::string& prDigitos, bool prCnoComo4) {
    // Only the length decides; no check digit is tested. With prCnoComo4 false, 12 digits fall
    // through to the empty string, and Texto then leaves the type element out.
    if (prDigitos.size() == 14) return "1";
    if (prDigitos.size() == 12 && prCnoComo4) return "4";
    if (prDigitos.size() == 11) return "2";
    return "";
}

}  // namespace

// The operation element (inclusao, alteracao or exclusao) under the record-kind node.
_xmlNode* TESocial::NodoOperacao(_xmlNode* prRaiz) {
    // Filho adds a new element on each call and never looks for an existing one, so an event must
    // call this once and keep the returned node. Any record type other than change or exclusion
    // comes out as an inclusion.
    xmlNodePtr info = ex::Filho(prRaiz, GetTipoRegistroNode().c_str());
    const char* op = FTipoRegistro == treAlteracao ? "alteracao" : FTipoRegistro == treExclusao ? "exclusao" : "inclusao";
    return ex::Filho(info, op);
}

// Writes the period into whichever node the event passes: an idePeriodo of its own in S-1000, the
// identification node in the others. The end is left out when dtFimValidade returns an empty
// string.
void TESocial::AddValidade(_xmlNode* prIde, TClientDataSet* prDados) {
    std::string ini = dtIniValidade(prDados);
    // A record without a start takes the month of the generation moment, or the current month when
    // that moment is not set.
    if (ini.empty()) ini = ex::AnoMes(FMomentoGeracao.Val > 0 ? FMomentoGeracao : Now());
    ex::Texto(prIde, "iniValid", ini);
    ex::Texto(prIde, "fimValid", dtFimValidade(prDados));
}

// ---------------------------------------------------------------- S-1000
std::string TESocialS1000::dtIniValidade(TClientDataSet* prDados) {
    // The row's own column wins. The base class answers only when the column is missing, null or
    // yields no month.
    std::string m = TabelasMesDoCampo(prDados, "BDDTINIVAL");
    return m.empty() ? TESocial::dtIniValidade(prDados) : m;
}

std::string TESocialS1000::InscricaoDoRegistro(TClientDataSet* prDados) {
    std::string d = ex::Campo(prDados, "BDCNPJEMP");
    // The test is on the digits but the stored text is returned with its punctuation, so a value
    // holding only punctuation also falls back to the base class.
    return ex::Digitos(d).empty() ? TESocial::InscricaoDoRegistro(prDados) : d;
}

// Elements are appended in the order of the calls, here and in the other MontaEvento methods, so
// moving a statement moves its element in the XML and can make the event fail the schema.
void TESocialS1000::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {
    xmlNodePtr op = NodoOperacao(prRaiz);
    AddValidade(ex::Filho(op, "idePeriodo"), prDados);
    if (FTipoRegistro == treExclusao) return;
    xmlNodePtr cad = ex::Filho(op, "infoCadastro");
    // Leading zeros are restored to the code: a stored 6 is written as "06".
    ex::Texto(cad, "classTrib", ex::CampoCodigo(prDados, "BDCLASSETRIBUT", 2));
    std::string coop = ex::CampoDigitos(prDados, "BDTIPOCOOPERAT");
    // The column was reduced to digits, so one character up to '3' means 0 to 3. Any other value
    // leaves the element out.
    if (coop.size() == 1 && coop[0] <= '3') ex::Texto(cad, "indCoop", coop);
    std::string constr = ex::CampoDigitos(prDados, "BDCONSTRUTORA");
    if (constr == "0" || constr == "1") ex::Texto(cad, "indConstr", constr);
    // Payroll relief and the electronic time-keeping option are not kept by the system: none.
    ex::Texto(cad, "indDesFolha", "0");
    ex::Texto(cad, "indOptRegEletron", "0");
    // The exemption certificate of the company (the first one) with its latest renewal.
    const std::string emp = ex::Campo(prDados, "BDCODEMP");
    // GotoRow moves the current row of the detail dataset, and the reads that follow depend on
    // that position. With no matching row the body does not run and no dadosIsencao is created.
    for (int linha : LinhasDetalhe(FClientIsencao, {"BDCODEMP"}, {emp})) {
        FClientIsencao->GotoRow(linha);
        xmlNodePtr ise = ex::Filho(cad, "dadosIsencao");
        ex::Texto(ise, "ideMinLei", ex::TextoCortado(FClientIsencao, "BDSIGLA", 70));
        ex::Texto(ise, "nrCertif", ex::TextoCortado(FClientIsencao, "BDNUMEROCERT", 40));
        ex::Texto(ise, "dtEmisCertif", ex::CampoData(FClientIsencao, "BDDATACERT"));
        ex::Texto(ise, "dtVencCertif", ex::CampoData(FClientIsencao, "BDDATAVENCCERT"));
        const std::string isencao = ex::Campo(FClientIsencao, "BDCODISENCAO");
        auto renov = LinhasDetalhe(FClientIsencaoRenovacao, {"BDCODEMP", "BDCODISENCAO"}, {emp, isencao});
        if (!renov.empty()) {
            // The last match counts as the latest one. No dates are compared, so this relies on
            // the order in which LinhasDetalhe returns the rows.
            FClientIsencaoRenovacao->GotoRow(renov.back());
            ex::Texto(ise, "nrProtRenov", ex::TextoCortado(FClientIsencaoRenovacao, "BDNUMERORENOVACERT", 40));
            ex::Texto(ise, "dtProtRenov", ex::CampoData(FClientIsencaoRenovacao, "BDDATARENOVACERT"));
            ex::Texto(ise, "dtDou", ex::CampoData(FClientIsencaoRenovacao, "BDDATADOURENOVA"));
            std::string pag = ex::CampoDigitos(FClientIsencaoRenovacao, "BDPAGINADOURENOVA");
            // A page number of more than five digits is left out, not cut, since a shortened
            // number would point to another page.
            if (pag.size() <= 5) ex::Texto(ise, "pagDou", pag);
        }
        // Ends the loop after its first pass, so at most one dadosIsencao is written.
        break;
    }
    // International bodies (legal nature 5xx) tell whether an agreement exempts them from fines.
    if (ex::CampoDigitos(prDados, "BDNATJUR").substr(0, 1) == "5") {
        // Anything other than 1, a null included, is sent as "0", so indAcordoIsenMulta is present
        // whenever the group is.
        std::string multa = ex::CampoDigitos(prDados, "bdACINTISENMULTA");
        xmlNodePtr org = ex::Filho(cad, "infoOrgInternacional");
        ex::Texto(org, "indAcordoIsenMulta", multa == "1" ? "1" : "0");
    }
    // Runs last, so that anything it appends to the operation node comes after the data group.
    if (FTipoRegistro == treAlteracao) novaValidade(op, prDados);
}

// ---------------------------------------------------------------- S-1005
std::string TESocialS1060::dtIniValidade(TClientDataSet* prDados) {
    std::string m = TabelasMesDoCampo(prDados, "BDDTINIVAL");
    return m.empty() ? TESocial::dtIniValidade(prDados) : m;
}

std::string TESocialS1060::ChaveDoRegistro(TClientDataSet* prDados) { return ex::Campo(prDados, "BDCODIGO"); }

void TESocialS1060::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {
    xmlNodePtr op = NodoOperacao(prRaiz);
    xmlNodePtr ide = ex::Filho(op, "ideEstab");
    const std::string nr = ex::CampoDigitos(prDados, "BDCNPJEMP");
    // The flag is true here, so an establishment with 12 digits gets type 4: 14 digits give "1",
    // 12 give "4" and 11 give "2".
    ex::Texto(ide, "tpInsc", TabelasTipoInscricao(nr, true));
    ex::Texto(ide, "nrInsc", nr);
    AddValidade(ide, prDados);
    if (FTipoRegistro == treExclusao) return;
    xmlNodePtr dados = ex::Filho(op, "dadosEstab");
    ex::Texto(dados, "cnaePrep", ex::CampoCodigo(prDados, "BDCODCNAEPREP", 7));
    // Created before it is known whether either rate qualifies; RemoveSeVazio below takes it out
    // again if none does.
    xmlNodePtr gil = ex::Filho(dados, "aliqGilrat");
    std::string rat = ex::CampoDigitos(prDados, "BDALIQRAT");
    if (!ex::CampoNulo(prDados, "BDALIQRAT")) {
        double r = prDados->FieldByName("BDALIQRAT").AsFloat();
        // Only the whole rates 1, 2 and 3 are written. 2.0 gives "2", while 2.5 is left out
        // because int(2.5) is 2 and differs from it.
        if (r >= 1 && r <= 3 && r == double(int(r))) ex::Texto(gil, "aliqRat", IntToStr(int(r)));
    }
    if (!ex::CampoNulo(prDados, "BDALIQFAP")) {
        double f = prDados->FieldByName("BDALIQFAP").AsFloat();
        // Both limits are included, and four decimals are always written: 1.25 becomes "1.2500".
        if (f >= 0.5 && f <= 2) ex::Texto(gil, "fap", ex::CampoDecimal(prDados, "BDALIQFAP", 4));
    }
    // The node may be freed by this call, so gil must not be used after it.
    ex::RemoveSeVazio(gil);
    if (FTipoRegistro == treAlteracao) novaValidade(op, prDados);
}

// ---------------------------------------------------------------- S-1010
std::string TESocialS1010::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }

std::string TESocialS1010::ChaveDoRegistro(TClientDataSet* prDados) { return ex::Campo(prDados, "BDCODVER"); }

// Returns a four-digit code, or an empty string when there is no nature, in which case natRubr is
// left out of the event.
std::string TESocialS1010::NaturezaRubrica(TClientDataSet* prDados) {
    // A nature the loader brought wins; else the pay item's nature, read once per build.
    std::string nat = ex::CampoDigitos(prDados, "BDNATRUBR");
    if (!nat.empty()) return ex::Zeros(nat, 4);
    if (!FNaturezasLidas) {
        // Set before the query runs, so a failed read is not repeated for each row of the build.
        FNaturezasLidas = true;
        try {
            TSQLMGRDoPool q;
            q->CommandText("select G.BDCODVER, N.BDCODESOCIAL from KRH_BASE_TNATUREZA_VERBAS_GRUPO G "
                           "join KRH_BASE_TNATUREZA_VERBAS N on (N.BDCODIGO = G.BDCODIGO) "
                           "where N.BDCODESOCIAL is not null",
                           0);
            TClientDataSet* r = q->GetInstanceFactory();
            // If the query returns a pay item more than once, the last row read wins.
            for (r->First(); !r->Eof(); r->Next())
                FNaturezas[r->FieldByName("BDCODVER").AsInteger()] = r->FieldByName("BDCODESOCIAL").AsInteger();
        } catch (const Exception&) {
            // Drops the rows read before the failure, so a build does not use a partly filled map.
            // Items without a nature of their own then go without one.
            FNaturezas.clear();
        }
    }
    // The code is compared as an integer, so "0012" and "12" find the same entry.
    auto it = FNaturezas.find(StrToIntDef(Trim(ex::Campo(prDados, "BDCODVER")), 0));
    if (it == FNaturezas.end() || it->second <= 0) return "";
    return ex::Zeros(IntToStr(it->second), 4);
}

// The natures are cached for one build only. Clearing them before the base class runs keeps a
// second build on the same object from using what the first one read.
void TESocialS1010::GeraArquivo() {
    FNaturezasLidas = false;
    FNaturezas.clear();
    TESocial::GeraArquivo();
}

void TESocialS1010::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {
    xmlNodePtr op = NodoOperacao(prRaiz);
    xmlNodePtr ide = ex::Filho(op, "ideRubrica");
    ex::Texto(ide, "codRubr", Trim(ex::Campo(prDados, "BDCODVER")));
    ex::Texto(ide, "ideTabRubr", FIdeTabRubr);
    AddValidade(ide, prDados);
    if (FTipoRegistro == treExclusao) return;
    xmlNodePtr dados = ex::Filho(op, "dadosRubrica");
    ex::Texto(dados, "dscRubr", ex::TextoCortado(prDados, "BDDESCVER", 100));
    ex::Texto(dados, "natRubr", NaturezaRubrica(prDados));
    const std::string tipo = UpperCase(Trim(ex::Campo(prDados, "BDPROVDESC")));
    // Everything that is neither "P" nor "D", an empty value included, is sent as "3".
    ex::Texto(dados, "tpRubr", tipo == "P" ? "1" : tipo == "D" ? "2" : "3");
    // The incidences as the catalogue maps them (two-digit codes, 00 when none).
    auto inc = [&](const char* prCampo) {
        // Zeros alone would return an empty string for a missing code and the element would
        // vanish, hence the explicit "00". A stored 1 gives "01" and 11 stays "11".
        std::string v = ex::CampoDigitos(prDados, prCampo);
        return v.empty() ? std::string("00") : ex::Zeros(v, 2);
    };
    ex::Texto(dados, "codIncCP", inc("BDINCIDINSS"));
    ex::Texto(dados, "codIncIRRF", inc("BDINCIDIR"));
    ex::Texto(dados, "codIncFGTS", inc("BDINCIDFGTS"));
    if (FTipoRegistro == treAlteracao) novaValidade(op, prDados);
}

// ---------------------------------------------------------------- S-1020
std::string TESocialS1020::dtIniValidade(TClientDataSet* prDados) {
    // Same fallback as in the other tables, but the start is kept in a column with a different
    // name.
    std::string m = TabelasMesDoCampo(prDados, "BDDTINIVALIDADE");
    return m.empty() ? TESocial::dtIniValidade(prDados) : m;
}

std::string TESocialS1020::ChaveDoRegistro(TClientDataSet* prDados) { return ex::Campo(prDados, "BDCODIGO"); }

void TESocialS1020::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {
    xmlNodePtr op = NodoOperacao(prRaiz);
    xmlNodePtr ide = ex::Filho(op, "ideLotacao");
    ex::Texto(ide, "codLotacao", ex::TextoCortado(prDados, "BDCODIGO", 30));
    AddValidade(ide, prDados);
    if (FTipoRegistro == treExclusao) return;
    xmlNodePtr dados = ex::Filho(op, "dadosLotacao");
    ex::Texto(dados, "tpLotacao", ex::CampoCodigo(prDados, "BDTIPOLOTACAO", 2));
    const std::string nr = ex::CampoDigitos(prDados, "BDCNPJESTAB");
    // Type and number are written together or not at all. The length is checked first, so
    // TabelasTipoInscricao cannot return an empty type here.
    if (nr.size() == 14 || nr.size() == 11) {
        ex::Texto(dados, "tpInsc", TabelasTipoInscricao(nr, false));
        ex::Texto(dados, "nrInsc", nr);
    }
    xmlNodePtr fpas = ex::Filho(dados, "fpasLotacao");
    ex::Texto(fpas, "fpas", ex::CampoCodigo(prDados, "BDCODFPAS", 3));
    // A code that lost its leading zeros in storage gets them back: 79 becomes "0079".
    ex::Texto(fpas, "codTercs", ex::CampoCodigo(prDados, "BDCODTERC", 4));
    const std::string contrat = ex::CampoDigitos(prDados, "BDCNPJCONTRAT");
    // The whole group depends on the contracting party's number. The owner's number sits inside
    // it, so it is not sent without a valid length in the first one.
    if (contrat.size() == 14 || contrat.size() == 11) {
        xmlNodePtr parc = ex::Filho(dados, "infoEmprParcial");
        ex::Texto(parc, "tpInscContrat", TabelasTipoInscricao(contrat, false));
        ex::Texto(parc, "nrInscContrat", contrat);
        const std::string prop = ex::CampoDigitos(prDados, "BDCNPJPROP");
        if (prop.size() == 14 || prop.size() == 11) {
            ex::Texto(parc, "tpInscProp", TabelasTipoInscricao(prop, false));
            ex::Texto(parc, "nrInscProp", prop);
        }
    }
    if (FTipoRegistro == treAlteracao) novaValidade(op, prDados);
}

// ---------------------------------------------------------------- S-1070
std::string TESocialS1070::dtIniValidade(TClientDataSet* prDados) { return TESocial::dtIniValidade(prDados); }

std::string TESocialS1070::ChaveDoRegistro(TClientDataSet* prDados) { return ex::Campo(prDados, "BDCODIGO"); }

void TESocialS1070::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {
    xmlNodePtr op = NodoOperacao(prRaiz);
    xmlNodePtr ide = ex::Filho(op, "ideProcesso");
    // The level tells a judicial process (2) from an administrative one (1); the kind 4 (FAP)
    // stays itself.
    const std::string nivel = UpperCase(Trim(ex::Campo(prDados, "BDNIVEL")));
    const std::string tipo = ex::CampoDigitos(prDados, "BDTIPO");
    // The level decides first, kind 4 then overrides it, and the kind 1 or 2 is used only when the
    // level told nothing. Level "J" with kind 4 gives "4"; an empty level with kind 2 gives "2".
    std::string tpProc = nivel == "J" ? "2" : nivel == "A" ? "1" : "";
    if (tipo == "4") tpProc = "4";
    if (tpProc.empty() && (tipo == "1" || tipo == "2")) tpProc = tipo;
    ex::Texto(ide, "tpProc", tpProc);
    ex::Texto(ide, "nrProc", ex::CampoDigitos(prDados, "BDNUMERO"));
    AddValidade(ide, prDados);
    if (FTipoRegistro == treExclusao) return;
    xmlNodePtr dados = ex::Filho(op, "dadosProc");
    // Taken from the final tpProc and not from the level, so a kind 4 process of level "J" gets
    // neither indAutoria nor the court data.
    const bool judicial = tpProc == "2";
    std::string autoria = ex::CampoDigitos(prDados, "BDAUTORIA");
    if (judicial && (autoria == "1" || autoria == "2")) ex::Texto(dados, "indAutoria", autoria);
    // Every process of this table is about taxes and contributions.
    ex::Texto(dados, "indMatProc", "1");
    if (judicial) {
        xmlNodePtr jud = ex::Filho(dados, "dadosProcJud");
        ex::Texto(jud, "ufVara", UpperCase(Trim(ex::Campo(prDados, "BDUFVARA"))));
        ex::Texto(jud, "codMunic", ex::CampoCodigo(prDados, "BDCODCID", 7));
        std::string vara = ex::CampoDigitos(prDados, "BDIDVARA");
        // An identifier of more than four digits is left out instead of being cut to a different
        // one.
        if (vara.size() <= 4) ex::Texto(jud, "idVara", vara);
    }
    const std::string indSusp = ex::CampoCodigo(prDados, "BDINDDECISAO", 2);
    const std::string dtDecisao = ex::CampoData(prDados, "BDDTDECISAO");
    // The suspension is sent only when both its code and its decision date exist; with one of them
    // missing the whole group is omitted.
    if (!indSusp.empty() && !dtDecisao.empty()) {
        xmlNodePtr susp = ex::Filho(dados, "infoSusp");
        // At most one infoSusp is written per process, so a fixed code is enough to tell it apart.
        ex::Texto(susp, "codSusp", "1");
        ex::Texto(susp, "indSusp", indSusp);
        ex::Texto(susp, "dtDecisao", dtDecisao);
        std::string dep = TabelasSimNao(ex::Campo(prDados, "BDINDDEPOSITO"));
        // An unknown deposit flag is sent as "N", so the element is present in each suspension
        // group.
        ex::Texto(susp, "indDeposito", dep.empty() ? "N" : dep);
    }
    if (FTipoRegistro == treAlteracao) novaValidade(op, prDados);
}

}  // namespace ondrel
