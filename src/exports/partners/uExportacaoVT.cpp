/*
 * Runs a transport-voucher export as a fixed sequence in Exporta: state is reset and rows are
 * queried, the cursor is walked once while lines gather in FArquivo, and the remainder is written
 * before the query object is freed. The SIGA and BLUMOB writers plug in their query, line and file
 * name through virtual methods. Base and writers share the cursor and the current company,
 * employee and file counters, which Exportacao must update before calling a writer, because file
 * names and error texts are built from them.
 */
#include "exports/partners/uExportacaoVT.h"

#include <filesystem>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uComboBox_SituacaoCol_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdit_Diretorio_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TExportacaoVTPadrao::TExportacaoVTPadrao(TComponent* AOwner)
    : TComponent(AOwner), FArquivo(std::make_unique<TStringList>()) {}

// The query object has no owner, so a run that stopped before FinalizaExportacao leaves it to be
// freed here; after a complete run the pointer is null.
TExportacaoVTPadrao::~TExportacaoVTPadrao() { delete FDAOExportacao; }

void TExportacaoVTPadrao::AtuStatus(const std::string& prDesc, int prPerc) {
    if (!FStatus) return;
    FStatus->SetLabel1(prDesc);
    FStatus->SetPosPrimario(prPerc);
    FStatus->Refresh();
}

// Needs exactly six digits once the separators are gone, otherwise gives 0. Trying the year first
// cannot misread a month-first entry: 03/2024 becomes 032024, whose first four digits, 320, are
// below 1900, so the second reading applies and gives 202403.
int TExportacaoVTPadrao::GetReferencia() const {
    if (!FedReferencia) return 0;
    const std::string d = TString_QEV::GetRetornaSoNumeros(FedReferencia->Text());
    if (d.size() != 6) return 0;
    const int a = StrToInt(d.substr(0, 4)), b = StrToInt(d.substr(4, 2));
    if (a >= 1900 && b >= 1 && b <= 12) return a * 100 + b;               // yyyymm
    const int mes = StrToInt(d.substr(0, 2)), ano = StrToInt(d.substr(2, 4));
    return (mes >= 1 && mes <= 12) ? ano * 100 + mes : 0;                  // mm/yyyy
}

std::string TExportacaoVTPadrao::GetCondicaoEmpresa() const {
    if (!FedEmpresa) return "";
    if (FedEmpresa->MultiSelecao()) return FedEmpresa->GetSQLMultiSelectString("c.BDCODEMP");
    if (FedEmpresa->ValorInformado()) return "c.BDCODEMP = " + IntToStr(FedEmpresa->ValorInteger());
    return "";
}

std::string TExportacaoVTPadrao::GetCondicaoColaborador() const {
    // Only with a single company.
    if (!FedEmpresa || FedEmpresa->MultiSelecao() || !FedEmpresa->ValorInformado() || !FedColcon) return "";
    if (FedColcon->MultiSelecao()) return FedColcon->GetSQLMultiSelectString("c.BDCODCOL");
    if (FedColcon->ValorInformado()) return " c.BDCODCOL = " + IntToStr(FedColcon->ValorInteger());
    return "";
}

void TExportacaoVTPadrao::CarregarDados() {
    AtuStatus("Carregando dados", 5);
    GetSqlDados();
}

// Resets the counters so that a second run on the same object numbers its files from 01 again. The
// query object must exist before CarregarDados, because GetSqlDados runs its select on it.
void TExportacaoVTPadrao::InicializaExportacao() {
    AtuStatus("Carregando dados", 2);
    FArquivo->Clear();
    FEmpAtual = FColAtual = FNrArqAtual = FNrRegAtual = 0;
    FExportou = false;
    delete FDAOExportacao;
    FDAOExportacao = TRH_COLCONMGR::CreateMgr(nullptr, false, false);
    CarregarDados();
    if (FDAOExportacao->Active() && !FDAOExportacao->Eof()) {
        FEmpAtual = FDAOExportacao->FN("BDCODEMP").AsInteger();
        FColAtual = FDAOExportacao->FN("BDCODCOL").AsInteger();
    } else {
        FMsgErros = "Nenhum arquivo exportado!";
    }
}

// An empty buffer writes nothing and uses up no file number. The number rises before the name is
// built, so numbering starts at 01.
void TExportacaoVTPadrao::SalvarArquivo(bool prZeraContagem) {
    if (FArquivo->Count() == 0) return;
    ++FNrArqAtual;
    const std::string nome = GetNomeArquivo();
    const std::string caminho = FedArquivo ? (std::filesystem::path(FedArquivo->Text()) / nome).string() : nome;
    FArquivo->SaveToFile(caminho);
    // Must follow the save: the cursor already stands on the next company's row, while the file
    // name still needed the old FEmpAtual.
    if (prZeraContagem) {
        FNrArqAtual = 0;
        FEmpAtual = FDAOExportacao->FN("BDCODEMP").AsInteger();
        FColAtual = FDAOExportacao->FN("BDCODCOL").AsInteger();
    }
    FNrRegAtual = 0;
    FArquivo->Clear();
    FExportou = true;
}

// Rows have to arrive grouped by company, since one that came back later could restart its
// numbering and reuse a file name. The split is tested before a row is added, so 450 exported rows
// of one company give files 01 and 02 with 200 records each, and FinalizaExportacao writes the
// last 50 as 03.
void TExportacaoVTPadrao::Exportacao() {
    const int total = FDAOExportacao->RecordCount();
    int n = 0;
    for (FDAOExportacao->First(); !FDAOExportacao->Eof(); FDAOExportacao->Next()) {
        ++n;
        // The walk fills the second half of the bar: row 30 of 120 gives 50 + 1500 / 120 = 62. The
        // minimum of 1 avoids a division by zero.
        AtuStatus("Exportando " + IntToStr(n) + " de " + IntToStr(total), 50 + (n * 50) / std::max(total, 1));
        const int emp = FDAOExportacao->FN("BDCODEMP").AsInteger();
        if (emp != FEmpAtual) {
            // The file of the previous company is named after it.
            SalvarArquivo(true);
            // SalvarArquivo returns early when the previous company left no lines, without
            // touching FEmpAtual, so it is set here too.
            FEmpAtual = emp;
        } else if (FNrRegAtual >= 200) {
            SalvarArquivo(false);
        }
        // Set before the row is tested, because TemApuracao names the employee from FColAtual.
        FColAtual = FDAOExportacao->FN("BDCODCOL").AsInteger();
        if (PodeExportarRegistro()) {
            // The model line waits for the first accepted row, so refused rows alone never produce
            // a file.
            if (FNrRegAtual == 0 && FArquivo->Count() == 0) FArquivo->Add(GetVersaoModelo());
            ExportaVT();
            ++FNrRegAtual;
        }
    }
}

// Writes the lines that no later row will flush, and only then frees the query object. Recorded
// errors turn the closing message into a warning even when files were written, while Exporta still
// answers by FExportou alone.
void TExportacaoVTPadrao::FinalizaExportacao() {
    SalvarArquivo(false);
    if (FStatus) {
        FStatus->SetPosPrimario(100);
        FStatus->Refresh();
    }
    const bool erros = FInconsistencia && FInconsistencia->CountErros() > 0;
    if (!FExportou || erros)
        DlgWarOk(erros ? "Foram encontrados erros na exportação!" : "Nenhuma informação para exportar!");
    else
        DlgInfOk("Exportação finalizada com sucesso!");
    delete FDAOExportacao;
    FDAOExportacao = nullptr;
}

bool TExportacaoVTPadrao::Exporta() {
    InicializaExportacao();
    AtuStatus("Gerando arquivo", 50);
    // Without rows the walk is skipped, but FinalizaExportacao still runs to show the message and
    // free the query object.
    if (FDAOExportacao->Active() && !FDAOExportacao->Eof()) Exportacao();
    FinalizaExportacao();
    return FExportou;
}

// ---- SIGA

TExportacaoSIGA::TExportacaoSIGA(TComponent* AOwner) : TExportacaoVTPadrao(AOwner) {
    // The id is the field's position in the line, so the widths set the offsets: CPF in columns 1
    // to 25, name in 26 to 125, birth date in 126 to 135. The widths add up to 727, the length
    // used at the end of GetRegistro, and both must change together.
    AddRegistro(1, 25, false, "BDCPFCOL");
    AddRegistro(2, 100, false, "BDNOMCOL");
    AddRegistro(3, 10, false, "BDDATANASCCOL");
    AddRegistro(4, 30, false, " ");
    AddRegistro(5, 49, false, "BDNOMMAECOL");
    AddRegistro(6, 10, true, "0");
    AddRegistro(7, 13, false, " ");
    AddRegistro(8, 2, false, "BDUF");
    AddRegistro(9, 200, false, "BDENDCOL");
    AddRegistro(10, 15, true, "BDNUMCOL");
    AddRegistro(11, 50, false, "BDCOMPLCOL");
    AddRegistro(12, 100, false, "BDBAICOL");
    AddRegistro(13, 100, false, "BDNOMCID");
    AddRegistro(14, 8, true, "BDCEPCOL");
    AddRegistro(15, 15, false, "BDRGCOL");
}

// prId must be from 1 to 15, the slots GetRegistro reads; a repeated id replaces the earlier
// field.
void TExportacaoSIGA::AddRegistro(int prId, int prTamanho, bool prNumerico, const std::string& prCampo) {
    FCampos[prId] = TCampoSIGA{prTamanho, prCampo, prNumerico};
}

void TExportacaoSIGA::GetSqlDados() {
    const TSituacaoFuncionario sit = FCbSituacao ? FCbSituacao->GetTipoSituacao() : tcTodosFuncionarios;
    FDAOExportacao->SelectExportacaoValeTransporteSIGA(
        GetCondicaoEmpresa(), GetCondicaoColaborador(), sit, GetReferencia(),
        FedSintrab ? FedSintrab->ValorInteger() : 0, FedClasse ? FedClasse->ValorInteger() : 0);
    if (!FDAOExportacao->Active() || FDAOExportacao->Eof()) FMsgErros = "Nenhum arquivo exportado!";
}

std::string TExportacaoSIGA::GetNomeArquivo() {
    return "SIGA" + TString_QEV::GetStrZero(int64_t(FEmpAtual), 6) + TString_QEV::GetStrZero(int64_t(FNrArqAtual), 2) +
           ".txt";
}

std::string TExportacaoSIGA::GetRegistro() {
    std::string linha;
    for (int i = 1; i <= 15; ++i) {
        const TCampoSIGA& c = FCampos[i];
        std::string v;
        // These are fill values, not column names: padding turns them into ten zeros for field 6
        // and into blanks for fields 4 and 7.
        if (c.campo == "0" || c.campo == " ") {
            v = c.campo;
        } else {
            TField& f = FDAOExportacao->FN(c.campo);
            // The CPF is first brought to 11 digits, so 1234567890 becomes 01234567890, and the
            // general padding then adds 14 blanks to reach 25.
            if (c.campo == "BDCPFCOL")
                v = TString_QEV::GetPreencheEsquerdaCortando(TString_QEV::GetRetornaSoNumeros(f.AsString()), 11, '0');
            else if (c.campo == "BDDATANASCCOL")
                v = f.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", f.AsDateTime());
            else if (c.campo == "BDCEPCOL")
                v = StringReplace(Trim(f.AsString()), "-", "", rfReplaceAll);
            else if (c.campo == "BDRGCOL")
                v = TString_QEV::GetRetornaSoNumeros(f.AsString());
            else
                v = Trim(f.AsString());
        }
        // Every field takes its width, so that a missing date or a short CEP never shifts the rest.
        linha += c.numerico ? TString_QEV::GetPreencheEsquerdaCortando(v, c.tamanho, '0')
                            : TString_QEV::GetPreencheDireitaCortando(v, c.tamanho, ' ');
    }
    return TString_QEV::GetPreencheDireitaCortando(linha, 727, ' ');
}

void TExportacaoSIGA::ExportaVT() { FArquivo->Add(GetRegistro()); }

// ---- BLUMOB

namespace {
// The daily value as the mask ".00" writes it, reduced to its digits: the amount in cents, at
// least two digits (12.50 gives 1250, 0.05 gives 05).
std::string CentavosBLUMOB(double prValor) {
    // The sign is dropped, so -12.50 also gives 1250; zero gives 00.
    const int64_t centavos = Round(Currency(prValor) * Currency(100));
    return TString_QEV::GetPreencheEsquerda(IntToStr(centavos < 0 ? -centavos : centavos), 2, '0');
}
}  // namespace

void TExportacaoBLUMOB::GetSqlDados() {
    const TSituacaoFuncionario sit = FCbSituacao ? FCbSituacao->GetTipoSituacao() : tcTodosFuncionarios;
    FDAOExportacao->SelectExportacaoValeTransporteBLUMOB(
        GetCondicaoEmpresa(), GetCondicaoColaborador(), sit, GetReferencia(),
        FedSintrab ? FedSintrab->ValorInteger() : 0, FedClasse ? FedClasse->ValorInteger() : 0);
    if (!FDAOExportacao->Active() || FDAOExportacao->Eof()) FMsgErros = "Nenhum arquivo exportado!";
}

std::string TExportacaoBLUMOB::GetNomeArquivo() {
    return "BLUMOB" + TString_QEV::GetStrZero(int64_t(FEmpAtual), 6) +
           TString_QEV::GetStrZero(int64_t(FNrArqAtual), 2) + ".txt";
}

namespace {
// BDPENDENCIAVT of the BLUMOB rows: why a row is not a line of the file.
enum TPendenciaBLUMOB { pbNenhuma = 0, pbSemApuracao = 1, pbSemValeTransporte = 2 };
}  // namespace

// Without a current row it answers false and adds no error. Each call on a refused row adds the
// error again, so it should run once per row, as Exportacao does through PodeExportarRegistro.
bool TExportacaoBLUMOB::TemApuracao() {
    if (!FDAOExportacao || !FDAOExportacao->Active() || FDAOExportacao->Eof()) return false;
    const int pendencia = FDAOExportacao->FN("BDPENDENCIAVT").AsInteger();
    if (pendencia == pbNenhuma) return true;
    if (FInconsistencia) {
        const std::string inicio = "Empresa " + IntToStr(FEmpAtual) + ", Colaborador " + IntToStr(FColAtual);
        FInconsistencia->Add_Erro(
            inicio + (pendencia == pbSemApuracao
                          ? ". Não foi possível exportar pois não foi encontrada apuração de vale transporte nessa "
                            "competência!"
                          : ". Não foi possível exportar pois o colaborador não está configurado para receber vale "
                            "transporte nessa competência!"));
    }
    return false;
}

bool TExportacaoBLUMOB::PodeExportarRegistro() { return TemApuracao(); }

void TExportacaoBLUMOB::ExportaVT() {
    // The fallback depends on which column the query returned, not on its value; with neither
    // column the amount is written as 00. A quantity of 44 at 12.50 puts 44|1250 between the CPF
    // and the name.
    TField* diario = FDAOExportacao->FindField("BDVALORDIARIO");
    if (!diario) diario = FDAOExportacao->FindField("BDVALUNI");
    const double valor = diario ? diario->AsFloat() : 0.0;
    FArquivo->Add(TString_QEV::GetRetornaSoNumeros(FDAOExportacao->FN("BDCPFCOL").AsString()) + "|" +
                  IntToStr(FDAOExportacao->FN("BDQUANTIDADE").AsInteger()) + "|" +
                  CentavosBLUMOB(valor) + "|" +
                  FDAOExportacao->FN("BDNOMCOL").AsString());
}

}  // namespace ondrel
