// The forms an RH code-search edit opens per kind, walked over every ordinal: F4, F9 with its key
// column and Ctrl+F9, against the catalogue of forms written out here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/uPaletaComponentes_RH.h"
#include "core/uRHTypes.h"
#include "framework/TypInfo.h"
#include "framework/uEdits_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_ColCon.h"

using namespace ondrel;

namespace {

// One row of the catalogue below: what a single kind must open. The initialisers are positional,
// so the order of these fields is part of the table. An empty text means that nothing is expected
// there: the row of tcQuadro, ordinal 5, has no F4 form, so F4 must leave no request while F9 must
// leave one for TfrConsultaQuadro with BDCODQH. Texts are compared exactly, letter case included,
// so bdCODCONVENIO and BDCODCONVENIO are different columns here.
struct Forms {
    // Value of the kind in TTypeCodeRH and key of the map the walk builds. It has to be unique: a
    // repeated value would overwrite the earlier row and bring the total below 199.
    int Ordinal;
    // Enumerator name, compared with the name the type information gives for Ordinal. If a kind is
    // inserted in the middle of the enum, the shifted rows fail on their name and not only on
    // their forms.
    const char* Tipo;
    // Class name of the F4 form, empty when F4 opens nothing. Kinds may share one: tcPrepResc,
    // tcPrepTran and tcPrepMovimentacao all expect TfrPrepRescisao.
    const char* Cadastro;
    // Class name of the F9 form. GetFormConsulta must return this same text, so the getter and the
    // key action are held to one value.
    const char* Consulta;
    // Column that travels with the F9 request. Empty does not cancel the request: for tcClasse the
    // form is still expected, with an empty column.
    const char* Chave;
};

// Ordinal, kind, F4 form, F9 form, F9 key column.
const Forms cForms[] = {
    {2, "tcClasse", "TfrCadClasse", "TfrConsultaClasse", ""},
    {3, "tcFuncaoPlanoFuncao", "TfrCadFuncaoPlanoFuncao", "TfrConsultaFuncaoPlanoFuncao", ""},
    {4, "tcQH", "TfrCadQHNovo", "TfrConsultaQH", "BDCODQH"},
    {5, "tcQuadro", "", "TfrConsultaQuadro", "BDCODQH"},
    {6, "tcQHHorario", "TfrCadQHHorario", "TfrConsultaQHHorario", "BDCODQHH"},
    {7, "tcHorario", "TfrCadHorario", "TfrConsultaHorario", "BDCODQHH"},
    {10, "tcCalcTipo", "TfrCadCalcItens", "TfrConsultaCalcTipo", "BDCODCTP"},
    {11, "tcCalcItens", "TfrCadCalcItens", "TfrConsultaCalcItens", "BDCODCIT"},
    {12, "tcCalcVerbasEsp", "TfrCadVerbasEspelhoPadrao", "TfrConsultaVerbasEspelhoPadrao", "BDCODCVE"},
    {13, "tcSindTrab", "TfrCadSindTrab", "TfrConsultaSindTrab", "BDCODSINTRAB"},
    {18, "tcDependente", "TfrCadDependentesCol", "TfrConsultaDependentesCol", ""},
    {19, "tcMotAumSal", "TfrCadMotAumSal", "TfrConsultaMotAumSal", "BDCODMAS"},
    {20, "tcMotFGTS", "TfrCadMotFGTS", "TfrConsultaMotFGTS", "BDCODMFG"},
    {21, "tcMotRAIS", "TfrCadMotRAIS", "TfrConsultaMotRAIS", "BDCODMRAIS"},
    {22, "tcMotCAGED", "TfrCadMotCAGED", "TfrConsultaMotCAGED", "BDCODMCAG"},
    {24, "tcPrepResc", "TfrPrepRescisao", "TfrConsultaPrepRescisao", "BDCODPRES"},
    {25, "tcPrepSit", "TfrPrepSituacao2", "TfrConsultaPrepSituacao", "BDCODSIT"},
    {26, "tcPrepTran", "TfrPrepRescisao", "TfrConsultaPrepTrans", "BDCODPRES"},
    {27, "tcMotRAISSit", "TfrCadMotRAISSit", "TfrConsultaMotRAISSit", "BDCODMRAISSIT"},
    {28, "tcTomador", "TfrCadTomador", "TfrConsultaTomadoresServicos", "BDCODTPCC"},
    {30, "tcHorarioDia", "TfrCadQHHorario", "TfrConsultaHorarioDia", "BDCODQHHS"},
    {31, "tcVerbasEmpresa", "TfrCadVerbasEmpresa", "TfrConsultaVerbasEmpresa", "BDCODIGOVEREMP"},
    {32, "tcLancamentoMensagens", "", "TfrConsultaLancamentoMensagens", "BDCHAVELAN"},
    {33, "tcSindFerias", "TfrDadosSindTrabFerias", "TfrConsultaDadosSindTrabFerias", "BDITEMSIND"},
    {34, "tcLancBenefIncapacidade", "TfrLancBenefIncapacidade", "TfrConsultaLancBenefIncapacidade", "BDCHAVE"},
    {35, "tcLancamentoCAT", "TfrLancamentoCAT", "TfrConsultaLancamentoCAT", "BDCHAVE"},
    {36, "tcLancamentoCATTestemunha", "", "TfrConsultaLancamentoCATTestemunhas", "BDORDEM"},
    {37, "tcDependenteRPA", "TfrCadDependentesRPA", "TfrConsultaDependentesRPA", ""},
    {38, "tcServicoAutonomo", "TfrLancamentoServicoTerceiro", "TfrConsultaLancamentoServicosTerc", ""},
    {39, "tcServicoAutonomoPeriodo", "TfrLancamentoServicoTercPeriodo", "TfrConsultaLancamentoServPeriodo", ""},
    {40, "tcPlanoMediasSind", "TfrCadPlanosMediasSind", "TfrConsultaPlanosMediasSind", "BDCODPMS"},
    {41, "tcTipoMediasSind", "TfrCadTiposMediasSind", "TfrConsultaTiposMediasSind", "BDCODTMS"},
    {42, "tcItensMediasSind", "TfrCadItensMediasSind", "TfrConsultaItensMediasSind", "BDCODIMS"},
    {43, "tcHistoricoColaborador", "TfrLancamentoHistoricoColaborador", "TfrConsultaPrepFN", ""},
    {44, "tcSindAvPrev", "TfrDadosSindTrabAviso", "TfrConsultaDadosSindTrabAviso", "BDITEMSAV"},
    {45, "tcTomadorCadastro", "TfrCadCentros", "TfrConsultaTomadoresServicos", "BDCODTPCC"},
    {46, "tcHomologaNetResc", "TfrCadHomologaNet", "TfrConsultaHomologaNet", "BDCODHNET"},
    {47, "tcTomadorEmpresa", "TfrCadTomador", "TfrConsultaTomadoresServicos", "BDCODTPCC"},
    {48, "tcSalHorEsp", "TfrCadSalariosHorEspEmp", "TfrConsultaSalariosHorEspEmp", "BDCODSHE"},
    {49, "tcBeneficiarioDirf", "TfrCadBeneficiariosDirf", "TfrConsultaBeneficiariosDirf", "BDCODBENEF"},
    {52, "tcItinerario", "TfrCadItinerario", "TfrConsultaItinerario", "BDCODITI"},
    {53, "tcRDE", "TfrLancamentoRDE", "TfrConsultaRDE", "BDCODRDE"},
    {54, "tcRDT", "TfrLancamentoRDT", "TfrConsultaRDT", "BDCODRDT"},
    {55, "tcRubricas", "TfrCadastroRubricas", "TfrConsultaRubricasDetalhadas", "BDCHAVE"},
    {56, "tcOperadoraSaude", "TfrCadPlanosConvenios", "TfrConsultaPlanosConvenios", "bdCODCONVENIO"},
    {57, "tcColabConvenios", "", "TfrConsultaValorConvenios", "BDCODVCS"},
    {58, "tcDepConvenios", "", "TfrConsultaValorConveniosSubDet", "BDCODVCD"},
    {59, "tcRDESefip", "", "TfrConsultaRDESefip", "BDORDEMEEMP"},
    {60, "tcRDTSefip", "", "TfrConsultaRDTSefip", "BDORDEMECOL"},
    {61, "tcRDTSefipMov", "", "TfrConsultaRDTSefipMov", "BDORDEMMS"},
    {62, "tcRDTS5", "", "TfrConsultaRDTSecao5", "BDCODRDT"},
    {64, "tcPrepMovimentacao", "TfrPrepRescisao", "TfrConsultaPrepMovimentacao", "BDCODPRES"},
    {66, "tcPlanoConfVerbas", "TfrCadPlanosConfVerbas", "TfrConsultaPlanosConfVerbas", "BDCODPLACONF"},
    {67, "tcItensPlanoConfVerbas", "TfrCadItensConfVerbas", "TfrConsultaItensConfVerbas", ""},
    {68, "tcConvenioRefeicao", "TfrCadConvenioRefeicao", "TfrConsultaConvenioRefeicao", "BDCODCONVREF"},
    {69, "tcServicoAutonomoCadastro", "TfrLancamentoServicoTerceiro", "TfrConsultaLancamentoServicosTerc", ""},
    {70, "tcPlanosPlanoSaude", "TfrCadPlanoConvenioSaude", "TfrConsultaPlanoConvenioSaude", ""},
    {71, "tcOrdemFaixaPlanoSaude", "", "TfrConsultaFaixasPlanoSaudeConvenio", "BDORDEM"},
    {72, "tcOperadoraSaudeEmp", "TfrCadPlanosConvenios", "TfrConsultaPlanosConvenios", "bdCODCONVENIO"},
    {73, "tcConvenioOperadoraSaude", "TfrCadastroConveniosOpSaude", "TfrConsultaConveniosOperadorasSaude", "BDCODCONVENIO"},
    {74, "tcTipoConvenioOperadoraSaude", "TfrCadastroTipoConvenios", "TfrConsultaTipoConvenios", "BDCODTIPOCONV"},
    {75, "tcOperadoraSaudeDestaque", "TfrCadPlanosConvenios", "TfrConsultaPlanosConvenios", "bdCODCONVENIO"},
    {76, "tcParcelamentos", "TfrLancamentoParcelamento", "TfrConsultaLancamentoParcelamento", "BDCODPARC"},
    {77, "tcParcelamentosItens", "TfrLancamentoParcelamento", "TfrConsultaLancamentoParcelamento", "BDCODPARC"},
    {78, "tcTipoFolhaAvulsa", "TfrCadTipoFolhaAvulsa", "TfrConsultaTipoFolhaAvulsa", "BDCODTCA"},
    {79, "tcFeriadosRH", "TfrCadFeriadosRH", "TfrConsultaFeriadosRH", "BDCODFERI"},
    {80, "tcVerbasEmpresaPadrao", "TfrCadVerbasEmpresaPadraov", "TfrConsultaVerbasEmpresaPadrao", "BDCODIGOVEREMPPD"},
    {82, "tcFatRecPBM", "", "TfrConsultaLancamentoFaturamentoPBMRec", ""},
    {83, "tcAcertoCaged", "TfrLancamentoAcertoCaged", "TfrConsultaLancamentoAcertoCaged", "BDCODACCAGED"},
    {84, "tcMandCipa", "TfrLancamentoCIPA", "TfrConsultaLancamentoCipa", "BDCODCIPA"},
    {85, "tcSindDoc", "TfrDadosSindTrabDoc", "TfrConsultaDadosSindTrabDoc", "BDCODDOCSIND"},
    {86, "tcVerbasRubricas", "TfrCadVerbasRubricas", "TfrConsultaVerbasRubricas", "BDCHAVE"},
    {87, "tcProcessoDirf", "TfrLancamentoProcessoDirf", "TfrConsultaProcessoDirf", "BDCODPDIRF"},
    {88, "tcProcessoDirfItem", "TfrLancamentoProcessoDirfItem", "TfrConsultaProcessoDirfItem", "BDCODITEMPDIRF"},
    {90, "tcNotificacao", "TfrLancamentoNotificacao", "TfrConsultaNotificacao", "BDCODNOTIF"},
    {91, "tcNotificacaoTestemunha", "TfrLancamentoNotificacaoTestemunha", "TfrConsultaNotificacaoTe", "BDCOD_TE"},
    {92, "tcPlanoLayoutPLanc", "TfrCadLayoutsPlanLanc", "TfrConsultaLPlaLanc", "BDCODPLPL"},
    {93, "tcNaturezaVerba", "TfrCadNaturezaVerbas", "TfrConsultaNaturezaVerbas", "BDCODIGO"},
    {94, "tcGrupoReciboRescisaoMTE", "", "TfrConsultaGrupoRescisaoMTE", "BDCHAVECONF"},
    {95, "tcRubricaESocial", "", "TfrConsultaRubricasESocial", "BDCHAVE"},
    {96, "tcLancamentoCATPCorpoAtingida", "", "TfrConsultaLancamentoCATPCorpoAtingida", "BDORDEM"},
    {97, "tcLancamentoCATAgCausador", "", "TfrConsultaLancamentoCATAgCausador", "BDORDEM"},
    {98, "tcTipoLotacao", "", "TfrConsultaTipoLotacao", "BDCODLOT"},
    {99, "tcMotSitESocial", "", "TfrConsultaMotSitESocial", "BDCODMOTESSIT"},
    {100, "tcMotRescESocial", "", "TfrConsultaMotRescESocial", "BDCODMOTESRESC"},
    {101, "tcDoencaCID", "", "TfrConsInternacionalDoencas", "BDCODDOE"},
    {102, "tcMedico", "TfrCadMedicos", "TfrConsMedicos", "BDCODMED"},
    {103, "tcASO", "TfrCadastroASO", "TfrConsASO", "BDCODASO"},
    {104, "tcASOExames", "TfrCadastroASOExames", "TfrConsASOExames", "BDCODEXAME"},
    {105, "tcClassMediaSind", "TfrCadTiposMediasSindClass", "TfrConsultaTiposMediasSindClass", "BDCODTMSC"},
    {106, "tcEstagio", "TfrCadEstagio", "TfrConsultaEstagio", "BDCODEST"},
    {107, "tcInstEstagio", "TfrCadInstEstagio", "TfrConsultaInstEstagio", "BDCODINSTEST"},
    {108, "tcAgenteEstagio", "TfrCadAgenteEstagio", "TfrConsultaAgenteEstagio", "BDCODAGENTEEST"},
    {109, "tcLancamentoCATAtestado", "", "TfrConsultaLancamentoCATAtestado", "BDORDEM"},
    {110, "tcASOAgenteQuimico", "", "TfrConsASOAgenteQuimico", "BDCODAGENTE"},
    {111, "tcASOAnalise", "", "TfrConsASOAnalise", "BDCODANALISE"},
    {112, "tcASOMonitBiologico", "TfrCadastroASOMonitoramento", "TfrConsASOMonitBiologico", "BDCODMONIT"},
    {113, "tcLancamentoEstabilidade", "TfrLancamentoEstabilidade", "TfrConsLancamentoEstabilidade", "BDCHAVE"},
    {114, "tcLancamentoCondDifTrab", "TfrLancamentoCondDifTrab", "TfrConsultaCondDifTrab", "BDCHAVE"},
    {115, "tcNFComercProdRural", "TfrLancamentoNFComercProdRural", "TfrConsultaNFComercProdRural", "BDCHAVE"},
    {116, "tcCadAcConv", "TfrCadAcConv", "TfrConsultaAcConv", "BDCODACCONV"},
    {117, "tcTemporario", "TfrLancamentoTrabalhoTemporario", "TfrConsultaTrabalhoTemporario", "BDCHAVE"},
    {118, "tcTemporarioCPFSubs", "TfrLancamentoTrabTempCPFSubs", "TfrConsultaTrabalhoTempCPFSubs", "BDORDEM"},
    {119, "tcDependenteSaude", "TfrCadDependentesCol", "TfrConsultaDependentesCol", ""},
    {120, "tcLancFatorRisco", "TfrLancamentoFatorRisco", "TfrConsultaLancFatorRisco", "BDCODSEQ"},
    {121, "tcRiscoOcupacional", "", "TfrConsultaRiscoOcupacional", "BDCODROCUP"},
    {122, "tcLancFatorRiscoEPI", "TfrLancamentoFatorRiscoEPI", "TfrConsultaLancFatorRiscoEPI", "BDCODEPI"},
    {123, "tcPlanoTrocaVerbas", "TfrCadPlanosVerbasDePara", "TfrConsultaPlanoVerbasDePara", "BDCODPLABS"},
    {124, "tcVerbasTroca", "TfrCadVerbasDePara", "TfrConsultaVerbasDePara", "BDCODVERBS"},
    {125, "tcSindTrabIndices", "TfrLancamentoIndicesMedias", "TfrConsultaLancamentoIndicesMedias", "BDCODLANIND"},
    {126, "tcSindTrabPerc", "TfrCadSindTrabPerc", "TfrConsultaSindTrabPerc", "BDCODSIN_P"},
    {131, "tcServicoAutonomoFF", "TfrLancamentoServicoTerceiro", "TfrConsultaLancamentoServicosTerc", ""},
    {132, "tcStatusQC", "", "TfrConsultaStatusQC", "BDSTATUSQC"},
    {133, "tcAvisoPrevio", "", "TfrConsultaAvisoPrevio", "BDCODAVP"},
    {134, "tcAmbienteTrabalho", "TfrCadAmbienteTrabalho", "TfrConsAmbienteTrabalho", "BDCODAMB"},
    {135, "tcMotRescESocialDom", "TfrCadastroMotRescESocialDom", "TfrConsultaMotRescESocialDom", "BDCODMOTESDOM"},
    {136, "tcCATDescNatL", "TfrCadCATDescNatL", "TfrConsCATDescNatL", "BDCODNATLESAO"},
    {137, "tcCATDpnCol", "TfrCadDependentesCol", "TfrConsultaDependentesCol", "BDCODDPN"},
    {139, "tcAutPublica", "TfrCadAutPublica", "TfrConsultaAutPublica", "BDCODAUTPUB"},
    {140, "tcCATOrigem", "", "TfrConsultaLancamentoCAT", "BDCHAVE"},
    {141, "tcExameTox", "TfrCadastroExamesTox", "TfrConsExamesTox", "BDCODIGO"},
    {142, "tcMotEntESocial", "", "TfrConsultaMotEntESocial", "BDCODMOTESENT"},
    {143, "tcCadPrevComplementar", "TfrCadPrevComplementar", "TfrConsultaCadPrevComplementar", "BDCODCADPREV"},
    {144, "tcLancPrevComplementar", "TfrLancPrevComplementar", "TfrConsultaLancPrevComplementar", "BDCODLANCPREV"},
    {145, "tcCatESocialPadrao", "", "TfrConsPadraoCategoriaESocial", "BDCODIGO"},
    {146, "tcContratoTrabIntermitente", "TfrLancamentoTrabalhoIntermitente", "TfrConsLancamentoTrabalhoIntermitente", "BDCODCONTTI"},
    {147, "tcEntidadeAdicionada", "TfrLancamentoEntidadesAdicionadas", "TfrConsultaEntidadesAdicionais", "BDCODENTEDU"},
    {148, "tcInstEstagioEntAdic", "TfrCadInstEstagio", "TfrConsultaInstEstagio", "BDCODINSTEST"},
    {149, "tcCalcItensPadrao", "TfrCadPadraoItensCalculo", "TfrConsultaCalcItensPadrao", "BDCODCIT"},
    {150, "tcIntermitenteAceite", "TfrLancIntermitenteAceite", "TfrConsIntermitenteAceite", "BDCODACEITETI"},
    {152, "tcConfImpServ", "TfrConfImportacaoServicos", "TfrConsConfImportacaoServicos", "BDCODIMPSERV"},
    {153, "tcIncidenciaINSS", "", "TfrConsultaIncidenciaINSS", "BDCODINSS"},
    {154, "tcIncidenciaFGTS", "", "TfrConsultaIncidenciaFGTS", "BDCODFGTS"},
    {155, "tcIncidenciaIRRF", "", "TfrConsultaIncidenciaIRRF", "BDCODIRRF"},
    {156, "tcIncidenciaSind", "", "TfrConsultaIncidenciaSind", "BDCODSIND"},
    {157, "tcFpasTercPadrao", "TfrFPasTerceirosPadrao", "TfrConsFPasTerceirosPadrao", "BDCODFPASTERC"},
    {158, "tcContratoTrabVerdeAmarelo", "TfrLancamentoTrabalhoVerdeAmarelo", "TfrConsLancamentoTrabalhoVerdeAmarelo", "BDCODCONT"},
    {159, "tcTrabAvulsoNaoPortuario", "TfrLancaTrabAvulsoNaoPortuario", "TfrConsultaLancaTrabAvulsoNaoPortuario", "BDCHAVE"},
    {160, "tcSomenteTomadores", "TfrCadTomador", "TfrConsultaTomadoresServicos", "BDCODTPCC"},
    {161, "tcBusinessSegment", "TfrCadastroBusinessSegment", "TfrConsultaBusiness", "BDCODIGO"},
    {163, "tcProcDiagESocial", "", "TfrConsultaProcDiagnosticoESocial", "BDCODPROCDIAG"},
    {164, "tcTreinamentoESocial", "", "TfrConsultaTreinamentosESocial", "BDCODTREINESOCIAL"},
    {165, "tcTreinamento", "", "TfrConsultaTreinamentos", "BDCODTREINAMENTO"},
    {167, "tcLancaCondAmbTrabRH", "TfrLancamentoCondAmbTrab", "TfrConsLancamentoCondAmbTrab", "BDCHAVE"},
    {168, "tcCPRP", "", "TfrConsultaCPRP", "BDCODCPRP"},
    {169, "tcTipoRevezamento", "TfrCadastroTipoRevezamento", "TfrConsultaTipoRevezamento", "BDCODREVEZAMENTO"},
    {170, "tcCodArqJSONRH", "", "TfrConsultaArquivosKALVOPadroes", "BDCODKALVO"},
    {171, "tcCodArqJSONRHRegerar", "", "TfrConsultaArquivosKALVOPadroes", "BDCODKALVO"},
    {172, "tcRT_ProcessoTrabalhista", "TfrCadProcessoReclamatoria", "TfrConsProcessoReclamatoria", "BDCODRT"},
    {173, "tcRT_TeorDecisao", "TfrCadPadraoTipoContratoJud", "TfrConsTipoProcessoJud", "BDCODCONTRATO"},
    {174, "tcRT_Lancamento", "TfrLancamentoProcessoTrabalhista", "TfrConsLancamentoProcessoTrabalhista", "BDCHAVE"},
    {175, "tcRT_Dependente", "", "TfrConsDepProcessoTrabalhista", "BDCODDEP"},
    {176, "tcRT_VinculoOrdem", "", "TfrConsVincProcessoTrabalhista", "BDCODVINC"},
    {177, "tcRT_Contrato", "", "TfrConsVincContratos", "BDCODCOLVINC"},
    {178, "tcRT_Categoria", "", "TfrConsCategoriaRT", "BDCODCAT"},
    {179, "tcRT_Repercussao", "TfrCadPadraoRepercTrabs", "TfrConsRepercussaoProcesso", "BDCODREPERCPROC"},
    {181, "tcRT_Remuneracao", "", "TfrConsRemuneracaoProcesso", "BDCODREM"},
    {182, "tcRT_CodigoReceita", "", "TfrConsultaRTCodigoReceita", "BDCODRECEITA"},
    {183, "tcRT_CodigoReceitaIRRF", "", "TfrConsultaRTCodigoReceitaIRRF", "BDCODRECEITA"},
    {184, "tcClassifTributExterior", "", "TfrConsultaTRibutBenefExt", "BDCODCLAEXT"},
    {185, "tcRelatorioConfiguravel", "TfrCadRelConfig", "TfrConsultaRelConf", "BDCODRELCONF"},
    {188, "tcParcelaRRA", "", "TfrConsultaAcConvParc", ""},
    {189, "tcCodigoAdvogado", "", "TfrConsultaAcConvAdv", ""},
    {191, "tcIntegraAPI", "TfrCadIntegracoesAPI", "TfrConsultaIntegracoesAPI", "BDAPI"},
    {192, "tcOrigemReembolso", "", "TfrConsultaOrigemReembolso", "BDCODIGO"},
    {193, "tcIncidenciaPIS", "", "TfrConsultaIncidenciaPIS", "BDCODPIS"},
    {194, "tcTipoProcAutomatizado", "TfrCadTipoProcAutomPadrao", "TfrConsTipoProcAutomPadrao", "BDCODIGO"},
    {195, "tcProcessosAutomatizados", "TfrCadProcAutomaPadrao", "TfrConsProcAutomPadrao", "BDCODIGO"},
    {196, "tcCamposImportadosDownload", "", "TfrConsultaCamposImportadosDownload", ""},
    {197, "tcPrepSitPD", "TfrPrepSituacao2Padrao", "TfrConsultaPrepSituacaoPadrao", "BDCODSITPD"},
};

// Kinds that open no form from the code-search edit.
const std::set<int> cSemForms = {0,   1,   8,   9,   14,  15,  16,  17,  23,  29,  50,  51,  63,  65, 81,
                                 89,  127, 128, 129, 130, 138, 151, 162, 166, 180, 186, 187, 190, 198};

// Runs one key action and returns just the requests it made. The action is passed as a pointer to
// a member of the base edit, so the same helper serves F4, F9 and Ctrl+F9, and also accepts a
// TEdit_ColCon through the base reference.
std::vector<TPedidoFormulario> Pedidos(TEdit_Codigo_Search_RH& prEd, void (TEdit_Codigo_Search_RH::*prTecla)()) {
    // The request list is shared by all edits and keeps what earlier calls left, so it has to be
    // emptied before the action. Without this, an F9 check would also see the F4 request made just
    // before it.
    TPackages_Padrao_QEV::Pedidos().clear();
    (prEd.*prTecla)();
    // Returned by value: the caller keeps its own copy, which the clearing done by the next call
    // cannot touch.
    return TPackages_Padrao_QEV::Pedidos();
}

using Pedido = std::pair<std::string, std::string>;
// Checks the caller of each request, then reduces the request to form and column so that it can be
// compared with plain literals. The result keeps the order and number of the requests, so an
// additional or repeated form makes the comparison fail too.
std::vector<Pedido> SemChamador(const std::vector<TPedidoFormulario>& p, const TComponent* prEd) {
    std::vector<Pedido> r;
    for (const auto& x : p) {
        // The request must name the very edit under test, compared by address. The check does not
        // stop the loop, so the caller of this helper still gets all the pairs and can report a
        // wrong form as well.
        EXPECT_EQ(x.Chamador, prEd);
        r.push_back({x.Classe, x.Coluna});
    }
    return r;
}

}  // namespace

// Walks the ordinals 0 to 198 with a single edit, switching its kind each time, and compares the
// three key actions with the catalogue. Reusing the edit also means that nothing of the previous
// kind may survive SetTipoCodigo. A new kind needs a row in cForms or an entry in cSemForms, and
// the number 199 raised in both places below.
TEST(FormulariosTipoCodigoRH, EveryOrdinalOpensItsForms) {
    std::map<int, Forms> porOrdinal;
    // Indexing by ordinal lets the walk find a row directly and leaves the table free of any
    // required order. Of two rows with the same ordinal only the last would remain, which the size
    // check that follows turns into a failure.
    for (const Forms& f : cForms) porOrdinal[f.Ordinal] = f;
    // Together with the look-up in the walk, this proves that the two lists split the ordinals
    // without gap or overlap. With 29 kinds in cSemForms, 170 distinct rows are needed. A kind put
    // in both lists would need another one left out to keep the sum, and that one then fails its
    // cSemForms check. It is an ASSERT because the walk means little on a wrong catalogue.
    ASSERT_EQ(porOrdinal.size() + cSemForms.size(), 199u);
    // Kinds with a second search form on Ctrl+F9, keyed by name; all others must open nothing
    // there. The entry may differ from F9 in the form or just in the column: tcMotFGTS goes from
    // TfrConsultaMotFGTS to TfrConsultaMovFGTS and keeps BDCODMFG, while tcAvisoPrevio keeps its
    // form and loses BDCODAVP.
    const std::map<std::string, Pedido> cSegunda = {
        {"tcMotFGTS", {"TfrConsultaMovFGTS", "BDCODMFG"}},
        {"tcServicoAutonomo", {"TfrConsultaLancServTerc_Edit", ""}},
        {"tcAvisoPrevio", {"TfrConsultaAvisoPrevio", ""}},
        {"tcAmbienteTrabalho", {"TfrConsAmbienteTrabalho", ""}},
    };
    TEdit_Codigo_Search_RH ed;
    for (int o = 0; o < 199; ++o) {
        // The name comes from the type information of the enum, not from the catalogue, so it is
        // an independent value to hold the row against.
        const std::string nome = GetEnumName(TypeInfoOf(TTypeCodeRH{}), o);
        // Adds ordinal and name to each failure in this round, including those raised inside
        // SemChamador, where the kind is not known.
        SCOPED_TRACE(std::to_string(o) + " " + nome);
        ed.SetTipoCodigo(TTypeCodeRH(o));
        auto it = porOrdinal.find(o);
        // Expected requests, rebuilt empty for each ordinal. A kind without forms leaves them
        // empty, so the comparisons below then demand that the key opens nothing.
        std::vector<Pedido> f4, f9, f9ctrl;
        if (it != porOrdinal.end()) {
            // A mismatch is reported but does not end the walk, so one run lists all the rows that
            // a shift in the enum has displaced.
            EXPECT_EQ(nome, it->second.Tipo);
            // The F4 request carries no column even when the row has a key: for tcQH the pair is
            // TfrCadQHNovo with an empty text, and BDCODQH belongs to F9 alone.
            if (*it->second.Cadastro) f4.push_back({it->second.Cadastro, ""});
            if (*it->second.Consulta) f9.push_back({it->second.Consulta, it->second.Chave});
            EXPECT_EQ(ed.GetFormConsulta(), it->second.Consulta);
        } else {
            // An ordinal without a row has to be listed on purpose in cSemForms; being absent from
            // the catalogue is not enough.
            EXPECT_TRUE(cSemForms.count(o));
            // For a kind without forms the getter must give an empty text, not the form of the
            // kind that the reused edit held one step before.
            EXPECT_EQ(ed.GetFormConsulta(), "");
        }
        // Looked up for all ordinals, outside the branch above, so a kind of cSemForms would be
        // covered as well if it gained a second form. The pair is added to a list that is
        // otherwise empty.
        if (auto s = cSegunda.find(nome); s != cSegunda.end()) f9ctrl.push_back(s->second);
        // The three actions run one after the other on the same edit, each with its own cleared
        // list. Comparing whole lists checks the form, the column and the number of requests at
        // once.
        EXPECT_EQ(SemChamador(Pedidos(ed, &TEdit_Codigo_Search_RH::ChamaCadastro), &ed), f4);
        EXPECT_EQ(SemChamador(Pedidos(ed, &TEdit_Codigo_Search_RH::ChamaConsulta), &ed), f9);
        EXPECT_EQ(SemChamador(Pedidos(ed, &TEdit_Codigo_Search_RH::ChamaConsulta2), &ed), f9ctrl);
    }
}

// Covers the step after the request: when the class name is known to the registry, F4 really
// creates the form, and the edit becomes its owner.
TEST(FormulariosTipoCodigoRH, ARegisteredFormIsCreatedOwnedByTheEdit) {
    // A bare TComponent stands in for the form, so no real screen is needed. The name has to be
    // the F4 form of tcClasse in the catalogue, otherwise the edit would ask for another class and
    // create nothing from this registration.
    RegisterClass<TComponent>("TfrCadClasse");
    TEdit_Codigo_Search_RH ed;
    ed.SetTipoCodigo(tcClasse);
    ed.ChamaCadastro();
    // A new edit owns nothing, so a count of 1 is the component just created. EXPECT matters here:
    // an ASSERT would leave the test on failure and skip the clean-up below.
    EXPECT_EQ(ed.ComponentCount(), 1);
    UnRegisterClass("TfrCadClasse");
}

// The six kinds here have no row in cForms; their forms come from the employee edit, which is
// driven through the same base members. In Caso the F9 list comes before the F4 list, the reverse
// of the catalogue, so take care when adding a row. Two empty lists, as for tcColDownloadeSocial,
// demand that neither key opens a form.
TEST(FormulariosTipoCodigoRH, EmployeeEditOpensItsKindsForms) {
    struct Caso {
        TTypeCodeRH Tipo;
        std::vector<Pedido> F9, F4;
        // Which group of people the search is for: tctTer for tcTerceiro, tctColCon for the
        // employee and contributor kinds, tctNenhum for the kind that opens no form.
        TEdit_ColCon::TConsTerColCon Consulta;
    } casos[] = {
        {tcColaborador, {{"TfrConsultaColaboradores", "BDCODCOL"}}, {{"TfrCadColaboradores", ""}}, TEdit_ColCon::tctColCon},
        {tcContribuinte, {{"TfrConsultaContribuintes", "BDCODCOL"}}, {{"TfrCadContribuintes", ""}}, TEdit_ColCon::tctColCon},
        {tcColCon, {{"TfrConsultaColCon", "BDCODCOL"}}, {{"TfrCadColaboradores", ""}}, TEdit_ColCon::tctColCon},
        {tcColaboradorESocial, {{"TfrConsultaColaboradoresESocial", "BDCODCOL"}}, {{"TfrCadColaboradores", ""}},
         TEdit_ColCon::tctColCon},
        {tcTerceiro, {{"TfrConsultaTercRPA", "BDCODTER"}}, {{"TfrCadTercRPA", ""}}, TEdit_ColCon::tctTer},
        {tcColDownloadeSocial, {}, {}, TEdit_ColCon::tctNenhum},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(GetEnumName(TypeInfoOf(TTypeCodeRH{}), int(c.Tipo)));
        // A new edit per case, so that the search group of one kind cannot be mistaken for that of
        // the next.
        TEdit_ColCon ed;
        ed.SetTipoCodigo(c.Tipo);
        EXPECT_EQ(SemChamador(Pedidos(ed, &TEdit_Codigo_Search_RH::ChamaConsulta), &ed), c.F9);
        // Read between F9 and F4, so the value checked is the one in force after the search was
        // called.
        EXPECT_EQ(ed.ConsTerColCon(), c.Consulta);
        EXPECT_EQ(SemChamador(Pedidos(ed, &TEdit_Codigo_Search_RH::ChamaCadastro), &ed), c.F4);
    }
}

// The page and the creation by name are what a designer or a stored form relies on, so a renamed
// class or a dropped registration shows up here.
TEST(FormulariosTipoCodigoRH, BothEditsAreOnTheirPageAndCreatedByName) {
    EXPECT_EQ(GetPaginaPaleta("TEdit_Codigo_Search_RH"), "RH Data Controls");
    EXPECT_EQ(GetPaginaPaleta("TEdit_ColCon"), "RH Data Controls");
    TComponent dono;
    // The class is looked up by its text alone, with no registration made in this test, so the
    // edit must already be registered. The result belongs to dono, hence no delete.
    TComponent* ed = FindClass("TEdit_ColCon").Create(&dono);
    // Create gives back a TComponent, so the cast proves the real type: a name bound to the base
    // edit would yield null.
    EXPECT_NE(dynamic_cast<TEdit_ColCon*>(ed), nullptr);
}

// Holds the texts that depend on the kind. tcTerceiro alone uses edCODTER; tcColaboradorESocial
// shares field and message with tcColaborador, and tcColDownloadeSocial must give empty texts for
// both. The messages are compared with their accents, so this source has to keep its encoding.
TEST(FormulariosTipoCodigoRH, EmployeeEditFieldAndEmptyListTexts) {
    struct Caso {
        TTypeCodeRH Tipo;
        const char* Campo;
        const char* Mensagem;
    } casos[] = {
        {tcColaborador, "edCODCOL", "Não existem colaboradores cadastrados"},
        {tcColaboradorESocial, "edCODCOL", "Não existem colaboradores cadastrados"},
        {tcContribuinte, "edCODCOL", "Não existem contribuintes cadastrados"},
        {tcColCon, "edCODCOL", "Não existem colaboradores/contribuintes cadastrados"},
        {tcTerceiro, "edCODTER", "Não existem autônomos cadastrados"},
        {tcColDownloadeSocial, "", ""},
    };
    for (const Caso& c : casos) {
        TEdit_ColCon ed;
        ed.SetTipoCodigo(c.Tipo);
        EXPECT_EQ(ed.GetCampoCadastro(), c.Campo);
        EXPECT_EQ(ed.MensagemMultiSelecao(), c.Mensagem);
    }
}

// Follows one employee edit and one self-employed edit that share a company edit, in a sequence
// where each step starts from the state the previous one left. The order of the blocks therefore
// matters: the checks cannot be moved without setting company, text and none flag again.
TEST(EditColConPar, NoneToggleAndEnablingOfAPair) {
    TComponent dono;
    auto* empresa = new TEdit_Codigo_Search_QEV(&dono);
    auto* col = new TEdit_ColCon(&dono);
    auto* ter = new TEdit_ColCon(&dono);
    TPanel painelCol, painelTer;
    col->SetTipoCodigo(tcColaborador);
    ter->SetTipoCodigo(tcTerceiro);
    col->SetPanel(&painelCol);
    ter->SetPanel(&painelTer);
    // Both edits get the same master and the pair flag, but the partner is left unset on purpose
    // for the first checks.
    for (auto* e : {col, ter}) {
        e->SetEditMaster(empresa);
        e->SetFormColTerc(true);
    }

    // Without a partner: no toggle, and the pair is a design error.
    Word f5 = 116;
    // The company must be filled first. Under an empty one each key is dropped, and the F5 below
    // would then fail to toggle for that reason instead of for want of a partner.
    empresa->SetText("12");
    col->KeyDown(f5, 0);
    EXPECT_FALSE(col->Nenhum());
    try {
        col->ControlaHabilitacao();
        // Reached only if the call returns normally, which would otherwise let the test pass
        // without any exception.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Programador! A propriedade FormColTerc está TRUE, mas não foi informado o componente na "
                             "propriedade EditConjuntoColTer.");
    }
    // The link is set in both directions, since each edit is later asked to respect the state of
    // the other.
    col->SetEditConjuntoColTer(ter);
    ter->SetEditConjuntoColTer(col);

    // A code is typed first so that the toggle has something to clear: choosing none and keeping a
    // selected code would contradict each other.
    col->SetText("5");
    // KeyDown takes the key by reference and may set it to 0, as the dropped key further down
    // shows, so the variable is loaded again before each use.
    f5 = 116;
    col->KeyDown(f5, 0);
    EXPECT_TRUE(col->Nenhum());
    EXPECT_EQ(col->Text(), "");
    EXPECT_EQ(painelCol.Caption(), "Nenhum colaborador selecionado");
    // The partner cannot join it; during a multi-selection nothing changes either.
    f5 = 116;
    ter->KeyDown(f5, 0);
    EXPECT_FALSE(ter->Nenhum());
    // SetNenhum is a toggle, not a setter. With one code in the multi-selection the call is
    // ignored and the flag stays true; after LimpaMultiSelect the same call turns it off and the
    // caption changes to all employees.
    col->AddMultiSelect(3);
    col->SetNenhum();
    EXPECT_TRUE(col->Nenhum());
    col->LimpaMultiSelect();
    col->SetNenhum();
    EXPECT_FALSE(col->Nenhum());
    EXPECT_EQ(painelCol.Caption(), "Todos os colaboradores");
    // Allowed now because the employee edit has just left the none state. The same change was
    // refused above while that flag was still on.
    ter->SetNenhum();
    EXPECT_TRUE(ter->Nenhum());
    EXPECT_EQ(painelTer.Caption(), "Nenhum autônomo selecionado");
    ter->SetNenhum();
    EXPECT_EQ(painelTer.Caption(), "Todos os autônomos");

    // Under an empty company every key is dropped and the pair is disabled and emptied.
    empresa->SetText("");
    col->SetText("7");
    Word tecla = '7';
    // The key arrives as '7' and must come back as 0, which is how the edit tells that it was
    // consumed. The text already present is wiped too.
    col->KeyDown(tecla, 0);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(col->Text(), "");
    ter->SetText("4");
    // Called on the employee edit only, yet it must act on both members: the self-employed edit
    // loses its 4 and is disabled along with it.
    col->ControlaHabilitacao();
    EXPECT_FALSE(col->Enabled());
    EXPECT_FALSE(ter->Enabled());
    EXPECT_EQ(ter->Text(), "");
    empresa->SetText("12");
    col->ControlaHabilitacao();
    EXPECT_TRUE(col->Enabled() && ter->Enabled());
    // Overrides the company: it is still 12, which had just enabled the pair, and both edits must
    // nevertheless end up disabled. The flag is set on one edit and holds for the partner as well.
    col->SetNaoHabilitar(true);
    col->ControlaHabilitacao();
    EXPECT_FALSE(col->Enabled() || ter->Enabled());
}

// Goes through KeyDown instead of ChamaCadastro, so it covers the filter on the modifier keys.
// Ctrl+F4 opens nothing for tcColaborador but does open the form for tcTerceiro; Shift and Alt
// block it for tcContribuinte.
TEST(EditColConPar, F4OpensTheRegistrationForm) {
    struct Caso {
        TTypeCodeRH Tipo;
        TShiftState Shift;
        std::vector<Pedido> Esperado;
    } casos[] = {
        {tcColaborador, 0, {{"TfrCadColaboradores", ""}}},
        {tcColaborador, ssCtrl, {}},
        {tcTerceiro, ssCtrl, {{"TfrCadTercRPA", ""}}},
        {tcContribuinte, ssShift, {}},
        {tcContribuinte, ssAlt, {}},
        {tcContribuinte, 0, {{"TfrCadContribuintes", ""}}},
    };
    for (const Caso& c : casos) {
        TEdit_ColCon ed;
        ed.SetTipoCodigo(c.Tipo);
        // The Pedidos helper takes an action without arguments, so the shared list is cleared by
        // hand here before the key is sent.
        TPackages_Padrao_QEV::Pedidos().clear();
        Word k = VK_F4;
        ed.KeyDown(k, c.Shift);
        EXPECT_EQ(SemChamador(TPackages_Padrao_QEV::Pedidos(), &ed), c.Esperado);
    }
}
