#pragma once
// The one way the library writes a file that someone else reads (a bank, the government, eSocial,
// a partner, the accountant, a PDF, a spreadsheet): whole or absent.
//
// The content goes to a temporary file in the target's own folder, is flushed to the disk (fsync)
// and only then renamed over the target, so that a reader sees the earlier file or the whole new
// one, never a part. On any failure (a full disk, a refused write, a missing folder) the temporary
// file is removed, the earlier file, if any, stays as it was, and the exception says what failed.
//
// Nothing is left behind. Where the file system allows, the temporary file has no name until it is
// whole, so a writer killed midway leaves nothing; elsewhere it is a hidden name beside the target,
// ".<nome>.<processo>.<contador>.tmp", and each write of a target first removes the temporaries of
// that target left by processes that no longer run (one whose process still runs here, or that a
// writer elsewhere still holds locked, stays).
//
// The file keeps what made it usable. Only its owner can read the temporary file until it is whole;
// it then gets the permissions of the file it replaces (or those of a new file under the process's
// mask), and the owner and group of the file it replaces. A file this user may write but whose
// owner it may not give back (a colleague's file in a shared folder) is written in place and
// flushed, as a plain write would, after taking room for the whole content. A target that exists
// and is not a regular file (a device, a pipe) is written in place too: it is never replaced by a
// regular file. A symbolic link is followed, even one naming a file that does not exist yet: the
// path it names gets the file, the link stays a link. The folder's path is used as given.
//
// A folder that refuses a new file (a read-only folder, even one holding a target this user may
// write) is named as the cause.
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
// cannot be created in its folder ("Não foi possível criar o arquivo \"...\": <motivo>.", or
// "... a gravação foi recusada (sem permissão para gravar na pasta \"...\")." when the folder
// refuses a new file in it) and EWriteError when it cannot be written, flushed or put in place
// ("Não foi possível gravar o arquivo \"...\": <motivo>."); ErrorCode holds the system's error
// number.
void GravaArquivoInteiro(const std::string& prArquivo, std::string_view prConteudo);

}  // namespace ondrel
