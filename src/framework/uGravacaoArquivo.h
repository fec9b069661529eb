#pragma once
// The one way the library writes a file that someone else reads (a bank, the government, eSocial,
// a partner, the accountant, a PDF, a spreadsheet): whole or absent.
//
// The content goes to a temporary name in the target's own folder, is flushed to the disk (fsync)
// and only then renamed over the target, so that a reader sees the earlier file or the whole new
// one, never a part. On any failure (a full disk, a refused write, a missing folder) the temporary
// file is removed, the earlier file, if any, stays as it was, and the exception says what failed.
//
// A target that exists and is not a regular file (a device, a pipe) is written in place: it is
// never replaced by a regular file. A symbolic link is followed: the file it names is replaced,
// the link stays.
#include <string>
#include <string_view>

#include "framework/Classes.h"

namespace ondrel {

// What failed, in the words of the messages below, for a system error number (errno): "não há
// espaço livre no disco" for a full disk, "a gravação foi recusada ..." for a refused write, "a
// pasta informada não existe" for a missing folder, and so on.
std::string MotivoFalhaGravacao(int prErro);

// Whether the system error number means the folder or path named does not exist.
bool CaminhoInexistente(int prErro);

// Writes prConteudo as the whole of prArquivo (replacing it). Raises EFCreateError when the file
// cannot be created in its folder ("Não foi possível criar o arquivo \"...\": <motivo>.") and
// EWriteError when it cannot be written, flushed or put in place ("Não foi possível gravar o
// arquivo \"...\": <motivo>."); ErrorCode holds the system's error number.
void GravaArquivoInteiro(const std::string& prArquivo, std::string_view prConteudo);

}  // namespace ondrel
