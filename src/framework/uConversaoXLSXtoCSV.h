#pragma once
// A workbook (.xlsx) read as CSV lines: the first sheet only; shared and inline strings, numbers as
// the workbook stores them ("1234.56"), booleans as 0/1, date cells (by their number format) as
// dd/mm/yyyy and time cells as hh:mm:ss; empty cells keep their column; line breaks inside a cell
// become one blank when asked. The archive is read with limits on its entries' count and size, so a
// crafted file cannot exhaust memory: an entry is read as it inflates, whatever size the archive
// claims for it, and refused once it passes its limit. Its XML parts are refused when they declare
// a DTD.
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

class TConversaoXLSXtoCSV : public TComponent {
public:
    explicit TConversaoXLSXtoCSV(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TConversaoXLSXtoCSV"; }

    // Limits of the archive; beyond them the workbook is refused (EConvertError). An entry may
    // inflate to kMaxRazaoEntrada times the whole file (never less than kPisoTamanhoEntrada, so a
    // small workbook with a repetitive sheet passes) and never beyond kMaxTamanhoEntrada.
    static constexpr size_t kMaxEntradas = 10000;
    static constexpr size_t kMaxTamanhoEntrada = 256u * 1024u * 1024u;
    static constexpr size_t kMaxRazaoEntrada = 200;
    static constexpr size_t kPisoTamanhoEntrada = 16u * 1024u * 1024u;
    // The inflated size an entry of a workbook of prTamanhoArquivo bytes may reach.
    static size_t LimiteEntrada(size_t prTamanhoArquivo);

    // The cells of the first sheet, row by row (rows missing in the sheet are left out). Raises
    // EConvertError for a file that is not a readable workbook.
    static std::vector<std::vector<std::string>> LeCelulas(const std::string& prArquivo, bool prSuprimeQuebras = true);
    // The same from the workbook's bytes.
    static std::vector<std::vector<std::string>> LeCelulasDeMemoria(const std::string& prConteudo,
                                                                   bool prSuprimeQuebras = true);
    // The sheet as CSV lines: cells joined by prSeparador; a cell that holds the separator or a
    // double quote is quoted, its quotes doubled.
    static std::vector<std::string> ConverteLinhas(const std::string& prArquivo, bool prSuprimeQuebras = true,
                                                   char prSeparador = ';');
    static std::string JuntaCelulas(const std::vector<std::string>& prCelulas, char prSeparador = ';');
};

// The converter under the name the import screens use.
using TConversaoXLSXtoCSVPadrao = TConversaoXLSXtoCSV;

// Corrects the lines of a CSV file saved by LibreOffice Calc (or another spreadsheet): removes the
// UTF-8 byte-order mark of the first line, and joins a line that ends inside a quoted cell with the
// next one (the cell's line break becomes one blank), so that every record is one line. prOrigem,
// when given, receives per corrected line the 0-based index of the line it begins at.
std::vector<std::string> CorrigeCVSLibreOffice(const std::vector<std::string>& prLinhas,
                                               std::vector<int>* prOrigem = nullptr);

}  // namespace ondrel
