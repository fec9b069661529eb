/*
 * Formats the 160-position lines of Cecred's payslip file on top of
 * TExportacaoHoleriteLancamentos, which supplies the running totals and the hooks overridden here.
 * CarregaCalculo copies the bases of the current calculation into fields, GetLinhaLancamento turns
 * the current pay item into a detail line, and the employee trailer prints the copied bases beside
 * the inherited sums. The file header clears the file-wide totals that the file trailer prints, so
 * it has to be built first.
 */
#include "bank/payslip/uExportacaoBancoCecredHolerite.h"

#include <cmath>

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Padding and cutting together keep a field at exactly n positions, so an odd value cannot move
// the fields behind it.
std::string ZeroCecred(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoCecred(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }
// Branches and accounts are numeric fields: a stored "98.765-4" is sent as its digits.
std::string DigitosCecred(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }
std::string BrancosCecred(int n) { return std::string(size_t(n), ' '); }

}  // namespace

TExportacaoBancoCecredHolerite::TExportacaoBancoCecredHolerite(TComponent* AOwner)
    : TExportacaoHoleriteLancamentos(AOwner) {}

// Four fixed digits, 3 for the bank, 5 for the branch and 8 for the account make up the 20
// positions. Number and check digit are joined before padding, so branch 101 with digit 5 becomes
// 01015. The zeros thus go in front of the whole and never between the two parts.
std::string TExportacaoBancoCecredHolerite::GetNumeroConvenio() {
    return "0001" + ZeroCecred(Trim(FDaoEmpresa->FN("BDCODBAN").AsString()), 3) +
           ZeroCecred(DigitosCecred(FDaoEmpresa->GetCodAgBan() + FDaoEmpresa->FN("BDCODAGBANDV").AsString()), 5) +
           ZeroCecred(DigitosCecred(FDaoEmpresa->GetCTACorrente() + FDaoEmpresa->GetDigCTACorrente()), 8);
}

// Hundredths rounded to whole units: a reference of 8.5 hours is 850.
std::string TExportacaoBancoCecredHolerite::GetReferenciaVerbaFolha() {
    // Only reference types 1, 2 and 4 carry a quantity here; any other type is sent as zeros of
    // the same width.
    const int tipo = FDaoVerbas->FN("BDTIPOREFVER").AsInteger();
    if (tipo != 1 && tipo != 2 && tipo != 4) return "00000";
    // Rounding matters because the product may fall just below the whole number: 0.29 times 100 is
    // slightly under 29 in a double, and truncation would send 28. Five digits hold references up
    // to 999.99.
    const int64_t centesimos = std::llround(FDaoVerbas->FN("BDREFV").AsFloat() * 100.0);
    return ZeroCecred(IntToStr(centesimos), 5);
}

std::string TExportacaoBancoCecredHolerite::GetRegistroHearderArquivo() {
    // Clears the totals at the start of a file, so that a second export from the same object does
    // not carry over the first one's amounts.
    FTotProv = FTotDesc = Currency();
    return "0E" + GetNumeroConvenio() + "T" + "000001" + "000001" + TextoCecred(UpperCase(FDaoEmpresa->GetNomEmp()), 47) +
           ZeroCecred(DigitosCecred(FDaoEmpresa->GetCNPJEmp()), 14) + FormatDateTime("yyyymm", FedDataPgto) +
           BrancosCecred(58);
}

std::string TExportacaoBancoCecredHolerite::GetRegistroHearderLote() {
    std::string adm;
    TField& f = FDaoColaboradores->FN("BDDATAADMCOL");
    // A missing admission date becomes eight zeros, which keeps the field's width and avoids
    // formatting a date that does not exist.
    adm = f.IsNull() ? "00000000" : FormatDateTime("yyyymmdd", f.AsDateTime());
    // Account and check digit form a single 12-position number: 98.765 with digit 4 is sent as
    // 000000987654.
    return "1" + GetNumeroConvenio() + TString_QEV::GetStrZero(int64_t(FDaoColaboradores->GetCodCol()), 20) +
           ZeroCecred(DigitosCecred(FDaoColaboradores->GetCPFCol()), 11) +
           TextoCecred(UpperCase(FDaoColaboradores->GetNomCol()), 47) + adm +
           ZeroCecred(DigitosCecred(FDaoColaboradores->GetCtaDepCol() + FDaoColaboradores->GetDigCTAdepCol()), 12) +
           TextoCecred(UpperCase(FDaoCalculos->GetDescricaoFuncaoColaborador()), 41);
}

// prCodCol is inserted as it comes, so the caller must pass it already 20 positions wide. Code,
// description and reference are read from FDaoVerbas, whose cursor must therefore be on the item
// that prValor belongs to. The sequence has three digits, enough for 999 items per employee.
std::string TExportacaoBancoCecredHolerite::GetLinhaLancamento(const std::string& prCodCol, int prSequencia,
                                                               bool prDesconto, Currency prValor) {
    return "2" + prCodCol + TString_QEV::GetStrZero(int64_t(prSequencia), 3) +
           TString_QEV::GetStrZero(int64_t(FDaoVerbas->GetCodVer()), 7) +
           TextoCecred(UpperCase(FDaoVerbas->GetDescricaoVerba()), 25) + " " + GetFormatValor(prValor, 9) + "  " +
           (prDesconto ? "D" : "C") + BrancosCecred(5) + GetReferenciaVerbaFolha() + BrancosCecred(81);
}

// Must run for the current calculation before its trailer is built: GetRegistroTraillerLote prints
// these copies and does not look at FDaoCalculos, so a skipped call would repeat the previous
// employee's bases.
void TExportacaoBancoCecredHolerite::CarregaCalculo() {
    FAliqIR = FDaoCalculos->FN("BDALIQIRRF").AsFloat();
    FSalBase = FDaoCalculos->FN("BDSALBASE").AsCurrency();
    FBInss = FDaoCalculos->FN("BDBINSS").AsCurrency();
    FBFgts = FDaoCalculos->FN("BDBFGTS").AsCurrency();
    FFgts = FDaoCalculos->GetFGTS();
    FBIR = FDaoCalculos->FN("BDBIRRF").AsCurrency();
}

std::string TExportacaoBancoCecredHolerite::GetRegistroTraillerLote() {
    ++FCountRegArquivo;
    // Deductions come before earnings, followed by the net. The rate is sent in hundredths, so
    // 27.5 becomes 2750, and four digits hold up to 99.99. The FGTS amount has 10 positions where
    // the other amounts have 15.
    return "3" + TString_QEV::GetStrZero(int64_t(FColAtu), 20) + GetFormatValor(FDesc, 15) + GetFormatValor(FProv, 15) +
           GetFormatValor(FLiq, 15) + TString_QEV::GetStrZero(int64_t(FTotReg), 10) + GetFormatValor(FSalBase, 15) +
           GetFormatValor(FBInss, 15) + ZeroCecred(IntToStr(std::llround(FAliqIR * 100.0)), 4) +
           GetFormatValor(FBFgts, 15) + GetFormatValor(FFgts, 10) + GetFormatValor(FBIR, 15) + BrancosCecred(10);
}

std::string TExportacaoBancoCecredHolerite::GetRegistroTraillerArquivo() {
    ++FCountRegArquivo;
    // The line total comes from the list itself, not from FCountRegArquivo. The 1 stands for this
    // trailer, which must not be in the list yet: a file header, one employee with two items and
    // the employee trailer are 5 lines, giving 0000000006.
    return "9" + GetNumeroConvenio() + ZeroCecred(DigitosCecred(FDaoEmpresa->GetCNPJEmp()), 14) +
           GetFormatValor(FTotDesc, 15) + GetFormatValor(FTotProv, 15) + GetFormatValor(FTotProv - FTotDesc, 15) +
           TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 10) + BrancosCecred(70);
}

// ---------------------------------------------------------------- documentation

std::string TExportacaoBancoCecredHolerite::GetObservacaoLayout() {
    return std::string(" Exportação Holerite \r") + " Versão 02 " + "\r" + " Agosto/2018 ";
}

TClientDataSetMem* TExportacaoBancoCecredHolerite::GetLayout() {
    // Names TExportacaoBancoPadrao directly, so a GetLayout in the immediate base class would not
    // run.
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    static const char* const kConvenio = "Banco+^Agência+^Conta";
    static const char* const kMaiusculas = "Letras maiúsculas sem acentuação";
    // Descriptive only: the record methods hold their own widths, so a layout change must be made
    // in both places.
    static const TCampoLayoutHolerite kCampos[] = {
        {0, "Tipo registro", 1, 1, "N", "Fixo \"0\""}, {0, "Tipo transmissão", 2, 2, "A", "Fixo \"E\""},
        {0, "Número convênio", 3, 22, "N", kConvenio}, {0, "Tipo arquivo", 23, 23, "A", "Fixo \"T\""},
        {0, "Nº de versão", 24, 29, "N", "Fixo \"000001\""}, {0, "Nº do lote", 30, 35, "N", "Fixo \"000001\""},
        {0, "Nome empresa", 36, 82, "A", kMaiusculas}, {0, "^CNPJ", 83, 96, "N", ""},
        {0, "Data pagamento", 97, 102, "N", "^AAAAMM"}, {0, "Livre", 103, 160, "A", ""},
        {1, "Tipo registro", 1, 1, "N", "Fixo \"1\""}, {1, "Número convênio", 2, 21, "N", kConvenio},
        {1, "Número matrícula", 22, 41, "N", ""}, {1, "^CPF", 42, 52, "N", ""},
        {1, "Nome empregado", 53, 99, "A", kMaiusculas}, {1, "Data admissão", 100, 107, "N", "^AAAAMMDD"},
        {1, "Conta corrente", 108, 119, "N", "Conta e dígito"}, {1, "Cargo", 120, 160, "A", kMaiusculas},
        {2, "Tipo registro", 1, 1, "N", "Fixo \"2\""}, {2, "Número matrícula", 2, 21, "N", ""},
        {2, "Sequência lançamento", 22, 24, "N", ""}, {2, "Código lançamento", 25, 31, "N", ""},
        {2, "Lançamento", 32, 56, "A", kMaiusculas}, {2, "Livre", 57, 57, "A", ""},
        {2, "Valor lançamento", 58, 66, "N", "7 inteiros e 2 decimais"}, {2, "Livre", 67, 68, "A", ""},
        {2, "Tipo lançamento", 69, 69, "A", "^D = Débito; ^C = Crédito"}, {2, "Livre", 70, 74, "A", ""},
        {2, "Unidades trabalhadas", 75, 79, "N", "3 inteiros e 2 decimais"}, {2, "Livre", 80, 160, "A", ""},
        {3, "Tipo registro", 1, 1, "N", "Fixo \"3\""}, {3, "Número matrícula", 2, 21, "N", ""},
        {3, "Valor débito", 22, 36, "N", "2 decimais"}, {3, "Valor crédito", 37, 51, "N", "2 decimais"},
        {3, "Valor líquido", 52, 66, "N", "2 decimais"}, {3, "Quantidade lançamentos", 67, 76, "N", ""},
        {3, "Valor salário base", 77, 91, "N", "2 decimais"}, {3, "Base ^INSS", 92, 106, "N", "2 decimais"},
        {3, "Faixa ^IRPF", 107, 110, "N", "2 decimais"}, {3, "Base ^FGTS", 111, 125, "N", "2 decimais"},
        {3, "Valor ^FGTS", 126, 135, "N", "2 decimais"}, {3, "Base ^IRPF", 136, 150, "N", "2 decimais"},
        {3, "Livre", 151, 160, "A", ""},
        {9, "Tipo registro", 1, 1, "N", "Fixo \"9\""}, {9, "Número convênio", 2, 21, "N", kConvenio},
        {9, "^CNPJ", 22, 35, "N", ""}, {9, "Valor débito", 36, 50, "N", "2 decimais"},
        {9, "Valor crédito", 51, 65, "N", "2 decimais"}, {9, "Valor líquido", 66, 80, "N", "2 decimais"},
        {9, "Quantidade registros", 81, 90, "N", "Linhas do arquivo"}, {9, "Livre", 91, 160, "A", ""},
    };
    // The width is derived from inclusive positions, so 3 to 22 gives 20.
    for (const TCampoLayoutHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel
