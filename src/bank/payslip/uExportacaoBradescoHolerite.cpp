/*
 * Writes payslips as free-text receipts in 100-character lines: a company header, then per
 * calculation row a receipt header and numbered text lines, then a company trailer. The receipt
 * header is written before its line count is known, so it carries "XX" as a placeholder.
 * RegistrosAuxiliares then adds the text lines and counts them in FQtdadeLinhasDetalhe, and
 * GetRegistroTraillerLote goes back into FArquivo to put the count in. That closing step must run
 * before the next receipt starts, because the counter is reset there.
 */
#include "bank/payslip/uExportacaoBradescoHolerite.h"

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The record methods do no length check of their own, so the positions depend on these helpers
// returning exactly n characters.
std::string ZeroBradescoHol(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoBradescoHol(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }
// Branches and accounts are numeric fields: a stored "98.765-4" is sent as its digits.
std::string NumeroBradescoHol(const std::string& s, int n) { return ZeroBradescoHol(TString_QEV::GetRetornaSoNumeros(s), n); }
// Fills on the left with blanks to align amounts to the right; "12,5" in width 9 gets five blanks
// in front.
std::string DireitaBradescoHol(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, ' '); }

}  // namespace

TExportacaoBradescoHolerite::TExportacaoBradescoHolerite(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
    FPodeFinalizarLote = true;
}

// ---------------------------------------------------------------- the small getters

std::string TExportacaoBradescoHolerite::GetTipoFolha(bool prCodigo) const {
    // These starting values are the answer for a kind without a case, so an unlisted kind still
    // yields a valid five-digit code and a text.
    const char* codigo = "00017";
    const char* texto = "PAGAMENTO AVULSO";
    // One switch serves two uses: the code goes into the company header and the text is printed on
    // the receipt. Several kinds share code 00017 and differ only in the text; tcbAdto, for
    // example, gives "00017" or "ADIANTAMENTO SAL.". The code is inserted unpadded, so it must
    // keep five digits.
    switch (FTipoCalculo) {
        case tcbFolha:
        case tcbFolhaIntermitente: codigo = "00001"; texto = "PAGAMENTO MENSAL"; break;
        case tcbFerias: codigo = "00004"; texto = "FERIAS"; break;
        case tcbAdto13: codigo = "00017"; texto = "ADIANTAMENTO 13 SALARIO"; break;
        case tcb13Sal: codigo = "00005"; texto = "13 SALARIO"; break;
        case tcbComp13: codigo = "00017"; texto = "COMP. 13 SALARIO"; break;
        case tcbAdto: codigo = "00017"; texto = "ADIANTAMENTO SAL."; break;
        case tcbComplementar:
        case tcbComplementarIntermitente: codigo = "00016"; texto = "PAGAMENTO SUPLEMENTAR"; break;
        case tcbPLR: codigo = "00007"; texto = "PARTICIPAÇÃO LUCROS/RESULTADOS"; break;
        default: break;
    }
    return prCodigo ? codigo : texto;
}

// Any value other than 1 or 2 means inclusion, which makes "I" the result for an unset property.
// The receipt operation below follows the same pattern, with 1 for exclusion.
std::string TExportacaoBradescoHolerite::GetOperacaoLote() const {
    switch (FOperacaoLote) {
        case 1: return "S";
        case 2: return "A";
    }
    return "I";
}

std::string TExportacaoBradescoHolerite::GetOperacaoComprovante() const { return FOperacaoComprovante == 1 ? "E" : "I"; }

// The production value has to be a blank and not an empty string, or positions 99 and 100 would
// move one to the left.
std::string TExportacaoBradescoHolerite::GetRemessaTeste() const { return FRemessaTeste ? "T" : " "; }

// GetRegistro0 inserts this directly at positions 57 to 62, so its width is part of the record.
std::string TExportacaoBradescoHolerite::GetNewSequencialHeader() { return ZeroBradescoHol(IntToStr(FSequencia), 6); }

// Removes just dots and hyphens: "111.222.333-44" becomes "11122233344". Other characters stay,
// unlike in NumeroBradescoHol, which keeps digits alone.
std::string TExportacaoBradescoHolerite::GetCPFCol() {
    std::string cpf = FDaoColaboradores->GetCPFCol();
    std::string r;
    for (char c : cpf)
        if (c != '.' && c != '-') r += c;
    return r;
}

// These 20 digits open both the receipt header and its text lines and so tie them together.
// FDaoColaboradores must therefore stay on the same employee until the receipt is complete.
std::string TExportacaoBradescoHolerite::GetCodigoColaborador() {
    return ZeroBradescoHol(IntToStr(FDaoColaboradores->GetCodCol()), 20);
}

std::string TExportacaoBradescoHolerite::GetValorTexto(Currency prValor) { return CurrToStr(prValor); }

// Each calculation row is a receipt of its own: two rows of one employee (two vacation receipts)
// would otherwise share one header whose count describes only the last body.
std::string TExportacaoBradescoHolerite::GetCondicaoQuebraLote() {
    return CondicaoPorLinhaDeCalculo(FDaoCalculos);
}

// ---------------------------------------------------------------- records

std::string TExportacaoBradescoHolerite::GetRegistro0() {
    // The record type stands at position 23 in this layout, not at the start. Positions 1 to 22
    // hold the employee and the line number, which are all zeros here because the record belongs
    // to the company.
    return std::string(20, '0') + "00" + "0" + NumeroBradescoHol(FDaoEmpresa->GetCodAG(), 4) +
           NumeroBradescoHol(FDaoEmpresa->GetCTACorrente(), 11) + "HPAG02" +
           ZeroBradescoHol(Trim(FDaoEmpresa->FN("BDCODEMPBANCO").AsString()), 12) + GetNewSequencialHeader() + "00777" +
           GetTipoFolha(true) + FormatDateTime("yyyymm", FedData) + "00" + GetFormatData_DDMMYYYY(FedDataPgto) +
           std::string(9, ' ') + GetRemessaTeste() + GetOperacaoLote() + "0";
}

std::string TExportacaoBradescoHolerite::GetRegistro1() {
    // "XX" falls on positions 39 and 40: 20 + 2 + 1 + 4 + 11 = 38 characters come before it.
    // GetRegistroTraillerLote looks for it at exactly that offset, so a change to an earlier
    // field's width must be carried over there.
    return GetCodigoColaborador() + "00" + "1" + NumeroBradescoHol(FDaoColaboradores->GetCodAgBan(), 4) +
           NumeroBradescoHol(FDaoColaboradores->GetCtaDepCol(), 11) + "XX" +
           TString_QEV::GetPreencheDireitaCortando(FDaoColaboradores->GetNomCol(), 40, '0') +
           ZeroBradescoHol(GetCPFCol(), 11) + std::string(7, ' ') + GetOperacaoComprovante() + "0";
}

std::string TExportacaoBradescoHolerite::GetRegistro9() {
    // The nines cover the positions that hold employee, line number, type, branch and account in
    // the receipt header. The count of lots equals the number of receipts because
    // GetCondicaoQuebraLote breaks at every calculation row.
    return std::string(38, '9') + TString_QEV::GetStrZero(int64_t(FCountLote), 11) + std::string(50, ' ') + "0";
}

std::string TExportacaoBradescoHolerite::GetRegistroHearderArquivo() { return GetRegistro0(); }
std::string TExportacaoBradescoHolerite::GetRegistroHearderLote() { return GetRegistro1(); }
std::string TExportacaoBradescoHolerite::GetRegistroTraillerArquivo() { return GetRegistro9(); }

// Closes the receipt: its header's "XX" becomes the number of its lines.
std::string TExportacaoBradescoHolerite::GetRegistroTraillerLote() {
    // FPosHeaderLote counts from 1 while Strings() counts from 0, hence the - 1 below. A position
    // outside the list, such as 0 when there is no header, leaves the file untouched.
    if (FPosHeaderLote >= 1 && FPosHeaderLote <= FArquivo->Count()) {
        // Must be a reference, since the replacement has to change the line stored in FArquivo and
        // not a copy.
        std::string& header = FArquivo->Strings(FPosHeaderLote - 1);
        // The length test keeps compare and replace inside the string, and the "XX" test keeps a
        // header that already has its count from being overwritten. With 17 text lines, "XX"
        // becomes "17".
        if (header.size() >= 40 && header.compare(38, 2, "XX") == 0)
            header.replace(38, 2, TString_QEV::GetStrZero(int64_t(FQtdadeLinhasDetalhe), 2));
    }
    // The layout has no trailer record for a receipt, so there is no text to return; the work is
    // the change made above.
    return "";
}

std::string TExportacaoBradescoHolerite::GetInfoDetalhe(const std::string& prInfo, bool prPulaLinha) {
    // Raised before use, so text lines are numbered from 01 while the receipt header carries 00.
    // Each call uses up a number, so the result has to be added to the file.
    ++FQtdadeLinhasDetalhe;
    return GetCodigoColaborador() + TString_QEV::GetStrZero(int64_t(FQtdadeLinhasDetalhe), 2) + "2" +
           TextoBradescoHol(prInfo, 40) + std::string(8, ' ') + (prPulaLinha ? "1" : "0") + std::string(27, ' ') + "0";
}

// A receipt's count and line numbers have two digits: the lines past the 99th are left out and
// the run reports it, rather than writing a count the bank would read wrongly.
void TExportacaoBradescoHolerite::AddLinhaComprovante(const std::string& prInfo, bool prPulaLinha) {
    // Tested before the line is built: with 98 lines the 99th still goes in, and with 99 the next
    // one is refused without touching the counter, which keeps the count in the header equal to
    // the lines written.
    if (FQtdadeLinhasDetalhe >= MaxLinhasComprovante) {
        // The flag limits the report to one per receipt, however many lines are refused. It is
        // also set when there is no FInconsistencia to report to.
        if (!FComprovanteCortado && FInconsistencia)
            FInconsistencia->Add_Erro("Empresa " + IntToStr(FDaoCalculos->GetCodEmp()) + " - Colaborador " +
                                      IntToStr(FDaoCalculos->GetCodCol()) + ": o comprovante tem mais de 99 linhas; " +
                                      "foram geradas as 99 primeiras.");
        FComprovanteCortado = true;
        return;
    }
    FArquivo->Add(GetInfoDetalhe(prInfo, prPulaLinha));
}

void TExportacaoBradescoHolerite::RegistrosAuxiliares() {
    PosicionaPrimeiraVerba();
    // The counter, the cut flag and the sums all belong to a single receipt and must be cleared
    // before its first line is added.
    FQtdadeLinhasDetalhe = 0;
    FComprovanteCortado = false;
    FTotalProventos = FTotalDescontos = FTotalLiq = Currency();

    // Six lines open the receipt and four close it, so a limit of 99 leaves room for 89 items: 6 +
    // 89 + 4 = 99.
    AddLinhaComprovante(FDaoEmpresa->GetNomEmp(), false);
    AddLinhaComprovante(IntToStr(FDaoColaboradores->GetCodCol()) + "-" + FDaoColaboradores->GetNomCol(), false);
    AddLinhaComprovante(GetTipoFolha(false), false);
    AddLinhaComprovante("REF.: " + FormatDateTime("mm/yyyy", FedData), false);
    AddLinhaComprovante("", true);
    AddLinhaComprovante("Descrição", false);

    // The reader gives the item types in ascending order: the informative ones (2, 3) come last.
    for (; !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const int tipo = FDaoVerbas->GetTipoCodVerba();
        // Leaving the loop, and not just skipping the row, is right only because of that order; if
        // informative items could come earlier, the earnings or deductions after them would be
        // lost.
        if (tipo == 2 || tipo == 3) break;
        const Currency valor = FDaoVerbas->GetValor();
        // With types 2 and 3 already gone, whatever is not 0 counts as a deduction, both in the
        // sum and in the letter printed below. The sums are kept here and not in
        // AddLinhaComprovante, so they include items whose line was refused.
        if (tipo == 0) FTotalProventos += valor;
        else FTotalDescontos += valor;
        // The parts fill the 40-character text exactly: 6 for the code, 1 hyphen, 22 for the
        // description, 1 blank, 9 for the amount and 1 letter. Widening one of them means
        // narrowing another.
        AddLinhaComprovante(TString_QEV::GetStrZero(int64_t(FDaoVerbas->GetCodVer()), 6) + "-" +
                                TextoBradescoHol(FDaoVerbas->GetDescricaoVerba(), 22) + " " +
                                DireitaBradescoHol(GetValorTexto(valor), 9) + (tipo == 0 ? "C" : "D"),
                            false);
    }
    FTotalLiq = FTotalProventos - FTotalDescontos;

    AddLinhaComprovante("", true);
    // The captions start at offsets 0, 14 and 28, matching the 14-character columns of the totals
    // below. Of the 40 characters of text, 12 remain for the net.
    AddLinhaComprovante("PROVENTOS     DESCONTOS     LIQUIDO    ", false);
    AddLinhaComprovante(TextoBradescoHol(GetValorTexto(FTotalProventos), 14) +
                            TextoBradescoHol(GetValorTexto(FTotalDescontos), 14) +
                            TextoBradescoHol(GetValorTexto(FTotalLiq), 14),
                        false);
    AddLinhaComprovante("", true);
}

// ---------------------------------------------------------------- documentation

std::string TExportacaoBradescoHolerite::GetObservacaoLayout() {
    return "Comprovante salarial layout livre 100 posições.\rVersão: 09\rNº: 4008.523.0200\rData: 22/02/2017";
}

TClientDataSetMem* TExportacaoBradescoHolerite::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Registro tipo 0 - Header da empresa");
    AddRegistroLayout(ds, 1, "Registro tipo 1 - Header do comprovante");
    AddRegistroLayout(ds, 2, "Registro tipo 2 - Detalhes do comprovante");
    AddRegistroLayout(ds, 9, "Registro tipo 9 - Trailler da empresa");
    return ds;
}

TClientDataSetMem* TExportacaoBradescoHolerite::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // Clears the rows the base class supplied, so that the fields of this layout stand alone.
    ds->EmptyDataSet();
    struct TCampoBradescoHol {
        double Reg;
        const char* Campo;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    // The list is wider than what GetTipoFolha produces: 00002, 00003, 00006 and 00021 appear here
    // as documentation, but no kind of calculation maps to them.
    static const char* const kTiposComprovante =
        "00001 = PAGAMENTO MENSAL; 00002 = PAGAMENTO QUINZENAL; 00003 = PAGAMENTO SEMANAL; 00004 = FÉRIAS; "
        "00005 = 13º SALÁRIO; 00006 = RESCISÃO; 00007 = PARTICIPAÇÃO LUCROS/RESULTADOS; 00016 = PAGAMENTO "
        "SUPLEMENTAR; 00017 = PAGAMENTO AVULSO; 00021 = PAGAMENTO DE BÔNUS";
    // Each record's ranges cover 1 to 100 without gaps. The table is not used to build the lines,
    // so a change in a record method has to be repeated here.
    static const TCampoBradescoHol kCampos[] = {
        {0, "Identificação do funcionário", 1, 20, "N", "Preencher com zeros."},
        {0, "Número seq. do detalhe", 21, 22, "N", "Preencher com zeros."},
        {0, "Tipo de registro", 23, 23, "N", "Fixo \"0\""},
        {0, "Cód. Agência (Empresa)", 24, 27, "N", ""},
        {0, "Número da conta (Empresa)", 28, 38, "N", ""},
        {0, "Fixo ^HPAG02", 39, 44, "A", "Fixo \"HPAG02\""},
        {0, "Código da empresa no banco", 45, 56, "N", ""},
        {0, "Número sequencial da remessa", 57, 62, "N", ""},
        {0, "Cód. lançamento do produto", 63, 67, "N", "Fixo \"00777\""},
        {0, "Tipo de comprovante", 68, 72, "N", kTiposComprovante},
        {0, "Ano de referência", 73, 76, "N", "^AAAA"},
        {0, "Mês de referência", 77, 78, "N", "^MM"},
        {0, "Num. seq. de extra ordinariedade", 79, 80, "N", "Preencher com zeros."},
        {0, "Data liberação do comprovante", 81, 88, "N", "^DDMMAAAA"},
        {0, "Fixo branco", 89, 97, "A", "Preencher espaço branco."},
        {0, "Indicador de teste", 98, 98, "A", "T = Teste; branco = Produção"},
        {0, "Operacao do lote", 99, 99, "A", "I = Inclusão; S = Substituição; A = Acerto"},
        {0, "Indicador interno", 100, 100, "N", "Fixo \"0\""},
        {1, "Identificação do funcionário", 1, 20, "N", ""},
        {1, "Número seq. do detalhe", 21, 22, "N", "Preencher com zeros."},
        {1, "Tipo de registro", 23, 23, "N", "Fixo \"1\""},
        {1, "Cód. Agência (Colaborador)", 24, 27, "N", ""},
        {1, "Número da conta (Colaborador)", 28, 38, "N", ""},
        {1, "Quantidade de registros detalhe", 39, 40, "N", "Linhas do registro tipo 2 do comprovante"},
        {1, "Nome colaborador", 41, 80, "A", ""},
        {1, "CPF colaborador", 81, 91, "N", ""},
        {1, "Reservado", 92, 98, "A", "Preencher espaço branco."},
        {1, "Operacao do comprovante", 99, 99, "A", "I = Inclusão; E = Exclusão"},
        {1, "Indicador de centena", 100, 100, "N", "Fixo \"0\""},
        {2, "Identificação do funcionário", 1, 20, "N", ""},
        {2, "Número seq. do detalhe", 21, 22, "N", "Linha do comprovante"},
        {2, "Tipo de registro", 23, 23, "N", "Fixo \"2\""},
        {2, "Texto comprovante", 24, 63, "A", ""},
        {2, "Reservado", 64, 71, "A", "Preencher espaço branco."},
        {2, "Indicativo de salto", 72, 72, "N", "1 = Salta uma linha; 0 = Linha corrida"},
        {2, "Reservado", 73, 99, "A", "Preencher espaço branco."},
        {2, "Indicador de centena", 100, 100, "N", "Fixo \"0\""},
        {9, "Filler", 1, 38, "N", "Preencher com noves."},
        {9, "Quantidade de comprovantes", 39, 49, "N", ""},
        {9, "Filler", 50, 99, "A", "Preencher espaço branco."},
        {9, "Indicador de centena", 100, 100, "N", "Fixo \"0\""},
    };
    // The length comes from the inclusive range, so 39 to 44 gives 6, the size of "HPAG02".
    for (const TCampoBradescoHol& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel
