/*
 * Writes payslips as 80-character records, the last eight being the record's line number in the
 * file. That number comes from the current size of FArquivo, so each record has to be added before
 * the next one is built. A block is a "10" employee header, the "20" title, "30" and "40" items
 * and a "50" totals line. RegistrosAuxiliares fills the three totals and GetRegistroTraillerLote
 * prints them, so the totals line must be built before the next block resets them.
 * FQtdadeRegistro10 runs across the whole file, from the file header to the trailer.
 */
#include "bank/payslip/uExportacaoBancoBanrisulHolerite.h"

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The padding helpers also cut, which keeps the line number in positions 73-80 whatever the length
// of a name or description.
std::string ZeroBanrisul(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoBanrisul(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }
std::string DireitaBanrisul(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, ' '); }
std::string DigitosBanrisul(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }
std::string BrancosBanrisul(int n) { return std::string(size_t(n), ' '); }

}  // namespace

TExportacaoBancoBanrisulHolerite::TExportacaoBancoBanrisulHolerite(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
    // Goes with the "50" record that closes each block here.
    FPodeFinalizarLote = true;
}

// The number of the line about to be added: with 4 lines in the file it is "00000005". Building
// two records before adding the first would give both the same number.
std::string TExportacaoBancoBanrisulHolerite::NSR() const { return TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 8); }

// Four digits, so sequence numbers up to 9999 fit the field.
std::string TExportacaoBancoBanrisulHolerite::GetNewSequencialHeader() { return ZeroBanrisul(IntToStr(FSequencia), 4); }

std::string TExportacaoBancoBanrisulHolerite::GetRefVerba() {
    const Currency ref = FDaoVerbas->FN("BDREFV").AsCurrency();
    // Reference type 1 is a time and is printed through the hour mask; any other type is printed
    // as a plain number. LinhaItem then fits the text into 6 characters.
    if (FDaoVerbas->FN("BDTIPOREFVER").AsInteger() == 1) return TString_QEV::GetStrToMascaraHora(ref);
    return CurrToStr(ref);
}

// Each calculation row is a block of its own, so its totals line sums exactly its lines.
std::string TExportacaoBancoBanrisulHolerite::GetCondicaoQuebraLote() {
    return CondicaoPorLinhaDeCalculo(FDaoCalculos);
}

std::string TExportacaoBancoBanrisulHolerite::GetRegistro00() {
    // The date in positions 6-13 is the payment date, although the layout names it as year, month
    // and day of competence. The recording date in 32-39 is the current day.
    return "00" + std::string("041") + FormatDateTime("yyyymmdd", FedDataPgto) +
           TextoBanrisul(FDaoEmpresa->FN("BDNOMECONVENIO").AsString(), 18) + FormatDateTime("yyyymmdd", fGetNow()) +
           GetNewSequencialHeader() + TextoBanrisul(Trim(FDaoEmpresa->GetNomEmp()), 12) + " " +
           ZeroBanrisul(Trim(FDaoEmpresa->FN("BDCODEMPBANCO").AsString()), 6) +
           ZeroBanrisul(Trim(FDaoEmpresa->GetConvenio()), 3) + " " + TextoBanrisul(FTipoFolha, 2) + BrancosBanrisul(2) +
           "00" + NSR();
}

std::string TExportacaoBancoBanrisulHolerite::GetRegistro05() {
    // A heading that is empty or holds just blanks is replaced by the company's CNPJ and name.
    // Either text is cut to the 48 printable positions.
    const std::string info = Trim(FInfoCabecalho).empty()
                                 ? "CNPJ: " + FDaoEmpresa->GetCNPJEmp() + " " + FDaoEmpresa->GetNomEmp()
                                 : FInfoCabecalho;
    return "05" + TextoBanrisul(info, 48) + BrancosBanrisul(22) + NSR();
}

std::string TExportacaoBancoBanrisulHolerite::GetRegistroHearderArquivo() {
    FQtdadeRegistro10 = 0;
    // The file opens with two records but the method can return one, so "00" is added here and
    // "05" is returned. The order matters: "05" takes its line number from the size of the file
    // after "00" is in it.
    FArquivo->Add(GetRegistro00());
    return GetRegistro05();
}

std::string TExportacaoBancoBanrisulHolerite::GetRegistroHearderLote() {
    // Counted while the record is built, for the trailer's positions 3-8; a call whose result is
    // not added to the file would make that count too high.
    ++FQtdadeRegistro10;
    TDaoColaboradorBanco* c = FDaoColaboradores;
    return "10" + ZeroBanrisul(DigitosBanrisul(c->GetCodAgBan()), 4) + ZeroBanrisul(DigitosBanrisul(c->GetCtaDepCol()), 9) +
           TextoBanrisul(c->GetDigCTAdepCol(), 1) + TString_QEV::GetStrZero(int64_t(c->GetCodCol()), 16) +
           TextoBanrisul(c->GetNomCol(), 35) + BrancosBanrisul(5) + NSR();
}

// Items of both kinds share this form, and the caller passes "30" or "40" as the first two
// characters. Code (6), description (25), reference (6) and value (11) fill exactly the 48
// printable positions.
std::string TExportacaoBancoBanrisulHolerite::LinhaItem(const char* prRegistro) {
    return prRegistro + TString_QEV::GetStrZero(int64_t(FDaoVerbas->GetCodVer()), 6) +
           TextoBanrisul(FDaoVerbas->GetDescricaoVerba(), 25) + DireitaBanrisul(GetRefVerba(), 6) +
           DireitaBanrisul(CurrToStr(FDaoVerbas->GetValor()), 11) + BrancosBanrisul(22) + NSR();
}

// Informative items (types 2 and 3) are not printed and count in no total.
void TExportacaoBancoBanrisulHolerite::RegistrosAuxiliares() {
    PosicionaPrimeiraVerba();
    // Cleared for each block, otherwise an employee's totals would include those of the employees
    // before.
    FTotalProv = FTotalDesc = Currency();
    // The title takes up 13 characters with the record code, as in "20 03/2024 - ", so 37 of the
    // name complete position 50.
    FArquivo->Add("20 " + FormatDateTime("mm/yyyy", FedData) + " - " + TextoBanrisul(FDaoColaboradores->GetNomCol(), 37) +
                  BrancosBanrisul(22) + NSR());
    bool desconto = false;
    // Items are written in the order in which the dataset delivers them; nothing here groups
    // earnings before deductions. The loop stops at the first item that belongs to another
    // calculation.
    for (; !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const int tipo = FDaoVerbas->GetTipoCodVerba();
        if (tipo == 0) {
            FTotalProv += FDaoVerbas->GetValor();
            FArquivo->Add(LinhaItem("30"));
        } else if (tipo == 1) {
            FTotalDesc += FDaoVerbas->GetValor();
            FArquivo->Add(LinhaItem("40"));
            desconto = true;
        }
    }
    // A block without deductions still gets one "40" record, with blank text, so each block
    // contains at least one.
    if (!desconto) FArquivo->Add("40" + BrancosBanrisul(70) + NSR());
    // Taken from the sums of the printed items and not from the calculation row: earnings of 3000
    // and 200 with a deduction of 450 give 2750.
    FTotalLiq = FTotalProv - FTotalDesc;
}

std::string TExportacaoBancoBanrisulHolerite::GetRegistroTraillerLote() {
    // Three columns of 16 fill the 48 printable positions. The labels count towards the width,
    // leaving 10 characters for earnings and deductions and 11 for the net value.
    return "50" + TextoBanrisul("Prov: " + CurrToStr(FTotalProv), 16) + TextoBanrisul("Desc: " + CurrToStr(FTotalDesc), 16) +
           TextoBanrisul("Liq: " + CurrToStr(FTotalLiq), 16) + BrancosBanrisul(22) + NSR();
}

std::string TExportacaoBancoBanrisulHolerite::GetRegistroTraillerArquivo() {
    // The footer is optional, and it is added before the trailer's number is taken so that it is
    // included in the count.
    if (!Trim(FInfoRodape).empty()) FArquivo->Add("90" + TextoBanrisul(FInfoRodape, 48) + BrancosBanrisul(22) + NSR());
    // The trailer is the last record, so its own line number is also the number of records in the
    // file. After 11 lines both fields hold "00000012".
    const std::string total = NSR();
    return "99" + ZeroBanrisul(IntToStr(FQtdadeRegistro10), 6) + total + BrancosBanrisul(56) + total;
}

// ---------------------------------------------------------------- documentation

TClientDataSetMem* TExportacaoBancoBanrisulHolerite::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "00 - Header de arquivo");
    AddRegistroLayout(ds, 5, "05 - Informações de Cabeçalho");
    AddRegistroLayout(ds, 10, "10 - Informações do Funcionário");
    AddRegistroLayout(ds, 20, "20 - Linha do Documento");
    AddRegistroLayout(ds, 30, "30 - Linha do Documento Proventos");
    AddRegistroLayout(ds, 40, "40 - Linha do Documento Descontos");
    AddRegistroLayout(ds, 50, "50 - Linha do Documento Totais");
    AddRegistroLayout(ds, 90, "90 - Informações de Rodapé");
    AddRegistroLayout(ds, 99, "99 - Trailler de Arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBancoBanrisulHolerite::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // Rows supplied by the base class are dropped, and a repeated call does not double the fields.
    ds->EmptyDataSet();
    static const char* const kImpressa = "Informações que vão ser impressas nos Canais de Atendimento.";
    static const char* const kNSR = "Número sequencial do registro no arquivo";
    static const TCampoLayoutHolerite kCampos[] = {
        {0, "Identificador", 1, 2, "N", "Fixo \"00\""},
        {0, "Banco", 3, 5, "N", "Fixo \"041\""},
        {0, "Ano Competência", 6, 9, "N", "Data de pagamento"},
        {0, "Mês Competência", 10, 11, "N", ""},
        {0, "Dia Competência", 12, 13, "N", ""},
        {0, "Convênio", 14, 31, "A", ""},
        {0, "Data Gravação", 32, 39, "N", "^AAAAMMDD"},
        {0, "NSA", 40, 43, "N", "Número sequencial do arquivo"},
        {0, "Orgão Pagador", 44, 55, "A", ""},
        {0, "Branco", 56, 56, "A", ""},
        {0, "Código da empresa", 57, 62, "N", ""},
        {0, "Código do convênio", 63, 65, "N", ""},
        {0, "Branco", 66, 66, "A", ""},
        {0, "Tipo de folha", 67, 68, "N", "01– Folha Mensal; 02 – Folha Complementar; 04 – Férias"},
        {0, "Branco", 69, 70, "A", ""},
        {0, "Layout", 71, 72, "N", "Fixo \"00\""},
        {0, "NSR", 73, 80, "N", kNSR},
        {5, "Linha impressa", 3, 50, "A", kImpressa},
        {5, "Identificador", 1, 2, "N", "Fixo \"05\""},
        {5, "Branco", 51, 72, "A", ""},
        {5, "NSR", 73, 80, "N", kNSR},
        {10, "Identificador", 1, 2, "N", "Fixo \"10\""},
        {10, "Agência", 3, 6, "N", ""},
        {10, "Conta corrente", 7, 16, "N", "Conta e dígito"},
        {10, "Mátricula", 17, 32, "N", ""},
        {10, "Nome do funcionário", 33, 67, "A", ""},
        {10, "Branco", 68, 72, "A", ""},
        {10, "NSR", 73, 80, "N", kNSR},
    };
    // The table gives no separate meaning for its fields, so the field name is passed for both.
    for (const TCampoLayoutHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    // These five records have the same shape: code (2), printed text (48), blanks (22) and line
    // number (8), 80 in all. They are described by one loop, so a change to one of them means
    // taking it out of this list.
    static const double kLinhas[] = {20, 30, 40, 50, 90};
    for (double reg : kLinhas) {
        AddCampoLayout(reg, "Identificador", "Identificador", 1, 2, 2, "N", "");
        AddCampoLayout(reg, "Linha impressa", "Linha impressa", 3, 50, 48, "A", kImpressa);
        AddCampoLayout(reg, "Complemento", "Complemento", 51, 72, 22, "A", "");
        AddCampoLayout(reg, "NSR", "NSR", 73, 80, 8, "N", kNSR);
    }
    AddCampoLayout(99, "Identificador", "Identificador", 1, 2, 2, "N", "Fixo \"99\"");
    AddCampoLayout(99, "Qtdade", "Quantidade de registros 10", 3, 8, 6, "N", "");
    AddCampoLayout(99, "Qtdade", "Quantidade de registros do arquivo", 9, 16, 8, "N", "");
    AddCampoLayout(99, "Branco", "Branco", 17, 72, 56, "A", "");
    AddCampoLayout(99, "NSR", "NSR", 73, 80, 8, "N", kNSR);
    return ds;
}

}  // namespace ondrel
