/*
 * Adds an employee to the company report form, gives report templates a set of description
 * functions, and reports printed or exported records to the task object. The constructor registers
 * the function signatures; when a template calls one, UserFunction answers from its own branches,
 * from the map of descriptions or from the base. As records are read, frxDBDadosNext works out
 * employee, company and reference and passes them to FBaixaTarefas. The movement type dataset is
 * opened in the constructor, serves TipoAdmissao and is released in FormClose.
 */
#include "ui/uRelatorio_Colaborador_Padrao_RH.h"

#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPreencheCombos_QEV.h"
#include "framework/uString_QEV.h"
#include "ui/uEdit_ColCon.h"

namespace ondrel {

namespace {

// Each row holds the signature, the category and the help text that the constructor passes to
// addFunction. The name in a signature needs an answer in UserFunction, either a branch or a key
// of DescricoesRelatorioRH; otherwise the call falls to the base. The bound of 22 is written out,
// so a new row needs it raised, while a bound larger than the number of rows would leave null
// pointers for the constructor's loop to pass on.
const char* const cFuncoesRelatorioRH[22][3] = {
    {"function MontaReferenciaFolha(prTipoReferencia: Integer; prRefHorEmp: Boolean; prValor : Currency): String;", "RH",
     "Retorna a referência convertida em relação ao parâmetro Tipo referência da verba e se a empresa está configurada para converter referência em horas"},
    {"function GrauDeInstrucao(prGrau: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do grau de instrução, conforme o cadastro"},
    {"function Sexo(prSexo: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do sexo, conforme o cadastro"},
    {"function TipoSanguineo(prTipoSanguineo: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do tipo sangüíneo, conforme o cadastro"},
    {"function Raca(prRaca: Integer): String;", "RH_DESCRICOES", "Retorna a descrição da raça, conforme o cadastro"},
    {"function Cabelo(prCabelo: Integer): String;", "RH_DESCRICOES", "Retorna a descrição da cor do cabelo, conforme o cadastro"},
    {"function Olhos(prOlhos: Integer): String;", "RH_DESCRICOES", "Retorna a descrição da cor dos olhos, conforme o cadastro"},
    {"function DeficienciaFisica(prDefFisica: Integer): String;", "RH_DESCRICOES", "Retorna a descrição da deficiência física, conforme o cadastro"},
    {"function EstadoCivil(prEstadoCivil: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do estado civil, conforme o cadastro"},
    {"function TipoAdmissao(prTipoAdm: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do tipo de admissão, conforme o cadastro"},
    {"function VinculoEmpregaticio(prVincEmp: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do vínculo empregatício, conforme o cadastro"},
    {"function NaturezaDeOcupacao(prNatOcup: Integer): String;", "RH_DESCRICOES", "Retorna a descrição da natureza de ocupação, conforme o cadastro"},
    {"function TipoContaBanco(prTipoConta: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do tipo de conta bancária, conforme o cadastro"},
    {"function ModoDePagamento(prModoPgto: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do modo de pagamento, conforme o cadastro"},
    {"function FormaDePagamento(prFormaPgto: Integer): String;", "RH_DESCRICOES", "Retorna a descrição da forma de pagamento, conforme o cadastro"},
    {"function TipoColaborador(prTipoCol: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do tipo de colaborador, conforme o cadastro"},
    {"function TipoIncidenciaAdicionais(prTipoCol: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do tipo de incidência dos adicionais, conforme o cadastro"},
    {"function TipoCertidaoCivil(prTipoCertCivil: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do tipo de certidão civil, conforme o cadastro"},
    {"function PeriodoFormaDePagamento(prPerFormaPgto: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do período da forma de pagamento, conforme o cadastro"},
    {"function TipoPagamento(prTipoCol: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do campo tipo de colaborador para informação de salário. Ex: Mês, Dia, Hora"},
    {"function GrauDeParentesco(prGrau: Integer): String;", "RH_DESCRICOES", "Retorna a descrição do grau de parentesco do dependente, conforme o valor passado como parâmetro"},
    {"function FormatoHoras(prCurrency: Currency): String;", "RH", "Mostra o valor passado como parâmetro em horas 99:99"},
};

using TDescricaoRH = std::string (*)(int);

// Keys are in capitals because UserFunction converts the name before looking it up. Only functions
// that take one integer and return text fit here; the five others of the list are branches of
// UserFunction.
const std::map<std::string, TDescricaoRH>& DescricoesRelatorioRH() {
    static const std::map<std::string, TDescricaoRH> m = {
        {"GRAUDEINSTRUCAO", &TPreencheCombosRH::GetDescGrauInst},
        {"TIPOSANGUINEO", &TPreencheCombosRH::GetDescColTipoSangue},
        {"RACA", &TPreencheCombosRH::GetDescColRaca},
        {"CABELO", &TPreencheCombosRH::GetDescColCabelo},
        {"OLHOS", &TPreencheCombosRH::GetDescColOlhos},
        {"ESTADOCIVIL", &GetDescEstadoCivil},
        {"VINCULOEMPREGATICIO", &TPreencheCombosRH::GetDescVincEmpCol},
        {"NATUREZADEOCUPACAO", &TPreencheCombosRH::GetDescNatOcupCol},
        {"TIPOCONTABANCO", &TPreencheCombosRH::GetDescTipoContaCol},
        {"MODODEPAGAMENTO", &TPreencheCombosRH::GetDescColModoPag},
        {"FORMADEPAGAMENTO", &TPreencheCombosRH::GetDescColFormaPag},
        {"TIPOCOLABORADOR", &TPreencheCombosRH::GetDescColTipoCol},
        {"TIPOINCIDENCIAADICIONAIS", &TPreencheCombosRH::GetDescColIncAdic},
        {"TIPOCERTIDAOCIVIL", &TPreencheCombosRH::GetTipoCertidaoCivil},
        {"PERIODOFORMADEPAGAMENTO", &TPreencheCombosRH::GetDescColPeriodoFormaPag},
        {"TIPOPAGAMENTO", &TPreencheCombosRH::GetDescColTipoPagto},
        {"GRAUDEPARENTESCO", &TPreencheCombosRH::GetDescGrauParentesco},
    };
    return m;
}

// The first of the fields the dataset has, read as a whole number; 0 when it has none.
int PrimeiroCampoInteiroRel(TClientDataSet& prDados, std::initializer_list<const char*> prCampos) {
    // Presence decides, not content: when the first name exists with value 0, the later names are
    // not tried. The order of the list is therefore the order of preference.
    for (const char* c : prCampos)
        if (TField* f = prDados.FindField(c)) return f->AsInteger();
    return 0;
}

}  // namespace

TfrRelatorio_Colaborador_Padrao_RH::TfrRelatorio_Colaborador_Padrao_RH(TComponent* AOwner)
    : TfrRelatorio_Multi_Empresa_Padrao_RH(AOwner) {
    lbCODCOLCON = new TLabel(this);
    lbCODCOLCON->Name = "lbCODCOLCON";
    lbCODCOLCON->SetCaption("Colaborador:");
    edCODCOLCON = new TEdit_ColCon(this);
    edCODCOLCON->Name = "edCODCOLCON";
    edCODCOLCON->SetText("      ");
    pnCODCOLCON = new TPanel(this);
    pnCODCOLCON->Name = "pnCODCOLCON";
    edCODCOLCON->SetPanel(pnCODCOLCON);
    edCODCOLCON->SetEditMaster(edCODEMP);
    spConsultaCol = new TSpeedButton(this);
    spConsultaCol->Name = "spConsultaCol";
    spConsultaCol->SetHint("Consulta colaborador");
    // Created without an owner, so the member holds it until FormClose resets it. The rows are the
    // lookup list for TipoAdmissao.
    FDAOTipMov.reset(TSQLMGR::CreateMgr(nullptr));
    FDAOTipMov->CommandText("select BDCODTIPOMOV, BDDESCTIPOMOV from KRH_BASE_TTIPOMOV ", 0);
    for (const auto& f : cFuncoesRelatorioRH) addFunction(f[0], f[1], f[2]);
    SetOnExit(edCODEMP, [this](TObject* s) { edCODEMPExit(s); });
}

TfrRelatorio_Colaborador_Padrao_RH::~TfrRelatorio_Colaborador_Padrao_RH() = default;

void TfrRelatorio_Colaborador_Padrao_RH::FormClose(TObject* Sender, TCloseAction& Action) {
    TfrRelatorio_Multi_Empresa_Padrao_RH::FormClose(Sender, Action);
    // From here on TipoAdmissao returns an empty value, since UserFunction tests the pointer
    // first.
    FDAOTipMov.reset();
}

void TfrRelatorio_Colaborador_Padrao_RH::edCODEMPEnter(TObject* Sender) {
    TfrRelatorio_Multi_Empresa_Padrao_RH::edCODEMPEnter(Sender);
    SetStateButton(false);
}

void TfrRelatorio_Colaborador_Padrao_RH::edCODEMPExit(TObject* Sender) {
    TfrRelatorio_Multi_Empresa_Padrao_RH::edCODEMPExit(Sender);
    setButtonsState();
}

std::string TfrRelatorio_Colaborador_Padrao_RH::ObservacaoProtocolo() {
    const std::string base = TfrRelatorio_Multi_Empresa_Padrao_RH::ObservacaoProtocolo();
    const std::string col = Trim(pnCODCOLCON->Caption());
    // With a base text "A" and a panel showing " B " the result is "A - B"; with no base text it
    // is just "B", without a leading dash.
    return base.empty() ? col : base + " - " + col;
}

void TfrRelatorio_Colaborador_Padrao_RH::AfterSetValoresTela_TesteAutomatizado() {
    TfrRelatorio_Multi_Empresa_Padrao_RH::AfterSetValoresTela_TesteAutomatizado();
    // Each employee edit among the form's components is checked, not only edCODCOLCON. The panel's
    // caption is what tells that no employee is chosen, compared in capitals so that "Nenhum"
    // matches too.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto e = dynamic_cast<TEdit_ColCon*>(Components(i)))
            if (e->Panel() && AnsiUpperCase(e->Panel()->Caption()).find("NENHUM") != std::string::npos) e->SetNenhum();
}

Variant TfrRelatorio_Colaborador_Padrao_RH::UserFunction(const std::string& prNome, const std::vector<Variant>& prArgs) {
    const std::string nome = UpperCase(prNome);
    // A missing or null argument counts as 0, so a template that passes an empty field gets the
    // answer for 0 and not an error.
    auto inteiro = [&](size_t i) { return i < prArgs.size() && !prArgs[i].IsNull() ? prArgs[i].AsInteger() : 0; };
    auto moeda = [&](size_t i) { return i < prArgs.size() && !prArgs[i].IsNull() ? prArgs[i].AsCurrency() : Currency(0); };
    if (nome == "FORMATOHORAS") return Variant(TString_QEV::GetStrToMascaraHora(moeda(0)));
    if (nome == "MONTAREFERENCIAFOLHA") {
        const int tipo = inteiro(0);
        const bool refHor = prArgs.size() > 1 && !prArgs[1].IsNull() && prArgs[1].AsBoolean();
        const Currency valor = moeda(2);
        // Only type 1 together with the hours flag gives hours. Type 1 without it falls through to
        // the plain number at the end, and type 4 is that same number with a percent sign.
        if (tipo == 1 && refHor) return Variant(TString_QEV::GetStrToMascaraHora(valor));
        if (tipo == 4) return Variant(Trim(TString_QEV::GetMascara(valor, 15, 2)) + "%");
        return Variant(Trim(TString_QEV::GetMascara(valor, 15, 2)));
    }
    if (nome == "SEXO") return Variant(std::string(inteiro(0) == 1 ? "Masculino" : "Feminino"));
    if (nome == "DEFICIENCIAFISICA") {
        static const char* const cDef[] = {"Física", "Auditiva", "Visual", "Mental/Intelectual", "Reabilitado", "Múltipla"};
        const int v = inteiro(0);
        // Codes start at 1 and the array at 0: 1 gives "Física", 6 gives "Múltipla", and 0 or 7
        // gives an empty value without touching the array.
        if (v >= 1 && v <= 6) return Variant(std::string(cDef[v - 1]));
        return Variant();
    }
    if (nome == "TIPOADMISSAO") {
        const int v = inteiro(0);
        // Locate moves the dataset to the row of the code, and FN then reads the description from
        // that row, so the two must stay in this order.
        if (FDAOTipMov && FDAOTipMov->GetInstanceFactory()->Locate("BDCODTIPOMOV", {Variant(v)}))
            return Variant(IntToStr(v) + " - " + FDAOTipMov->FN("BDDESCTIPOMOV").AsString());
        return Variant();
    }
    const auto& m = DescricoesRelatorioRH();
    if (auto it = m.find(nome); it != m.end()) return Variant(it->second(inteiro(0)));
    return TfrRelatorio_Multi_Empresa_Padrao_RH::UserFunction(prNome, prArgs);
}

int TfrRelatorio_Colaborador_Padrao_RH::CodigoSaidaTarefa(TPrintType prTipo) {
    switch (prTipo) {
        case ptImpressora: return 32;
        case ptPDF: return 20;
        case ptXLS: return 28;
        case ptDOC: return 26;
        case ptTXT: return 24;
        case ptHTML: return 21;
        case ptEML: return 34;
        case ptCSV: return 22;
        case ptXLSX: return 29;
        case ptDOCX: return 27;
        case ptODS: return 31;
        case ptQevReport: return 33;
        case ptExportXLS: return 30;
        case ptExportCSV: return 23;
        case ptRTF: return 25;
        default: return 18;
    }
}

void TfrRelatorio_Colaborador_Padrao_RH::frxDBDadosNext() {
    // Set before the base call, and for screen output as well, since the return for ptVideo and
    // ptNenhum comes later.
    FBaixaTarefaRegistro = true;
    TfrRelatorio_Multi_Empresa_Padrao_RH::frxDBDadosNext();
    if (FPrintType == ptVideo || FPrintType == ptNenhum || !frxDBDados) return;
    TClientDataSet& d = *frxDBDados;
    const int col = PrimeiroCampoInteiroRel(d, {"BDCODCOL", "BDCODCOLCON", "CODIGO_COLABORADOR"});
    const int emp = PrimeiroCampoInteiroRel(d, {"BDCODEMP", "CODIGO_EMPRESA"});
    bool tarefasWeb = false;
    if (frxEmpresa)
        if (TField* f = frxEmpresa->FindField("BDTAREFASWEB")) tarefasWeb = f->AsBoolean();
    int ref = PrimeiroCampoInteiroRel(d, {"REFERENCIA_FOLHA", "COMPETENCIA_FOLHAN", "BDREFRESCISAO", "BDREFERENCIA"});
    // Without a reference the month comes from a date: any day of March 2024 gives 202403.
    // BDDATARESCISAO is consulted only when the dataset has no DATA_REFERENCIA field; an empty
    // DATA_REFERENCIA does not lead to it.
    if (ref == 0) {
        TDateTime dt = 0;
        if (TField* f = d.FindField("DATA_REFERENCIA"))
            dt = f->AsDateTime();
        else if (TField* f2 = d.FindField("BDDATARESCISAO"))
            dt = f2->AsDateTime();
        if (dt > 0) ref = StrToIntDef(FormatDateTime("yyyymm", dt), 0);
    }
    TDateTime data = 0;
    if (ref >= 1) {
        // 202403 splits into year 2024 and month 3 and becomes the first day of that month. A
        // reference such as 202413 has no valid month, so the date goes back to 0 while the
        // reference itself is still passed on.
        const int ano = ref / 100, mes = ref % 100;
        if (!TryEncodeDate(ano, mes, 1, data)) data = 0;
    }
    const int saida = CodigoSaidaTarefa(FPrintType);
    // A record without an employee code reports nothing, and ptQevReport reports only when the
    // company's BDTAREFASWEB is true; without that dataset or field it counts as false.
    if (col > 0 && (FPrintType != ptQevReport || tarefasWeb)) {
        FBaixaTarefas->Obrigacao(this, ptNenhum, emp, data, ComplementoTarefa_Tela, ComplementoTarefa, saida,
                                 IntToStr(col), "", ref);
        FBaixaTarefas->Servico(this, ptNenhum, emp, data, ComplementoTarefa_Tela, ComplementoTarefa, saida, false,
                               IntToStr(col), ref);
    }
}

void TfrRelatorio_Colaborador_Padrao_RH::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    if (Key == VK_ESCAPE) {
        // Escape from any other field leads to the employee edit; from the two edits themselves it
        // goes to the base, as it does when the employee edit cannot take the focus.
        if (!Focado(edCODEMP) && !Focado(edCODCOLCON) && PodeReceberFoco(edCODCOLCON)) {
            FocaControle(edCODCOLCON);
            return;
        }
    } else if (Key == VK_UP || (Key == VK_TAB && (Shift & ssShift))) {
        // Up or Shift+Tab goes back from the employee edit to the company edit. Plain Tab does not
        // match and is left to the base.
        if (!Focado(edCODEMP) && Focado(edCODCOLCON)) {
            FocaControle(edCODEMP);
            return;
        }
    }
    TfrRelatorio_Multi_Empresa_Padrao_RH::FormKeyDown(Sender, Key, Shift);
}

}  // namespace ondrel
