/*
 * Turns bytes into their MD5 digest as hex text, leaving out the library's terminating null.
 */
#include "engine/base/Md5.h"

#include <md5.h>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest);
    return std::string(digest, MD5_DIGEST_STRING_LENGTH - 1);
}

} // namespace engine
