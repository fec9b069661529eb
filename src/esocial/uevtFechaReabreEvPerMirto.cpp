/*
 * Tells whether a company's month is closed and produces the event that reopens it. The reopening
 * has no source table: Execute builds a one-row dataset in memory and calls EnviaArquivo, while
 * the overrides supply the event's name, code, key and header. The event date and the annual flag
 * must be set before Execute, as the period is derived from them.
 */
#include "esocial/uevtFechaReabreEvPerMirto.h"

#include "esocial/uESocialXml.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace ex = esocial_xml;

bool TevtFechaEvPerMirto::EstaFechado(TComponent*, int prCodigoEmpresa, int prReferencia, bool) {
    TSQLMGRDoPool q;
    q->Open("select first 1 F.BDDATAREAB from KRH_ESOCIAL_FECHAMENTO F where F.BDCODEMP = ? and F.BDREF = ? "
            "order by F.BDCODIGO desc",
            {Variant(prCodigoEmpresa), Variant(prReferencia)});
    // Only the newest closing counts: if row 7 has no reopening date but row 9 has one, the month
    // is open. A month with no row is open too, and the field is not read then.
    return !q->IsEmpty() && q->FieldByName("BDDATAREAB").IsNull();
}

TevtReabreEvPerMirto::TevtReabreEvPerMirto(TComponent* AOwner)
    : TESocial(AOwner), FClientReabertura(NovoDataSet("FClientReabertura")) {}

std::string TevtReabreEvPerMirto::GetDescEvento() { return "Reabertura dos Eventos Periódicos"; }
std::string TevtReabreEvPerMirto::GetNomeDoNodoPrincipal() { return "evtReabreEvPer"; }
std::string TevtReabreEvPerMirto::GetSiglaEvento() { return "S-1298"; }
int TevtReabreEvPerMirto::GetCodTipoArquivo() { return 18; }
TClientDataSet* TevtReabreEvPerMirto::GetDataSetPrincipal() { return FClientReabertura; }
std::string TevtReabreEvPerMirto::ChaveDoRegistro(TClientDataSet*) { return PerApur(); }

// For a date in March 2024 this gives "2024-03", or "2024" for the annual assessment. AddCabecalho
// takes indApuracao from the same flag, which keeps the two in agreement.
std::string TevtReabreEvPerMirto::PerApur() const {
    const TDateTime d = FDataEvento.Val > 0 ? FDataEvento : Date();
    return FApuracaoAnual ? FormatDateTime("yyyy", d) : FormatDateTime("yyyy-mm", d);
}

void TevtReabreEvPerMirto::AddCabecalho(_xmlNode* prEvento, TClientDataSet*) {
    _xmlNode* ide = ex::Filho(prEvento, "ideEvento");
    ex::Texto(ide, "indApuracao", FApuracaoAnual ? "2" : "1");
    ex::Texto(ide, "perApur", PerApur());
    ex::Texto(ide, "tpAmb", ex::TpAmb());
    ex::Texto(ide, "procEmi", ex::ProcEmi());
    ex::Texto(ide, "verProc", ex::VerProc());
    _xmlNode* emp = ex::Filho(prEvento, "ideEmpregador");
    ex::Texto(emp, "tpInsc", FInscricaoAtual.empty() ? "" : IntToStr(ex::TipoInscricao(FInscricaoAtual)));
    ex::Texto(emp, "nrInsc", ex::NumeroInscricaoEmpregador(FInscricaoAtual));
}

bool TevtReabreEvPerMirto::Execute() {
    // Closing and clearing the definitions first lets Execute run again on the same object without
    // adding the field twice.
    FClientReabertura->Close();
    FClientReabertura->FieldDefs().clear();
    FClientReabertura->AddFieldDef("BDCODEMP", ftInteger);
    FClientReabertura->CreateDataSet();
    FClientReabertura->Append();
    FClientReabertura->FieldByName("BDCODEMP").SetAsInteger(FCodigoEmpresa);
    FClientReabertura->Post();
    const TDateTime d = FDataEvento.Val > 0 ? FDataEvento : Date();
    FCompetencia = StrToIntDef(FormatDateTime("yyyymm", d), 0);
    FMirto = true;
    // Starting from the error value makes Execute return false unless EnviaArquivo reports another
    // outcome.
    TRetornoEnvioESocial r = reErro;
    EnviaArquivo(meGuardaParaEnvioPosterior, r, FMensagem);
    return r != reErro;
}

}  // namespace ondrel
