#pragma once
// Blobs the database keeps compressed (the returned eSocial events stored for comparison) are zlib
// streams; older rows and the events the system stores itself hold the text as it is.
#include <string>

namespace ondrel {

// The content of a stored blob: a zlib stream is inflated; anything else is returned as it is. A
// blob that begins as a zlib stream but does not inflate raises an Exception.
std::string UnZipBlob(const std::string& prBlob);

// The text as a zlib stream, as UnZipBlob reads it back.
std::string ZipBlob(const std::string& prTexto);

}  // namespace ondrel
