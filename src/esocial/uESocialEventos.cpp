// The event classes' datasets, names, kinds and schemas; their XML bodies are in
// uESocialTabelas.cpp (table events) and uESocialColaborador.cpp (employee registrations).
#include "esocial/uSpedSocial.h"

namespace ondrel {

// Kinds of KRH_ESOCIAL_TARQUIVO.BDCODTIPO (the rows of KRH_ESOCIAL_TTIPO_ARQ).
namespace {
// Gives each event class its datasets and the fixed answers that tell it from the others:
// description, event code, XML node names, file kind, schema file and main dataset. Constructors
// create the datasets through NovoDataSet, and the small getters return constants or one of those
// datasets. Table events derive straight from TESocial, while the worker events share their
// datasets through TESocialColaborador. Class names do not always match the event they answer for,
// so go by GetSiglaEvento: TESocialS1060 is S-1005, TESocialS2220 is S-2205 and TESocialS2240 is
// S-2206.
enum TEventosTipoArquivo : int {
    // Each value is written out because it must equal a key stored in the database; the numbers do
    // not follow the event codes, as S-1070 being 9 shows. Adding or reordering names must not
    // renumber the existing ones.
    etaS1000 = 1, etaS1005 = 2, etaS1010 = 3, etaS1020 = 4, etaS1070 = 9,
    etaS2200 = 24, etaS2205 = 25, etaS2206 = 26
};
}  // namespace

// ---------------------------------------------------------------- S-1000
TESocialS1000::TESocialS1000(TComponent* AOwner) : TESocial(AOwner) {
    // The text given to NovoDataSet repeats the member's name, here and in the other constructors,
    // so renaming a member means changing both.
    FClientEmpresa = NovoDataSet("FClientEmpresa");
    FClientProcessos = NovoDataSet("FClientProcessos");
    FClientIsencao = NovoDataSet("FClientIsencao");
    FClientIsencaoRenovacao = NovoDataSet("FClientIsencaoRenovacao");
    FClientSoftwareHouse = NovoDataSet("FClientSoftwareHouse");
    FClientResponsavel = NovoDataSet("FClientResponsavel");
    FClientBanco = NovoDataSet("FClientBanco");
}
std::string TESocialS1000::GetDescEvento() { return "Informações do Empregador/Contribuinte/Órgão Público"; }
// Adds nothing to the base step, as in the other classes here; work needed for one event alone
// would go after the base call.
void TESocialS1000::MontaCDSs() { TESocial::MontaCDSs(); }
// The element that holds the whole event; GetTipoRegistroNode names the record element inside it.
std::string TESocialS1000::GetNomeDoNodoPrincipal() { return "evtInfoEmpregador"; }
std::string TESocialS1000::GetTipoRegistroNode() { return "infoEmpregador"; }
std::string TESocialS1000::GetSiglaEvento() { return "S-1000"; }
int TESocialS1000::GetCodTipoArquivo() { return etaS1000; }
std::string TESocialS1000::GetArquivoXSD() { return "evtInfoEmpregador.xsd"; }
// S-1000 has seven datasets, and this picks the employer's as the main one; the other six hold the
// data that goes with it.
TClientDataSet* TESocialS1000::GetDataSetPrincipal() { return FClientEmpresa; }

// ---------------------------------------------------------------- S-1010
TESocialS1010::TESocialS1010(TComponent* AOwner) : TESocial(AOwner) {
    FClientProcessos = NovoDataSet("FClientProcessos");
    FClientVerbas = NovoDataSet("FClientVerbas");
}
std::string TESocialS1010::GetDescEvento() { return "Tabela de Rubricas"; }
void TESocialS1010::MontaCDSs() { TESocial::MontaCDSs(); }
std::string TESocialS1010::GetNomeDoNodoPrincipal() { return "evtTabRubrica"; }
std::string TESocialS1010::GetTipoRegistroNode() { return "infoRubrica"; }
std::string TESocialS1010::GetSiglaEvento() { return "S-1010"; }
int TESocialS1010::GetCodTipoArquivo() { return etaS1010; }
std::string TESocialS1010::GetArquivoXSD() { return "evtTabRubrica.xsd"; }
// The pay items are the main dataset even though the processes are created first: the choice is
// made here, not by the order in the constructor.
TClientDataSet* TESocialS1010::GetDataSetPrincipal() { return FClientVerbas; }

// ---------------------------------------------------------------- S-1020
TESocialS1020::TESocialS1020(TComponent* AOwner) : TESocial(AOwner) {
    FClientLotacoes = NovoDataSet("FClientLotacoes");
}
std::string TESocialS1020::GetDescEvento() { return "Tabela de Lotações Tributárias"; }
void TESocialS1020::MontaCDSs() { TESocial::MontaCDSs(); }
std::string TESocialS1020::GetNomeDoNodoPrincipal() { return "evtTabLotacao"; }
std::string TESocialS1020::GetTipoRegistroNode() { return "infoLotacao"; }
std::string TESocialS1020::GetSiglaEvento() { return "S-1020"; }
int TESocialS1020::GetCodTipoArquivo() { return etaS1020; }
std::string TESocialS1020::GetArquivoXSD() { return "evtTabLotacao.xsd"; }
TClientDataSet* TESocialS1020::GetDataSetPrincipal() { return FClientLotacoes; }

// ---------------------------------------------------------------- S-1030
TESocialS1030::TESocialS1030(TComponent* AOwner) : TESocial(AOwner) {
    FClientCargos = NovoDataSet("FClientCargos");
}
std::string TESocialS1030::GetDescEvento() { return "Tabela de Cargos/Empregos Públicos"; }
void TESocialS1030::MontaCDSs() { TESocial::MontaCDSs(); }
// S-1030 has no kind among the constants above, so no getter here returns one for it, unlike its
// neighbours.
std::string TESocialS1030::GetSiglaEvento() { return "S-1030"; }

// ---------------------------------------------------------------- S-1005 (establishments)
TESocialS1060::TESocialS1060(TComponent* AOwner) : TESocial(AOwner) {
    FClientEstab = NovoDataSet("FClientEstab");
}
std::string TESocialS1060::GetDescEvento() { return "Tabela de Estabelecimentos, Obras ou Unidades de Órgãos Públicos"; }
void TESocialS1060::MontaCDSs() { TESocial::MontaCDSs(); }
std::string TESocialS1060::GetNomeDoNodoPrincipal() { return "evtTabEstab"; }
std::string TESocialS1060::GetTipoRegistroNode() { return "infoEstab"; }
// The code, the kind and the schema all say S-1005 despite the class name; change them together or
// the event would be announced as one kind and checked as another.
std::string TESocialS1060::GetSiglaEvento() { return "S-1005"; }
int TESocialS1060::GetCodTipoArquivo() { return etaS1005; }
std::string TESocialS1060::GetArquivoXSD() { return "evtTabEstab.xsd"; }
TClientDataSet* TESocialS1060::GetDataSetPrincipal() { return FClientEstab; }

// ---------------------------------------------------------------- S-1070
TESocialS1070::TESocialS1070(TComponent* AOwner) : TESocial(AOwner) {
    FClientProcessos = NovoDataSet("FClientProcessos");
}
std::string TESocialS1070::GetDescEvento() { return "Tabela de Processos Administrativos/Judiciais"; }
void TESocialS1070::MontaCDSs() { TESocial::MontaCDSs(); }
std::string TESocialS1070::GetNomeDoNodoPrincipal() { return "evtTabProcesso"; }
std::string TESocialS1070::GetTipoRegistroNode() { return "infoProcesso"; }
std::string TESocialS1070::GetSiglaEvento() { return "S-1070"; }
int TESocialS1070::GetCodTipoArquivo() { return etaS1070; }
std::string TESocialS1070::GetArquivoXSD() { return "evtTabProcesso.xsd"; }
TClientDataSet* TESocialS1070::GetDataSetPrincipal() { return FClientProcessos; }

// ---------------------------------------------------------------- employee registrations
TESocialColaborador::TESocialColaborador(TComponent* AOwner) : TESocial(AOwner) {
    // These four datasets are created once here for every worker event below, whose own
    // constructors are therefore empty.
    FClientColaboradores = NovoDataSet("FClientColaboradores");
    FClientDependentes = NovoDataSet("FClientDependentes");
    FClientExames = NovoDataSet("FClientExames");
    FClientCBO = NovoDataSet("FClientCBO");
}
void TESocialColaborador::MontaCDSs() { TESocial::MontaCDSs(); }
// One answer for all the worker events: their main dataset is the workers', and none of the
// classes below replaces it here.
TClientDataSet* TESocialColaborador::GetDataSetPrincipal() { return FClientColaboradores; }

TESocialS2200::TESocialS2200(TComponent* AOwner) : TESocialColaborador(AOwner) {}
std::string TESocialS2200::GetDescEvento() { return "Cadastramento Inicial do Vínculo e Admissão/Ingresso de Trabalhador"; }
std::string TESocialS2200::GetNomeDoNodoPrincipal() { return "evtAdmissao"; }
std::string TESocialS2200::GetSiglaEvento() { return "S-2200"; }
int TESocialS2200::GetCodTipoArquivo() { return etaS2200; }
std::string TESocialS2200::GetArquivoXSD() { return "evtAdmissao.xsd"; }
// Marks an ordinary admission; TESocialS2100 overrides it with "S" for the initial registration.
std::string TESocialS2200::GetCadIni() { return "N"; }

// Derives from TESocialS2200 and changes only the description and the initial registration mark.
// It keeps the code S-2200, kind 24, the evtAdmissao node and the schema, so a change to any of
// those in the parent reaches this class as well.
TESocialS2100::TESocialS2100(TComponent* AOwner) : TESocialS2200(AOwner) {}
std::string TESocialS2100::GetDescEvento() { return "Cadastramento Inicial do Vínculo"; }
std::string TESocialS2100::GetCadIni() { return "S"; }

TESocialS2220::TESocialS2220(TComponent* AOwner) : TESocialColaborador(AOwner) {}
std::string TESocialS2220::GetDescEvento() { return "Alteração de Dados Cadastrais do Trabalhador"; }
std::string TESocialS2220::GetNomeDoNodoPrincipal() { return "evtAltCadastral"; }
std::string TESocialS2220::GetSiglaEvento() { return "S-2205"; }
// Kind 25, in line with the S-2205 given above and not with the number in the class name.
int TESocialS2220::GetCodTipoArquivo() { return etaS2205; }
std::string TESocialS2220::GetArquivoXSD() { return "evtAltCadastral.xsd"; }

TESocialS2240::TESocialS2240(TComponent* AOwner) : TESocialColaborador(AOwner) {}
std::string TESocialS2240::GetDescEvento() { return "Alteração de Dados Contratuais"; }
std::string TESocialS2240::GetNomeDoNodoPrincipal() { return "evtAltContratual"; }
std::string TESocialS2240::GetSiglaEvento() { return "S-2206"; }
// Kind 26, the one for S-2206; the node and the schema name the same contract change event.
int TESocialS2240::GetCodTipoArquivo() { return etaS2206; }
std::string TESocialS2240::GetArquivoXSD() { return "evtAltContratual.xsd"; }

}  // namespace ondrel
