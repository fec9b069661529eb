#pragma once
// Writing a simple text PDF (one or more pages of lines in a fixed font), optionally protected by
// a password with AES-256 (PDF 2.0 security handler, revision 6). An empty password writes the
// file unencrypted. The password is used for the file only: it is never logged or kept.
#include <string>
#include <vector>

namespace ondrel {

// Writes prLinhas (UTF-8) to prArquivo, 60 lines a page, whole or not at all
// (GravaArquivoInteiro). Raises Exception when the PDF cannot be made and EFCreateError or
// EWriteError, saying what failed, when the file cannot be written.
void GravaPDFTexto(const std::string& prArquivo, const std::vector<std::string>& prLinhas,
                   const std::string& prSenha);

}  // namespace ondrel
