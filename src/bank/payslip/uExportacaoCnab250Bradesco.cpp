/*
 * Builds Bradesco's 250-position payslip file. MontaResult composes the file header, receipt
 * header and trailers, while RegistrosAuxiliares writes a receipt's body: its pay items, a
 * subtotal when the kind of item changes, the net amount and the closing "5" record. Small values
 * and codes come from MontaResultContexto, which the getters forward to. Every record ends with
 * its own line number, taken from FArquivo->Count() + 1, so a record must be added to the file
 * before the next one is built. FTotalLancamentos is cleared by the file header and then runs on
 * through all receipts.
 */
#include "bank/payslip/uExportacaoCnab250Bradesco.h"

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

std::string BrancosBradesco250(int n) { return std::string(size_t(n), ' '); }
// Numbers are filled with zeros on the left and text with spaces on the right. The records rely on
// these widths, as one field of another size would shift everything after it.
std::string ZeroEsqBradesco250(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoBradesco250(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }

// An amount in cents, rounded, without sign (the identifier tells a negative net apart).
std::string ValorBradesco250(Currency prValor, int n) {
    // Raw holds four decimals, so 12.345 is 123450; adding 50 and dividing by 100 gives 1235
    // cents. The sign goes first because adding 50 to a negative value would round it differently:
    // -12.345 would end as 1234.
    int64_t raw = prValor.Raw();
    if (raw < 0) raw = -raw;
    return TString_QEV::GetStrZero((raw + 50) / 100, n);
}

}  // namespace

TExportacaoCnab250Bradesco::TExportacaoCnab250Bradesco(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    // The receipt's closing record is written by RegistrosAuxiliares itself, together with the
    // items it counts.
    FTipoExportacao = teHeaderArquivoeLote;
    FExportaHolerite = true;
    FPodeFinalizarLote = false;
}

// ---------------------------------------------------------------- the getters

std::string TExportacaoCnab250Bradesco::MontaResultContexto(TTipoResultContexto prOpcao, const std::string& prDoc) {
    switch (prOpcao) {
        case tsCodigoCamaraCentralizadora: return FExportarDOC ? "700" : "018";
        case tsCodigoHistoricoConta: return "000000";
        case tsCondicaoQuebraLote:
            // A change in either column gives a new key. The dot keeps pairs apart that would
            // otherwise read the same, such as 1 and 12 against 11 and 2.
            return FDaoCalculos->FN("BDTIPOEXP").AsString() + "." + FDaoCalculos->FN("BDTIPOCTACOL").AsString();
        case tsConvenioEmpresaBanco: return TextoBradesco250(FDaoEmpresa->GetConvenio(), 20);
        case tsDensidadeDeGravacao: return "01600";
        case tsFinalidadeDocTed: return "";
        case tsFormaPagamento: {
            int banco = FCodBanFebrabanConta;
            // Without a configured account bank, the company's own bank code decides; text that is
            // not a number counts as 0. The result is "01" when the employee's bank is that same
            // bank and "03" otherwise.
            if (banco == 0) banco = StrToIntDef(FDaoEmpresa->GetCodFebraban(), 0);
            return FDaoColaboradores->GetCodFEBRABAN() == banco ? "01" : "03";
        }
        case tsHorarioEnvioTED: return "";
        // The number of the line about to be added; on an empty file this is 1.
        case tsNewSequencialHeader: return IntToStr(FArquivo->Count() + 1);
        case tsObservacaoLayout:
            return TextoBradesco250("Layout 250 posições", 36) + "\r" + TextoBradesco250("Versão: 8", 36) + "\r" +
                   TextoBradesco250("Nº 4008.523.0153", 36);
        case tsQtdContas: return "000000";
        case tsSeuNumero:
            // Always a six-digit employee code, a space and the date, so the usual result is 17
            // characters long.
            return TString_QEV::GetStrZero(int64_t(FDaoColaboradores->GetCodCol()), 6) + " " +
                   FormatDateTime("dd/mm/yyyy", FedData);
        // Expects the punctuated document: a CPF then has 14 characters and gives "1", a CNPJ has
        // 18 and gives "2".
        case tsTipoDoc: return Length(prDoc) > 14 ? "2" : "1";
        case tsVersaoHeaderArquivo: return "089";
        case tsVersaoHeaderComprovante: return "045";
        case tsVersaoHeaderLote: return "";
    }
    return "";
}

// This getter and those below only pick an option, so a code is changed in MontaResultContexto and
// nowhere else.
std::string TExportacaoCnab250Bradesco::GetVersaoHeaderArquivo() { return MontaResultContexto(tsVersaoHeaderArquivo); }
std::string TExportacaoCnab250Bradesco::GetVersaoHeaderComprovante() {
    return MontaResultContexto(tsVersaoHeaderComprovante);
}
std::string TExportacaoCnab250Bradesco::GetCodigoCamaraCentralizadora() {
    return MontaResultContexto(tsCodigoCamaraCentralizadora);
}
std::string TExportacaoCnab250Bradesco::GetConvenioEmpresaBanco() { return MontaResultContexto(tsConvenioEmpresaBanco); }
std::string TExportacaoCnab250Bradesco::GetDensidadeDeGravacao() { return MontaResultContexto(tsDensidadeDeGravacao); }
std::string TExportacaoCnab250Bradesco::GetFormaPagamento() { return MontaResultContexto(tsFormaPagamento); }
std::string TExportacaoCnab250Bradesco::GetSeuNumero() { return MontaResultContexto(tsSeuNumero); }
std::string TExportacaoCnab250Bradesco::GetFinalidadeDocTed() { return MontaResultContexto(tsFinalidadeDocTed); }
std::string TExportacaoCnab250Bradesco::GetHorarioEnvioTED() { return MontaResultContexto(tsHorarioEnvioTED); }
std::string TExportacaoCnab250Bradesco::GetCodigoHistoricoConta() { return MontaResultContexto(tsCodigoHistoricoConta); }
std::string TExportacaoCnab250Bradesco::GetQtdContas() { return MontaResultContexto(tsQtdContas); }
std::string TExportacaoCnab250Bradesco::GetTipoDoc(const std::string& prDoc) {
    return MontaResultContexto(tsTipoDoc, prDoc);
}
std::string TExportacaoCnab250Bradesco::GetCondicaoQuebraLote() { return MontaResultContexto(tsCondicaoQuebraLote); }
std::string TExportacaoCnab250Bradesco::GetNewSequencialHeader() { return MontaResultContexto(tsNewSequencialHeader); }
std::string TExportacaoCnab250Bradesco::GetObservacaoLayout() { return MontaResultContexto(tsObservacaoLayout); }

// ---------------------------------------------------------------- helpers

std::string TExportacaoCnab250Bradesco::GetNumeroLote() {
    // The lot number is fixed on first use and kept. Asked for by the header of an empty file it
    // becomes "000000001", and it stays so although the line count it came from keeps growing.
    if (FNumeroLote.empty()) FNumeroLote = ZeroEsqBradesco250(GetNewSequencialHeader(), 9);
    return ZeroEsqBradesco250(FNumeroLote, 9);
}

// Returns the document without branch and check digits, and needs it without punctuation because
// the length tells the two kinds apart. The CNPJ 12345678000190 gives "012345678"; a CPF gives its
// first nine digits.
std::string TExportacaoCnab250Bradesco::GetNumeroCNPJCPF(const std::string& prCnpjCpf) {
    const std::string s = Length(prCnpjCpf) == 14 ? prCnpjCpf.substr(0, 8) : LeftStr(prCnpjCpf, 9);
    return ZeroEsqBradesco250(s, 9);
}

// prDoc only decides whether there is a branch at all; the digits are read from the company's row.
// For the CNPJ 12345678000190 the result is "0001", and a CPF gives "0000".
std::string TExportacaoCnab250Bradesco::GetFilial(const std::string& prDoc) {
    if (Length(prDoc) != 14) return "0000";
    const std::string cnpj = ZeroEsqBradesco250(SemPontuacao(FDaoEmpresa->FN("BDCNPJEMP").AsString()), 14);
    return cnpj.substr(8, 4);
}

// The last two digits of a bare CPF or CNPJ: 12345678000190 gives "90". Any other length,
// punctuated documents included, gives "00".
std::string TExportacaoCnab250Bradesco::GetDigitoControle(const std::string& prDoc) {
    if (prDoc.size() == 11) return prDoc.substr(9, 2);
    if (prDoc.size() == 14) return prDoc.substr(12, 2);
    return "00";
}

std::string TExportacaoCnab250Bradesco::GetCtps() {
    // The cut to six characters comes before the filter for digits, so "12345/001" becomes
    // "12345/", then "12345", and is sent as "012345". With the dash and the two-position state
    // the field takes nine positions.
    const std::string ctps = TString_QEV::GetRetornaSoNumeros(LeftStr(FDaoColaboradores->GetCtpsCol(), 6));
    return ZeroEsqBradesco250(ctps, 6) + "-" +
           TString_QEV::GetPreencheEsquerdaCortando(FDaoColaboradores->GetUfCtpsCol(), 2, ' ');
}

// Type 0 is a credit ("1") and type 1 a debit ("3"). RegistrosAuxiliares passes just these two,
// having dropped the other types before the call.
std::string TExportacaoCnab250Bradesco::GetIdentificadorLancamento(int prTipo, const std::string& prAtual) {
    switch (prTipo) {
        case 0: return "1";
        case 1: return "3";
        case 2: return "15";
    }
    return prAtual;
}

// ---------------------------------------------------------------- records

std::string TExportacaoCnab250Bradesco::MontaResult(int prOpcao) {
    switch (prOpcao) {
        case 0: {   // file header
            // Building the header has this side effect, so it must happen before the first receipt
            // is counted; building it again later would lose the count.
            FTotalLancamentos = 0;
            // Punctuation is removed up front because GetNumeroCNPJCPF, GetFilial and
            // GetDigitoControle all go by the document's length.
            const std::string cnpj = SemPontuacao(FDaoEmpresa->GetCNPJEmp());
            const std::string seq = ZeroEsqBradesco250(GetNewSequencialHeader(), 5);
            return "0" + TextoBradesco250("REMESSA HPAG EMPRESA", 20) +
                   ZeroEsqBradesco250(Trim(FDaoEmpresa->FN("BDCODHPAG").AsString()), 9) + GetNumeroLote() +
                   GetNumeroCNPJCPF(cnpj) + GetFilial(cnpj) + GetDigitoControle(cnpj) +
                   FormatDateTime("ddmmyyyy", fGetNow()) + TextoBradesco250(FOperacaoLote, 1) + "00777" +
                   BrancosBradesco250(155) + TextoBradesco250(FIndicadorRemessa, 1) + BrancosBradesco250(9) +
                   BrancosBradesco250(12) + seq;
        }
        case 1: {   // receipt header
            const std::string cpf = SemPontuacao(FDaoColaboradores->GetCPFCol());
            // Registration number (121 to 132) and role (133 to 172) are not filled from the
            // employee: they go out as 12 zeros and 40 blanks, which hold the name and admission
            // date at their positions.
            return "1" + TextoBradesco250(Trim(FOperacaoComprovante), 1) + TextoBradesco250(Trim(FTipoComprovante), 3) +
                   FormatDateTime("mmyyyy", fGetNow()) + GetFormatData_DDMMYYYY(FedDataPgto) + "0237" +
                   ZeroEsqBradesco250(Trim(FDaoColaboradores->GetCodAgBan()), 5) +
                   ZeroEsqBradesco250(Trim(FDaoColaboradores->GetCtaDepCol()), 13) +
                   ZeroEsqBradesco250(Trim(FDaoColaboradores->GetDigCTAdepCol()), 2) + GetNumeroCNPJCPF(cpf) +
                   GetDigitoControle(TString_QEV::GetRetornaSoNumeros(cpf)) +
                   ZeroEsqBradesco250(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetPisCol()), 14) +
                   ZeroEsqBradesco250(Trim(FDaoColaboradores->GetRgCol()), 13) + GetCtps() +
                   TextoBradesco250(Trim(FDaoColaboradores->GetNomCol()), 30) + std::string(12, '0') +
                   BrancosBradesco250(40) +
                   TextoBradesco250(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetDataAdm()), 8) +
                   BrancosBradesco250(53) + BrancosBradesco250(12) +
                   ZeroEsqBradesco250(IntToStr(FArquivo->Count() + 1), 5);
        }
        case 5:     // receipt trailer
            // Carries the count accumulated since the file header, whereas the "5" record in
            // RegistrosAuxiliares carries the lines of one receipt.
            return "5" + TString_QEV::GetStrZero(int64_t(FTotalLancamentos), 5) + BrancosBradesco250(230) +
                   BrancosBradesco250(9) + ZeroEsqBradesco250(IntToStr(FArquivo->Count() + 1), 5);
        case 6: {   // file trailer
            // The trailer counts itself, so its record total equals its own line number and one
            // value serves both fields: after 20 lines it is "00021".
            const std::string n = ZeroEsqBradesco250(IntToStr(FArquivo->Count() + 1), 5);
            return "9" + n + BrancosBradesco250(230) + BrancosBradesco250(9) + n;
        }
    }
    return "";
}

std::string TExportacaoCnab250Bradesco::GetRegistroHearderArquivo() { return MontaResult(0); }
std::string TExportacaoCnab250Bradesco::GetRegistroDetalhe() { return MontaResult(1); }
std::string TExportacaoCnab250Bradesco::GetRegistroTraillerLote() { return MontaResult(5); }
std::string TExportacaoCnab250Bradesco::GetRegistroTraillerArquivo() { return MontaResult(6); }

// Items, subtotals and the net amount share this format and differ only in text and identifier.
// The amount has no sign, so the identifier alone tells what the value means. The widths are 1 + 4
// + 20 + 12 + 1 + 198 + 9 + 5 = 250.
std::string TExportacaoCnab250Bradesco::LinhaLancamento(const std::string& prDescricao, Currency prValor,
                                                       const std::string& prIdentificador) {
    return "2" + BrancosBradesco250(4) + TextoBradesco250(prDescricao, 20) + ValorBradesco250(prValor, 12) +
           TextoBradesco250(prIdentificador, 1) + BrancosBradesco250(198) + BrancosBradesco250(9) +
           ZeroEsqBradesco250(IntToStr(FArquivo->Count() + 1), 5);
}

// Closes a run of items of the same kind with its total, either because the next item is of the
// other kind or because the receipt ends (prFinal). The totals are those of the receipt so far,
// not of the run: with credits, debits and credits again, the second credit total includes the
// first run.
void TExportacaoCnab250Bradesco::VerificaSubtotal(const std::string& prAtual, bool prFinal, std::string& prAnterior,
                                                  int& prLinhas) {
    // Same kind as the item before, so the run goes on and nothing is written or counted.
    if (!prFinal && prAtual == prAnterior) return;
    ++prLinhas;
    ++FTotalLancamentos;
    // Going from "1" to "3", or ending on "1", closes credits; every other case closes debits. A
    // receipt without items arrives here with an empty prAnterior and therefore gets a debit total
    // of zero.
    if ((!prFinal && prAtual != "3") || prAnterior != "1") {
        FArquivo->Add(LinhaLancamento("Total dos debitos", FTotalDebito, "4"));
        // The final call passes the same string as prAtual and prAnterior, so this assignment
        // changes both; prAtual must not be read after it.
        prAnterior = "4";
    } else {
        FArquivo->Add(LinhaLancamento("Total dos creditos", FTotalCredito, "2"));
        prAnterior = "2";
    }
}

// Writes the body of one receipt. Earnings of 3000 and 500 and a deduction of 400 give three item
// lines, a credit total of 3500, a debit total of 400 and a net of 3100, so the closing record
// says "00006".
void TExportacaoCnab250Bradesco::RegistrosAuxiliares() {
    // Amounts and the line count start again for each receipt, while FTotalLancamentos is left to
    // run on.
    FTotalCredito = FTotalDebito = Currency();
    int linhas = 0;
    std::string anterior;
    // Only the current calculation's items: another company's or calculation's never join the
    // receipt. Informative items (types 2 and 3) appear nowhere and count in no total.
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const int tipo = FDaoVerbas->GetTipoCodVerba();
        if (tipo != 0 && tipo != 1) continue;
        const std::string id = GetIdentificadorLancamento(tipo, anterior);
        ++linhas;
        ++FTotalLancamentos;
        // The first item has nothing before it to close; without this test it would differ from
        // the empty string and put a debit total ahead of it. The call must precede the Add below
        // so that the subtotal lands before the first item of the new kind.
        if (!anterior.empty()) VerificaSubtotal(id, false, anterior, linhas);
        const Currency valor = FDaoVerbas->GetValor();
        if (id == "1") FTotalCredito += valor;
        else FTotalDebito += valor;
        FArquivo->Add(LinhaLancamento(FDaoVerbas->GetDescricaoVerba(), valor, id));
        anterior = id;
    }
    // Closes the last run, which no following item can do.
    VerificaSubtotal(anterior, true, anterior, linhas);
    const Currency liquido = FTotalCredito - FTotalDebito;
    ++linhas;
    ++FTotalLancamentos;
    // A negative net is sent as its absolute amount with identifier "6"; zero counts as positive
    // and gets "5".
    FArquivo->Add(LinhaLancamento("Total Liquido", liquido, liquido < Currency() ? "6" : "5"));
    // The count covers items, subtotals and the net line, but neither the receipt header nor this
    // record.
    FArquivo->Add("5" + TString_QEV::GetStrZero(int64_t(linhas), 5) + BrancosBradesco250(239) +
                  ZeroEsqBradesco250(IntToStr(FArquivo->Count() + 1), 5));
}

// ---------------------------------------------------------------- documentation

TClientDataSetMem* TExportacaoCnab250Bradesco::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Header do arquivo");
    AddRegistroLayout(ds, 1, "Header de lote");
    AddRegistroLayout(ds, 2, "Detalhe A");
    AddRegistroLayout(ds, 5, "Trailer de lote");
    AddRegistroLayout(ds, 9, "Trailer de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoCnab250Bradesco::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // Fields already present are returned as they are, so repeated calls do not list them twice.
    if (!ds->IsEmpty()) return ds;
    struct TCampoBradesco250 {
        double Reg;
        const char* Campo;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    // Describes the positions that MontaResult and LinhaLancamento produce by joining strings.
    // Nothing ties the two together, so a changed width has to be changed in both places.
    static const TCampoBradesco250 kCampos[] = {
        {0, "Registro", 1, 1, "N", "Fixo \"0\""}, {0, "Descrição arquivo", 2, 21, "A", "Fixo \"REMESSA HPAG EMPRESA\""},
        {0, "Código empresa", 22, 30, "N", ""}, {0, "Número do lote", 31, 39, "N", ""},
        {0, "Número CNPJ ou CPF emp.", 40, 48, "N", ""}, {0, "Filial CNPJ ou CPF emp.", 49, 52, "N", ""},
        {0, "Díg. controle CNPJ ou CPF emp.", 53, 54, "N", ""},
        {0, "Data movimento", 55, 62, "N", "Deve ser válida e ser menor do que a DATA DE MOVIMENTO do ARQDATAS"},
        {0, "Ref. operação lote", 63, 63, "A", "S=Substituição A=Acerto I=Inclusão"},
        {0, "Cod lançamento produto.", 64, 68, "N", "Fixo \"00777\""}, {0, "Filler", 69, 223, "A", ""},
        {0, "Indicador remessa teste", 224, 224, "A", "T=Teste"}, {0, "Reservado", 225, 233, "A", ""},
        {0, "Reservado", 234, 245, "A", ""}, {0, "Sequencial arquivo", 246, 250, "N", ""},
        {1, "Registro", 1, 1, "N", "Fixo \"1\""}, {1, "Referência operação comp.", 2, 2, "A", "I=Inclusão E=Exclusão"},
        {1, "Tipo de comprovante", 3, 5, "N", ""}, {1, "Referência do comprovante", 6, 11, "N", "^MMAAAA"},
        {1, "Data liberação comprovante", 12, 19, "N", "^DDMMAAAA"}, {1, "Banco do colaborador", 20, 23, "N", "Fixo \"0237\""},
        {1, "Número agência colaborador", 24, 28, "N", ""}, {1, "Número conta Colaborador", 29, 41, "N", ""},
        {1, "Dígito conta Colaborador", 42, 43, "A", ""}, {1, "Número CPF colaborador", 44, 52, "N", ""},
        {1, "Dígito CPF colaborador", 53, 54, "N", ""}, {1, "Número PIS. colaborador", 55, 68, "N", ""},
        {1, "Número RG colaborador", 69, 81, "A", ""}, {1, "Número CTPS colaborador", 82, 90, "A", ""},
        {1, "Nome colaborador", 91, 120, "A", ""}, {1, "Número Matrícula colaborador", 121, 132, "N", ""},
        {1, "Função colaborador", 133, 172, "A", ""}, {1, "Data admissão col", 173, 180, "N", "^DDMMAAAA"},
        {1, "Filler", 181, 233, "A", ""}, {1, "Reservado", 234, 245, "A", ""}, {1, "Sequencial arquivo", 246, 250, "N", ""},
        {2, "Registro", 1, 1, "N", "Fixo \"2\""}, {2, "Código lançamento", 2, 5, "A", ""},
        {2, "Descrição lançamento", 6, 25, "A", ""}, {2, "Valor de lançamento", 26, 37, "N", ""},
        {2, "Identificador de lançamento", 38, 38, "N", "1=Crédito 2=Total créditos 3=Débito 4=Total débitos 5=Líquido 6=Líquido negativo"},
        {2, "Filler", 39, 236, "A", ""}, {2, "Reservado", 237, 245, "A", ""}, {2, "Sequencial do arquivo", 246, 250, "N", ""},
        {5, "Registro", 1, 1, "N", "Fixo \"5\""},
        {5, "Total lançamentos comprovante", 2, 6, "N", "Somatória dos registros tipos \"2\" + \"3\" + \"4\"."},
        {5, "Reservado", 7, 245, "A", ""}, {5, "Sequencial do arquivo", 246, 250, "N", ""},
        {9, "Registro", 1, 1, "N", "Fixo \"9\""}, {9, "Total registros lote", 2, 6, "N", ""},
        {9, "Reservado", 7, 245, "A", ""}, {9, "Sequencial do arquivo", 246, 250, "N", ""},
    };
    // Ini and Fim are both inclusive, hence the + 1: 246 to 250 is a field of 5.
    for (const TCampoBradesco250& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel
