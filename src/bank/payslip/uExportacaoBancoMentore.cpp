/*
 * Builds a payslip remittance as 250-character lines, each one a plain concatenation of
 * fixed-width fields. A file header and trailer enclose one receipt per calculation row, and a
 * receipt is GetRegistro1, then the detail lines of RegistrosAuxiliares, then GetRegistro5.
 * FQtdeRegistros ties these three together: the receipt header restarts it, each detail line
 * raises it and the receipt trailer prints it. Line numbers come from FArquivo->Count() instead,
 * so a record has to be in FArquivo before the next one is built. GetLayout describes the same
 * positions in a separate table, which must change together with the records.
 */
#include "bank/payslip/uExportacaoBancoMentore.h"

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Field positions hold only while this helper and the next two return exactly n characters. This
// one fills on the left, so "7" in width 4 becomes "0007".
std::string ZeroMentore(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoMentore(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }
std::string BrancosMentore(int n) { return std::string(size_t(n), ' '); }
// Branches and accounts are numeric fields: a stored "98.765-4" is sent as its digits.
std::string DigitosMentore(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }
// The bound check is needed because substr throws when the start lies past the end. A document
// number that is too short yields an empty piece, which the caller then pads to the field's width.
std::string TrechoMentore(const std::string& s, size_t ini, size_t n) { return ini < s.size() ? s.substr(ini, n) : ""; }

}  // namespace

TExportacaoBancoMentore::TExportacaoBancoMentore(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
    FPodeFinalizarLote = true;
}

// The code follows FTipoCalculo, and a kind without a case, monthly payroll included, goes out as
// "001". GetRegistro1 puts the result unpadded into positions 3 to 5, so every code must keep
// three characters.
std::string TExportacaoBancoMentore::GetTipoFolha() const {
    switch (FTipoCalculo) {
        case tcbFerias: return "004";
        case tcbAdto13: return "018";
        case tcb13Sal: return "005";
        case tcbAdto: return "003";
        case tcbComplementar: return "016";
        case tcbPLR: return "007";
    }
    return "001";
}

// With "98.765-4", a width of 8 gives "00987654" and a width of 3 gives "987654". A zero or
// negative width means no filling at all.
std::string TExportacaoBancoMentore::GetApenasNumeros(const std::string& prValor, int prTamanho) {
    std::string r = DigitosMentore(prValor);
    if (prTamanho > 0 && int(r.size()) < prTamanho) r.insert(0, size_t(prTamanho) - r.size(), '0');
    return r;
}

// Sequence 7 gives "0007" here, while GetRegistro0 formats the same FSequencia itself with nine
// digits, so changing this width leaves the file header as it is.
std::string TExportacaoBancoMentore::GetNewSequencialHeader() { return ZeroMentore(IntToStr(FSequencia), 4); }

std::string TExportacaoBancoMentore::GetObservacaoLayout() {
    return "Emissão de comprovante salarial layout 250 posições.\r4008/comercialização de produtos e serviços";
}

// Each calculation row is a receipt of its own, so no two rows of one employee share a trailer.
std::string TExportacaoBancoMentore::GetCondicaoQuebraLote() {
    return CondicaoPorLinhaDeCalculo(FDaoCalculos);
}

// The number belongs to the line about to be added: with 11 lines in FArquivo it returns "00012".
// Call it while building a record that is added next, or numbers repeat or skip.
std::string TExportacaoBancoMentore::NumeroLinha() { return TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 5); }

// ---------------------------------------------------------------- records

std::string TExportacaoBancoMentore::GetRegistro0() {
    // The 14 CNPJ digits are sent as three fields: 12345678000195 becomes root "012345678", branch
    // "0001" and check digits "95". Reducing the number to digits first is what makes the offsets
    // 0, 8 and 12 valid.
    const std::string cnpj = DigitosMentore(FDaoEmpresa->GetCNPJEmp());
    // The literal fills positions 1 to 21, the record type plus a 20-character text. The
    // one-letter operation and test fields go through TextoMentore, so an unset value becomes a
    // blank and the following fields stay in place. The last 21 blanks cover two reserved fields,
    // 9 + 12.
    return "0REMESSA HPAG EMPRESA" + ZeroMentore(Trim(FDaoEmpresa->FN("BDCODEMPBANCO").AsString()), 9) +
           ZeroMentore(IntToStr(FSequencia), 9) + ZeroMentore(TrechoMentore(cnpj, 0, 8), 9) +
           TString_QEV::GetPreencheDireitaCortando(TrechoMentore(cnpj, 8, 4), 4, '0') +
           TString_QEV::GetPreencheDireitaCortando(TrechoMentore(cnpj, 12, 2), 2, '0') +
           FormatDateTime("ddmmyyyy", fGetNow()) + TextoMentore(FOperacaoLoteTexto, 1) +
           ZeroMentore(IntToStr(FCodigoProduto), 5) + BrancosMentore(155) + TextoMentore(FRemessaTesteTexto, 1) +
           BrancosMentore(21) + NumeroLinha();
}

std::string TExportacaoBancoMentore::GetRegistro1() {
    // Counts this header as the receipt's first record, which also discards the count left by the
    // previous receipt.
    FQtdeRegistros = 1;
    const std::string cpf = DigitosMentore(FDaoColaboradores->GetCPFCol());
    // The account digit is only trimmed, not reduced to digits, so a letter survives: "X" is sent
    // as "0X". The "0" with 11 blanks after the name fills the 12 positions of the registration
    // number, and the 65 blanks cover the filler and the reserved field, 53 + 12.
    return "1" + TextoMentore(FOperacaoComprovanteTexto, 1) + GetTipoFolha() + FormatDateTime("mmyyyy", FedData) +
           FormatDateTime("ddmmyyyy", fGetNow()) + ZeroMentore(IntToStr(FDaoColaboradores->GetCodFEBRABAN()), 4) +
           ZeroMentore(DigitosMentore(FDaoColaboradores->GetCodAgBan()), 5) +
           ZeroMentore(DigitosMentore(FDaoColaboradores->GetCtaDepCol()), 13) +
           ZeroMentore(Trim(FDaoColaboradores->GetDigCTAdepCol()), 2) + ZeroMentore(TrechoMentore(cpf, 0, 9), 9) +
           ZeroMentore(TrechoMentore(cpf, 9, 2), 2) + TextoMentore(DigitosMentore(FDaoColaboradores->GetPisCol()), 14) +
           TextoMentore(DigitosMentore(FDaoColaboradores->GetRgCol()), 13) +
           TextoMentore(DigitosMentore(FDaoColaboradores->GetCtpsCol()), 9) +
           TextoMentore(FDaoColaboradores->GetNomCol(), 30) + "0" + BrancosMentore(11) +
           TextoMentore(FDaoCalculos->GetDescricaoFuncaoColaborador(), 40) +
           TextoMentore(DigitosMentore(FDaoColaboradores->GetDataAdm()), 8) + BrancosMentore(65) + NumeroLinha();
}

std::string TExportacaoBancoMentore::GetRegistro5() {
    // The trailer counts itself before printing. A receipt with two credits and one debit has a
    // header, three item lines, two totals, one net line and this trailer, so it prints "00008".
    ++FQtdeRegistros;
    return "5" + TString_QEV::GetStrZero(int64_t(FQtdeRegistros), 5) + BrancosMentore(230) + BrancosMentore(9) +
           NumeroLinha();
}

std::string TExportacaoBancoMentore::GetRegistro9() {
    // This is the last line, so its own number is also the file's record count; one value serves
    // both fields and they cannot disagree.
    const std::string n = NumeroLinha();
    return "9" + n + BrancosMentore(239) + n;
}

std::string TExportacaoBancoMentore::GetRegistroHearderArquivo() { return GetRegistro0(); }
std::string TExportacaoBancoMentore::GetRegistroHearderLote() { return GetRegistro1(); }
std::string TExportacaoBancoMentore::GetRegistroTraillerLote() { return GetRegistro5(); }
std::string TExportacaoBancoMentore::GetRegistroTraillerArquivo() { return GetRegistro9(); }

// The caller must pick the identifier that tells credit from debit, because the amount field has
// no sign. Each call adds one line and one to the receipt's count.
void TExportacaoBancoMentore::AddRegistro2(int prIdentificador, const std::string& prDescricao, Currency prValor) {
    ++FQtdeRegistros;
    int64_t raw = prValor.Raw();
    // Taking the magnitude first also makes the rounding below work the same way for either sign.
    if (raw < 0) raw = -raw;
    // Raw() holds four decimals and the field holds cents, so adding 50 before dividing by 100
    // rounds half up: 2250.15 is raw 22501500 and prints "000000225015", while raw 12350 gives 124
    // cents.
    FArquivo->Add("2" + BrancosMentore(4) + TextoMentore(prDescricao, 20) + TString_QEV::GetStrZero((raw + 50) / 100, 12) +
                  IntToStr(prIdentificador) + BrancosMentore(198) + BrancosMentore(9) + NumeroLinha());
}

// One pass over the current calculation's items of one type (0 credits, 1 debits).
void TExportacaoBancoMentore::AddItens(int prTipo, Currency& prTotal) {
    // Repositioning at the start lets RegistrosAuxiliares call this twice, since the first pass
    // leaves the reader beyond the calculation's items. The loop stops at the first row of another
    // calculation, so it relies on the rows of one calculation being adjacent.
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        // Other item types, such as informative ones, match neither pass and so reach neither the
        // lines nor the totals. The loop header still advances the reader after a continue.
        if (FDaoVerbas->GetTipoCodVerba() != prTipo) continue;
        const Currency valor = FDaoVerbas->GetValor();
        prTotal += valor;
        AddRegistro2(prTipo == 0 ? 1 : 3, FDaoVerbas->GetDescricaoVerba(), valor);
    }
}

void TExportacaoBancoMentore::RegistrosAuxiliares() {
    // Both sums restart for each receipt, because AddItens only adds to what it is given.
    FTotalProv = FTotalDesc = Currency();
    AddItens(0, FTotalProv);
    AddRegistro2(2, "Total dos Créditos", FTotalProv);
    AddItens(1, FTotalDesc);
    AddRegistro2(4, "Total dos Débitos", FTotalDesc);
    // The larger total comes first in each subtraction, so the printed net is never negative and
    // the identifier carries the sign. Credits of 1000.00 and debits of 1200.00 give identifier 6
    // with 200.00; equal totals give identifier 5 with zero.
    if (FTotalDesc > FTotalProv) AddRegistro2(6, "Total Líquido Negativo", FTotalDesc - FTotalProv);
    else AddRegistro2(5, "Total Líquido Positivo", FTotalProv - FTotalDesc);
    // Unlike the printed line, this value keeps its sign: the example above leaves -200.00 for
    // TotalLiq().
    FTotalLiq = FTotalProv - FTotalDesc;
}

// ---------------------------------------------------------------- documentation

TClientDataSetMem* TExportacaoBancoMentore::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "0 - Header da Empresa");
    AddRegistroLayout(ds, 1, "1 - Header do Comprovante");
    AddRegistroLayout(ds, 2, "2 - Detalhes do Comprovante");
    AddRegistroLayout(ds, 3, "3 - Mnsagem do Comprovante");
    AddRegistroLayout(ds, 4, "4 - Informações Gerais");
    AddRegistroLayout(ds, 5, "5 - Trailler do Comprovante");
    AddRegistroLayout(ds, 9, "9 - Trailler da Empresa");
    return ds;
}

TClientDataSetMem* TExportacaoBancoMentore::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // Drops the rows supplied by the base class, so that the result describes these records alone.
    ds->EmptyDataSet();
    struct TCampoMentore {
        double Reg;
        const char* Campo;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    // Within each record the ranges run from 1 to 250 without gap or overlap. When a field changes
    // width, move the ranges after it and adjust the filler so that the last one still ends at
    // 250.
    static const TCampoMentore kCampos[] = {
        {0, "Tipo registro", 1, 1, "N", "Fixo \"0\""}, {0, "Descrição", 2, 21, "A", "Fixo \"REMESSA HPAG EMPRESA\""},
        {0, "Cod. Empresa", 22, 30, "N", ""}, {0, "Núm. lote", 31, 39, "N", ""},
        {0, "Raiz. ^CNPJ", 40, 48, "N", ""}, {0, "Filial ^CNPJ", 49, 52, "N", ""},
        {0, "Dígito ^CNPJ", 53, 54, "N", ""}, {0, "Data movimento", 55, 62, "N", "^DDMMAAAA"},
        {0, "Ref. operação", 63, 63, "A", "S = Substituição; A = Acerto; I = Inclusão"},
        {0, "Cód. lançamento", 64, 68, "N", ""}, {0, "Filler", 69, 223, "A", ""},
        {0, "Indicador teste", 224, 224, "A", "T = Teste; branco = Produção"}, {0, "Reservado", 225, 233, "A", ""},
        {0, "Reservado", 234, 245, "A", ""}, {0, "Seq. arquivo", 246, 250, "N", ""},
        {1, "Tipo registro", 1, 1, "N", "Fixo \"1\""}, {1, "Ref. operação", 2, 2, "A", "I = Inclusão; E = Exclusão"},
        {1, "Tipo comprovante", 3, 5, "N", ""}, {1, "Mês/ano", 6, 11, "N", "^MMAAAA"},
        {1, "Data liberação", 12, 19, "N", "^DDMMAAAA"}, {1, "Banco func,", 20, 23, "N", ""},
        {1, "Num. agência", 24, 28, "N", ""}, {1, "Num. conta", 29, 41, "N", ""}, {1, "Dígito conta", 42, 43, "A", ""},
        {1, "Num. ^CPF", 44, 52, "N", ""}, {1, "Dígito ^CPF", 53, 54, "N", ""}, {1, "Num. ^PIS", 55, 68, "N", ""},
        {1, "Num. ^RG", 69, 81, "A", ""}, {1, "Num. ^CTPS", 82, 90, "A", ""}, {1, "Nome func.", 91, 120, "A", ""},
        {1, "Num. matrícula", 121, 132, "A", ""}, {1, "Função", 133, 172, "A", ""},
        {1, "Data admissão", 173, 180, "N", "^DDMMAAAA"}, {1, "Filler", 181, 233, "A", ""},
        {1, "Reservado", 234, 245, "A", ""}, {1, "Sequencial", 246, 250, "N", ""},
        {2, "Tipo registro", 1, 1, "N", "Fixo \"2\""}, {2, "Código", 2, 5, "A", ""}, {2, "Descrição", 6, 25, "A", ""},
        {2, "Valor", 26, 37, "N", "Em centavos: 2250,15 = 000000225015"},
        {2, "Identificador", 38, 38, "N",
         "1 = Crédito; 2 = Total dos créditos; 3 = Débito; 4 = Total dos débitos; 5 = Líquido positivo; 6 = Líquido negativo"},
        {2, "Filler", 39, 236, "A", ""}, {2, "Reservado", 237, 245, "A", ""}, {2, "Sequencial", 246, 250, "N", ""},
        {3, "Tipo registro", 1, 1, "N", "Fixo \"3\""}, {3, "Mensagem", 2, 41, "A", ""}, {3, "Filler", 42, 236, "A", ""},
        {3, "Reservado", 237, 245, "A", ""}, {3, "Sequencial", 246, 250, "N", ""},
        {5, "Tipo registro", 1, 1, "N", "Fixo \"5\""}, {5, "Total lanc.", 2, 6, "N", "Registros do comprovante"},
        {5, "Filler", 7, 236, "A", ""}, {5, "Reservado", 237, 245, "A", ""}, {5, "Sequencial", 246, 250, "N", ""},
        {9, "Tipo registro", 1, 1, "N", "Fixo \"9\""}, {9, "Total reg.", 2, 6, "N", "Registros do arquivo"},
        {9, "Filler", 7, 236, "A", ""}, {9, "Reservado", 237, 245, "A", ""}, {9, "Sequencial", 246, 250, "N", ""},
    };
    // The width is derived from the inclusive range and not stored: 22 to 30 gives 30 - 22 + 1 =
    // 9.
    for (const TCampoMentore& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel
