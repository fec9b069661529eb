/*
 * Builds a fixed-width text file that registers companies' employees for payment cards. The file
 * header starts the counters and settles the output path, each branch header stores the codes its
 * trailer repeats, and each employee yields a card, an address and at most one phone record.
 * Header and trailer methods return their line, while the employee methods add theirs to FArquivo
 * directly. Records are numbered from the lines already in FArquivo, so one must be added before
 * the next is built.
 */
#include "bank/credit/uExportacaoBancoMentoreCadastroCartao.h"

#include <filesystem>

#include "bank/uDaoBanco.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Fills on the left and cuts what exceeds n, since one character too many would shift all the
// columns after it.
std::string EsqCartao(const std::string& s, int n, char c = '0') {
    return TString_QEV::GetPreencheEsquerdaCortando(s, n, c);
}
std::string DirCartao(const std::string& s, int n, char c = ' ') {
    return TString_QEV::GetPreencheDireitaCortando(s, n, c);
}

}  // namespace

TExportacaoBancoMentoreCadastroCartao::TExportacaoBancoMentoreCadastroCartao(TComponent* AOwner)
    : TExportacaoBancoPadrao(AOwner) {
    FPodeFinalizarLote = true;
    FExportaDadosAdicCol = true;
    FExportaApenasColab = true;
    FOutrosBancos = true;
    FGerarSemDadosBanc = true;
}

// Call it before the record is added: with 7 lines in FArquivo, the record being built gets 00008.
std::string TExportacaoBancoMentoreCadastroCartao::Linha() const {
    return TString_QEV::GetStrZero(int64_t(FArquivo->Count() + 1), 5);
}

// Columns 3 to 31, identical in the card, address and phone records. An 11-digit CPF gets three
// zeros in front to fill its 14 columns.
std::string TExportacaoBancoMentoreCadastroCartao::PessoaCartao() {
    return "F" + EsqCartao(TString_QEV::GetRetornaSoNumeros(FDaoColaboradores->GetCPFCol()), 14) +
           DirCartao(FDaoColaboradores->Coluna("BDCODCOL"), 14);
}

std::string TExportacaoBancoMentoreCadastroCartao::CNPJCartao() {
    return EsqCartao(TDOCTO_Unificado::SemPontuacao(FDaoEmpresa->GetCNPJEmp()), 14);
}

std::string TExportacaoBancoMentoreCadastroCartao::GetCondicaoQuebraLote() {
    return IntToStr(FDaoColaboradores->GetCodEmp());
}

// The clock is read once, so date and time in the name belong to the same moment even at midnight.
// A blank FedEmpresa drops its underscore too.
std::string TExportacaoBancoMentoreCadastroCartao::GetNomeArquivo() {
    const TDateTime agora = fGetNow();
    const std::string empresa = Trim(FedEmpresa);
    return "APT_ARQ_CAD_" + (empresa.empty() ? std::string() : empresa + "_") + FormatDateTime("yyyymmdd", agora) +
           FormatDateTime("hhnnss", agora) + ".txt";
}

// Also starts the run by clearing the state of an earlier one and replacing FedArquivo.
// FDaoColaboradores must already stand on a row, because the company code comes from the current
// employee.
std::string TExportacaoBancoMentoreCadastroCartao::GetRegistroHearderArquivo() {
    // The counters of a run start at zero, also when the same object runs again.
    FQtdeRegCartao = FQtdeRegEndereco = FQtdeRegTelefone = FQtdeRegFilial = 0;
    FCodMatriz.clear();
    FCodEmp.clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path digitado(FedArquivo);
    // An empty path or an existing directory is used as the folder; anything else counts as a file
    // name, of which only the parent is kept. So /out/x.txt is replaced by the generated name
    // inside /out.
    const fs::path pasta = (FedArquivo.empty() || fs::is_directory(digitado, ec)) ? digitado : digitado.parent_path();
    FedArquivo = (pasta / GetNomeArquivo()).string();
    const TDateTime agora = fGetNow();
    return "11" + std::string("002") + EsqCartao(FDaoColaboradores->Coluna("BDCODEMP"), 5) +
           FormatDateTime("ddmmyyyy", agora) + FormatDateTime("hhnnss", agora) +
           TString_QEV::GetStrZero(int64_t(FSequencia), 7) + std::string(10, '0') + Linha() + "00";
}

// Keeps both codes so that the trailer closes the branch with the codes it was opened with, even
// if the current employee has changed since. The branch is counted here for the file trailer.
std::string TExportacaoBancoMentoreCadastroCartao::GetRegistroHearderLote() {
    FCodMatriz = FDaoColaboradores->Coluna("BDCODMATRIZ");
    FCodEmp = FDaoColaboradores->Coluna("BDCODEMP");
    ++FQtdeRegFilial;
    return "21" + EsqCartao(FCodMatriz, 5) + EsqCartao(FCodEmp, 5) + "J" + CNPJCartao() + "00001" + Linha() + "00";
}

// The base class's work comes first, then types 31, 32 and 33. Changing the order changes the line
// numbers the records carry.
void TExportacaoBancoMentoreCadastroCartao::RegistrosAuxiliares() {
    TExportacaoBancoPadrao::RegistrosAuxiliares();
    GetRegistroCartao();
    GetRegistroEndereco();
    GetRegistroCelular();
}

void TExportacaoBancoMentoreCadastroCartao::GetRegistroCartao() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    // The second address is used when the first is blank; if both are, the field is left blank.
    std::string email = c->Coluna("BDEMAILCOL");
    if (Trim(email).empty()) email = c->Coluna("BDEMAIL2COL");
    if (Trim(email).empty()) email.clear();
    // The codes are translated, not just raised by one: 0 gives 1 (single) and 1 gives 2
    // (married), but 2 gives 4 (divorced) and 3 stays 3 (widowed). Any other code keeps the 5 for
    // others.
    std::string estCiv = "5";
    // The switch is the whole body of this if, so the else after it belongs to the if and handles
    // the null column.
    if (!c->ColunaNula("BDESTCIVCOL")) switch (c->FN("BDESTCIVCOL").AsInteger()) {
            case 0: estCiv = "1"; break;
            case 1: estCiv = "2"; break;
            case 2: estCiv = "4"; break;
            case 3: estCiv = "3"; break;
            default: break;
        }
    else estCiv = "1";   // a missing status reads as 0
    // The RG keeps only its digits, filled to 15: 12.345.678-9 becomes 000000123456789. Sex 0 is
    // written as F and any other value as M.
    FArquivo->Add("31" + PessoaCartao() + DirCartao(c->GetNomCol(), 50) +
                  EsqCartao(TString_QEV::GetRetornaSoNumeros(c->GetRgCol()), 15) + c->ColunaDDMMYYYY("BDDATANASCCOL") +
                  DirCartao(c->GetNomeMae(), 50) + (c->GetSexo() == 0 ? "F" : "M") + DirCartao(email, 50) +
                  DirCartao(c->GetNomeCidadeNasc(), 50) + DirCartao(c->GetUFNasc(), 2) +
                  DirCartao(c->GetNacionalidade(), 20) + estCiv + c->ColunaDDMMYYYY("BDDATAEMIRGCOL") +
                  DirCartao(c->Coluna("BDORGEMIRGCOL"), 20) + DirCartao(c->Coluna("BDSIGLAUFRG"), 2) +
                  c->ColunaDDMMYYYY("BDDATAADMCOL") + std::string(16, ' ') + Linha() + "00");
    ++FQtdeRegCartao;
}

void TExportacaoBancoMentoreCadastroCartao::GetRegistroEndereco() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    // The CEP is filled with zeros on the right, not the left, so a five-digit 80010 becomes
    // 80010000. BDLOGRCOL and BDENDCOL share one field of 50 columns, and a longer pair is cut.
    FArquivo->Add("32" + PessoaCartao() + "01" +
                  DirCartao(TString_QEV::GetRetornaSoNumeros(c->Coluna("BDCEPCOL")), 8, '0') +
                  DirCartao(c->Coluna("BDLOGRCOL") + " " + c->Coluna("BDENDCOL"), 50) +
                  DirCartao(c->Coluna("BDNUMCOL"), 5) + DirCartao(c->Coluna("BDCOMPLCOL"), 30) +
                  DirCartao(c->Coluna("BDBAICOL"), 40) + DirCartao(c->Coluna("BDNOMCID"), 40) +
                  DirCartao(c->Coluna("BDSIGLAUF"), 2) + Linha() + "00");
    ++FQtdeRegEndereco;
}

// Chooses the one phone an employee gets. A mobile number that is null or a lone dash counts as
// missing and the landline is tried; otherwise the landline is not written.
void TExportacaoBancoMentoreCadastroCartao::GetRegistroCelular() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    if (c->ColunaNula("BDCELCOL") || Trim(c->Coluna("BDCELCOL")) == "-") {
        GetRegistroTelefone();
        return;
    }
    FArquivo->Add("33" + PessoaCartao() + "02" + EsqCartao(c->Coluna("BDDDDCELCOL"), 2) +
                  EsqCartao(TString_QEV::GetRetornaSoNumeros(c->Coluna("BDCELCOL")), 10) + Linha() + "00");
    ++FQtdeRegTelefone;
}

// Without a usable landline no record is added and the count stays as it is, so a branch can have
// fewer phones than cards.
void TExportacaoBancoMentoreCadastroCartao::GetRegistroTelefone() {
    TDaoColaboradorBanco* c = FDaoColaboradores;
    if (c->ColunaNula("BDFONECOL") || Trim(c->Coluna("BDFONECOL")) == "-") return;
    FArquivo->Add("33" + PessoaCartao() + "01" + EsqCartao(c->Coluna("BDDDDCOL"), 2) +
                  EsqCartao(TString_QEV::GetRetornaSoNumeros(c->Coluna("BDFONECOL")), 10) + Linha() + "00");
    ++FQtdeRegTelefone;
}

// The line is built before the reset because it carries the three counts. FQtdeRegFilial is not
// reset here, as it runs on to the file trailer.
std::string TExportacaoBancoMentoreCadastroCartao::GetRegistroTraillerLote() {
    const std::string linha = "29" + EsqCartao(FCodMatriz, 5) + EsqCartao(FCodEmp, 5) + "J" + CNPJCartao() + "00001" +
                              EsqCartao(IntToStr(FQtdeRegCartao), 5) + EsqCartao(IntToStr(FQtdeRegEndereco), 5) +
                              EsqCartao(IntToStr(FQtdeRegTelefone), 5) + Linha() + "00";
    FQtdeRegCartao = FQtdeRegEndereco = FQtdeRegTelefone = 0;
    return linha;
}

// Goes back to the first employee to read the BDCODMATRIZ value there, so the caller's position in
// FDaoColaboradores is lost.
std::string TExportacaoBancoMentoreCadastroCartao::GetRegistroTraillerArquivo() {
    FDaoColaboradores->First();
    return "19" + EsqCartao(FDaoColaboradores->Coluna("BDCODMATRIZ"), 5) +
           TString_QEV::GetStrZero(int64_t(FQtdeRegFilial), 5) + Linha() + "00";
}

std::string TExportacaoBancoMentoreCadastroCartao::GetObservacaoLayout() {
    return "Layout Adaptare soluções sob medida - v.002\r\rGerar um arquivo com as informações cadastrais dos "
           "funcionários da empresa afim de importar no sistema de controle da empresa contratada para gerar os "
           "cartões dos funcionários para que assim os mesmos possam realizar as operações de saque e/ou "
           "transferência referente ao seu salário.";
}

// The numbers 0 to 6 match Reg in GetLayout. They are not the types written in the file: 1 stands
// for type 21, 5 for 29 and 6 for 19.
TClientDataSetMem* TExportacaoBancoMentoreCadastroCartao::GetRegistrosLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetRegistrosLayout();
    AddRegistroLayout(ds, 0, "0 - Header do Arquivo");
    AddRegistroLayout(ds, 1, "1 - Header da Filial");
    AddRegistroLayout(ds, 2, "2 - Detalhe do Cartão");
    AddRegistroLayout(ds, 3, "3 - Detalhe do Endereço");
    AddRegistroLayout(ds, 4, "4 - Detalhe do Contato");
    AddRegistroLayout(ds, 5, "5 - Trailler da Filial");
    AddRegistroLayout(ds, 6, "6 - Trailler do Arquivo");
    return ds;
}

// Describes the columns that the record methods write. Those methods do not read this table, so a
// changed width must be made in both places. The rows from the base class are removed first,
// leaving just these.
TClientDataSetMem* TExportacaoBancoMentoreCadastroCartao::GetLayout() {
    TClientDataSetMem* ds = TExportacaoBancoPadrao::GetLayout();
    ds->EmptyDataSet();
    struct TCampoCartao {
        double Reg;
        const char* Campo;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    const char* retArq =
        "0 PROCESSADO COM SUCESSO; 1 NUMERO DE REGISTROS DE FILIAL DIFERENTE; 2 NENHUM REGISTRO DE FILIAL VALIDO; "
        "3 TRAILLER INEXISTENTE; 4 NENHUM REGISTRO DE CARTAO VALIDO; 5 TRAILLER DE FILIAL INEXISTENTE";
    const char* retReg = "00 PROCESSADO COM SUCESSO; demais códigos preenchidos no retorno pela contratada";
    const TCampoCartao kCampos[] = {
        {0, "Tipo de registro", 1, 2, "N", "\"11\""},
        {0, "Versão do layout", 3, 5, "N", "\"002\""},
        {0, "Código da empresa", 6, 10, "N", ""},
        {0, "Data de geração", 11, 18, "N", "DDMMAAAA"},
        {0, "Hora de geração", 19, 24, "N", "HHMMSS"},
        {0, "Código da remessa", 25, 31, "N",
         "Preencher com zeros a esquerda. Se for informado, Em caso, afirmativo, o sistema invalida o arquivo."},
        {0, "Código do arquivo", 32, 41, "N", "Zeros; preenchido no retorno"},
        {0, "Sequencial", 42, 46, "N", "Número da linha"},
        {0, "Retorno do processamento", 47, 48, "N", retArq},
        {1, "Tipo de registro", 1, 2, "N", "\"21\""},
        {1, "Código da matriz", 3, 7, "N", ""},
        {1, "Código da filial", 8, 12, "N", ""},
        {1, "Tipo de pessoa", 13, 13, "A", "\"J\""},
        {1, "CNPJ", 14, 27, "N", ""},
        {1, "Produto", 28, 32, "N", "\"00001\" cartão de pagamento"},
        {1, "Sequencial", 33, 37, "N", "Número da linha"},
        {1, "Retorno do processamento", 38, 39, "N", retReg},
        {2, "Tipo de registro", 1, 2, "N", "\"31\""},
        {2, "Tipo de pessoa", 3, 3, "A", "\"F\""},
        {2, "CPF", 4, 17, "N", ""},
        {2, "Matrícula", 18, 31, "A", ""},
        {2, "Nome", 32, 81, "A", ""},
        {2, "RG", 82, 96, "N", ""},
        {2, "Data de nascimento", 97, 104, "N", "DDMMAAAA"},
        {2, "Nome da mãe", 105, 154, "A", ""},
        {2, "Sexo", 155, 155, "A", "F ou M"},
        {2, "E-mail", 156, 205, "A", ""},
        {2, "Naturalidade", 206, 255, "A", ""},
        {2, "UF de nascimento", 256, 257, "A", ""},
        {2, "Nacionalidade", 258, 277, "A", ""},
        {2, "Estado civil", 278, 278, "N", "1 Solteiro; 2 Casado; 3 Viuvo; 4 Divorciado; 5 Outros"},
        {2, "Data de emissão do RG", 279, 286, "N", "DDMMAAAA"},
        {2, "Órgão emissor", 287, 306, "A", ""},
        {2, "UF do RG", 307, 308, "A", ""},
        {2, "Data de admissão", 309, 316, "N", "DDMMAAAA"},
        {2, "Livre", 317, 332, "A", "Brancos"},
        {2, "Sequencial", 333, 337, "N", "Número da linha"},
        {2, "Retorno do processamento", 338, 339, "N", retReg},
        {3, "Tipo de registro", 1, 2, "N", "\"32\""},
        {3, "Tipo de pessoa", 3, 3, "A", "\"F\""},
        {3, "CPF", 4, 17, "N", ""},
        {3, "Matrícula", 18, 31, "A", ""},
        {3, "Tipo de endereço", 32, 33, "N", "1 RESIDENCIAL; 2 COBRANCA; 3 COMERCIAL; 4 CORRESPONDENCIA"},
        {3, "CEP", 34, 41, "N", ""},
        {3, "Logradouro", 42, 91, "A", ""},
        {3, "Número", 92, 96, "A", ""},
        {3, "Complemento", 97, 126, "A", ""},
        {3, "Bairro", 127, 166, "A", ""},
        {3, "Cidade", 167, 206, "A", ""},
        {3, "UF", 207, 208, "A", ""},
        {3, "Sequencial", 209, 213, "N", "Número da linha"},
        {3, "Retorno do processamento", 214, 215, "N", retReg},
        {4, "Tipo de registro", 1, 2, "N", "\"33\""},
        {4, "Tipo de pessoa", 3, 3, "A", "\"F\""},
        {4, "CPF", 4, 17, "N", ""},
        {4, "Matrícula", 18, 31, "A", ""},
        {4, "Tipo de telefone", 32, 33, "N", "1 RESIDENCIAL; 2 CELULAR; 3 COMERCIAL"},
        {4, "DDD", 34, 35, "N", ""},
        {4, "Telefone", 36, 45, "N", ""},
        {4, "Sequencial", 46, 50, "N", "Número da linha"},
        {4, "Retorno do processamento", 51, 52, "N", retReg},
        {5, "Tipo de registro", 1, 2, "N", "\"29\""},
        {5, "Código da matriz", 3, 7, "N", ""},
        {5, "Código da filial", 8, 12, "N", ""},
        {5, "Tipo de pessoa", 13, 13, "A", "\"J\""},
        {5, "CNPJ", 14, 27, "N", ""},
        {5, "Produto", 28, 32, "N", "\"00001\""},
        {5, "Quantidade de cartões", 33, 37, "N", ""},
        {5, "Quantidade de endereços", 38, 42, "N", ""},
        {5, "Quantidade de contatos", 43, 47, "N", ""},
        {5, "Sequencial", 48, 52, "N", "Número da linha"},
        {5, "Retorno do processamento", 53, 54, "N", retReg},
        {6, "Tipo de registro", 1, 2, "N", "\"19\""},
        {6, "Código da matriz", 3, 7, "N", ""},
        {6, "Quantidade de filiais", 8, 12, "N", ""},
        {6, "Sequencial", 13, 17, "N", "Número da linha"},
        {6, "Retorno do processamento", 18, 19, "N", retReg},
    };
    // Both columns are included in the width: the RG, 82 to 96, gives 96 - 82 + 1 = 15.
    for (const TCampoCartao& c : kCampos)
        AddCampoLayout(c.Reg, c.Campo, c.Campo, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs, false);
    return ds;
}

}  // namespace ondrel
