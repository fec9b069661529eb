// The employee and dependent lines of the TXT import: the layouts' positions, each conversion
// with its edge cases, and the refusal of a bad field naming the field, its column and its text.
#include <gtest/gtest.h>

#include <map>

#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "imports/uLayoutImportacaoTXT.h"

using namespace ondrel;

namespace {

// A blank line of the layout with the given fields written left-aligned.
std::string LinhaTXT(const std::vector<TCampoLayoutTXT>& prLayout, int prTamanho, const std::map<int, std::string>& prCampos) {
    // Starting from blanks means a field left out of the map, or given an empty text, reaches the
    // converter as blank.
    std::string l(size_t(prTamanho), ' ');
    for (const auto& [n, t] : prCampos) {
        // Fields are numbered from 1 and the vector from 0, so field 31 is element 30. The lookup
        // relies on the layout being in number order and checks no range: a key must be a field
        // number of that layout.
        const TCampoLayoutTXT& c = prLayout[size_t(n - 1)];
        // Columns are 1-based and inclusive, so a field starting at column 321 begins at offset
        // 320. The text must fit its field, because the replaced stretch ends at Fim while the
        // whole text is written; a shorter text leaves blanks after it.
        l.replace(size_t(c.Inicio - 1), std::min(t.size(), size_t(c.Fim - c.Inicio + 1)), t);
    }
    return l;
}

// A valid employee line: the required fields filled.
std::map<int, std::string> CamposColaborador() {
    // Cases that pass no fields of their own depend on these values: admission 20240301 gives the
    // month 202403 and the start of the experience periods, 22000 reads as 220 monthly hours and
    // 0000000150000 as a salary of 1500, both with two implied decimals. Changing one here changes
    // those expectations.
    return {{2, "0000001"}, {4, "000012"}, {5, "JOSE DA SILVA"}, {52, "20240301"}, {53, "01"}, {61, "22000"},
            {62, "04400"},  {63, "080000"}, {64, "0000000150000"}, {77, "0800"}, {79, "00"}, {83, "1"}, {84, "1"},
            {86, "0000"},   {87, "0000"},   {88, "0000"}};
}

// Overlays the case's fields on the valid base, so a case differs from an accepted line only where
// it says so. An empty text blanks a required field instead of keeping the base value, as {64, ""}
// does for the initial salary. A refusal passes through to the caller as an exception.
TValoresLinhaTXT Colaborador(std::map<int, std::string> prExtra) {
    auto campos = CamposColaborador();
    for (auto& [n, t] : prExtra) campos[n] = t;
    return ConverteLinhaColaboradorTXT(LinhaTXT(GetLayoutColaboradorTXT(), kTamanhoLinhaColaboradorTXT, campos));
}

// Null and empty both come out as "<null>", so a case expecting it does not tell the two apart.
std::string Texto(const Variant& v) { return v.IsNullOrEmpty() ? "<null>" : v.AsString(); }

}  // namespace

// Follows pos through the fields: each must start one column after the previous one ends, so a gap
// or an overlap is reported at the field where it appears. After the last field, pos - 1 has to
// equal the whole line length, 1161 or 298.
TEST(LayoutTXT, LayoutsAreContiguousToTheirLength) {
    struct Caso {
        const std::vector<TCampoLayoutTXT>* Layout;
        size_t Campos;
        int Tamanho;
    };
    for (const Caso& c : {Caso{&GetLayoutColaboradorTXT(), 133, 1161}, Caso{&GetLayoutDependenteTXT(), 29, 298}}) {
        // A wrong count ends the test here, before the fixed indexes further down are used on a
        // layout that may be too short for them.
        ASSERT_EQ(c.Layout->size(), c.Campos);
        int pos = 1;
        for (const auto& f : *c.Layout) {
            EXPECT_EQ(f.Inicio, pos) << f.Numero;
            pos = f.Fim + 1;
        }
        EXPECT_EQ(pos - 1, c.Tamanho);
    }
    // a few positions as the layout gives them
    EXPECT_EQ(GetLayoutColaboradorTXT()[30].Inicio, 321);   // CPF
    // Index 109 is field 110 and index 118 is field 119, the date and reason that LinesByLength
    // fills by number.
    EXPECT_EQ(GetLayoutColaboradorTXT()[109].Inicio, 1075);  // transfer-in date
    EXPECT_EQ(GetLayoutColaboradorTXT()[118].Inicio, 1108);  // transfer reason
    EXPECT_EQ(GetLayoutDependenteTXT()[26].Inicio, 269);     // employee's CPF
}

// Every case converts a full line and reads back one column by name, compared as text. The
// comparison is case-sensitive, so "TRUE" and "True" are different results and each column must
// keep its own form.
TEST(LayoutTXT, EmployeeConversions) {
    struct Caso {
        const char* Nome;
        std::map<int, std::string> Campos;
        const char* Coluna;
        const char* Esperado;
    };
    // The admission day counts as day one of the first experience period: 01/03/2024 plus 44 days
    // is 14/04/2024, and the second period adds its 45 days to that, giving 29/05/2024. Without a
    // first period the second has no end date. The base salary in field 85 is used only when field
    // 64 is zeros; otherwise field 64 wins. Education codes 09, 10 and 11 are remapped to 11, 9
    // and 10, while 08 stays 8.
    const Caso casos[] = {
        {"ten-digit CPF gains a zero", {{31, "1234567890"}}, "BDCPFCOL", "012.345.678-90"},
        {"PIS split 3 5 2 1", {{32, "12345678901"}}, "BDPISCOL", "123.45678.90.1"},
        {"short PIS padded with zeros", {{32, "2345678901"}}, "BDPISCOL", "023.45678.90.1"},
        {"INSS registration replaces the PIS", {{32, "11111111111"}, {69, "22222222222"}}, "BDPISCOL", "222.22222.22.2"},
        {"twelve-digit voter registration", {{34, "123456789012"}}, "BDTITELEICOL", "1234567890/12"},
        {"blank phone", {}, "BDFONECOL", "-"},
        {"phone", {{15, "33224455"}}, "BDFONECOL", "3322-4455"},
        {"mobile", {{16, "988887777"}}, "BDCELCOL", "98888-7777"},
        {"area code to both", {{14, "0047"}}, "BDDDDCELCOL", "47"},
        {"blank area code", {}, "BDDDDCOL", "<null>"},
        {"height", {{22, "175"}}, "BDALTURACOL", "1,75"},
        {"monthly hours", {}, "BDHORASMENSAISCOL", "220"},
        {"daily hours", {}, "BDHORASDIARIASCOL", "8"},
        {"education 09", {{74, "09"}}, "BDGRAUINSTCOL", "11"},
        {"education 10", {{74, "10"}}, "BDGRAUINSTCOL", "9"},
        {"education 11", {{74, "11"}}, "BDGRAUINSTCOL", "10"},
        {"education 08", {{74, "08"}}, "BDGRAUINSTCOL", "8"},
        {"admission type plus one", {}, "BDTIPOADMCOL", "2"},
        {"admission month", {}, "BDREFCOL", "202403"},
        {"employee code as read", {}, "BDCODIMP", "000012"},
        {"contributor", {{66, "1"}}, "BDCONTRCOL", "1"},
        {"employee", {{66, "0"}}, "BDCONTRCOL", "0"},
        {"nationality 20 naturalised", {{48, "20"}}, "BDNATURALIZADOCOL", "TRUE"},
        {"nationality 10 Brazilian", {{48, "10"}}, "#PAISBRASIL", "True"},
        {"nationality 21 foreign", {{48, "21"}}, "#PAISBRASIL", "False"},
        {"bond 35", {{78, "35"}}, "BDVINCEMPCOL", "6"},
        {"unknown bond unset", {{78, "11"}}, "BDVINCEMPCOL", "<null>"},
        {"reason 01", {{94, "01"}}, "BDCODPRES", "30"},
        {"reason 35", {{94, "35"}}, "BDCODPRES", "40"},
        {"reason not in the table", {{94, "99"}}, "BDCODPRES", "0"},
        {"zeros date", {{29, "00000000"}}, "BDDATAEMIRGCOL", "<null>"},
        {"experience 45 ends", {{103, "45"}, {104, "45"}}, "BDDATAFIMPRAZO1COL", "14/04/2024"},
        {"experience 45 + 45 ends", {{103, "45"}, {104, "45"}}, "BDDATAFIMPRAZO2COL", "29/05/2024"},
        {"no first period", {{103, "00"}, {104, "45"}}, "BDDATAFIMPRAZO2COL", "<null>"},
        {"initial salary zeros, base salary", {{64, "0000000000000"}, {85, "0000000150000"}}, "BDSALINICOL", "1500"},
        {"initial salary kept", {{85, "0000000990000"}}, "BDSALINICOL", "1500"},
        {"acquisition start falls back on admission", {}, "BDDATAINIAQUICOL", "01/03/2024"},
        {"transport voucher lower case", {{111, "s"}}, "BDCALCVALTRANSCOL", "TRUE"},
        {"marks flag upper case only", {{24, "s"}}, "BDSINAISCOL", "FALSE"},
        {"disability", {{130, "S"}}, "BDDEFCOL", "TRUE"},
        {"no disability", {}, "BDDEFCOL", "FALSE"},
        {"union discount", {{65, "S"}}, "BDDESCCONTSINCOL", "True"},
        {"blank house number", {}, "BDNUMCOL", "<null>"},
        {"schedule not a number", {{92, "ABC"}}, "BDCODQH", "0"},
        {"leading blanks stay", {{7, "  RUA A"}}, "BDENDCOL", "  RUA A"},
    };
    for (const Caso& c : casos) {
        // The expectation does not stop the loop, so the trace name is what tells which of the
        // failing cases is meant.
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Texto(ValorLinhaTXT(Colaborador(c.Campos), c.Coluna)), c.Esperado);
    }
}

// Checks that the exception carries the field number and the column, which the user needs to find
// the bad text. Only EConversaoImportacaoTXT is caught; another exception type leaves the loop and
// fails the test.
TEST(LayoutTXT, BadFieldRefusesTheLineNamingIt) {
    struct Caso {
        const char* Nome;
        std::map<int, std::string> Campos;
        int Campo;
        const char* Coluna;
    };
    // A blank initial salary is refused even though field 85 has a value, unlike the zeros
    // accepted in EmployeeConversions: the fallback applies to zeros, not to a missing field. The
    // impossible date is 31 February, made of digits only, so a check for digits alone would let
    // it through.
    const Caso casos[] = {
        {"blank initial salary, even with a base salary", {{64, ""}, {85, "0000000150000"}}, 64, "BDSALINICOL"},
        {"company not a number", {{2, "00A0001"}}, 2, "BDCODEMP"},
        {"thirteen-digit voter registration", {{34, "1234567890123"}}, 34, "BDTITELEICOL"},
        {"impossible date", {{50, "19900231"}}, 50, "BDDATANASCCOL"},
        {"date with letters", {{29, "2024AB01"}}, 29, "BDDATAEMIRGCOL"},
        {"union code not a number", {{91, "X1"}}, 91, "BDCODSINTRAB"},
        {"CPF longer than eleven digits", {{31, "123456789012"}}, 31, "BDCPFCOL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        try {
            Colaborador(c.Campos);
            // Reached only when the conversion did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const EConversaoImportacaoTXT& e) {
            EXPECT_EQ(e.Campo, c.Campo);
            EXPECT_EQ(e.Coluna, c.Coluna);
        }
    }
    // The loop above already requires this same input to be refused; this block adds the exact
    // wording, with field number, column, quoted text and reason.
    try {
        Colaborador({{34, "1234567890123"}});
    } catch (const EConversaoImportacaoTXT& e) {
        EXPECT_EQ(e.Message,
                  "Campo 34 (BDTITELEICOL) inválido: \"1234567890123\" Título de eleitor com mais de 12 dígitos.");
    }
}

TEST(LayoutTXT, DependentConversions) {
    // The required dependent fields. The birth date, field 7, is absent, so the case "neither" has
    // no date to take a month from and gets 190001.
    std::map<int, std::string> base = {{2, "0000001"}, {4, "00012"}, {5, "00001"}, {6, "MARIA"}, {11, "1"}};
    // Works on a copy of base, so one case's fields do not leak into the next.
    auto dep = [&](std::map<int, std::string> prExtra) {
        auto campos = base;
        for (auto& [n, t] : prExtra) campos[n] = t;
        return ConverteLinhaDependenteTXT(LinhaTXT(GetLayoutDependenteTXT(), kTamanhoLinhaDependenteTXT, campos));
    };
    struct Caso {
        const char* Nome;
        std::map<int, std::string> Campos;
        const char* Coluna;
        const char* Esperado;
    };
    // The reference month comes from the delivery date in field 16, then from the birth date in
    // field 7, then falls to 190001. With both dates given, 20230510 beats 20100101 and yields
    // 202305. A nine-digit CPF gains two zeros on the left before it is punctuated.
    const Caso casos[] = {
        {"nine-digit CPF padded with zeros", {{17, "123456789"}}, "BDCPFDPN", "001.234.567-89"},
        {"delivery month", {{16, "20230510"}, {7, "20100101"}}, "BDREFCOL", "202305"},
        {"birth month without delivery", {{7, "20100101"}}, "BDREFCOL", "201001"},
        {"neither", {}, "BDREFCOL", "190001"},
        {"disabled lower case", {{15, "s"}}, "BDINVALIDODPN", "TRUE"},
        {"registry entry digits", {{14, "12-345"}}, "BDREGDPN", "12345"},
        {"registry entry without digits", {{14, "ABC"}}, "BDREGDPN", "<null>"},
        {"income-tax start", {{21, "20240115"}}, "BDREFIRDPN", "202401"},
        {"operator digits", {{22, "0007"}}, "BDCODOPERADORASAU", "7"},
        {"name keeps its blanks", {}, "BDNOMEDPN", "MARIA                                   "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Texto(ValorLinhaTXT(dep(c.Campos), c.Coluna)), c.Esperado);
    }
    // A required field overwritten with blanks, then a birth date whose month is 13.
    EXPECT_THROW(dep({{5, "     "}}), EConversaoImportacaoTXT);
    EXPECT_THROW(dep({{7, "20101301"}}), EConversaoImportacaoTXT);
}

// 2,000 lines mutated from valid ones with a fixed seed (lengths, non-digits, impossible dates,
// high-bit bytes): each converts or is refused by a field of its layout, never anything else.
TEST(LayoutTXT, MutatedLinesConvertOrNameTheirField) {
    uint32_t semente = 20261214;
    // A small generator kept in the test so the sequence is the same on every platform; the
    // unsigned multiplication wraps by definition. The low eight bits are dropped because they
    // repeat in short cycles. The result lies in 0 to prMax - 1, and prMax must not be zero.
    auto sorteia = [&](uint32_t prMax) {
        semente = semente * 1664525u + 1013904223u;
        return (semente >> 8) % prMax;
    };
    const std::string colab = LinhaTXT(GetLayoutColaboradorTXT(), kTamanhoLinhaColaboradorTXT, CamposColaborador());
    const std::string dep = LinhaTXT(GetLayoutDependenteTXT(), kTamanhoLinhaDependenteTXT,
                                     {{2, "0000001"}, {4, "00012"}, {5, "00001"}, {6, "MARIA"}, {11, "1"}, {7, "20100101"}});
    int aceitas = 0, recusadas = 0;
    for (int i = 0; i < 2000; ++i) {
        const bool ehColab = i % 2 == 0;
        std::string l = ehColab ? colab : dep;
        const auto& layout = ehColab ? GetLayoutColaboradorTXT() : GetLayoutDependenteTXT();
        // One to four mutations pile up on the same line. The number of draws depends on the
        // mutation chosen, so adding or reordering one changes the lines generated after it.
        for (int m = int(sorteia(4)) + 1; m > 0; --m) {
            const TCampoLayoutTXT& c = layout[sorteia(uint32_t(layout.size()))];
            const size_t p = size_t(c.Inicio - 1) + sorteia(uint32_t(c.Fim - c.Inicio + 1));
            switch (sorteia(5)) {
                // The new length runs from zero to 19 past the current one, which cuts the line or
                // pads it with blanks. Later mutations of the line may then point past its end,
                // hence the size checks in the other cases.
                case 0: l.resize(sorteia(uint32_t(l.size() + 20)), ' '); break;
                case 1: if (p < l.size()) l[p] = char('A' + sorteia(26)); break;
                // Bytes 0x80 to 0xFF, which are negative where char is signed.
                case 2: if (p < l.size()) l[p] = char(0x80 + sorteia(128)); break;
                // Month 13, day 99. The position may be in the middle of a field, so the eight
                // digits can run into the next ones; the length stays the same.
                case 3: if (p + 8 <= l.size()) l.replace(p, 8, "20241399"); break;
                default: if (p < l.size()) l[p] = char('0' + sorteia(10)); break;
            }
        }
        try {
            if (ehColab) ConverteLinhaColaboradorTXT(l);
            else ConverteLinhaDependenteTXT(l);
            ++aceitas;
        } catch (const EConversaoImportacaoTXT& e) {
            ++recusadas;
            EXPECT_GE(e.Campo, 1);
            EXPECT_LE(e.Campo, int(layout.size()));
            EXPECT_FALSE(e.Message.empty());
        }
    }
    EXPECT_EQ(aceitas + recusadas, 2000);
    // Both outcomes must occur, otherwise the loop would have exercised only one path.
    EXPECT_GT(aceitas, 0);
    EXPECT_GT(recusadas, 0);
}

// Each line's kind by its length alone, with the import's messages.
TEST(LayoutTXT, LinesByLength) {
    SetDialogTestMode(true);
    LimpaDialogosRegistrados();
    TInconsistencias_QEV lista;
    const std::string colab = LinhaTXT(GetLayoutColaboradorTXT(), kTamanhoLinhaColaboradorTXT, CamposColaborador());
    // Only the transfer date and reason are filled. The required fields stay blank because
    // classification does not convert them.
    auto transf = [&](const char* prData, const char* prMotivo) {
        return LinhaTXT(GetLayoutColaboradorTXT(), kTamanhoLinhaColaboradorTXT, {{110, prData}, {119, prMotivo}});
    };
    struct Caso {
        std::string Linha;
        const char* Palavra;
        TTipoLinhaTXT Tipo;
        const char* Mensagem;
    };
    // The position in this table is the line number passed in, and messages show it plus one: the
    // fifth case has index 4 and reads "Linha: 5". Inserting a case earlier shifts the later
    // texts. The word is used for the message only; a 1161-character line is an employee even
    // under "dependentes". Zeros in both transfer fields count as not informed.
    const Caso casos[] = {
        {colab, "dependentes", tltColaborador, ""},
        {std::string(298, ' '), "colaboradores", tltDependente, ""},
        {transf("00000000", "0000"), "colaboradores", tltColaborador, ""},
        {transf("20240315", "0007"), "colaboradores", tltColaborador, ""},
        {transf("        ", "0007"), "colaboradores", tltRecusada,
         "Colaborador com motivo de transferência informado e com data de transferência de entrada vazia. Linha: 5"},
        {transf("20240315", "    "), "colaboradores", tltRecusada,
         "Colaborador com data de transferência de entrada informada e com motivo de transferência vazio. Linha: 6"},
        {colab.substr(0, 1160), "colaboradores", tltRecusada,
         "A linha 7 do arquivo de colaboradores importados está com layout incorreto!"},
        {"", "dependentes", tltRecusada, "A linha 8 do arquivo de dependentes importados está com layout incorreto!"},
        {std::string(1144, ' '), "colaboradores", tltRecusada, ""},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        // The list keeps growing across cases, so each one is judged by the difference from this
        // count.
        const int antes = lista.Count();
        EXPECT_EQ(ClassificaLinhaTXT(casos[i].Linha, int(i), casos[i].Palavra, &lista), casos[i].Tipo);
        if (*casos[i].Mensagem) {
            ASSERT_EQ(lista.Count(), antes + 1);
            EXPECT_EQ(lista.Item(lista.Count() - 1).Mensagem, casos[i].Mensagem);
        } else
            EXPECT_EQ(lista.Count(), antes);
    }
    // The 1144-character line is refused through a dialog, with nothing added to the list, and it
    // is the only case that raises one.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "O arquivo importado está no layout antigo de importação e não será importado. Novo layout de "
              "importação de colaboradores disponível, entre em contato com a QEV!");
    SetDialogTestMode(false);
}
