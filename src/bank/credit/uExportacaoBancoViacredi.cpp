/*
 * Builds the lines and the file name of a salary-credit file for one company. The header clears
 * the running sum and reads the company's integration code again, each employee line adds its net
 * pay to that sum, and the trailer writes it, so one object must produce them in that order. The
 * file name depends on the same code and looks it up by itself. Line numbers come from the count
 * of lines already in FArquivo.
 */
#include "bank/credit/uExportacaoBancoViacredi.h"

#include <filesystem>

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The company code typed on the screen, as an integer; 0 when it holds none.
int EmpresaViacredi(const std::string& prTexto) {
    // Text that is no integer becomes 0, and the callers take 0 or less as no company.
    const std::string t = Trim(prTexto);
    return t.empty() ? 0 : StrToIntDef(t, 0);
}

// The folder of the path typed on the screen (the path itself when it is a folder).
std::filesystem::path PastaViacredi(const std::string& prCaminho) {
    namespace fs = std::filesystem;
    // With the error code passed in, a path that can't be examined gives false instead of an
    // exception; it is then taken as a file name and its parent is used.
    std::error_code ec;
    const fs::path p(prCaminho);
    if (prCaminho.empty() || fs::is_directory(p, ec)) return p;
    return p.parent_path();
}

}  // namespace

TExportacaoBancoViacredi::TExportacaoBancoViacredi(TComponent* AOwner)
    : TExportacaoBancoPadrao(AOwner), FDataVencimento(std::make_unique<TDateTime_QEV>()) {
    FCodViacredi = 0;
}

std::string TExportacaoBancoViacredi::GetValorStrVirgula(const std::string& prValor) {
    return TString_QEV::GetStrTran(prValor, ".", ",");
}

std::string TExportacaoBancoViacredi::GetValorTexto(Currency prValor) {
    return GetValorStrVirgula(TString_QEV::GetStrZero(prValor, 12, 2));
}

// Leaves FCodViacredi as it was when the company is invalid or has no row, so each caller sets it
// to 0 first; otherwise the code of an earlier company would remain.
void TExportacaoBancoViacredi::LeCodViacredi() {
    const int empresa = EmpresaViacredi(FedEmpresa);
    if (empresa <= 0) return;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->Open("select BDCODVIACREDI from TEMPRESAS_INTEGRA where BDCODEMP = ?", {Variant(empresa)});
    if (!q->IsEmpty()) {
        TField& f = q->FieldByName("BDCODVIACREDI");
        FCodViacredi = f.IsNull() ? 0 : f.AsInteger();
    }
}

std::string TExportacaoBancoViacredi::GetNomeArquivo() {
    if (EmpresaViacredi(FedEmpresa) <= 0) return "";
    FCodViacredi = 0;
    LeCodViacredi();
    // Code 7, a payment on 05/03/2024 and a file made on the 4th give "f000705032024.04".
    return "f00" + TString_QEV::GetPreencheEsquerda(IntToStr(FCodViacredi), 2, '0') +
           FormatDateTime("ddmmyyyy", FedDataPgto) + "." + FormatDateTime("dd", fGetNow());
}

void TExportacaoBancoViacredi::BeforeSalveFile() {
    const std::filesystem::path pasta = PastaViacredi(FedArquivo);
    const std::string nome = GetNomeArquivo();
    // Keeps only the folder of the typed path and replaces any file name in it; without a valid
    // company the folder alone is left.
    FedArquivo = nome.empty() ? (pasta / "").string() : (pasta / nome).string();
}

std::string TExportacaoBancoViacredi::GetRegistroHearderArquivo() {
    FSomaValores = Currency();
    // The code the screen's file name was made with.
    FCodViacredi = 0;
    LeCodViacredi();
    // A missing code is only reported: the header is still written, ending in 0.
    if (FCodViacredi == 0 && FInconsistencia)
        FInconsistencia->Add_Informativo("Código de integração VIACREDI não cadastrado! Empresa: " +
                                         FDaoEmpresa->Coluna("BDCODEMP") + " - " + FDaoEmpresa->Coluna("BDNOMEMP") +
                                         ".");
    TDateTime data = FedDataPgto;
    // The date on the screen wins; the calculation's payment date is used only when the screen has
    // none.
    if (data.Val <= 0) {
        TField* pg = FDaoCalculos->FindField("BDDATAPGTO");
        data = (pg && !pg->IsNull()) ? pg->AsDateTime() : TDateTime();
    }
    return "1 " + FormatDateTime("ddmmyyyy", data) + " " + IntToStr(FCodViacredi);
}

std::string TExportacaoBancoViacredi::GetRegistroDetalhe() {
    const Currency liquido = FDaoCalculos->GetLiquido();
    FSomaValores += liquido;
    // The check digit is joined to the account before the digits are picked out, so account
    // "12345-" with digit "6" goes as "00123456".
    return "0  " + TString_QEV::GetStrZero(int64_t(FArquivo->Count()), 6) + "  " +
           TString_QEV::GetPreencheEsquerdaCortando(
               TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCtaDepCol() + FDaoColaboradores->GetDigCTAdepCol()), 8, '0') +
           "  " + GetValorTexto(liquido) + "  008";
}

std::string TExportacaoBancoViacredi::GetRegistroTraillerArquivo() {
    return "9 " + TString_QEV::GetStrZero(int64_t(FArquivo->Count()), 6) + " 99999999 " + GetValorTexto(FSomaValores) +
           " 999";
}

TClientDataSetMem* TExportacaoBancoViacredi::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    // These numbers only tie the fields below to their record. They differ from the first
    // character written: the header line starts with "1" and the employee line with "0".
    AddRegistroLayout(ds, 0, "Registro Header");
    AddRegistroLayout(ds, 1, "Registro Transação");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBancoViacredi::GetLayout() {
    FCodViacredi = 0;
    LeCodViacredi();
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    if (!ds->IsEmpty()) return ds;
    static const TCampoLayoutBanco kCampos[] = {
        {0, "Tipo", "Tipo do registro", 1, 1, "N", "Fixo \"1\""},
        {0, "Data", "Data de referência", 3, 10, "N", "^D^D^M^M^A^A^A^A"},
        {0, "Código da empresa", "Código da empresa no sistema de folha fornecido pelo PA", 12, 14, "N", ""},
        {1, "Tipo", "Tipo do registro", 1, 1, "N", "Fixo \"0\""},
        {1, "Sequência", "Número sequencial do registro", 3, 8, "N", ""},
        {1, "Conta", "Conta corrente com o dígito", 10, 17, "N", ""},
        {1, "Valor", "Valor do crédito", 19, 30, "N", "Com vírgula decimal"},
        {1, "Histórico", "Código do histórico", 32, 34, "N", "Fixo \"008\""},
        {9, "Tipo", "Tipo do registro", 1, 1, "N", "Fixo \"9\""},
        {9, "Sequência", "Número sequencial do registro", 3, 8, "N", ""},
        {9, "Fixo", "Fixo", 10, 17, "N", "Fixo \"99999999\""},
        {9, "Valor", "Soma dos créditos", 19, 30, "N", "Com vírgula decimal"},
        {9, "Fixo", "Fixo", 32, 34, "N", "Fixo \"999\""},
    };
    AddCamposLayout(kCampos);
    return ds;
}

}  // namespace ondrel
