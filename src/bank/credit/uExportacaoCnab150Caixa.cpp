/*
 * Builds the 150-character lines of Caixa's salary file from the current company, employee and
 * calculation rows. InicializaExportacao clears the total, the header consumes one file number,
 * GetRegistroDetalhe adds each net salary to FValorTotalArq, and the trailer writes that sum, so
 * it has to be built after the last detail. The old model shares all the record code and differs
 * through three virtual methods that feed GetIDClientBanco and the company field. GetLayout
 * describes the same columns as data but the builders do not read it, so a moved field must be
 * changed in both places.
 */
#include "bank/credit/uExportacaoCnab150Caixa.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Both helpers return fields of a fixed width, cutting a value that is too long, because a single
// extra character would shift all later columns of the line.
std::string EsqCaixa150(const std::string& s, int n, char c = '0') {
    return TString_QEV::GetPreencheEsquerdaCortando(s, n, c);
}
std::string DirCaixa150(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }

}  // namespace

TExportacaoCnab150Caixa::TExportacaoCnab150Caixa(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FVersaoLayout = "04";
}

// The total is cleared here and not in the trailer, so ValorTotalArq can still be read after a
// run, while a second run on the same object starts again from zero.
void TExportacaoCnab150Caixa::InicializaExportacao() {
    TExportacaoBancoPadrao::InicializaExportacao();
    FValorTotalArq = Currency();
}

void TExportacaoCnab150Caixa::FinalizaExportacao() {
    TExportacaoBancoPadrao::FinalizaExportacao();
    // The option holds for one run: whoever wants the new account form must set it again before
    // the next export.
    FNovosCodOperacao = false;
}

std::string TExportacaoCnab150Caixa::GetContaColaborador() {
    return EsqCaixa150(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCtaDepCol()), 8);
}

// Nine digits instead of eight, because this model's operation code is the two characters "00": 2
// + 9 fills the same 11 positions that GetIDClientBanco needs.
std::string TExportacaoCnab150CaixaModeloAntigo::GetContaColaborador() {
    return EsqCaixa150(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCtaDepCol()), 9);
}

std::string TExportacaoCnab150CaixaModeloAntigo::GetUsoDaEmpresa() { return FDaoColaboradores->GetNomCol(); }

// The result must be 14 characters: 11 of identification, one account digit (a blank if there is
// none) and two blanks. Eight account digits therefore leave three positions for what
// GetCodOperacaoCaixa returns.
std::string TExportacaoCnab150Caixa::GetIDClientBanco() {
    std::string id;
    // For account type 2 under the new codes the account number takes all 11 positions and no
    // operation code is written. The virtual GetContaColaborador is not consulted here, so the old
    // model's override has no effect in this case.
    if (FNovosCodOperacao && FDaoColaboradores->GetTipoCTACol() == 2)
        id = EsqCaixa150(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCtaDepCol()), 11);
    else
        id = GetCodOperacaoCaixa() + GetContaColaborador();
    return id + EsqCaixa150(FDaoColaboradores->GetDigCTAdepCol(), 1, ' ') + "  ";
}

std::string TExportacaoCnab150Caixa::GetRegistroHearderArquivo() {
    // The two service names are padded to 17 characters each, so either one keeps the agency at
    // position 99. Compromise type 11 selects the debit text and any other value the payroll text.
    // Both environment flags start as true, so the file is marked "T" twice unless the caller
    // clears them.
    const std::string linha =
        "A" + std::string("1") + EsqCaixa150(FDaoEmpresa->GetConvenio(), 6) + EsqCaixa150(IntToStr(FTipoCompromisso), 2) +
        "0001" + std::string(8, ' ') + DirCaixa150(FDaoEmpresa->GetNomEmp(), 20) + "104" +
        DirCaixa150(FDaoEmpresa->GetNomBan(), 20) + FormatDateTime("yyyymmdd", FedData) +
        EsqCaixa150(IntToStr(FSequencialInicial), 6) + EsqCaixa150(FVersaoLayout, 2) +
        (FTipoCompromisso == 11 ? "DEB AUTOMAT      " : "FOLHA PAGAMENTO  ") + EsqCaixa150(TString_QEV::GetRetornaSoNumeros(FDaoEmpresa->GetCodAgBan()), 4) +
        EsqCaixa150(IntToStr(FCodOperacao), 3) + EsqCaixa150(TString_QEV::GetRetornaSoNumeros(FDaoEmpresa->GetCTACorrente()), 8) +
        EsqCaixa150(FDaoEmpresa->GetDigCTACorrente(), 1, ' ') + (FAmbienteCliente ? "T" : "P") +
        (FAmbienteCaixa ? "T" : "P") + std::string(27, ' ') + "000000" + " ";
    // Raised after the line is built: a run started with 7 writes "000007" and leaves 8 in
    // SequencialInicial for the caller to read. Building the header twice would use up two
    // numbers.
    ++FSequencialInicial;
    return linha;
}

std::string TExportacaoCnab150Caixa::GetRegistroDetalhe() {
    const Currency liquido = FDaoCalculos->GetLiquido();
    // The counter is read before this record is included, so 0 gives "000001" for the first
    // detail; the header has "000000". The same number also serves as the scheduling number in
    // positions 130-135.
    const std::string numero = EsqCaixa150(IntToStr(FCountDetalheArquivo + 1), 6);
    const std::string linha = "E" + EsqCaixa150(IntToStr(FDaoColaboradores->GetCodEmp()), 8) +
                              EsqCaixa150(IntToStr(FDaoColaboradores->GetCodCol()), 17) +
                              EsqCaixa150(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCodAgBan()), 4) + GetIDClientBanco() +
                              FormatDateTime("yyyymmdd", FedDataPgto) + GetFormatValor(liquido, 15) + "03" +
                              DirCaixa150(GetUsoDaEmpresa(), 60) + numero + std::string(8, ' ') + numero + "0";
    // The sum uses the same value that was just formatted, which keeps the trailer equal to the
    // details. Calling this method twice for one employee would count the salary twice.
    FValorTotalArq += liquido;
    return linha;
}

std::string TExportacaoCnab150Caixa::GetRegistroTraillerArquivo() {
    // The two counts differ on purpose. The total adds the trailer itself to the lines already in
    // the file, while the sequence number continues from the details: with one header and 3
    // details they are "000005" and "000004".
    return "Z" + EsqCaixa150(IntToStr(FArquivo->Count() + 1), 6) + GetFormatValor(FValorTotalArq, 17) +
           std::string(119, ' ') + EsqCaixa150(IntToStr(FCountDetalheArquivo + 1), 6) + " ";
}

TClientDataSetMem* TExportacaoCnab150Caixa::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Registro A - Header");
    AddRegistroLayout(ds, 1, "Registro E - Débito ou Crédito na conta");
    AddRegistroLayout(ds, 2, "Registro Z - Trailler");
    return ds;
}

TClientDataSetMem* TExportacaoCnab150Caixa::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // A dataset that already has rows is returned as it is, so repeated calls do not add the
    // fields again.
    if (!ds->IsEmpty()) return ds;
    // The first value is the record number given in GetRegistrosLayout (0 header, 1 detail, 2
    // trailer), followed by the field code, its meaning and its first and last positions, both
    // inclusive. Within a record the ranges follow on without gaps from 1 to 150.
    static const TCampoLayoutBanco kCampos[] = {
        {0, "A01", "Código do registro", 1, 1, "A", "Fixo \"A\""},
        {0, "A02", "Código da remessa", 2, 2, "N", "Fixo \"1\" - remessa"},
        {0, "A03", "Código do convênio", 3, 22, "A",
         "Convênio de 6 dígitos, tipo de compromisso (2 dígitos), \"0001\" e brancos"},
        {0, "A04", "Nome da empresa", 23, 42, "A", ""},
        {0, "A05", "Código do banco", 43, 45, "N", "Fixo \"104\""},
        {0, "A06", "Nome do banco", 46, 65, "A", ""},
        {0, "A07", "Data de geração", 66, 73, "N", "^A^A^A^A^M^M^D^D"},
        {0, "A08", "Número sequencial do arquivo (^N^S^A)", 74, 79, "N",
         "Deve crescer de 1 em 1 a cada arquivo, separadamente para o banco e para a empresa"},
        {0, "A09", "Versão do layout", 80, 81, "N", "Fixo \"04\""},
        {0, "A10", "Identificação do serviço", 82, 98, "A", "\"FOLHA PAGAMENTO\" ou \"DEB AUTOMAT\""},
        {0, "A11", "Conta compromisso: agência", 99, 102, "N", ""},
        {0, "A12", "Conta compromisso: operação", 103, 105, "N", ""},
        {0, "A13", "Conta compromisso: conta", 106, 113, "N", ""},
        {0, "A14", "Conta compromisso: dígito", 114, 114, "A", ""},
        {0, "A15", "Ambiente do cliente", 115, 115, "A", "T = teste; P = produção"},
        {0, "A16", "Ambiente da Caixa", 116, 116, "A", "T = teste; P = produção"},
        {0, "A17", "Reservado", 117, 143, "A", "Brancos"},
        {0, "A18", "Número sequencial do registro", 144, 149, "N", "Fixo \"000000\""},
        {0, "A19", "Reservado", 150, 150, "A", "Branco"},
        {1, "E01", "Código do registro", 1, 1, "A", "Fixo \"E\""},
        {1, "E02", "Identificação do cliente na empresa", 2, 26, "A", "Empresa (8) e colaborador (17)"},
        {1, "E03", "Agência para débito/crédito", 27, 30, "N", ""},
        {1, "E04", "Identificação do cliente no banco", 31, 44, "A", "Operação, conta, dígito e brancos"},
        {1, "E05", "Data do vencimento", 45, 52, "N", "^A^A^A^A^M^M^D^D"},
        {1, "E06", "Valor do débito/crédito", 53, 67, "N", "Em centavos"},
        {1, "E07", "Código da moeda", 68, 69, "N", "Fixo \"03\""},
        {1, "E08", "Uso da empresa", 70, 129, "A", ""},
        {1, "E09", "Número do agendamento do cliente", 130, 135, "N", ""},
        {1, "E10", "Reservado", 136, 143, "A", "Brancos"},
        {1, "E11", "Número sequencial do registro", 144, 149, "N", ""},
        {1, "E12", "Código do movimento", 150, 150, "N", "Fixo \"0\""},
        {2, "Z01", "Código do registro", 1, 1, "A", "Fixo \"Z\""},
        {2, "Z02", "Total de registros do arquivo", 2, 7, "N", "Inclusive header e trailler"},
        {2, "Z03", "Valor total dos registros do arquivo", 8, 24, "N", "Em centavos"},
        {2, "Z04", "Reservado", 25, 143, "A", "Brancos"},
        {2, "Z05", "Número sequencial do registro", 144, 149, "N", ""},
        {2, "Z06", "Reservado", 150, 150, "A", "Branco"},
    };
    AddCamposLayout(kCampos);
    return ds;
}

}  // namespace ondrel
