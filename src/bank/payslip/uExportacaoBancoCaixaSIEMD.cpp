/*
 * Builds Caixa's payslip lines as overrides that the TExportacaoBancoPadrao export run calls. The
 * title block written after the file header numbers the printed fields, and the content records of
 * the later batches point back to those numbers, so the two must change together. Lines leave by
 * two routes: the header and trailer methods return a single line, while the AfterAdd methods put
 * theirs straight into prArquivo through AddRegistro. FCountRegistrosLote runs from the batch
 * header to the batch trailer, and FCountLote and FCountRegArquivo feed the totals of the file
 * trailer.
 */
#include "bank/payslip/uExportacaoBancoCaixaSIEMD.h"

#include "bank/payslip/uLayoutHolerite.h"
#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Both fillers pad a short value and cut a long one, so a field is n positions wide whatever the
// data holds and the fields after it keep their places.
std::string ZeroCaixa(const std::string& s, int n) { return TString_QEV::GetPreencheEsquerdaCortando(s, n, '0'); }
std::string TextoCaixa(const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n, ' '); }
// Branches and accounts are numeric fields: a stored "98.765-4" is sent as its digits.
std::string DigitosCaixa(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }
// The cast turns a negative n into a huge length, so pass only zero or more; the callers here use
// constants.
std::string BrancosCaixa(int n) { return std::string(size_t(n), ' '); }

}  // namespace

TExportacaoBancoCaixaSIEMD::TExportacaoBancoCaixaSIEMD(TComponent* AOwner) : TExportacaoBancoPadrao(AOwner) {
    FExportaHolerite = true;
    FTipoExportacao = teHeaderArquivoLoteCabecalho;
    FSeqRef = 1;
}

std::string TExportacaoBancoCaixaSIEMD::GetValorFormatado(Currency prValor) { return FormatFloat("##0.#0", prValor); }

// The record number is the file's record counter before the record is counted.
std::string TExportacaoBancoCaixaSIEMD::NumeroRegistro() const { return TString_QEV::GetStrZero(int64_t(FCountRegArquivo), 9); }

// An unset code still takes up its position, as a blank, so the fields behind it do not shift.
std::string TExportacaoBancoCaixaSIEMD::TipoMovimento() const { return TextoCaixa(FCodTipoMovimento, 1); }

// Every calculation row opens a batch of its own.
std::string TExportacaoBancoCaixaSIEMD::GetCondicaoQuebraLote() { return IntToStr(FPosHeaderLote); }

// A document type shorter than its two positions is filled with "0" on the left, so the rest of
// the header stays in place.
std::string TExportacaoBancoCaixaSIEMD::GetRegistroHearderArquivo() {
    // The fields up to FSeqRef take 46 positions, the blanks 78, the literal 17 and the record
    // number 9, which makes 150. The number is a fixed zero rather than the counter. FedDataPgto
    // gives the day the document becomes available, while FedData gives only the base year and
    // month.
    return "0" + ZeroCaixa(IntToStr(FTipoRemessa), 1) + ZeroCaixa(FTipoDocumento, 2) +
           ZeroCaixa(Trim(FDaoEmpresa->GetConvenio()), 6) + ZeroCaixa(FTipoCompromisso, 2) +
           ZeroCaixa(FCodCompromisso, 4) + FormatDateTime("yyyymmdd", fGetNow()) +
           ZeroCaixa(IntToStr(FSequencia), 6) + FormatDateTime("yyyymmdd", FedDataPgto) +
           FormatDateTime("yyyy", FedData) + FormatDateTime("mm", FedData) + ZeroCaixa(IntToStr(FSeqRef), 2) +
           BrancosCaixa(48) + BrancosCaixa(30) + "EMISSAO DOCUMENTO" + "000000000";
}

// Expects prLinha to be 141 positions long already, because the nine digits added here must land
// on 142 to 150. The counter is printed first and advanced afterwards, so a line carries the
// number of lines counted before it.
void TExportacaoBancoCaixaSIEMD::AddRegistro(TStringList& prArquivo, int& prCountRegArquivo, const std::string& prLinha) {
    prArquivo.Add(prLinha + TString_QEV::GetStrZero(int64_t(prCountRegArquivo), 9));
    ++prCountRegArquivo;
}

// The two title sizes come from the strings themselves, before any cutting, while prTamanhoC and
// prTamanhoS are the widths declared for the contents. "CPF" is sent with size 03 and content
// widths 60 and 35. Keep a new title within 35 characters, or its declared size will exceed what
// the simple title field holds. The size is in bytes, so it equals the character count only for
// unaccented titles.
std::string TExportacaoBancoCaixaSIEMD::GetRegistroDetalheTitulo(int prTipo, const std::string& prTitulo, int prTamanhoC,
                                                                 const std::string& prTituloSimples, int prTamanhoS,
                                                                 int prSequencia) {
    return "2" + IntToStr(prTipo) + TextoCaixa(prTitulo, 90) + TString_QEV::GetStrZero(int64_t(prTitulo.size()), 2) +
           TString_QEV::GetStrZero(int64_t(prTamanhoC), 2) + TextoCaixa(prTituloSimples, 35) +
           TString_QEV::GetStrZero(int64_t(prTituloSimples.size()), 2) + TString_QEV::GetStrZero(int64_t(prTamanhoS), 2) +
           TString_QEV::GetStrZero(int64_t(prSequencia), 2) + "A" + "0" + BrancosCaixa(2);
}

// The title block: its header, the nine printed fields and its trailer, counted as a batch.
void TExportacaoBancoCaixaSIEMD::AfterAddRegistroHearderArquivo(TStringList& prArquivo, int& prCountRegArquivo) {
    // "T" marks this batch as titles, where GetRegistroHearderLote sends "D" for data; the rest of
    // the line is blank because no employee is involved.
    AddRegistro(prArquivo, prCountRegArquivo, "1" + TipoMovimento() + TextoCaixa("T", 139));
    struct TTituloCaixa {
        int Tipo;
        const char* Titulo;
        int TamanhoC;
        const char* Simples;
        int TamanhoS;
    };
    // The order of the rows is the numbering: a row's place, from 1 to 9, becomes its title
    // sequence. AfterAddRegistroHearderLote uses these places as literals, so inserting or moving
    // a row means changing the numbers there as well. Rows of type 1 are section headings without
    // contents, hence their zero widths.
    static const TTituloCaixa kTitulos[] = {
        {1, "DEMONSTRATIVO DE PAGAMENTO", 0, "DEMONSTRATIVO DE PAGAMENTO", 0},
        {2, "NOME DO FUNCIONARIO", 48, "NOME", 35},
        {2, "CPF", 60, "CPF", 35},
        {2, "REFERENCIA", 40, "REFERENCIA", 35},
        {1, "DEMONSTRATIVO DOS VALORES", 0, "DEMONSTRATIVO DOS VALORES", 0},
        {3, "RUBRICA", 4, "COD", 4},
        {3, "DESCRICAO LANCAMENTO", 40, "DESCRICAO", 22},
        {3, "VALOR", 11, "VALOR", 11},
        {4, "SALARIO LIQUIDO", 11, "SALARIO LIQUIDO", 11},
    };
    // Incremented before use, so the first title is 1 and the last is 9.
    int seq = 0;
    for (const TTituloCaixa& t : kTitulos)
        AddRegistro(prArquivo, prCountRegArquivo,
                    GetRegistroDetalheTitulo(t.Tipo, t.Titulo, t.TamanhoC, t.Simples, t.TamanhoS, ++seq));
    // The file counter doubles as the size of this batch, which holds only if the file header
    // alone was counted on entry. Starting from 1, the "T" line is number 1 and the titles are 2
    // to 10, so the counter stands at 11 here: one header, nine titles and this trailer.
    AddRegistro(prArquivo, prCountRegArquivo,
                "4" + TString_QEV::GetStrZero(int64_t(prCountRegArquivo), 6) + BrancosCaixa(134));
    // The title block is a batch too, so it has to be included in the batch total of the file
    // trailer.
    ++FCountLote;
}

std::string TExportacaoBancoCaixaSIEMD::GetRegistroHearderLote() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    // The fields before the blanks add up to 54 positions, and 87 blanks bring the line to 141
    // before its number. The number is read without advancing FCountRegArquivo here, unlike in the
    // two trailer methods.
    return "1" + TipoMovimento() + "D" + TString_QEV::GetStrZero(int64_t(c->GetCodCol()), 20) +
           ZeroCaixa(DigitosCaixa(c->GetCodAgBan()), 4) + ZeroCaixa(DigitosCaixa(c->GetCodAgBanDV()), 1) +
           ZeroCaixa(GetCodOperacaoCaixa(), 3) + ZeroCaixa(DigitosCaixa(c->GetCtaDepCol()), 8) +
           ZeroCaixa(DigitosCaixa(c->GetDigCTAdepCol()), 1) + ZeroCaixa(SemPontuacao(c->GetCPFCol()), 14) +
           BrancosCaixa(48) + BrancosCaixa(39) + NumeroRegistro();
}

// prDescritivo is the number of the section heading and prTitulo that of the field, both as placed
// in kTitulos. The same text fills the complete and the simple content, the latter cut to 35
// positions.
void TExportacaoBancoCaixaSIEMD::AddConteudo(TStringList& prArquivo, int& prCountRegArquivo, int prDescritivo,
                                             int prTitulo, const std::string& prConteudo, bool prDireita,
                                             const std::string& prSinal) {
    // Alignment comes before the sign, so the signs of right-aligned amounts line up: 1234,56
    // becomes five blanks, the amount and then "-" in the 13th position. The record's own sign
    // column stays blank.
    std::string conteudo = prDireita ? TString_QEV::GetPreencheEsquerdaCortando(prConteudo, 12, ' ') : prConteudo;
    conteudo += prSinal;
    AddRegistro(prArquivo, prCountRegArquivo,
                "3" + TString_QEV::GetStrZero(int64_t(prDescritivo), 2) + TString_QEV::GetStrZero(int64_t(prTitulo), 2) +
                    TextoCaixa(conteudo, 90) + TextoCaixa(conteudo, 35) + " " + "0" + BrancosCaixa(9));
    // Counts every content record, which is why batch contents should be added through this method
    // and not directly through AddRegistro.
    ++FCountRegistrosLote;
}

void TExportacaoBancoCaixaSIEMD::AfterAddRegistroHearderLote(TStringList& prArquivo, int& prCountRegArquivo,
                                                             int& prCountRegLote) {
    TExportacaoBancoPadrao::AfterAddRegistroHearderLote(prArquivo, prCountRegArquivo, prCountRegLote);
    // Starts at 1 for the batch header, and must be reset for each batch or the previous
    // employee's records would be counted again.
    FCountRegistrosLote = 1;
    // The loop below starts wherever the cursor stands, so it has to be placed on the
    // calculation's first item beforehand.
    PosicionaPrimeiraVerba();
    AddConteudo(prArquivo, prCountRegArquivo, 1, 2, FDaoColaboradores->GetNomCol(), false, "");
    // The CPF is printed as stored, whereas the batch header sends it without punctuation.
    AddConteudo(prArquivo, prCountRegArquivo, 1, 3, FDaoColaboradores->GetCPFCol(), false, "");
    AddConteudo(prArquivo, prCountRegArquivo, 1, 4, FormatDateTime("mm/yyyy", FedData), false, "");
    // Stops at the first item that does not belong to the calculation, so the items of one
    // calculation must be adjacent. With no items the loop writes nothing, but the FGTS and net
    // records still follow.
    for (; !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next()) {
        const int tipo = FDaoVerbas->GetTipoCodVerbaProvDesc();
        AddConteudo(prArquivo, prCountRegArquivo, 5, 6, IntToStr(FDaoVerbas->GetCodVer()), false, "");
        AddConteudo(prArquivo, prCountRegArquivo, 5, 7, FDaoVerbas->GetDescricaoVerba(), false, "");
        // Types 1 and 3 are printed with a minus, and every other type with a plus.
        AddConteudo(prArquivo, prCountRegArquivo, 5, 8, GetValorFormatado(FDaoVerbas->GetValor()), true,
                    (tipo == 1 || tipo == 3) ? "-" : "+");
    }
    // The FGTS comes from the calculation, not from the item list, so it is written as one more
    // item under the same three titles, with "1" as its code.
    AddConteudo(prArquivo, prCountRegArquivo, 5, 6, "1", false, "");
    AddConteudo(prArquivo, prCountRegArquivo, 5, 7, "FGTS", false, "");
    AddConteudo(prArquivo, prCountRegArquivo, 5, 8, GetValorFormatado(FDaoCalculos->GetFGTS()) + "+", true, "");
    AddConteudo(prArquivo, prCountRegArquivo, 5, 9, GetValorFormatado(FDaoCalculos->GetLiquido()) + " ", true, "");
}

std::string TExportacaoBancoCaixaSIEMD::GetRegistroTraillerLote() {
    // The extra 1 is this trailer. With two pay items the count is 1 header, 3 header fields, 6
    // item records, 4 closing records and 1 trailer, giving 000015. The line is built before the
    // counter advances, so it carries its own number.
    const std::string linha =
        "4" + TString_QEV::GetStrZero(int64_t(FCountRegistrosLote + 1), 6) + BrancosCaixa(134) + NumeroRegistro();
    ++FCountRegArquivo;
    return linha;
}

std::string TExportacaoBancoCaixaSIEMD::GetRegistroTraillerArquivo() {
    // Counted before the line is built, because the total includes the trailer itself: 15 lines
    // before it give 000016.
    ++FCountRegArquivo;
    return "9" + TString_QEV::GetStrZero(int64_t(FCountLote), 6) + TString_QEV::GetStrZero(int64_t(FCountRegArquivo), 6) +
           BrancosCaixa(128) + "999999999";
}

// ---------------------------------------------------------------- documentation

std::string TExportacaoBancoCaixaSIEMD::GetObservacaoLayout() { return "Versão 37.472 v002 \rVigência: 07/04/2014 "; }

// Types 1 and 4 are listed once although both the title block and the employee batches use them.
TClientDataSetMem* TExportacaoBancoCaixaSIEMD::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "Header de arquivo");
    AddRegistroLayout(ds, 1, "Header Lote");
    AddRegistroLayout(ds, 2, "Detalhe de título");
    AddRegistroLayout(ds, 3, "Detalhe de campo");
    AddRegistroLayout(ds, 4, "Trailler de lote");
    AddRegistroLayout(ds, 9, "Trailler de arquivo");
    return ds;
}

TClientDataSetMem* TExportacaoBancoCaixaSIEMD::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    // This table only describes the lines; the methods above do not read it. A changed width has
    // to be entered here and in the method that builds the record.
    static const TCampoLayoutHolerite kCampos[] = {
        {0, "Código do registro", 1, 1, "N", "Fixo \"0\""},
        {0, "Tipo de remessa", 2, 2, "N", "0 = Inclusão; 1 = Extra; 2 = Retificação"},
        {0, "Tipo de documento", 3, 4, "N", "01 = Contracheque; 02 = Informe de rendimentos; 03 = Consignação; "
                                              "04 = Plano de saúde; 05 = Previdência"},
        {0, "Código do convênio", 5, 10, "N", ""},
        {0, "Tipo de compromisso", 11, 12, "N", ""},
        {0, "Código do compromisso", 13, 16, "N", ""},
        {0, "Data de envio", 17, 24, "N", "^AAAAMMDD"},
        {0, "Sequencial do arquivo", 25, 30, "N", "^NSA"},
        {0, "Data de disponibilização", 31, 38, "N", "^AAAAMMDD"},
        {0, "Ano base", 39, 42, "N", "^AAAA"},
        {0, "Mês base", 43, 44, "N", "^MM"},
        {0, "Sequência da referência", 45, 46, "N", ""},
        {0, "Mensagem institucional", 47, 94, "A", ""},
        {0, "Filler", 95, 124, "A", ""},
        {0, "Identificação do arquivo", 125, 141, "A", "Fixo \"EMISSAO DOCUMENTO\""},
        {0, "Número do registro", 142, 150, "N", "Fixo \"000000000\""},
        {1, "Código do registro", 1, 1, "N", "Fixo \"1\""},
        {1, "Tipo de movimento", 2, 2, "N", "0 = Normal; 9 = Cancelamento"},
        {1, "Tipo de entrada", 3, 3, "A", "^T = Títulos; ^D = Dados"},
        {1, "Identificação do empregado", 4, 23, "N", ""},
        {1, "Agência", 24, 27, "N", ""},
        {1, "Dígito da agência", 28, 28, "N", ""},
        {1, "Operação", 29, 31, "N", "001, 013 ou 037"},
        {1, "Conta", 32, 39, "N", ""},
        {1, "Dígito da conta", 40, 40, "N", ""},
        {1, "^CPF", 41, 54, "N", ""},
        {1, "Mensagem", 55, 102, "A", ""},
        {1, "Filler", 103, 141, "A", ""},
        {1, "Número do registro", 142, 150, "N", ""},
        {2, "Código do registro", 1, 1, "N", "Fixo \"2\""},
        {2, "Tipo de detalhe", 2, 2, "N", "1 = Descritivo; 2 = Cabeçalho; 3 = Detalhe; 4 = Fechamento"},
        {2, "Título completo", 3, 92, "A", ""},
        {2, "Tamanho do título completo", 93, 94, "N", ""},
        {2, "Tamanho do campo completo", 95, 96, "N", ""},
        {2, "Título simples", 97, 131, "A", ""},
        {2, "Tamanho do título simples", 132, 133, "N", ""},
        {2, "Tamanho do campo simples", 134, 135, "N", ""},
        {2, "Sequência do título", 136, 137, "N", ""},
        {2, "Formato", 138, 138, "A", "Fixo \"A\""},
        {2, "Decimais", 139, 139, "N", "Fixo \"0\""},
        {2, "Filler", 140, 141, "A", ""},
        {2, "Número do registro", 142, 150, "N", ""},
        {3, "Código do registro", 1, 1, "N", "Fixo \"3\""},
        {3, "Sequência descritiva", 2, 3, "N", ""},
        {3, "Sequência do título", 4, 5, "N", ""},
        {3, "Conteúdo completo", 6, 95, "A", ""},
        {3, "Conteúdo simples", 96, 130, "A", ""},
        {3, "Sinal", 131, 131, "A", "Branco"},
        {3, "Salto de linha", 132, 132, "N", "0 = Sem salto"},
        {3, "Filler", 133, 141, "A", ""},
        {3, "Número do registro", 142, 150, "N", ""},
        {4, "Código do registro", 1, 1, "N", "Fixo \"4\""},
        {4, "Quantidade de registros do lote", 2, 7, "N", ""},
        {4, "Filler", 8, 141, "A", ""},
        {4, "Número do registro", 142, 150, "N", ""},
        {9, "Código do registro", 1, 1, "N", "Fixo \"9\""},
        {9, "Quantidade de lotes", 2, 7, "N", ""},
        {9, "Quantidade de registros", 8, 13, "N", ""},
        {9, "Filler", 14, 141, "A", ""},
        {9, "Número do registro", 142, 150, "N", "Fixo \"999999999\""},
    };
    // Both ends are inclusive, hence the 1 added: positions 4 to 23 make a field of 20.
    for (const TCampoLayoutHolerite& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    return ds;
}

}  // namespace ondrel
